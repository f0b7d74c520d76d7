// The answer key of each module build, carried as the text of modules/NN/key.txt (see
// modules/README.md) and read with exam::AnswerKeyTable::Parse.
#pragma once

namespace modules {

// The key text of the module build NN (20 to 24); nullptr when this build has no key.
const char* AnswerKeyText(int module);

}  // namespace modules
