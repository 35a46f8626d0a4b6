/*
 * Turns script commands into taps and room loads on a headless game and prints what follows. A
 * command method returns an empty string on success and an error text otherwise. Sounds are
 * gathered as they play and written by flushSounds, which print calls before its own line and
 * onMessage after it. Two modes share the commands: without main_ a room is built and hosted here,
 * while in the running game rooms come through LevelSelect, whose observer passes them to
 * listenTo. startGame comes before the first room, since it sets up the platform and registers the
 * fixture room.
 */
#include "ScriptCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <ostream>

#include "com/zub/sdk/extension/ZubSDKCallEvent.h"
#include "com/zub/sdk/extension/ZubSDKInterface.h"
#include "quorvel/Main.h"
#include "quorvel/core/Configuration.h"
#include "quorvel/core/Platform.h"
#include "quorvel/escapes/Actor.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/escapes/LevelNumber.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/escapes/events/DiamondFoundEvent.h"
#include "quorvel/escapes/events/GameplayEvent.h"
#include "quorvel/export/SceneDocument.h"
#include "FixtureRoom.h"
#include "quorvel/core/GameConstants.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/game/Rooms.h"
#include "quorvel/view/Cover.h"
#include "quorvel/scenes/DiamondDoorScreen.h"
#include "quorvel/view/InGameMenu.h"
#include "quorvel/view/level/LevelSelect.h"
#include "quorvel/viewFramework/Notice.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Event.h"
#include "runtime/HeadlessHost.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace drelmoor_script {

namespace escapes = quorvel::escapes;
namespace export_ = quorvel::export_;
namespace scenes = quorvel::scenes;
using escapes::Room;
using escapes::events::DiamondFoundEvent;
using escapes::events::GameplayEvent;
using quorvel::Main;
using quorvel::core::GameConstants;
using quorvel::game::GameMain;
using quorvel::view::level::LevelSelect;
using quorvel::viewFramework::progressStore::ProgressStore;

namespace {

constexpr double kReadyTimeout = 30;  // virtual seconds a room may take to load
constexpr const char* kExitPrefix = "room.exit.";

// The whole word has to be a number: "12a" stops the parse at the "a", so ptr misses the end and
// the result is false. A number too large for int fails through ec. A leading minus is accepted, a
// leading plus is not.
bool integer(const std::string& word, int& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end;
}

bool hexBytes(const std::string& text, Room::Bytes& bytes) {
  // Two digits make one byte, so an odd length cannot be a record. Empty text passes and gives
  // zero bytes.
  if (text.size() % 2) return false;
  bytes.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    std::uint8_t byte = 0;
    auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
    // Checking ptr catches a pair with one good digit: "1g" parses as 1 without an error but stops
    // a character early. On failure bytes may already hold the pairs before the bad one.
    if (ec != std::errc() || ptr != text.data() + i + 2) return false;
    bytes.push_back(byte);
  }
  return true;
}

std::string hex(const Room::Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t b : bytes) {
    // High half first, to match hexBytes: 60 gives 60 >> 4 = 3 and 60 & 15 = 12, written "3c".
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

// "name a b c", or "name -" for an empty list.
template <class List, class Format>
std::string listLine(const std::string& name, const List& list, Format format) {
  std::string line = name;
  for (const auto& entry : list) line += " " + format(entry);
  return list.empty() ? line + " -" : line;
}

const char* outcomeName(escapes::ReplayLoad::Outcome outcome) {
  using Outcome = escapes::ReplayLoad::Outcome;
  switch (outcome) {
    case Outcome::Complete: return "complete";
    case Outcome::Finished: return "finished";
    case Outcome::Scheduled: return "scheduled";
    case Outcome::Disposed: return "refused: the room was disposed";
    case Outcome::VersionMismatch: return "refused: another room version";
    case Outcome::FormatMismatch: return "refused: another record format";
    case Outcome::NotFresh: return "refused: the room already has inputs";
    case Outcome::Truncated: return "the record is truncated";
    case Outcome::BadStep: return "a step names nothing that can be tapped";
    case Outcome::StepThrew: return "a step failed";
  }
  // Reached by a value that no case names. Leaving out a default lets a compiler warn when an
  // enumerator has no text.
  return "";
}

}  // namespace

