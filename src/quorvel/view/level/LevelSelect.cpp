/*
 * Shows the pages of level tiles and takes each room from launch to exit. showRoom() fades in a
 * black cover; once it is opaque, buildRoom() asks GameMain for the room, and either roomLoaded()
 * puts it in place of the old one or launchFailed() gives up. Both clear pendingLaunch, and a
 * callback counts only while its launch is still the pending one. The room's listeners then store
 * progress, and onRoomFinished() launches the next level or shows a closing view. Launch and room
 * live in the session, not in a LevelSelect, so they outlast the view that started them.
 */
#include "quorvel/view/level/LevelSelect.h"

#include <algorithm>
#include <exception>
#include <string>

#include "com/zub/sdk/billing/SDKManager.h"
#include "com/zub/sdk/extension/ZubSDKInterface.h"
#include "com/zub/sdk/newCapability/Shop.h"
#include "quorvel/core/Configuration.h"
#include "quorvel/core/GameConstants.h"
#include "quorvel/core/Session.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/events/DiamondFoundEvent.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/LevelSelectScreen.h"
#include "quorvel/util/Duration.h"
#include "quorvel/util/Transition.h"
#include "quorvel/util/Utility.h"
#include "quorvel/view/Cover.h"
#include "quorvel/view/Finish.h"
#include "quorvel/view/InGameMenu.h"
#include "quorvel/view/LoadSave.h"
#include "quorvel/view/SecretRoom.h"
#include "quorvel/view/level/LevelButton.h"
#include "quorvel/view/level/LevelDebug.h"
#include "quorvel/viewFramework/Notice.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "quorvel/viewFramework/progressStore/LevelConstants.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Timer.h"
#include "runtime/Trace.h"

