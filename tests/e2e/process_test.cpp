// The process and file services on Linux: the per-user instance lock across real processes,
// starting programs, and the file system's answers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "child_process.h"
#include "platform/linux/posix_files.h"
#include "platform/linux/posix_process.h"
#include "platform/linux/user_environment.h"
#include "polling.h"
#include "temp_folder.h"
#include "tests/links/processes.h"

namespace e2e {
namespace {

using platform::Existence;
using platform::WindowStyle;
using platform::linux_backend::PosixFiles;
using platform::linux_backend::PosixProcess;
using platform::linux_backend::ResolveProgram;
using platform::linux_backend::SetEnvForThisProcess;

// Made like /tmp: everyone may write, only the owner may remove. The programs are given it as
// their TMPDIR, so that other runs of these tests on the machine stay out of it.
void SharedByAll(const TempFolder& folder) { chmod(folder.Path().c_str(), 01777); }

TEST(ProcessTest, ASecondCopySeesTheFirstUntilItEnds) {
  TempFolder runtime;  // of these copies alone: another run's copies are not theirs to see
  const std::vector<std::string> command = {"env", "XDG_RUNTIME_DIR=" + runtime.Path(), E2E_APP,
                                            "instance"};
  auto first = std::make_unique<ChildProcess>(command);
  ASSERT_EQ(first->WaitFor("another", 20000), "another 0");
  {
    ChildProcess second(command);
    EXPECT_EQ(second.WaitFor("another", 20000), "another 1");
    EXPECT_EQ(second.WaitExit(5000), 0);
  }
  first.reset();  // killed: the lock goes with the process
  ChildProcess third(command);
  EXPECT_EQ(third.WaitFor("another", 20000), "another 0");
}

// Without a runtime folder the lock lies in a folder of the user's own under the home folder.
// Another user can plant a lock in the shared temporary folder and hold it: once that ended every
// start at once; now it counts for nothing, and copies of the program still see each other.
TEST(ProcessTest, WithoutARuntimeFolderTheLockIsWhereNoOtherUserCanPlantIt) {
  const auto other = links_test::FindOtherUser();
  if (!other) GTEST_SKIP() << "acting as another user needs root and the user \"nobody\"";
  TempFolder home;          // the user's own, mode 0700
  const TempFolder shared;  // the shared temporary folder of this test alone
  SharedByAll(shared);
  const std::string program = std::filesystem::path(E2E_APP).filename();
  const std::string planted =
      shared.Path() + "/" + program + "-" + std::to_string(geteuid()) + ".lock";
  links_test::Signal holding;
  links_test::Child squatter([&] {  // holds the lock until it is killed at the end
    if (!links_test::BecomeOtherUser(*other)) return 2;
    const int fd = open(planted.c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) return 3;
    holding.Fire();
    for (;;) pause();
  });
  ASSERT_TRUE(holding.Await());

  const std::vector<std::string> command = {
      "env",   "-u",      "XDG_RUNTIME_DIR", "HOME=" + home.Path(), "TMPDIR=" + shared.Path(),
      E2E_APP, "instance"};
  ChildProcess first(command);
  EXPECT_EQ(first.WaitFor("another", 20000), "another 0") << "the planted lock counts";
  {
    ChildProcess second(command);
    EXPECT_EQ(second.WaitFor("another", 20000), "another 1");
  }
  const std::string folder = home.Path() + "/.cache/vandor";
  struct stat st {};
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, geteuid());

