// A second, plain model of the answer matching, written from its rules rather than from the
// matcher, run with the matcher over probes made from every typed, two-answer and numeric key of
// every module: each word of a key with a letter or a digit more or less, in first, second, third
// and fourth place; each two-answer key with its halves swapped, one answer twice and two forms of
// one half; each numeric key with its unit, another prefix, a unit word and a stray word; the BCD
// code whole and in parts. The model and the matcher must agree on every probe, and the probes that
// are wrong by their making (a pair that answers one half, a number with a digit more or another
// prefix, a part of a code) must be wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "exam/answer_key_table.h"
#include "exam/answer_matching.h"
#include "exam/answer_record.h"
#include "exam/bank.h"
#include "exam/basic_text.h"
#include "exam/text_values.h"
#include "modules/answer_keys.h"
#include "modules/embedded_resources.h"
#include "tests/modules/key_draws.h"

namespace {

using Strings = std::vector<std::string>;

// Bytes pass through unsigned char, so non-ASCII bytes of the unit sign reach std::toupper as
// valid values.
std::string Up(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Only spaces are trimmed; an all-blank string gives an empty one.
std::string Trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Always returns at least one piece, and adjacent separators give empty pieces: "a||b" split on
// "|" is {"a", "", "b"}.
Strings SplitAny(const std::string& s, const std::string& separators) {
  Strings out{""};
  for (char c : s) {
    if (separators.find(c) != std::string::npos)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The model: byte strings in upper case (the probes are ASCII but for a unit sign).
namespace model {

// One edge character is cut from each end. If what remains has any separator, it is split on all
// of them, blank included; otherwise the key comes back whole and uncut. An underscore joins words
// into one alternative, so "NO_LOAD|OPEN" gives "NO LOAD" and "OPEN".
Strings Alternatives(std::string key) {
  std::string cut = key;
  const std::string edges = "|()-,";
  if (!cut.empty() && edges.find(cut.back()) != std::string::npos) cut.pop_back();
  if (!cut.empty() && edges.find(cut.front()) != std::string::npos) cut.erase(0, 1);
  Strings out =
      cut.find_first_of("|()-, ") == std::string::npos ? Strings{key} : SplitAny(cut, "|()-, ");
  for (auto& a : out) std::replace(a.begin(), a.end(), '_', ' ');
  return out;
}

// The articles are checked in turn, so "A THE X" loses both and gives "X".
std::string DropArticle(std::string s) {
  for (std::string article : {"A ", "AN ", "THE "})
    if (s.rfind(article, 0) == 0) s = Trimmed(s.substr(article.size()));
  return s;
}

// There are four ways to match: the two are equal; the typed text is the key plus one last
// character that is no digit, as in a plural; the key is followed at once by the units; or the key
// is the typed text plus such a character. Digits are excluded so that "R1" and "R10" stay apart.
bool OneTest(const std::string& c, const std::string& alt, const std::string& units) {
  if (c == alt) return true;
  if (!c.empty() && !IsDigit(c.back()) && c.substr(0, c.size() - 1) == alt) return true;
  if (!units.empty()) {
    const auto p = c.find(units);
    if (p != std::string::npos && p > 0 && c.substr(0, p) == alt) return true;
  }
  return !alt.empty() && !IsDigit(alt.back()) && alt.substr(0, alt.size() - 1) == c;
}

// The candidates are the whole answer, its first word, its second word, the rest after the second
// blank, and its words joined with no blank and with one. "one two three volt" gives ONE, TWO and
// THREE VOLT, so a word in fourth place matches none of the word candidates. Without a blank,
// those three keep the placeholder.
bool Text(const std::string& typed, const std::string& key, const std::string& units,
          bool wholeOnly = false) {
  std::string s = DropArticle(Up(typed.empty() ? "zzz" : typed));
  for (char& c : s)
    if (std::string("-,./\\=;:()[]|").find(c) != std::string::npos) c = ' ';
  std::string w1 = "NONEFLAG1", w2 = w1, w3 = w1;
  if (const auto sp = s.find(' '); sp != std::string::npos) {
    w1 = Trimmed(s.substr(0, sp));
    w2 = Trimmed(s.substr(sp + 1));
  }
  if (w1.empty()) w1 = "ZZZ";
  if (w2.empty()) w2 = "ZZZ";
  w2 = DropArticle(w2);
  if (const auto sp = w2.find(' '); sp != std::string::npos) {
    w3 = Trimmed(w2.substr(sp + 1));
    w2 = Trimmed(w2.substr(0, sp));
  }
  if (w2.empty()) w2 = "ZZZ";
  if (w3.empty()) w3 = "ZZZ";
  w3 = DropArticle(w3);
  std::string joined, spaced;
  std::istringstream in(s);
  for (std::string w; in >> w;) {
    joined += w;
    spaced += (spaced.empty() ? "" : " ") + w;
  }
  for (const auto& alt : Alternatives(Up(Trimmed(key)))) {
    if (alt.empty()) continue;
    // wholeOnly leaves out the three word candidates and the prefix rule, so that Pair can tell a
    // whole match from a partial one.
    for (const auto* c : {&s, &w1, &w2, &w3, &joined, &spaced})
      if ((!wholeOnly || (c != &w1 && c != &w2 && c != &w3)) && OneTest(*c, alt, Up(units)))
        return true;
    // A key of several words also matches at the start of a longer answer.
    if (!wholeOnly && alt.find(' ') != std::string::npos && spaced.rfind(alt + " ", 0) == 0)
      return true;
  }
  return false;
}

// Without a ";", both boxes must answer the whole key. With two halves, one box must answer each
// half, in either order, and it is wrong for both boxes to answer both halves.
bool Pair(const std::string& a, const std::string& b, const std::string& key,
          const std::string& units) {
  const auto semi = key.find(';');
  if (semi == std::string::npos) return Text(b, key, units) && Text(a, key, units);
  const std::string halves[] = {key.substr(0, semi), key.substr(semi + 1)};
  // Which halves a box answers; one that matches both answers the half it matches whole.
  auto answers = [&](const std::string& box, int h) {
    const bool one = Text(box, halves[h], units), other = Text(box, halves[1 - h], units);
    if (!one || !other) return one;
    const bool wholeOne = Text(box, halves[h], units, true);
    const bool wholeOther = Text(box, halves[1 - h], units, true);
    // A box that matches both halves answers half h unless only the other half matches it whole.
    return wholeOne == wholeOther || wholeOne;
  };
  const bool aBoth = answers(a, 0) && answers(a, 1), bBoth = answers(b, 0) && answers(b, 1);
  if (aBoth && bBoth) return false;
  return (answers(b, 0) && answers(a, 1)) || (answers(b, 1) && answers(a, 0));
}

// A code with its punctuation as blanks, one blank between groups, no leading zeros.
std::string Code(std::string s) {
  // "0012-34/5" becomes "12 34 5", and so does "0000 12 34 5".
  for (char& c : s)
    if (std::string("-,./\\=;:()[]|").find(c) != std::string::npos) c = ' ';
  std::string out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out += (out.empty() ? "" : " ") + w;
  // Leading zeros, a whole group of them too, are no digits of the number.
  while (!out.empty() && (out[0] == '0' || out[0] == ' ')) out.erase(0, 1);
  return Up(out);
}

// The accepted spellings are the general list when the question has neither units nor unit words;
// otherwise they are the spellings of the units, the units themselves and each unit word. Each is
// compared without case against the whole rest with its blanks removed, and against the rest's
// first word.
bool UnitNamed(const std::string& rest, const std::string& units, const std::string& words) {
  Strings accepted;
  if (units.empty() && words.empty()) {
    accepted = SplitAny(exam::UnitSpellings(""), "|");
  } else {
    if (!units.empty()) accepted = SplitAny(exam::UnitSpellings(units), "|");
    accepted.push_back(units);
    for (auto& w : SplitAny(words, "|")) accepted.push_back(w);
  }
  auto solid = [](std::string t) {
    std::erase(t, ' ');
    return t;
  };
  const std::string first = rest.substr(0, rest.find(' '));
  for (const auto& unit : accepted) {
    if (unit.empty()) continue;
    for (const auto& [typed, u] : {std::pair{solid(rest), solid(unit)}, std::pair{first, unit}}) {
      if (Up(typed) != Up(u)) continue;
      // A unit of two to four characters made of m or M and a letter must keep its first letter's
      // case: "MV" is not "mV".
      const bool milliOrMega = u.size() > 1 && u.size() <= 4 && (u[0] == 'm' || u[0] == 'M') &&
                               std::isalpha(static_cast<unsigned char>(u[1]));
      if (!milliOrMega || typed[0] == u[0]) return true;
    }
  }
  return false;
}

bool Number(const std::string& typed, const std::string& key, double keyValue, bool bcd,
            const std::string& units, const std::string& words) {
  // A BCD key matches if any of its "|" forms gives the same code as the typed answer, and that
  // code must not be empty.
  if (bcd) {
    for (const auto& form : SplitAny(key, "|"))
      if (!Code(typed).empty() && Code(form) == Code(typed)) return true;
    return false;
  }
  // The pattern takes optional blanks and sign, digits with a point or a point with digits, and an
  // optional exponent; group 4 is the rest.
  static const std::regex kNumber(R"(^ *([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)(.*)$)");
  std::smatch m;
  if (!std::regex_match(typed, m, kNumber)) return Text(typed, key, units);
  const std::string rest = Trimmed(m[4].str());
  if (!rest.empty() && !UnitNamed(rest, units, words)) return false;
  // Signs are ignored, and the key must lie within 1% of the answer: for 100 typed, any key from
  // 99 to 101.
  const double a = std::fabs(std::strtod(m[1].str().c_str(), nullptr)), k = std::fabs(keyValue);
  return a * 0.99 <= k && k <= a * 1.01;
}

}  // namespace model

// First and Second are the two boxes, with Second empty except for two-answer keys. WrongByMaking
// means the matcher must refuse the probe whatever the model says.
struct Probe {
  std::string First, Second;
  bool WrongByMaking;
};

// A word with its slips and places: a letter more or less is a slip, a digit more is not.
void WordProbes(const std::string& word, std::vector<Probe>& out) {
  for (const std::string& p :
       {word, word + "s", word + "x", word.substr(0, word.size() - 1), "the " + word,
        word + " other", "other " + word, "one two " + word, "one two three " + word})
    out.push_back({p, "", false});
  // A digit more is wrong only after a digit: "R1" becomes "R10", while "VOLT0" is left to the
  // model. Dropping a last digit is wrong as well.
  out.push_back({word + "0", "", IsDigit(word.back())});
  if (IsDigit(word.back()) && word.size() > 1)
    out.push_back({word.substr(0, word.size() - 1), "", true});
}

// Numbers with units: the plain value, its unit as typed and as another prefix would make it.
void NumberProbes(const std::string& value, const std::string& units, std::vector<Probe>& out) {
  for (const std::string& rest : Strings{"", " " + units, units, " times", " percent", " decibels",
                                         " volts", " ohms", " \u03A9", " x", " stray words"})
    out.push_back({value + rest, "", false});
  // A digit more without a point makes ten times the value, as "47" becomes "470"; "4.70" is still
  // 4.7.
  out.push_back({value + "0", "", value.find('.') == std::string::npos && value != "0"});
  if (units.empty() || units == "%") return;
  // Another prefix: milli and mega differ by their case only.
  const bool prefixed =
      units.size() > 1 && std::string("kKmMuG").find(units[0]) != std::string::npos;
  // base is the unit without its prefix, and "K" alone has none. For "mA", the forms "kA", "MA",
  // "GA" and "uA" are wrong and "mA" is skipped; for "V", all five prefixed forms are wrong.
  const std::string base = units == "K" ? "" : prefixed ? units.substr(1) : units;
  for (const std::string prefix : {"k", "M", "m", "G", "u"}) {
    const std::string other = prefix + base;
    const bool same =
        Up(other) == Up(units) && (other[0] == units[0] || !(prefix == "m" || prefix == "M"));
    if (!same) out.push_back({value + " " + other, "", true});
  }
}

class MatchingModel : public ::testing::TestWithParam<int> {};

TEST_P(MatchingModel, AgreesWithTheMatcherOnEveryProbe) {
  const int module = GetParam();
  platform::Resources* bank = modules::BankResources(module);
  ASSERT_NE(bank, nullptr);
  const auto key = exam::AnswerKeyTable::Parse(modules::AnswerKeyText(module));
  auto line = [&](int k, int offset) {
    return bank->String(exam::EntryId(k, offset)).value_or("");
  };
  const int size =
      static_cast<int>(exam::LeadingNumber(bank->String(exam::kQuestionCountId).value_or("")));
  int probes = 0;
  for (int k = 1; k <= size; ++k) {
    const auto kind = exam::KindOfFirstLine(line(k, 0));
    const auto* definition = key.Find(k);
    // Questions without a key, or with an empty one, make no probes.
    if (!definition || !*definition) continue;
    const std::string units = exam::Trim(line(k, exam::entry::Units));
    const std::string words = key.UnitWords(k);
    exam::KeyVariables vars;
    if (kind == exam::QuestionKind::Vars) {
      const auto draws = modules::keytest::Draws(
          modules::keytest::VariableValues(exam::Trim(line(k, exam::entry::Vars))));
      ASSERT_FALSE(draws.empty());
      // A numeric key is evaluated at the middle draw; other kinds are evaluated with default
      // variables.
      vars = modules::keytest::ReadBack(draws[draws.size() / 2]);
    }
    const auto value = (*definition)->Evaluate(vars);
    ASSERT_TRUE(value) << k;
    const exam::KeyEntry entry = *value;
    const std::string keyText = exam::Trim(exam::KeyText(entry));
    const exam::MatchKey matchKey{entry, units, words};
    std::vector<Probe> table;
    const bool bcd = (*definition)->UsesBcd();
    if (kind == exam::QuestionKind::Text) {
      for (const auto& alt : model::Alternatives(keyText)) {
        if (!alt.empty()) WordProbes(alt, table);
      }
    } else if (kind == exam::QuestionKind::Text2) {
      // A two-answer key splits at its first ";". Each pair of alternatives is right both ways
      // round, and the same half given twice is wrong.
      const auto semi = keyText.find(';');
      ASSERT_NE(semi, std::string::npos) << "module " << module << " question " << k;
      const auto one = model::Alternatives(keyText.substr(0, semi));
      const auto other = model::Alternatives(keyText.substr(semi + 1));
      for (const auto& a : one) {
        for (const auto& b : other) {
          table.push_back({a, b, false});
          table.push_back({b, a, false});
        }
        for (const auto& a2 : one) table.push_back({a, a2, true});
      }
      for (const auto& b : other) {
        for (const auto& b2 : other) table.push_back({b, b2, true});
      }
    } else if (kind == exam::QuestionKind::Vars && bcd) {
      // The first form's three groups make the wrong probes: partial codes, an extra digit, a
      // fifth group, and the groups reversed unless the first and last groups agree. A leading
      // group of zeros is still right.
      const auto groups = SplitAny(SplitAny(keyText, "|").front(), " ");
      ASSERT_EQ(groups.size(), 3u) << keyText;
      for (const auto& form : SplitAny(keyText, "|")) {
        table.push_back({form, "", false});
      }
      for (const std::string& part :
           {groups[0], groups[0] + " " + groups[1], groups[0] + groups[1] + groups[2] + "0",
            groups[0] + " " + groups[1] + " " + groups[2] + " 0000"})
        table.push_back({part, "", true});
      if (groups[0] != groups[2])
        table.push_back({groups[2] + " " + groups[1] + " " + groups[0], "", true});
      table.push_back({"0000 " + groups[0] + " " + groups[1] + " " + groups[2], "", false});
    } else if (kind == exam::QuestionKind::Vars && exam::KeyNumber(entry)) {
      NumberProbes(keyText, units, table);
    }
    for (const auto& probe : table) {
      ++probes;
      exam::WordSlots slots;
      std::string a = probe.First, b = probe.Second;
      bool flag = bcd, real = false, expected = false;
      if (kind == exam::QuestionKind::Text) {
        real = exam::CheckText(a, matchKey, slots);
        expected = model::Text(probe.First, keyText, units);
      } else if (kind == exam::QuestionKind::Text2) {
        real = exam::CheckPair(a, b, matchKey, slots);
        expected = model::Pair(probe.First, probe.Second, keyText, units);
      } else {
        real = exam::CheckNumber(a, matchKey, slots, flag);
        expected = model::Number(probe.First, keyText, exam::KeyNumber(entry).value_or(0), bcd,
                                 units, words);
      }
      const std::string where = "module " + std::to_string(module) + " question " +
                                std::to_string(k) + " key \"" + keyText + "\" units \"" + units +
                                "\": \"" + probe.First + "\"" +
                                (probe.Second.empty() ? "" : " and \"" + probe.Second + "\"");
      EXPECT_EQ(real, expected) << where << ": matcher " << real << ", model " << expected;
      // Beyond agreeing with the model, a probe that is wrong by its making must be refused.
      if (probe.WrongByMaking) {
        EXPECT_FALSE(real) << where << " is right";
      }
    }
  }
  // A module whose keys yield no probes fails here instead of passing with nothing checked.
  EXPECT_GT(probes, 0);
}

// Modules 20 to 24, the same modules as the table of shipped banks.
INSTANTIATE_TEST_SUITE_P(Modules, MatchingModel, ::testing::Values(20, 21, 22, 23, 24));

}  // namespace
