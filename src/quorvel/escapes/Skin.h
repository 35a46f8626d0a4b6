#pragma once
#include <functional>
#include <map>
#include <string_view>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Listener.h"

namespace quorvel::escapes {

// Applies the game's look from outside the engine: watches a display tree
// and calls a hook on every object whose display path (".name" from the
// root down) ends with the hook's key.
class Skin {
 public:
  using Hook = std::function<void(const std::shared_ptr<runtime::DisplayObject>&)>;

  Skin() = default;
  virtual ~Skin() = default;
  Skin(const Skin&) = delete;
  Skin& operator=(const Skin&) = delete;

  // One hook per key; a second registration replaces the first.
  void registerHook(const std::string& key, Hook hook);
  // Detaches, then watches `root`: scans it now if it is on the stage, and
  // every object added below it later.
  void attach(const std::shared_ptr<runtime::DisplayObjectContainer>& root);
  void detach();
  // Runs again the hook last applied to every hooked object still alive.
  void refresh();

  // The keys that match a path: those that end it and occur nowhere earlier.
  std::vector<std::string> matchingKeys(const std::string& path) const;

  // While held (a replay), objects added below the root are not scanned;
  // the last release scans the root once if anything was added meanwhile.
  class Hold {
   public:
    explicit Hold(std::shared_ptr<Skin> skin);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    std::shared_ptr<Skin> skin_;
  };

 private:
  struct Hooked {
    std::weak_ptr<runtime::DisplayObject> object;
    std::string key;
  };

  void scan(const std::shared_ptr<runtime::DisplayObject>& object, const std::string& prefix);
  void scan(const std::shared_ptr<runtime::DisplayObject>& object, std::string& path, bool watch);
  // Whether some key could end a path whose last name is this one.
  bool mayEnd(std::string_view name) const;
  void onAdded(runtime::DisplayObject& object);
  // Hears what is added below the root from now on.
  void listen(runtime::DisplayObjectContainer& root);

  std::map<std::string, Hook> hooks_;
  // The keys by the name they end with (after their last "."), and the keys
  // without a "." (they end a name): only those can match a path.
  std::map<std::string, std::vector<std::string>, std::less<>> keysByLastName_;
  std::vector<std::string> nameEndings_;
  int holds_ = 0;
  bool addedWhileHeld_ = false;
  std::unordered_map<const runtime::DisplayObject*, Hooked> hooked_;
  // The children a scan has yet to visit, each container's on top of its
  // parent's: one buffer for the whole walk.
  std::vector<std::shared_ptr<runtime::DisplayObject>> toVisit_;
  std::weak_ptr<runtime::DisplayObjectContainer> root_;
  runtime::Listener added_;
};

}  // namespace quorvel::escapes
