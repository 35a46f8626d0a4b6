/*
 * Answers reads of the player's progress from memory and writes changes through to an SQLite file.
 * A setter updates content, notes in unsaved what it touched and calls changed, which commits at
 * once or, in a gathering turn, leaves that to the turn's end. When a commit fails the notes stay,
 * so the next change, the retry timer, update or close writes them together with newer ones. Store
 * and listener are kept in the session, and the listener outlives a close.
 */
#include "quorvel/viewFramework/progressStore/ProgressStore.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "quorvel/core/GameConstants.h"
#include "quorvel/core/Session.h"
#include "quorvel/viewFramework/progressStore/ProgressStoreHelper.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"
#include "runtime/Timer.h"
#include "runtime/Trace.h"

namespace quorvel::viewFramework::progressStore {

namespace {

using Helper = ProgressStoreHelper;

constexpr int SECRET_ROOM_PAGE = 7;
// How often changes that could not be written are tried again.
constexpr double RETRY_SECONDS = 2;

// The open database and its content in memory, which every read answers from.
struct Store {
  std::unique_ptr<Helper> database;
  Helper::Content content;
  // Holds keys, levels and ids rather than values, except for set-aside replays, which carry their
  // bytes. A write takes the values from content, so a key set twice before a write succeeds is
  // stored once, with its latest value.
  Helper::Changes unsaved;  // changed in memory, not yet written
  bool gathering = false;   // writes wait for the end of the turn
  int failures = 0;         // failed writes in a row
  bool told = false;        // the player knows that saving fails
  runtime::Timer retry;
};

// The session's open store.
struct OpenStore {
  std::unique_ptr<Store> store;
};

std::unique_ptr<Store>& storeSlot() { return core::Session::get<OpenStore>().store; }

// Who tells the player that saving fails: the session's, across reopenings.
struct Trouble {
  std::function<void()> listener;
  bool waiting = false;  // to be told once someone listens
};

Trouble& trouble() { return core::Session::get<Trouble>(); }

void tellPlayer(Store& s) {
  if (s.told) return;
  // Set before the listener runs: if the listener changes progress and that write fails too, the
  // nested call returns above instead of telling the player again.
  s.told = true;
  Trouble& t = trouble();
  if (t.listener)
    t.listener();
  else
    t.waiting = true;
}

void commit(Store& s);

void retryLater(Store& s) {
  if (s.retry.pending() || !runtime::Runtime::current()) return;
  // The timer repeats until commit cancels it. Each tick looks the store up again instead of
  // capturing s, since close may have destroyed that store, and leaves a gathering turn to its own
  // commit.
  s.retry = runtime::Runtime::instance().scheduler().every(RETRY_SECONDS, [] {
    if (auto& slot = storeSlot(); slot && !slot->gathering) commit(*slot);
  });
}

// Writes every unsaved change in one transaction.
void commit(Store& s) {
  if (s.unsaved.empty()) {
    s.retry.cancel();
    return;
  }
  // The content is passed to be changed as well as read: if the file could not be read at opening,
  // write first merges in what it holds, so reads may answer differently afterwards.
  if (s.database->write(s.unsaved, s.content)) {
    s.unsaved = Helper::Changes();
    if (s.failures > 0) runtime::trace("ProgressStore: the progress is saved again");
    s.failures = 0;
    s.told = false;
    s.retry.cancel();
    return;
  }
  // The count rises after the test, so a row of failures is traced once. With a lock, the first
  // failure leaves 1 and the player is not told; the second leaves 2 and the player is.
  if (s.failures++ == 0)
    runtime::trace("ProgressStore: cannot save the progress now (" + s.database->problem() +
                   "); keeping it until it can be saved");
  // A lock held for a moment is no news to the player; one that lasts is.
  if (!s.database->busy() || s.failures > 1) tellPlayer(s);
  retryLater(s);
}

Store& store() {
  auto& slot = storeSlot();
  if (!slot) {
    slot = std::make_unique<Store>();
    slot->database = Helper::open(runtime::Files::storageDirectory() / "progress.db");
    slot->content = slot->database->loaded();
    slot->unsaved = slot->database->unwritten();
    if (!slot->database->problem().empty()) {
      // The failed opening counts as the first failure, so a lock that also stops the next write
      // makes 2 and is told to the player.
      slot->failures = 1;
      if (!slot->database->busy()) tellPlayer(*slot);
      if (!slot->unsaved.empty()) retryLater(*slot);
    }
  }
  return *slot;
}

// Writes now, or at the end of a turn that gathers its writes.
void changed(Store& s) {
  if (!s.gathering) commit(s);
}

int value(const char* key) { return store().content.values[key]; }

void setValue(const char* key, int value) {
  Store& s = store();
  s.content.values[key] = value;
  s.unsaved.values.insert(key);
  changed(s);
}

// A false flag means leave as it is, not take back: marking a level finished does not touch its
// availability.
void setLevel(int level, bool available, bool finished) {
  Store& s = store();
  if (available) s.content.availableLevels.insert(level);
  if (finished) s.content.finishedLevels.insert(level);
  s.unsaved.levels.insert(level);
  changed(s);
}

void markDiamonds(std::set<int> ids) {
  Store& s = store();
  // Drops ids out of range and those already found, so marking a known diamond again causes no
  // write. With 15 diamonds and diamond 3 already found, {3, 15} ends up empty.
  std::erase_if(ids, [&](int id) { return id < 0 || id >= core::GameConstants::DIAMOND_COUNT || s.content.diamonds.contains(id); });
  if (ids.empty()) return;
  s.content.diamonds.insert(ids.begin(), ids.end());
  s.unsaved.diamonds.insert(ids.begin(), ids.end());
  changed(s);
}

}  // namespace

bool ProgressStore::isSoundOn() { return value(Helper::SOUND_ON) != 0; }
void ProgressStore::setSoundOn(bool on) { setValue(Helper::SOUND_ON, on); }
bool ProgressStore::isMusicOn() { return value(Helper::MUSIC_ON) != 0; }
void ProgressStore::setMusicOn(bool on) { setValue(Helper::MUSIC_ON, on); }
std::optional<ProgressStore::WindowSize> ProgressStore::windowSize() {
  const WindowSize size{value(Helper::WINDOW_WIDTH), value(Helper::WINDOW_HEIGHT)};
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return size;
}

void ProgressStore::setWindowSize(WindowSize size) {
  setValue(Helper::WINDOW_WIDTH, size.width);
  setValue(Helper::WINDOW_HEIGHT, size.height);
}

bool ProgressStore::isAnimationOn() { return value(Helper::ANIMATION_ON) != 0; }
void ProgressStore::setAnimationOn(bool on) { setValue(Helper::ANIMATION_ON, on); }

bool ProgressStore::isLevelAvailable(int level) {
  return level == 1 || store().content.availableLevels.contains(level);
}
bool ProgressStore::isLevelFinished(int level) { return store().content.finishedLevels.contains(level); }
void ProgressStore::markLevelAvailable(int level) { setLevel(level, true, false); }
void ProgressStore::markLevelFinished(int level) { setLevel(level, false, true); }

int ProgressStore::levelSelectPage() {
  const long long level = lastPlayedLevel();
  if (level == core::GameConstants::SECRET_LEVEL) return SECRET_ROOM_PAGE;
  // Level 7 gives 6 / 3 + 1 = 3, level 18 gives 17 / 3 + 1 = 6 and level 19 gives 7; 0 or less
  // ends on page 1. The wide type keeps level - 1 from overflowing at the smallest int.
  return static_cast<int>(std::clamp((level - 1) / 3 + 1, 1LL, static_cast<long long>(SECRET_ROOM_PAGE)));
}

int ProgressStore::lastPlayedLevel() { return value(Helper::LAST_PLAYED_LEVEL); }

void ProgressStore::setLastPlayedLevel(int level) {
  if (!Helper::validValue(Helper::LAST_PLAYED_LEVEL, level)) {
    runtime::trace("ProgressStore: level " + std::to_string(level) + " is not kept as the last played");
    return;
  }
  setValue(Helper::LAST_PLAYED_LEVEL, level);
}

bool ProgressStore::isSecretRoomStarted() { return value(Helper::SECRET_ROOM_STARTED) != 0; }
void ProgressStore::setSecretRoomStarted(bool started) { setValue(Helper::SECRET_ROOM_STARTED, started); }

std::optional<ProgressStore::Bytes> ProgressStore::getSavedReplay(int level) {
  const auto& replays = store().content.replays;
  const auto found = replays.find(level);
  if (found == replays.end()) return std::nullopt;
  return found->second;
}

void ProgressStore::saveReplay(int level, std::span<const std::uint8_t> replay) {
  Store& s = store();
  s.content.replays[level].assign(replay.begin(), replay.end());
  s.unsaved.replays.insert(level);
  changed(s);
}

void ProgressStore::deleteSavedReplay(int level) {
  Store& s = store();
  s.content.replays.erase(level);
  s.content.revealedSteps.erase(level);
  // With the level gone from content but noted here, the write deletes its rows; without the notes
  // they would come back at the next load.
  s.unsaved.replays.insert(level);
  s.unsaved.revealedSteps.insert(level);
  changed(s);
}

void ProgressStore::setReplayAside(int level, std::span<const std::uint8_t> replay) {
  Store& s = store();
  s.unsaved.setAside.emplace_back(level, Bytes(replay.begin(), replay.end()));
  changed(s);
}

std::vector<int> ProgressStore::revealedSteps(int level) {
  const auto& revealed = store().content.revealedSteps;
  const auto found = revealed.find(level);
  if (found == revealed.end()) return {};
  return {found->second.begin(), found->second.end()};
}

void ProgressStore::setRevealedSteps(int level, const std::vector<int>& steps) {
  Store& s = store();
  std::set<int> kept(steps.begin(), steps.end());
  if (kept.empty())
    s.content.revealedSteps.erase(level);
  else
    s.content.revealedSteps[level] = std::move(kept);
  s.unsaved.revealedSteps.insert(level);
  changed(s);
}

bool ProgressStore::wasDiamondFound(int index) { return store().content.diamonds.contains(index); }
void ProgressStore::markDiamondFound(int index) { markDiamonds({index}); }

void ProgressStore::markAllDiamondsFound() {
  std::set<int> all;
  for (int id = 0; id < core::GameConstants::DIAMOND_COUNT; ++id) all.insert(id);
  markDiamonds(std::move(all));
}

int ProgressStore::foundDiamondCount() { return static_cast<int>(store().content.diamonds.size()); }

int ProgressStore::tipCount() { return value(Helper::TIP_COUNT); }
void ProgressStore::setTipCount(int count) { setValue(Helper::TIP_COUNT, std::max(count, 0)); }

void ProgressStore::addTips(int count) {
  // Cannot overflow, because setTipCount and loading keep the count at 0 or more. With 2147483640
  // tips, room is 7, so adding 10 stops at 2147483647.
  const int room = std::numeric_limits<int>::max() - tipCount();
  setTipCount(tipCount() + std::clamp(count, 0, room));
}

bool ProgressStore::reviewNoticeShown() { return value(Helper::REVIEW_NOTICE_SHOWN) != 0; }
void ProgressStore::setReviewNoticeShown(bool shown) { setValue(Helper::REVIEW_NOTICE_SHOWN, shown); }
bool ProgressStore::hasRated() { return value(Helper::HAS_RATED) != 0; }
void ProgressStore::setHasRated(bool rated) { setValue(Helper::HAS_RATED, rated); }
int ProgressStore::walkthroughsMode() { return value(Helper::WALKTHROUGHS_MODE); }

void ProgressStore::gatherWritesOfThisTurn() {
  Store& s = store();
  if (s.gathering || !runtime::Runtime::current()) return;
  s.gathering = true;
  runtime::Runtime::instance().scheduler().nextTurn([] {
    auto& slot = storeSlot();
    if (!slot || !slot->gathering) return;
    slot->gathering = false;
    commit(*slot);
  });
}

void ProgressStore::update() {
  Store& s = store();
  s.gathering = false;
  commit(s);
  s.database->flush();
}

void ProgressStore::remove() {
  Store& s = store();
  s.content = Helper::Content();
  // Pending set-aside replays are not part of content, so Changes::all would lose them. It also
  // marks the changes as cleared, which makes the write empty the progress tables first, but not
  // the table of set-aside replays.
  auto aside = std::move(s.unsaved.setAside);
  s.unsaved = Helper::Changes::all(s.content);
  s.unsaved.setAside = std::move(aside);
  changed(s);
}

void ProgressStore::setSaveTroubleListener(std::function<void()> listener) {
  Trouble& t = trouble();
  t.listener = std::move(listener);
  if (t.listener && t.waiting) {
    t.waiting = false;
    t.listener();
  }
}

bool ProgressStore::hasUnsavedChanges() { return !store().unsaved.empty(); }

void ProgressStore::close() {
  auto& slot = storeSlot();
  if (slot) {
    slot->gathering = false;
    commit(*slot);
  }
  slot.reset();
  // Comes after the commit, which may have set it: news about a store that is gone is not passed
  // on to a later listener.
  trouble().waiting = false;
}

}  // namespace quorvel::viewFramework::progressStore
