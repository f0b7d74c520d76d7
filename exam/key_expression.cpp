/*
 * Parses an answer-key definition into a tree of shared, immutable nodes with a recursive-descent
 * Parser (one method per binding level), then evaluates the tree with an Evaluator against the
 * variables A to E. Parse turns any SyntaxError into nullopt plus a message giving the column.
 * Evaluate turns any KeyFailure into nullopt: a non-finite result, a failed conversion, a zero
 * divisor, or a whole number out of range. Values travel as a double or a string and convert on
 * demand, text to number through NumberOf and number to text through NumberText. The Parser also
 * records whether bcd() occurs, which UsesBcd reports.
 */
#include "exam/key_expression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <variant>
#include <vector>

#include "exam/format_mask.h"
#include "exam/text_values.h"
#include "platform/ascii.h"
#include "platform/utf8.h"

namespace exam {

namespace {

using Value = std::variant<double, std::string>;

// A computation that cannot be done: the definition's entry becomes 0.
struct KeyFailure {};

}  // namespace

// Number, Text and Variable nodes hold their own data. Negate has one argument, Binary two, and
// Call as many as the function's arity. Make sets Depth so that tree height can be capped.
struct KeyExpression::Node {
  enum class Type { Number, Text, Variable, Negate, Binary, Call } Kind;
  double Number = 0;
  std::string Text;  // text literal, operator or function name
  int Variable = 0;  // 0 = A ... 4 = E
  int Depth = 1;     // levels of the tree below and including this node
  std::vector<std::shared_ptr<const Node>> Args;
};

namespace {

using Node = KeyExpression::Node;
using NodePtr = std::shared_ptr<const Node>;

struct Function {
  const char* Name;
  std::size_t Arity;
};
// Names are compared with the lower-cased word, and the argument count must equal Arity exactly:
// bcd() takes none, fmt two.
constexpr Function kFunctions[] = {{"int", 1}, {"log", 1}, {"sqrt", 1}, {"whole", 1},
                                   {"hex", 1}, {"chr", 1}, {"fmt", 2},  {"bcd", 0}};

struct SyntaxError {
  std::string What;
};

// Nesting beyond any real definition: parsing, evaluating and freeing a tree all recurse, so a
// corrupt key must not nest deep enough to exhaust the stack.
constexpr int kMaxDepth = 200;

// Each method parses one binding level and takes its operands from the next tighter level. The
// while loops make binary operators left-associative, so "8-3-2" is (8-3)-2 = 3. Or is the loosest
// level and the entry point for parentheses and function arguments.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  NodePtr ParseAll() {
    auto node = Or();
    Skip();
    // Anything but blanks and tabs left after the expression is an error: "1 2" fails at column 3.
    if (pos_ != text_.size()) Fail("unexpected \"" + std::string(text_.substr(pos_, 1)) + "\"");
    return node;
  }
  bool usesBcd = false;

