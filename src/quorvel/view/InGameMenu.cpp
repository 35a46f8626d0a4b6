/*
 * Runs the overlay of a room: three counters, the buttons under them, and the animation of a found
 * diamond. The tip and diamond counts live in ProgressStore and the state of each answer step in
 * Game, so the labels are only copies that syncDiamonds and flushTipsNum redraw after a change.
 * Spending a tip goes through tipbox, which updates the store, the counter and the labels before
 * it opens the box. The animation hands its work to the shared tweener and uses a run number to
 * tell its own completions from those of an earlier run.
 */
#include "quorvel/view/InGameMenu.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "com/zub/sdk/billing/GameDispatcher.h"
#include "com/zub/sdk/billing/GameEvent.h"
#include "com/zub/sdk/billing/SDKManager.h"
#include "com/zub/sdk/extension/ZubSDKInterface.h"
#include "com/zub/sdk/newCapability/Evaluate.h"
#include "com/zub/sdk/newCapability/FreeTip.h"
#include "com/zub/sdk/newCapability/Shop.h"
#include "com/zub/sdk/newCapability/TipBox.h"
#include "com/zub/sdk/newCapability/ViewBox.h"
#include "quorvel/core/GameConstants.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/scenes/OverlayView.h"
#include "quorvel/view/DiamondsTease.h"
#include "quorvel/view/options/InGameOptions.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Runtime.h"

namespace quorvel::view {

using com::zub::sdk::newCapability::FreeTip;
using escapes::Game;
using viewFramework::progressStore::ProgressStore;

namespace {

constexpr int kLastRoomWithoutRating = 3;

// The diamond-found animation's fixed lengths: they follow neither the
// animation switch nor a running replay.
constexpr double kFlight = 1;
constexpr double kFlightFade = 0.5;
// As long as one glow up and down (2 + 2 seconds), so the shines stop turning just as they go
// dark.
constexpr double kShineTurn = 4;
constexpr double kShineGlow = 2;  // up, then as long back down
// Degrees added to a random start, one entry per shine; the sign sets the direction. These two
// arrays and _originalShinePositions hold three entries and are indexed by the shine's place in
// the collection, so a fourth shine needs all three enlarged.
constexpr std::array<double, 3> kShineTurns{180, -360, 270};
constexpr std::array<double, 3> kShineGlows{0.4, 0.3, 0.5};

// The counters share one position and size, each measured inside its own button, so the numbers
// sit alike on all three.
std::shared_ptr<runtime::TextField> counterText(const char* name, const char* text) {
  runtime::TextFormat format;
  format.font = "Verdana";
  format.size = 16;
  format.color = 0xFFE4C9;
  auto field = runtime::TextField::createLabel(format, runtime::TextField::AutoSize::Center);
  field->setName(name);
  field->setPosition(25, 59);
  field->setWidth(38);
  field->setHeight(20);
  field->setText(text);
  return field;
}

// An angle in degrees from 0 up to, but not including, 360. The generator is seeded once, on the
// first call, and then shared by all overlays.
double randomTurn() {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 360)(generator);
}

}  // namespace

InGameMenu::InGameMenu(viewFramework::ViewContext& context, int level)
    : ViewController(context), level_(level), screen_(scenes::OverlayView::create()) {
  diamondsText_ = counterText("buttonDiamonds_text", "");
  helpText_ = counterText("buttonHelp_text", "0");
  answersText_ = counterText("answers_text", "0");
  screen_->buttonDiamonds->addChild(diamondsText_);
  screen_->buttonHelp->addChild(helpText_);
  screen_->buttonAnswers->addChild(answersText_);

  onTap(screen_->buttonHelp, [this] { tipbox(); });
  onTap(screen_->buttonMenu, actionAddNewView<options::InGameOptions>());
  onTap(screen_->buttonDiamonds, actionAddNewView<DiamondsTease>());
  onTap(screen_->buttonAnswers, [this] { viewbox(); });
  _view = screen_;

  // Recorded before any animation has moved the shines; diamondAnimation works out every placement
  // from these values.
  const auto& shines = screen_->buttonDiamonds_shines_shineCollection;
  for (std::size_t i = 0; i < shines.size(); ++i) _originalShinePositions[i] = {shines[i]->x(), shines[i]->y()};
  // Steps revealed in an earlier session of this visit count as spent here.
  const auto& states = Game::getCurAnswerState();
  useUint = static_cast<int>(std::count(states.begin(), states.end(), Game::STEP_REVEALED));
  // Fills the labels made above. flushTipsNum prints useUint, so it has to follow the count of
  // revealed steps.
  syncDiamonds();
  flushTipsNum();

  auto& runtime = runtime::Runtime::instance();
  startTime_ = runtime.now();
  listeners_ += com::zub::sdk::billing::GameDispatcher::dispatcher().addEventListener(
      com::zub::sdk::billing::GameEvent::FLUSH_TIPS_NUM, [this](runtime::Event&) { flushTipsNum(); });
  listeners_ += runtime.addEventListener(runtime::Event::ENTER_FRAME, [this](runtime::Event&) { pulseBadge(); });
  // The overlay leaves the stage only with its room, for good: it stops
  // listening then rather than redraw a screen no one sees.
  listeners_ += screen_->addEventListener(runtime::Event::REMOVED_FROM_STAGE, [this](runtime::Event& event) {
    // Only the removal of the overlay itself counts; an event with another target leaves the
    // listeners in place.
    if (event.target() == static_cast<runtime::EventDispatcher*>(screen_.get())) listeners_.clear();
  });
}

