#include "quorvel/escapes/Skin.h"

#include <stdexcept>

#include "quorvel/core/Configuration.h"
#include "runtime/Event.h"
#include "runtime/Trace.h"

namespace quorvel::escapes {

using runtime::DisplayObject;
using runtime::DisplayObjectContainer;

void Skin::registerHook(const std::string& key, Hook hook) { hooks_[key] = std::move(hook); }

void Skin::attach(const std::shared_ptr<DisplayObjectContainer>& root) {
  detach();
  root_ = root;
  if (!root) return;
  if (root->stage()) scan(root, "");
  added_ = root->addEventListener(runtime::Event::ADDED, [this](runtime::Event& event) {
    if (auto* object = event.targetAs<DisplayObject>()) onAdded(*object);
  });
}

void Skin::detach() {
  added_.reset();
  root_.reset();
  hooked_.clear();
}

void Skin::refresh() {
  // A hook may add objects (and so hook them): run over a copy.
  const auto hooked = hooked_;
  for (const auto& [address, entry] : hooked) {
    const auto object = entry.object.lock();
    const auto hook = hooks_.find(entry.key);
    if (object && hook != hooks_.end()) hook->second(object);
  }
}

std::vector<std::string> Skin::matchingKeys(const std::string& path) const {
  std::vector<std::string> keys;
  for (const auto& [key, hook] : hooks_) {
    if (key.size() <= path.size() && path.find(key) == path.size() - key.size()) keys.push_back(key);
  }
  return keys;
}

void Skin::scan(const std::shared_ptr<DisplayObject>& object, const std::string& prefix) {
  const std::string path = prefix + "." + object->name();
  resolve(object, path);
  if (!object->isContainer()) return;
  // Copy: a hook may add or remove children while they are scanned.
  const auto children = static_cast<DisplayObjectContainer&>(*object).children();
  for (const auto& child : children) scan(child, path);
}

void Skin::resolve(const std::shared_ptr<DisplayObject>& object, const std::string& path) {
  if (core::Configuration::get().debugSkinWatcher) runtime::trace(path);
  for (const std::string& key : matchingKeys(path)) {
    hooked_[object.get()] = {object, key};
    hooks_.at(key)(object);
  }
}

void Skin::onAdded(DisplayObject& object) {
  const auto root = root_.lock();
  if (!root || !root->stage()) return;
  if (&object == root.get()) {
    scan(root, "");
    return;
  }
  std::string prefix;
  for (const DisplayObject* up = object.parent(); up != root.get(); up = up->parent()) {
    if (!up) throw std::logic_error("");
    prefix = "." + up->name() + prefix;
  }
  scan(object.shared(), "." + root->name() + prefix);
}

}  // namespace quorvel::escapes
