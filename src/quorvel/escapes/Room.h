#pragma once
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "quorvel/escapes/ReplayLoad.h"
#include "quorvel/escapes/StateBoolean.h"
#include "quorvel/escapes/ZoomRecord.h"
#include "quorvel/export/IFlippable.h"
#include "quorvel/export/InteractiveSprite.h"
#include "quorvel/export/SceneDocument.h"
#include "quorvel/util/Xorshift.h"
#include "quorvel/util/packageFormats/IPackage.h"
#include "runtime/Listener.h"
#include "runtime/Sprite.h"

namespace runtime {
class Sound;
}

namespace quorvel::export_ {
class ExporterSupportSound;
}

namespace quorvel::escapes {

namespace events {
class GameplayEvent;
}

class Actor;
class Inventory;
class LevelNumber;
class SceneStack;
class Skin;
class Series;
class SoundLogs;

// The running room and the base of every room script: a display container
// "#room" that owns the room's scene documents, scene stack, inventory,
// actor, level number, message log, back button and replay record.
//
// A tap on a wired scene object, while the object is shown, runs in this
// order: the gameplay message "Document.object.used.ITEM" (ITEM is the
// selected item's name or "emptyHanded"), the replay entry, "roomChanged"
// (on which the host stores the record), then the action, whose predicate
// may still refuse. Gameplay messages become sounds while the room is on the
// display and its sounds are on.
//
// Children, bottom to top: "#sceneStack", "#back", "#inventory", the level
// number's view, "#actor" (rooms with an actor), the message log. The host
// inserts its in-game menu at numChildren() - 2.
class Room : public runtime::Sprite {
 public:
  using Object = std::shared_ptr<export_::InteractiveSprite>;
  using Flippable = std::shared_ptr<export_::IFlippable>;
  using Document = std::shared_ptr<export_::SceneDocument>;
  using Package = std::shared_ptr<util::packageFormats::IPackage>;
  using SoundTable = std::shared_ptr<const export_::ExporterSupportSound>;
  using Action = std::function<void()>;
  using Predicate = std::function<bool()>;
  using Bytes = std::vector<std::uint8_t>;

  // An action offered the tapped object; takes callables with or without it.
  class ObjectAction {
   public:
    ObjectAction() = default;
    ObjectAction(std::nullptr_t) {}
    template <class F>
      requires std::invocable<F&, const Object&>
    ObjectAction(F f) : f_(std::move(f)) {}
    template <class F>
      requires(!std::invocable<F&, const Object&> && std::invocable<F&>)
    ObjectAction(F f) {
      if constexpr (std::is_same_v<F, Action>)
        if (!f) return;
      f_ = [g = std::move(f)](const Object&) mutable { g(); };
    }
    void operator()(const Object& o) const {
      if (f_) f_(o);
    }
    explicit operator bool() const { return bool(f_); }

   private:
    std::function<void(const Object&)> f_;
  };

  static constexpr const char* ROOM_FINISHED = "roomFinished";
  static constexpr const char* ROOM_CHANGED = "roomChanged";
  static constexpr std::uint8_t REPLAY_CODE_BACK_BUTTON = 0;
  static constexpr std::uint8_t REPLAY_CODE_ACTOR = 1;
  static constexpr std::uint8_t REPLAY_SPECIAL_CODE_OFFSET = 2;
  static constexpr std::uint8_t REPLAY_SYSTEM_VERSION = 2;

  // Where matched sounds play: the session's, set by the program's
  // start-up. None: silence.
  static runtime::Sound* soundLibrary();
  static void setSoundLibrary(runtime::Sound* library);

  Room(Package package, int seed, bool hasActor = false, int version = 1);
  ~Room() override;

  // --- Set-up, called by the room script ---------------------------------

