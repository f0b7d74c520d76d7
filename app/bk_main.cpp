// The course viewer: creating the course window runs its whole start-up in its Load event.
#include "platform/linux/run_program.h"
#include "platform/linux/web/use_web_engine.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"

int main(int argc, char** argv) {
  platform::linux_backend::UseWebEngine();
  return platform::linux_backend::RunProgram(argc, argv, [] {
    // The forms live as long as the process: they are never torn down after the loop, when the
    // backend they draw on has gone.
    static auto* forms = new viewer::FormSet;
    (void)forms;
    viewer::TheForm<viewer::frmBK>();
  });
}