 private:
  [[noreturn]] void Fail(const std::string& what) {
    // The column is the 1-based position reached when parsing failed.
    throw SyntaxError{what + " at column " + std::to_string(pos_ + 1)};
  }
  void Skip() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  bool Symbol(char c) {
    Skip();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // A word (letters) at the current place, not consumed.
  std::string PeekWord() {
    Skip();
    std::size_t end = pos_;
    while (end < text_.size() && platform::ascii::IsAlpha(text_[end])) ++end;
    return std::string(text_.substr(pos_, end - pos_));
  }
  // PeekWord takes every letter in a row, so only a whole word matches: in "5 modx" the word is
  // "modx" and is not mod. The match ignores letter case.
  bool Keyword(const char* word) {
    const std::string w = PeekWord();
    if (w.empty() || !SameText(w, word)) return false;
    pos_ += w.size();
    return true;
  }
  NodePtr Make(Node::Type type, std::string op, std::vector<NodePtr> args) {
    auto n = std::make_shared<Node>();
    n->Kind = type;
    n->Text = std::move(op);
    // A node's depth is one more than its deepest argument, and leaves have depth 1, so any tree
    // more than kMaxDepth levels high fails here.
    for (const auto& arg : args) n->Depth = std::max(n->Depth, arg->Depth + 1);
    if (n->Depth > kMaxDepth) TooDeep();
    n->Args = std::move(args);
    return n;
  }
  [[noreturn]] void TooDeep() { Fail("nested more than " + std::to_string(kMaxDepth) + " deep"); }

  // Counts the parser's own nesting (parentheses, arguments, signs) before any node is made.
  class Nesting {
   public:
    // Or and Negation each hold a guard, so deep parentheses such as "((((" or long sign runs such
    // as "----1" fail at kMaxDepth before recursion goes deeper. The destructor lowers the count
    // even when Fail throws.
    explicit Nesting(Parser& p) : p_(p) {
      if (++p_.nesting_ > kMaxDepth) p_.TooDeep();
    }
    ~Nesting() { --p_.nesting_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    Parser& p_;
  };

  NodePtr Or() {
    const Nesting nesting(*this);
    auto left = And();
    while (Keyword("or")) left = Make(Node::Type::Binary, "or", {left, And()});
    return left;
  }
  NodePtr And() {
    auto left = Join();
    while (Keyword("and")) left = Make(Node::Type::Binary, "and", {left, Join()});
    return left;
  }
  NodePtr Join() {
    auto left = Sum();
    while (Symbol('&')) left = Make(Node::Type::Binary, "&", {left, Sum()});
    return left;
  }
  NodePtr Sum() {
    auto left = Mod();
    for (;;) {
      if (Symbol('+')) {
        left = Make(Node::Type::Binary, "+", {left, Mod()});
      } else if (Symbol('-')) {
        left = Make(Node::Type::Binary, "-", {left, Mod()});
      } else {
        return left;
      }
    }
  }
  NodePtr Mod() {
    auto left = WholeDivide();
    while (Keyword("mod")) left = Make(Node::Type::Binary, "mod", {left, WholeDivide()});
    return left;
  }
  NodePtr WholeDivide() {
    auto left = Product();
    while (Symbol('\\')) left = Make(Node::Type::Binary, "\\", {left, Product()});
    return left;
  }
  NodePtr Product() {
    auto left = Negation();
    for (;;) {
      if (Symbol('*')) {
        left = Make(Node::Type::Binary, "*", {left, Negation()});
      } else if (Symbol('/')) {
        left = Make(Node::Type::Binary, "/", {left, Negation()});
      } else {
        return left;
      }
    }
  }
  NodePtr Negation() {
    const Nesting nesting(*this);
    if (Symbol('-')) return Make(Node::Type::Negate, "-", {Negation()});
    // A unary plus is dropped and makes no node.
    if (Symbol('+')) return Negation();
    return Power();
  }
  NodePtr Power() {
    // Negation wraps Power, so "-2^2" is -(2^2) = -4, and the loop groups powers from the left:
    // "2^3^2" is (2^3)^2 = 64.
    auto left = Primary();
    while (Symbol('^')) {
      // The exponent may carry its own sign: 2^-1.
      NodePtr right = Symbol('-') ? Make(Node::Type::Negate, "-", {Primary()}) : Primary();
      left = Make(Node::Type::Binary, "^", {left, right});
    }
    return left;
  }
  NodePtr Primary() {
    Skip();
    if (pos_ >= text_.size()) Fail("missing value");
    const char c = text_[pos_];
    if (c == '(') {
      ++pos_;
      auto inner = Or();
      if (!Symbol(')')) Fail("missing \")\"");
      return inner;
    }
    if (c == '"') return TextLiteral();
    if (platform::ascii::IsDigit(c) || c == '.') return NumberLiteral();
    const std::string word = PeekWord();
    if (word.empty()) Fail("unexpected \"" + std::string(1, c) + "\"");
    pos_ += word.size();
    const std::string lower = [&] {
      std::string l = word;
      for (char& ch : l) ch = platform::ascii::ToLower(ch);
      return l;
    }();
    // Single letters a to e are the variables; any other word must name a function.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'e') {
      auto n = std::make_shared<Node>();
      n->Kind = Node::Type::Variable;
      n->Variable = lower[0] - 'a';
      return n;
    }
    for (const auto& f : kFunctions) {
      if (lower != f.Name) continue;
      if (!Symbol('(')) Fail("missing \"(\" after " + lower);
      std::vector<NodePtr> args;
      // "f()" gives no arguments, so "int()" fails the arity check below.
      if (!Symbol(')')) {
        do {
          args.push_back(Or());
        } while (Symbol(','));
        if (!Symbol(')')) Fail("missing \")\" after the arguments of " + lower);
      }
      if (args.size() != f.Arity) {
        Fail(lower + " takes " + std::to_string(f.Arity) + " argument(s)");
      }
      if (lower == "bcd") usesBcd = true;
      return Make(Node::Type::Call, lower, std::move(args));
    }
    // Fail always throws, so no node is returned past this point.
    Fail("unknown word \"" + word + "\"");
  }
  NodePtr TextLiteral() {
    ++pos_;  // opening quote
    std::string out;
    for (;;) {
      if (pos_ >= text_.size()) Fail("text without its closing quote");
      const char c = text_[pos_++];
      if (c == '"') {
        // A doubled quote inside a text stands for one quote: "a""b" gives a"b.
        if (pos_ < text_.size() && text_[pos_] == '"') {
          out += '"';
          ++pos_;
          continue;
        }
        break;
      }
      out += c;
    }
    auto n = std::make_shared<Node>();
    n->Kind = Node::Type::Text;
    n->Text = std::move(out);
    return n;
  }
  NodePtr NumberLiteral() {
    const std::size_t start = pos_;
    auto digits = [&] {
      while (pos_ < text_.size() && platform::ascii::IsDigit(text_[pos_])) ++pos_;
    };
    digits();
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      digits();
    }
    // An E not followed by digits is left unread: in "2E" the number is 2 and the leftover "E"
    // then fails as unexpected.
    if (pos_ < text_.size() && (text_[pos_] == 'E' || text_[pos_] == 'e')) {
      std::size_t save = pos_++;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (pos_ < text_.size() && platform::ascii::IsDigit(text_[pos_])) {
        digits();
      } else {
        pos_ = save;
      }
    }
    const auto value = NumberOf(text_.substr(start, pos_ - start));
    if (!value) Fail("not a number");
    auto n = std::make_shared<Node>();
    n->Kind = Node::Type::Number;
    n->Number = *value;
    return n;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int nesting_ = 0;
};

// Infinities and NaN become KeyFailure, so an overflow such as 10^400 fails the definition instead
// of yielding a value.
double Checked(double v) {
  if (!std::isfinite(v)) throw KeyFailure{};
  return v;
}

// A text operand must read as a number through NumberOf, or the whole definition fails.
double AsNumber(const Value& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  const auto n = NumberOf(std::get<std::string>(v));
  if (!n) throw KeyFailure{};
  return *n;
}

std::string AsText(const Value& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return NumberText(std::get<double>(v));
}

// Conversion to a 32-bit whole number, a half to the even neighbour.
std::int64_t Whole(double v) {
  // In the default rounding mode, nearbyint sends halves to the even neighbour: 2.5 gives 2 and
  // 3.5 gives 4. The result must then lie in the 32-bit range.
  const double r = std::nearbyint(Checked(v));
  if (r < -2147483648.0 || r > 2147483647.0) throw KeyFailure{};
  return static_cast<std::int64_t>(r);
}

std::string Hex(std::int64_t n) {
  // The do-while emits at least one digit, so 0 gives "0", 255 gives "FF" and -1 gives "FFFFFFFF".
  const auto bits = static_cast<std::uint32_t>(n);  // a negative number shows its 32-bit form
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  std::uint32_t rest = bits;
  do {
    out.insert(out.begin(), kDigits[rest % 16]);
    rest /= 16;
  } while (rest != 0);
  return out;
}

std::string Character(std::int64_t code) {
  if (code < 0 || code > 255) throw KeyFailure{};
  // Codes 128 to 255 are the Latin-1 characters, written in UTF-8.
  std::string out;
  // A code above 127 takes two bytes in UTF-8.
  platform::AppendUtf8(out, static_cast<char32_t>(code));
  return out;
}

std::string BcdKey(const KeyVariables& vars) {
  // Each digit becomes four bits, highest first, from Whole of the float; only the low four bits
  // of the value are kept.
  auto group = [](float digit) {
    const std::int64_t d = Whole(digit);
    std::string g;
    for (int bit = 3; bit >= 0; --bit) g += ((d >> bit) & 1) ? '1' : '0';
    return g;
  };
  auto withoutLeadingZeros = [](const std::string& bits) {
    const auto first = bits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : bits.substr(first);
  };
  const std::string a = group(vars.A), b = group(vars.B), c = group(vars.C);
  const std::string f1 = a + b + c;
  const std::string f2 = withoutLeadingZeros(f1);
  const std::string f3 = a + " " + b + " " + c;
  const std::string f4 = withoutLeadingZeros(a) + " " + b + " " + c;
  // With A=1, B=2, C=3 the result is "0001 0010 0011|100100011|000100100011|1 0010 0011".
  return Trim(f3 + "|" + f2 + "|" + f1 + "|" + f4);
}

// Both operands are evaluated before an operator is applied. vars_ is a reference, which
// Evaluate's temporary Evaluator never outlives.
class Evaluator {
 public:
  explicit Evaluator(const KeyVariables& vars) : vars_(vars) {}

