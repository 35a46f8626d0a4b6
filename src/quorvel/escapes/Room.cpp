/*
 * Runs one escape room: it ties a scene stack, an inventory, a back button and an optional actor
 * together and writes taps into a byte record from which the room can be rebuilt. A tap is
 * appended to replay_ and acted on, with ROOM_CHANGED telling the host; the messages that follow
 * pass through onGameplayChange, which picks sounds and refreshes the back button. A load sends
 * stored entries back in with sounds and animation off. Scenes belong in before startRoom, and in
 * a fixed order, since their position is part of the record. Listeners and timers hang on alive_,
 * which dispose drops.
 */
#include "quorvel/escapes/Room.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "quorvel/core/Configuration.h"
#include "quorvel/escapes/Actor.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/escapes/LevelNumber.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/escapes/Skin.h"
#include "runtime/Stage.h"
#include "quorvel/escapes/SoundLogs.h"
#include "quorvel/escapes/StateBoolean.h"
#include "quorvel/escapes/events/ActorEvent.h"
#include "quorvel/escapes/events/DiamondFoundEvent.h"
#include "quorvel/escapes/events/GameplayEvent.h"
#include "quorvel/escapes/events/InventoryEvent.h"
#include "quorvel/export/ExporterSupportSound.h"
#include "quorvel/language/Language.h"
#include "quorvel/scenes/LevelNumberView.h"
#include "quorvel/util/Assert.h"
#include "quorvel/util/Transition.h"
#include "quorvel/util/Utility.h"
#include "runtime/MouseEvent.h"
#include "runtime/Runtime.h"
#include "runtime/Sound.h"
#include "runtime/Trace.h"