void ScriptCommands::startGame(const std::string& dataDirectory, int screenWidth, int screenHeight) {
  // The path is made absolute and normalized so it can be split into a parent and a name:
  // "game/./Data" run from /srv becomes /srv/game/Data, which yields /srv/game and Data for the
  // two calls below.
  const std::filesystem::path data = std::filesystem::absolute(dataDirectory).lexically_normal();
  quorvel::core::Platform::setApplicationDirectory(data.parent_path().string());
  quorvel::core::Platform::init(quorvel::core::Platform::APP_STORE, "../../Assets/", data.filename().string());
  GameMain::init();
  quorvel::viewFramework::ViewContext::lendServices();
  quorvel::game::Rooms::standIn(fixtureRoom());
  quorvel::core::Configuration::get().screenWidth = screenWidth;
  quorvel::core::Configuration::get().screenHeight = screenHeight;
}

ScriptCommands::ScriptCommands(runtime::ScriptDriver& driver) : driver_(driver) {
  escapes::Room::setSoundLibrary(&sound_);
  // The observer stores the id instead of printing it, because a sound can play before the message
  // that caused it reaches onMessage.
  sound_.setObserver([this](const std::string& id) { pendingSounds_.push_back(id); });
  // Binds a member function to its command name. The lambdas hold this, so the driver must not run
  // commands once this object is gone.
  const auto add = [this](const char* name, std::string (ScriptCommands::*command)(const Words&)) {
    driver_.add(name, [this, command](const Words& args) { return (this->*command)(args); });
  };
  add("room", &ScriptCommands::roomCommand);
  add("diamonds", &ScriptCommands::diamondsCommand);
  add("tap", &ScriptCommands::tapCommand);
  add("item", &ScriptCommands::itemCommand);
  add("actor", &ScriptCommands::actorCommand);
  add("back", &ScriptCommands::backCommand);
  add("load", &ScriptCommands::loadCommand);
  add("state", &ScriptCommands::stateCommand);
  add("targets", &ScriptCommands::targetsCommand);
  add("start", &ScriptCommands::startCommand);
  add("restart", &ScriptCommands::restartCommand);

  auto& sdk = com::zub::sdk::extension::ZubSDKInterface::getInstance();
  // Kept in a member of its own, as is the resize listener, because listenTo clears listeners_
  // with each new room and these two have to outlast that.
  sdkCalls_ = sdk.addEventListener(com::zub::sdk::extension::ZubSDKCallEvent::NATIVE_CALL, [this](runtime::Event& event) {
    print("sdk " + static_cast<com::zub::sdk::extension::ZubSDKCallEvent&>(event).describe());
  });
  // A room of its own follows the screen here; the running game does itself.
  resize_ = driver_.host().stage().addEventListener(runtime::Event::RESIZE, [this](runtime::Event&) {
    if (main_) return;
    const auto& stage = driver_.host().stage();
    // The configuration is updated before the layout, so whatever layOut runs already sees the new
    // size.
    quorvel::core::Configuration::get().screenWidth = stage.stageWidth();
    quorvel::core::Configuration::get().screenHeight = stage.stageHeight();
    if (room_) room_->layOut();
  });
  LevelSelect::setRoomShownObserver([this](const std::shared_ptr<Room>& room) {
    // The secret rooms count from 1 as rooms but are levels from 666.
    const bool special = room->levelNumber().level() == escapes::LevelNumber::LEVEL_SPECIAL;
    // The first secret room maps to SPECIAL_ROOM itself: with levels from 666, room 1 gives 666 -
    // 1 + 1 = 666 and room 2 gives 667. loadCommand later rebuilds by this level.
    level_ = special ? GameMain::SPECIAL_ROOM - 1 + room->roomNumber() : room->roomNumber();
    listenTo(room);
  });
}