// Level 3 is never asked, level 4 can be. The SDK's flag is fetched only once the two local
// conditions have passed.
void InGameMenu::offerRating() {
  if (ProgressStore::hasRated() || level_ <= kLastRoomWithoutRating) return;
  if (!com::zub::sdk::extension::ZubSDKInterface::isTruthy(
          com::zub::sdk::billing::SDKManager::getInstance().zub_getRateFlag()))
    return;
  addView(std::make_shared<com::zub::sdk::newCapability::Evaluate>(viewContext()));
}

void InGameMenu::syncDiamonds() {
  diamondsText_->setText(std::to_string(ProgressStore::foundDiamondCount()) + "/" + std::to_string(core::GameConstants::DIAMOND_COUNT));
}

void InGameMenu::flushTipsNum() {
  helpText_->setText(std::to_string(ProgressStore::tipCount()));
  answersText_->setText(std::to_string(useUint));
}

// The checks run in order: no tips left leads to the shop, even if no step is open; tips but no
// open step spends nothing, and the notice appears only if FreeTip::_init returns false. Past both
// checks exactly one tip is spent.
void InGameMenu::tipbox() {
  if (Game::currentRoom() == 1) return;  // the tutorial has no tips
  if (ProgressStore::tipCount() <= 0) {
    addView(std::make_shared<com::zub::sdk::newCapability::Shop>(viewContext()));
    return;
  }
  const auto& states = Game::getCurAnswerState();
  if (std::find(states.begin(), states.end(), Game::STEP_OPEN) == states.end()) {
    if (!FreeTip::_init()) showNotice();
    return;
  }
  // The tip paid and the step it reveals are one write.
  ProgressStore::gatherWritesOfThisTurn();
  ProgressStore::setTipCount(ProgressStore::tipCount() - 1);
  // Both numbers change before the labels are redrawn: 3 tips left and 1 spent become 2 and 2.
  ++useUint;
  flushTipsNum();
  addView(std::make_shared<com::zub::sdk::newCapability::TipBox>(viewContext()));
  // The first tip ever spent says that its answer can be reviewed, over the
  // box that shows it.
  if (useUint == 1 && !ProgressStore::reviewNoticeShown()) {
    showNotice();
    ProgressStore::setReviewNoticeShown(true);
  }
  // Collected after the box has been made, so that the saved list includes the step it reveals.
  // The whole list is written each time, as indexes counted from 0.
  std::vector<int> revealed;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i] == Game::STEP_REVEALED) revealed.push_back(static_cast<int>(i));
  ProgressStore::setRevealedSteps(level_, revealed);
}

// Each answer carries its step's own number, counted from 1, not its place in the list: with steps
// 1 and 3 revealed the numbers are 1 and 3. The loop ends at the shorter of the two lists, and
// with nothing revealed no view opens.
void InGameMenu::viewbox() {
  const auto texts = Game::getCurAnswerTexts();
  const auto& states = Game::getCurAnswerState();
  std::vector<com::zub::sdk::newCapability::ViewBox::Answer> answers;
  for (std::size_t i = 0; i < states.size() && i < texts.size(); ++i)
    if (states[i] == Game::STEP_REVEALED) answers.push_back({std::string(texts[i]), int(i) + 1});
  if (!answers.empty())
    addView(std::make_shared<com::zub::sdk::newCapability::ViewBox>(viewContext(), std::move(answers)));
}

