/*
 * Starts the game's services and then manages what is on screen. Start-up runs in one go until the
 * menu package is requested; the answer to that load shows the first cover and starts the music.
 * From then on views enter and leave through addView, close and removeAllViews, which keep the
 * list of controllers and the root container's children in step. A resize stores the new screen
 * size, recomputes the root's scale and crop, and then lays out everything placed by them.
 */
#include "quorvel/viewFramework/ViewContext.h"

#include <algorithm>

#include "com/zub/sdk/billing/SDKManager.h"
#include "com/zub/sdk/newCapability/TextBox.h"
#include "quorvel/core/Configuration.h"
#include "quorvel/core/Platform.h"
#include "quorvel/core/Publisher.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/game/GameFonts.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/game/GameSkin.h"
#include "quorvel/sounds/SoundsMenu.h"
#include "quorvel/sounds/SoundsMusic.h"
#include "quorvel/moreGames/GameIconManager.h"
#include "quorvel/util/packageFormats/SwfPackage.h"
#include "quorvel/view/Cover.h"
#include "quorvel/viewFramework/Notice.h"
#include "quorvel/viewFramework/ViewController.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Event.h"
#include "runtime/Runtime.h"
#include "runtime/Sound.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/Trace.h"

namespace quorvel::viewFramework {

using core::Configuration;
using core::Platform;
using progressStore::ProgressStore;

namespace {

constexpr const char* kMusic = "Music_Background";
constexpr const char* kMoreGamesCatalogue = "moregames.xml";

// Clips are recordings in the data directory's "Sounds" folder, by id.
void registerClip(const std::string& id) {
  // The clip's id doubles as its file name. A failed registration is only traced, so one missing
  // recording doesn't stop start-up.
  runtime::Sound* library = escapes::Room::soundLibrary();
  if (!library) return;
  auto registered = library->registerClipFile(id, Platform::resolvePath("Sounds/" + id + ".wav"));
  if (!registered) runtime::trace("NOTE(Belvik): sound " + id + " not registered: " + registered.error());
}

}  // namespace

// Start-up is kept out of the constructor because it hands out weak pointers to the context, which
// needs a shared_ptr that already owns it.
std::shared_ptr<ViewContext> ViewContext::create() {
  std::shared_ptr<ViewContext> context(new ViewContext());
  context->startUp();
  return context;
}

ViewContext::~ViewContext() {
  // Controllers go before the display objects they bound.
  controllers_.clear();
}

// Before the first cover the report is only remembered, and several early ones become a single
// notice; showFirstCover calls this again once ready_ is set.
void ViewContext::tellSaveTrouble() {
  if (!ready_) {
    saveTroubleWaiting_ = true;  // shown over the first cover
    return;
  }
  Notice::show(*this, SAVE_TROUBLE_LINE);
}

void ViewContext::startUp() {
  setName("ViewContext");
  // The views are added first and the overlays second, which puts the overlays on top.
  addChild(rootContainer_);
  addChild(overlayLayer_);

  game::GameMain::init();
  lendServices();
  runtime::Stage& stage = runtime::Runtime::instance().stage();
  // The screen size has to be stored before layOut, which divides it by the scale to find the
  // visible part.
  Configuration::get().screenWidth = stage.stageWidth();
  Configuration::get().screenHeight = stage.stageHeight();
  // The stage's listeners run in the order they were added: this one comes
  // before those of any screen, so they read the new layout.
  resize_ = stage.addEventListener(runtime::Event::RESIZE, [this](runtime::Event&) { followStageSize(); });

  // The registrar is set before the sound tables are made, so clips they register can reach it.
  export_::ExporterSupportSound::setClipRegistrar(registerClip);
  soundTables_ = {std::make_shared<sounds::SoundsMenu>(), std::make_shared<sounds::SoundsMusic>()};
  // The store keeps this listener, so it holds the context weakly and does nothing once the
  // context is gone.
  ProgressStore::setSaveTroubleListener([weak = std::weak_ptr<ViewContext>(std::static_pointer_cast<ViewContext>(shared()))] {
    if (const auto self = weak.lock()) self->tellSaveTrouble();
  });
  applyStoredSwitches();
  layOut();
  auto& otherGames = moreGames::GameIconManager::shared();
  otherGames.init(kMoreGamesCatalogue);
  otherGames.sync(std::string(core::Publisher::ICONS_LINK()), std::string(core::Publisher::ICONS_GAME_ID));
  // The publisher's SDK starts once, early: init, then the login it answers with.
  com::zub::sdk::billing::SDKManager::getInstance().initSDK();

  screenPackage_ = std::make_shared<util::packageFormats::SwfPackage>(&game::GameFonts::caption);
  std::weak_ptr<ViewContext> weak = std::static_pointer_cast<ViewContext>(shared());
  // The context may end before the load answers, hence the weak pointer. A failed load still leads
  // to the first cover; otherwise the game would stay without a view.
  screenPackage_->load(Platform::resolvePath(game::GameMain::MENU_PACKAGE), [weak](bool loaded) {
    auto self = weak.lock();
    if (!self) return;
    if (!loaded) runtime::trace("NOTE(Belvik): the menu package did not load; the screens show without pictures");
    self->showFirstCover();
  });
}

void ViewContext::lendServices() {
  com::zub::sdk::newCapability::TextBox::lend();
  // Lent as a function, not a value, so the skin gets the flag as it stands at each call.
  game::GameSkin::setBannerQuery([] { return com::zub::sdk::billing::SDKManager::getInstance().zub_getBannerFlag(); });
}

// Runs before the music starts, so music switched off in an earlier session is silent from its
// first moment.
void ViewContext::applyStoredSwitches() {
  Configuration::get().expensiveAnimation = ProgressStore::isAnimationOn();
  runtime::Sound* library = escapes::Room::soundLibrary();
  if (!library) return;
  library->setGroupVolume(Configuration::get().soundGroup, ProgressStore::isSoundOn() ? 1 : 0);
  library->setGroupVolume(Configuration::get().musicGroup, ProgressStore::isMusicOn() ? 1 : 0);
}

// Finds how many design units the screen shows, never fewer than the design itself, and spreads
// extra width evenly on both sides while extra height goes below. For a 960 by 640 design on a
// 1680 by 960 screen at scale 1.5, the width is 1120 and the height 640, so the crop starts at x
// -80.
void ViewContext::layOut() {
  const double scale = game::GameSkin::calculateGeneralScale();
  const auto& configuration = Configuration::get();
  const double width = std::max<double>(configuration.gameWidth, configuration.screenWidth / scale);
  const double height = std::max<double>(configuration.gameHeight, configuration.screenHeight / scale);
  rootContainer_->setScale(scale);
  rootContainer_->setCrop(runtime::Rect{-(width - configuration.gameWidth) / 2, 0, width, height});
}

// The root's scale and crop come first, since placeUnmanaged, visibleRect and alongRightEdge all
// read them.
void ViewContext::followStageSize() {
  const runtime::Stage* stage = runtime::Runtime::instance().stagePtr().get();
  if (!stage) return;
  Configuration::get().screenWidth = stage->stageWidth();
  Configuration::get().screenHeight = stage->stageHeight();
  layOut();
  // Over copies, in case a layout changes what is shown.
  const auto controllers = controllers_;
  const auto children = rootContainer_->children();
  for (const auto& child : children) {
    // A child that is no controller's view was added through addUnmanaged. It is placed again from
    // the new crop, and a room also lays out its own parts.
    const bool managed = std::any_of(controllers.begin(), controllers.end(),
                                     [&](const auto& controller) { return controller->view() == child; });
    if (managed) continue;
    placeUnmanaged(*child);
    if (auto* room = dynamic_cast<escapes::Room*>(child.get())) room->layOut();
  }
  for (const auto& controller : controllers) controller->layOut();
}

runtime::Rect ViewContext::visibleRect() const {
  const auto& configuration = Configuration::get();
  return rootContainer_->crop().value_or(
      runtime::Rect{0, 0, double(configuration.gameWidth), double(configuration.gameHeight)});
}

// The control moves by half the extra width, then is held so that its whole width fits. A button
// at x 965 and 60 wide goes to 900 when 960 units show (960 - 60); when 1120 show, the right edge
// is at 1040 and it goes to 980, not 1045.
double ViewContext::alongRightEdge(double designedX, double width) const {
  const runtime::Rect visible = visibleRect();
  const double moved = designedX + (visible.width - Configuration::get().gameWidth) * 0.5;
  return std::min(moved, visible.right() - width);
}

// The inverse scale cancels the root's, so one unit of the object is one screen pixel, and the
// crop's corner becomes its origin. Needs the crop that layOut sets, so it must not run before the
// first layOut.
void ViewContext::placeUnmanaged(runtime::DisplayObject& object) const {
  const runtime::Rect& crop = *rootContainer_->crop();
  object.setScale(1 / rootContainer_->scaleX());
  object.setPosition(crop.x, crop.y);
}

void ViewContext::showFirstCover() {
  // Set before the waiting report is told, or tellSaveTrouble would only put it off again.
  ready_ = true;
  addView(std::make_shared<view::Cover>(*this));
  if (saveTroubleWaiting_) {
    saveTroubleWaiting_ = false;
    tellSaveTrouble();
  }
  if (runtime::Sound* library = escapes::Room::soundLibrary())
    library->playMusic(kMusic, Configuration::get().musicGroup);
}

// A controller without a view is ignored. One already listed is moved to the end, so the list
// holds each controller once, in the order of the latest adding. The layout follows once the view
// is in the container.
void ViewContext::addView(const std::shared_ptr<ViewController>& controller) {
  if (!controller || !controller->view()) return;
  std::erase(controllers_, controller);
  controllers_.push_back(controller);
  rootContainer_->addChild(controller->view());
  controller->layOut();
}

void ViewContext::addUnmanaged(const Object& object) {
  // Unmanaged objects (the room) lay themselves out in screen pixels from
  // the screen's corner.
  placeUnmanaged(*object);
  rootContainer_->addChild(object);
}

void ViewContext::addOverlay(const Object& object) { overlayLayer_->addChild(object); }

// Finds the controller by its address and does nothing if it isn't shown, so closing twice is
// harmless. The list may hold the last reference, which is why a copy is taken before the entry is
// erased.
void ViewContext::close(const ViewController& controller) {
  const auto found = std::find_if(controllers_.begin(), controllers_.end(),
                                  [&](const auto& shown) { return shown.get() == &controller; });
  if (found == controllers_.end()) return;
  const std::shared_ptr<ViewController> closing = *found;  // ends after its view is gone
  controllers_.erase(found);
  rootContainer_->removeChild(closing->view());
}

// Clears the whole view layer, unmanaged objects such as the room included; overlays stay. The
// list is moved into a local, so the controllers outlive the removal of their views and are
// released on return.
void ViewContext::removeAllViews() {
  const auto closing = std::move(controllers_);
  controllers_.clear();
  rootContainer_->removeChildren();
}

ViewContext::Object ViewContext::createFeedbackText(const std::string& text) {
  runtime::TextFormat format;
  format.size = 24;
  format.color = 0xFFFFFF;
  auto field = runtime::TextField::createLabel(format, runtime::TextField::AutoSize::Center);
  field->setText(text);
  field->setPosition(Configuration::get().gameWidth / 2.0 - field->fieldWidth() / 2, 420);
  return field;
}

}  // namespace quorvel::viewFramework
