#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/Sprite.h"

using namespace runtime;

TEST(EventDispatcher, DroppingTheTokenRemovesTheListener) {
  EventDispatcher d;
  int calls = 0;
  {
    Listener l = d.addEventListener("ping", [&](Event&) { ++calls; });
    d.dispatchEvent(Event("ping"));
    d.dispatchEvent(Event("pong"));
  }
  d.dispatchEvent(Event("ping"));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(d.hasEventListener("ping"));
}

// A handler removes itself and a later one and adds another: the removed
// ones are not called again, the added one waits for the next dispatch. A
// plain dispatcher calls a copy of its list; a display object held through
// its handlers calls its own list, which must not drop the removed slots
// while the loop still holds them (the sanitizer build sees it), whether or
// not the event goes on to a parent.
TEST(EventDispatcher, RemovalAndAdditionDuringDispatch) {
  enum class On { Plain, DisplayObject, DisplayObjectUnderAListener };
  for (const On on : {On::Plain, On::DisplayObject, On::DisplayObjectUnderAListener}) {
    SCOPED_TRACE(int(on));
    EventDispatcher plain;
    auto parent = Sprite::create();
    auto sprite = Sprite::create();
    parent->addChild(sprite);
    EventDispatcher& d = on == On::Plain ? plain : *sprite;
    std::vector<std::string> log;
    Listener first, second, third, added, above;
    const bool bubbling = on == On::DisplayObjectUnderAListener;
    if (bubbling) above = parent->addEventListener("ping", [&](Event&) { log.push_back("parent"); });
    first = d.addEventListener("ping", [&](Event&) {
      log.push_back("first");
      first.reset();   // itself
      second.reset();  // a later one: must not run in this dispatch
      added = d.addEventListener("ping", [&](Event&) { log.push_back("added"); });
    });
    second = d.addEventListener("ping", [&](Event&) { log.push_back("second"); });
    third = d.addEventListener("ping", [&](Event&) { log.push_back("third"); });
    d.dispatchEvent(Event("ping", true));
    d.dispatchEvent(Event("ping", true));
    std::vector<std::string> expected{"first", "third"};
    if (bubbling) expected.push_back("parent");
    expected.insert(expected.end(), {"third", "added"});
    if (bubbling) expected.push_back("parent");
    EXPECT_EQ(log, expected);
  }
}

TEST(EventDispatcher, OwnedListenerEndsWithItsOwner) {
  EventDispatcher d;
  int calls = 0;
  auto owner = std::make_shared<int>(0);
  d.addEventListener("ping", owner, [&](Event&) { ++calls; });
  d.dispatchEvent(Event("ping"));
  owner.reset();
  d.dispatchEvent(Event("ping"));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(d.hasEventListener("ping"));
}

TEST(EventDispatcher, TokenMayOutliveTheDispatcher) {
  Listener l;
  {
    EventDispatcher d;
    l = d.addEventListener("ping", [](Event&) {});
    EXPECT_TRUE(l.active());
  }
  EXPECT_FALSE(l.active());
  l.reset();
}

TEST(EventDispatcher, ObjectDestroyedByItsOwnListener) {
  for (bool bubbles : {true, false}) {  // no parent hears it either way
    auto parent = Sprite::create();
    auto child = Sprite::create();
    parent->addChild(child);
    std::weak_ptr<Sprite> watch = child;
    int after = 0;
    bool alive = false;
    child->addEventListener("ping", child, [&](Event&) { parent->removeChildren(); });
    Listener later = child->addEventListener("ping", [&](Event&) { ++after, alive = !watch.expired(); });
    Sprite* const raw = child.get();
    child.reset();  // only the parent holds it now
    raw->dispatchEvent(Event("ping", bubbles));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(after, 1);  // the dispatch finishes on the held object
    EXPECT_TRUE(alive) << bubbles;
  }
}

TEST(EventDispatcher, BubblesWithTargetAndCurrentTarget) {
  auto root = Sprite::create(), mid = Sprite::create(), leaf = Sprite::create();
  root->addChild(mid);
  mid->addChild(leaf);
  std::vector<std::pair<DisplayObject*, DisplayObject*>> seen;
  auto record = [&](Event& e) {
    seen.emplace_back(e.targetAs<DisplayObject>(), e.currentTargetAs<DisplayObject>());
  };
  Listeners keep;
  for (auto* o : {root.get(), mid.get(), leaf.get()}) keep += o->addEventListener("tap", record);
  leaf->dispatchEvent(Event("tap", true));
  ASSERT_EQ(seen.size(), 3u);
  using Pair = std::pair<DisplayObject*, DisplayObject*>;
  EXPECT_EQ(seen[0], Pair(leaf.get(), leaf.get()));
  EXPECT_EQ(seen[2], Pair(leaf.get(), root.get()));

  seen.clear();
  leaf->dispatchEvent(Event("tap", false));
  EXPECT_EQ(seen.size(), 1u);

  seen.clear();
  keep += mid->addEventListener("tap", [](Event& e) { e.stopPropagation(); });
  leaf->dispatchEvent(Event("tap", true));
  EXPECT_EQ(seen.size(), 2u);  // leaf and mid, not root
}

TEST(EventDispatcher, ABubbleVisitsTheParentsThatListenedWhenItStarted) {
  auto root = Sprite::create(), mid = Sprite::create(), leaf = Sprite::create();
  root->addChild(mid);
  mid->addChild(leaf);
  std::vector<std::string> seen;
  Listeners keep;
  // The leaf gives root a listener and drops mid, which listens: mid still
  // hears this tap, root only the next one.
  keep += leaf->addEventListener("tap", [&](Event&) {
    seen.push_back("leaf");
    if (seen.size() > 1) return;
    keep += root->addEventListener("tap", [&](Event&) { seen.push_back("root"); });
    root->removeChildren();
  });
  std::weak_ptr<Sprite> watchMid = mid;
  keep += mid->addEventListener("tap", [&](Event&) { seen.push_back("mid"); });
  mid.reset();
  leaf->dispatchEvent(Event("tap", true));
  EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "mid"}));
  EXPECT_TRUE(watchMid.expired());  // held only for the dispatch

  root->addChild(leaf);
  leaf->dispatchEvent(Event("tap", true));
  EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "mid", "leaf", "root"}));
}

TEST(EventDispatcher, AHandlerThatRemovesItselfFinishesThenLetsGoOfItsCaptures) {
  EventDispatcher d;
  auto held = std::make_shared<int>(7);
  std::weak_ptr<int> watch = held;
  Listener self;
  int seen = 0;
  self = d.addEventListener("ping", [&, held = std::move(held)](Event&) {
    self.reset();
    seen += *held;  // the captures still live while the handler runs
  });
  d.dispatchEvent(Event("ping"));
  EXPECT_EQ(seen, 7);
  EXPECT_TRUE(watch.expired());
  d.dispatchEvent(Event("ping"));
  EXPECT_EQ(seen, 7);
}
