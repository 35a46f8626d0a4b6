#pragma once
#include <memory>
#include <string>

#include "runtime/Sprite.h"

namespace quorvel::util::packageFormats {
class IPackage;
}
namespace quorvel::scenes {
class LevelButtonView;
}

namespace quorvel::view::level {

// One level tile of level selection and of the walkthrough list: the icon of
// its level, a lock and a finished mark. Its owner places and binds view().
class LevelButton {
 public:
  static constexpr const char* STATE_FINISHED = "finished";
  static constexpr const char* STATE_AVAILABLE = "available";
  static constexpr const char* STATE_DISABLED = "disabled";

  explicit LevelButton(std::shared_ptr<util::packageFormats::IPackage> package);

  // -1 until set; 1 to 18, or 19 for the secret room.
  int level() const { return level_; }
  void setLevel(int level);
  // Empty until set.
  const std::string& state() const { return state_; }
  void setState(const std::string& state);
  // Whether the marks shown are those of the level shown: false from a
  // change of level until its state is set (the level selection's slide).
  bool showsItsState() const { return stateLevel_ == level_; }
  // Stored only: this edition's tile has no video mark.
  bool video() const { return video_; }
  void setVideo(bool video) { video_ = video; }

  const std::shared_ptr<runtime::Sprite>& view() const { return view_; }
  const std::shared_ptr<scenes::LevelButtonView>& document() const { return document_; }

 private:
  void showMarks();

  std::shared_ptr<runtime::Sprite> view_ = runtime::Sprite::create();
  std::shared_ptr<scenes::LevelButtonView> document_;
  int level_ = -1;
  std::string state_;
  int stateLevel_ = -1;  // the level the state was last set for
  bool video_ = false;
};

}  // namespace quorvel::view::level
