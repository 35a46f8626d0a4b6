#pragma once

namespace com::zub::sdk::billing {

// The game's single entry to the publisher's services. This edition shows an
// advert banner below every room.
class SDKManager {
 public:
  static SDKManager& getInstance();

  bool zub_getBannerFlag() const { return true; }

 private:
  SDKManager() = default;
};

}  // namespace com::zub::sdk::billing
