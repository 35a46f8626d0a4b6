#pragma once
// Small rooms for the puzzle tests: a board document whose objects are listed
// by the test, an items document, taps that honour the runtime's rules, the
// room's messages, and a snapshot of every object for live/replay checks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quorvel/escapes/Inventory.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/events/GameplayEvent.h"
#include "quorvel/export/ExporterSupport.h"
#include "quorvel/export/SceneDocument.h"
#include "quorvel/util/Transition.h"
#include "runtime/MouseEvent.h"
#include "runtime/Runtime.h"

namespace puzzletest {

using quorvel::escapes::Room;
using Object = Room::Object;
using Objects = std::vector<Object>;

struct Part {
  std::string name;
  bool shown = true;
  bool tappable = true;
  bool correct = false;
  double x = 0, y = 0;
  std::string parent = {};  // a group listed before, or the document
  bool group = false;       // an empty group instead of a tap region
};

// A document built from the parts listed in `parts` before it is created.
template <int Tag>
class TestDocument : public quorvel::export_::SceneDocument {
 public:
  static inline std::string documentName = Tag == 0 ? "Board" : "Items";
  static inline std::vector<Part> parts;

  static std::shared_ptr<TestDocument> create(std::shared_ptr<quorvel::util::packageFormats::IPackage> package) {
    using S = quorvel::export_::ExporterSupport;
    std::shared_ptr<TestDocument> document(new TestDocument(documentName, std::move(package)));
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const Part& p = parts[i];
      runtime::DisplayObjectContainer& parent =
          p.parent.empty() ? static_cast<runtime::DisplayObjectContainer&>(*document) : *document->at(p.parent);
      const int index = static_cast<int>(i);
      document->allObjects.push_back(
          p.group ? S::addDummy(documentName, index, parent, p.name, p.shown, p.x, p.y)
                  : S::addQuad(documentName, index, parent, p.name, p.x, p.y, 10, 10, 0, 0, p.shown, p.tappable, p.correct));
    }
    return document;
  }

  Object at(const std::string& name) const {
    for (const auto& o : allObjects)
      if (o->name() == name) return o;
    ADD_FAILURE() << "no object " << name;
    return nullptr;
  }
  Objects list(const std::vector<std::string>& names) const {
    Objects out;
    for (const auto& n : names) out.push_back(at(n));
    return out;
  }

 private:
  using SceneDocument::SceneDocument;
};

using Board = TestDocument<0>;
using Items = TestDocument<1>;

class PuzzleRoom : public Room {
 public:
  explicit PuzzleRoom(int seed) : Room(nullptr, seed) {}
  using Room::debugTrigger;
};

// Parts named prefix + from ... prefix + to.
inline std::vector<Part> numbered(const std::string& prefix, int from, int to, Part like = {}) {
  std::vector<Part> out;
  for (int i = from; i <= to; ++i) {
    like.name = prefix + std::to_string(i);
    out.push_back(like);
  }
  return out;
}

inline std::vector<Part> join(std::vector<std::vector<Part>> lists) {
  std::vector<Part> out;
  for (auto& l : lists) out.insert(out.end(), l.begin(), l.end());
  return out;
}

inline std::vector<std::string> names(const std::string& prefix, int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// One room with a board (and an items document when items are listed),
// wired by the test, started, with its messages collected.
struct Harness {
  using Wiring = std::function<void(PuzzleRoom&, Board&, Items&)>;

  runtime::Runtime runtime{960, 640};
  std::shared_ptr<PuzzleRoom> room;
  std::shared_ptr<Items> items;
  std::shared_ptr<Board> board;
  std::vector<std::string> messages;
  runtime::Listener listener;

  Harness(std::vector<Part> boardParts, int seed, const Wiring& wire, std::vector<Part> itemParts = {}) {
    Board::parts = std::move(boardParts);
    Items::parts = std::move(itemParts);
    room = std::make_shared<PuzzleRoom>(seed);
    items = room->createScene<Items>();
    board = room->createScene<Board>();
    listener = room->addEventListener(quorvel::escapes::events::GameplayEvent::GAMEPLAY_CHANGE, [this](runtime::Event& e) {
      messages.push_back(static_cast<quorvel::escapes::events::GameplayEvent&>(e).message());
    });
    wire(*room, *board, *items);
    room->startRoom(board);
    messages.clear();
  }

  Object operator[](const std::string& name) const { return board->at(name); }

  // A tap as the runtime delivers it: only to a shown object that takes taps.
  void tap(const Object& o) {
    if (o->enabled() && o->mouseEnabled()) runtime.deliverMouseUp(*o);
  }
  void tap(const std::string& name) { tap(board->at(name)); }
  void taps(const std::vector<std::string>& list) {
    for (const auto& n : list) tap(n);
  }
  void rightClick(const Object& o) {
    runtime::MouseEvent up(runtime::MouseEvent::RIGHT_MOUSE_UP, true, 0, 0, 0, 0, runtime::MouseEvent::Button::Right);
    o->dispatchEvent(up);
  }

  // Messages sent since the last call, without the taps' "used" messages.
  std::vector<std::string> takeMessages(bool withUsed = false) {
    std::vector<std::string> out;
    for (auto& m : messages)
      if (withUsed || m.find(".used.") == std::string::npos) out.push_back(m);
    messages.clear();
    return out;
  }

  // Every board object's state: shown, taking taps, place and rotation.
  std::vector<std::string> snapshot() const {
    std::vector<std::string> out;
    for (const auto& o : board->allObjects)
      out.push_back(o->name() + (o->enabled() ? " shown" : " hidden") + (o->mouseEnabled() ? " taps" : " off") +
                    " x=" + std::to_string(o->x()) + " y=" + std::to_string(o->y()) +
                    " r=" + std::to_string(o->rotation()) + " a=" + std::to_string(o->alpha()));
    return out;
  }
};

// Plays the taps live (with animation, `pauses[k]` seconds after tap k),
// lets everything settle, then re-runs the record in a fresh room: both
// rooms must end in the same state.
inline void expectReplayMatches(const std::vector<Part>& parts, int seed, const Harness::Wiring& wire,
                                const std::vector<std::string>& taps, const std::vector<double>& pauses = {}) {
  std::vector<std::string> live, replayed;
  std::vector<std::uint8_t> record;
  {
    Harness h(parts, seed, wire);
    for (std::size_t k = 0; k < taps.size(); ++k) {
      h.tap(taps[k]);
      if (k < pauses.size() && pauses[k] > 0) h.runtime.advance(pauses[k]);
    }
    h.runtime.advance(5);
    live = h.snapshot();
    record = h.room->replay();
  }
  {
    Harness h(parts, seed, wire);
    h.room->loadFromReplay(record);
    h.runtime.advance(5);
    replayed = h.snapshot();
  }
  EXPECT_EQ(live, replayed);
}

}  // namespace puzzletest
