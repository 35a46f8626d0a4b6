#include "com/zub/sdk/billing/GameDispatcher.h"

namespace com::zub::sdk::billing {

runtime::EventDispatcher& GameDispatcher::dispatcher() {
  static runtime::EventDispatcher bus;
  return bus;
}

}  // namespace com::zub::sdk::billing
