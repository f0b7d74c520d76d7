// One viewer process on the test backend: the platform, the forms, and the course window
// started as a first or a second instance.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/test/test_platform.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"

namespace viewer::testing_support {

class ViewerProcess {
 public:
  ViewerProcess() {
    tp.Environment["APPDATA"] = "/home/ann/AppData";
    tp.Environment["ProgramFiles"] = "/pf";
  }

  // Starts the viewer; a start that ends the process at once returns all the same.
  frmBK& Start(const std::string& commandLine, bool secondInstance) {
    tp.Command = commandLine;
    tp.OtherInstance = secondInstance;
    try {
      TheForm<frmBK>();
    } catch (const platform::ProcessEnded&) {
    }
    return TheForm<frmBK>();
  }

  // The block's bytes as another program sees them.
  std::vector<std::uint8_t>& Block(const std::string& name) { return tp.Blocks[name]; }

  // An exam program's write: the request in UTF-16LE, blanks to the end of the block.
  void WriteRequest(const std::string& request) {
    auto& b = Block("BKwav");
    for (std::size_t i = 0; i < b.size(); ++i) {
      const std::size_t unit = i / 2;
      const bool low = i % 2 == 0;
      b[i] = low ? static_cast<std::uint8_t>(unit < request.size() ? request[unit] : ' ') : 0;
    }
  }

  std::vector<std::size_t> FlushesOf(const std::string& name) const {
    std::vector<std::size_t> sizes;
    for (const auto& [block, bytes] : tp.Flushes)
      if (block == name) sizes.push_back(bytes);
    return sizes;
  }

  platform::test::TestPlatform tp;
  FormSet forms;
};

}  // namespace viewer::testing_support
