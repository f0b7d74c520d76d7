#include "viewer/frmIndex.h"

namespace viewer {

frmIndex::frmIndex() : FindingWindow("frmIndex", Finding::Index) {}

void frmIndex::LoadWords() { Show(); }

void frmIndex::OpenSelected() {}

}  // namespace viewer
