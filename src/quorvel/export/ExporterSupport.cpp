/*
 * Builds the objects of a scene document and attaches each to its parent. The public builders
 * share make() for identity and parentage, then one of two set-up helpers: one for pictures and
 * texts, one for tap areas, which treat the pivot differently. The visible or tappable content is
 * a child of the returned object. Font renderers and built-in pictures live in the session:
 * pictures are looked up while a sprite is built, renderers each time a text changes.
 */
#include "quorvel/export/ExporterSupport.h"

#include <cmath>
#include <map>

#include "quorvel/core/Session.h"
#include "quorvel/util/packageFormats/MaskedBitmapData.h"
#include "runtime/Bitmap.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"
#include "runtime/Trace.h"

namespace quorvel::export_ {
namespace {

// The session's font renderers and built-in pictures.
struct Registered {
  std::map<std::string, ExporterSupport::FontRenderer, std::less<>> fonts;
  std::shared_ptr<const ExporterSupport::Package> builtInPictures;
};

// Answers a reference into the session's entry, so registerFont writes to the same table that the
// text listeners search.
std::map<std::string, ExporterSupport::FontRenderer, std::less<>>& fonts() {
  return core::Session::get<Registered>().fonts;
}

// The builders' common part: names, taps passing to the object itself, and
// its place as the last child of its parent.
template <class T>
std::shared_ptr<T> make(const std::string& documentName, int index, ExporterSupport::Parent& parent,
                        const std::string& name) {
  // The object is attached before the caller sets its position, state or content. Since it goes in
  // as the last child, the order of builder calls sets the order of the parent's children.
  auto o = T::create();
  o->documentName = documentName;
  o->index = index;
  o->setName(name);
  o->setMouseChildren(false);
  parent.addChild(o);
  return o;
}

// Position with the pivot added, start state, blend, taps and correct flag.
void setUpLikeImage(InteractiveSprite& o, const std::string& blendMode, double x, double y, double pivotX,
                    double pivotY, double alpha, bool visible, bool interactive, bool correct) {
  // The content is later shifted back by the pivot, so the picture's corner still lands on (x, y)
  // while the object's origin lies on the pivot. With x = 100 and pivotX = 20 the object stands at
  // 120 and its bitmap at -20, which puts the left edge at 100.
  o.setPosition(x + pivotX, y + pivotY);
  o.setStartAlpha(alpha);
  o.setEnabledStartState(visible);
  // An unknown blend name falls back to Normal.
  o.setBlendMode(runtime::blendModeFromName(blendMode).value_or(runtime::BlendMode::Normal));
  o.setMouseEnabled(interactive);
  o.setButtonMode(interactive);
  o.isCorrect = correct;
}

// Common end of the three picture builders. `pixels` may be null, when no package or picture was
// found; the object is still built with its name, state and place, so the document's structure
// does not depend on the pictures.
ExporterSupport::Object image(const std::string& documentName, int index, ExporterSupport::Parent& parent,
                              const std::string& name, runtime::SharedPixels pixels, const std::string& blendMode,
                              double x, double y, double pivotX, double pivotY, double alpha, bool visible,
                              bool interactive, bool correct) {
  auto o = make<InteractiveSprite>(documentName, index, parent, name);
  setUpLikeImage(*o, blendMode, x, y, pivotX, pivotY, alpha, visible, interactive, correct);
  auto picture = runtime::Bitmap::create(std::move(pixels), true);
  picture->setName("bitmap");
  // Undoes the pivot that setUpLikeImage added to the object's position.
  picture->setPosition(-pivotX, -pivotY);
  o->addChild(picture);
  return o;
}

// Unlike setUpLikeImage, this does not add the pivot to the position, and it leaves alpha and
// blend mode untouched. The pivot therefore moves the area itself: a quad with x = 100 and pivotX
// = 20 begins at 80 in its parent.
void setUpLikeArea(InteractiveSprite& o, double x, double y, bool visible, bool interactive, bool correct) {
  o.setPosition(x, y);
  o.setEnabledStartState(visible);
  o.setMouseEnabled(interactive);
  o.setButtonMode(interactive);
  o.isCorrect = correct;
}

// Text of an unregistered font: bordered and magenta, untranslated.
std::shared_ptr<runtime::DisplayObject> defaultRenderer(const std::string& text, double width, double height) {
  // Stands in when the font's name is not in the table. The border shows the box that the text was
  // given.
  auto field = runtime::TextField::create();
  field->setSelectable(false);
  field->setWidth(width);
  field->setHeight(height);
  field->setBorder(true);
  field->setBorderColor(0xFFFFFF);
  runtime::TextFormat format;
  format.color = 0xDF008B;
  field->setDefaultTextFormat(format);
  field->setText(text);
  return field;
}

}  // namespace

namespace {

std::shared_ptr<const ExporterSupport::Package>& builtInPictures() {
  return core::Session::get<Registered>().builtInPictures;
}

}  // namespace

// Sprites built earlier keep the pixels they were given; the new package serves later calls of
// addSpriteFromSWF.
void ExporterSupport::setBuiltInPictures(std::shared_ptr<const Package> pictures) {
  builtInPictures() = std::move(pictures);
}

ExporterSupport::Object ExporterSupport::addSpriteFromSWF(const std::string& documentName, int index,
                                                          const Package* package, Parent& parent,
                                                          const std::string& name, const std::string& asset,
                                                          const std::string& blendMode, double x, double y,
                                                          double pivotX, double pivotY, double alpha, bool visible,
                                                          bool interactive, bool correct) {
  // The raw pointer is used only during this call; the session keeps its share of the package.
  if (!package) package = builtInPictures().get();
  auto o = image(documentName, index, parent, name, package ? package->pixels(asset) : nullptr, blendMode, x, y,
                 pivotX, pivotY, alpha, visible, interactive, correct);
  // Of the builders here, only this one records the asset name on the object.
  o->itemName = asset;
  return o;
}

ExporterSupport::Object ExporterSupport::addSpriteFromQEP(const std::string& documentName, int index,
                                                          const Package* package, Parent& parent,
                                                          const std::string& name, int assetIndex,
                                                          const std::string& blendMode, double x, double y,
                                                          double pivotX, double pivotY, double alpha, bool visible,
                                                          bool interactive, bool correct) {
  // Packed pictures are looked up by their decimal index as text, so index 7 asks for "7". Without
  // a package the pixels are null; the built-in pictures are not tried, unlike in
  // addSpriteFromSWF.
  return image(documentName, index, parent, name, package ? package->pixels(std::to_string(assetIndex)) : nullptr,
               blendMode, x, y, pivotX, pivotY, alpha, visible, interactive, correct);
}

ExporterSupport::Object ExporterSupport::addSprite(const std::string& documentName, int index, Parent& parent,
                                                   const std::string& name, const runtime::SharedPixels& picture,
                                                   const runtime::SharedPixels& mask, const std::string& blendMode,
                                                   double x, double y, double pivotX, double pivotY, double alpha,
                                                   bool visible, bool interactive, bool correct) {
  // Without a mask the picture's pixels are shared as they are. With one, `picture` may be null,
  // hence the pointer, while the mask is known to exist and is passed by reference.
  runtime::SharedPixels pixels = mask ? util::packageFormats::MaskedBitmapData::make(picture.get(), *mask) : picture;
  return image(documentName, index, parent, name, std::move(pixels), blendMode, x, y, pivotX, pivotY, alpha, visible,
               interactive, correct);
}

ExporterSupport::Object ExporterSupport::addQuad(const std::string& documentName, int index, Parent& parent,
                                                 const std::string& name, double x, double y, double width,
                                                 double height, double pivotX, double pivotY, bool visible,
                                                 bool interactive, bool correct) {
  auto o = make<InteractiveSprite>(documentName, index, parent, name);
  setUpLikeArea(*o, x, y, visible, interactive, correct);
  auto shape = runtime::Shape::create();
  // An alpha of 0 keeps the rectangle unseen while it still gives the object an extent.
  shape->drawRect({-pivotX, -pivotY, width, height}, 0xFFFFFF, 0);
  o->addChild(shape);
  return o;
}

ExporterSupport::Object ExporterSupport::addPolygon(const std::string& documentName, int index, Parent& parent,
                                                    const std::string& name, double x, double y,
                                                    const std::vector<double>& points, double pivotX, double pivotY,
                                                    bool visible, bool interactive, bool correct) {
  auto o = make<InteractiveSprite>(documentName, index, parent, name);
  setUpLikeArea(*o, x, y, visible, interactive, correct);
  std::vector<runtime::Point> outline;
  // Testing i + 1 stops before an unpaired last number and copes with an empty list. The points 0,
  // 0, 50, 0, 50, 30 with pivot (10, 5) become (-10, -5), (40, -5) and (40, 25).
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) outline.push_back({points[i] - pivotX, points[i + 1] - pivotY});
  auto shape = runtime::Shape::create();
  shape->drawPolygon(std::move(outline), 0xFFFFFF, 0);
  o->addChild(shape);
  return o;
}

