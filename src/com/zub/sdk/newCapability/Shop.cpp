/*
 * Connects the shop popup's two buttons to closing it and to the SDK's rewarded video.
 */
#include "com/zub/sdk/newCapability/Shop.h"

#include "com/zub/sdk/billing/SDKManager.h"
#include "com/zub/sdk/extension/ZubSDKInterface.h"
#include "quorvel/scenes/ShopScreen.h"
#include "quorvel/viewFramework/ViewContext.h"

namespace com::zub::sdk::newCapability {

Shop::Shop(quorvel::viewFramework::ViewContext& context)
    : ViewController(context), screen_(quorvel::scenes::ShopScreen::create(context.screenPackage())) {
  _view = screen_;
  auto& sdk = billing::SDKManager::getInstance();
  onTap(screen_->shop_close, [this] { close(); });
  // It reaches past the 960-wide layout's right edge: kept inside what shows.
  keepAlongRightEdge(screen_->shop_close);
  // The video is requested before the popup closes; nothing here waits for its outcome.
  onTap(screen_->free, [this, &sdk] {
    sdk.zub_showVideo();
    close();
  });
  // The flag is read once, while the popup is built, so nothing here updates the button if it
  // changes later.
  if (!extension::ZubSDKInterface::isTruthy(sdk.zub_getVideoFlag())) screen_->free->changeEnabledState(false, false);
}

}  // namespace com::zub::sdk::newCapability
