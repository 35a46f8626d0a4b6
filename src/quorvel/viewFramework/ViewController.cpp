#include "quorvel/viewFramework/ViewController.h"

#include "quorvel/util/Utility.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "runtime/MouseEvent.h"

namespace quorvel::viewFramework {

void ViewController::onTap(const Object& target, Handler handler) {
  taps_ += target->addEventListener(runtime::MouseEvent::MOUSE_UP, [this, handler = std::move(handler)](runtime::Event&) {
    // A handler may close this controller: it stays alive until the handler returns.
    const auto keep = weak_from_this().lock();
    handler();
  });
}

void ViewController::close() { viewContext_.close(*this); }

void ViewController::addView(const std::shared_ptr<ViewController>& controller) { viewContext_.addView(controller); }

void ViewController::addUnmanaged(const Object& object) { viewContext_.addUnmanaged(object); }

void ViewController::addOverlay(const Object& object) { viewContext_.addOverlay(object); }

void ViewController::removeAllViews() { viewContext_.removeAllViews(); }

ViewController::Handler ViewController::actionOpenLink(std::string url) {
  return [url = std::move(url)] { util::Utility::openLink(url); };
}

ViewController::Handler ViewController::actionMultiple(std::vector<Handler> handlers) {
  return [handlers = std::move(handlers)] {
    for (const Handler& handler : handlers)
      if (handler) handler();
  };
}

}  // namespace quorvel::viewFramework
