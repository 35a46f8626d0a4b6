#include "quorvel/viewFramework/progressStore/ProgressStore.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "quorvel/core/GameConstants.h"
#include "quorvel/core/Session.h"
#include "quorvel/viewFramework/progressStore/ProgressStoreHelper.h"
#include "runtime/Files.h"

namespace quorvel::viewFramework::progressStore {

namespace {

using Helper = ProgressStoreHelper;

constexpr int SECRET_ROOM_PAGE = 7;

// The open database and its content in memory, which every read answers from.
struct Store {
  std::unique_ptr<Helper> database;
  Helper::Content content;
};

// The session's open store.
struct OpenStore {
  std::unique_ptr<Store> store;
};

std::unique_ptr<Store>& storeSlot() { return core::Session::get<OpenStore>().store; }

Store& store() {
  auto& slot = storeSlot();
  if (!slot) {
    slot = std::make_unique<Store>();
    slot->database = Helper::open(runtime::Files::storageDirectory() / "progress.db");
    slot->content = slot->database->loaded();
  }
  return *slot;
}

int value(const char* key) { return store().content.values[key]; }

void setValue(const char* key, int value) {
  Store& s = store();
  s.content.values[key] = value;
  s.database->setValue(key, value);
}

void setLevel(int level, bool available, bool finished) {
  Store& s = store();
  if (available) s.content.availableLevels.insert(level);
  if (finished) s.content.finishedLevels.insert(level);
  s.database->setLevel(level, s.content.availableLevels.contains(level), s.content.finishedLevels.contains(level));
}

void markDiamonds(std::set<int> ids) {
  Store& s = store();
  std::erase_if(ids, [&](int id) { return id < 0 || id >= core::GameConstants::DIAMOND_COUNT || s.content.diamonds.contains(id); });
  if (ids.empty()) return;
  s.content.diamonds.insert(ids.begin(), ids.end());
  s.database->addDiamonds(ids);
}

}  // namespace

bool ProgressStore::isSoundOn() { return value(Helper::SOUND_ON) != 0; }
void ProgressStore::setSoundOn(bool on) { setValue(Helper::SOUND_ON, on); }
bool ProgressStore::isMusicOn() { return value(Helper::MUSIC_ON) != 0; }
void ProgressStore::setMusicOn(bool on) { setValue(Helper::MUSIC_ON, on); }
bool ProgressStore::isAnimationOn() { return value(Helper::ANIMATION_ON) != 0; }
void ProgressStore::setAnimationOn(bool on) { setValue(Helper::ANIMATION_ON, on); }

bool ProgressStore::isLevelAvailable(int level) { return store().content.availableLevels.contains(level); }
bool ProgressStore::isLevelFinished(int level) { return store().content.finishedLevels.contains(level); }
void ProgressStore::markLevelAvailable(int level) { setLevel(level, true, false); }
void ProgressStore::markLevelFinished(int level) { setLevel(level, false, true); }

int ProgressStore::levelSelectPage() {
  const int level = lastPlayedLevel();
  if (level == core::GameConstants::SECRET_LEVEL) return SECRET_ROOM_PAGE;
  return std::clamp((level - 1) / 3 + 1, 1, SECRET_ROOM_PAGE);
}

int ProgressStore::lastPlayedLevel() { return value(Helper::LAST_PLAYED_LEVEL); }
void ProgressStore::setLastPlayedLevel(int level) { setValue(Helper::LAST_PLAYED_LEVEL, level); }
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
  s.database->setReplay(level, replay);
}

void ProgressStore::deleteSavedReplay(int level) {
  Store& s = store();
  s.content.replays.erase(level);
  s.database->deleteReplay(level);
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
  const int room = std::numeric_limits<int>::max() - tipCount();
  setTipCount(tipCount() + std::clamp(count, 0, room));
}

bool ProgressStore::reviewNoticeShown() { return value(Helper::REVIEW_NOTICE_SHOWN) != 0; }
void ProgressStore::setReviewNoticeShown(bool shown) { setValue(Helper::REVIEW_NOTICE_SHOWN, shown); }
bool ProgressStore::hasRated() { return value(Helper::HAS_RATED) != 0; }
void ProgressStore::setHasRated(bool rated) { setValue(Helper::HAS_RATED, rated); }
int ProgressStore::walkthroughsMode() { return value(Helper::WALKTHROUGHS_MODE); }

void ProgressStore::update() {
  Store& s = store();
  s.database->replaceAll(s.content);
  s.database->flush();
}

void ProgressStore::remove() {
  Store& s = store();
  s.content = Helper::Content();
  s.database->replaceAll(s.content);
}

void ProgressStore::close() { storeSlot().reset(); }

}  // namespace quorvel::viewFramework::progressStore
