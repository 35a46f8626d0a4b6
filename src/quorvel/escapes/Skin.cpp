#include "quorvel/escapes/Skin.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "quorvel/core/Configuration.h"
#include "runtime/Event.h"
#include "runtime/Trace.h"

namespace quorvel::escapes {

using runtime::DisplayObject;
using runtime::DisplayObjectContainer;

void Skin::registerHook(const std::string& key, Hook hook) {
  const bool known = hooks_.contains(key);
  hooks_[key] = std::move(hook);
  if (known) return;
  const auto dot = key.rfind('.');
  if (dot == std::string::npos) nameEndings_.push_back(key);
  else keysByLastName_[key.substr(dot + 1)].push_back(key);
}

void Skin::attach(const std::shared_ptr<DisplayObjectContainer>& root) {
  detach();
  root_ = root;
  if (!root) return;
  if (root->stage()) scan(root, "");
  listen(*root);
}

void Skin::listen(DisplayObjectContainer& root) {
  added_ = root.addEventListener(runtime::Event::ADDED, [this](runtime::Event& event) {
    if (holds_ > 0) {
      // The root is scanned when the hold ends: until then the skin need
      // hear no more (a replay adds scenes by the thousand).
      addedWhileHeld_ = true;
      added_.reset();
      return;
    }
    if (auto* object = event.targetAs<DisplayObject>()) onAdded(*object);
  });
}

void Skin::detach() {
  added_.reset();
  root_.reset();
  addedWhileHeld_ = false;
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

// A key that ends a path ends its last name too, from its own last "." on;
// a key without one ends the name itself.
std::vector<std::string> Skin::matchingKeys(const std::string& path) const {
  const auto dot = path.rfind('.');
  const std::string_view name = dot == std::string::npos ? std::string_view(path) : std::string_view(path).substr(dot + 1);
  const auto matches = [&path](const std::string& key) {
    return key.size() <= path.size() && path.find(key) == path.size() - key.size();
  };
  std::vector<std::string> keys;
  if (const auto found = keysByLastName_.find(name); found != keysByLastName_.end())
    for (const std::string& key : found->second)
      if (matches(key)) keys.push_back(key);
  for (const std::string& key : nameEndings_)
    if (name.ends_with(key) && matches(key)) keys.push_back(key);
  std::sort(keys.begin(), keys.end());  // in the order of the hook table
  return keys;
}

Skin::Hold::Hold(std::shared_ptr<Skin> skin) : skin_(std::move(skin)) {
  if (skin_) ++skin_->holds_;
}

Skin::Hold::~Hold() {
  if (!skin_ || --skin_->holds_ > 0 || !skin_->addedWhileHeld_) return;
  skin_->addedWhileHeld_ = false;
  const auto root = skin_->root_.lock();
  if (!root) return;
  skin_->listen(*root);
  if (root->stage()) skin_->scan(root, "");
}

void Skin::scan(const std::shared_ptr<DisplayObject>& object, const std::string& prefix) {
  std::string path = prefix;
  scan(object, path, core::Configuration::get().debugSkinWatcher);
}

// One path buffer for the whole walk: each object adds its name and takes
// it off again; only a name some key could end is matched against the keys.
void Skin::scan(const std::shared_ptr<DisplayObject>& object, std::string& path, bool watch) {
  const std::size_t mark = path.size();
  path += '.';
  path += object->name();
  if (watch) runtime::trace(path);
  if (mayEnd(object->name()))
    for (const std::string& key : matchingKeys(path)) {
      hooked_[object.get()] = {object, key};
      hooks_.at(key)(object);
    }
  if (object->isContainer()) {
    // The children as they are now: a hook may add or remove some while
    // they are scanned. Each is taken out before its turn, as the buffer
    // grows under it.
    const auto& children = static_cast<DisplayObjectContainer&>(*object).children();
    const std::size_t first = toVisit_.size();
    toVisit_.insert(toVisit_.end(), children.begin(), children.end());
    const std::size_t end = toVisit_.size();
    for (std::size_t i = first; i < end; ++i) {
      const auto child = std::move(toVisit_[i]);
      scan(child, path, watch);
    }
    toVisit_.resize(first);
  }
  path.resize(mark);
}

bool Skin::mayEnd(std::string_view name) const {
  if (keysByLastName_.contains(name)) return true;
  return std::any_of(nameEndings_.begin(), nameEndings_.end(), [name](const std::string& key) { return name.ends_with(key); });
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
