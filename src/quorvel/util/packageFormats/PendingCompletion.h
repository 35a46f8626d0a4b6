#pragma once
#include <memory>
#include <utility>

#include "quorvel/util/packageFormats/IPackage.h"
#include "runtime/Runtime.h"

namespace quorvel::util::packageFormats {

// The completion of a package's load, run on the next turn at most once,
// and never after the package has been disposed or destroyed.
class PendingCompletion {
 public:
  void start(IPackage::Done done) { done_ = std::make_shared<IPackage::Done>(std::move(done)); }
  void cancel() { done_.reset(); }

  // With no `defer`, on the runtime's next turn.
  void finishLater(const IPackage::Defer& defer, bool ready) {
    (defer ? defer : runtimeNextTurn)([weak = std::weak_ptr<IPackage::Done>(done_), ready] {
      auto done = weak.lock();
      if (!done || !*done) return;
      auto run = std::exchange(*done, nullptr);  // the package may go away inside
      run(ready);
    });
  }

 private:
  static void runtimeNextTurn(std::function<void()> task) { runtime::Runtime::instance().scheduler().nextTurn(std::move(task)); }

  std::shared_ptr<IPackage::Done> done_;
};

}  // namespace quorvel::util::packageFormats
