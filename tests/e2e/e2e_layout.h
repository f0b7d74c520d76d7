// Where the end-to-end test program puts its window and controls, shared with the tests that
// click them and read their pixels. Twips; 15 to the pixel.
#pragma once

namespace e2e {

constexpr int kFormLeft = 1500, kFormTop = 1500, kFormWidth = 7500, kFormHeight = 5250;
constexpr int kButtonLeft = 300, kButtonTop = 300, kButtonWidth = 1800, kButtonHeight = 450;
constexpr int kLabelLeft = 300, kLabelTop = 900, kLabelWidth = 2400, kLabelHeight = 300;
constexpr int kTextLeft = 300, kTextTop = 1350, kTextWidth = 2400, kTextHeight = 375;
constexpr int kTextMaxLength = 12;
constexpr int kDrawLeft = 300, kDrawTop = 1950, kDrawWidth = 4500, kDrawHeight = 1200;
constexpr int kMarkLeft = 5100, kMarkTop = 300, kMarkWidth = 1500, kMarkHeight = 1500;
constexpr int kListLeft = 5100, kListTop = 2100, kListWidth = 1500, kListHeight = 1200;
// The mark box's colour (0x00BBGGRR) and the label's.
constexpr unsigned kMarkColor = 0x00C08020;
constexpr unsigned kLabelColor = 0x0000FFFF;
constexpr int kTwips = 15;

}  // namespace e2e