  Value Eval(const Node& n) const {
    switch (n.Kind) {
      case Node::Type::Number:
        return n.Number;
      case Node::Type::Text:
        return n.Text;
      case Node::Type::Variable: {
        // The variables are floats widened to double, so a value such as 0.1 carries float
        // rounding.
        const float values[] = {vars_.A, vars_.B, vars_.C, vars_.D, vars_.E};
        return static_cast<double>(values[n.Variable]);
      }
      case Node::Type::Negate:
        return -AsNumber(Eval(*n.Args[0]));
      case Node::Type::Binary:
        return Binary(n.Text, Eval(*n.Args[0]), Eval(*n.Args[1]));
      case Node::Type::Call:
        return Call(n);
    }
    throw KeyFailure{};
  }

 private:
  // "&" joins texts, writing numbers with NumberText. "and", "or", "\" and "mod" work on Whole
  // values, and "\" and "mod" truncate toward zero as C++ does: -7\2 is -3 and -7 mod 2 is -1. The
  // rest are checked floating-point operations.
  static Value Binary(const std::string& op, const Value& l, const Value& r) {
    if (op == "&") return AsText(l) + AsText(r);
    if (op == "and" || op == "or" || op == "\\" || op == "mod") {
      const std::int64_t a = Whole(AsNumber(l)), b = Whole(AsNumber(r));
      if (op == "and") return static_cast<double>(a & b);
      if (op == "or") return static_cast<double>(a | b);
      // Reached only by "\" and "mod": "and" and "or" accept a zero operand.
      if (b == 0) throw KeyFailure{};
      return static_cast<double>(op == "\\" ? a / b : a % b);
    }
    const double a = AsNumber(l), b = AsNumber(r);
    if (op == "+") return Checked(a + b);
    if (op == "-") return Checked(a - b);
    if (op == "*") return Checked(a * b);
    if (op == "/") {
      if (b == 0) throw KeyFailure{};
      return Checked(a / b);
    }
    return Checked(std::pow(a, b));  // "^"
  }

