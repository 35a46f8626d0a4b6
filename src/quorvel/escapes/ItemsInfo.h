#pragma once
#include <map>
#include <string>

namespace quorvel::escapes {

// The names the tooltip shows for inventory items, keyed by the item's asset
// name ("Room2Items_bucket").
class ItemsInfo {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  static const Table& table();
  // The display name of an item, or the empty text for an unknown key.
  static const std::string& nameOf(const std::string& assetName);
};

}  // namespace quorvel::escapes
