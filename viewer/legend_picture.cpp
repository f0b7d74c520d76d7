/*
 * Reads bk_legend.jpg from the program's folder, following links, into a picture of fixed size; a
 * failed read returns the picture empty.
 */
#include "viewer/legend_picture.h"

#include "platform/services/services.h"

namespace viewer {

ui::Picture LegendPicture() {
  auto& p = platform::Current();
  ui::Picture picture;
  if (auto bytes = p.files().ReadAll(p.process().ProgramFolder() + "/bk_legend.jpg",
                                     platform::Links::Follow)) {
    picture.Data.assign(bytes->begin(), bytes->end());
    picture.Width = 820;
    picture.Height = 692;
  }
  return picture;
}

}  // namespace viewer