  // Builds a generated document class with the room's package, links its
  // shared objects with the equal-named shared objects of the scenes made
  // before, and appends it: its position is its scene index in the replay.
  template <class DocumentClass>
  std::shared_ptr<DocumentClass> createScene() {
    auto document = DocumentClass::create(package_);
    addScene(document);
    return document;
  }
  // The room's tables, its own first and the common one second.
  void setSoundHandlers(std::vector<SoundTable> tables);
  // Checks that every scene fits the replay's one-byte object index, then
  // pushes the main scene with the intro zoom.
  void startRoom(const Document& mainScene, Action onStarted = {});
  static bool evaluatePredicate(const Predicate& predicate) { return !predicate || predicate(); }
  // Shows or hides a scene object through the room: its ".show" or ".hide"
  // message, the change (followers copy it silently), the tip step. Any other
  // two-state object only changes state. Nothing happens without a change.
  void changeEnabledState(const Flippable& target, bool on, bool animated = true);
  // Wires `handler` to taps on the object (see the class comment). A redirect
  // writes no replay entry of its own.
  void assignClickEvent(const Object& object, Action handler, bool redirectsToAnotherTarget = false);
  std::shared_ptr<StateBoolean> createStateBoolean(bool initial = false);
  bool backButtonEnabled() const { return backButtonEnabled_; }
  void setBackButtonEnabled(bool enabled);
  Action actionBackButtonState(bool enabled);

  // --- Read access ---------------------------------------------------------

  SceneStack& sceneStack() const { return *sceneStack_; }
  Inventory& inventory() const { return *inventory_; }
  Actor* actor() const { return actor_.get(); }
  LevelNumber& levelNumber() const { return *levelNumber_; }
  SoundLogs& soundLogs() const { return *soundLogs_; }
  const std::shared_ptr<runtime::Sprite>& backButton() const { return backButton_; }
  // Shown: more than one scene, the flag on and the top scene allowing it.
  bool backButtonShown() const;
  const std::vector<Document>& scenes() const { return scenes_; }
  int seed() const { return seed_; }
  int version() const { return version_; }
  const Bytes& replay() const { return replay_; }
  bool wasDisposed() const { return disposed_; }
  // Set by finishRoom; a finished room takes no more inputs.
  bool finished() const { return finished_; }
  bool soundsDisabled() const { return soundsDisabled_; }
  void setSoundsDisabled(bool disabled) { soundsDisabled_ = disabled; }
  int roomNumber() const { return roomNumber_; }
  void setRoomNumber(int n) { roomNumber_ = n; }
  const std::shared_ptr<Skin>& skin() const { return skin_; }
  // Detaches the old skin, then attaches the new one to this room.
  void setSkin(std::shared_ptr<Skin> skin);
  // Lays the room's parts out again for the screen's size (its skin's hooks
  // run again); the scenes, the inventory and the dialogue stay as they are.
  void layOut();

  // --- Diamonds (ids 0 to 14) ----------------------------------------------

  // The sprite is diamond `id`: hidden at once when marked found before, and
  // its hide counts for its walkthrough step even when it already was hidden;
  // a tap (predicate passing) hides it, reports it found and runs `onTaken`.
  void actionDiamond(int id, const Object& sprite, Predicate predicate = {}, Action onTaken = {});
  void actionDiamondWasFoundBefore(int id, Action callback);
  // Reports the diamond found ("found" with the target's stage centre) once.
  Action actionDiamondFound(int id, Object target);
  // A diamond found on an earlier visit: hidden silently, no "found".
  void markDiamondAsFound(int id);
  bool wasDiamondFound(int id) const;
  // Passes while diamond `id` is still to find: what opens on a diamond
  // shows it only then, as one found before is never seen again.
  Predicate predicateDiamondToFind(int id);

  // --- Host interface --------------------------------------------------------

  void update(double now, double sinceFirstFrame);
  // Sends the event (once: a finished room ignores further exits and inputs).
  void finishRoom(const std::string& eventName = ROOM_FINISHED);
  // Performs a stored record on this fresh room with sounds and animation
  // off. Speed is the milliseconds between steps (0: all now).
  ReplayLoad loadFromReplay(const Bytes& bytes, int speed = 0);
  // Stops the frame updates, timers and tweens, drops the scenes and the
  // package and removes all children. Asked from inside the room's own
  // handling of an input, it waits for the next turn.
  void dispose();
  // The line keys of a dialogue key: the key itself, or key_1, key_2 ...
  static std::vector<std::string> linesStartingWith(const std::string& lineId);

