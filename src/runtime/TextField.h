#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/BitmapFilter.h"
#include "runtime/DisplayObject.h"
#include "runtime/TextLayout.h"
#include "runtime/TextFormat.h"

namespace runtime {

// A text box. Its size is fixed (100 by 100 at first) unless autoSize makes
// it follow the text: Left grows to the right from x, Center about the middle,
// Right to the left from the right edge. The text sits 2 pixels inside.
class TextField : public DisplayObject {
 public:
  enum class AutoSize : std::uint8_t { None, Left, Center, Right };
  static constexpr double GUTTER = 2;

  // A stretch [begin, end) of the text (in bytes of its UTF-8) in one format.
  struct Run {
    std::size_t begin, end;
    TextFormat format;  // every field set
  };

  static std::shared_ptr<TextField> create() { return std::make_shared<TextField>(); }
  // A label: a field in `format` that can't be selected and takes no taps,
  // sized as `autoSize` says.
  static std::shared_ptr<TextField> createLabel(const TextFormat& format, AutoSize autoSize = AutoSize::None);
  TextField();

  const std::string& text() const { return text_; }
  // Replaces the text, all of it in the default format.
  void setText(std::string text);

  // The format of text set afterwards; unset fields keep their values.
  const TextFormat& defaultTextFormat() const { return defaultFormat_; }
  void setDefaultTextFormat(const TextFormat& f);
  // Applies the set fields of `f` to [begin, end) of the text (clamped);
  // end = npos: to the end.
  void setTextFormat(const TextFormat& f, std::size_t begin = 0, std::size_t end = std::string::npos);
  TextFormat formatAt(std::size_t index) const;
  const std::vector<Run>& runs() const { return runs_; }

  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  bool multiline() const { return multiline_; }
  void setMultiline(bool v);
  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize a);
  bool border() const { return border_; }
  void setBorder(bool v);
  std::uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(std::uint32_t c);
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }
  const std::vector<BitmapFilter>& filters() const { return filters_; }
  void setFilters(std::vector<BitmapFilter> filters);

  // The laid-out text's size, from the installed TextLayout.
  double textWidth() const;
  double textHeight() const;

  // The box's own size (before scaling). Setting width or height of a text
  // field resizes the box rather than scaling it.
  double fieldWidth() const { return width_; }
  double fieldHeight() const { return height_; }
  void setWidth(double w) override;
  void setHeight(double h) override;

  Rect localBounds() const override { return {0, 0, width_, height_}; }
  Rect paintedBounds() const override;
  bool hitsShape(Point local) const override { return localBounds().contains(local); }

 private:
  void changedText();

  // The layout's last few measurements of this field: a label that shows
  // the same few texts again and again is laid out once for each.
  struct Measured {
    std::string text;
    std::vector<Run> runs;
    bool wordWrap, multiline;
    double width;
    const void* layout;
    double textWidth, textHeight;
    bool sameAs(const Measured& other) const;
  };
  TextMetrics measured() const;
  mutable std::vector<Measured> measured_;

  std::string text_;
  TextFormat defaultFormat_;
  std::vector<Run> runs_;
  std::vector<BitmapFilter> filters_;
  double width_ = 100, height_ = 100;
  std::uint32_t borderColor_ = 0x000000;
  AutoSize autoSize_ = AutoSize::None;
  bool wordWrap_ = false;
  bool multiline_ = false;
  bool border_ = false;
  bool selectable_ = true;
};

}  // namespace runtime
