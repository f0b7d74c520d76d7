// A course window on the test backend: a small fake course under the content base, the
// window started as a first instance, helpers to load pages and read the history file.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/test/test_platform.h"
#include "viewer/content_base.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"

namespace viewer::testing {

class CourseWindow : public ::testing::Test {
 protected:
  const std::string kBase = ContentBase();
  static constexpr const char* kDataDir = "/home/student/.config/Morvane/Vandorix/";

  CourseWindow() { tp.Environment["APPDATA"] = "/home/student/.config"; }

  // A page of the fake course with its links, by page name (links without a scheme are made
  // absolute under the content base).
  void Page(const std::string& name, const std::vector<std::string>& links = {}) {
    std::vector<std::string> absolute;
    for (const auto& l : links)
      absolute.push_back(l.find(':') == std::string::npos ? kBase + l : l);
    tp.Web[kBase + name] = {absolute};
  }

  // Creates the forms and the course window (its start-up runs) and lets the first page load.
  void Start(bool settle = true) {
    forms.emplace();
    TheForm<frmBK>();
    if (settle) tp.Advance(500);
  }

  frmBK& bk() { return TheForm<frmBK>(); }
  platform::test::FakeBrowser& browser() {
    return static_cast<platform::test::FakeBrowser&>(bk().Web1.Browser());
  }
  platform::test::FakeMediaPlayer& player() {
    return static_cast<platform::test::FakeMediaPlayer&>(bk().WMP1.Player());
  }

  // Navigates the course window's browser to a page and lets every load that follows complete.
  void Load(const std::string& name, int settleMs = 500) {
    browser().Navigate(name.find("://") == std::string::npos ? kBase + name : name);
    tp.Advance(settleMs);
  }

  std::string History() {
    auto it = tp.Files.find(std::string(kDataDir) + "history.bk");
    return it == tp.Files.end() ? "" : it->second;
  }
  // The history file's entries as page names (quotes and line ends checked and removed).
  std::vector<std::string> HistoryEntries() {
    std::vector<std::string> entries;
    const std::string text = History();
    std::size_t at = 0;
    while (at < text.size()) {
      const auto end = text.find("\r\n", at);
      EXPECT_NE(end, std::string::npos) << "unterminated line in " << text;
      if (end == std::string::npos) break;
      const std::string line = text.substr(at, end - at);
      EXPECT_TRUE(line.size() >= 2 && line.front() == '"' && line.back() == '"') << line;
      entries.push_back(line.substr(1, line.size() - 2));
      at = end + 2;
    }
    return entries;
  }
  void ClearHistory() { tp.Files.erase(std::string(kDataDir) + "history.bk"); }

  // Runs an action that should end the viewer; true when it did.
  template <class Action>
  bool Ends(Action action) {
    try {
      action();
    } catch (const platform::ProcessEnded&) {
    }
    return tp.HasEnded;
  }

  platform::test::TestPlatform tp;
  std::optional<FormSet> forms;
};

}  // namespace viewer::testing
