#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorvel/export/InteractiveSprite.h"

namespace quorvel::escapes {

class Room;

// A selector over scene objects of which at most one is shown: the states of
// a wheel, the faces of a memory card. Stepping shows and hides through the
// room and sends the series' messages ("<name>.next", ".previous", ".set").
class Series {
 public:
  using Object = std::shared_ptr<export_::InteractiveSprite>;

  // Starts at `selected` when given (none when it isn't listed), else at the
  // first shown state.
  Series(std::string name, std::vector<Object> series, const Object& selected = nullptr, bool repeat = true);

  void next(Room& room);
  void previous(Room& room);
  // Selects `sprite` (none when it isn't listed); ".set" when one is selected.
  void setSelected(Room& room, const Object& sprite);
  // Selects the state at `index` without a message; outside the list: none.
  void setIndex(Room& room, int index);
  // Exchanges the selections of the two series, without messages.
  void swap(Room& room, Series& other);

  Object selected() const;
  // Whether the selected state carries the document's correct flag.
  bool correct() const;
  int index() const { return index_; }

  static bool seriesCorrect(const std::vector<std::shared_ptr<Series>>& list);

 private:
  void step(Room& room, int newIndex, const char* message);
  void show(Room& room, bool on);

  int index_ = -1;
  std::vector<Object> series_;
  bool repeat_;
  std::string name_;
};

}  // namespace quorvel::escapes
