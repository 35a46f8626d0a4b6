/*
 * Picks the step to reveal while the box is being built, then shows it through the base class;
 * with a single step to show, both arrows are hidden.
 */
#include "com/zub/sdk/newCapability/TipBox.h"

#include <algorithm>

#include "quorvel/escapes/Game.h"
#include "quorvel/scenes/BoxScree.h"

namespace com::zub::sdk::newCapability {

using quorvel::escapes::Game;

TipBox::TipBox(quorvel::viewFramework::ViewContext& context) : StepBox(context) {
  screen_->_box_left->setVisible(false);
  screen_->_box_right->setVisible(false);

  const auto& states = Game::getCurAnswerState();
  const auto texts = Game::getCurAnswerTexts();
  const auto open = std::find(states.begin(), states.end(), Game::STEP_OPEN);
  const auto step = unsigned(open - states.begin());
  if (open == states.end() || step >= texts.size()) return;  // nothing left to reveal: an empty box
  // The index counts from 0 and picture names from 1: if the second state is the first open one,
  // step is 1 and the picture ends in "_02".
  Game::getAnswer(step);
  setBoxText(std::string(texts[step]), pictureName(Game::currentRoom(), int(step) + 1));
}

}  // namespace com::zub::sdk::newCapability