namespace quorvel::view::level {

using core::Configuration;
using escapes::Room;
using viewFramework::ViewController;
using viewFramework::progressStore::LevelConstants;
using viewFramework::progressStore::ProgressStore;

namespace {

constexpr double kGameWidth = 960;

using Controller = std::shared_ptr<ViewController>;

// A launch from its fade-in until its room is shown or given up.
struct Launch {
  // Held strongly, so the controller lasts as long as the launch even if its view is closed
  // meanwhile.
  Controller controller;
  int level = 0;
  std::optional<LevelSelect::Bytes> replay;
  std::shared_ptr<runtime::Shape> cover;
  runtime::Timer timeout;
};

// The room on screen, with what its listeners need.
struct Shown {
  LevelSelect::RoomPtr room;
  std::shared_ptr<InGameMenu> menu;  // the room's overlay, gone with the room
  Controller controller;
  int level = 0;
  // Set by the first exit. From then on changes are no longer saved, which keeps the replay
  // deleted at the exit from being written back.
  bool finished = false;
  runtime::Listeners listeners;
};

// The session's launch under way and the room on screen.
struct Rooms {
  std::shared_ptr<Launch> pendingLaunch;
  std::shared_ptr<Shown> shown;
  std::weak_ptr<LevelDebug> debugPanel;
  std::function<void(const LevelSelect::RoomPtr&)> roomShownObserver;
};

Rooms& rooms() { return core::Session::get<Rooms>(); }

void addCoverAnd(const Controller& controller, const Controller& above) {
  controller->addView(std::make_shared<Cover>(controller->viewContext()));
  controller->addView(above);
}

void fadeOut(const std::shared_ptr<runtime::Shape>& cover) {
  runtime::TweenOptions options;
  options.onComplete = [weak = std::weak_ptr<runtime::Shape>(cover)] {
    // By the end of the fade the cover may be gone or already off its parent; then there is
    // nothing to remove.
    if (auto c = weak.lock(); c && c->parent()) c->parent()->removeChild(c);
  };
  runtime::Runtime::instance().tweener().to(cover, LevelSelect::COVER_FADE, {{"alpha", 0}}, std::move(options));
}

bool truthy(const nlohmann::json& flag) { return com::zub::sdk::extension::ZubSDKInterface::isTruthy(flag); }

// Leaving level 5 drops its replay, makes 6 available, marks 5 finished and launches 6 if the
// store then reports it available. The last level and the secret level lead to Finish, anything
// else to level selection.
void onRoomFinished(const std::shared_ptr<Shown>& state) {
  // An exit taken again, or a late event, changes nothing more.
  if (state->finished) return;
  state->finished = true;
  const int level = state->level, next = level + 1;
  ProgressStore::deleteSavedReplay(level);
  ProgressStore::markLevelAvailable(next);
  ProgressStore::markLevelFinished(level);
  ProgressStore::update();

  const Controller& controller = state->controller;
  if (next <= LevelConstants::LEVEL_COUNT && ProgressStore::isLevelAvailable(next)) {
    LevelSelect::showRoom(controller, next, std::nullopt, true);
  } else if (level == LevelConstants::LEVEL_COUNT || level == core::GameConstants::SECRET_LEVEL) {
    addCoverAnd(controller, std::make_shared<Finish>(controller->viewContext()));
  } else {
    addCoverAnd(controller, std::make_shared<LevelSelect>(controller->viewContext()));
  }

  auto& sdk = com::zub::sdk::billing::SDKManager::getInstance();
  if (truthy(sdk.zub_getIntersFlag())) sdk.showInterstitialAd(std::to_string(level));
  sdk.zub_finishLevel(std::to_string(level));
}

void listen(const std::shared_ptr<Shown>& state) {
  // Weak, because Shown owns both the room and these listeners: a strong capture would form a
  // cycle and the room would never be freed.
  const std::weak_ptr<Shown> weak = state;
  Room& room = *state->room;
  state->listeners += room.addEventListener(Room::ROOM_CHANGED, [weak](runtime::Event&) {
    const auto s = weak.lock();
    if (!s || s->finished) return;
    // The tap and all it brings about (a diamond found) are one write.
    ProgressStore::gatherWritesOfThisTurn();
    ProgressStore::saveReplay(s->level, s->room->replay());
  });
  state->listeners += room.addEventListener(escapes::events::DiamondFoundEvent::FOUND, [weak](runtime::Event& event) {
    auto* found = dynamic_cast<escapes::events::DiamondFoundEvent*>(&event);
    if (!found) return;
    ProgressStore::markDiamondFound(found->id);
    const auto s = weak.lock();
    if (!s) return;
    s->menu->syncDiamonds();
    if (found->location) s->menu->diamondAnimation(found->location->x, found->location->y);
  });
  state->listeners += room.addEventListener(Room::ROOM_FINISHED, [weak](runtime::Event&) {
    if (const auto s = weak.lock()) onRoomFinished(s);
  });
}

// Replays the chosen record. One that cannot be replayed to its end is kept
// aside for good, the player is told, and the room goes on from where the
// replay stopped, saved as usual from there.
void replayInto(const std::shared_ptr<Shown>& state, const LevelSelect::Bytes& replay) {
  ProgressStore::gatherWritesOfThisTurn();
  const escapes::ReplayLoad load = state->room->loadFromReplay(replay);
  // The replay can itself reach the exit. onRoomFinished() has then deleted the save, and going on
  // would store it again for a finished level.
  if (state->finished) return;
  if (!load.succeeded()) {
    runtime::trace("NOTE(Belvik): the saved game of level " + std::to_string(state->level) +
                   " could not be replayed to its end; it is kept aside and the room goes on from where it stopped");
    // Takes the original bytes, since the save below replaces the stored replay with what the room
    // has now.
    ProgressStore::setReplayAside(state->level, replay);
    viewFramework::Notice::show(state->controller->viewContext(), LevelSelect::LOAD_FAILED_LINE);
  }
  ProgressStore::saveReplay(state->level, state->room->replay());
}

void roomLoaded(const std::shared_ptr<Launch>& launch, const LevelSelect::RoomPtr& room) {
  Rooms& r = rooms();
  if (launch != r.pendingLaunch) {  // given up before it was ready
    if (room) room->dispose();
    return;
  }
  // Cleared before the rest: a replay that runs to the exit launches the next level from within
  // this function, and showRoom() refuses while a launch is pending.
  r.pendingLaunch.reset();
  launch->timeout.cancel();
  const Controller& controller = launch->controller;
  const int level = launch->level;

  controller->removeAllViews();
  if (r.shown) {
    const auto old = std::move(r.shown);
    // The listeners go before dispose(), so that nothing the old room sends while closing down can
    // save or finish its level.
    old->listeners.clear();
    old->room->dispose();
    util::Utility::runGC();
  }
  r.shown = std::make_shared<Shown>();
  r.shown->room = room;
  r.shown->controller = controller;
  r.shown->level = level;
  // The tip steps paid for in this level's unfinished visit are revealed
  // again before anything else marks a step.
  for (const int step : ProgressStore::revealedSteps(level)) escapes::Game::getAnswer(static_cast<unsigned>(step));
  r.shown->menu = std::make_shared<InGameMenu>(controller->viewContext(), level);
  // The menu goes in two places from the end, so the room needs at least two children. With 6 of
  // them it takes index 4, and the former last two stay above it.
  room->addChildAt(r.shown->menu->view(), room->numChildren() - 2);
  // Called after the menu is set, because the diamond listener uses it without a null check.
  listen(r.shown);
  // Goes through the ids of all levels, since the store does not tell here which room a diamond
  // belongs to.
  for (int id = 0; id < core::GameConstants::DIAMOND_COUNT; ++id)
    if (ProgressStore::wasDiamondFound(id)) room->markDiamondAsFound(id);
  controller->addUnmanaged(room);
  // Only now, so that the rating prompt lies above the room.
  r.shown->menu->offerRating();
  if (r.roomShownObserver) r.roomShownObserver(room);
  ProgressStore::setLastPlayedLevel(level);
  com::zub::sdk::billing::SDKManager::getInstance().zub_startLevel(std::to_string(level));
  if (const auto& configuration = Configuration::get(); configuration.debugMenuControls) {
    // One panel at a time: the previous room's goes with its room.
    if (const auto old = r.debugPanel.lock(); old && old->parent()) old->parent()->removeChild(old);
    const auto panel = LevelDebug::create(room);
    r.debugPanel = panel;
    controller->addOverlay(panel);
    const auto flag = [](bool on) { return on ? std::string(" true") : std::string(" false"); };
    runtime::trace("Configuration.debugMenuControls" + flag(configuration.debugSkinWatcher) +
                   flag(configuration.debugMenuControls) + flag(configuration.debugSoundMessages) +
                   flag(configuration.debugShowSoundList) + flag(configuration.debugSoundListEnabled));
  }
  fadeOut(launch->cover);
  // Comes last, with listeners, menu and found diamonds in place, so that events raised by the
  // replay are handled like those of a live tap.
  if (launch->replay) replayInto(r.shown, *launch->replay);
}

// The room could not be built: the cover goes and level selection shows.
void launchFailed(const std::shared_ptr<Launch>& launch, const std::string& why) {
  // A timeout, a null room and an exception can all be reported for one launch; the first clears
  // pendingLaunch and the others stop here.
  if (launch != rooms().pendingLaunch) return;
  rooms().pendingLaunch.reset();
  runtime::trace("NOTE(Belvik): room of level " + std::to_string(launch->level) + " not shown: " + why);
  const Controller& controller = launch->controller;
  // If the controller's own view is still on screen, the player returns to it. Otherwise a new
  // level selection is put there before the cover fades.
  if (!controller->view() || !controller->view()->parent())
    addCoverAnd(controller, std::make_shared<LevelSelect>(controller->viewContext()));
  fadeOut(launch->cover);
}

void buildRoom(const std::shared_ptr<Launch>& launch) {
  const std::weak_ptr<Launch> weak = launch;
  // Started before createRoom(), so that a room delivered even during that call finds the timer
  // there to cancel.
  launch->timeout = runtime::Runtime::instance().scheduler().after(LevelSelect::ROOM_TIMEOUT, [weak] {
    if (const auto l = weak.lock()) launchFailed(l, "not ready in time");
  });
  try {
    game::GameMain::createRoom(launch->level, [weak](const LevelSelect::RoomPtr& room) {
      const auto l = weak.lock();
      if (!l) {
        // The session's pointer is what keeps a launch alive after its fade. Once it is given up,
        // this callback finds nothing and has to dispose of the late room itself.
        if (room) room->dispose();
      } else if (!room) {
        launchFailed(l, "no room was built");
      } else {
        roomLoaded(l, room);
      }
    });
  } catch (const std::exception& error) {
    launchFailed(launch, error.what());
  }
}

}  // namespace

LevelSelect::LevelSelect(viewFramework::ViewContext& context, int page)
    : ViewController(context), screen_(scenes::LevelSelectScreen::create(context.screenPackage())) {
  _view = screen_;
  // The right arrow is the left arrow's picture, mirrored about its place.
  screen_->rightButton->setScaleX(-1);
  onTap(screen_->backButton, [this] { close(); });
  onTap(screen_->leftButton, [this] { moveToPage(page_ - 1); });
  onTap(screen_->rightButton, [this] { moveToPage(page_ + 1); });
  onTap(screen_->shopButton, actionAddNewView<com::zub::sdk::newCapability::Shop>());
  // Designed at x 965, past the 960-wide layout's right edge: kept inside
  // what shows.
  keepAlongRightEdge(screen_->shopButton);

  // The screen must supply at least BUTTONS_PER_PAGE markers, as they are indexed without a check
  // here and in homeX().
  const auto& markers = screen_->levelButtonPositionCollection;
  for (int i = 0; i < BUTTONS_PER_PAGE; ++i) {
    auto button = std::make_unique<LevelButton>(context.screenPackage());
    button->view()->setPosition(markers[i]->x(), markers[i]->y());
    screen_->addChild(button->view());
    // The raw pointer stays valid after the move into buttons_: the owner changes, not the
    // address.
    onTap(button->view(), [this, b = button.get()] { onLevelClicked(*b); });
    buttons_[i] = std::move(button);
  }
  // A page of 0 or less means the one the progress store names; showPage() clamps either into
  // range.
  showPage(page > 0 ? page : ProgressStore::levelSelectPage());
}

// Defined here, where LevelButton is a complete type, as destroying the unique pointers in
// buttons_ requires.
LevelSelect::~LevelSelect() = default;

// Answers for the current page_: the last page shows a single tile, which has a place of its own
// instead of its marker's.
double LevelSelect::homeX(int button) const {
  if (page_ == PAGE_COUNT && button == 0) return SECRET_PAGE_BUTTON_X;
  return screen_->levelButtonPositionCollection[button]->x();
}

namespace {

const char* stateOf(int level) {
  // Finished is asked first: finishing a level does not withdraw its availability, so the other
  // order would show it as merely available.
  if (ProgressStore::isLevelFinished(level)) return LevelButton::STATE_FINISHED;
  if (ProgressStore::isLevelAvailable(level)) return LevelButton::STATE_AVAILABLE;
  return LevelButton::STATE_DISABLED;
}

}  // namespace

void LevelSelect::showPage(int page) {
  page_ = std::clamp(page, 1, PAGE_COUNT);
  // With n tiles to a page, page 2 numbers them n + 1 to 2n. On the last page only tile 0 shows,
  // and the same sum must give it SECRET_ROOM_BUTTON.
  const int offset = (page_ - 1) * BUTTONS_PER_PAGE;
  for (int i = 0; i < BUTTONS_PER_PAGE; ++i) {
    LevelButton& button = *buttons_[i];
    button.setLevel(i + 1 + offset);
    button.setState(stateOf(button.level()));
    button.view()->setX(homeX(i));
    button.view()->setVisible(page_ != PAGE_COUNT || i == 0);
  }
}

void LevelSelect::moveToPage(int page) {
  if (!arrowsEnabled_ || page < 1 || page > PAGE_COUNT) return;
  const int direction = page - page_;
  // Changed before the loop, because homeX() answers for the current page and the tiles have to
  // land at their places on the new one.
  page_ = page;
  arrowsEnabled_ = false;
  const int offset = (page_ - 1) * BUTTONS_PER_PAGE;
  for (int i = 0; i < BUTTONS_PER_PAGE; ++i) {
    LevelButton* button = buttons_[i].get();
    const double home = homeX(i);
    button->setLevel(i + 1 + offset);
    button->view()->setVisible(page_ != PAGE_COUNT || i == 0);
    // Going forward, a tile with home 300 slides out to -660, jumps unseen to 1260 and slides back
    // in to 300. Going back, direction is -1 and the two outer places swap.
    util::Transition::to(button->view(), util::Duration::levelButtonMove(), {{"x", home - kGameWidth * direction}},
                         [this, weak = weak_from_this(), button, home, direction] {
                           if (weak.expired()) return;
                           // The marks change only once the slide out has ended, so the tile comes
                           // back in with those of its new level.
                           button->setState(stateOf(button->level()));
                           arrowsEnabled_ = true;
                           button->view()->setX(home + kGameWidth * direction);
                           util::Transition::to(button->view(), util::Duration::levelButtonMove(), {{"x", home}});
                         });
  }
}

void LevelSelect::onLevelClicked(const LevelButton& button) {
  // Sliding out, a button already shows its new level under the old level's
  // marks: it takes a tap only once both are its own again.
  if (!button.showsItsState()) return;
  const int level = button.level();
  runtime::trace("level " + std::to_string(level));
  // Comes before the disabled check, so the vault can be visited without the diamonds;
  // SecretRoom::enter() does the counting.
  if (level == core::GameConstants::SECRET_ROOM_BUTTON) {
    addView(std::make_shared<SecretRoom>(viewContext()));
    return;
  }
  if (button.state() == LevelButton::STATE_DISABLED) return;
  const auto self = shared_from_this();
  if (!ProgressStore::getSavedReplay(level)) {
    showRoom(self, level);
    return;
  }
  addView(std::make_shared<LoadSave>(
      viewContext(), [self, level] { showRoom(self, level, ProgressStore::getSavedReplay(level)); },
      [self, level] {
        ProgressStore::deleteSavedReplay(level);
        showRoom(self, level);
      }));
}

void LevelSelect::showRoom(const std::shared_ptr<ViewController>& controller, int level, std::optional<Bytes> replay,
                           bool /*showAds*/) {
  if (level == core::GameConstants::SECRET_ROOM_BUTTON) {
    addCoverAnd(controller, std::make_shared<LevelSelect>(controller->viewContext()));
    return;
  }
  // A second launch is dropped, not queued: another tap during the fade leaves the first one as it
  // is.
  if (const auto& pending = rooms().pendingLaunch) {
    runtime::trace("NOTE(Belvik): level " + std::to_string(level) + " not launched: level " +
                   std::to_string(pending->level) + " is being launched");
    return;
  }
  // Placed after the check above, so that a refused launch does not mark the secret room as
  // started.
  if (level == core::GameConstants::SECRET_LEVEL) ProgressStore::setSecretRoomStarted(true);

  auto launch = std::make_shared<Launch>();
  launch->controller = controller;
  launch->level = level;
  launch->replay = std::move(replay);
  launch->cover = runtime::Shape::create();
  launch->cover->setName("#cover");
  const auto& configuration = Configuration::get();
  launch->cover->drawRect({0, 0, double(configuration.screenWidth), double(configuration.screenHeight)}, 0x000000);
  launch->cover->setAlpha(0);
  controller->addOverlay(launch->cover);
  rooms().pendingLaunch = launch;

  runtime::TweenOptions options;
  options.onComplete = [weak = std::weak_ptr<Launch>(launch)] {
    // If endRun() dropped the launch during the fade, no room is built.
    if (const auto l = weak.lock(); l && l == rooms().pendingLaunch) buildRoom(l);
  };
  runtime::Runtime::instance().tweener().to(launch->cover, COVER_FADE, {{"alpha", 1}}, std::move(options));
}

// Null before the first room and after endRun(). A finished room is still returned until the next
// one takes its place.
LevelSelect::RoomPtr LevelSelect::currentRoom() {
  const auto& shown = rooms().shown;
  return shown ? shown->room : nullptr;
}

std::shared_ptr<InGameMenu> LevelSelect::currentMenu() {
  const auto& shown = rooms().shown;
  return shown ? shown->menu : nullptr;
}

void LevelSelect::setRoomShownObserver(std::function<void(const RoomPtr&)> observer) {
  rooms().roomShownObserver = std::move(observer);
}

bool LevelSelect::launching() { return rooms().pendingLaunch != nullptr; }

void LevelSelect::endRun() {
  // With the launch dropped, its fade, timer and room callback find an expired pointer and start
  // nothing.
  rooms().pendingLaunch.reset();
  // Moving out leaves the session's pointer null, so currentRoom() and currentMenu() already
  // answer null while the old room is being disposed of.
  if (const auto old = std::move(rooms().shown)) {
    old->listeners.clear();
    old->room->dispose();
  }
}

}  // namespace quorvel::view::level
