#include "viewer/frmHist.h"

namespace viewer {

frmHist::frmHist() : FindingWindow("frmHist", Finding::Hist) {}

void frmHist::LoadHist() { Show(); }

void frmHist::OpenSelected() {}

}  // namespace viewer
