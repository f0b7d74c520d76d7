#include "exam/answer_matching.h"

#include <cmath>
#include <vector>

#include "exam/letter_case.h"
#include "exam/text_values.h"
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

std::vector<Chars> Alternatives(const Chars& keyText) {
  Chars cut = keyText;
  if (!cut.empty() && IsOneOf(cut.back(), kEdgeSeparators)) cut.pop_back();
  if (!cut.empty() && IsOneOf(cut.front(), kEdgeSeparators)) cut.erase(0, 1);
  if (cut.find_first_of(kCuttingSeparators) == Chars::npos) return {keyText};
  std::vector<Chars> out;
  std::size_t start = 0;
  for (;;) {
    const auto at = cut.find_first_of(kCuttingSeparators, start);
    if (at == Chars::npos) {
      out.push_back(cut.substr(start));
      return out;
    }
    out.push_back(cut.substr(start, at - start));
    start = at + 1;
  }
}

// The four tests of one candidate against one alternative; both sides and the units are in
// upper case.
bool Matches(const Chars& candidate, const Chars& alternative, const Chars& units) {
  if (candidate == alternative) return true;
  if (!candidate.empty() && candidate.substr(0, candidate.size() - 1) == alternative) return true;
  const std::size_t p = units.empty() ? 1 : candidate.find(units) + 1;  // 0: not found
  if (p > 1 && candidate.substr(0, p - 1) == alternative) return true;
  return alternative.substr(0, alternative.size() - 1) == candidate;
}

}  // namespace

bool CheckText(std::string& answer, const MatchKey& key, WordSlots& words) {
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

  bool right = false;
  for (const auto& alternative : alternatives) {
    if (alternative.empty()) continue;
    for (const Chars* c : {&text, &word1, &word2, &word3}) {
      if (Matches(Upper(*c), alternative, units)) right = true;
    }
  }
  answer = Utf8(text);
  words = {Utf8(word1), Utf8(word2), Utf8(word3)};
  return right;
}

bool CheckNumber(std::string& answer, const MatchKey& key, WordSlots& words, bool& binaryKeyFlag) {
  if (!NumberOf(answer)) {
    // Units typed after the value are cut off: the characters before where they start.
    const std::size_t p = FindText(answer, key.Units);
    if (p > 1) answer = Trim(Utf8(platform::DecodeUtf8(answer).substr(0, p - 1)));
    if (!NumberOf(answer)) return CheckText(answer, key, words);
  }
  if (binaryKeyFlag) {
    const bool right = CheckText(answer, key, words);
    binaryKeyFlag = false;
    return right;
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

}  // namespace exam
