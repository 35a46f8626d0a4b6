#pragma once
#include <string>
#include <vector>

#include "com/zub/sdk/newCapability/StepBox.h"

namespace com::zub::sdk::newCapability {

// Pages through the steps revealed so far, opening on the last one.
class ViewBox : public StepBox {
 public:
  struct Answer {
    std::string content;  // the step's text
    int index = 0;        // its number, from 1
  };

  ViewBox(quorvel::viewFramework::ViewContext& context, std::vector<Answer> answers);

  // The page shown, from 1 to the number of answers.
  int page() const { return page_; }

 private:
  void showPage(int page);

  std::vector<Answer> answers_;
  int room_;
  int page_ = 0;
};

}  // namespace com::zub::sdk::newCapability
