/*
 * Answers message boxes without showing them. Each request is recorded in Boxes and placed through
 * its Place callback when it has an owner. The box then takes the next scripted answer, or else
 * the first button of its set. The clock may be advanced while the box counts as open.
 */
#include "platform/test/test_services.h"
#include "platform/ui/form.h"

namespace platform::test {
namespace {

int FirstButton(int buttons) {
  // Only the button-set bits count; OK-only and any unlisted set give OK.
  switch (buttons & ui::mb::ButtonsMask) {
    case ui::mb::AbortRetryIgnore:
      return ui::mb::Abort;
    case ui::mb::YesNoCancel:
    case ui::mb::YesNo:
      return ui::mb::Yes;
    case ui::mb::RetryCancel:
      return ui::mb::Retry;
    default:
      return ui::mb::OK;
  }
}

}  // namespace

int TestDialogs::MsgBox(const MsgBoxRequest& request) {
  ShownBox shown{request, std::nullopt, 0};
  if (request.Place && request.Owner) {
    ui::Rect owner = p_.desktop().WindowRect(*request.Owner);
    shown.PlacedAt = request.Place(owner, {0, 0, p_.ScreenW, p_.ScreenH}, {0, 0, 300, 120});
  }
  // An index is kept instead of a reference because handlers run during the advance may show more
  // boxes and reallocate Boxes.
  std::size_t index = p_.Boxes.size();
  p_.Boxes.push_back(std::move(shown));
  Answer answer{FirstButton(request.Buttons), 0};
  // Scripted answers are taken in order, one per box whatever its buttons. Popping before
  // advancing lets a nested box take the next one.
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  // The box is open while the clock moves: ticks and posted events run under it.
  if (answer.advanceMs > 0) {
    // p_.loop() returns the TestLoop held in the platform's Impl.
    auto& loop = static_cast<TestLoop&>(p_.loop());
    loop.RunUntil(loop.now + static_cast<std::uint64_t>(answer.advanceMs));
  }
  p_.Boxes[index].Result = answer.result;
  return answer.result;
}

}  // namespace platform::test
