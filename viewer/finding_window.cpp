#include "viewer/finding_window.h"

namespace viewer {

FindingWindow::FindingWindow(std::string name, Finding which)
    : ui::Form(std::move(name)), which_(which) {}

void FindingWindow::SetUpToolbar(ui::CommandButton& third, const std::array<int, 10>& tabIndexes) {
  (void)third;
  (void)tabIndexes;
}

void FindingWindow::BringBackOnScreen() {}

}  // namespace viewer
