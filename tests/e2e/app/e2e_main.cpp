// The end-to-end test program: one mode per test, chosen by the first argument.
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/linux/run_program.h"
#include "platform/linux/web/use_web_engine.h"
#include "platform/services/services.h"
#include "test_forms.h"

int main(int argc, char** argv) {
  // The web engine is chosen before RunProgram, so it is in place before any form is built.
  platform::linux_backend::UseWebEngine();
  return platform::linux_backend::RunProgram(argc, argv, [] {
    // The vector is static, so the forms outlive this start-up callback and stay alive for the
    // whole run.
    static std::vector<std::unique_ptr<ui::Form>> forms;
    // The command line is split on whitespace: the mode, then up to two words, a and b.
    std::istringstream line(platform::Current().process().CommandLine());
    std::string mode, a, b;
    line >> mode >> a >> b;
    // rest is the whole line after the mode and one separator, with its spaces kept. For example,
    // "bring My Title" gives "My Title". The min keeps substr from throwing when the line is the
    // mode alone.
    std::string rest = line.str().substr(std::min(line.str().size(), mode.size() + 1));
    if (mode == "form") {
      forms.push_back(std::make_unique<e2e::frmTest>());
    } else if (mode == "lines") {
      forms.push_back(std::make_unique<e2e::frmLines>());
    } else if (mode == "peer") {
      platform::Current().desktop().SetApplicationTitle(a);
      forms.push_back(std::make_unique<e2e::frmPeer>());
    } else if (mode == "calculator") {
      forms.push_back(std::make_unique<e2e::frmCalculator>(a));
    } else if (mode == "activate" || mode == "bring") {
      platform::Current().desktop().SetApplicationTitle("ACTIVATOR");
      // The activate and bring modes share one form; only activate asks it to close the window it
      // finds.
      forms.push_back(std::make_unique<e2e::frmActivator>(rest, mode == "activate"));
    } else if (mode == "browser") {
      forms.push_back(std::make_unique<e2e::frmBrowser>(a, b));
    } else if (mode == "instance") {
      auto& process = platform::Current().process();
      const bool another = process.AnotherInstanceRunning();
      // The line reads "unknown" when no instance lock was placed, because another-instance then
      // tells nothing; otherwise it reads 1 or 0.
      e2e::Say(std::string("another ") + (!process.InstanceLockPlaced() ? "unknown"
                                          : another                     ? "1"
                                                                        : "0"));
      if (another) platform::Current().process().End(0);
      forms.push_back(std::make_unique<e2e::frmPeer>());
    } else if (mode == "services") {
      e2e::ReportServices();
      platform::Current().process().End(0);
    } else if (mode == "maximized") {
      forms.push_back(std::make_unique<e2e::frmBig>());
    } else if (mode == "msgbox") {
      forms.push_back(std::make_unique<e2e::frmBoxOwner>());
    } else if (mode == "player") {
      forms.push_back(std::make_unique<e2e::frmPlayer>(a));
    } else {
      e2e::Say("unknown mode");
      platform::Current().process().End(2);
    }
    forms.back()->Show();
    // "ready" is written only after Show returns, so a reader of stdout sees it after the form is
    // shown.
    e2e::Say("ready");
  });
}
