// The conventions every question bank keeps, checked when a module is built: a bank that breaks
// one is rejected with a message naming the question.
#pragma once

#include <string>
#include <vector>

#include "modules/bank_source.h"

namespace modules {

// Every broken convention of the bank, one message each; empty when the bank is sound.
std::vector<std::string> CheckBank(const BankSource& bank);

// The fewest questions a bank holds: an exam asks up to 30 distinct ones.
constexpr int kMinimumQuestions = 30;

}  // namespace modules
