#pragma once
#include <functional>
#include <memory>
#include <string_view>

namespace runtime {

// A web page shown over the stage in a rectangle (stage coordinates).
class WebView {
 public:
  struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
  };

  using Maker = std::function<std::unique_ptr<WebView>()>;

  // A web view for this system. None exists here yet: it shows nothing.
  static std::unique_ptr<WebView> create();
  // Replaces the way create makes web views (tests); empty restores it.
  static void setMaker(Maker maker);

  virtual ~WebView() = default;
  virtual void show(std::string_view url, const Rect& area) = 0;
  virtual void hide() = 0;
  // Releases the page; the view shows nothing afterwards.
  virtual void dispose() = 0;
};

}  // namespace runtime
