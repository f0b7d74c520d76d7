#include "exam/answer_matching.h"

#include <cmath>
#include <vector>

#include "exam/text_values.h"

namespace exam {
namespace {

constexpr std::string_view kEdgeSeparators = "|()-,";
constexpr std::string_view kCuttingSeparators = "|()-, ";
constexpr std::string_view kPunctuation = "-,./\\=;:()[]|";

bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Drops "A ", then "AN ", then "THE " from the front, each once, trimming after each.
void DropLeadingArticle(std::string& text) {
  for (std::string_view article : {"A ", "AN ", "THE "}) {
    if (text.size() >= article.size() && SameText(text.substr(0, article.size()), article)) {
      text = Trim(text.substr(article.size()));
    }
  }
}

void FillIfEmpty(std::string& word) {
  if (word.empty()) word = WordSlots::kEmpty;
}

std::vector<std::string> Alternatives(const std::string& keyText) {
  std::string cut = keyText;
  if (!cut.empty() && IsOneOf(cut.back(), kEdgeSeparators)) cut.pop_back();
  if (!cut.empty() && IsOneOf(cut.front(), kEdgeSeparators)) cut.erase(0, 1);
  if (cut.find_first_of(kCuttingSeparators) == std::string::npos) return {keyText};
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const auto at = cut.find_first_of(kCuttingSeparators, start);
    if (at == std::string::npos) {
      out.push_back(cut.substr(start));
      return out;
    }
    out.push_back(cut.substr(start, at - start));
    start = at + 1;
  }
}

bool Matches(const std::string& candidate, const std::string& alternative,
             const std::string& units) {
  if (SameText(candidate, alternative)) return true;
  if (!candidate.empty() &&
      SameText(std::string_view(candidate).substr(0, candidate.size() - 1), alternative)) {
    return true;
  }
  const std::size_t p = FindText(candidate, units);
  if (p > 1 && SameText(std::string_view(candidate).substr(0, p - 1), alternative)) return true;
  return SameText(std::string_view(alternative).substr(0, alternative.size() - 1), candidate);
}

}  // namespace

bool CheckText(std::string& answer, const MatchKey& key, WordSlots& words) {
  words = WordSlots{};
  const auto alternatives = Alternatives(Trim(KeyText(key.Key)));

  if (answer.empty()) answer = WordSlots::kEmpty;
  answer = UpperCase(answer);
  DropLeadingArticle(answer);
  for (char& c : answer) {
    if (IsOneOf(c, kPunctuation)) c = ' ';
  }

  if (const auto space = answer.find(' '); space != std::string::npos) {
    words.Word1 = Trim(std::string_view(answer).substr(0, space));
    words.Word2 = Trim(std::string_view(answer).substr(space + 1));
  }
  FillIfEmpty(words.Word1);
  FillIfEmpty(words.Word2);
  DropLeadingArticle(words.Word2);
  if (const auto space = words.Word2.find(' '); space != std::string::npos) {
    words.Word3 = Trim(std::string_view(words.Word2).substr(space + 1));
    words.Word2 = Trim(std::string_view(words.Word2).substr(0, space));
  }
  FillIfEmpty(words.Word2);
  FillIfEmpty(words.Word3);
  DropLeadingArticle(words.Word3);

  bool right = false;
  for (const auto& alternative : alternatives) {
    if (alternative.empty()) continue;
    for (const std::string* c : {&answer, &words.Word1, &words.Word2, &words.Word3}) {
      if (Matches(*c, alternative, key.Units)) right = true;
    }
  }
  return right;
}

bool CheckNumber(std::string& answer, const MatchKey& key, WordSlots& words, bool& binaryKeyFlag) {
  if (!NumberOf(answer)) {
    const std::size_t p = FindText(answer, key.Units);
    if (p > 1) answer = Trim(std::string_view(answer).substr(0, p - 1));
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