ExporterSupport::Object ExporterSupport::addDummy(const std::string& documentName, int index, Parent& parent,
                                                  const std::string& name, bool visible, double x, double y,
                                                  bool mouseChildren) {
  auto o = make<InteractiveSprite>(documentName, index, parent, name);
  o->setPosition(x, y);
  o->setEnabledStartState(visible);
  // Replaces the false set by make(): with true, taps can reach the group's own children.
  o->setMouseChildren(mouseChildren);
  // Groups have no `interactive` parameter, so a document that wants one untappable must change
  // this after building.
  o->setMouseEnabled(true);
  o->setButtonMode(true);
  o->isDummy = true;
  return o;
}

std::shared_ptr<ExporterTextField> ExporterSupport::addText(const std::string& documentName, int index,
                                                            Parent& parent, const std::string& name,
                                                            const std::string& text, const std::string& font, double x,
                                                            double y, double width, double height, double pivotX,
                                                            double pivotY, const std::string& blendMode, double alpha,
                                                            bool visible, bool interactive, bool correct) {
  auto o = make<ExporterTextField>(documentName, index, parent, name);
  // The pivot is added to the position here and taken off the drawn text in the listener, as with
  // pictures.
  setUpLikeImage(*o, blendMode, x, y, pivotX, pivotY, alpha, visible, interactive, correct);
  // Looked up on each change, so that a renderer registered later draws the next text.
  o->addEventListener(ExporterTextField::CHANGE, o, [font, width, height, pivotX, pivotY](runtime::Event& event) {
    // The field comes from the event rather than from a captured `o`, so the lambda holds no
    // shared pointer to the object that listens. The box and pivot are captured by value because
    // they are needed long after this call.
    auto* field = event.currentTargetAs<ExporterTextField>();
    // The old drawing goes first, so a renderer that answers null leaves the field empty rather
    // than showing outdated text.
    field->removeChildren();
    const auto registered = fonts().find(font);
    auto drawn = registered != fonts().end() ? registered->second(field->text(), width, height)
                                             : defaultRenderer(field->text(), width, height);
    if (!drawn) return;
    drawn->setName("bitmap");
    // Subtracts from the position the renderer chose instead of overwriting it: a drawing placed
    // at x = 3 with pivotX = 10 ends at -7.
    drawn->setPosition(drawn->x() - pivotX, drawn->y() - pivotY);
    field->addChild(drawn);
  });
  // Set after the listener is in place, so that the first text is drawn by the same path as later
  // ones.
  o->setText(text);
  return o;
}

