// A stand-in for the two outside lab programs, for the end-to-end tests only. Started under the
// name "quoll" it is the circuit simulator (window "Quollsim"), under any other name the
// circuit editor (window "Trimsel - <file>"). Like the real programs it holds QuollPrev,
// QuollName and QuollEnd, shows the handed path and closes once EndFlag is 1.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/linux/run_program.h"
#include "platform/posix/posix_shared_memory.h"
#include "platform/services/services.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "tests/support/block_bytes.h"

namespace {

struct Blocks {
  platform::posix::PosixSharedMemory memory;
  platform::SharedBlockOpen prev = memory.OpenOrCreate("QuollPrev", 1);
  platform::SharedBlockOpen name = memory.OpenOrCreate("QuollName", 255);
  platform::SharedBlockOpen end = memory.OpenOrCreate("QuollEnd", 4);
};

std::string HandedPath(const Blocks& blocks) {
  if (!blocks.name.View) return "";
  return test_support::TextOf(*blocks.name.View);
}

int HandedKind(const Blocks& blocks) {
  return blocks.prev.View ? test_support::BytesOf(*blocks.prev.View)[0] : 0;
}

std::int32_t EndFlag(const Blocks& blocks) {
  if (!blocks.end.View) return 0;
  std::int32_t value = 0;
  std::memcpy(&value, test_support::BytesOf(*blocks.end.View).data(), sizeof value);
  return value;
}

class frmLab : public ui::Form {
 public:
  explicit frmLab(bool simulator) : ui::Form("frmLab"), simulator_(simulator) {
    Caption = simulator ? "Quollsim" : "Trimsel - ";
    Move(0, 0, 28800, 16200);
    BackColor = simulator ? 0x00C8E0C8 : 0x00C8D8E8;  // pale green, pale orange
    lblPath.Move(1500, 4500, 25000, 600);
    tmrPoll.SetInterval(200);
    tmrPoll.Tick = [this] { Poll(); };
    OnLoad = [this] {
      Poll();
      tmrPoll.SetEnabled(true);
    };
  }

 private:
  void Poll() {
    if (EndFlag(blocks_) == 1) platform::Current().process().End(0);
    const std::string path = HandedPath(blocks_);
    lblPath.Caption = path.empty() ? "(no file handed over)"
                                   : path + "  (kind " + std::to_string(HandedKind(blocks_)) + ")";
    if (!simulator_ && !path.empty()) Caption = "Trimsel - " + path;
  }

  bool simulator_;
  Blocks blocks_;
  ui::Label lblPath{*this, "lblPath"};
  ui::Timer tmrPoll{*this, "tmrPoll"};
};

}  // namespace

int main(int argc, char** argv) {
  const bool simulator = argc > 0 && std::filesystem::path(argv[0]).filename() == "quoll";
  return platform::linux_backend::RunProgram(argc, argv, [simulator] {
    static std::unique_ptr<frmLab> form;
    platform::Current().desktop().SetApplicationTitle(simulator ? "Quollsim" : "Trimsel - ");
    form = std::make_unique<frmLab>(simulator);
    form->Show();
  });
}
