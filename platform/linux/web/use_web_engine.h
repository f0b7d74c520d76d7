// Makes the browsers of this program Qt WebEngine views.
#pragma once

namespace platform::linux_backend {

// Call before RunProgram: the engine needs OpenGL contexts shared across the application, which
// can only be asked for before the application object exists.
void UseWebEngine();

}  // namespace platform::linux_backend
