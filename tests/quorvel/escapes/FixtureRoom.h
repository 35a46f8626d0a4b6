// A small room for the engine's tests: three scenes and an item document,
// built by hand in the shape of the generated documents, wired with the
// room's builders the way room scripts wire theirs.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/escapes/events/DiamondFoundEvent.h"
#include "quorvel/escapes/events/GameplayEvent.h"
#include "quorvel/export/ExporterSupport.h"
#include "quorvel/export/ExporterSupportSound.h"

namespace fixtures {

using quorvel::escapes::Room;
using Object = Room::Object;

// A hand-built document: `create(package)` as the generated ones have.
template <class Self>
class Doc : public quorvel::export_::SceneDocument {
 public:
  static std::shared_ptr<Self> create(std::shared_ptr<quorvel::util::packageFormats::IPackage> package = nullptr) {
    std::shared_ptr<Self> document(new Self(std::move(package)));
    document->build();
    return document;
  }
  std::vector<Object> sharedSprites() const override { return shared; }

 protected:
  Doc(const char* name, std::shared_ptr<quorvel::util::packageFormats::IPackage> package)
      : SceneDocument(name, std::move(package)) {}

  Object image(const std::string& name, bool shown = true, bool tap = true, bool correct = false) {
    auto o = quorvel::export_::ExporterSupport::addSpriteFromSWF(this->name(), int(allObjects.size()),
                                                                 packageBacking.get(), *this, name,
                                                                 this->name() + "_" + name, "normal", 10, 20, 0, 0, 1,
                                                                 shown, tap, correct);
    allObjects.push_back(o);
    return o;
  }

  std::vector<Object> shared;
};

class MainScene : public Doc<MainScene> {
 public:
  Object background, door, key, diamond, exit, lever, lamp, lampSwitch, shelf, shelfFar;

 private:
  friend class Doc<MainScene>;
  explicit MainScene(std::shared_ptr<quorvel::util::packageFormats::IPackage> p) : Doc("FixMain", std::move(p)) {}
  void build() {
    background = image("background", true, false);
    door = image("door");
    key = image("key");
    diamond = image("diamond");
    exit = image("exit");
    lever = image("lever");
    lamp = image("lamp", false, false);
    lampSwitch = image("lampSwitch");
    shelf = image("shelf");
    shelfFar = image("shelfFar");
    shared = {lamp};
  }
};

class CloseUpScene : public Doc<CloseUpScene> {
 public:
  Object background, lamp, button, pressed, back;

 private:
  friend class Doc<CloseUpScene>;
  explicit CloseUpScene(std::shared_ptr<quorvel::util::packageFormats::IPackage> p) : Doc("FixCloseUp", std::move(p)) {}
  void build() {
    background = image("background", true, false);
    lamp = image("lamp", false, false);
    button = image("button");
    pressed = image("pressed", false);
    back = image("back");
    shared = {lamp};
  }
};

class ItemScene : public Doc<ItemScene> {
 public:
  Object key, stick, hook, stickAndHook, note;

 private:
  friend class Doc<ItemScene>;
  explicit ItemScene(std::shared_ptr<quorvel::util::packageFormats::IPackage> p) : Doc("FixItems", std::move(p)) {}
  void build() {
    key = image("key");
    stick = image("stick");
    hook = image("hook");
    stickAndHook = image("stickAndHook");
    note = image("note");
  }
};

class NoteScene : public Doc<NoteScene> {
 public:
  Object paper;

 private:
  friend class Doc<NoteScene>;
  explicit NoteScene(std::shared_ptr<quorvel::util::packageFormats::IPackage> p) : Doc("FixNote", std::move(p)) {}
  void build() { paper = image("paper"); }
};

class FixtureSounds : public quorvel::export_::ExporterSupportSound {
 public:
  FixtureSounds() {
    defineSounds("FixMain.door.used.$", {"Fix_Door"});
    defineSounds("SceneStack.push.$", {"Fix_Walk"});
    defineSounds("Inventory.add.$", {"Fix_Pick"});
  }
};

// The room: the door opens the close-up, whose button presses and whose
// back spot goes back; the key is taken, the stick and the hook combine,
// the note opens its close-up from the inventory; the lamp switch lights
// the lamp of both scenes; the exit wants the key; the lever carries two
// handlers; the far shelf redirects to the shelf, which gives the stick and
// then the hook.
class FixtureRoom : public Room {
 public:
  static std::shared_ptr<FixtureRoom> create() { return std::make_shared<FixtureRoom>(); }

  FixtureRoom() : Room(nullptr, 7, true) {
    main = createScene<MainScene>();
    closeUp = createScene<CloseUpScene>();
    items = createScene<ItemScene>();
    note = createScene<NoteScene>();
    setSoundHandlers({std::make_shared<FixtureSounds>()});

    actionMove(main->door, closeUp);
    actionTake(main->key, items->key);
    actionDiamond(0, main->diamond);
    actionExit(main->exit, predicateItem(items->key));
    actionUse(main->lever, [this] { ++leverPulls; });
    actionUse(main->lever, [this] { ++leverPulls; });
    actionUse(main->lampSwitch, actionToggle({main->lamp}));
    actionRedirect(main->shelfFar, main->shelf);
    actionUse(main->shelf, actionGateMapping({{predicateNotInInventory(items->stick), actionAddItem(items->stick)},
                                              {predicateNotInInventory(items->hook), actionAddItem(items->hook)},
                                              {{}, actionAddItem(items->note)}}));
    actionFlip(closeUp->button, closeUp->pressed);
    actionUse(closeUp->back, actionPopScene());
    actionCombination(items->stick, items->hook, items->stickAndHook);
    actionShowZoom(items->note, note);
    startRoom(main);
  }

  std::shared_ptr<MainScene> main;
  std::shared_ptr<CloseUpScene> closeUp;
  std::shared_ptr<ItemScene> items;
  std::shared_ptr<NoteScene> note;
  int leverPulls = 0;
};

using quorvel::testing::tap;

inline void tapBack(Room& room) { tap(*room.backButton()); }

// Everything the room says, in order: gameplay messages (from the room, its
// scene stack, inventory and actor), "roomChanged" with the record's length,
// "found" and the finishing events.
class EventLog {
 public:
  explicit EventLog(Room& room) {
    using quorvel::escapes::events::GameplayEvent;
    auto onMessage = [this](runtime::Event& e) { lines.push_back(static_cast<GameplayEvent&>(e).message()); };
    tokens_.push_back(room.addEventListener(GameplayEvent::GAMEPLAY_CHANGE, onMessage));
    tokens_.push_back(room.sceneStack().addEventListener(GameplayEvent::GAMEPLAY_CHANGE, onMessage));
    tokens_.push_back(room.inventory().addEventListener(GameplayEvent::GAMEPLAY_CHANGE, onMessage));
    tokens_.push_back(room.addEventListener(Room::ROOM_CHANGED, [this, &room](runtime::Event&) {
      lines.push_back("roomChanged " + std::to_string(room.replay().size()));
    }));
    tokens_.push_back(room.addEventListener(Room::ROOM_FINISHED, [this](runtime::Event&) { lines.push_back("roomFinished"); }));
    tokens_.push_back(room.addEventListener(quorvel::escapes::events::DiamondFoundEvent::FOUND, [this](runtime::Event& e) {
      auto& found = static_cast<quorvel::escapes::events::DiamondFoundEvent&>(e);
      lines.push_back("found " + std::to_string(found.id) + (found.location ? " at" : ""));
    }));
  }

  std::vector<std::string> take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;

 private:
  std::vector<runtime::Listener> tokens_;
};

}  // namespace fixtures
