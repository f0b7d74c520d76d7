// Every section a bank refers to has, in the sample course, the narration clip that Hint asks the
// viewer to play ("c" + module + "/v" + module + section + ".wav"), the narration page that plays
// it, the section's own page that links to that narration, and its module's entry page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "exam/bank.h"
#include "exam/basic_text.h"
#include "exam/text_values.h"
#include "modules/embedded_resources.h"

namespace modules {
namespace {

const std::filesystem::path kPages = BK_COURSE_PAGES;

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// n with leading zeros to the width.
std::string Digits(int n, std::size_t width) {
  std::string text = std::to_string(n);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

TEST(CourseSections, EverySectionOfEveryBankHasItsClipAndPages) {
  for (int module : BuiltModules()) {
    platform::Resources* bank = BankResources(module);
    ASSERT_NE(bank, nullptr);
    const int size =
        static_cast<int>(exam::LeadingNumber(bank->String(exam::kQuestionCountId).value_or("0")));
    std::set<int> sections;
    for (int k = 1; k <= size; ++k) {
      const std::string ref =
          exam::Trim(bank->String(exam::EntryId(k, exam::entry::Section)).value_or(""));
      ASSERT_EQ(ref.substr(0, 3), std::to_string(module) + "-") << "question " << k;
      sections.insert(static_cast<int>(exam::LeadingNumber(ref.substr(3))));
    }
    const std::string mm = Digits(module, 2);
    EXPECT_TRUE(std::filesystem::is_regular_file(kPages / ("bk" + mm + "0001.bk"))) << module;
    for (int section : sections) {
      const std::string stem = "v" + mm + Digits(section, 2);
      SCOPED_TRACE("section " + std::to_string(module) + "-" + std::to_string(section));
      const auto clip = kPages / ("c" + mm) / (stem + ".wav");
      EXPECT_TRUE(std::filesystem::is_regular_file(clip)) << clip;
      EXPECT_EQ(FileText(clip).substr(0, 4), "RIFF") << clip;
      EXPECT_TRUE(std::filesystem::is_regular_file(kPages / (stem + ".bk"))) << stem;
      const std::string page = "bk" + mm + Digits(section + 1, 4) + ".bk";
      EXPECT_NE(FileText(kPages / page).find("href=\"" + stem + ".bk\""), std::string::npos)
          << page << " links to its narration";
    }
  }
}

}  // namespace
}  // namespace modules