ScriptCommands::~ScriptCommands() {
  // The observer is static and captures this, so it has to go before the object does.
  LevelSelect::setRoomShownObserver(nullptr);
  endGame();
  listeners_.clear();
  if (room_) room_->dispose();
  // Done after the dispose, so the library is still set while the room shuts down. The comparison
  // leaves a library alone that somebody else has installed since.
  if (Room::soundLibrary() == &sound_) escapes::Room::setSoundLibrary(nullptr);
}

void ScriptCommands::print(const std::string& line) {
  // Sounds that played before this line was due are written first, which keeps the output in the
  // order of events.
  flushSounds();
  driver_.out() << line << '\n';
}

void ScriptCommands::flushSounds() {
  for (const std::string& id : pendingSounds_) driver_.out() << "sound " << id << '\n';
  pendingSounds_.clear();
}

// The room turns a message into its sound before this hears it: the sound
// is printed after its message.
void ScriptCommands::onMessage(const std::string& message) {
  driver_.out() << "message " << message << '\n';
  flushSounds();
  // The rest of the message is the name of an event the room is about to send: "room.exit.cellar"
  // makes this listen for "cellar". Exit events therefore need no list known in advance.
  if (message.starts_with(kExitPrefix)) listenForFinish(message.substr(std::string_view(kExitPrefix).size()));
}

void ScriptCommands::listenForFinish(const std::string& eventName) {
  // The insert fails for a name already listened for, so a repeated exit message does not make its
  // event print twice. The room is tested first, so no name is recorded without a listener.
  if (!room_ || !finishEvents_.insert(eventName).second) return;
  listeners_ += room_->addEventListener(eventName, [this, eventName](runtime::Event&) { print("event " + eventName); });
}

std::string ScriptCommands::buildRoom(int level) {
  // The slot is shared with the callback, not a plain local: if the room arrives after the
  // timeout, the callback still writes to live memory although this method has returned.
  auto built = std::make_shared<std::shared_ptr<Room>>();
  try {
    GameMain::createRoom(level, [built](const std::shared_ptr<Room>& room) { *built = room; });
    // Loading may go on over several turns, so the host is run frame by frame until the callback
    // fills the slot. If createRoom calls back at once, no frame passes.
    for (double waited = 0; !*built && waited < kReadyTimeout; waited += runtime::HeadlessHost::FRAME) {
      driver_.host().wait(runtime::HeadlessHost::FRAME);
    }
  } catch (const std::exception& e) {
    // Nothing resets this flag, so a script that fails to build one room ends with status 1 even
    // when later rooms succeed, unless a signal sets the status.
    roomFailed_ = true;
    return "room " + std::to_string(level) + " could not be built: " + e.what();
  }
  if (!*built) {
    roomFailed_ = true;
    return "room " + std::to_string(level) + " was not built";
  }
  // Set after success, so after a failed build level_ still belongs to the room that remains in
  // place.
  level_ = level;
  host(*built);
  return {};
}

// As the level selection does: the old room goes (disposed on the next turn,
// outside its own callbacks), the new one is heard, gets the diamonds found
// before and is shown.
void ScriptCommands::host(const std::shared_ptr<Room>& room) {
  auto& runtime = driver_.host().runtime();
  if (room_) {
    runtime.stage().removeChild(room_);
    // The lambda owns a copy of the pointer, since listenTo below replaces room_ and the old room
    // has to live until the next turn.
    runtime.scheduler().nextTurn([old = room_] { old->dispose(); });
  }
  // Listening starts before the diamonds are marked and the room is shown, so events sent during
  // those steps are printed too.
  listenTo(room);
  for (int id : diamonds_) room->markDiamondAsFound(id);
  runtime.stage().addChild(room);
}

