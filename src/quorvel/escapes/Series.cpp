/*
 * Keeps one index into a list of scene objects and moves it in a fixed order: hide the old state
 * through the room, change the index, show the new one. An index of -1 means none is selected, and
 * show then does nothing. Stepping and setSelected emit messages through the room; setIndex and
 * swap stay silent.
 */
#include "quorvel/escapes/Series.h"

#include <algorithm>

#include "quorvel/escapes/Room.h"

namespace quorvel::escapes {

namespace {

int positionOf(const std::vector<Series::Object>& list, const Series::Object& sprite) {
  auto found = std::find(list.begin(), list.end(), sprite);
  return found == list.end() || !sprite ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

Series::Series(std::string name, std::vector<Object> series, const Object& selected, bool repeat)
    : series_(std::move(series)), repeat_(repeat), name_(std::move(name)) {
  if (selected) {
    index_ = positionOf(series_, selected);
  } else {
    auto shown = std::find_if(series_.begin(), series_.end(), [](const Object& s) { return s->visible(); });
    index_ = shown == series_.end() ? -1 : static_cast<int>(shown - series_.begin());
  }
}

void Series::next(Room& room) {
  const int n = static_cast<int>(series_.size());
  if (n == 0) return;
  // With repeat, index 2 of 3 goes to (2 + 1) % 3 = 0; without it, min(3, 2) stays at 2 and step
  // emits nothing.
  step(room, index_ == -1 ? 0 : repeat_ ? (index_ + 1) % n : std::min(index_ + 1, n - 1), ".next");
}

void Series::previous(Room& room) {
  const int n = static_cast<int>(series_.size());
  if (n == 0) return;
  // Adding n keeps the sum from going negative: index 0 of 3 gives (0 + 3 - 1) % 3 = 2.
  step(room, index_ == -1 ? 0 : repeat_ ? (index_ + n - 1) % n : std::max(0, index_ - 1), ".previous");
}

void Series::step(Room& room, int newIndex, const char* message) {
  const int old = index_;
  // Hiding must come before the assignment, since show reads index_.
  show(room, false);
  index_ = newIndex;
  show(room, true);
  if (index_ != old) room.emit(name_ + message);
}

void Series::setSelected(Room& room, const Object& sprite) {
  show(room, false);
  index_ = positionOf(series_, sprite);
  show(room, true);
  if (index_ != -1) room.emit(name_ + ".set");
}

void Series::setIndex(Room& room, int index) {
  show(room, false);
  index_ = index >= 0 && index < static_cast<int>(series_.size()) ? index : -1;
  show(room, true);
}

void Series::swap(Room& room, Series& other) {
  // Both indexes are read first, as other.setIndex overwrites theirs; one beyond the receiving
  // list becomes -1.
  const int mine = index_;
  const int theirs = other.index_;
  other.setIndex(room, mine);
  setIndex(room, theirs);
}

Series::Object Series::selected() const { return index_ == -1 ? nullptr : series_[index_]; }

bool Series::correct() const { return index_ != -1 && series_[index_]->isCorrect; }

bool Series::seriesCorrect(const std::vector<std::shared_ptr<Series>>& list) {
  return std::all_of(list.begin(), list.end(), [](const auto& series) { return series->correct(); });
}

void Series::show(Room& room, bool on) {
  if (index_ != -1) room.changeEnabledState(series_[index_], on);
}

}  // namespace quorvel::escapes
