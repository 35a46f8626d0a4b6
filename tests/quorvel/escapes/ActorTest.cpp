#include "quorvel/escapes/Actor.h"

#include <gtest/gtest.h>

#include "quorvel/escapes/events/ActorEvent.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace quorvel::escapes {
namespace {

using Log = std::vector<std::string>;

class ActorTest : public testing::Test {
 protected:
  ActorTest() {
    language_.addLanguage("English",
                          "both: bare\n"
                          "both_1: numbered\n"
                          "gap_1: one\n"
                          "gap_2: two\n"
                          "gap_4: four\n"
                          "three_1: a\n"
                          "three_2: b\n"
                          "three_3: c\n");
    language_.setActiveLanguage("English");
    runtime_.stage().addChild(actor_);
    clicked_ = actor_->addEventListener(events::ActorEvent::ACTOR_CLICKED, [this](runtime::Event&) {
      log_.push_back("clicked");
    });
  }

  // Delivers one line as the room does: its text, then "used" after the
  // caller's completion.
  Actor::Action line(const std::string& key, bool tap, Actor::Action done) {
    return [this, key, tap, done] {
      actor_->deliverLine(language_.getText(key), tap, [this, key, done] {
        if (done) done();
        log_.push_back("used " + key);
      });
    };
  }

  Actor::Action chain(const std::string& key, bool tap, Actor::Action done = {}) {
    return Actor::chainLines(
        key, tap, std::move(done), [this](const std::string& k, bool t, Actor::Action d) { return line(k, t, d); },
        language_);
  }

  void tap() { runtime_.deliverMouseUp(*actor_->background()); }

  runtime::Runtime runtime_{960, 640};
  language::Language language_;
  std::shared_ptr<Actor> actor_ = Actor::create();
  runtime::Listener clicked_;
  Log log_;
};

TEST_F(ActorTest, BuildsItsTree) {
  EXPECT_EQ(actor_->name(), "#actor");
  EXPECT_FALSE(actor_->mouseEnabled());
  EXPECT_EQ(actor_->getChildAt(0), actor_->background());
  EXPECT_EQ(actor_->getChildAt(1), actor_->portrait());
  EXPECT_EQ(actor_->background()->getChildByName("dialogText"), actor_->dialogText());
  EXPECT_EQ(actor_->background()->getChildByName("dialogContinue"), actor_->dialogContinue());
  EXPECT_TRUE(actor_->background()->buttonMode());
  EXPECT_FALSE(actor_->portrait()->mouseEnabled());
}

TEST_F(ActorTest, LineKeys) {
  struct Case {
    const char* key;
    Log keys;
  };
  const Case cases[] = {
      {"both", {"both"}},                 // the bare key wins over "_1"
      {"gap", {"gap_1", "gap_2"}},        // stops at the first missing number
      {"three", {"three_1", "three_2", "three_3"}},
      {"missing", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Actor::lineKeys(c.key, language_), c.keys) << c.key;
  EXPECT_TRUE(Actor::lineKeys("both", language::Language()).empty());  // no active language
}

TEST_F(ActorTest, AllLinesButTheLastWaitForATap) {
  chain("three", false, [this] { log_.push_back("done"); })();
  EXPECT_EQ(actor_->line(), "a");
  EXPECT_TRUE(actor_->tapToContinue());
  tap();
  EXPECT_EQ(actor_->line(), "b");
  tap();
  // The last line doesn't wait: its completion and message follow at once.
  EXPECT_EQ(actor_->line(), "c");
  EXPECT_FALSE(actor_->tapToContinue());
  EXPECT_EQ(log_, (Log{"clicked", "used three_1", "clicked", "done", "used three_3", "used three_2"}));
  tap();  // nothing waits: nothing happens
  EXPECT_EQ(log_.size(), 6u);
  EXPECT_TRUE(actor_->visible());
}

TEST_F(ActorTest, TheLineObserverHearsEachKeyOfAChain) {
  Log keys;
  actor_->setLineObserver([&](const std::string& key) { keys.push_back(key); });
  chain("three", false)();
  tap();
  tap();
  chain("missing", false)();
  EXPECT_EQ(keys, (Log{"three_1", "three_2", "three_3", "[Error] Line not found: missing"}));
}

TEST_F(ActorTest, OneLineWithoutTapCompletesAtOnceAndStaysShown) {
  actor_->setVisible(false);
  chain("both", false, [this] { log_.push_back("done"); })();
  EXPECT_EQ(log_, (Log{"done", "used both"}));
  EXPECT_TRUE(actor_->visible());
  EXPECT_EQ(actor_->line(), "bare");
}

TEST_F(ActorTest, AMissingKeyDeliversTheErrorLine) {
  chain("nothing", true)();
  EXPECT_EQ(actor_->line(), "[ERROR] Line does not exist in language: [Error] Line not found: nothing");
  tap();
  EXPECT_EQ(log_, (Log{"clicked", "used [Error] Line not found: nothing"}));
}

TEST_F(ActorTest, TwoWaitingLinesCompleteOnOneTapInOrder) {
  actor_->deliverLine("first", true, [this] { log_.push_back("first"); });
  actor_->deliverLine("second", true, [this] {
    log_.push_back("second");
    actor_->deliverLine("third", true, [this] { log_.push_back("third"); });
  });
  actor_->simulateClick();
  EXPECT_EQ(log_, (Log{"clicked", "first", "clicked", "second"}));
  actor_->simulateClick();
  EXPECT_EQ(log_.back(), "third");
}

TEST_F(ActorTest, ACompletionMayDropTheActor) {
  actor_->deliverLine("one", true, [this] {
    runtime_.stage().removeChild(actor_);
    actor_.reset();
  });
  actor_->deliverLine("two", true, [this] { log_.push_back("two"); });
  auto background = actor_->background();
  runtime_.deliverMouseUp(*background);
  EXPECT_EQ(log_.front(), "clicked");
}

}  // namespace
}  // namespace quorvel::escapes
