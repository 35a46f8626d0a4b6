/*
 * Ties the switches of the options screen to the progress store and to what they govern while the
 * game runs. A tap on a switch writes the opposite of the stored value, then redraws the marks and
 * applies the value, both from the store, so the write has to come first. The object keeps no copy
 * of the switches; the same stored values are applied at start-up by ViewContext.
 */
#include "quorvel/view/options/Options.h"

#include "com/zub/sdk/billing/SDKManager.h"
#include "quorvel/core/Configuration.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/scenes/OptionsScreen.h"
#include "quorvel/view/Cover.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Sound.h"

namespace quorvel::view::options {

using core::Configuration;
using viewFramework::progressStore::ProgressStore;

namespace {

constexpr const char* kFeedbackAddress = "feedback@drelmoor.example";
constexpr const char* kFeedbackSubject = "Drelmoor";

// Turns a switch into a group volume of 1 or 0. Without a sound library only the stored value
// changes.
void setGroupVolume(const std::string& group, bool on) {
  if (runtime::Sound* library = escapes::Room::soundLibrary()) library->setGroupVolume(group, on ? 1 : 0);
}

}  // namespace

Options::Options(viewFramework::ViewContext& context)
    : ViewController(context), screen_(scenes::OptionsScreen::create(context.screenPackage())) {
  _view = screen_;
  showMarks();
  onTap(screen_->openAnimation, [this] {
    ProgressStore::setAnimationOn(!ProgressStore::isAnimationOn());
    showMarks();
    Configuration::get().expensiveAnimation = ProgressStore::isAnimationOn();
  });
  onTap(screen_->openSound, [this] {
    ProgressStore::setSoundOn(!ProgressStore::isSoundOn());
    showMarks();
    setGroupVolume(Configuration::get().soundGroup, ProgressStore::isSoundOn());
  });
  onTap(screen_->openMusic, [this] {
    ProgressStore::setMusicOn(!ProgressStore::isMusicOn());
    showMarks();
    setGroupVolume(Configuration::get().musicGroup, ProgressStore::isMusicOn());
  });
  onTap(screen_->backButton, [this] { close(); });
  // Designed at x 965, past the 960-wide layout's right edge: kept inside
  // what shows.
  keepAlongRightEdge(screen_->mainMenuButton);
  onTap(screen_->feedback, [] {
    com::zub::sdk::billing::SDKManager::getInstance().email(kFeedbackAddress, kFeedbackSubject, "");
  });
}

// Each switch has two pictures, one for on and one for off, given opposite states so that exactly
// one of them is enabled. With sound off, openSound_background is disabled and
// closeSound_background enabled.
void Options::showMarks() {
  const auto mark = [](const auto& on, const auto& off, bool value) {
    on->changeEnabledState(value, false);
    off->changeEnabledState(!value, false);
  };
  mark(screen_->openSound_background, screen_->closeSound_background, ProgressStore::isSoundOn());
  mark(screen_->openMusic_background, screen_->closeMusicMusic_background, ProgressStore::isMusicOn());
  mark(screen_->openAnimation_background, screen_->closeAnimation_background, ProgressStore::isAnimationOn());
}

void Options::bindMainMenu() {
  // The order matters: removeAllViews empties the whole view layer, so a cover added before it
  // would be removed too.
  onTap(screen_->mainMenuButton, actionMultiple({[this] { removeAllViews(); }, actionAddNewView<Cover>()}));
}

}  // namespace quorvel::view::options
