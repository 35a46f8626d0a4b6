#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "quorvel/export/IFlippable.h"
#include "runtime/Sprite.h"

namespace quorvel::export_ {

// A scene object: a picture, an invisible tap region, a group or a text of a
// scene document. It knows its document and its place in it, fades when
// shown or hidden, and carries its followers: the objects of the same name
// in other scenes of the room, which mirror its shown state.
class InteractiveSprite : public runtime::Sprite, public IFlippable {
 public:
  using Followers = std::vector<std::weak_ptr<InteractiveSprite>>;

  static std::shared_ptr<InteractiveSprite> create() { return std::make_shared<InteractiveSprite>(); }

  std::string documentName;
  int index = 0;
  bool isCorrect = false;
  bool isDummy = false;
  std::any data;          // a free slot for puzzle mechanics
  std::string itemName;   // the asset name of a picture from a package (_itemName)

  double startAlpha() const { return startAlpha_; }
  // The opacity when shown; also the current opacity.
  void setStartAlpha(double a);
  // The builder's start state: shown state and visibility, nothing else.
  void setEnabledStartState(bool v);

  bool enabled() const override { return enabled_; }
  // The same as changeEnabledState(v, true).
  void setEnabled(bool v) override { changeEnabledState(v, true); }
  // Shows or hides this object (fading over the sprite fade when animated)
  // and brings its followers to the same state.
  void changeEnabledState(bool v, bool animated);

  // The follower list that the room links and extends.
  Followers& followersInternal() { return followers_; }
  void setFollowersInternal(Followers followers) { followers_ = std::move(followers); }

  // Releases the pixels of the pictures among its children, removes the
  // children and forgets the followers.
  void dispose();

 private:
  Followers followers_;
  double startAlpha_ = 1;
  bool enabled_ = false;
};

}  // namespace quorvel::export_
