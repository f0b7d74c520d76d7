// The forms of the end-to-end test program. Every event they see is written to stdout, one
// line each, for the test that drives them.
#pragma once

#include <string>

#include "platform/ui/form.h"

namespace e2e {

void Say(const std::string& line);
// Writes what the text metrics and the printer answer, for the services test.
void ReportServices();

// Buttons, a label, a text box and two picture boxes; key preview on.
class frmTest : public ui::Form {
 public:
  frmTest();
  ui::CommandButton cmdHello{*this, "cmdHello"};
  ui::Label lblInfo{*this, "lblInfo"};
  ui::TextBox txtName{*this, "txtName"};
  ui::PictureBox picDraw{*this, "picDraw"};
  ui::PictureBox picMark{*this, "picMark"};
  ui::ListBox lstItems{*this, "lstItems"};
};

// A multi-line text box holding two lines, which reports its text and, on F3, its selection.
class frmLines : public ui::Form {
 public:
  frmLines();
  ui::TextBox txtLines{*this, "txtLines"};
};

// A desktop calculator's stand-in, titled as the calculator: it says something on its standard
// error, as calculators do, and its process ends when its window is closed.
class frmCalculator : public ui::Form {
 public:
  explicit frmCalculator(const std::string& title);
};

// A window another process finds by its application title and closes.
class frmPeer : public ui::Form {
 public:
  frmPeer();
};

// A window that activates another program and, unless told to leave it, sends it the close
// request.
class frmActivator : public ui::Form {
 public:
  frmActivator(std::string title, bool close);
  ui::Timer tmrGo{*this, "tmrGo"};

 private:
  std::string title_;
  bool close_;
};

// A browser that reports each finished load with its links.
class frmBrowser : public ui::Form {
 public:
  frmBrowser(std::string first, std::string second);
  ui::WebBrowser Web1{*this, "Web1"};

 private:
  std::string first_, second_;
  int loads_ = 0;
};

// A player that plays one clip and reports its state until the clip is over.
class frmPlayer : public ui::Form {
 public:
  explicit frmPlayer(std::string clip);
  ui::MediaPlayer WMP1{*this, "WMP1"};
  ui::Timer tmrPoll{*this, "tmrPoll"};

 private:
  std::string clip_;
  bool playing_ = false;
};

// A form that opens maximized and reports its size and state.
class frmBig : public ui::Form {
 public:
  frmBig();
};

// A form whose timer keeps ticking under a message box placed beside it.
class frmBoxOwner : public ui::Form {
 public:
  frmBoxOwner();
  ui::Timer tmrTick{*this, "tmrTick"};
  ui::Timer tmrBox{*this, "tmrBox"};
};

}  // namespace e2e
