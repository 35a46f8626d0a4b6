// Selection, combinations, triggers, slots, highlights and the tooltip.
#include <gtest/gtest.h>

#include <set>

#include "FixtureRoom.h"
#include "com/zub/sdk/newCapability/TextBox.h"
#include "quorvel/escapes/ItemsInfo.h"
#include "quorvel/escapes/events/InventoryEvent.h"
#include "quorvel/util/Transition.h"
#include "quorvel/scenes/InventoryView.h"
#include "runtime/Bitmap.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"

using fixtures::tap;
using quorvel::escapes::Inventory;
using quorvel::escapes::events::GameplayEvent;
using Lines = std::vector<std::string>;
using Item = Inventory::Item;

namespace {

// The publisher's item-name label, lent to the inventories as the game does.
struct LentLabel {
  LentLabel() { com::zub::sdk::newCapability::TextBox::lend(); }
};

struct InventoryTest : ::testing::Test {
  // Members are built in declaration order, so the label is lent and the runtime is up before the
  // inventory is created. Keep these above it.
  LentLabel label;
  runtime::Runtime runtime{960, 640};
  std::shared_ptr<fixtures::ItemScene> items = fixtures::ItemScene::create();
  std::shared_ptr<Inventory> inventory = Inventory::create();
  // Messages, clicks and callbacks all write here, so one comparison checks their order among each
  // other. It is declared before the listeners that write to it and so outlives them.
  Lines log;
  runtime::Listener messages = inventory->addEventListener(GameplayEvent::GAMEPLAY_CHANGE, [this](runtime::Event& e) {
    log.push_back(static_cast<GameplayEvent&>(e).message());
  });
  runtime::Listener clicks = inventory->addEventListener(
      quorvel::escapes::events::InventoryEvent::ITEM_CLICKED, [this](runtime::Event& e) {
        auto& clicked = static_cast<quorvel::escapes::events::InventoryEvent&>(e);
        // The suffix tells whether something was selected when the click was heard. A first tap
        // logs none, which shows that the click is sent before the selection changes.
        log.push_back("clicked " + clicked.item->name() + (inventory->selectedItem() ? " with a selection" : ""));
      });