void InGameMenu::showNotice() { addUnmanaged(FreeTip::show(viewContext(), NOTICE_PICTURE)->view()); }

void InGameMenu::pulseBadge() {
  const double t = runtime::Runtime::instance().now() - startTime_;
  screen_->bitmap556->setAlpha(ProgressStore::tipCount() == 0 ? 0.75 + 0.25 * std::sin(5 * t) : 1);
}

void InGameMenu::diamondAnimation(double originX, double originY) {
  // The number must go up before the old tweens are stopped below, since their completions compare
  // against it. The weak pointer is tested first, so the counter is not read once the menu is
  // gone.
  const int run = ++animationRun_;
  const auto current = [this, run, weak = weak_from_this()] { return !weak.expired() && run == animationRun_; };
  auto& tweener = runtime::Runtime::instance().tweener();
  const auto& shines = screen_->buttonDiamonds_shines_shineCollection;
  const auto& flying = screen_->buttonDiamonds_flyingDiamond;

  // Each shine turns about its own centre. The picture's place inside it is
  // set, not moved, so that the shine stays put however often this runs.
  for (std::size_t i = 0; i < shines.size(); ++i) {
    // For a 40 by 40 picture in a shine recorded at (10, 20), the picture goes to (-20, -20) and
    // the shine to (30, 40): the corner still shows at (10, 20), but the rotation point is now the
    // centre. A shine without children keeps its recorded place.
    const auto& shine = *shines[i];
    double halfW = 0, halfH = 0;
    if (shine.numChildren() > 0) {
      const auto& picture = shine.children().front();
      halfW = picture->width() / 2;
      halfH = picture->height() / 2;
      picture->setPosition(-halfW, -halfH);
    }
    shines[i]->setPosition(_originalShinePositions[i].x + halfW, _originalShinePositions[i].y + halfH);
  }
  // A run still going jumps to its end; its completions see a newer run and
  // leave this one alone.
  for (const auto& shine : shines) tweener.stop(shine);
  tweener.stop(flying);

  // The caller gives a stage point, while the diamond is placed in the button's coordinates. Half
  // its size is taken off so that its centre, not its corner, starts there.
  const runtime::Point origin = screen_->buttonDiamonds->globalToLocal({originX, originY});
  flying->setPosition(origin.x - flying->width() / 2, origin.y - flying->height() / 2);
  screen_->buttonDiamonds_shines->changeEnabledState(true, false);
  flying->changeEnabledState(true, false);
  // An earlier run leaves the diamond faded to 0.
  flying->setAlpha(1);

  runtime::TweenOptions flight;
  // The fade begins only on landing, so the diamond is gone after 1.5 seconds, well before the
  // shines end.
  flight.onComplete = [current, &tweener, weakFlying = std::weak_ptr(flying)] {
    if (const auto diamond = weakFlying.lock(); diamond && current()) tweener.to(diamond, kFlightFade, {{"alpha", 0}});
  };
  const auto& target = screen_->buttonDiamonds_target;
  tweener.to(flying, kFlight, {{"x", target->x()}, {"y", target->y()}}, std::move(flight));

  for (std::size_t i = 0; i < shines.size(); ++i) {
    const auto& shine = shines[i];
    // The target is the start plus the turn and may pass 360 or fall below 0: 300 + 180 gives 480,
    // a plain half turn onwards.
    const double start = randomTurn();
    shine->setRotation(start);
    runtime::TweenOptions turn;
    turn.ease = runtime::Ease::Linear;
    tweener.to(shine, kShineTurn, {{"rotation", start + kShineTurns[i]}}, std::move(turn));

    shine->setAlpha(0);
    runtime::TweenOptions glow;
    // One repeat played in reverse: 2 seconds up to the peak, 2 seconds back to 0.
    glow.reflect = true;
    glow.repeat = 1;
    // All glows start together and last equally long, so the last one's completion can hide the
    // shines and the diamond for the whole group.
    if (i + 1 == shines.size()) {
      glow.onComplete = [this, current] {
        if (!current()) return;
        screen_->buttonDiamonds_shines->changeEnabledState(false, false);
        screen_->buttonDiamonds_flyingDiamond->changeEnabledState(false, false);
      };
    }
    tweener.to(shine, kShineGlow, {{"alpha", kShineGlows[i]}}, std::move(glow));
  }
}

}  // namespace quorvel::view
