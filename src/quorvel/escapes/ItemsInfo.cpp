/*
 * Holds the display names of the inventory items, grouped by room, and looks them up by asset
 * name. The first lookup builds one sorted map from the lists below, and later calls read that
 * same map. A key is the document name, an underscore and the object name, so the same object name
 * can mean different things in different rooms. An unknown key gives an empty text instead of an
 * error.
 */
#include "quorvel/escapes/ItemsInfo.h"

#include <initializer_list>
#include <utility>

namespace quorvel::escapes {

namespace {

using Names = std::initializer_list<std::pair<const char*, const char*>>;

// Joins the document and each object name into a full key: "Room2Items" with {"bucket", "Bucket"}
// stores "Room2Items_bucket" -> "Bucket". The document has to be a std::string here, because two
// plain character pointers could not be joined with +. The map makes its own strings, so the list
// may vanish after the call. If a key is already in the table, emplace leaves the first name in
// place and drops the later one without a word.
void addDocument(ItemsInfo::Table& table, const std::string& document, Names names) {
  for (const auto& [object, name] : names) table.emplace(document + "_" + object, name);
}

// A new item needs its entry under the right document, or nameOf returns an empty text for it. The
// order of the calls and of the entries does not matter for lookups, since the map sorts by key.
ItemsInfo::Table build() {
  ItemsInfo::Table t;
  // Each state of an item is an entry of its own: "Room1Items_flashlight" reads "Flashlight",
  // while "Room1Items_flashlightWorking" reads "Lit torch".
  addDocument(t, "Room1Items", {{"gun", "Gun"}, {"battery", "Battery"}, {"flashlight", "Flashlight"},
                                {"flashlightWorking", "Lit torch"}});
  addDocument(t, "Room2Items", {{"axe", "Axe"}, {"sharpAxe", "Sharp axe"}, {"stone", "Whetstone"},
                                {"shovel", "Shovel"}, {"bucket", "Bucket"}, {"bucketWater", "Water bucket"}});
  addDocument(t, "Room3Items", {{"key", "Key"}, {"pump", "Pump"}, {"crane", "Jack"}, {"tire", "Tyre"},
                                {"rock", "Rock"}, {"emptyGasContainer", "Empty can"},
                                {"fullGasContainer", "Fuel can"}});
  addDocument(t, "Room4Items", {{"crookedKey", "Bent key"}, {"key", "Key"}, {"iceCubes", "Ice cubes"},
                                {"fan", "Fan"}, {"iron", "Iron"}, {"fireExtinguisher", "Extinguisher"},
                                {"handle", "Handle"}, {"fireExtinguisherWorking", "Full extinguisher"}});
  // Lookups compare keys character by character, so changing the spelling of a key such as
  // "brideLever" changes which asset name it answers to. The display name beside it can be edited
  // freely.
  addDocument(t, "Room5Items", {{"stick", "Stick"}, {"brideLever", "Bridge lever"}, {"wood", "Wood"},
                                {"rope", "Rope"}, {"hook", "Hook"}, {"stickAndHook", "Hook on a stick"},
                                {"knife", "Knife"}});
  addDocument(t, "Room6Items", {{"can", "Oil can"}, {"robot", "Toy robot"}, {"screwdriver", "Screwdriver"},
                                {"gloves", "Gloves"}, {"cogs", "Cogs"}, {"key", "Key"}});
  // The prefix keeps equal object names apart: "can" is "Bucket" here, but "Oil can" under
  // Room6Items.
  addDocument(t, "Room7Items", {{"axe", "Axe"}, {"vave", "Valve wheel"}, {"key", "Key"}, {"can", "Bucket"},
                                {"canFill", "Fuel bucket"}, {"cabel", "Cable"}, {"wood", "Wood"},
                                {"cleanNote", "Clean note"}, {"dirtyNote", "Dirty note"}});
  addDocument(t, "Room8Items", {{"cogwheel", "Cogwheel"}, {"tube", "Tube"}, {"cvicange", "Clamp"},
                                {"hammer", "Hammer"}, {"fixCable", "Tape"}, {"saw", "Saw"}, {"wedge", "Wedge"},
                                {"hamerAndWedge", "Hammer and wedge"}, {"crowbar", "Crowbar"},
                                {"cabelForDoor", "Door cable"}, {"cableFixed", "Mended cable"}});
  // Case counts too: "Room9Items_Wheel" is found, "Room9Items_wheel" is not.
  addDocument(t, "Room9Items", {{"Wheel", "Wheel"}, {"pincers", "Pincers"}, {"toyTrain", "Toy train"},
                                {"ball", "Ball"}, {"ballWithWater", "Water ball"}, {"books", "Books"},
                                {"screwdriver", "Screwdriver"}, {"lever", "Lever"}, {"solved", "Card"}});
  addDocument(t, "Room10Items", {{"corks", "Corks"}, {"sponge", "Sponge"}, {"battery", "Battery"},
                                 {"key", "Key"}, {"lever", "Lever"}, {"scissors", "Scissors"},
                                 {"paddle", "Paddle"}, {"rope", "Rope"}, {"bucket", "Bucket"},
                                 {"RopeWithBucket", "Bucket on a rope"}, {"bucketWithToxic", "Toxic bucket"},
                                 {"gloves", "Gloves"}, {"spongeToxic", "Toxic sponge"}});
  addDocument(t, "Room11Items", {{"glass", "Glass"}, {"book", "Book"}, {"arrow", "Arrow"}, {"paint", "Paint"},
                                 {"key", "Key"}, {"rosette", "Rosette"}, {"chalice", "Chalice"},
                                 {"candle", "Candle"}, {"chaliceCandle", "Chalice and candle"},
                                 {"chaliceWax", "Wax chalice"}});
  addDocument(t, "Room12Items", {{"syringe", "Syringe"}, {"syringeBlood", "Blood sample"},
                                 {"antibody", "Antibody"}, {"scalpel", "Scalpel"}, {"knob", "Knob"},
                                 {"iv", "Drip bag"}, {"tape", "Tape"}, {"bowlIv", "Filled bowl"},
                                 {"bowl", "Bowl"}});
  // Three separate batteries are listed here, under "lightbattery", "pickBaterry" and "battery",
  // each with its own display name.
  addDocument(t, "Room13Items", {{"lightbattery", "Lamp battery"}, {"light", "Lamp"},
                                 {"workingLight", "Working lamp"}, {"passCard", "Pass card"},
                                 {"pourIn", "Water jug"}, {"ledder", "Ladder"}, {"pincers", "Pincers"},
                                 {"pickBaterry", "Spare battery"}, {"battery", "Battery"},
                                 {"circuit", "Circuit"}});
  addDocument(t, "Room14Items", {{"ticket", "Ticket"}, {"coin", "Coin"}, {"pincers", "Pincers"},
                                 {"vave", "Valve wheel"}, {"pen", "Pen"}, {"button", "Button"}, {"key", "Key"},
                                 {"knife", "Knife"}, {"bottle", "Bottle"}});
  // The gun has three entries, one for each stage: "gun", "gunSpring" and "gunSpringBolts".
  addDocument(t, "Room15Items", {{"gun", "Flare gun"}, {"metalplate", "Metal plate"},
                                 {"screwkey", "Spanner"}, {"staircase", "Steps"}, {"ethanol", "Ethanol"},
                                 {"fuel", "Fuel"}, {"spring", "Spring"}, {"bolts", "Bolts"},
                                 {"gunSpring", "Gun and spring"}, {"glass", "Glass"}, {"antenna", "Antenna"},
                                 {"gunSpringBolts", "Mended gun"}});
  addDocument(t, "Room16Items", {{"cardCabin", "Cabin card"}, {"knife", "Knife"},
                                 {"phoneNoBattery", "Dead phone"}, {"phoneWithBattery", "Phone"},
                                 {"usbCable", "USB cable"}, {"battery", "Battery"}, {"coin", "Coin"},
                                 {"note", "Note"}});
  addDocument(t, "Room17Items", {{"crowbar", "Crowbar"}, {"screwdriver", "Screwdriver"},
                                 {"fittings", "Fittings"}, {"hose", "Hose"}, {"hoseFittings", "Fitted hose"},
                                 {"key", "Key"}, {"chainSproket", "Chain sprocket"}, {"canister", "Canister"},
                                 {"canisterFull", "Full canister"}, {"note", "Note"}});
  addDocument(t, "Room18Items", {{"picture", "Picture"}, {"remoteNoBattery", "Dead remote"},
                                 {"remoteWorking", "Remote"}, {"canOpener", "Can opener"},
                                 {"dogFood", "Dog food"}, {"openDogFood", "Open dog food"},
                                 {"dogFoodTake", "Warm dog food"}, {"cuttersLocker", "Cutter blade"},
                                 {"cutterKitchen", "Cutter grip"}, {"cuttersCombo", "Cutters"},
                                 {"batterys", "Batteries"}, {"keySafe", "Safe key"}});
  // This document has no plain room number in its name; the full prefix is still
  // "RoomSpecial1Items_", as in "RoomSpecial1Items_coin".
  addDocument(t, "RoomSpecial1Items", {{"blowTorchLit", "Lit blowtorch"}, {"blowTorchFilling", "Torch gas"},
                                       {"blowTorch", "Blowtorch"}, {"powerCord", "Power cord"},
                                       {"paper", "Paper"}, {"paperHint", "Stamped paper"}, {"coin", "Coin"},
                                       {"puzzleElement", "Puzzle piece"}, {"ticket", "Ticket"},
                                       {"stampWithInk", "Inked stamp"}, {"stamp", "Stamp"},
                                       {"balanceSheet", "Balance sheet"}, {"ropeAndHook", "Grappling hook"},
                                       {"hook", "Hook"}, {"rope", "Rope"}, {"key", "Key"},
                                       {"bigDrill", "Big drill"}, {"magnet", "Magnet"},
                                       {"diamond", "Diamond"}});
  return t;
}

}  // namespace

const ItemsInfo::Table& ItemsInfo::table() {
  // A function-local static is built on the first call and then kept to the end of the program;
  // the language makes that first build happen once, even if several threads arrive together. As
  // the table is const from then on, references to its names stay valid.
  static const Table table = build();
  return table;
}

const std::string& ItemsInfo::nameOf(const std::string& assetName) {
  // The function returns a reference, so the empty answer must outlive the call; a temporary
  // string would leave the caller with a dangling reference.
  static const std::string none;
  const auto& t = table();
  const auto it = t.find(assetName);
  // Callers can tell an unknown item only by the empty text. For example, "Room2Items_axe" gives
  // "Axe", while a bare "axe" without its document gives the empty text.
  return it == t.end() ? none : it->second;
}

}  // namespace quorvel::escapes
