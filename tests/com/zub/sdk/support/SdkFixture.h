/*
 * Gives each test a known start on a bridge and simulator that outlive it. SetUp points storage at
 * a temporary folder, runs leftover tasks, restores the default answers and then records native
 * calls; TearDown undoes this in turn.
 */
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../../../quorvel/support/TempDirectory.h"
#include "com/zub/sdk/extension/SimulatedZubSDK.h"
#include "com/zub/sdk/extension/ZubSDKCallEvent.h"
#include "com/zub/sdk/extension/ZubSDKInterface.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Files.h"
#include "runtime/MainThreadQueue.h"

namespace com::zub::sdk::testing {

using Call = std::pair<std::string, std::optional<std::string>>;

// The game's bridge over the simulated SDK with its default answers, a fresh
// progress store, and a record of every native call.
class SdkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime::Files::setStorageDirectory(directory.path());
    // Runs before the listener is added, so work left by an earlier test can't enter calls.
    drain();
    simulator().setAnswers(extension::SimulatedZubSDK::defaultAnswers());
    callsSeen = bridge().addEventListener(extension::ZubSDKCallEvent::NATIVE_CALL, [this](runtime::Event& event) {
      auto& call = dynamic_cast<extension::ZubSDKCallEvent&>(event);
      calls.emplace_back(call.function, call.argument);
    });
  }
  void TearDown() override {
    // Pending tasks run while the store and its folder are still in place; the store is closed
    // before the storage path is reset.
    drain();
    quorvel::viewFramework::progressStore::ProgressStore::close();
    runtime::Files::setStorageDirectory({});
  }

  static extension::ZubSDKInterface& bridge() { return extension::ZubSDKInterface::getInstance(); }
  static extension::SimulatedZubSDK& simulator() {
    // A cast to a reference throws std::bad_cast if the bridge runs over another context.
    return dynamic_cast<extension::SimulatedZubSDK&>(bridge().context());
  }
  static std::size_t drain() { return runtime::MainThreadQueue::shared().drain(); }

  // The calls made so far without the diagnostic lines.
  std::vector<Call> functionCalls() const {
    std::vector<Call> result;
    for (const Call& call : calls)
      if (call.first != "zub_log") result.push_back(call);
    return result;
  }

  quorvel::testing::TempDirectory directory;
  std::vector<Call> calls;
  // Declared last, so it is destroyed before calls, which its listener fills.
  runtime::Listener callsSeen;
};

}  // namespace com::zub::sdk::testing