// Prints what the room does from now on.
void ScriptCommands::listenTo(const std::shared_ptr<Room>& room) {
  // Both sets are emptied together. If finishEvents_ kept its names, listenForFinish would take
  // them as already heard and the new room's exits would go unprinted. room_ is replaced before
  // the call to listenForFinish at the end, which attaches to it.
  listeners_.clear();
  finishEvents_.clear();
  room_ = room;

  const auto message = [this](runtime::Event& event) { onMessage(static_cast<GameplayEvent&>(event).message()); };
  listeners_ += room->addEventListener(GameplayEvent::GAMEPLAY_CHANGE, message);
  listeners_ += room->sceneStack().addEventListener(GameplayEvent::GAMEPLAY_CHANGE, message);
  listeners_ += room->inventory().addEventListener(GameplayEvent::GAMEPLAY_CHANGE, message);
  // A room may have no actor. The scene stack and the inventory send their own gameplay messages,
  // so they are listened to besides the room.
  if (auto* actor = room->actor()) {
    listeners_ += actor->addEventListener(GameplayEvent::GAMEPLAY_CHANGE, message);
    actor->setLineObserver([this](const std::string& key) { print("line " + key); });
  }
  listeners_ += room->addEventListener(Room::ROOM_CHANGED, [this](runtime::Event&) { print("event roomChanged"); });
  listeners_ += room->addEventListener(DiamondFoundEvent::FOUND, [this](runtime::Event& event) {
    print("event found " + std::to_string(static_cast<DiamondFoundEvent&>(event).id));
  });
  listenForFinish(Room::ROOM_FINISHED);
}

std::string ScriptCommands::roomCommand(const Words& args) {
  int level = 0;
  if (args.size() != 1 || !integer(args[0], level)) return "room needs N, a level number";
  return main_ ? launchRoom(level) : buildRoom(level);
}

// In the running game, as a level button would, reachable or not: the room
// comes with its in-game menu.
std::string ScriptCommands::launchRoom(int level) {
  const auto before = LevelSelect::currentRoom();
  LevelSelect::showRoom(std::make_shared<LevelSelect>(*main_->viewContext()), level);
  for (double waited = 0; LevelSelect::launching() && waited < kReadyTimeout; waited += runtime::HeadlessHost::FRAME)
    driver_.host().wait(runtime::HeadlessHost::FRAME);
  // Success is read from a change of the current room. level_ and room_ are not set here: the
  // observer installed in the constructor does that when the room is shown.
  if (LevelSelect::currentRoom() == before) {
    roomFailed_ = true;
    return "room " + std::to_string(level) + " was not launched";
  }
  return {};
}

std::string ScriptCommands::diamondsCommand(const Words& args) {
  // The words are all parsed before anything is stored, so "diamonds 3 x" reports the error and
  // leaves both the progress and diamonds_ as they were.
  std::vector<int> ids;
  for (const std::string& word : args) {
    int id = 0;
    if (!integer(word, id)) return "diamonds needs ids, whole numbers";
    ids.push_back(id);
  }
  // In the running game the rooms take their diamonds from the stored
  // progress: the ids go there, as found on earlier visits (ids outside 0
  // to 14 are left out).
  if (main_)
    for (int id : ids) ProgressStore::markDiamondFound(id);
  // Replaces the earlier list rather than adding to it. host applies it to rooms built afterwards;
  // the room on screen is not touched.
  diamonds_ = std::move(ids);
  return {};
}

