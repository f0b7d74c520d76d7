#include "exam/answer_matching.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "exam/letter_case.h"
#include "exam/text_values.h"
#include "platform/ascii.h"
#include "platform/utf8.h"

namespace exam {
namespace {

// The matching works on characters in upper case, so that a letter outside ASCII counts as one
// character and compares without regard to its case.
using Chars = std::u32string;

constexpr std::u32string_view kEdgeSeparators = U"|()-,";
constexpr std::u32string_view kCuttingSeparators = U"|()-, ";
constexpr std::u32string_view kPunctuation = U"-,./\\=;:()[]|";

bool IsOneOf(char32_t c, std::u32string_view set) {
  return set.find(c) != std::u32string_view::npos;
}

Chars TrimChars(std::u32string_view text) {
  const auto first = text.find_first_not_of(U' ');
  if (first == std::u32string_view::npos) return {};
  return Chars(text.substr(first, text.find_last_not_of(U' ') - first + 1));
}

std::string Utf8(const Chars& chars) {
  std::string out;
  for (char32_t c : chars) platform::AppendUtf8(out, c);
  return out;
}

// Drops "A ", then "AN ", then "THE " from the front, each once, trimming after each.
void DropLeadingArticle(Chars& text) {
  for (std::u32string_view article : {U"A ", U"AN ", U"THE "}) {
    if (text.starts_with(article))
      text = TrimChars(std::u32string_view(text).substr(article.size()));
  }
}

void FillIfEmpty(Chars& word) {
  if (word.empty()) word = platform::DecodeUtf8(WordSlots::kEmpty);
}

Chars Upper(Chars text) {
  for (char32_t& c : text) c = UpperCaseOf(c);
  return text;
}

// "_" in an alternative stands for a blank (a phrase).
Chars Phrase(Chars alternative) {
  for (char32_t& c : alternative) {
    if (c == U'_') c = U' ';
  }
  return alternative;
}

std::vector<Chars> Alternatives(const Chars& keyText) {
  Chars cut = keyText;
  if (!cut.empty() && IsOneOf(cut.back(), kEdgeSeparators)) cut.pop_back();
  if (!cut.empty() && IsOneOf(cut.front(), kEdgeSeparators)) cut.erase(0, 1);
  if (cut.find_first_of(kCuttingSeparators) == Chars::npos) return {Phrase(keyText)};
  std::vector<Chars> out;
  std::size_t start = 0;
  for (;;) {
    const auto at = cut.find_first_of(kCuttingSeparators, start);
    if (at == Chars::npos) {
      out.push_back(Phrase(cut.substr(start)));
      return out;
    }
    out.push_back(Phrase(cut.substr(start, at - start)));
    start = at + 1;
  }
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Whether one character more or less at the end of a candidate is a slip: a digit more or less
// makes another number ("18" and "1800" are not "180"); a letter ("ANDS", "AN" for AND) or a
// sign ("180°", "8)") is a slip.
bool Slip(char32_t c) { return !IsDigit(c); }

// The four tests of one candidate against one alternative; both sides and the units are in
// upper case.
bool Matches(const Chars& candidate, const Chars& alternative, const Chars& units) {
  if (candidate == alternative) return true;
  if (!candidate.empty() && candidate.substr(0, candidate.size() - 1) == alternative &&
      Slip(candidate.back()))
    return true;
  const std::size_t p = units.empty() ? 1 : candidate.find(units) + 1;  // 0: not found
  if (p > 1 && candidate.substr(0, p - 1) == alternative) return true;
  return !alternative.empty() && alternative.substr(0, alternative.size() - 1) == candidate &&
         Slip(alternative.back());
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(separator, start);
    out.emplace_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

// A code as the whole-code test compares it: punctuation as blanks, one blank between groups,
// no leading zeros, upper case.
std::string CodeForm(std::string_view text) {
  std::string out;
  for (char c : UpperCase(text)) {
    if (IsOneOf(static_cast<unsigned char>(c), kPunctuation) || c == ' ') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else if (c != '0' || !out.empty()) {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool WholeCode(const std::string& answer, const MatchKey& key) {
  const std::string typed = CodeForm(answer);
  if (typed.empty()) return false;
  for (const auto& form : Split(Trim(KeyText(key.Key)), '|')) {
    if (CodeForm(form) == typed) return true;
  }
  return false;
}

// The number at the start of a text: an optional sign, digits with at most one point, an
// optional exponent. Its length, 0 when the text does not start with one.
std::size_t LeadingNumberLength(std::string_view text) {
  std::size_t i = 0, digits = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
      while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
      i = j;
    }
  }
  return i;
}

// Units compare without regard to letter case, but for the "m" or "M" before another letter of
// a unit's symbol: milli and mega are a billion apart ("5 MA" is not 5 mA). A unit spelled out
// ("milliamps") compares without regard to case.
bool SameUnit(std::string_view typed, std::string_view unit) {
  if (!SameText(typed, unit)) return false;
  const bool prefixed = unit.size() > 1 && unit.size() <= 4 && (unit[0] == 'm' || unit[0] == 'M') &&
                        platform::ascii::IsAlpha(unit[1]);
  return !prefixed || typed[0] == unit[0];
}

// Whether what follows a number names the question's unit.
bool UnitAccepted(const std::string& rest, const MatchKey& key) {
  std::vector<std::string> accepted;
  if (key.Units.empty() && key.UnitWords.empty()) {
    accepted = Split(UnitSpellings(""), '|');
  } else {
    if (!key.Units.empty()) accepted = Split(UnitSpellings(key.Units), '|');
    accepted.push_back(key.Units);
    for (auto& word : Split(key.UnitWords, '|')) accepted.push_back(std::move(word));
  }
  // Blanks inside a unit do not count ("10 : 1", "per cent").
  auto solid = [](std::string text) {
    std::erase(text, ' ');
    return text;
  };
  const std::string whole = solid(rest), firstWord = rest.substr(0, rest.find(' '));
  for (const auto& unit : accepted) {
    if (!unit.empty() && (SameUnit(whole, solid(unit)) || SameUnit(firstWord, unit))) return true;
  }
  return false;
}

// How much of the answer must match an alternative: any of its first words, or the whole answer.
enum class Reach { FirstWords, Whole };

bool Match(std::string& answer, const MatchKey& key, WordSlots& words, Reach reach) {
  const auto alternatives = Alternatives(UpperChars(Trim(KeyText(key.Key))));
  const Chars units = UpperChars(key.Units);

  Chars text = UpperChars(answer.empty() ? WordSlots::kEmpty : answer);
  DropLeadingArticle(text);
  for (char32_t& c : text) {
    if (IsOneOf(c, kPunctuation)) c = U' ';
  }

  Chars word1 = platform::DecodeUtf8(WordSlots::kUnset), word2 = word1, word3 = word1;
  if (const auto space = text.find(U' '); space != Chars::npos) {
    word1 = TrimChars(std::u32string_view(text).substr(0, space));
    word2 = TrimChars(std::u32string_view(text).substr(space + 1));
  }
  FillIfEmpty(word1);
  FillIfEmpty(word2);
  DropLeadingArticle(word2);
  if (const auto space = word2.find(U' '); space != Chars::npos) {
    word3 = TrimChars(std::u32string_view(word2).substr(space + 1));
    word2 = TrimChars(std::u32string_view(word2).substr(0, space));
  }
  FillIfEmpty(word2);
  FillIfEmpty(word3);
  DropLeadingArticle(word3);

  // The answer run together: an abbreviation typed with points or hyphens ("D.M.A.", "N-P-N")
  // or a word split in two ("non volatile"); and with one blank between its words, for phrases.
  Chars joined, spaced;
  for (char32_t c : text) {
    if (c != U' ') joined += c;
    if (c != U' ' || (!spaced.empty() && spaced.back() != U' ')) spaced += c;
  }
  spaced = TrimChars(spaced);

  bool right = false;
  for (const auto& alternative : alternatives) {
    if (alternative.empty()) continue;
    for (const Chars* c : {&text, &word1, &word2, &word3, &joined, &spaced}) {
      if (reach == Reach::Whole && (c == &word1 || c == &word2 || c == &word3)) continue;
      if (Matches(Upper(*c), alternative, units)) right = true;
    }
    // A phrase is also right at the start of the answer, as a word is right as its first word.
    if (reach == Reach::FirstWords && alternative.find(U' ') != Chars::npos &&
        spaced.starts_with(alternative + U' '))
      right = true;
  }
  answer = Utf8(text);
  words = {Utf8(word1), Utf8(word2), Utf8(word3)};
  return right;
}

}  // namespace

bool CheckText(std::string& answer, const MatchKey& key, WordSlots& words) {
  return Match(answer, key, words, Reach::FirstWords);
}

bool CheckPair(std::string& first, std::string& second, const MatchKey& key, WordSlots& words) {
  const std::string keyText = KeyText(key.Key);
  const auto semicolon = keyText.find(';');
  if (semicolon == std::string::npos)
    return CheckText(second, key, words) && CheckText(first, key, words);
  const KeyEntry one{keyText.substr(0, semicolon)}, other{keyText.substr(semicolon + 1)};
  const MatchKey halves[] = {{one, key.Units, key.UnitWords}, {other, key.Units, key.UnitWords}};
  // The halves a box answers. A box that matches both ("interrupt handler" holds the first
  // half's "interrupt" as its first word) answers the one it matches as a whole, if only one.
  auto answered = [&](const std::string& typed) {
    std::array<bool, 2> found{};
    for (int h : {0, 1}) {
      std::string answer = typed;
      found[h] = Match(answer, halves[h], words, Reach::FirstWords);
    }
    if (found[0] && found[1]) {
      std::array<bool, 2> whole{};
      for (int h : {0, 1}) {
        std::string answer = typed;
        whole[h] = Match(answer, halves[h], words, Reach::Whole);
      }
      if (whole[0] != whole[1]) found = whole;
    }
    return found;
  };
  const std::string a = first, b = second;
  const auto inFirst = answered(a), inSecond = answered(b);
  first = UpperCase(a);
  second = UpperCase(b);
  // Each box answers its own half: two boxes that each hold both answers answer one half twice.
  if (inFirst[0] && inFirst[1] && inSecond[0] && inSecond[1]) return false;
  return (inSecond[0] && inFirst[1]) || (inSecond[1] && inFirst[0]);
}

bool CheckNumber(std::string& answer, const MatchKey& key, WordSlots& words, bool& binaryKeyFlag) {
  if (binaryKeyFlag) {
    binaryKeyFlag = false;
    return WholeCode(answer, key);
  }
  if (!NumberOf(answer)) {
    // A number followed by its unit; a key that is not a number (hexadecimal digits, a
    // character) is matched as text.
    const std::size_t length = LeadingNumberLength(answer);
    if (length == 0 || !KeyNumber(key.Key)) return CheckText(answer, key, words);
    if (!UnitAccepted(Trim(answer.substr(length)), key)) return false;
    answer = answer.substr(0, length);
  }
  for (char letter : {'E', 'e'}) {
    const auto at = answer.find(letter);
    if (at == std::string::npos) continue;
    if (answer.find(letter, at + 1) != std::string::npos) return false;
    const auto exponent = NumberOf(std::string_view(answer).substr(at + 1));
    if (!exponent || *exponent > 300) return false;
  }
  const auto keyValue = KeyNumber(key.Key);
  const auto answerValue = NumberOf(answer);
  if (!keyValue || !answerValue) return false;
  const double k = std::fabs(*keyValue), a = std::fabs(*answerValue);
  return a - 0.01 * a <= k && k <= a + 0.01 * a;
}

std::string UnitSpellings(std::string_view units) {
  static const std::pair<const char*, const char*> kSpellings[] = {
      {"", "times|x|fold|\u00B0|degrees"},
      {"ohm", "ohms|\u03A9|\u2126"},
      {"V", "volt|volts"},
      {"mV", "millivolt|millivolts"},
      {"mA", "milliamp|milliamps|milliampere|milliamperes"},
      {"Hz", "hertz"},
      {"kHz", "kilohertz"},
      {"MHz", "megahertz"},
      {"ns", "nanosecond|nanoseconds"},
      {"dB", "decibel|decibels"},
      {"%", "percent|per cent"},
      {"lines", "line|address lines"},
      {"K", "K locations|KB"},
  };
  for (const auto& [unit, spellings] : kSpellings) {
    if (SameText(units, unit)) return spellings;
  }
  return {};
}

}  // namespace exam
