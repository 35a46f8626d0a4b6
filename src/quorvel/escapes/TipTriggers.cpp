/*
 * Builds the three lookup tables that turn a change in the scene or the inventory into a completed
 * tip step. Game::objectStateChanged, itemAdded and itemRemoved each search one of them through
 * fire, which hands the step of an exact match to passAnswer. Steps count from 0 within a room,
 * and passAnswer applies the number to the room that is current at that moment; the room in the
 * key serves only to tell keys apart. A new row may stand anywhere in its table, but its key must
 * be unique there.
 */
#include <algorithm>

#include "quorvel/escapes/Game.h"

// Which action completes which walkthrough step. Each row lists one room's
// triggers in step order; the tables are sorted by key at compile time so
// that a lookup is a binary search. A room's last step, leaving it, has no
// trigger: finishing the room is all that is left then.

namespace quorvel::escapes {
namespace {

// Takes the table by value, so the sort works on its own copy and the result can initialize a
// constexpr constant. N comes from std::to_array counting the rows, so adding or removing a row
// needs no size changed by hand.
template <std::size_t N>
constexpr std::array<Game::Trigger, N> sorted(std::array<Game::Trigger, N> table) {
  // The order must be the one that fire assumes in its lower_bound: the default less on
  // Trigger::key. It compares characters, not room numbers, so Room10 keys come before Room2 keys
  // and capitals before small letters. The Room2Items rows of the added table, for example, end up
  // as axe 4, bucket 0, bucketWater 1, sharpAxe 7, shovel 2, stone 6. With another comparison
  // here, the binary search could miss keys that are present.
  std::ranges::sort(table, {}, &Game::Trigger::key);
  return table;
}

// Expects a table that has been through sorted: only neighbours are compared, so two equal keys
// with another key between them would go unnoticed. An empty table counts as unique.
template <std::size_t N>
constexpr bool keysUnique(const std::array<Game::Trigger, N>& table) {
  // Reaching the end means that no two neighbours share a key. Uniqueness matters because
  // lower_bound stops at the first match: of two rows with one key, only one step could ever be
  // completed.
  return std::ranges::adjacent_find(table, {}, &Game::Trigger::key) == table.end();
}

// Shown or hidden scene objects.
constexpr auto objects = sorted(std::to_array<Game::Trigger>({
    {"Room2Mountain.entrance.show", 3}, {"Room2Cave.diamond.hide", 5},
    {"Room3LicensePlate.diamond.hide", 2}, {"Room3Tire.takeTire.hide", 7},
    {"Room3Inside.keyhole.show", 12},
    {"Room5Main.minigame.hide", 0}, {"Room5Right.diamond1.hide", 3},
    {"Room5ExitRoom.diamond2.hide", 12},
    {"Room6Radio.bench.show", 3}, {"Room6Door.keyhole.show", 9},
    {"Room7DriversCab.diamond.hide", 2},
    {"Room8Locker.diamond.hide", 10}, {"Room8Left.doorExit.show", 14},
    {"Room9Left.diamond.hide", 2}, {"Room9Storage.powerBox.show", 14},
    {"Room9Storage.doorExit.show", 17},
    {"Room10Right.diamond2.hide", 2}, {"Room10Bridge.diamond1.hide", 10},
    {"Room11Pews.diamond.hide", 3}, {"Room11Tomb.tombSwitch.show", 5},
    {"Room11Library.rosette.show", 15},
    {"Room12Cabinet.diamond.hide", 10}, {"Room12Door.doorOpen.show", 15},
    {"Room13Main.opened.show", 5}, {"Room13Generator.water.show", 8},
    {"Room13TopOfGenerator.diamond.hide", 9}, {"Room13InsideGenerator.afterWater.show", 15},
    {"Room14Main.press.hide", 0}, {"Room14PowerRoom.doorOpened.show", 9},
    {"Room14Exit.diamond.hide", 14},
    {"Room15PlaneOne.diamond.hide", 3}, {"Room15Cockpit.navigationOk.show", 18},
    {"Room16Cockpit.knobsSuccess.show", 11}, {"Room16Cockpit.compassSuccess.show", 12},
    {"Room16Cockpit.buttonsSuccess.show", 13},
    {"Room17MainDoor.mainDoor.show", 6}, {"Room17Inside.supplyDoor.show", 7},
    {"Room17SupplyRoom.wiringPanelOpen.hide", 15},
    {"Room18PictureSafe.pictureSafeKey.show", 1}, {"Room18RearDoor.exitDoor.show", 14},
    {"RoomSpecial1Floor.cordConnected.show", 4}, {"RoomSpecial1Floor.button.hide", 6},
    {"RoomSpecial1GridPuzzle.hintA.hide", 18}, {"RoomSpecial1Treasury.vaultOpen.show", 25},
}));

// Items that the inventory gains, by asset name.
constexpr auto added = sorted(std::to_array<Game::Trigger>({
    {"Room2Items_bucket", 0}, {"Room2Items_bucketWater", 1}, {"Room2Items_shovel", 2},
    {"Room2Items_axe", 4}, {"Room2Items_stone", 6}, {"Room2Items_sharpAxe", 7},
    {"Room3Items_emptyGasContainer", 0}, {"Room3Items_pump", 1}, {"Room3Items_rock", 3},
    {"Room3Items_key", 4}, {"Room3Items_crane", 5}, {"Room3Items_tire", 6},
    {"Room3Items_fullGasContainer", 10},
    {"Room4Items_fan", 0}, {"Room4Items_fireExtinguisher", 1}, {"Room4Items_iceCubes", 2},
    {"Room4Items_iron", 3}, {"Room4Items_handle", 4}, {"Room4Items_fireExtinguisherWorking", 5},
    {"Room4Items_crookedKey", 8}, {"Room4Items_key", 10},
    {"Room5Items_knife", 1}, {"Room5Items_wood", 2}, {"Room5Items_hook", 5},
    {"Room5Items_rope", 6}, {"Room5Items_stick", 7}, {"Room5Items_stickAndHook", 8},
    {"Room5Items_brideLever", 9},
    {"Room6Items_robot", 0}, {"Room6Items_gloves", 1}, {"Room6Items_can", 2},
    {"Room6Items_screwdriver", 4}, {"Room6Items_cogs", 5}, {"Room6Items_key", 8},
    {"Room7Items_wood", 0}, {"Room7Items_dirtyNote", 1}, {"Room7Items_can", 4},
    {"Room7Items_axe", 5}, {"Room7Items_vave", 6}, {"Room7Items_cleanNote", 8},
    {"Room7Items_canFill", 9}, {"Room7Items_cabel", 10}, {"Room7Items_key", 12},
    {"Room8Items_hammer", 0}, {"Room8Items_wedge", 1}, {"Room8Items_crowbar", 2},
    {"Room8Items_saw", 3}, {"Room8Items_cogwheel", 4}, {"Room8Items_tube", 5},
    {"Room8Items_hamerAndWedge", 6}, {"Room8Items_cvicange", 7}, {"Room8Items_cabelForDoor", 8},
    {"Room8Items_fixCable", 9}, {"Room8Items_cableFixed", 12},
    {"Room9Items_Wheel", 0}, {"Room9Items_toyTrain", 1}, {"Room9Items_lever", 3},
    {"Room9Items_pincers", 5}, {"Room9Items_screwdriver", 6}, {"Room9Items_books", 7},
    {"Room9Items_solved", 8}, {"Room9Items_ball", 10}, {"Room9Items_ballWithWater", 11},
    {"Room10Items_bucket", 0}, {"Room10Items_corks", 1}, {"Room10Items_rope", 3},
    {"Room10Items_battery", 4}, {"Room10Items_sponge", 5}, {"Room10Items_RopeWithBucket", 6},
    {"Room10Items_bucketWithToxic", 7}, {"Room10Items_scissors", 9}, {"Room10Items_key", 13},
    {"Room10Items_lever", 16}, {"Room10Items_gloves", 17}, {"Room10Items_spongeToxic", 18},
    {"Room10Items_paddle", 19},
    {"Room11Items_paint", 0}, {"Room11Items_book", 1}, {"Room11Items_arrow", 2},
    {"Room11Items_glass", 4}, {"Room11Items_chalice", 6}, {"Room11Items_candle", 7},
    {"Room11Items_chaliceCandle", 8}, {"Room11Items_chaliceWax", 10}, {"Room11Items_rosette", 12},
    {"Room11Items_key", 13},
    {"Room12Items_syringe", 0}, {"Room12Items_iv", 1}, {"Room12Items_tape", 2},
    {"Room12Items_scalpel", 3}, {"Room12Items_bowl", 4}, {"Room12Items_bowlIv", 7},
    {"Room12Items_antibody", 9}, {"Room12Items_knob", 13},
    {"Room13Items_pincers", 0}, {"Room13Items_circuit", 1}, {"Room13Items_lightbattery", 2},
    {"Room13Items_light", 3}, {"Room13Items_ledder", 6}, {"Room13Items_workingLight", 10},
    {"Room13Items_pourIn", 11}, {"Room13Items_battery", 13}, {"Room13Items_pickBaterry", 14},
    {"Room13Items_passCard", 16},
    {"Room14Items_ticket", 1}, {"Room14Items_pen", 3}, {"Room14Items_coin", 4},
    {"Room14Items_knife", 5}, {"Room14Items_button", 6}, {"Room14Items_key", 8},
    {"Room14Items_bottle", 11}, {"Room14Items_pincers", 13}, {"Room14Items_vave", 15},
    {"Room15Items_ethanol", 0}, {"Room15Items_gun", 1}, {"Room15Items_metalplate", 2},
    {"Room15Items_glass", 4}, {"Room15Items_spring", 5}, {"Room15Items_staircase", 6},
    {"Room15Items_screwkey", 8}, {"Room15Items_bolts", 11}, {"Room15Items_fuel", 12},
    {"Room15Items_gunSpringBolts", 13}, {"Room15Items_antenna", 15},
    {"Room16Items_coin", 0}, {"Room16Items_cardCabin", 1}, {"Room16Items_phoneNoBattery", 2},
    {"Room16Items_knife", 3}, {"Room16Items_battery", 4}, {"Room16Items_usbCable", 5},
    {"Room16Items_phoneWithBattery", 6}, {"Room16Items_note", 10},
    {"Room17Items_crowbar", 0}, {"Room17Items_hose", 1}, {"Room17Items_key", 2},
    {"Room17Items_chainSproket", 3}, {"Room17Items_note", 4}, {"Room17Items_canister", 8},
    {"Room17Items_fittings", 9}, {"Room17Items_hoseFittings", 10},
    {"Room17Items_canisterFull", 13},
    {"Room18Items_picture", 0}, {"Room18Items_keySafe", 2}, {"Room18Items_cuttersLocker", 3},
    {"Room18Items_remoteNoBattery", 4}, {"Room18Items_cutterKitchen", 5},
    {"Room18Items_dogFood", 6}, {"Room18Items_canOpener", 7}, {"Room18Items_openDogFood", 8},
    {"Room18Items_dogFoodTake", 9}, {"Room18Items_cuttersCombo", 10}, {"Room18Items_batterys", 12},
    {"Room18Items_remoteWorking", 13},
    {"RoomSpecial1Items_coin", 0}, {"RoomSpecial1Items_powerCord", 1},
    {"RoomSpecial1Items_puzzleElement", 2}, {"RoomSpecial1Items_ticket", 5},
    {"RoomSpecial1Items_paper", 8}, {"RoomSpecial1Items_rope", 9},
    {"RoomSpecial1Items_blowTorch", 10}, {"RoomSpecial1Items_hook", 11},
    {"RoomSpecial1Items_ropeAndHook", 12}, {"RoomSpecial1Items_balanceSheet", 14},
    {"RoomSpecial1Items_blowTorchFilling", 15}, {"RoomSpecial1Items_blowTorchLit", 16},
    {"RoomSpecial1Items_magnet", 19}, {"RoomSpecial1Items_key", 20},
    {"RoomSpecial1Items_stamp", 21}, {"RoomSpecial1Items_diamond", 22},
    {"RoomSpecial1Items_stampWithInk", 23}, {"RoomSpecial1Items_paperHint", 24},
    {"RoomSpecial1Items_bigDrill", 26},
}));

// Items that leave the inventory: used up, combined or taken out for a zoom.
constexpr auto removed = sorted(std::to_array<Game::Trigger>({
    {"Room3Items_tire", 8}, {"Room3Items_pump", 9}, {"Room3Items_fullGasContainer", 11},
    {"Room4Items_iceCubes", 6}, {"Room4Items_fireExtinguisherWorking", 7},
    {"Room4Items_crookedKey", 9},
    {"Room5Items_wood", 4}, {"Room5Items_brideLever", 10}, {"Room5Items_rope", 11},
    {"Room5Items_knife", 13},
    {"Room6Items_gloves", 6}, {"Room6Items_screwdriver", 7},
    {"Room7Items_wood", 3}, {"Room7Items_vave", 7}, {"Room7Items_cabel", 11},
    {"Room8Items_crowbar", 11}, {"Room8Items_cvicange", 13},
    {"Room9Items_Wheel", 4}, {"Room9Items_solved", 9}, {"Room9Items_books", 12},
    {"Room9Items_screwdriver", 13}, {"Room9Items_ballWithWater", 15}, {"Room9Items_pincers", 16},
    {"Room10Items_battery", 8}, {"Room10Items_bucketWithToxic", 11}, {"Room10Items_sponge", 12},
    {"Room10Items_key", 14}, {"Room10Items_corks", 15},
    {"Room11Items_book", 9}, {"Room11Items_paint", 11}, {"Room11Items_key", 14},
    {"Room12Items_scalpel", 5}, {"Room12Items_tape", 6}, {"Room12Items_bowlIv", 8},
    {"Room12Items_syringeBlood", 11}, {"Room12Items_antibody", 12}, {"Room12Items_knob", 14},
    {"Room13Items_pincers", 4}, {"Room13Items_ledder", 7}, {"Room13Items_pourIn", 12},
    {"Room14Items_ticket", 2}, {"Room14Items_button", 7}, {"Room14Items_coin", 10},
    {"Room14Items_key", 12}, {"Room14Items_vave", 16},
    {"Room15Items_staircase", 7}, {"Room15Items_metalplate", 9}, {"Room15Items_ethanol", 10},
    {"Room15Items_gunSpringBolts", 14}, {"Room15Items_fuel", 16}, {"Room15Items_antenna", 17},
    {"Room16Items_usbCable", 7}, {"Room16Items_phoneWithBattery", 8}, {"Room16Items_cardCabin", 9},
    {"Room17Items_screwdriver", 5}, {"Room17Items_hoseFittings", 11},
    {"Room17Items_chainSproket", 12}, {"Room17Items_canisterFull", 14},
    {"Room18Items_cuttersCombo", 11},
    {"RoomSpecial1Items_powerCord", 3}, {"RoomSpecial1Items_ticket", 7},
    {"RoomSpecial1Items_ropeAndHook", 13}, {"RoomSpecial1Items_blowTorchLit", 17},
}));

// A key entered twice in one table stops the build here. The tables are checked one by one,
// because the same item may stand in two of them: Room3Items_pump completes step 1 when it is
// gained and step 9 when it leaves. Step numbers and spelling are not checked; a key that no
// caller passes never matches, and mark ignores a step beyond the room's list.
static_assert(keysUnique(objects) && keysUnique(added) && keysUnique(removed));

}  // namespace

// The span only points at the constexpr array above, which lives as long as the program, and
// constinit has it set up before any dynamic initialization runs. Passing "Room2Cave.diamond.hide"
// to objectStateChanged finds the row with step 5, so the sixth entry of answerState becomes done
// if it was still open.
constinit const std::span<const Game::Trigger> Game::objectTriggers = objects;
// Steps need not be completed in order: gaining Room2Items_shovel first marks step 2 while steps 0
// and 1 stay open. Gaining the same item again changes nothing, since mark only touches open
// steps, and a step already revealed stays revealed.
constinit const std::span<const Game::Trigger> Game::itemAddedTriggers = added;
// Many items have no row here, and the search must then end without effect. For Room2Items_bucket,
// lower_bound lands on the next larger key, Room3Items_fullGasContainer, and the equality test in
// fire rejects it.
constinit const std::span<const Game::Trigger> Game::itemRemovedTriggers = removed;

}  // namespace quorvel::escapes