// The renderer must be callable, as the listener calls it without a test. Texts already drawn keep
// their look until their next change.
void ExporterSupport::registerFont(const std::string& font, FontRenderer renderer) { fonts()[font] = std::move(renderer); }

void ExporterSupport::dispose(Parent& document) {
  // Only direct children that are InteractiveSprites, text objects included, are disposed here;
  // others are just removed. Removal waits until the loop ends, because the loop walks the child
  // list.
  for (const auto& child : document.children())
    if (auto object = std::dynamic_pointer_cast<InteractiveSprite>(child)) object->dispose();
  document.removeChildren();
}

double ExporterSupport::pulseAnimation(const std::string& ease, double time, double low, double high, double speed,
                                       double phase) {
  // The sine's range of -1 to 1 is mapped to 0 to 1 and then to low to high. With low 0.2 and high
  // 1, time 0 and phase 0 give 0.5 * 0.8 + 0.2 = 0.6.
  if (ease == "sin") return (std::sin(time * speed + phase) * 0.5 + 0.5) * (high - low) + low;
  // Any other ease yields 0, even where 0 lies outside low to high, and leaves a trace on each
  // call.
  runtime::trace("NOTE(Belvik): animation ease not found : " + ease);
  return 0;
}

}  // namespace quorvel::export_
