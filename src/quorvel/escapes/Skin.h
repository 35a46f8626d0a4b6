#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace runtime {
class DisplayObject;
class DisplayObjectContainer;
} // namespace runtime

namespace quorvel::escapes {

// Applies the game's look from outside the engine: watches a display tree
// and calls a hook on every object whose display path (".name" from the
// root down) ends with the hook's key.
class Skin {
public:
    using Hook = std::function<void(const std::shared_ptr<runtime::DisplayObject>&)>;

    Skin();
    virtual ~Skin();
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    // One hook per key; a second registration replaces the first.
    void registerHook(const std::string& key, Hook hook);
    // Detaches, then watches root: scans it now if it is on the stage and
    // every object added below it later.
    void attach(const std::shared_ptr<runtime::DisplayObjectContainer>& root);
    void detach();
    // Runs again the hook last applied to every object still alive.
    void refresh();

    // The hook keys that match a path: those that end it and occur nowhere earlier in it.
    std::vector<std::string> matchingKeys(const std::string& path) const;

private:
    struct Watch;
    struct Hooked {
        std::weak_ptr<runtime::DisplayObject> object;
        std::string key;
    };

    void scan(const std::shared_ptr<runtime::DisplayObject>& object, const std::string& prefix);
    void resolve(const std::shared_ptr<runtime::DisplayObject>& object, const std::string& path);
    void onAdded(const std::shared_ptr<runtime::DisplayObject>& object);

    std::map<std::string, Hook> hooks_;
    std::unordered_map<const runtime::DisplayObject*, Hooked> hooked_;
    std::unique_ptr<Watch> watch_;
};

} // namespace quorvel::escapes