namespace quorvel::escapes {

using core::Configuration;
using events::GameplayEvent;

namespace {

constexpr std::size_t MAX_OBJECTS = 256;  // an object index is one replay byte

// A scene is stored as its position plus the offset, in one byte, so the last position that fits
// is 255 minus the offset. Codes below the offset are left for entries that are not object taps.
constexpr std::size_t MAX_SCENES = 256 - Room::REPLAY_SPECIAL_CODE_OFFSET;

// Counts a pass through the room's own handling, so that a dispose asked
// for meanwhile waits for the next turn.
struct Busy {
  explicit Busy(int& depth) : depth(depth) { ++depth; }
  ~Busy() { --depth; }
  int& depth;
};

// "Document.object.show" or ".hide": the message of a change of shown state
// and the key of its walkthrough step.
std::string stateKey(const export_::InteractiveSprite& object, bool on) {
  // An object without a document still gets a well-formed key, such as "null.lamp.hide". The views
  // point into the object's own strings and are read at once, while joined builds the message.
  const std::string_view document = object.documentName.empty() ? "null" : std::string_view(object.documentName);
  return GameplayEvent::joined({document, ".", object.name(), on ? ".show" : ".hide"});
}

// Ends every tween under `o` at its end values (their completions only
// tidy up display objects). A completion may remove its object, such as a
// flying item copy, so the children are walked from a copy.
void stopTweens(const std::shared_ptr<runtime::DisplayObject>& o) {
  util::Transition::stop(o);
  if (!o->isContainer()) return;
  const auto children = static_cast<runtime::DisplayObjectContainer&>(*o).children();
  for (const auto& child : children) stopTweens(child);
}

}  // namespace

Room::Room(Package package, int seed, bool hasActor, int version)
    : package_(std::move(package)),
      seed_(seed),
      version_(version),
      soundChoice_(seed),
      sceneStack_(SceneStack::create()),
      backButton_(runtime::Sprite::create()),
      inventory_(Inventory::create()),
      levelNumber_(std::make_unique<LevelNumber>()),
      soundLogs_(SoundLogs::create()) {
  setName("#room");
  auto onMessage = [this](runtime::Event& e) { onGameplayChange(static_cast<GameplayEvent&>(e)); };
  // The scene stack's and the inventory's messages come straight here, first:
  // a replay sends them by the thousand.
  const auto hear = [this, alive = std::weak_ptr<int>(alive_)](const GameplayEvent& e) {
    if (!alive.expired()) onGameplayChange(e);
  };

  // These handlers are plain functions, not listeners tied to alive_, so hear checks the weak
  // pointer itself and falls silent once dispose has dropped alive_.
  sceneStack_->setMessageHandler(hear);
  addChild(sceneStack_);

  backButton_->setName("#back");
  backButton_->addEventListener(runtime::MouseEvent::MOUSE_UP, alive_, [this](runtime::Event&) { onBackTapped(); });
  addChild(backButton_);
  updateBackButton();

  inventory_->setMessageHandler(hear);
  inventory_->addEventListener(events::InventoryEvent::ITEM_CLICKED, alive_, [this](runtime::Event& e) {
    if (finished_) return;
    if (recordClick(*static_cast<events::InventoryEvent&>(e).item)) dispatchRoomChanged();
  });
  addChild(inventory_);

  addChild(levelNumber_->view());

  if (hasActor) {
    actor_ = Actor::create();
    actor_->setVisible(false);
    actor_->addEventListener(GameplayEvent::GAMEPLAY_CHANGE, alive_, onMessage);
    actor_->addEventListener(events::ActorEvent::ACTOR_CLICKED, alive_, [this](runtime::Event&) {
      if (finished_) return;
      recordCode(REPLAY_CODE_ACTOR);
      dispatchRoomChanged();
    });
    addChild(actor_);
  }

  soundLogs_->setVisible(Configuration::get().debugShowSoundList);
  addChild(soundLogs_);

  // The record opens with the room version and the format version. Entries start at byte 2, which
  // is why a size above 2 means that the room already has inputs.
  replay_ = {std::uint8_t(version_), REPLAY_SYSTEM_VERSION};

  // Without a current runtime the room is still built, but it gets no frame updates.
  if (auto* runtime = runtime::Runtime::current())
    runtime->addEventListener(runtime::Event::ENTER_FRAME, alive_, [this](runtime::Event&) { onFrame(); });
}

Room::~Room() = default;

runtime::Sound* Room::soundLibrary() { return Game::state().soundLibrary; }

void Room::setSoundLibrary(runtime::Sound* library) { Game::state().soundLibrary = library; }

// --- Set-up ------------------------------------------------------------------

void Room::addScene(const Document& document) {
  // Shared sprites of the same name are linked in both directions with those of the scenes added
  // earlier. With scenes A, B and C, adding B links A-B, and adding C links A-C and B-C, so each
  // pair is linked once.
  const auto shared = document->sharedSprites();
  for (const auto& scene : scenes_) {
    for (const auto& earlier : scene->sharedSprites()) {
      for (const auto& object : shared) {
        if (object->name() != earlier->name()) continue;
        earlier->followersInternal().push_back(object);
        object->followersInternal().push_back(earlier);
      }
    }
  }
  // The size before the push is the new scene's position, and recordClick stores that position.
  // Adding scenes in another order would make older records point at other scenes.
  sceneIndex_.emplace(document->name(), int(scenes_.size()));
  scenes_.push_back(document);
}

void Room::setSoundHandlers(std::vector<SoundTable> tables) { soundHandlers_ = std::move(tables); }

void Room::startRoom(const Document& mainScene, Action onStarted) {
  // The limits are checked before the intro is pushed, so a room whose taps would not fit the
  // one-byte fields stops here with an error instead of writing a wrong record.
  for (const auto& scene : scenes_) {
    if (scene->allObjects.size() >= MAX_OBJECTS)
      throw util::AssertionError("TODO(Belvik): Too many objects in document (" + scene->name() +
                                 ") to save in a byte. Implement VLQ uint saving.");
  }
  util::Assert(scenes_.size() <= MAX_SCENES, "TODO(Belvik): Too many scenes to save in a byte.");
  const int width = Configuration::get().sceneWidth, height = Configuration::get().sceneHeight;
  sceneStack_->pushIntro(mainScene, ZoomRecord::makeCenteredRecord(width / 2.0, height / 2.0, 1.5, width, height));
  util::Utility::execute(onStarted);
}

void Room::changeEnabledState(const Flippable& target, bool on, bool animated) {
  // A target already in the wanted state is left alone, so no second message and no second
  // walkthrough report go out for it.
  if (!target || target->enabled() == on) return;
  auto object = std::dynamic_pointer_cast<export_::InteractiveSprite>(target);
  // Other kinds of target have no document or name to build a key from, so they are switched
  // without a message.
  if (!object) {
    target->setEnabled(on);
    return;
  }
  const std::string key = stateKey(*object, on);
  // The message goes out before the object changes: listeners still find the old state, while the
  // walkthrough is told only after the change.
  emit({key});  // the key itself, not a copy
  object->changeEnabledState(on, animated);
#ifdef DRELMOOR_DEBUG
  runtime::trace(key + "----------------");
#endif
  Game::objectStateChanged(key);
}

void Room::assignClickEvent(const Object& object, Action handler, bool redirectsToAnotherTarget) {
  // The handlers of one object share a single listener, added with the first of them, and run in
  // the order they were assigned. A second listener would run the whole list twice for each tap.
  auto& list = bindings_[object.get()];
  if (list.empty()) {
    // A tap on the object, or one that bubbles up from a part of it that no
    // handler of its own claims (a group whose children take taps).
    object->addEventListener(runtime::MouseEvent::MOUSE_UP, alive_, [this, raw = object.get()](runtime::Event& e) {
      // A target that is not an InteractiveSprite casts to null, which matches no binding, so its
      // tap counts for this object.
      if (e.target() == raw || !bindings_.contains(dynamic_cast<const export_::InteractiveSprite*>(e.target())))
        onObjectTapped(*raw);
    });
  }
  list.push_back({std::move(handler), redirectsToAnotherTarget});
}

std::shared_ptr<StateBoolean> Room::createStateBoolean(bool initial) { return std::make_shared<StateBoolean>(initial); }

void Room::setBackButtonEnabled(bool enabled) {
  backButtonEnabled_ = enabled;
  updateBackButton();
}

Room::Action Room::actionBackButtonState(bool enabled) {
  return [this, enabled] { setBackButtonEnabled(enabled); };
}

bool Room::backButtonShown() const {
  // One record on the stack is the main scene alone, with nothing to go back to. The replay asks
  // the same question before it performs a back entry.
  return sceneStack_->sceneRecordCount() > 1 && backButtonEnabled_ && !sceneStack_->topSceneDisablesBackButton();
}

void Room::layOut() {
  if (skin_) skin_->refresh();
}

void Room::setSkin(std::shared_ptr<Skin> skin) {
  // The old skin lets go before the new one attaches, so two skins never hold the room at once.
  // Passing null just removes the skin.
  if (skin_) skin_->detach();
  skin_ = std::move(skin);
  if (skin_) skin_->attach(std::static_pointer_cast<runtime::DisplayObjectContainer>(shared()));
}

// --- Taps and messages -----------------------------------------------------------

std::string_view Room::selectedItemName() const {
  const auto& selected = inventory_->selectedItem();
  return selected ? std::string_view(selected->name()) : "emptyHanded";
}

void Room::onObjectTapped(export_::InteractiveSprite& object) {
  if (finished_ || disposed_) return;
  const auto found = bindings_.find(&object);
  if (found == bindings_.end()) return;
  // While this is alive, a dispose asked for by a handler is put off, so bindings_ is not cleared
  // under the loop.
  Busy busy(busy_);
  // A deque keeps references to its elements valid when more are pushed at the end, so a handler
  // may assign further ones to this object while its own binding is in use.
  const std::deque<Binding>& bindings = found->second;
  const std::size_t count = bindings.size();  // handlers wired by this tap wait for the next
  bool recorded = false;
  for (std::size_t i = 0; i < count; ++i) {
    const Binding& binding = bindings[i];
    // Checked anew for each binding, because an earlier handler may have switched the object off;
    // the remaining handlers are then skipped.
    if (!object.enabled()) continue;
    emit({object.documentName, ".", object.name(), ".used.", selectedItemName()});
    // One tap makes one entry, however many handlers are bound, and a binding that redirects makes
    // none. The entry is written before the handler runs, so inputs the handler sets off are
    // recorded after it.
    if (!binding.redirect && !recorded) {
      recordClick(object);
      recorded = true;
    }
    dispatchRoomChanged();
    util::Utility::execute(binding.handler);
    if (finished_ || disposed_) break;
  }
}

void Room::onBackTapped() {
  if (finished_ || disposed_ || !backButtonShown()) return;
  Busy busy(busy_);
  recordCode(REPLAY_CODE_BACK_BUTTON);
  sceneStack_->pop();
  dispatchRoomChanged();
}

void Room::emit(std::string message) {
  GameplayEvent event(std::move(message));
  send(event);
}

void Room::emit(std::initializer_list<std::string_view> parts) {
  GameplayEvent event(parts);
  send(event);
}

void Room::send(GameplayEvent& event) {
  // The room's own handling comes first, so the sound is chosen and the back button refreshed
  // before outside listeners hear the message.
  onGameplayChange(event);
  dispatchEvent(event);
}

void Room::onGameplayChange(const GameplayEvent& event) {
  // With sounds disabled the whole method is skipped, including the back button refresh at its
  // end. Code that mutes the room for a replay therefore calls updateBackButton itself afterwards.
  if (disposed_ || !parent() || soundsDisabled_) return;
  const std::string& message = event.message();
  bool matched = false;
  for (const auto& table : soundHandlers_) {
    const auto* sounds = table->match(message);
    if (!sounds || sounds->empty()) continue;
    matched = true;
    // Turns a fraction from 0 up to, but not including, 1 into an index: with three sounds, 0.7
    // gives 2.1 and so index 2, the last. The draw is made before the volume is looked at, so a
    // muted group uses up a draw as well.
    const auto pick = std::size_t(std::floor(soundChoice_.generatePercent() * double(sounds->size())));
    const std::string& group = Configuration::get().soundGroup;
    runtime::Sound* library = soundLibrary();
    if (library && library->groupVolume(group) != 0) library->playEffect((*sounds)[pick], group);
    // The first table with sounds for the message wins; a match with an empty list does not count,
    // and the search goes on.
    break;
  }
  if (const auto& configuration = Configuration::get(); configuration.debugSoundListEnabled) {
    soundLogs_->add(message, matched);
    if (configuration.debugShowSoundList && configuration.debugSoundMessages) runtime::trace(message);
  }
  updateBackButton();
}

bool Room::recordClick(const export_::InteractiveSprite& object) {
  const auto scene = sceneIndex_.find(object.documentName);
  // Both bytes of an entry must be able to name the object again: its document has to be a scene
  // of this room and its index has to fit a byte. Held items go through this check too.
  if (scene == sceneIndex_.end() || object.index < 0 || std::size_t(object.index) >= MAX_OBJECTS) {
    runtime::trace("NOTE(Belvik): A tap on " + object.documentName + "." + object.name() +
                   " is not recorded: its document is not a scene of this room.");
    return false;
  }
  // A tap on object 5 of the third scene added is stored as the offset plus 2, followed by 5.
  replay_.push_back(std::uint8_t(scene->second + REPLAY_SPECIAL_CODE_OFFSET));
  replay_.push_back(std::uint8_t(object.index));
  return true;
}

void Room::recordCode(std::uint8_t code) { replay_.push_back(code); }

void Room::dispatchRoomChanged() {
  runtime::Event changed(ROOM_CHANGED);
  dispatchEvent(changed);
}

void Room::updateBackButton() {
  if (disposed_) return;
  backButton_->setVisible(backButtonShown());
}

void Room::onFrame() {
  const double now = runtime::Runtime::instance().now();
  // A negative value marks that no frame has come yet. The start is rounded down, so a first frame
  // at 12.7 gives a start of 12 and passes 0.7, not 0, to the scenes.
  if (firstFrame_ < 0) firstFrame_ = std::floor(now);
  update(now, now - firstFrame_);
}

void Room::update(double now, double sinceFirstFrame) {
  for (const auto& scene : scenes_) scene->update(now, sinceFirstFrame);
}

// --- Diamonds --------------------------------------------------------------------

void Room::actionDiamond(int id, const Object& sprite, Predicate predicate, Action onTaken) {
  // Found before, the diamond leaves its scene and its walkthrough step is
  // done, also where it waits hidden at first (behind a lock that is never
  // to show it again): a tip must not send the player after it.
  actionDiamondWasFoundBefore(id, [this, sprite] {
    // changeEnabledState returns early for a sprite that is already off and would not report the
    // step, so a hidden diamond's step is reported directly.
    if (sprite->enabled())
      changeEnabledState(sprite, false);
    else
      Game::objectStateChanged(stateKey(*sprite, false));
  });
  actionRemove(
      sprite,
      [this, id, sprite, onTaken] {
        // actionDiamondFound only builds the action; the second pair of parentheses runs it.
        actionDiamondFound(id, sprite)();
        util::Utility::execute(onTaken);
      },
      std::move(predicate));
}

void Room::actionDiamondWasFoundBefore(int id, Action callback) { foundListeners_.emplace_back(id, std::move(callback)); }

Room::Action Room::actionDiamondFound(int id, Object target) {
  return [this, id, target] {
    if (wasDiamondFound(id)) return;
    std::optional<runtime::Point> location;
    // The middle of the target in stage coordinates: a target 40 wide and 20 high gives the local
    // point (20, 10). Without a target the event carries no location.
    if (target) location = target->localToGlobal({target->width() / 2, target->height() / 2});
    events::DiamondFoundEvent event(id, location);
    dispatchEvent(event);
    // The id joins found_ only after the event and the callbacks, so wasDiamondFound still answers
    // false while they run.
    runFoundCallbacks(id);
    found_.push_back(id);
  };
}

void Room::markDiamondAsFound(int id) {
  if (wasDiamondFound(id)) return;
  const bool disabled = soundsDisabled_;
  // For a diamond known from earlier, the callbacks run without the room's sounds and without a
  // DiamondFoundEvent. The previous switch value is put back, so a room that was already muted
  // stays muted.
  soundsDisabled_ = true;
  runFoundCallbacks(id);
  found_.push_back(id);
  soundsDisabled_ = disabled;
}

bool Room::wasDiamondFound(int id) const { return std::find(found_.begin(), found_.end(), id) != found_.end(); }

Room::Predicate Room::predicateDiamondToFind(int id) {
  return [this, id] { return !wasDiamondFound(id); };
}

void Room::runFoundCallbacks(int id) {
  const auto listeners = foundListeners_;  // a callback may register more
  for (const auto& [listenerId, callback] : listeners)
    if (listenerId == id) util::Utility::execute(callback);
}

// --- Host interface -----------------------------------------------------------------

void Room::finishRoom(const std::string& eventName) {
  if (finished_ || disposed_) return;
  // Set before the event goes out, so a listener that calls finishRoom again has no effect; the
  // first event name stands.
  finished_ = true;
  runtime::Event finished(eventName);
  dispatchEvent(finished);
}

void Room::dispose() {
  if (disposed_) return;
  if (busy_ > 0) {
    // Asked from inside the room's own handling: finish that first.
    std::weak_ptr<runtime::DisplayObject> self = weak_from_this();
    // The callback holds only a weak pointer, so a waiting dispose does not keep the room alive.
    // If the room is busy again by then, the call puts itself off once more.
    runtime::Runtime::instance().scheduler().nextTurn([self] {
      if (auto room = std::static_pointer_cast<Room>(self.lock())) room->dispose();
    });
    return;
  }
  disposed_ = true;
  alive_.reset();  // ends every listener and timer tied to the room
  inventory_->dispose();
  // The scenes are walked one by one as well as through the room, so a scene that is not among the
  // displayed children has its tweens ended too. This has to come before scenes_ is cleared.
  for (const auto& scene : scenes_) stopTweens(scene);
  stopTweens(shared());
  if (skin_) skin_->detach();
  bindings_.clear();
  scenes_.clear();
  sceneIndex_.clear();
  if (package_) package_->dispose();
  removeChildren();
}

std::vector<std::string> Room::linesStartingWith(const std::string& lineId) {
  const auto& language = language::Language::shared();
  if (!language.activeLanguage()) return {};
  // An exact line wins over numbered ones. Otherwise the count runs from 1 to the first gap: with
  // "hint_1", "hint_2" and "hint_4", asking for "hint" gives the first two.
  if (language.lineExists(lineId)) return {lineId};
  std::vector<std::string> keys;
  for (int n = 1; language.lineExists(lineId + "_" + std::to_string(n)); ++n) keys.push_back(lineId + "_" + std::to_string(n));
  return keys;
}

// --- Replay -------------------------------------------------------------------------------

namespace {

// Sounds and animation off while stored steps run; both switches come back
// however the steps end.
class SilentReplay {
 public:
  explicit SilentReplay(bool& soundsDisabled)
      : soundsDisabled_(soundsDisabled), sounds_(soundsDisabled), animation_(util::Transition::enabled()) {
    // Only animation is switched off here. The sound switch is saved above and turned off by
    // performStep, so the destructor can restore the value from before the step.
    util::Transition::setEnabled(false);
  }
  ~SilentReplay() {
    soundsDisabled_ = sounds_;
    util::Transition::setEnabled(animation_);
  }
  SilentReplay(const SilentReplay&) = delete;
  SilentReplay& operator=(const SilentReplay&) = delete;

