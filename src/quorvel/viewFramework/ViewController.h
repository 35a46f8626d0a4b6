#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Listener.h"

namespace quorvel::viewFramework {

class ViewContext;

// The base of every menu screen and popup: a controller builds its screen
// document, binds taps on its controls to handlers and opens or closes other
// controllers through the shared ViewContext. Controllers are made anew for
// every navigation with std::make_shared and are never reused; the context
// keeps a controller alive while its view is shown.
class ViewController : public std::enable_shared_from_this<ViewController> {
 public:
  using Handler = std::function<void()>;
  using Object = std::shared_ptr<runtime::DisplayObject>;

  virtual ~ViewController() = default;
  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;

  ViewContext& viewContext() const { return viewContext_; }
  const Object& view() const { return _view; }

  // From now on a tap (mouse-up) on the target, or anywhere inside it, runs
  // the handler; several handlers on one target run in binding order.
  void onTap(const Object& target, Handler handler);
  void onTapAlt(const Object& target, Handler handler) { onTap(target, std::move(handler)); }

  // Places what depends on the screen's size; run when the view is shown
  // and again on every resize. By default: the controls kept along the
  // right edge.
  virtual void layOut();

  // Removes this controller's view; what lay below shows again. Nothing
  // happens when the view is no longer shown.
  void close();
  // Shows another controller's view on top of the view layer.
  void addView(const std::shared_ptr<ViewController>& controller);
  // On top of the view layer, but no controller's close removes it.
  void addUnmanaged(const Object& object);
  // Above every view and unmanaged object.
  void addOverlay(const Object& object);
  // Every view and unmanaged object goes; overlays stay.
  void removeAllViews();

  // A handler that opens a new controller of class T with this context.
  template <class T>
  Handler actionAddNewView() {
    return [this] { addView(std::make_shared<T>(viewContext_)); };
  }
  static Handler actionOpenLink(std::string url);
  // Runs the handlers one after another, in list order.
  static Handler actionMultiple(std::vector<Handler> handlers);

 protected:
  explicit ViewController(ViewContext& viewContext) : viewContext_(viewContext) {}

  // A control that the 960-wide layout puts at or beyond its right edge
  // stays by the right edge of what the screen shows, inside it: from now
  // on layOut places it (its x as built is its designed x).
  void keepAlongRightEdge(const Object& control);

  Object _view;  // set by the subclass constructor, as a rule its screen document

 private:
  struct TapTarget {
    std::weak_ptr<runtime::DisplayObject> target;
    std::shared_ptr<std::vector<Handler>> handlers;
  };

  struct EdgeControl {
    Object control;
    double designedX;
  };

  ViewContext& viewContext_;
  std::vector<TapTarget> tapTargets_;
  std::vector<EdgeControl> rightEdge_;
  runtime::Listeners taps_;
};

}  // namespace quorvel::viewFramework
