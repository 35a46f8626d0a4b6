#pragma once
#include <memory>
#include <string>

#include "quorvel/viewFramework/ViewController.h"
#include "runtime/TextField.h"

namespace quorvel::scenes {
class BoxScree;
}

namespace com::zub::sdk::newCapability {

// The box that shows one walkthrough step, its text and its picture: the
// screen of the tip box and of the list of revealed steps.
class StepBox : public quorvel::viewFramework::ViewController {
 public:
  // The picture of a step counted from 1: "LV7_03" for step 3 of room 7.
  static std::string pictureName(int room, int step);

  // Shows the text and the menu package's picture of that name in place of
  // the one shown before.
  void setBoxText(const std::string& txt, const std::string& PNG);

  const std::shared_ptr<quorvel::scenes::BoxScree>& screen() const { return screen_; }
  const std::shared_ptr<runtime::TextField>& textField() const { return tf_; }

 protected:
  explicit StepBox(quorvel::viewFramework::ViewContext& context);

  std::shared_ptr<quorvel::scenes::BoxScree> screen_;
  std::shared_ptr<runtime::TextField> tf_;
};

}  // namespace com::zub::sdk::newCapability
