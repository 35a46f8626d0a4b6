#include "quorvel/viewFramework/ViewController.h"

#include "quorvel/util/Utility.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "runtime/MouseEvent.h"

namespace quorvel::viewFramework {

void ViewController::onTap(const Object& target, Handler handler) {
  for (const TapTarget& bound : tapTargets_)
    if (bound.target.lock() == target) {
      bound.handlers->push_back(std::move(handler));
      return;
    }
  // One listener per target runs all its handlers, so that a handler that
  // closes this controller does not cut off the ones bound after it: the
  // controller stays alive until the last has returned.
  auto handlers = std::make_shared<std::vector<Handler>>(1, std::move(handler));
  tapTargets_.push_back({target, handlers});
  taps_ += target->addEventListener(runtime::MouseEvent::MOUSE_UP, [this, handlers](runtime::Event&) {
    const auto keep = weak_from_this().lock();
    for (std::size_t i = 0; i < handlers->size(); ++i) {
      const Handler run = (*handlers)[i];  // a handler may bind more to this target
      run();
    }
  });
}

void ViewController::keepAlongRightEdge(const Object& control) { rightEdge_.push_back({control, control->x()}); }

void ViewController::layOut() {
  for (const EdgeControl& edge : rightEdge_)
    edge.control->setX(viewContext_.alongRightEdge(edge.designedX, edge.control->width()));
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
