// The set-up dialog: asks for the number of questions and the time allowed, then starts the
// exam. It stays loaded and hidden for the whole run: its public members are the settings.
#pragma once

#include <string>

#include "platform/ui/form.h"

namespace exam {

class frmWelcome : public ui::Form {
 public:
  frmWelcome();
  ~frmWelcome() override;

  // The settings of the exam, read by the exam window and the marker.
  int QSTOASK = 30;      // questions of this exam, 1 to 30
  int TestTime = 90;     // maximum minutes, 3 to 90
  std::string ChNo;      // the build's module number, "23"
  std::string WinTitle;  // "Vandor Practice Exam - Module " + ChNo

  ui::Label lblWelcm{*this, "lblWelcm"};
  ui::Label lblNoOfQs{*this, "lblNoOfQs"};
  ui::TextBox txtNoOfQs{*this, "txtNoOfQs"};
  ui::Label lblQs{*this, "lblQs"};
  ui::Label lblTimeGet{*this, "lblTimeGet"};
  ui::TextBox txtTimeGet{*this, "txtTimeGet"};
  ui::Label lblMins{*this, "lblMins"};
  ui::CommandButton cmdOkay{*this, "cmdOkay"};
  ui::CommandButton cmdCxl{*this, "cmdCxl"};

  void Form_Load();
  void Form_Activate();
  void cmdOkay_Click();
  void cmdCxl_Click();

 private:
  std::string WelcomeText() const;
};

// The welcome text's line break.
inline constexpr const char* kCrLf = "\r\n";

}  // namespace exam
