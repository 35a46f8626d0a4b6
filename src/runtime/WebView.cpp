#include "runtime/WebView.h"

namespace runtime {

namespace {

class AbsentWebView final : public WebView {
 public:
  void show(std::string_view, const Rect&) override {}
  void hide() override {}
  void dispose() override {}
};

}  // namespace

std::unique_ptr<WebView> WebView::create() { return std::make_unique<AbsentWebView>(); }

}  // namespace runtime
