#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// A bridge to native code outside the program: functions called by name with
// an optional text argument (JSON records travel as their text), answering
// with whatever value the native side gives (null for none), and status
// messages (a code and a level text) coming back on the main thread.
class NativeExtension {
 public:
  using StatusListener = std::function<void(const std::string& code, const std::string& level)>;

  // The context of the extension with this id. No native extension exists on
  // this system yet: the context does nothing and never reports a status.
  static std::unique_ptr<NativeExtension> create(std::string_view extensionId, std::string_view contextType);

  virtual ~NativeExtension() = default;

  virtual nlohmann::json call(std::string_view function, std::optional<std::string> argument = std::nullopt) = 0;

  // The one listener of status messages; an empty function removes it. The
  // listener is never called after the context is destroyed.
  void setStatusListener(StatusListener listener) { listener_ = std::move(listener); }

 protected:
  // For implementations: hands a status message to the listener (main thread).
  void reportStatus(const std::string& code, const std::string& level) {
    if (listener_) listener_(code, level);
  }

 private:
  StatusListener listener_;
};

}  // namespace runtime
