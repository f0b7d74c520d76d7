// The private folder where the instance locks lie when there is no runtime folder: under a home
// that is the user's alone, else one made for the purpose in the shared temporary folder, and
// none where another user got there first.
#include "platform/posix/user_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/links/processes.h"

namespace {

namespace fs = std::filesystem;
using platform::posix::PrivateFolderBeside;

// A home folder and a sticky shared temporary folder of the test's own.
class PrivateFolderTest : public ::testing::Test {
 protected:
  PrivateFolderTest() {
    fs::create_directory(home);
    fs::create_directory(shared);
    chmod(home.c_str(), 0700);
    chmod(shared.c_str(), 01777);
  }
  ~PrivateFolderTest() override { fs::remove_all(root_); }

  // Every other path is made from this one, so it comes first and never is "".
  static std::string MakeRoot() {
    std::string pattern = (fs::temp_directory_path() / "bk-folders-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
  }

  const std::string root_ = MakeRoot();
  const std::string home = root_ + "/home";
  const std::string shared = root_ + "/tmp";
  const std::string made = shared + "/vandor-" + std::to_string(geteuid());
};

TEST_F(PrivateFolderTest, UnderAPrivateHomeElseInTheSharedFolderMadeForThePurpose) {
  struct Case {
    const char* name;
    mode_t homeMode, cacheMode;
    bool inHome;
  } cases[] = {
      {"a private home", 0700, 0700, true},
      {"a home the group may write", 0770, 0700, false},
      {"a cache folder the group may write", 0700, 0775, false},
      {"a home everyone may write", 0777, 0700, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(home);
    fs::remove_all(made);
    fs::create_directories(home + "/.cache");
    chmod((home + "/.cache").c_str(), c.cacheMode);
    chmod(home.c_str(), c.homeMode);

    const std::string folder = PrivateFolderBeside(home, shared);
    EXPECT_EQ(folder, c.inHome ? home + "/.cache/vandor" : made);
    struct stat st {};
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, geteuid());
  }
}

// Without a private home, a name in the shared folder that is not this user's private folder
// gives no folder at all: the programs say so rather than run unlocked.
TEST_F(PrivateFolderTest, NoFolderWhereTheSharedNameIsNotOurOwn) {
  chmod(home.c_str(), 0770);
  enum class Plant { LinkToOurFolder, GroupWritable, OtherUsers };
  const std::string elsewhere = root_ + "/elsewhere";
  fs::create_directory(elsewhere);
  chmod(elsewhere.c_str(), 0700);
  for (Plant plant : {Plant::LinkToOurFolder, Plant::GroupWritable, Plant::OtherUsers}) {
    SCOPED_TRACE(static_cast<int>(plant));
    fs::remove_all(made);
    if (plant == Plant::LinkToOurFolder) {
      fs::create_directory_symlink(elsewhere, made);
    } else {
      fs::create_directory(made);
      chmod(made.c_str(), plant == Plant::GroupWritable ? 0770 : 0700);
    }
    if (plant == Plant::OtherUsers) {
      const auto other = links_test::FindOtherUser();
      if (!other) continue;  // making a folder another user's needs root
      ASSERT_EQ(chown(made.c_str(), other->Uid, other->Gid), 0);
    }
    EXPECT_EQ(PrivateFolderBeside(home, shared), "");
  }
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing is made through the link";
}

}  // namespace
