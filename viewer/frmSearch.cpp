#include "viewer/frmSearch.h"

namespace viewer {

frmSearch::frmSearch() : FindingWindow("frmSearch", Finding::Search) {}

void frmSearch::LoaderUp() { Show(); }

void frmSearch::cmdFTS_Click() {}

void frmSearch::OpenSelected() {}

}  // namespace viewer
