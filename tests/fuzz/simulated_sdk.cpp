// simulated-sdk.json in the storage folder: the simulation's answers, read
// when the bridge is made, then asked for by every function that has one
// and sent back as status messages, which the bridge traces.
#include <cstdint>

#include "FuzzSupport.h"
#include "com/zub/sdk/extension/SimulatedZubSDK.h"
#include "com/zub/sdk/extension/ZubSDKInterface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace com::zub::sdk::extension;
  const auto file = fuzzsupport::writeFile(SimulatedZubSDK::SETTINGS_FILE, data, size);
  ZubSDKInterface bridge(SimulatedZubSDK::fromSettingsFile(file));
  bridge.init();
  bridge.login();
  bridge.zub_showVideo();
  bridge.zub_exchangeGift("0");
  bridge.isSupportAccountCenter();
  bridge.isSupportExit();
  for (const auto& flag : {bridge.zub_getIntersFlag(), bridge.zub_getSplashFlag(), bridge.zub_getVideoFlag(),
                           bridge.zub_getRateFlag()})
    ZubSDKInterface::isTruthy(flag);
  runtime::MainThreadQueue::shared().drain();
  return 0;
}
