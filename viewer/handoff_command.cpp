/*
 * Decides what a second copy of the viewer does with its command line, as a HandoffRequest, before
 * anything runs. ParseHandoffCommand tries its tests in a fixed order, and the first match wins. A
 * module number or lab-file name that fails its check produces the default End request. The two
 * LabTarget constants give each outside program's folders, window title and kind byte, and the
 * path and message builders join these with the folders they are given.
 */
#include "viewer/handoff_command.h"

#include <algorithm>

#include "links/handoff.h"

namespace viewer {

// Field order follows LabTarget: name, lab folder, program, window title and kind.
const LabTarget kTrimsel{"Trimsel", "/Morvane/Trimsel/ZUB_CIRS/", "/Morvane/Trimsel/Trimsel",
                         "Trimsel -", links::KindTrimselFile};
const LabTarget kQuollsim{"Quollsim", "/Morvane/Quollsim/BK_CKTS/", "/Morvane/Quollsim/quoll",
                          "Quollsim", links::KindQuollsimCircuit};

namespace {

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
  // The size check comes first, since s.size() - suffix.size() would wrap around for a string
  // shorter than the suffix.
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string TrimBlanks(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // Only spaces are trimmed, so a text of nothing but spaces gives "".
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Only a module number may reach the program path, so no command line starts another program.
bool IsModuleNumber(const std::string& s) {
  // Checked after trimming, so "/PRAC= 12 " passes as "12", while "1a" or an empty text is
  // refused.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A handed path must stay inside its lab folder.
bool StaysInFolder(const std::string& name) {
  // Both slash kinds and any ".." are refused, e.g. "../x.ckt" ends the instance.
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

HandoffRequest LabFile(const std::string& commandLine, const LabTarget& target, bool writeKind) {
  HandoffRequest r;
  // A refused name returns the default request, whose Action is End.
  if (!StaysInFolder(commandLine)) return r;
  r.Action = HandoffAction::HandLabFile;
  r.Target = &target;
  r.LabFile = commandLine;
  r.WriteKind = writeKind;
  return r;
}

}  // namespace

HandoffRequest ParseHandoffCommand(const std::string& commandLine) {
  HandoffRequest r;
  if (commandLine.empty()) {
    r.Action = HandoffAction::ActivateViewer;
  } else if (StartsWith(commandLine, "/POPJPG=")) {
    r.Action = HandoffAction::PopUp;
  } else if (StartsWith(commandLine, "/PRAC=")) {
    // Six is the length of "/PRAC=". A text that is not a module number ends the instance, and the
    // later tests are not tried.
    std::string module = TrimBlanks(commandLine.substr(6));
    if (IsModuleNumber(module)) {
      r.Action = HandoffAction::StartExam;
      r.Module = module;
    }
  } else if (EndsWith(commandLine, ".cir") || EndsWith(commandLine, ".prb")) {
    r = LabFile(commandLine, kTrimsel, true);
  } else if (EndsWith(commandLine, ".ckt")) {
    r = LabFile(commandLine, kQuollsim, true);
  } else if (commandLine == "bk0000") {
    r = LabFile(commandLine, kQuollsim, false);
  }
  return r;
}

std::string ExamProgramPath(const std::string& programFolder, const std::string& module) {
  return programFolder + "/quiz" + module;
}

std::string LabFilePath(const std::string& appDataFolder, const LabTarget& target,
                        const std::string& labFile) {
  // Plain concatenation; LabFolder starts and ends with "/", so the lab file name is appended
  // directly.
  return appDataFolder + target.LabFolder + labFile;
}

std::string LabProgramPath(const std::string& programFilesFolder, const LabTarget& target) {
  return programFilesFolder + target.Program;
}

std::string NotFoundMessage(const LabTarget& target) {
  return std::string("Could not find ") + target.Name + ". Please retry or run Setup on the USB.";
}

}  // namespace viewer
