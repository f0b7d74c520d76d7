// A viewer on the test backend with a small course table set, for the finding windows' tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/test/test_platform.h"
#include "platform/ui/input.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"
#include "viewer/frmHist.h"
#include "viewer/frmIndex.h"
#include "viewer/frmSearch.h"

namespace viewer::testing {

inline const std::string kFilesBk =
    "1\tbkf.bk\tContents\r\n"  // the contents page on a 1920 x 1080 screen
    "2\tbk010001.bk\tModule 1\r\n"
    "3\tbk010002.bk\tResistors in series\r\n"
    "4\tbk010003.bk\tResistors in parallel\r\n"
    "5\tbk010004.bk\tOhm's law\r\n";
inline const std::string kWordsBk =
    "ohm\t5\t3\t\r\n"
    "parallel\t4\t\r\n"
    "resistor\t3\t4\t5\t\r\n"
    "series\t3\t\r\n";

class FindingWindowsTest : public ::testing::Test {
 protected:
  FindingWindowsTest() {
    tp.Environment["APPDATA"] = "/appdata";
    tp.Files[tp.ProgramDir + "/files.bk"] = kFilesBk;
    tp.Files[tp.ProgramDir + "/words.bk"] = kWordsBk;
  }

  // Starts the viewer: the contents page has loaded and the course window shows.
  void Start() {
    Bk();
    tp.Advance(100);
  }
  frmBK& Bk() { return TheForm<frmBK>(); }
  frmSearch& Search() { return TheForm<frmSearch>(); }
  frmIndex& Index() { return TheForm<frmIndex>(); }
  frmHist& Hist() { return TheForm<frmHist>(); }
  platform::test::FakeBrowser& Web() {
    return static_cast<platform::test::FakeBrowser&>(Bk().Web1.Browser());
  }
  std::string Url(const std::string& page) { return Bk().FileLocn + page; }
  std::string History() { return tp.Files[Bk().DataDir + "history.bk"]; }

  // Loads a page into the course window's browser and lets its dispatch finish.
  void Visit(const std::string& page) {
    Web().Navigate(Url(page));
    tp.Advance(1200);
  }
  void Type(ui::TextBox& box, const std::string& text) {
    ui::input::Focused(box.Parent(), box);
    ui::input::TextEdited(box, text);
  }
  void PressEnter(ui::Form& form) {
    if (ui::input::KeyDown(form, ui::key::Enter, 0)) ui::input::KeyPress(form, ui::key::Enter);
  }

  platform::test::TestPlatform tp;
  FormSet forms;
};

}  // namespace viewer::testing