  // --- Actions (wiring builders attach a handler; closure builders return one)

  void actionUse(const Object& object, ObjectAction action, Predicate predicate = {}, Action completion = {});
  void actionRemove(const Object& object, ObjectAction action, Predicate predicate = {});
  void actionFlip(const Object& target, Flippable newTarget = {}, Predicate predicate = {}, Action completion = {},
                  bool animated = true);
  // Each object but the last flips to the next; the completion comes with
  // the last but one. Fewer than two objects: an AssertionError.
  void actionFlipMultiple(const std::vector<Object>& objects, Predicate predicate = {}, Action completion = {});
  void actionTake(const Object& target, const Object& item, Predicate predicate = {}, Action completion = {});
  void actionMove(const Object& target, const Document& scene, Predicate predicate = {}, bool transparent = false,
                  Action completion = {}, Action popCallback = {}, bool disablesBackButton = false);
  void actionExit(const Object& target, Predicate predicate = {}, Action completion = {},
                  const std::string& exitEvent = ROOM_FINISHED);
  void actionRedirect(const Object& target, const Object& other, Predicate predicate = {});
  // Selecting the item opens its close-up over the scene and takes it out of
  // the inventory; leaving the close-up puts it back.
  void actionShowZoom(const Object& item, const Document& zoom, Action onShow = {}, Action onHide = {});
  void actionCombination(const Object& itemA, const Object& itemB, const Object& result, Action callback = {});
  Action actionMultiple(std::vector<Action> actions, Predicate predicate = {});
  Action actionAddItem(const Object& item);
  Action actionRemoveItem(const Object& item, Predicate predicate = {});
  Action actionEnable(std::vector<Flippable> objects, Predicate predicate = {});
  Action actionDisable(std::vector<Flippable> objects, Predicate predicate = {});
  Action actionToggle(std::vector<Flippable> objects, Predicate predicate = {});
  Action actionPopScene();
  Action actionGate(Predicate predicate, Action success, Action fail);
  // Runs the action of the first pair whose predicate passes.
  Action actionGateMapping(std::vector<std::pair<Predicate, Action>> mapping);
  // The actor's lines of a key, one after another; all but the last wait
  // for a tap, the last as asked.
  Action actionActorDeliverLines(const std::string& lineKey, bool tapToContinue = true, Action onComplete = {});

  // --- Predicates --------------------------------------------------------------

  // The item is selected; it is used up (removed) when this passes.
  Predicate predicateItem(const Object& item);
  Predicate predicateAnyOfItems(std::vector<Object> items);
  Predicate predicateItemMultiUse(const Object& item);
  Predicate predicateNotItem(const Object& item);
  Predicate predicateNoneOfItems(std::vector<Object> items);
  Predicate predicateInInventory(const Object& item);
  Predicate predicateNotInInventory(const Object& item);
  Predicate predicateEnabled(const Flippable& target);
  Predicate predicateDisabled(const Flippable& target);
  Predicate predicateCorrect(const Object& object);
  // Every one passes, tried in order up to the first that fails.
  Predicate predicateAnd(std::vector<Predicate> predicates);
  Predicate predicateMultiple(const std::vector<Flippable>& objects,
                              const std::function<Predicate(const Flippable&)>& builder);

  // A panel held by screws, and by whatever else `alsoHolding` names: each
  // screw turns out with `tool`, which stays in hand; once every piece
  // holding the panel is gone, `whenFree` runs and then the tool leaves the
  // inventory. `free` tells whether it is gone; `pieceGone` is what a piece
  // wired by the room itself runs when it goes.
  struct ScrewPanel {
    Predicate free;
    Action pieceGone;
  };
  ScrewPanel screwPanel(const std::vector<Object>& screws, const Object& tool, std::vector<Action> whenFree = {},
                        std::vector<Flippable> alsoHolding = {});

  // --- Puzzle builders (RoomLocks.cpp, RoomBoards.cpp) --------------------------
  //
  // Each builder is called once while the room is set up. A puzzle's state
  // lives as long as the room; seeded start states come from the puzzle's
  // seed plus the room's seed. Names given as std::nullopt read "null".

