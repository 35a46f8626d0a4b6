/*
 * Drives the tweener by advancing a runtime in fixed steps, so no result hangs on the real clock.
 * Most cases are rows of a table: each runs on a fresh runtime and sprite and writes values and
 * completions into one log, whose text pins down their order as well as their numbers. The last
 * two tests check taking properties over without a tween, and the bookkeeping of what is still
 * tweening.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "runtime/Runtime.h"
#include "runtime/Sprite.h"

using namespace runtime;

namespace {

struct TweenCase {
  const char* what;
  // Drives the tweener; writes what it sees to `log`.
  std::function<void(Runtime&, const std::shared_ptr<Sprite>&, std::ostringstream& log)> run;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TweenCase. It makes a failing case print its description.
void PrintTo(const TweenCase& c, std::ostream* os) { *os << c.what; }

class TweenSemantics : public testing::TestWithParam<TweenCase> {};

TEST_P(TweenSemantics, Behaves) {
  Runtime rt(100, 100);
  auto s = Sprite::create();
  rt.stage().addChild(s);
  std::ostringstream log;
  GetParam().run(rt, s, log);
  EXPECT_EQ(log.str(), GetParam().expected) << GetParam().what;
}

// Without options a tween eases exponentially, as the second case shows. Linear easing gives
// halfway values that can be worked out in the head.
TweenOptions linear(std::function<void()> done = {}) {
  TweenOptions o;
  o.ease = Ease::Linear;
  o.onComplete = std::move(done);
  return o;
}

const TweenCase cases[] = {
    {"linear runs straight and completes once at the end",
     [](Runtime& rt, auto s, auto& log) {
       s->setAlpha(0);
       rt.tweener().to(s, 1, {{"alpha", 1}}, linear([&] { log << "done "; }));
       rt.advance(0.5);
       log << s->alpha() << " ";
       rt.advance(0.5);
       log << s->alpha() << " ";
       // Time goes on past the end to show that the completion doesn't run a second time.
       rt.advance(1);
     },
     "0.5 done 1 "},
    {"exponential ease-out is 1 - 2^(-10k)",
     [](Runtime& rt, auto s, auto& log) {
       rt.tweener().to(s, 1, {{"x", 100}});
       rt.advance(0.5);
       // Halfway, k is 0.5 and 2^-5 is 1/32, so x should be 96.875. The comparison is logged as 1
       // when it holds.
       log << (std::abs(s->x() - 100 * (1 - std::exp2(-5))) < 1e-9);
       rt.advance(0.5);
       // The formula alone would stop at about 99.9, since 2^-10 is still left at k = 1. The exact
       // comparison requires the end value itself to be set.
       log << (s->x() == 100);
     },
     "11"},
    {"a new tween takes the property over and the old completion never runs",
     [](Runtime& rt, auto s, auto& log) {
       rt.tweener().to(s, 1, {{"x", 100}}, linear([&] { log << "old "; }));
       rt.advance(0.5);
       // The new tween starts from 50, where the old one had got to, so half a second later x is
       // 25.
       rt.tweener().to(s, 1, {{"x", 0}}, linear([&] { log << "new "; }));
       rt.advance(0.5);
       log << s->x() << " ";
       rt.advance(0.5);
       log << s->x();
     },
     "25 new 0"},
    {"a tween keeping other properties still completes",
     [](Runtime& rt, auto s, auto& log) {
       rt.tweener().to(s, 1, {{"x", 100}, {"y", 100}}, linear([&] { log << "old "; }));
       // This takes over x alone. The old tween still brings y to 100 and completes, but it must
       // no longer write x, which ends at 50.
       rt.tweener().to(s, 1, {{"x", 50}}, linear());
       rt.advance(1);
       log << s->x() << " " << s->y();
     },
     "old 50 100"},
    {"stop jumps to the end values and runs the completion, delayed tweens too",
     [](Runtime& rt, auto s, auto& log) {
       rt.tweener().to(s, 1, {{"x", 100}}, linear([&] { log << "x "; }));
       auto o = linear([&] { log << "rotation "; });
       o.delay = 5;
       rt.tweener().to(s, 1, {{"rotation", 720}}, o);
       // After a quarter of the time x is only 25 and the rotation is still waiting out its delay.
       // The stop has to bring both to their ends.
       rt.advance(0.25);
       rt.tweener().stop(s);
       log << s->x() << " " << s->rotation() << " " << rt.tweener().isTweening(s);
     },
     "x rotation 100 720 0"},
    {"a zero-length tween sets the values and completes inside the call",
     [](Runtime& rt, auto s, auto& log) {
       rt.tweener().to(s, 0, {{"y", 7}}, linear([&] { log << "done "; }));
       // The log has "done" before the value, so the completion has already run when the call
       // returns, and no tween is left behind.
       log << s->y() << " " << rt.tweener().size();
     },
     "done 7 0"},
    {"repeats with reflection run back and end where they began",
     [](Runtime& rt, auto s, auto& log) {
       auto o = linear([&] { log << "done "; });
       // The count is of runs after the first. With 3 there are four runs, from 1 to 0 to 1 to 0
       // to 1, which take the eight half-second steps below.
       o.repeat = 3;
       o.reflect = true;
       rt.tweener().to(s, 1, {{"alpha", 0}}, o);
       for (int i = 0; i < 8; ++i) {
         rt.advance(0.5);
         log << s->alpha() << " ";
       }
     },
     "0.5 0 0.5 1 0.5 0 0.5 done 1 "},
    {"a delay waits and the start value is read when the tween starts",
     [](Runtime& rt, auto s, auto& log) {
       auto o = linear();
       o.delay = 1;
       rt.tweener().to(s, 1, {{"x", 100}}, o);
       rt.advance(0.5);
       // This falls within the delay. The tween reads 50 when it starts, so halfway to 100 it
       // stands at 75.
       s->setX(50);
       rt.advance(0.5);
       log << s->x() << " ";
       rt.advance(0.5);
       log << s->x();
     },
     "50 75"},
    {"a completion may start a tween on the same property",
     [](Runtime& rt, auto s, auto& log) {
       rt.tweener().to(s, 1, {{"x", 10}}, linear([&rt, s, &log] {
                         rt.tweener().to(s, 1, {{"x", 20}}, linear([&log] { log << "second "; }));
                       }));
       // The second tween gets no time from the frame that started it: x is still 10 here and
       // reaches 20 only after another full second.
       rt.advance(1);
       log << s->x() << " ";
       rt.advance(1);
       log << s->x();
     },
     "10 second 20"},
    {"a completion may stop the tweens of its own and other targets",
     [](Runtime& rt, auto s, auto& log) {
       auto other = Sprite::create();
       rt.tweener().to(other, 5, {{"x", 9}}, linear([&log] { log << "other "; }));
       rt.tweener().to(s, 1, {{"x", 1}}, linear([&rt, other, &log] {
                         log << "first ";
                         // The stop takes effect inside this completion: the other sprite's own
                         // completion runs and its x is 9 before the next line reads it.
                         rt.tweener().stop(other);
                         log << other->x() << " ";
                       }));
       rt.advance(1);
       log << rt.tweener().size();
     },
     "first other 9 0"},
    {"a tween dies quietly with its target",
     [](Runtime& rt, auto, auto& log) {
       auto gone = Sprite::create();
       rt.tweener().to(gone, 1, {{"x", 9}}, linear([&log] { log << "never "; }));
       // The tweener must not keep its target alive. If it held a strong reference, the tween
       // would run to its end and log "never".
       gone.reset();
       rt.advance(2);
       log << rt.tweener().size();
     },
     "0"},
    {"any property with an accessor pair can be tweened",
     [](Runtime& rt, auto, auto& log) {
       auto volume = std::make_shared<double>(0);
       // The accessors take a plain pointer. Capturing the shared pointer would let a tween keep
       // its own target alive.
       double* v = volume.get();
       rt.tweener().toValues(volume, 1,
                       {{"volume", 1, [v] { return *v; }, [v](double x) { *v = x; }}}, linear());
       rt.advance(0.25);
       log << *volume;
     },
     "0.25"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TweenSemantics, testing::ValuesIn(cases));

TEST(Tweener, ApplyTakesOverWithoutCompletion) {
  Runtime rt(10, 10);
  auto s = Sprite::create();
  bool done = false;
  rt.tweener().to(s, 1, {{"alpha", 0}}, TweenOptions{.onComplete = [&] { done = true; }});
  // The alpha tween ends without its completion, and a property name that the sprite doesn't have
  // leaves the other values to be applied all the same.
  rt.tweener().apply(s, {{"alpha", 0.25}, {"nonsense", 3}});
  rt.advance(2);
  EXPECT_FALSE(done);
  EXPECT_EQ(s->alpha(), 0.25);
}

// isTweening and size are kept as tweens come and go, not found by a scan:
// every way a tween ends must leave them agreeing with what still runs.
TEST(Tweener, KnowsWhatTweensThroughEveryWayATweenEnds) {
  Runtime rt(10, 10);
  Tweener& tw = rt.tweener();
  auto a = Sprite::create(), b = Sprite::create();
  auto c = Sprite::create();
  // The three digits stand for a, b and c, followed by the number of tweens. Thus "101 2" means
  // that a and c are tweening, with two tweens in all.
  auto state = [&] {
    std::ostringstream out;
    out << tw.isTweening(a) << tw.isTweening(b) << tw.isTweening(c) << " " << tw.size();
    return out.str();
  };
  // Completions write here what they find while they run, which the check after each step would
  // come too late to see.
  std::string seen;
  auto delayed = [](double delay, std::function<void()> done = {}) {
    TweenOptions o = linear(std::move(done));
    o.delay = delay;
    return o;
  };
  // The steps build on each other and can't be reordered or dropped alone. For example, the
  // takeover tween of a lasts 2 seconds, runs 1 second in a later step and ends within the advance
  // of 2 seconds after that.
  const struct Step {
    const char* what;
    std::function<void()> run;
    const char* expected;  // a, b, c tweening, then the number of tweens
  } steps[] = {
      {"nothing yet", [] {}, "000 0"},
      {"a zero-length tween is never counted", [&] { tw.to(a, 0, {{"x", 1}}); }, "000 0"},
      {"two tweens of a, one of them delayed", [&] { tw.to(a, 1, {{"x", 5}}), tw.to(a, 1, {{"y", 5}}, delayed(3)); }, "100 2"},
      {"one of b", [&] { tw.to(b, 1, {{"x", 5}}, linear([&] { seen += state() + ","; })); }, "110 3"},
      {"a tween of a taking both properties over ends the old two",
       [&] { tw.to(a, 2, {{"x", 0}, {"y", 0}}, linear([&] { seen += state() + ","; })); }, "110 2"},
      {"apply takes over without a tween of its own", [&] { tw.apply(b, {{"x", 1}}); }, "100 1"},
      {"a tween of c, whose completion starts another of c",
       [&] { tw.to(c, 1, {{"x", 1}}, linear([&] { tw.to(c, 1, {{"x", 2}}); })); }, "101 2"},
      {"c finishes and its completion starts another of c", [&] { rt.advance(1); }, "101 2"},
      {"a tween of b, then b stopped (its completion sees it ended)",
       [&] { tw.to(b, 5, {{"y", 1}}, linear([&] { seen += state() + ","; })), tw.stop(b); }, "101 2"},
      {"stopping what does not tween", [&] { tw.stop(b); }, "101 2"},
      {"a finishes (its completion sees c still tweening), then c", [&] { rt.advance(2); }, "000 0"},
      {"a tween of a dropped target dies at the next frame",
       [&] {
         auto gone = Sprite::create();
         tw.to(gone, 1, {{"x", 1}}), tw.to(a, 5, {{"x", 1}});
         gone.reset();
         // The dropped sprite's tween is still counted here, giving "100 2"; only the next frame
         // removes it.
         seen += state() + ",";
         rt.advance(0.5);
       },
       "100 1"},
      {"the same object through another pointer",
       [&] { seen += std::to_string(tw.isTweening(std::shared_ptr<const void>(a, &a->name()))) + ","; }, "100 1"},
      {"a stopped in the middle of a frame, from another tween's completion",
       [&] {
         // This tween ends within the coming advance while a still has seconds to go. Its
         // completion sees "000 0", so b is no longer counted when its own completion runs.
         tw.to(b, 0.25, {{"x", 2}}, linear([&] { tw.stop(a), seen += state() + ","; }));
         rt.advance(1);
       },
       "000 0"},
  };
  for (const Step& step : steps) {
    step.run();
    EXPECT_EQ(state(), step.expected) << step.what;
  }
  // What completions saw, in order: b stopped, a's takeover tween finishing
  // before c's, the count with a dropped target still in, the other pointer,
  // a stopped from b's completion.
  EXPECT_EQ(seen, "101 2,001 1,100 2,1,000 0,");
}

}  // namespace