  // bcd reads the variables directly. int rounds down while whole rounds to even: int(-2.5) is -3
  // and whole(-2.5) is -2. log needs a positive argument, sqrt one that is not negative.
  Value Call(const Node& n) const {
    const std::string& f = n.Text;
    if (f == "bcd") return BcdKey(vars_);
    const Value x = Eval(*n.Args[0]);
    if (f == "fmt") {
      const auto text = FormatWithMask(AsNumber(x), AsText(Eval(*n.Args[1])));
      if (!text) throw KeyFailure{};
      return *text;
    }
    if (f == "hex") return Hex(Whole(AsNumber(x)));
    if (f == "chr") return Character(Whole(AsNumber(x)));
    const double v = AsNumber(x);
    if (f == "int") return std::floor(v);
    if (f == "whole") return static_cast<double>(Whole(v));
    if (f == "log") {
      if (v <= 0) throw KeyFailure{};
      return std::log(v);
    }
    if (v < 0) throw KeyFailure{};  // "sqrt"
    return std::sqrt(v);
  }

  const KeyVariables& vars_;
};

}  // namespace

std::optional<KeyExpression> KeyExpression::Parse(std::string_view text, std::string* error) {
  Parser parser(text);
  try {
    KeyExpression e;
    e.root_ = parser.ParseAll();
    // The bcd flag is copied only when the whole text parsed.
    e.usesBcd_ = parser.usesBcd;
    return e;
  } catch (const SyntaxError& s) {
    if (error) *error = s.What;
    return std::nullopt;
  }
}

std::optional<KeyEntry> KeyExpression::Evaluate(const KeyVariables& vars) const {
  try {
    const Value v = Evaluator(vars).Eval(*root_);
    if (const auto* s = std::get_if<std::string>(&v)) return KeyEntry{*s};
    const double d = std::get<double>(v);
    // A whole value up to 2^53 in size becomes a number entry: 6/2 gives 3 and -0 gives 0. Other
    // values, such as 7/2 or 1E20, become text through NumberText.
    if (d == std::trunc(d) && std::fabs(d) <= 9007199254740992.0) {
      return KeyEntry{static_cast<std::int64_t>(d)};
    }
    return KeyEntry{NumberText(d)};
  } catch (const KeyFailure&) {
    return std::nullopt;
  }
}

}  // namespace exam