 private:
  bool& soundsDisabled_;
  bool sounds_;
  bool animation_;
};

std::size_t entrySize(std::uint8_t code) { return code >= Room::REPLAY_SPECIAL_CODE_OFFSET ? 2 : 1; }

// Visits the entries of a replay after its two version bytes, in order: each
// by its place, its size and whether the replay ends inside it, until
// `visit` returns false.
template <class Visit>
void forEachEntry(const Room::Bytes& bytes, Visit visit) {
  // For a record of five bytes holding an object tap and a back tap, the visits are at 2 with size
  // 2 and at 4 with size 1. Only a two-byte entry that starts on the last byte counts as
  // truncated.
  for (std::size_t at = 2; at < bytes.size();) {
    const std::size_t size = entrySize(bytes[at]);
    if (!visit(at, size, at + size > bytes.size())) return;
    at += size;
  }
}

}  // namespace

ReplayLoad Room::loadFromReplay(const Bytes& bytes, int speed) {
  ReplayLoad load;
  if (disposed_) {
    load.outcome = ReplayLoad::Outcome::Disposed;
    return load;
  }
  // An empty record has no version byte and is refused as a version mismatch. Up to the size check
  // on replay_, each refusal returns before anything in the room is touched.
  if (bytes.empty() || bytes[0] != version_) {
    runtime::trace("NOTE(Belvik): Room version doesn't match the save version. Aborting loading.");
    load.outcome = ReplayLoad::Outcome::VersionMismatch;
    return load;
  }
  if (bytes.size() < 2 || bytes[1] != REPLAY_SYSTEM_VERSION) {
    runtime::trace("NOTE(Belvik): Replay has a different format version than this system supports. Aborting loading.");
    load.outcome = ReplayLoad::Outcome::FormatMismatch;
    return load;
  }
  if (replay_.size() > 2) {
    runtime::trace("NOTE(Belvik): This room has already some content in it. Replay can't be done.");
    load.outcome = ReplayLoad::Outcome::NotFresh;
    return load;
  }
  load.bytesRead = 2;
  if (speed > 0) {
    scheduleSteps(bytes, speed);
    load.outcome = ReplayLoad::Outcome::Scheduled;
    return load;
  }

  // A step may ask for dispose; it then waits until the load is over, so the scenes stay in place
  // for the remaining entries.
  Busy busy(busy_);
  {
    // The stage marks what the replay changed, the skin looks at what it
    // added and the inventory places its tooltip, once when it is done.
    const runtime::Stage::Hold stageHeld(stage());
    const Skin::Hold skinHeld(skin_);
    const Inventory::Hold inventoryHeld(inventory_);  // placed before the skin looks
    // Declared last, so it ends first: animation and the sound switch are back before the tooltip
    // is placed, the skin looks and the stage is released, in that order.
    SilentReplay silent(soundsDisabled_);
    forEachEntry(bytes, [&](std::size_t at, std::size_t size, bool truncated) {
      // An entry is counted only after it has succeeded, so bytesRead points at the first entry
      // not performed. One that finishes the room still counts, and the next visit stops the walk.
      if (finished_ || !replayStep(&bytes[at], truncated, load)) return false;
      load.bytesRead = at + size;
      ++load.stepsPerformed;
      return true;
    });
  }
  // This takes precedence over an error outcome, so a step that finished the room and then threw
  // still reports Finished.
  if (finished_) load.outcome = ReplayLoad::Outcome::Finished;
  updateBackButton();
  return load;
}

bool Room::performStep(const std::uint8_t* entry, ReplayLoad& load) {
  soundsDisabled_ = true;
  const std::uint8_t code = entry[0];
  if (code == REPLAY_CODE_BACK_BUTTON) {
    if (!backButtonShown()) {
      runtime::trace("NOTE(Belvik): Replay back has failed");
      load.outcome = ReplayLoad::Outcome::BadStep;
      return false;
    }
    // The stored tap takes the path of a real one, which also writes it into this room's own
    // record.
    onBackTapped();
    return true;
  }
  if (code == REPLAY_CODE_ACTOR) {
    if (!actor_) {
      runtime::trace("NOTE(Belvik): Replay dialogue tap has failed");
      load.outcome = ReplayLoad::Outcome::BadStep;
      return false;
    }
    actor_->simulateClick();
    return true;
  }
  const std::size_t scene = code - REPLAY_SPECIAL_CODE_OFFSET, index = entry[1];
  // An index beyond the room's scenes or the scene's objects gives null and ends the load as
  // BadStep.
  const Object object = scene < scenes_.size() && index < scenes_[scene]->allObjects.size()
                            ? scenes_[scene]->allObjects[index]
                            : nullptr;
  if (!object) {
    runtime::trace("NOTE(Belvik): Replay click has failed");
    load.outcome = ReplayLoad::Outcome::BadStep;
    return false;
  }
  simulateTap(object);
  return true;
}

bool Room::replayStep(const std::uint8_t* entry, bool truncated, ReplayLoad& load) {
  if (truncated) {
    runtime::trace("NOTE(Belvik): Replay ends inside an entry");
    load.outcome = ReplayLoad::Outcome::Truncated;
    return false;
  }
  // An error from a handler ends the replay with StepThrew instead of reaching the host; what the
  // step had already changed stays changed.
  try {
    return performStep(entry, load);
  } catch (const std::exception& error) {
    runtime::trace(std::string("NOTE(Belvik): Replay step failed: ") + error.what());
    load.outcome = ReplayLoad::Outcome::StepThrew;
    return false;
  }
}

void Room::scheduleSteps(const Bytes& bytes, int speed) {
  auto stopped = std::make_shared<bool>(false);
  std::size_t k = 0;
  forEachEntry(bytes, [&](std::size_t at, std::size_t, bool truncated) {
    // Each timer needs its own copy, as the caller's bytes may be gone when it fires. The copy is
    // cut at the end of the record; a one-byte entry may bring along the byte after it.
    Bytes entry(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(std::min(at + 2, bytes.size())));
    // With a speed of 500 the entries get delays of 0.5, 1.0, 1.5 and so on. All timers are
    // created at once, and the shared flag makes the later ones do nothing after the first
    // failure.
    util::Transition::delay(double(++k) * speed / 1000.0, alive_, [this, entry, truncated, stopped] {
      if (*stopped || finished_) return;
      ReplayLoad load;
      // Sounds and animation are off only for the length of one step, so the room behaves normally
      // between steps.
      SilentReplay silent(soundsDisabled_);
      *stopped = !replayStep(entry.data(), truncated, load);
    });
    return true;
  });
  // Runs one interval after the last entry, since the muted steps skipped the refresh that
  // messages normally bring.
  util::Transition::delay(double(k + 1) * speed / 1000.0, alive_, [this] { updateBackButton(); });
}

}  // namespace quorvel::escapes