  void hold(std::initializer_list<Item> list) {
    for (const auto& item : list) inventory->addItem(item, false);
    // Drops the messages of the adding itself, so the expected logs start with the test's own
    // actions.
    log.clear();
  }
  // Lists the backgrounds before the foregrounds, and expected lists have to follow that order.
  Lines highlighted() const {
    Lines out;
    for (const auto& o : inventory->view()->selectedItemBackgroundCollection)
      if (o->enabled()) out.push_back(o->name());
    for (const auto& o : inventory->view()->selectedItemForegroundCollection)
      if (o->enabled()) out.push_back(o->name());
    return out;
  }
};

TEST_F(InventoryTest, TapsSelectSwapAndDeselect) {
  hold({items->key, items->stick});
  tap(items->key);
  tap(items->stick);
  tap(items->stick);
  // The three outcomes of a tap: with nothing selected it selects, with another item selected it
  // swaps, and on the selected item it deselects.
  EXPECT_EQ(log, (Lines{"clicked key", "Inventory.select.key", "clicked stick with a selection",
                        "Inventory.swap.key.stick", "clicked stick with a selection", "Inventory.deselect.stick"}));
  EXPECT_FALSE(inventory->selectedItem());
  EXPECT_FALSE(inventory->tooltip()->visible());
}

TEST_F(InventoryTest, ACombinationFiresInEitherOrder) {
  for (bool hookFirst : {false, true}) {
    SCOPED_TRACE(hookFirst);
    // A combination uses up its items, so each order gets a new inventory and its own message
    // listener. The clicks listener stays on the old one, which is why no "clicked" lines are
    // expected below.
    inventory = Inventory::create();
    messages = inventory->addEventListener(GameplayEvent::GAMEPLAY_CHANGE, [this](runtime::Event& e) {
      log.push_back(static_cast<GameplayEvent&>(e).message());
    });
    inventory->defineCombination(items->stick, items->hook, items->stickAndHook, [this] { log.push_back("callback"); });
    hold({items->stick, items->hook});
    const Item first = hookFirst ? items->hook : items->stick, second = hookFirst ? items->stick : items->hook;
    tap(first);
    log.clear();
    tap(second);
    // The removals follow the order given to defineCombination, not the order of the taps. Only
    // the closing deselect names the item tapped first, and the callback runs before it, when the
    // result is already held.
    EXPECT_EQ(log, (Lines{"Inventory.remove.stick", "Inventory.remove.hook", "Inventory.add.stickAndHook", "callback",
                          "Inventory.deselect." + first->name()}));
    EXPECT_EQ(inventory->items(), (std::vector<Item>{items->stickAndHook}));
    EXPECT_FALSE(inventory->selectedItem());
    // 40 frames are about 0.67 seconds, enough for the fade to end.
    for (int i = 0; i < 40; ++i) runtime.advance(1.0 / 60);
    EXPECT_EQ(items->stickAndHook->alpha(), 1) << "faded in";
    log.clear();
  }
}

TEST_F(InventoryTest, OnlyTheNewItemsTriggerRunsOnASwap) {
  inventory->defineTrigger(items->key, [this] { log.push_back("key on"); }, [this] { log.push_back("key off"); });
  inventory->defineTrigger(items->note, [this] { log.push_back("note on"); }, [this] { log.push_back("note off"); });
  hold({items->key, items->note, items->stick});
  tap(items->key);
  tap(items->note);
  tap(items->stick);
  // On the swap from key to note only "note on" runs, without "key off". The stick has no trigger,
  // so on the swap to it the handler of the item left behind, "note off", does run.
  EXPECT_EQ(log, (Lines{"clicked key", "key on", "Inventory.select.key", "clicked note with a selection", "note on",
                        "Inventory.swap.key.note", "clicked stick with a selection", "note off",
                        "Inventory.swap.note.stick"}));
}

TEST_F(InventoryTest, RemovingTheSelectedItemDeselectsItFirst) {
  // The handler for selecting is left empty, so only the deselecting one can write to the log.
  inventory->defineTrigger(items->key, {}, [this] { log.push_back("key off"); });
  hold({items->key});
  inventory->setSelectedItem(items->key);
  inventory->removeItem(items->key);
  // Selecting by call and losing the selection by removal send no select or deselect message here;
  // only the trigger's handler shows that the item was deselected.
  EXPECT_EQ(log, (Lines{"key off", "Inventory.remove.key"}));
  inventory->removeItem(items->key);
  EXPECT_EQ(log.size(), 2u) << "an item not held is only traced";
}

TEST_F(InventoryTest, TheColumnClosesUpAfterARemoval) {
  hold({items->key, items->stick, items->hook});
  // Slots are 84 apart: 119, 203, 287.
  EXPECT_EQ(items->hook->parent()->y(), 287);
  inventory->removeItem(items->stick);
  EXPECT_EQ(items->key->parent()->y(), 119);
  // The third item moves up one slot, 287 - 84 = 203, with no frame advanced in between.
  EXPECT_EQ(items->hook->parent()->y(), 203);
  EXPECT_EQ(items->hook->parent()->name(), "#item");
}

TEST_F(InventoryTest, HighlightsAndTooltipFollowTheSelectedSlot) {
  hold({items->key, items->stick, items->hook});
  EXPECT_TRUE(highlighted().empty());
  // Listed one by one because the gaps differ, 63 and then 83, and do not follow the slot distance
  // of 84.
  const double expectedY[] = {165, 228, 311};
  const Item held[] = {items->key, items->stick, items->hook};
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    inventory->setSelectedItem(held[slot]);
    const std::string n = std::to_string(slot + 1);
    // Exact equality also demands that the pair of the slot selected before has been switched off.
    EXPECT_EQ(highlighted(), (Lines{"selectedItemBackground" + n, "selectedItemForeground" + n}));
    EXPECT_EQ(inventory->tooltip()->y(), expectedY[slot]);
    // The name ends at the column's left edge whatever its length, so its x has to be recomputed
    // with each text.
    EXPECT_EQ(inventory->tooltip()->x(), -inventory->tooltip()->width());
  }
}

