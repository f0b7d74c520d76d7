// What a second copy of the viewer does with its command line, decided before anything runs.
#pragma once

#include <cstdint>
#include <string>

namespace viewer {

// One of the two outside programs that lab files are handed to.
struct LabTarget {
  const char* Name;       // as the not-found box names it
  const char* LabFolder;  // under the application-data folder
  const char* Program;    // under the program-files folder
  const char* Title;      // window title searched
  std::uint8_t Kind;      // HandoffKind written for it
};

extern const LabTarget kTrimsel;
extern const LabTarget kQuollsim;

enum class HandoffAction {
  ActivateViewer,  // empty command line
  PopUp,           // "/POPJPG=..."
  StartExam,       // "/PRAC=" + module number
  HandLabFile,     // a lab file name for Trimsel or Quollsim
  End              // anything else, or a refused request
};

struct HandoffRequest {
  HandoffAction Action = HandoffAction::End;
  std::string Module;                 // StartExam: the module number, blanks trimmed
  const LabTarget* Target = nullptr;  // HandLabFile
  std::string LabFile;                // HandLabFile: the whole command line
  bool WriteKind = false;             // HandLabFile: false for "bk0000"
};

// The tests in their fixed order, first match wins, case-sensitive. A module text that is not
// a number, and a lab file name that could leave its lab folder, end the instance instead.
HandoffRequest ParseHandoffCommand(const std::string& commandLine);

// The exam program of a module in the viewer's own folder.
std::string ExamProgramPath(const std::string& programFolder, const std::string& module);
// Where a handed-over lab file lies, and the outside program to start.
std::string LabFilePath(const std::string& appDataFolder, const LabTarget& target,
                        const std::string& labFile);
std::string LabProgramPath(const std::string& programFilesFolder, const LabTarget& target);
// "Could not find <name>. Please retry or run Setup on the USB."
std::string NotFoundMessage(const LabTarget& target);

}  // namespace viewer
