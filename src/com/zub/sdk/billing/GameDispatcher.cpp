/*
 * Looks the bus up in the session at each call, keeping no reference here.
 */
#include "com/zub/sdk/billing/GameDispatcher.h"

#include "quorvel/core/Session.h"

namespace com::zub::sdk::billing {

runtime::EventDispatcher& GameDispatcher::dispatcher() {
  return quorvel::core::Session::get<runtime::EventDispatcher>();
}

}  // namespace com::zub::sdk::billing