  using Objects = std::vector<Object>;

  // Series: step the series, then run onCorrect whenever it lands on a
  // correct state.
  Action actionSeriesNext(std::shared_ptr<Series> series, Action onCorrect = {});
  Action actionSeriesSet(std::shared_ptr<Series> series, Object target, Action onCorrect = {});
  Action actionSeriesPrevious(std::shared_ptr<Series> series, Action onCorrect = {});

  // Lock puzzles. A wheel of a combination lock must show exactly one state
  // and flag exactly one correct (an AssertionError at wiring otherwise).
  void actionCombinationLock(const Objects& locks, const std::vector<Objects>& combinations, Action onSolved,
                             std::optional<std::string> name = "Combination", Predicate predicate = {},
                             bool animate = false);
  void actionMultiCombinationLock(const Objects& locks, const std::vector<Objects>& combinations, const Object& button,
                                  std::vector<std::vector<int>> solutions, std::vector<Action> onSolved,
                                  std::vector<Action> onChangeTo = {}, std::vector<Action> onChangeFrom = {},
                                  std::optional<std::string> name = "MultiCombination", Predicate predicate = {},
                                  bool animate = false);
  void actionSequenceLock(const Objects& locks, std::vector<int> combinations, Action onSolved, Predicate predicate = {},
                          Objects blinks = {}, double blinkTimeMultiplier = 1);
  void actionMultiSequenceLock(const Objects& locks, std::vector<std::vector<int>> combinationsList,
                               std::vector<Action> onSolvedList, Predicate predicate = {}, Objects blinks = {},
                               double blinkTimeMultiplier = 1);
  void actionItemSequence(const Object& target, Objects items, std::vector<int> combinations, Action onSolved,
                          Predicate predicate = {});
  void actionMemory(const Objects& cardsX, const std::vector<Objects>& combinationsX, const Objects& cardsY,
                    const std::vector<Objects>& combinationsY, Action onSolved,
                    std::optional<std::string> name = "Memory", Predicate predicate = {}, bool hard = false);
  void actionRotationLock(const Object& left, const Object& right, const Object& lock, int turns,
                          std::vector<int> combinations, Predicate predicate = {}, Action onComplete = {});
  void actionRotationSequence(const Objects& buttons, const Object& rotatingElement, std::vector<int> sequence,
                              Predicate predicate = {}, Action onComplete = {});

  // Board puzzles.
  void actionRotationInteraction(const Objects& elements, int turns, Predicate predicate = {}, Action onComplete = {},
                                 int seed = 0, bool animate = true);
  void actionSwapInteraction(const Objects& elements, const Object& marker, Predicate predicate = {},
                             Action onComplete = {}, int seed = 0);
  void actionSwapInteractionPattern(const Objects& elements, const Object& marker, std::vector<int> correctTable,
                                    Predicate predicate = {}, Action onComplete = {}, int seed = 0);
  // Deals the tiles anew from their present places, the same way every run.
  Action actionShuffle(const Objects& elements, Predicate predicate = {}, int seed = 0);
  void actionSwapInteractionAdjecent(const Objects& elements, int lineElementCount, std::vector<int> startTable,
                                     std::vector<int> solutionTable, const Object& marker, Predicate predicate = {},
                                     Action onComplete = {}, int seed = 0);
  void actionConsoleInteraction(const Objects& buttons, const std::vector<Objects>& display, const Object& ok = {},
                                const Object& cancel = {}, const Object& backspace = {},
                                const Object& failIndicator = {}, const Object& successIndicator = {},
                                Predicate predicate = {}, Action onComplete = {});
  void actionConnectionInteraction(const Objects& sources, const Objects& destinations,
                                   const std::vector<Objects>& connections, const Object& marker,
                                   Predicate predicate = {}, Action onComplete = {});
  void actionExpand(const Object& target, Objects pieces, Predicate predicate = {}, Action onComplete = {});
  void actionSpotDifference(const Objects& spots, const Objects& markers, Predicate predicate = {},
                            Action onComplete = {});
  void actionExchangePuzzle(const Objects& spots, const std::vector<Objects>& individualElements,
                            const Objects& itemCollection, Action onComplete, Predicate predicate = {});
  void actionPile(const Objects& surroundingParts, const Objects& partsOnPile, const Object& pileArea,
                  const Object& marker, Predicate predicate = {}, Action onComplete = {});

