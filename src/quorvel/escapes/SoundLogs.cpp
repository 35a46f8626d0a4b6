/*
 * Shows the newest messages as a column of lines, each with its own copy tag, and keeps the full
 * list for copying in one go. A new message goes into two lists, the capped newest-first shown_
 * and the uncapped oldest-first history_; then rebuild discards the line sprites with their
 * listeners and makes new ones from shown_. The clipboard copy of the whole log reads history_, so
 * it includes messages that have left the screen.
 */
#include "quorvel/escapes/SoundLogs.h"

#include "runtime/System.h"

#include "runtime/MouseEvent.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"
#include "runtime/Runtime.h"

namespace quorvel::escapes {

namespace {

constexpr double kLineWidth = 300;
constexpr double kLineHeight = 30;
constexpr std::uint32_t kMatchedColor = 0x44FF44;
constexpr std::uint32_t kPlainColor = 0xFFFFFF;

void copyToClipboard(const std::string& text) { runtime::System::setClipboardText(text); }

// The copy tag: a white disc with a dark dot that grows under the pointer.
std::shared_ptr<runtime::Sprite> makeCopyTag() {
  auto tag = runtime::Sprite::create();
  tag->setButtonMode(true);
  tag->setMouseChildren(false);
  auto disc = runtime::Shape::create();
  disc->drawCircle({15, 15}, 8, 0xFFFFFF);
  auto dot = runtime::Shape::create();
  tag->addChild(disc);
  tag->addChild(dot);
  return tag;
}

void drawDot(runtime::Sprite& tag, double radius) {
  // Relies on makeCopyTag adding the disc first and the dot second; the cast is unchecked, so
  // another child must go after these two.
  auto& dot = static_cast<runtime::Shape&>(*tag.getChildAt(1));
  dot.clear();
  dot.drawCircle({15, 15}, radius, 0x333333);
}

}  // namespace

std::shared_ptr<SoundLogs> SoundLogs::create() { return std::make_shared<SoundLogs>(); }

SoundLogs::SoundLogs() {
  setMouseEnabled(false);
}

void SoundLogs::add(const std::string& message, bool matched) {
  shown_.insert(shown_.begin(), {message, matched});
  // The 15th message makes shown_ 15 long and the resize cuts the oldest off the end, while
  // history_ keeps all 15.
  if (shown_.size() > SOUND_LINES) shown_.resize(SOUND_LINES);
  history_.push_back(message);
  rebuild();
}

void SoundLogs::copySoundLog() const {
  std::string text;
  for (const std::string& message : history_) {
    if (!text.empty()) text += '\n';
    text += message;
  }
  copyToClipboard(text);
}

void SoundLogs::rebuild() {
  removeChildren();
  // These listeners belong to the lines just removed; without the clear the list would grow with
  // each message.
  lineListeners_.clear();
  double y = 0;
  for (const Line& line : shown_) {
    auto view = makeLine(line);
    view->setY(y);
    y += view->height();
    addChild(view);
  }
}

std::shared_ptr<runtime::Sprite> SoundLogs::makeLine(const Line& line) {
  auto view = runtime::Sprite::create();
  view->setAlpha(0.5);

  auto back = runtime::Shape::create();
  back->drawRect({0, 0, kLineWidth, kLineHeight}, 0x000000, 0.5);
  view->addChild(back);

  runtime::TextFormat format;
  format.font = "Verdana";
  format.size = 12;
  format.color = line.matched ? kMatchedColor : kPlainColor;
  auto text = runtime::TextField::createLabel(format, runtime::TextField::AutoSize::Left);
  text->setPosition(44, 4);
  text->setText(line.message);
  view->addChild(text);

  auto tag = makeCopyTag();
  drawDot(*tag, 4);
  view->addChild(tag);

  // Plain pointers keep the handlers from owning the sprites they are attached to.
  runtime::Sprite* lineView = view.get();
  runtime::Sprite* tagView = tag.get();
  lineListeners_ += view->addEventListener(runtime::MouseEvent::ROLL_OVER, [lineView](runtime::Event&) { lineView->setAlpha(1); });
  lineListeners_ += view->addEventListener(runtime::MouseEvent::ROLL_OUT, [lineView](runtime::Event&) { lineView->setAlpha(0.5); });
  lineListeners_ += tag->addEventListener(runtime::MouseEvent::ROLL_OVER, [tagView](runtime::Event&) { drawDot(*tagView, 6); });
  lineListeners_ += tag->addEventListener(runtime::MouseEvent::ROLL_OUT, [tagView](runtime::Event&) { drawDot(*tagView, 4); });
  const std::weak_ptr<runtime::Sprite> weakTag = tag;
  // The text is copied into the handler because line refers into shown_, whose entries shift at
  // the next add.
  lineListeners_ += tag->addEventListener(runtime::MouseEvent::MOUSE_UP, [weakTag, message = line.message](runtime::Event&) {
    copyToClipboard(message);
    auto tag = weakTag.lock();
    tag->setAlpha(0.5);
    runtime::Runtime::instance().scheduler().after(0.2, tag, [weakTag] {
      // A rebuild may have dropped the tag before the delay ends, hence the second lock.
      if (auto tag = weakTag.lock()) tag->setAlpha(1);
    });
  });
  return view;
}

}  // namespace quorvel::escapes
