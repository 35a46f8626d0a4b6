#include "com/zub/sdk/billing/SDKManager.h"

namespace com::zub::sdk::billing {

SDKManager& SDKManager::getInstance() {
  static SDKManager instance;
  return instance;
}

}  // namespace com::zub::sdk::billing