std::string ScriptCommands::tapCommand(const Words& args) {
  if (args.size() != 1 || args[0].find('.') == std::string::npos) return "tap needs DOC.OBJECT";
  const std::string& target = args[0];
  // Split at the first dot, so the object part may contain more: "A.b.c" means object "b.c" in
  // document "A".
  const std::string documentName = target.substr(0, target.find('.'));
  const std::string objectName = target.substr(target.find('.') + 1);
  const bool roomDocument = room_ && std::any_of(room_->scenes().begin(), room_->scenes().end(),
                                                 [&](const auto& scene) { return scene->name() == documentName; });
  // The room's own scenes take precedence. Other names are tried as a shown screen, in the running
  // game, and then as a name printed by targets.
  if (!roomDocument) {
    std::string error = main_ ? tapScreen(documentName, objectName) : std::string();
    // tapScreen answers with nothing on success, with "is hidden", or with "no object". The first
    // two are final; the last lets the name be tried as a target, and its text is kept in case
    // that fails too.
    if (main_ && !error.starts_with("no object")) return error;
    if (tapTarget(target)) return {};
    if (main_) return error;
    if (!room_) return "no room";
  }
  for (const auto& document : room_->scenes()) {
    if (document->name() != documentName) continue;
    for (const auto& object : document->allObjects) {
      if (object->name() != objectName) continue;
      // The first object of that name decides, even when hidden. Whether something lies over it is
      // not tested here, unlike in tapTarget.
      if (!object->enabled() || !object->stage() || !object->shownOnStage()) return target + " is hidden";
      driver_.host().runtime().deliverMouseUp(*object);
      // Returns straight after the tap, which may change the scenes the loops are walking through.
      return {};
    }
  }
  return "no object " + target;
}

namespace {

// The screen documents shown on the stage, topmost first; a room's own
// documents among them too (the overlay of the in-game menu is one).
void collectScreens(const runtime::DisplayObjectContainer& container,
                    std::vector<const export_::SceneDocument*>& documents) {
  const auto& children = container.children();
  // Later children lie on top, hence the reverse order. Recursing before adding puts a nested
  // document ahead of the one around it: B inside A gives B, A.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // An invisible container is left out with its whole subtree, so documents inside it do not
    // count as shown.
    if (!(*child)->visible() || !(*child)->isContainer()) continue;
    const auto& inner = static_cast<const runtime::DisplayObjectContainer&>(**child);
    collectScreens(inner, documents);
    if (auto* document = dynamic_cast<const export_::SceneDocument*>(&inner)) documents.push_back(document);
  }
}

}  // namespace

// A tap on the topmost shown object of that name in a shown screen document
// (several level buttons share a document class: the shown icon tells them apart).
std::string ScriptCommands::tapScreen(const std::string& documentName, const std::string& objectName) {
  std::vector<const export_::SceneDocument*> documents;
  collectScreens(driver_.host().stage(), documents);
  bool hidden = false;
  for (const auto* document : documents) {
    if (document->name() != documentName) continue;
    for (const auto& object : document->allObjects) {
      if (object->name() != objectName) continue;
      if (!object->enabled() || !object->shownOnStage()) {
        // A hidden match does not end the search, since another document of the same class may
        // show its object. The flag just selects the error text when no match could be tapped.
        hidden = true;
        continue;
      }
      driver_.host().runtime().deliverMouseUp(*object);
      return {};
    }
  }
  const std::string target = documentName + "." + objectName;
  return hidden ? target + " is hidden" : "no object " + target;
}

