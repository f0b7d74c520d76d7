/*
 * Counts how deeply event handlers nest, so that work can wait for the outermost handler to
 * return. When the last loaded form unloads, endPending is set. When depth falls back to zero, the
 * observer is told the model changed, and the process ends if still no form is loaded.
 */
#include "platform/ui/dispatch.h"

#include <algorithm>

#include "platform/services/services.h"
#include "platform/ui/form.h"

namespace ui {
namespace {

int depth = 0;
bool endPending = false;

bool AnyFormLoaded() {
  const auto& forms = AllForms();
  return std::any_of(forms.begin(), forms.end(), [](const Form* f) { return f->Loaded(); });
}

void EndIfNoFormLeft() {
  if (!endPending) return;
  endPending = false;
  if (!AnyFormLoaded()) platform::Current().process().End(0);
}

}  // namespace

bool InHandler() { return depth > 0; }

bool ProcessHasEnded() {
  auto* p = platform::CurrentOrNull();
  return p && p->process().Ended();
}

void RunHandler(const std::function<void()>& fn) {
  ++depth;
  try {
    fn();
  } catch (...) {
    // An exception leaving the outermost handler drops the pending end, so the process is not
    // ended afterwards.
    if (--depth == 0) endPending = false;
    throw;
  }
  --depth;
  if (depth == 0) {
    Form::NotifyChanged();
    EndIfNoFormLeft();
  }
}

void RunInput(const std::function<void()>& fn) {
  if (ProcessHasEnded()) return;
  if (depth > 0) {
    RunHandler(fn);
    return;
  }
  try {
    RunHandler(fn);
  } catch (const platform::ProcessEnded&) {
    endPending = false;
  }
}

namespace detail {
void LastFormUnloaded() {
  endPending = true;
  if (depth == 0) EndIfNoFormLeft();
}
}  // namespace detail

}  // namespace ui
