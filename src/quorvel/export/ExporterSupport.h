#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quorvel/export/ExporterTextField.h"
#include "quorvel/export/InteractiveSprite.h"
#include "quorvel/util/packageFormats/IPackage.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/PixelData.h"

namespace quorvel::export_ {

// The builders that scene documents call, one per object, and the table of
// font renderers that draw text objects.
class ExporterSupport {
 public:
  using Parent = runtime::DisplayObjectContainer;
  using Object = std::shared_ptr<InteractiveSprite>;
  using Package = util::packageFormats::IPackage;
  // Draws a text in a box of the given width and height.
  using FontRenderer = std::function<std::shared_ptr<runtime::DisplayObject>(const std::string& text, double width,
                                                                               double height)>;

  // The pictures that documents built without a package (the room's item
  // column, its level number) show: start-up fills it from the menu package.
  static void setBuiltInPictures(std::shared_ptr<const Package> pictures);

  // A picture from the package by asset name (from the built-in pictures when
  // there is no package); none when neither has it.
  static Object addSpriteFromSWF(const std::string& documentName, int index, const Package* package, Parent& parent,
                                 const std::string& name, const std::string& asset, const std::string& blendMode,
                                 double x, double y, double pivotX, double pivotY, double alpha, bool visible,
                                 bool interactive, bool correct);
  // A picture from a packed package by index.
  static Object addSpriteFromQEP(const std::string& documentName, int index, const Package* package, Parent& parent,
                                 const std::string& name, int assetIndex, const std::string& blendMode, double x,
                                 double y, double pivotX, double pivotY, double alpha, bool visible, bool interactive,
                                 bool correct);
  // A picture from pixels compiled into the program: image and mask make a
  // masked picture, a mask alone a white one, neither a picture without pixels.
  static Object addSprite(const std::string& documentName, int index, Parent& parent, const std::string& name,
                          const runtime::SharedPixels& image, const runtime::SharedPixels& mask,
                          const std::string& blendMode, double x, double y, double pivotX, double pivotY, double alpha,
                          bool visible, bool interactive, bool correct);
  // An invisible rectangle: a tap region or a group's extent.
  static Object addQuad(const std::string& documentName, int index, Parent& parent, const std::string& name, double x,
                        double y, double width, double height, double pivotX, double pivotY, bool visible,
                        bool interactive, bool correct);
  // An invisible closed outline through the points x0, y0, x1, y1 ...
  static Object addPolygon(const std::string& documentName, int index, Parent& parent, const std::string& name,
                           double x, double y, const std::vector<double>& points, double pivotX, double pivotY,
                           bool visible, bool interactive, bool correct);
  // A group: always tappable while shown.
  static Object addDummy(const std::string& documentName, int index, Parent& parent, const std::string& name,
                         bool visible = true, double x = 0, double y = 0, bool mouseChildren = false);
  // A text drawn by the renderer of its font, redrawn on each new text.
  static std::shared_ptr<ExporterTextField> addText(const std::string& documentName, int index, Parent& parent,
                                                    const std::string& name, const std::string& text,
                                                    const std::string& font, double x, double y, double width,
                                                    double height, double pivotX, double pivotY,
                                                    const std::string& blendMode, double alpha, bool visible,
                                                    bool interactive, bool correct);

  // A later registration under the same name replaces the earlier one.
  static void registerFont(const std::string& font, FontRenderer renderer);
  // Disposes the document's scene objects and removes all its children.
  static void dispose(Parent& document);
  // For the ease "sin": (sin(time * speed + phase) * 0.5 + 0.5) * (high - low) + low.
  static double pulseAnimation(const std::string& ease, double time, double low, double high, double speed,
                               double phase);
};

}  // namespace quorvel::export_
