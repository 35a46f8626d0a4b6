#pragma once
#include <memory>
#include <string>

#include "com/zub/sdk/newCapability/TextBoxView.h"
#include "quorvel/escapes/ItemNameLabel.h"
#include "runtime/Point.h"
#include "runtime/TextField.h"

namespace com::zub::sdk::newCapability {

// The label with the selected inventory item's name, "TextBox". Its width
// follows the text; it takes no taps. The inventory's label once lent.
class TextBox : public quorvel::escapes::ItemNameLabel {
 public:
  // Lends the engine this label for its inventories, for the session.
  static void lend();

  static std::shared_ptr<TextBox> create(const std::string& text = "") { return std::make_shared<TextBox>(text); }
  explicit TextBox(const std::string& text = "");

  // Lays the label out for `text`: the middle piece is the text's width + 2
  // and the caps stand right beside it.
  void setText(const std::string& text) override;
  const std::string& text() const override { return str_; }

  const std::shared_ptr<TextBoxView>& view() const { return view_; }
  const std::shared_ptr<runtime::TextField>& textField() const { return tf_; }
  // The label's right end, 20 below the top of the right cap.
  runtime::Point source() const { return source_; }

 private:
  std::shared_ptr<TextBoxView> view_;
  std::shared_ptr<runtime::TextField> tf_;
  std::string str_;
  runtime::Point source_;
};

}  // namespace com::zub::sdk::newCapability