  squatter.Kill();
  unlink(planted.c_str());
}

// Without a runtime folder and with a home the group may write, the lock lies in a folder made
// for it in the shared temporary folder, and copies of the program still see each other.
TEST(ProcessTest, WithoutARuntimeFolderOrAPrivateHomeCopiesStillSeeEachOther) {
  TempFolder home;
  chmod(home.Path().c_str(), 0770);
  const TempFolder shared;  // the shared temporary folder of this test alone
  SharedByAll(shared);
  const std::vector<std::string> command = {
      "env",   "-u",      "XDG_RUNTIME_DIR", "HOME=" + home.Path(), "TMPDIR=" + shared.Path(),
      E2E_APP, "instance"};
  ChildProcess first(command);
  ASSERT_EQ(first.WaitFor("another", 20000), "another 0");
  {
    ChildProcess second(command);
    EXPECT_EQ(second.WaitFor("another", 20000), "another 1");
  }
  const std::string folder = shared.Path() + "/vandor-" + std::to_string(geteuid());
  struct stat st {};
  ASSERT_EQ(lstat(folder.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_FALSE(std::filesystem::exists(home.Path() + "/.cache/vandor"));
}

TEST(ProcessTest, StartsProgramsByPathOrNameAndFailsForMissingOnes) {
  PosixProcess process({"a", "b"});
  EXPECT_EQ(process.CommandLine(), "a b");
  EXPECT_TRUE(process.Start("true", WindowStyle::NormalFocus));
  EXPECT_TRUE(process.Start(ResolveProgram("true"), WindowStyle::MaximizedFocus));
  EXPECT_FALSE(process.Start("no-such-program-anywhere", WindowStyle::NormalFocus));
  EXPECT_FALSE(process.Start("/no/such/folder/quoll", WindowStyle::NormalFocus));
  EXPECT_FALSE(process.Start("/etc/hostname", WindowStyle::NormalFocus));  // not executable
  EXPECT_FALSE(process.Start("", WindowStyle::NormalFocus));
}

// A started program gets the environment this process was started with, not what this process
// set for itself since, and what it writes goes nowhere near this process's own output.
TEST(ProcessTest, AStartedProgramGetsTheUsersEnvironmentAndKeepsItsOutputApart) {
  TempFolder folder;
  const std::string program =
      folder.Write("child",
                   "#!/bin/sh\necho child says out\necho child says error >&2\n"
                   "/usr/bin/env > \"$0.part\" && /bin/mv \"$0.part\" \"$0.env\"\n");
  ASSERT_EQ(chmod(program.c_str(), 0700), 0);
  ASSERT_NE(std::getenv("PATH"), nullptr);
  const std::string path = std::string("PATH=") + std::getenv("PATH") + "\n";
  SetEnvForThisProcess("BK_FOR_THIS_PROGRAM", "1");
  setenv("BK_CHANGED_SINCE", "1", 1);

  // This process's output, caught in a file while the program runs.
  const std::string ours = folder.Path() + "/ours";
  const int caught = open(ours.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(caught, 0);
  std::fflush(nullptr);
  const int out = dup(STDOUT_FILENO), err = dup(STDERR_FILENO);
  dup2(caught, STDOUT_FILENO);
  dup2(caught, STDERR_FILENO);
  PosixProcess process({});
  const auto started = process.Start(program, WindowStyle::NormalFocus);
  const bool ended = WaitUntil([&] { return std::filesystem::exists(program + ".env"); }, 10000);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  close(out);
  close(err);
  close(caught);
  unsetenv("BK_FOR_THIS_PROGRAM");
  unsetenv("BK_CHANGED_SINCE");

  ASSERT_TRUE(started);
  EXPECT_GT(started->Pid, 0);
  ASSERT_TRUE(ended);
  const std::string environment = ReadFile(program + ".env");
  EXPECT_NE(environment.find(path), std::string::npos) << environment;
  EXPECT_EQ(environment.find("BK_FOR_THIS_PROGRAM"), std::string::npos);
  EXPECT_EQ(environment.find("BK_CHANGED_SINCE"), std::string::npos);
  EXPECT_EQ(ReadFile(ours).find("child says"), std::string::npos) << ReadFile(ours);
}

TEST(FilesTest, AnswersExistenceAndKeepsWhatIsWritten) {
  TempFolder folder;
  PosixFiles files;
  std::string dir = folder.Path() + "/a/b/";
  EXPECT_EQ(files.FolderExists(dir), Existence::No);
  EXPECT_TRUE(files.CreateFolders(dir));
  EXPECT_EQ(files.FolderExists(dir), Existence::Yes);
  EXPECT_EQ(files.FileExists(dir), Existence::No);
  std::string file = dir + "history.bk";
  EXPECT_EQ(files.FileExists(file), Existence::No);
  EXPECT_TRUE(files.Append(file, "\"one.bk\"\r\n"));
  EXPECT_TRUE(files.Append(file, "\"two.bk\"\r\n"));
  EXPECT_EQ(files.FileExists(file), Existence::Yes);
  EXPECT_EQ(files.FolderExists(file), Existence::No);
  EXPECT_EQ(files.ReadAll(file, platform::Links::Follow), "\"one.bk\"\r\n\"two.bk\"\r\n");
  EXPECT_EQ(files.FileExists(file + "/x"), Existence::No);  // below a file
  EXPECT_TRUE(files.Delete(file));
  EXPECT_FALSE(files.Delete(file));
  EXPECT_EQ(files.ReadAll(file, platform::Links::Follow), std::nullopt);
  EXPECT_FALSE(files.Append(folder.Path() + "/missing/x.bk", "x"));
  EXPECT_EQ(files.FileExists(""), Existence::No);
}

TEST(FilesTest, AnUnreadableFolderIsAnErrorNotAbsence) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  TempFolder folder;
  PosixFiles files;
  std::string locked = folder.Path() + "/locked";
  ASSERT_TRUE(files.CreateFolders(locked));
  chmod(locked.c_str(), 0);
  EXPECT_EQ(files.FileExists(locked + "/x.bk"), Existence::Error);
  chmod(locked.c_str(), 0700);
}

TEST(FilesTest, AFileThatChangesAfterItsExistenceTestReadsAsItIsThenOrNotAtAll) {
  TempFolder folder;
  PosixFiles files;
  const std::string table = folder.Write("files.bk", "1\tbkf.bk\tContents\r\n");
  const std::string folderNow = folder.Path() + "/folder.bk";
  struct Case {
    const char* Name;
    std::string Path;
    std::function<void()> Change;  // between the existence test and the read
    std::optional<std::string> Read;
  };
  const std::vector<Case> cases = {
      {"rewritten shorter", table, [&] { folder.Write("files.bk", "1\tbkf"); }, "1\tbkf"},
      {"removed", table, [&] { unlink(table.c_str()); }, std::nullopt},
      {"replaced by a folder", folderNow,
       [&] {
         unlink(folderNow.c_str());
         mkdir(folderNow.c_str(), 0700);
       },
       std::nullopt},
      // Opens, but every read fails: what a vanished network share or a bad disk gives.
      {"read fails after the open", "/proc/self/mem", [] {}, std::nullopt},
  };
  folder.Write("folder.bk", "x");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_EQ(files.FileExists(c.Path), Existence::Yes);
    c.Change();
    std::optional<std::string> read;
    EXPECT_NO_THROW(read = files.ReadAll(c.Path, platform::Links::Follow));
    EXPECT_EQ(read, c.Read);
  }
}

// A pipe, a device or a link where the history file should be: nothing is read or written, and
// nothing waits (the open of a pipe with no other end would wait for ever).
TEST(FilesTest, OnlyARegularFileIsReadOrWrittenAndNothingWaits) {
  TempFolder folder;
  PosixFiles files;
  const std::string regular = folder.Write("regular.bk", "\"bkf.bk\"\r\n");
  const std::string pipe = folder.Path() + "/pipe.bk";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string zeros = folder.Path() + "/zeros.bk";
  const std::string linked = folder.Path() + "/linked.bk";
  std::filesystem::create_symlink("/dev/zero", zeros);
  std::filesystem::create_symlink(regular, linked);
  struct Case {
    const char* Name;
    std::string Path;
    std::optional<std::string> Followed, Refused;  // ReadAll through a link, and not
    bool Appends;
  };
  const Case cases[] = {
      {"a pipe", pipe, std::nullopt, std::nullopt, false},
      {"a link to an endless device", zeros, std::nullopt, std::nullopt, false},
      {"a link to a regular file", linked, "\"bkf.bk\"\r\n", std::nullopt, false},
      {"a folder", folder.Path(), std::nullopt, std::nullopt, false},
      {"a regular file", regular, "\"bkf.bk\"\r\n", "\"bkf.bk\"\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(files.ReadAll(c.Path, platform::Links::Follow), c.Followed);
    EXPECT_EQ(files.ReadAll(c.Path, platform::Links::Refuse), c.Refused);
    EXPECT_EQ(files.Append(c.Path, "x"), c.Appends);
  }
  EXPECT_EQ(files.ReadAll(regular, platform::Links::Follow), "\"bkf.bk\"\r\nx");
}

TEST(FilesTest, AReadStopsAtItsBound) {
  TempFolder folder;
  PosixFiles files;
  const std::string huge = folder.Path() + "/huge.bk";
  { std::ofstream(huge) << "\"bkf.bk\"\r\n"; }
  std::filesystem::resize_file(huge, PosixFiles::kReadLimit + (1u << 20));  // sparse: quick
  const auto read = files.ReadAll(huge, platform::Links::Refuse);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->size(), PosixFiles::kReadLimit);
  EXPECT_EQ(read->substr(0, 10), "\"bkf.bk\"\r\n");
}

// The folders made for the user's data and the history file are the user's alone, also a file
// written before they were.
TEST(FilesTest, TheDataFolderAndFileAreTheUsersAlone) {
  TempFolder folder;
  PosixFiles files;
  const auto mode = [](const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777u;
  };
  chmod(folder.Path().c_str(), 0755);
  const std::string data = folder.Path() + "/made/Morvane/Vandorix/";
  ASSERT_TRUE(files.CreateFolders(data));
  for (const char* made : {"/made", "/made/Morvane", "/made/Morvane/Vandorix"})
    EXPECT_EQ(mode(folder.Path() + made), 0700u) << made;
  EXPECT_EQ(mode(folder.Path()), 0755u) << "a folder that was there stays as it was";
  ASSERT_TRUE(files.Append(data + "history.bk", "\"bkf.bk\"\r\n"));
  EXPECT_EQ(mode(data + "history.bk"), 0600u);

  const std::string older = folder.Write("older.bk", "\"bkf.bk\"\r\n");
  chmod(older.c_str(), 0644);
  ASSERT_TRUE(files.Append(older, "\"bka.bk\"\r\n"));
  EXPECT_EQ(mode(older), 0600u);
}

}  // namespace
}  // namespace e2e
