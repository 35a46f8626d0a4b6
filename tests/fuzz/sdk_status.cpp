// The publisher SDK's status messages: the first byte picks the code, the
// rest is the level, which the bridge traces (blanked) and reads as JSON,
// and the facade turns into tips, video and gift results.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "com/zub/sdk/billing/SDKManager.h"
#include "com/zub/sdk/extension/SimulatedZubSDK.h"
#include "com/zub/sdk/extension/ZubSDKInterface.h"
#include "runtime/Files.h"

namespace {

using com::zub::sdk::extension::SimulatedZubSDK;
using com::zub::sdk::extension::ZubSDKInterface;

SimulatedZubSDK& simulator() { return dynamic_cast<SimulatedZubSDK&>(ZubSDKInterface::getInstance().context()); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  runtime::Files::setStorageDirectory(fuzzsupport::scratch());
  com::zub::sdk::billing::SDKManager::getInstance();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const codes[] = {"OnInitSuc", "OnLoginSuc", "OnLogout", "OnPlayVideoSuc",
                                      "OnGetAdsInfo", "OnGetGiftResult", "OnUnknown"};
  if (size == 0) return 0;
  // No answers of its own: only the fuzzed message comes back.
  simulator().setAnswers({{"init", false}, {"login", nullptr}, {"video", nullptr}, {"gift", nullptr}});
  simulator().sendStatus(codes[data[0] % std::size(codes)], std::string(fuzzsupport::text(data + 1, size - 1)));
  runtime::MainThreadQueue::shared().drain();
  return 0;
}
