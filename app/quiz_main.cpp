// The exam program quizNN (NN = BK_MODULE): its module's bank, figures and answer key, its three
// forms, and the set-up dialog shown first.
#include <memory>
#include <string>

#include "exam/answer_key_table.h"
#include "exam/frmMark.h"
#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "modules/answer_keys.h"
#include "modules/embedded_resources.h"
#include "platform/linux/run_program.h"
#include "platform/services/services.h"

int main(int argc, char** argv) {
  std::unique_ptr<exam::frmWelcome> welcome;
  std::unique_ptr<exam::frmZubtest9> zubtest9;
  std::unique_ptr<exam::frmMark> mark;
  return platform::linux_backend::RunProgram(argc, argv, [&] {
    platform::InstallResources(modules::BankResources(BK_MODULE));
    const char* keyText = modules::AnswerKeyText(BK_MODULE);
    static const auto key = exam::AnswerKeyTable::Parse(keyText ? keyText : "");
    exam::InstallAnswerKeyTable(&key);
    platform::Current().desktop().SetApplicationTitle("QUIZ" + std::to_string(BK_MODULE));
    welcome = std::make_unique<exam::frmWelcome>();
    zubtest9 = std::make_unique<exam::frmZubtest9>();
    mark = std::make_unique<exam::frmMark>();
    welcome->Show();
  });
}
