/*
 * Makes web views through one replaceable maker, falling back to a view that ignores every call.
 */
#include "runtime/WebView.h"

namespace runtime {

namespace {

class AbsentWebView final : public WebView {
 public:
  void show(std::string_view, const Rect&) override {}
  void hide() override {}
  void dispose() override {}
};

WebView::Maker& maker() {
  // Built on first use, so static initialisers elsewhere may already set it.
  static WebView::Maker instance;
  return instance;
}

}  // namespace

std::unique_ptr<WebView> WebView::create() { return maker() ? maker()() : std::make_unique<AbsentWebView>(); }

void WebView::setMaker(Maker replacement) { maker() = std::move(replacement); }

}  // namespace runtime