namespace {

// The document that lists the object, if any.
const export_::SceneDocument* listedBy(const runtime::DisplayObject& object) {
  // Climbs to the nearest ancestor document that lists this very object, compared by address
  // because names can repeat. A document on the way that does not list it is passed over.
  for (const runtime::DisplayObject* up = object.parent(); up; up = up->parent()) {
    const auto* document = dynamic_cast<const export_::SceneDocument*>(up);
    if (document && std::any_of(document->allObjects.begin(), document->allObjects.end(),
                                [&](const auto& listed) { return listed.get() == &object; }))
      return document;
  }
  return nullptr;
}

// The innermost, topmost shown object under the point inside `object` that
// a document lists.
const runtime::DisplayObject* listedObjectAt(const runtime::DisplayObject& object, runtime::Point at) {
  if (!object.visible()) return nullptr;
  if (object.isContainer()) {
    const auto& children = static_cast<const runtime::DisplayObjectContainer&>(object).children();
    // Children are tried before the object itself and the last child first, so the innermost,
    // topmost match wins. The point is in stage coordinates, like the bounds it is tested against.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if (const auto* found = listedObjectAt(**child, at)) return found;
  }
  return object.bounds(object.stage()).contains(at) && listedBy(object) ? &object : nullptr;
}

// What a player clicks, named as tap takes it: DOC.OBJECT by the screen or
// scene document that lists the object; an object no document lists (a
// level button) by the listed object under the point; the room's own parts
// by their parent ("#room.#back").
std::string tapName(const runtime::DisplayObject& object, runtime::Point at) {
  const runtime::DisplayObject* named = &object;
  const export_::SceneDocument* document = listedBy(object);
  if (!document) {
    // When something is found, listedBy cannot return null for it, since listedObjectAt accepts
    // just objects that a document lists.
    if (const auto* listed = listedObjectAt(object, at)) named = listed, document = listedBy(*listed);
  }
  if (document) return document->name() + "." + named->name();
  return (object.parent() ? object.parent()->name() : std::string("-")) + "." + object.name();
}

// The object is borrowed from the display tree, so a Target is good only until that tree changes.
// Both users call targetsOn afresh instead of keeping the list.
struct Target {
  runtime::DisplayObject* object;
  std::string name;
  int x, y, width, height;  // whole pixels inside what shows
};

// The objects that a click at the middle of what shows of them reaches.
std::vector<Target> targetsOn(runtime::Stage& stage) {
  std::vector<Target> targets;
  const runtime::Rect window{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  for (const auto& taker : stage.tapTakers()) {
    const runtime::Rect shown = taker.shown.intersected(window);
    // Rounds inward so that the printed rectangle holds whole pixels of the visible part: from
    // 10.4 to 20.6 gives left 11, right 20, width 9 and a middle of 15.5. An area too thin for one
    // whole pixel is skipped below.
    const int left = int(std::ceil(shown.x)), top = int(std::ceil(shown.y));
    const int right = int(std::floor(shown.right())), bottom = int(std::floor(shown.bottom()));
    if (right <= left || bottom <= top) continue;
    const runtime::Point middle{(left + right) / 2.0, (top + bottom) / 2.0};
    // Something else takes the click at this point, so the object is left out even if its edges
    // could still be clicked.
    if (stage.tapReceiver(middle) != taker.object) continue;
    targets.push_back({taker.object, tapName(*taker.object, middle), left, top, right - left, bottom - top});
  }
  return targets;
}

}  // namespace

std::string ScriptCommands::targetsCommand(const Words& args) {
  if (!args.empty()) return "targets takes no arguments";
  for (const Target& target : targetsOn(driver_.host().stage()))
    print("target " + target.name + " " + std::to_string(target.x) + " " + std::to_string(target.y) + " " +
          std::to_string(target.width) + " " + std::to_string(target.height));
  return {};
}

// A tap on the topmost target of that name, as "targets" names them.
bool ScriptCommands::tapTarget(const std::string& name) {
  for (const Target& target : targetsOn(driver_.host().stage())) {
    if (target.name != name) continue;
    driver_.host().runtime().deliverMouseUp(*target.object);
    // Ends here because the tap may remove objects that the remaining entries point to.
    return true;
  }
  return false;
}

std::string ScriptCommands::itemCommand(const Words& args) {
  if (args.size() != 1) return "item needs NAME";
  if (!room_) return "no room";
  for (const auto& item : room_->inventory().items()) {
    if (item->name() != args[0]) continue;
    driver_.host().runtime().deliverMouseUp(*item);
    // The tap may change the inventory, so the loop must not go on after it. With several items of
    // one name, the first is tapped.
    return {};
  }
  return "item " + args[0] + " is not held";
}

std::string ScriptCommands::actorCommand(const Words& args) {
  if (!args.empty()) return "actor takes no arguments";
  auto* actor = room_ ? room_->actor() : nullptr;
  if (!actor) return "no actor";
  if (!actor->shownOnStage()) return "the actor is hidden";
  // The dialogue box is tapped through the actor's background, not the actor itself.
  driver_.host().runtime().deliverMouseUp(*actor->background());
  return {};
}

std::string ScriptCommands::backCommand(const Words& args) {
  if (!args.empty()) return "back takes no arguments";
  if (!room_) return "no room";
  if (!room_->backButtonShown()) return "the back button is hidden";
  driver_.host().runtime().deliverMouseUp(*room_->backButton());
  return {};
}

std::string ScriptCommands::loadCommand(const Words& args) {
  Room::Bytes bytes;
  // The record is decoded before the room is rebuilt, so malformed text leaves the current room
  // untouched.
  if (args.size() != 1 || !hexBytes(args[0], bytes)) return "load needs HEX, a replay record";
  if (!room_) return "no room";
  // A replay is refused by a room that already has inputs, so the same level is built anew first.
  // On success room_ is the new room; on failure the old one stays.
  if (std::string error = buildRoom(level_); !error.empty()) return error;
  const escapes::ReplayLoad load = room_->loadFromReplay(bytes);
  if (load.succeeded()) return {};
  // The steps done before the stop are not undone; the room stays as they left it, and the count
  // tells where it halted.
  return std::string("load stopped after ") + std::to_string(load.stepsPerformed) + " steps: " +
         outcomeName(load.outcome);
}

std::string ScriptCommands::stateCommand(const Words& args) {
  if (!args.empty()) return "state takes no arguments";
  if (!room_ && !main_) return "no room";
  if (room_) roomState();
  if (main_) gameState();
  progressState();
  return {};
}

void ScriptCommands::roomState() {
  // The stack can be empty; "-" then stands for the scene, as it does for no selected item, so the
  // line keeps its word count.
  const auto top = room_->sceneStack().topScene();
  print("scene " + (top ? top->name() : std::string("-")));
  const auto name = [](const auto& object) { return object->name(); };
  print(listLine("inventory", room_->inventory().items(), name));
  const auto& selected = room_->inventory().selectedItem();
  print("selected " + (selected ? selected->name() : std::string("-")));
  std::vector<int> found;
  for (int id = 0; id < GameConstants::DIAMOND_COUNT; ++id) {
    if (room_->wasDiamondFound(id)) found.push_back(id);
  }
  print(listLine("found", found, [](int id) { return std::to_string(id); }));
  print(listLine("tips", escapes::Game::getCurAnswerState(), [](int s) { return std::to_string(s); }));
  print("replay " + hex(room_->replay()));
}

// In the running game: what the in-game menu shows ("menu diamonds 7/15",
// "menu tips 2" left, "menu answers 1" spent in this visit), the vault door
// when it is shown ("door 7 closed": the diamonds in its slots), the
// notices shown ("notice TEXT") and the stored switches ("options sound on
// music on animation off").
void ScriptCommands::gameState() {
  if (const auto menu = LevelSelect::currentMenu()) {
    print("menu diamonds " + menu->diamondsText()->text());
    print("menu tips " + menu->helpText()->text());
    print("menu answers " + menu->answersText()->text());
  }
  std::vector<const export_::SceneDocument*> documents;
  collectScreens(driver_.host().stage(), documents);
  for (const auto* document : documents) {
    const auto* door = dynamic_cast<const scenes::DiamondDoorScreen*>(document);
    if (!door) continue;
    const auto shown = std::count_if(door->diamondCollection.begin(), door->diamondCollection.end(),
                                     [](const auto& diamond) { return diamond->visible(); });
    print("door " + std::to_string(shown) + (door->openDoor->visible() ? " open" : " closed"));
    // Documents come topmost first, so one door is reported, the one on top.
    break;
  }
  // The notices on the screen ("notice Progress cannot be saved ...").
  if (main_) {
    for (const auto& child : main_->viewContext()->overlayLayer()->children()) {
      // The name picks out the notices in the overlay layer, and the text fields directly inside
      // them are printed, one line for each.
      if (child->name() != quorvel::viewFramework::Notice::NAME) continue;
      const auto* notice = dynamic_cast<const runtime::DisplayObjectContainer*>(child.get());
      if (!notice) continue;
      for (const auto& part : notice->children())
        if (const auto* text = dynamic_cast<const runtime::TextField*>(part.get())) print("notice " + text->text());
    }
  }
  const auto onOff = [](bool on) { return on ? std::string(" on") : std::string(" off"); };
  print("options sound" + onOff(ProgressStore::isSoundOn()) + " music" + onOff(ProgressStore::isMusicOn()) +
        " animation" + onOff(ProgressStore::isAnimationOn()));
}

// "progress reached L... finished L... diamonds ID... tips N saved L...".
void ScriptCommands::progressState() {
  std::vector<int> levels;
  for (const quorvel::game::RoomEntry& room : quorvel::game::Rooms::all()) levels.push_back(room.level);
  const auto numbers = [](const std::vector<int>& list) {
    std::string text;
    for (int n : list) text += " " + std::to_string(n);
    return list.empty() ? std::string(" -") : text;
  };
  // Filters the room levels by a test and formats them with a leading space, so the results can
  // follow their labels directly: of levels 1, 2 and 3 with 1 and 2 reached, it gives " 1 2", and
  // with none " -".
  const auto where = [&](auto test) {
    std::vector<int> picked;
    for (int level : levels)
      if (test(level)) picked.push_back(level);
    return numbers(picked);
  };
  std::vector<int> diamonds;
  for (int id = 0; id < GameConstants::DIAMOND_COUNT; ++id)
    if (ProgressStore::wasDiamondFound(id)) diamonds.push_back(id);
  print("progress reached" + where(ProgressStore::isLevelAvailable) + " finished" +
        where(ProgressStore::isLevelFinished) + " diamonds" + numbers(diamonds) + " tips " +
        std::to_string(ProgressStore::tipCount()) + " saved" +
        where([](int level) { return ProgressStore::getSavedReplay(level).has_value(); }));
}

std::string ScriptCommands::startCommand(const Words& args) {
  if (!args.empty()) return "start takes no arguments";
  if (main_) return "the game is running";
  main_ = Main::create();
  driver_.host().stage().addChild(main_);
  // Start-up needs frames to run, so the host is advanced until the view context is ready.
  for (double waited = 0; !main_->viewContext()->ready() && waited < kReadyTimeout;
       waited += runtime::HeadlessHost::FRAME)
    driver_.host().wait(runtime::HeadlessHost::FRAME);
  // main_ stays set after this timeout, so a second start reports a running game; restart is the
  // command that tries again.
  if (!main_->viewContext()->ready()) return "the game did not reach its cover";
  return {};
}

std::string ScriptCommands::restartCommand(const Words& args) {
  if (!args.empty()) return "restart takes no arguments";
  if (!main_) return "the game is not running";
  endGame();
  // args is empty by now, so startCommand's own argument check passes.
  return startCommand(args);
}

// The game ends as a process would: its room and screens go, the store
// closes, and the next start is a new run.
void ScriptCommands::endGame() {
  // Without a running game this does nothing, which lets the destructor call it unconditionally.
  if (!main_) return;
  // A room that came from the level selection ends with the run, so it is dropped here along with
  // its listeners. A room hosted before the start is a different one and is kept.
  if (room_ == LevelSelect::currentRoom()) {
    listeners_.clear();
    room_ = nullptr;
  }
  LevelSelect::endRun();
  driver_.host().stage().removeChild(main_);
  main_.reset();
  ProgressStore::close();
  // This flag is static and survives the reset of main_, so it is put back by hand for the next
  // start in the same process.
  quorvel::view::Cover::setFirstCover(true);
}

}  // namespace drelmoor_script
