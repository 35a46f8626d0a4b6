#pragma once
#include <memory>
#include <utility>

#include "quorvel/util/packageFormats/IPackage.h"
#include "runtime/Runtime.h"

namespace quorvel::util::packageFormats {

// The completion of a package's load, run at most once, and never after the
// package has been disposed or destroyed or has started another load.
class PendingCompletion {
 public:
  void start(IPackage::Done done) { done_ = std::make_shared<IPackage::Done>(std::move(done)); }
  void cancel() { done_.reset(); }

  // Alive while the load started last waits for its completion: work that
  // finishes later checks it before it touches the package.
  std::weak_ptr<const void> handle() const { return done_; }

  // On the next turn; with no `defer`, the runtime's.
  void finishLater(const IPackage::Defer& defer, bool ready) {
    (defer ? defer : runtimeNextTurn)([weak = std::weak_ptr<IPackage::Done>(done_), ready] { run(weak.lock(), ready); });
  }
  // At once: for work that finished elsewhere and now reports on the main
  // thread, between frames.
  void finishNow(bool ready) { run(done_, ready); }

 private:
  static void runtimeNextTurn(std::function<void()> task) { runtime::Runtime::instance().scheduler().nextTurn(std::move(task)); }
  static void run(std::shared_ptr<IPackage::Done> done, bool ready) {
    if (!done || !*done) return;
    auto call = std::exchange(*done, nullptr);  // the package may go away inside
    call(ready);
  }

  std::shared_ptr<IPackage::Done> done_;
};

}  // namespace quorvel::util::packageFormats
