// The exam grid: one row per exam question (row 0 unused), 15 slots per row, each slot empty,
// a whole number or a text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace exam {

// Slots of a row.
namespace slot {
constexpr int BankNumber = 0;      // bank question number, 1 to N
constexpr int FirstPosition = 1;   // slots 1 to 5: bank choice shown at display position 1 to 5
constexpr int Answer = 6;          // typed answer 1, or the ChoiceId of the chosen option
constexpr int ChosenPosition = 7;  // display position 1 to 5 of the chosen option
constexpr int FirstCheck = 8;      // slots 8 to 12: 0 or the ChoiceId of the ticked row
constexpr int Answer2 = 13;        // second typed answer
constexpr int Kind = 14;           // kind name, set at every drawing
constexpr int Count = 15;
}  // namespace slot

// One slot: empty reads as 0 in a number test and as "" in a text test.
class GridValue {
 public:
  GridValue() = default;
  GridValue(std::int64_t number) : value_(number) {}
  GridValue(int number) : value_(static_cast<std::int64_t>(number)) {}
  GridValue(std::string text) : value_(std::move(text)) {}
  GridValue(const char* text) : value_(std::string(text)) {}

  bool Empty() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  // The number: 0 when empty; a text is read by its leading number.
  double Number() const;
  // The text: "" when empty; a number as decimal digits.
  std::string Text() const;
  // Empty, or a number or text that reads as 0.
  bool IsZero() const { return Number() == 0; }

  bool operator==(const GridValue&) const = default;

 private:
  std::variant<std::monostate, std::int64_t, std::string> value_;
};

using GridRow = std::array<GridValue, slot::Count>;
// Rows 0 to QSTOASK; created by DoTest.
using Grid = std::vector<GridRow>;

}  // namespace exam
