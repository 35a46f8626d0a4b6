#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/NativeExtension.h"

namespace com::zub::sdk::extension {

// Our stand-in for the publisher's native SDK, behind the same extension
// interface: it answers every function as the SDK does, and sends its status
// messages between frames (through runtime::MainThreadQueue), never inside
// the call. Its answers are one JSON object:
//   "init":   true             answer zub_init with "OnInitSuc" (false: no answer)
//   "login":  {record} | null  the level of "OnLoginSuc" after zub_login
//   "flags":  {function: value} what zub_getIntersFlag, zub_getSplashFlag,
//             zub_getVideoFlag, zub_getRateFlag, zub_isSupportAccoutCenter
//             and zub_isSupportExit return
//   "video":  {record} | null  the level of "OnPlayVideoSuc" after zub_showVideo
//   "gift":   {record} | null  the level of "OnGetGiftResult" after zub_exchangeGift
// A record given as a text is sent as it stands (to try levels that are not
// JSON). Every other function returns null and answers nothing.
class SimulatedZubSDK : public runtime::NativeExtension {
 public:
  // Read from the storage directory when the game makes its bridge; its keys
  // replace the defaults (a JSON merge patch).
  static constexpr const char* SETTINGS_FILE = "simulated-sdk.json";

  SimulatedZubSDK();
  ~SimulatedZubSDK() override = default;

  // A simulation with the defaults patched by the file, if it exists; a file
  // that is not a JSON object is traced and ignored.
  static std::unique_ptr<SimulatedZubSDK> fromSettingsFile(const std::filesystem::path& file);

  // The answers when nothing is set: everything succeeds, all flags true,
  // a video result true, a gift of one tip.
  static nlohmann::json defaultAnswers();

  const nlohmann::json& answers() const { return answers_; }
  void setAnswers(nlohmann::json answers) { answers_ = std::move(answers); }
  // Replaces the keys given (a JSON merge patch).
  void patchAnswers(const nlohmann::json& patch) { answers_.merge_patch(patch); }

  nlohmann::json call(std::string_view function, std::optional<std::string> argument = std::nullopt) override;

  // Sends a status message with the next drain, as the SDK would.
  void sendStatus(std::string code, std::string level);

 private:
  void answerWith(const char* code, const char* key);

  nlohmann::json answers_;
  std::shared_ptr<char> alive_ = std::make_shared<char>();  // posted messages check it
};

}  // namespace com::zub::sdk::extension
