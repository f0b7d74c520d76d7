// Running event handlers: the outermost handler's return is where the model tells the backends
// it changed and where the process ends once no form is loaded any more.
#pragma once

#include <functional>

namespace ui {

// Runs one event handler. Nested calls (a handler running DoEvents or a message box whose loop
// runs another handler) just run fn. When the outermost one returns it notifies the observer,
// and it ends the process when the last loaded form was unloaded meanwhile. A ProcessEnded
// thrown by fn passes through.
void RunHandler(const std::function<void()>& fn);

// True while a handler runs.
bool InHandler();

// True once the process has ended (the test backend lives on after End).
bool ProcessHasEnded();

// Runs an input event from a backend: nothing after the process has ended, and the unwinding
// of an End inside the handler stops here when this is the outermost handler.
void RunInput(const std::function<void()>& fn);

namespace detail {
// Called by Form::Unload when no loaded form is left: ends now outside a handler, else when the
// outermost handler returns.
void LastFormUnloaded();
}  // namespace detail

}  // namespace ui