// Held, as while a saved game is re-run, the selections act at once but the
// name is placed only at the end, where the last selection puts it: in the
// same place and with the same text as taps one by one would leave it.
TEST_F(InventoryTest, AHeldInventoryPlacesTheNameOnceForTheLastSelection) {
  hold({items->key, items->stick, items->hook});
  const auto& tooltip = *inventory->tooltip();
  inventory->setSelectedItem(items->hook);  // placed: the name of the third slot
  const std::string before = tooltip.text();
  const double beforeY = tooltip.y();
  {
    // The scope sets the length of the hold: the name is placed when this object is destroyed at
    // the closing brace, so the checks before and after it see different texts.
    const Inventory::Hold held(inventory);
    tap(items->stick);
    tap(items->key);
    EXPECT_EQ(inventory->selectedItem(), items->key) << "selections act at once";
    EXPECT_TRUE(tooltip.visible());
    EXPECT_EQ(tooltip.text(), before) << "placed only when the hold ends";
    EXPECT_EQ(tooltip.y(), beforeY);
    tap(items->key);  // deselected: the name stays where the last selection put it
  }
  EXPECT_FALSE(tooltip.visible());
  // The name of the key, the last item selected, is placed although the key has since been
  // deselected; 165 is the height for its slot, the first.
  EXPECT_EQ(tooltip.text(), quorvel::escapes::ItemsInfo::nameOf(items->key->itemName));
  EXPECT_EQ(tooltip.y(), 165);
  EXPECT_EQ(tooltip.x(), -tooltip.width());

  // The same taps without a hold leave the name just so.
  const double heldX = tooltip.x();
  // Moves the name away to the third slot first; otherwise the comparison below would pass even if
  // the taps placed nothing.
  inventory->setSelectedItem(items->hook);
  tap(items->stick);
  tap(items->key);
  tap(items->key);
  EXPECT_EQ(tooltip.text(), quorvel::escapes::ItemsInfo::nameOf(items->key->itemName));
  EXPECT_EQ(tooltip.x(), heldX);
  EXPECT_EQ(tooltip.y(), 165);
}

TEST_F(InventoryTest, TheTooltipLetsATapThroughToTheSceneBelow) {
  auto& stage = runtime.stage();
  auto below = runtime::Sprite::create();
  auto cover = runtime::Shape::create();
  cover->drawRect({0, 0, 960, 640}, 0x336699);
  below->addChild(cover);
  stage.addChild(below);
  // The name lies at a negative x inside the inventory, so it reaches left of 860 and covers the
  // sprite below.
  inventory->setX(860);
  // Added after the sprite below and so in front of it: a name that took taps would win the hit
  // test.
  stage.addChild(inventory);
  hold({items->key});
  tap(items->key);
  ASSERT_TRUE(inventory->tooltip()->visible());

  const runtime::Point onTooltip = inventory->tooltip()->localToGlobal({5, 10});
  ASSERT_LT(onTooltip.x, 860) << "the name stands left of the column, over the scene";
  EXPECT_EQ(stage.hitTest(onTooltip), below.get());
}

TEST_F(InventoryTest, AnAddedItemShowsAfterThePickUpTime) {
  inventory->addItem(items->key);  // from a scene: invisible while the copy flies
  EXPECT_EQ(items->key->alpha(), 0);
  for (int i = 0; i < 40; ++i) runtime.advance(1.0 / 60);
  EXPECT_EQ(items->key->alpha(), 1);
  quorvel::util::Transition::setEnabled(false);  // as during a replay
  // No frame is advanced after this, so the item has to be visible as soon as the call returns.
  inventory->addItem(items->stick);
  EXPECT_EQ(items->stick->alpha(), 1) << "at once";
}

