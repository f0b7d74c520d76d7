/*
 * Locates files in the program folder and reads a local file whole into texts, whose kept text the
 * stored lines view.
 */
#include "viewer/table_files.h"

#include "platform/services/services.h"
#include "platform/ui/types.h"
#include "viewer/placed_msgbox.h"
#include "viewer/viewer_procs.h"

namespace viewer {

std::string ProgramFile(const std::string& name) {
  return platform::Current().process().ProgramFolder() + "/" + name;
}

ReadEnd ReadLocalFile(const std::string& path, const std::string& limitMessage, TableTexts& texts,
                      const LineStore& store, platform::Links links) {
  // A missing file returns before any read; an error in the test itself is handled inside
  // FileExists.
  if (!FileExists(path)) return ReadEnd::Missing;
  std::optional<std::string> text = platform::Current().files().ReadAll(path, links);
  if (!text) return ReadEnd::Unreadable;
  ReadEnd end = SplitLines(texts.Keep(std::move(*text)), store);
  if (end == ReadEnd::Limit) PlacedMsgBox(limitMessage, ui::mb::OKOnly);
  return end;
}

}  // namespace viewer
