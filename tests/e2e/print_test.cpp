// Print in the course window on a real printer (the tests' own PDF printer): the legend on the
// page's top-left corner at its own size, the course page through the browser's print dialog,
// and the print action's messages where there is no printer at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "pdf_printer.h"
#include "quiz_screen.h"
#include "viewer_run.h"
#include "x_screen.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kPrintLeft = 1035, kHelpLeft = 7965;

// The end of the legend's first line of text, where the contents page has nothing.
int LegendText() { return DarkPixels(400, 125, 240, 14); }

// The dark pixels of a PDF's first page at 48 dots per inch: its text and lines.
int InkPixels(const std::string& pdf) {
  return std::atoi(
      Output("pdftoppm -r 48 -singlefile -gray '" + pdf + "' 2>/dev/null | " +
             "convert pgm:- -threshold 70% -negate -format '%[fx:round(mean*w*h)]' info:")
          .c_str());
}

class Print : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ViewerRun::ServeCourse()); }
  void StartViewer(const std::string& cupsServer) {
    run.Start({"CUPS_SERVER=" + cupsServer});
    ASSERT_TRUE(run.ContentsSettled());
    ASSERT_TRUE(PageShown());
  }
  void ShowLegend() {
    Click(ToolbarX(kHelpLeft), kToolbarY);
    ASSERT_TRUE(WaitUntil([] { return LegendText() > 50; }, 5000)) << "the legend";
  }

  ViewerRun run;
  TempFolder work;
};

TEST_F(Print, TheLegendComesOutAloneOnOnePageAtItsTopLeftAtItsOwnSize) {
  PdfPrinter printer;
  if (!printer.Unavailable().empty()) GTEST_SKIP() << printer.Unavailable();
  ASSERT_EQ(printer.Failed(), "");
  StartViewer(printer.Server());
  ShowLegend();
  Click(ToolbarX(kPrintLeft), kToolbarY);
  const fs::path pdf = printer.NextPdf(30000);
  ASSERT_FALSE(pdf.empty()) << "a PDF from the printer";
  EXPECT_NE(Output("pdfinfo '" + pdf.string() + "'").find("Pages:           1\n"),
            std::string::npos);
  EXPECT_TRUE(LegendText() > 50) << "the legend stays shown";

  // The page at the screen's 96 dots per inch holds the picture's pixels from its corner on,
  // as far as the paper reaches, and nothing below the picture.
  const std::string page = work.Path() + "/page";
  ASSERT_EQ(Shell("pdftoppm -r 96 -png -singlefile '" + pdf.string() + "' " + page), 0);
  const std::string legend = (ViewerRun::kSource / "viewer/art/bk_legend.jpg").string();
  const int paperWidth = std::atoi(Output("identify -format %w " + page + ".png").c_str());
  ASSERT_GT(paperWidth, 700);
  const std::string crop =
      " -crop " + std::to_string(std::min(paperWidth, 820)) + "x692+0+0 +repage ";
  const std::string difference =
      Output("convert " + page + ".png" + crop + legend + crop +
             "-compose difference -composite -colorspace gray -format '%[fx:mean]' info:");
  EXPECT_LT(std::atof(difference.c_str()), 0.03)
      << "mean difference from the legend: " << difference;
  const std::string below = Output("convert " + page + ".png -crop 400x100+100+720 +repage " +
                                   "-colorspace gray -format '%[fx:minima]' info: 2>/dev/null");
  EXPECT_GT(std::atof(below.c_str()), 0.95) << "the lightest-darkest below the legend: " << below;
}

TEST_F(Print, WithTheLegendHiddenTheBrowsersDialogPrintsTheCoursePage) {
  PdfPrinter printer;
  if (!printer.Unavailable().empty()) GTEST_SKIP() << printer.Unavailable();
  ASSERT_EQ(printer.Failed(), "");
  StartViewer(printer.Server());
  Click(ToolbarX(kPrintLeft), kToolbarY);
  ASSERT_TRUE(WaitUntil([] { return VisibleWindows("Print") == 1; }, 10000)) << "the dialog";
  Shot("bk_print_dialog");
  Shell("xdotool search --onlyvisible --name '^Print$' windowfocus --sync && xdotool key Return");
  const fs::path pdf = printer.NextPdf(60000);
  ASSERT_FALSE(pdf.empty()) << "a PDF from the printer";
  // The page goes to the printer as a document with its text, and comes out with its look.
  const fs::path sent = printer.SentDocument(pdf);
  ASSERT_FALSE(sent.empty()) << "the document sent for " << pdf;
  EXPECT_NE(Output("pdftotext '" + sent.string() + "' -").find("Course contents"),
            std::string::npos)
      << "the contents page's heading";
  const int ink = InkPixels(sent.string());
  EXPECT_GT(ink, 1000) << "the text of the page";
  EXPECT_NEAR(InkPixels(pdf.string()), ink, ink / 10) << "the page as printed";
}

TEST_F(Print, WithoutAnyPrinterTheLegendsPrintSaysWhy) {
  // A scheduler that is not there: no printer at all.
  StartViewer(work.Path() + "/no-cups.sock");
  ShowLegend();
  Click(ToolbarX(kPrintLeft), kToolbarY);
  ASSERT_TRUE(WaitUntil([] { return VisibleWindows("Vandor") == 2; }, 10000))
      << "the course window and the message box";
  // The box is the smaller of the two windows titled "Vandor"; it says what failed.
  const std::string box = Output(
      "for w in $(xdotool search --onlyvisible --name '^Vandor$'); do xdotool getwindowgeometry "
      "$w | awk -v w=$w -F'[ x]+' '/Geometry/ && $3 < 1000 {printf \"%s\", w}'; done");
  ASSERT_FALSE(box.empty());
  std::string said;
  EXPECT_TRUE(WaitUntil(
      [&] { return (said = WindowText(box)).find("Print command Error: ") != std::string::npos; },
      20000))
      << said;
  EXPECT_NE(said.find("No default printer"), std::string::npos) << said;
  EXPECT_EQ(said.find("currently disabled"), std::string::npos) << "the legend was printed";
  Shot("bk_print_no_printer");
  Shell("xdotool windowfocus --sync " + box + " && xdotool key Return");
  EXPECT_TRUE(WaitUntil([] { return VisibleWindows("Vandor") == 1; }, 5000));
  EXPECT_TRUE(run.Running());
}

}  // namespace
}  // namespace e2e
