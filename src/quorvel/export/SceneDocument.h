#pragma once
#include <memory>
#include <string>
#include <vector>

#include "quorvel/export/ExporterTextField.h"
#include "quorvel/export/IDocument.h"
#include "quorvel/export/InteractiveSprite.h"
#include "quorvel/util/packageFormats/IPackage.h"
#include "runtime/Sprite.h"

namespace quorvel::export_ {

// The base of every generated scene document: a display container holding
// its objects, which it builds in a fixed order into allObjects. The order is
// what the replay stores.
class SceneDocument : public runtime::Sprite, public IDocument {
 public:
  using Object = std::shared_ptr<InteractiveSprite>;
  using Text = std::shared_ptr<ExporterTextField>;

  const std::string& name() const override { return Sprite::name(); }
  std::vector<Object> sharedSprites() const override { return {}; }
  void update(double, double) override {}

  // Every object, by index.
  std::vector<Object> allObjects;
  std::shared_ptr<util::packageFormats::IPackage> packageBacking;

 protected:
  SceneDocument(std::string name, std::shared_ptr<util::packageFormats::IPackage> package)
      : packageBacking(std::move(package)) {
    setName(std::move(name));
  }

  // A tap anywhere in the area is a tap on the owner.
  static void assignHitArea(InteractiveSprite& owner, const Object& area) { owner.setHitArea(area); }
};

}  // namespace quorvel::export_
