// The values a numeric question's variables take as the exam draws them, and the variables as
// the marker reads them back: shared by the tests that run a key over a question's whole range.
#pragma once

#include <string>
#include <vector>

#include "exam/key_expression.h"

namespace modules::keytest {

// For each variable of a VarSpec, every value the exam draws, as drawn text ("0.47").
std::vector<std::vector<std::string>> VariableValues(const std::string& varSpec);

// Every combination of the values when there are few, else a fixed sample.
std::vector<std::vector<std::string>> Draws(const std::vector<std::vector<std::string>>& vars);

// The variables as the marker reads them back from the answer record.
exam::KeyVariables ReadBack(const std::vector<std::string>& draw);

}  // namespace modules::keytest
