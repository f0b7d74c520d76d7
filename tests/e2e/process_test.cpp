// The process and file services on Linux: the per-user instance lock across real processes,
// starting programs, and the file system's answers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "child_process.h"
#include "platform/linux/posix_files.h"
#include "platform/linux/posix_process.h"
#include "temp_folder.h"

namespace e2e {
namespace {

using platform::Existence;
using platform::WindowStyle;
using platform::linux_backend::PosixFiles;
using platform::linux_backend::PosixProcess;
using platform::linux_backend::ResolveProgram;

TEST(ProcessTest, ASecondCopySeesTheFirstUntilItEnds) {
  auto first = std::make_unique<ChildProcess>(std::vector<std::string>{E2E_APP, "instance"});
  ASSERT_EQ(first->WaitFor("another", 20000), "another 0");
  {
    ChildProcess second({E2E_APP, "instance"});
    EXPECT_EQ(second.WaitFor("another", 20000), "another 1");
    EXPECT_EQ(second.WaitExit(5000), 0);
  }
  first.reset();  // killed: the lock goes with the process
  ChildProcess third({E2E_APP, "instance"});
  EXPECT_EQ(third.WaitFor("another", 20000), "another 0");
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
  EXPECT_EQ(files.ReadAll(file), "\"one.bk\"\r\n\"two.bk\"\r\n");
  EXPECT_EQ(files.FileExists(file + "/x"), Existence::No);  // below a file
  EXPECT_TRUE(files.Delete(file));
  EXPECT_FALSE(files.Delete(file));
  EXPECT_EQ(files.ReadAll(file), std::nullopt);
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
    EXPECT_NO_THROW(read = files.ReadAll(c.Path));
    EXPECT_EQ(read, c.Read);
  }
}

}  // namespace
}  // namespace e2e
