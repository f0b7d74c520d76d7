/*
 * Checks how ParseHandoffCommand turns a second instance's command line into one HandoffRequest,
 * and how the path helpers join folders, targets and names. The table-driven suite parses each
 * line on its own and compares the action, target, write flag and module, plus the lab file when
 * one is handed over. The order of rows shows the order of the tests: the pop-up prefix and the
 * exam prefix are tried before the lab endings. So "/POPJPG=lab.ckt" is a pop-up and "/PRAC=x.cir"
 * ends. The last tests pin the target constants and the not-found text.
 */
#include "viewer/handoff_command.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

// One expected parse. Target is compared by address, so it is either null or points at kTrimsel or
// kQuollsim. Module is filled only for StartExam.
struct DispatchCase {
  std::string CommandLine;
  HandoffAction Action;
  const LabTarget* Target;
  bool WriteKind;
  std::string Module;
};

class HandoffDispatch : public testing::TestWithParam<DispatchCase> {};

// When a lab file is handed over, LabFile must be the whole command line unchanged, with no
// trimming. That is why "bk0000 " with a trailing blank ends, although the exam number in "/PRAC=
// 23 " is trimmed.
TEST_P(HandoffDispatch, FirstMatchingTestWins) {
  const auto& c = GetParam();
  const HandoffRequest r = ParseHandoffCommand(c.CommandLine);
  EXPECT_EQ(r.Action, c.Action);
  EXPECT_EQ(r.Target, c.Target);
  EXPECT_EQ(r.WriteKind, c.WriteKind);
  EXPECT_EQ(r.Module, c.Module);
  if (r.Action == HandoffAction::HandLabFile) {
    EXPECT_EQ(r.LabFile, c.CommandLine);
  }
}

using A = HandoffAction;
// Prefixes, endings and "bk0000" all match case-sensitively. The exam module must be bare digits
// once blanks are trimmed, so "23;rm" and path text end. An empty line activates the viewer, but a
// single blank ends. A lab name containing a slash, a backslash or ".." ends, while ".ckt" alone
// is accepted.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, HandoffDispatch,
    testing::Values(DispatchCase{"", A::ActivateViewer, nullptr, false, ""},
                    DispatchCase{" ", A::End, nullptr, false, ""},
                    DispatchCase{"/POPJPG=p.jpg /W=4 /H=3", A::PopUp, nullptr, false, ""},
                    // The pop-up test comes before the lab endings.
                    DispatchCase{"/POPJPG=lab.ckt", A::PopUp, nullptr, false, ""},
                    DispatchCase{"/popjpg=p.jpg /W=4 /H=3", A::End, nullptr, false, ""},
                    DispatchCase{"/PRAC=23", A::StartExam, nullptr, false, "23"},
                    DispatchCase{"/PRAC= 23 ", A::StartExam, nullptr, false, "23"},
                    // "/PRAC=" comes before the endings too.
                    DispatchCase{"/PRAC=x.cir", A::End, nullptr, false, ""},
                    DispatchCase{"/PRAC=", A::End, nullptr, false, ""},
                    DispatchCase{"/PRAC=23;rm", A::End, nullptr, false, ""},
                    DispatchCase{"/PRAC=../../bin/sh", A::End, nullptr, false, ""},
                    DispatchCase{"/prac=23", A::End, nullptr, false, ""},
                    DispatchCase{"amp.cir", A::HandLabFile, &kTrimsel, true, ""},
                    DispatchCase{"probe 2.prb", A::HandLabFile, &kTrimsel, true, ""},
                    DispatchCase{"amp.CIR", A::End, nullptr, false, ""},
                    DispatchCase{"filter.ckt", A::HandLabFile, &kQuollsim, true, ""},
                    DispatchCase{".ckt", A::HandLabFile, &kQuollsim, true, ""},
                    DispatchCase{"bk0000", A::HandLabFile, &kQuollsim, false, ""},
                    DispatchCase{"bk0000 ", A::End, nullptr, false, ""},
                    DispatchCase{"BK0000", A::End, nullptr, false, ""},
                    // A handed path never leaves its lab folder.
                    DispatchCase{"../x.ckt", A::End, nullptr, false, ""},
                    DispatchCase{"sub/x.cir", A::End, nullptr, false, ""},
                    DispatchCase{"sub\\x.prb", A::End, nullptr, false, ""},
                    DispatchCase{"a..ckt", A::End, nullptr, false, ""},
                    DispatchCase{"readme.txt", A::End, nullptr, false, ""}));

// LabFilePath joins the base, a fixed folder, the target's folder, its lab subfolder and the name.
// An empty base still gives a leading slash, as the bk0000 row shows.
TEST(HandoffPaths, JoinFoldersAndNames) {
  EXPECT_EQ(ExamProgramPath("/opt/vandor", "23"), "/opt/vandor/quiz23");
  EXPECT_EQ(LabFilePath("/home/u/.local/share", kTrimsel, "amp.cir"),
            "/home/u/.local/share/Morvane/Trimsel/ZUB_CIRS/amp.cir");
  EXPECT_EQ(LabFilePath("", kQuollsim, "bk0000"), "/Morvane/Quollsim/BK_CKTS/bk0000");
  EXPECT_EQ(LabProgramPath("/opt", kTrimsel), "/opt/Morvane/Trimsel/Trimsel");
  EXPECT_EQ(LabProgramPath("/opt", kQuollsim), "/opt/Morvane/Quollsim/quoll");
}

// Kind is the byte that the hand-off writes into the kind block for each target, and Title is the
// text used to find and activate that target's window. The two not-found texts differ only in the
// target's name.
TEST(HandoffPaths, TargetsAndTheirBoxes) {
  EXPECT_EQ(kTrimsel.Kind, 2);
  EXPECT_EQ(kQuollsim.Kind, 3);
  EXPECT_STREQ(kTrimsel.Title, "Trimsel -");
  EXPECT_STREQ(kQuollsim.Title, "Quollsim");
  EXPECT_EQ(NotFoundMessage(kTrimsel),
            "Could not find Trimsel. Please retry or run Setup on the USB.");
  EXPECT_EQ(NotFoundMessage(kQuollsim),
            "Could not find Quollsim. Please retry or run Setup on the USB.");
}

}  // namespace
}  // namespace viewer