 protected:
  // Debug builds: a right-button release on the sprite runs the callback.
  void debugTrigger(const Object& sprite, Action callback);

 public:
  // A gameplay message of the room itself: the room hears it first (its
  // sound), then its listeners.
  void emit(std::string message);
  // A message from its parts, joined only if a listener reads it.
  void emit(std::initializer_list<std::string_view> parts);

 private:
  // Keeps a puzzle's state for the room's life; handlers refer to it.
  template <class State>
  State* keepPuzzle(State state) {
    auto kept = std::make_shared<State>(std::move(state));
    puzzles_.push_back(kept);
    return kept.get();
  }
  void wireSwapBoard(const Objects& elements, const Object& marker, std::vector<int> correctTable, Predicate predicate,
                     Action onComplete, int seed);
  // Mouse input off: the runtime delivers no further taps to them.
  static void switchOffMouse(const Objects& objects);
  // A mouse-up on the object, handled like a real tap.
  static void simulateTap(const Object& object);

  std::vector<std::shared_ptr<void>> puzzles_;

  // --- End of puzzle builders ---------------------------------------------------

 protected:
  // Appends an entry and announces it; false when the object is no scene
  // object of this room.
  bool recordClick(const export_::InteractiveSprite& object);
  void recordCode(std::uint8_t code);
  void dispatchRoomChanged();
  // A shared token that lives exactly as long as the room is usable:
  // callbacks that may outlive it hold it weakly.
  std::weak_ptr<const void> lifetime() const { return alive_; }

 private:
  struct Binding {
    Action handler;
    bool redirect = false;
  };

  void addScene(const Document& document);
  void onObjectTapped(export_::InteractiveSprite& object);
  void onGameplayChange(const events::GameplayEvent& event);
  void send(events::GameplayEvent& event);
  void onBackTapped();
  void onFrame();
  void updateBackButton();
  void runFoundCallbacks(int id);
  void flyToInventory(const Object& target, const Object& item);
  ZoomRecord zoomRecordFor(const Object& target, double scale) const;
  // One replay entry, performed (the entry's two bytes; the replay may end
  // inside it): false, with the load's outcome saying why, where the replay
  // stops there.
  bool replayStep(const std::uint8_t* entry, bool truncated, ReplayLoad& load);
  bool performStep(const std::uint8_t* entry, ReplayLoad& load);
  void scheduleSteps(const Bytes& bytes, int speed);
  std::string_view selectedItemName() const;  // the held item's name, or "emptyHanded"

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  Package package_;
  int seed_;
  int version_;
  int roomNumber_ = 0;
  bool soundsDisabled_ = false;
  bool backButtonEnabled_ = true;
  bool disposed_ = false;
  bool finished_ = false;
  int busy_ = 0;  // depth of the room's own input handling: dispose waits
  double firstFrame_ = -1;
  Bytes replay_;
  std::vector<Document> scenes_;
  std::unordered_map<std::string, int> sceneIndex_;  // document name to scene index
  std::vector<SoundTable> soundHandlers_;
  util::Xorshift soundChoice_;
  std::vector<std::pair<int, Action>> foundListeners_;
  std::vector<int> found_;
  // Per wired object its handlers in wiring order; a deque keeps them in place while more are wired.
  std::unordered_map<const export_::InteractiveSprite*, std::deque<Binding>> bindings_;
  std::shared_ptr<SceneStack> sceneStack_;
  std::shared_ptr<runtime::Sprite> backButton_;
  std::shared_ptr<Inventory> inventory_;
  std::unique_ptr<LevelNumber> levelNumber_;
  std::shared_ptr<Actor> actor_;
  std::shared_ptr<SoundLogs> soundLogs_;
  std::shared_ptr<Skin> skin_;
};

}  // namespace quorvel::escapes
