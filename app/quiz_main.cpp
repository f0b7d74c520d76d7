// The exam program quizNN (NN = BK_MODULE): its module's bank and figures, its three forms, and
// the set-up dialog shown first.
#include <memory>
#include <string>

#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "modules/embedded_resources.h"
#include "platform/linux/run_program.h"
#include "platform/services/services.h"
#if __has_include("exam/frmMark.h")
#include "exam/frmMark.h"
#endif

int main(int argc, char** argv) {
  std::unique_ptr<exam::frmWelcome> welcome;
  std::unique_ptr<exam::frmZubtest9> zubtest9;
#if __has_include("exam/frmMark.h")
  std::unique_ptr<exam::frmMark> mark;
#endif
  return platform::linux_backend::RunProgram(argc, argv, [&] {
    platform::InstallResources(modules::BankResources(BK_MODULE));
    platform::Current().desktop().SetApplicationTitle("QUIZ" + std::to_string(BK_MODULE));
    welcome = std::make_unique<exam::frmWelcome>();
    zubtest9 = std::make_unique<exam::frmZubtest9>();
#if __has_include("exam/frmMark.h")
    mark = std::make_unique<exam::frmMark>();
#endif
    welcome->Show();
  });
}