TEST_F(InventoryTest, TheBlinkBrightensACopyOfThePicture) {
  auto picture = std::dynamic_pointer_cast<runtime::Bitmap>(items->key->getChildByName("bitmap"));
  auto pixels = std::make_shared<runtime::PixelData>(2, 1);
  // One opaque and one fully transparent pixel, to see that the brightening leaves the empty part
  // empty.
  pixels->rgba = {100, 200, 10, 255, 0, 0, 0, 0};
  picture->setPixels(pixels);
  inventory->addItem(items->key, false);
  // 33 frames are 0.55 seconds: late enough for the blink to have begun, early enough for its
  // overlay to be there still.
  for (int i = 0; i < 33; ++i) runtime.advance(1.0 / 60);  // faded in
  ASSERT_EQ(items->key->numChildren(), 2);
  // Index 1 is in front of the item's own picture, which keeps index 0.
  auto overlay = std::dynamic_pointer_cast<runtime::Bitmap>(items->key->getChildAt(1));
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->blendMode(), runtime::BlendMode::Add);
  // Colours are raised by half and capped at 255: 100 becomes 150, 200 would be 300 and becomes
  // 255, 10 becomes 15. Alpha is unchanged.
  EXPECT_EQ(overlay->pixels()->rgba, (std::vector<std::uint8_t>{150, 255, 15, 255, 0, 0, 0, 0}));
  for (int i = 0; i < 60; ++i) runtime.advance(1.0 / 60);
  EXPECT_EQ(items->key->numChildren(), 1) << "gone after going up and down";
}

TEST(ItemsInfoTest, EveryItemDocumentHasItsNames) {
  const auto& table = quorvel::escapes::ItemsInfo::table();
  EXPECT_EQ(table.size(), 179u);
  std::map<std::string, int> perRoom;
  for (const auto& [key, name] : table) {
    EXPECT_FALSE(name.empty()) << key;
    // The part before the underscore is the document: "Room5Items_stickAndHook" counts for
    // "Room5Items".
    ++perRoom[key.substr(0, key.find('_'))];
  }
  // Has to be checked before the lookups below, since operator[] adds an entry for a name that is
  // not there.
  EXPECT_EQ(perRoom.size(), 19u);
  EXPECT_EQ(perRoom["Room1Items"], 4);
  EXPECT_EQ(perRoom["RoomSpecial1Items"], 19);
  for (const auto& [document, count] : perRoom) {
    EXPECT_GE(count, 4) << document;
    EXPECT_LE(count, 19) << document;
  }
  EXPECT_EQ(quorvel::escapes::ItemsInfo::nameOf("Room5Items_stickAndHook"), "Hook on a stick");
  // An unknown key gives an empty name rather than an error.
  EXPECT_EQ(quorvel::escapes::ItemsInfo::nameOf("Room5Items_none"), "");
}

TEST(TextBoxTest, TheMiddleFollowsTheTextAndTheCapsTouchIt) {
  runtime::Runtime runtime{960, 640};
  com::zub::sdk::newCapability::TextBox box;
  const auto& view = *box.view();
  // Even without text the middle keeps 2 units, one on each side of the text field.
  EXPECT_EQ(view.background2->width(), 2) << "an empty text";
  EXPECT_EQ(view.background2->x(), view.background1->width());
  EXPECT_EQ(view.background3->x(), view.background2->x() + 2);
  box.setText("Hook on a stick");
  EXPECT_EQ(view.background2->width(), box.textField()->textWidth() + 2);
  // The right cap starts exactly where the middle ends, so it has to move with every change of
  // text.
  EXPECT_EQ(view.background3->x(), view.background2->x() + view.background2->width());
  EXPECT_EQ(box.textField()->x(), view.background2->x() + 1);
  EXPECT_EQ(box.textField()->y(), 6);
  EXPECT_FALSE(box.mouseEnabled());
  EXPECT_FALSE(box.mouseChildren());
}

}  // namespace
