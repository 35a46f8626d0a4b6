/*
 * Plays the SDK's part from a table of JSON answers, which a settings file can patch. call() picks
 * the answer by function name: results that arrive later are posted to the main thread queue as a
 * status code with a text, while flags are returned directly.
 */
#include "com/zub/sdk/extension/SimulatedZubSDK.h"

#include "runtime/Files.h"
#include "runtime/Json.h"
#include "runtime/MainThreadQueue.h"
#include "runtime/Trace.h"

namespace com::zub::sdk::extension {

SimulatedZubSDK::SimulatedZubSDK() : answers_(defaultAnswers()) {}

// The video and gift entries have the shape SDKManager reads, and each grants one tip as it
// stands.
nlohmann::json SimulatedZubSDK::defaultAnswers() {
  return {
      {"init", true},
      {"login",
       {{"isSuc", true},
        {"isSwitchAccount", false},
        {"userID", "local-player"},
        {"sdkUserID", "local-player"},
        {"username", "player"},
        {"sdkUsername", "player"},
        {"token", "local-session"}}},
      {"flags",
       {{"zub_getIntersFlag", true},
        {"zub_getSplashFlag", true},
        {"zub_getVideoFlag", true},
        {"zub_getRateFlag", true},
        {"zub_isSupportAccoutCenter", false},
        {"zub_isSupportExit", true}}},
      {"video", {{"videoResult", true}}},
      {"gift", {{"propType", "Tips"}, {"propNumber", 1}, {"msg", "gift received"}}},
  };
}

// Never returns null: a missing file gives the default answers silently, an unreadable or
// unsuitable one gives them with a trace.
std::unique_ptr<SimulatedZubSDK> SimulatedZubSDK::fromSettingsFile(const std::filesystem::path& file) {
  auto sdk = std::make_unique<SimulatedZubSDK>();
  std::error_code ignored;
  // The error_code overload keeps a failed check from throwing; it then counts as a missing file.
  if (!std::filesystem::exists(file, ignored)) return sdk;
  const auto text = runtime::Files::readText(file);
  if (!text) {
    runtime::trace("SimulatedZubSDK: " + text.error() + "; using the default answers");
    return sdk;
  }
  const runtime::Result<nlohmann::json> patch = runtime::Json::parse(text.value());
  // Valid JSON of another kind, such as an array, is refused as well.
  if (!patch || !patch.value().is_object()) {
    runtime::trace("SimulatedZubSDK: " + file.string() + " is not a JSON object" +
                   (patch ? "" : " (" + patch.error() + ")") + "; using the default answers");
  } else {
    sdk->patchAnswers(patch.value());
  }
  return sdk;
}

nlohmann::json SimulatedZubSDK::call(std::string_view function, std::optional<std::string>) {
  if (function == "zub_init") {
    const auto init = answers_.find("init");
    // Anything but a boolean true means silence: no failure status is sent.
    if (init != answers_.end() && init->is_boolean() && init->get<bool>()) sendStatus("OnInitSuc", "");
  } else if (function == "zub_login") {
    answerWith("OnLoginSuc", "login");
  } else if (function == "zub_showVideo") {
    answerWith("OnPlayVideoSuc", "video");
  } else if (function == "zub_exchangeGift") {
    answerWith("OnGetGiftResult", "gift");
  }
  // Looked up for every function, including those that have just queued a status; a name without a
  // flag returns null.
  const auto flags = answers_.find("flags");
  if (flags != answers_.end() && flags->is_object()) {
    const auto flag = flags->find(std::string(function));
    if (flag != flags->end()) return *flag;
  }
  return nullptr;
}

void SimulatedZubSDK::answerWith(const char* code, const char* key) {
  const auto answer = answers_.find(key);
  // Setting an answer to null thus makes its call go unanswered.
  if (answer == answers_.end() || answer->is_null()) return;
  sendStatus(code, answer->is_string() ? answer->get<std::string>() : runtime::Json::dump(*answer));
}

void SimulatedZubSDK::sendStatus(std::string code, std::string level) {
  // The task may run after this object is destroyed; the weak pointer then fails to lock and this
  // is not touched.
  runtime::MainThreadQueue::shared().post(
      [this, alive = std::weak_ptr<char>(alive_), code = std::move(code), level = std::move(level)] {
        if (alive.lock()) reportStatus(code, level);
      });
}

}  // namespace com::zub::sdk::extension
