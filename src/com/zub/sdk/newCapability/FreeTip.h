#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"
#include "runtime/Listener.h"
#include "runtime/Timer.h"

namespace quorvel::scenes {
class FreeTipScreen;
}

namespace com::zub::sdk::newCapability {

// A short notice over the room that takes itself away after six seconds,
// or as soon as it leaves the screen. Picture 1 or, for any other index, 2.
class FreeTip : public quorvel::viewFramework::ViewController {
 public:
  static constexpr double SHOWN_FOR = 6;

  // Makes the notice and records it in _init; the caller adds its view.
  static std::shared_ptr<FreeTip> show(quorvel::viewFramework::ViewContext& context, int index);

  // The notice now up in the session, or none.
  static const std::shared_ptr<FreeTip>& _init();

  FreeTip(quorvel::viewFramework::ViewContext& context, int index);

  const std::shared_ptr<quorvel::scenes::FreeTipScreen>& screen() const { return screen_; }

 private:
  void end();

  std::shared_ptr<quorvel::scenes::FreeTipScreen> screen_;
  runtime::Timer timer;
  runtime::Listener departure_;
};

}  // namespace com::zub::sdk::newCapability
