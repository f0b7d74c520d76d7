// The variables of numeric questions: their bank definition (VarSpec) and the value formula.
#pragma once

#include <array>
#include <string>

namespace exam {

// The four fields of variables 1 to 9 as texts; index 0 unused.
struct VarTables {
  std::array<std::string, 10>& Min;
  std::array<std::string, 10>& Max;
  std::array<std::string, 10>& Step;
  std::array<std::string, 10>& Dec;
};

// The number of variables a VarSpec holds: its commas plus one, over four, rounded half to even.
int VariableCount(const std::string& spec);

// Fills the tables from a trimmed VarSpec, taking the fields off its end: for variable j from the
// last down to the first, decimals, step, max and min. A field with no comma left before it stays
// as it was. Entries above the spec's count keep what they held.
void ReadVarSpec(std::string spec, const VarTables& tables);

// step x floor(min / step + r x ((max / step - min / step) + 1)); 0 when step is 0.
double VariableValue(double min, double max, double step, double r);

// The seed of variable n in the bank line lineId, for an exam started at startTime.
inline double VariableSeed(int startTime, int lineId, int n) {
  return -(static_cast<double>(startTime) + lineId + n);
}

}  // namespace exam
