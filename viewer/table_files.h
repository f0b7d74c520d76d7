// Reading the viewer's local text files (the course tables beside the program and the history
// file) by the line rules, with the existence test and the limit message.
#pragma once

#include <string>

#include "platform/services/services.h"
#include "viewer/course_tables.h"

namespace viewer {

// A file in the program folder ("files.bk", "words.bk").
std::string ProgramFile(const std::string& name);

// Tests that path exists (a missing file reads nothing and says nothing), reads it whole and
// hands its lines to store; texts keeps what was read, which the lines view. A file of more than
// kMaxRows lines shows limitMessage in a plain box titled "Vandor" once, after its first kMaxRows
// rows.
ReadEnd ReadLocalFile(const std::string& path, const std::string& limitMessage, TableTexts& texts,
                      const LineStore& store, platform::Links links = platform::Links::Follow);

}  // namespace viewer
