// The dispatch of every document that finishes loading in the course window's browser, the
// redirect of module pages to their size variant, and the history log.
#include "platform/code_page.h"
#include "platform/services/services.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"
#include "viewer/frmHist.h"
#include "viewer/frmIndex.h"
#include "viewer/frmSearch.h"
#include "viewer/frmSplsh.h"
#include "viewer/page_names.h"
#include "viewer/size_class.h"
#include "viewer/skip_failure.h"
#include "viewer/viewer_procs.h"

namespace viewer {

void frmBK::PageLoaded() {
  SkipFailure([&] { CurPage = Web1.Browser().LocationURL(); });
  if (const auto page = CoursePageName(CurPage)) {
    SkipFailure([&] {
      if (!Visible()) Show();
    });
    CurPage = *page;
    SkipFailure([&] {
      if (const auto module = CaptionModule(CurPage)) ModuleNo = *module;
      Caption = CaptionFor(CurPage);
    });
    SkipFailure([&] {
      const auto starts = [&](const char* p) { return CurPage.rfind(p, 0) == 0; };
      if (MediaOf(CurPage) == Media::Video) {
        PlayVideo();
      } else if (MediaOf(CurPage) == Media::Narration) {
        PlayNarration();
      } else if (starts("mod") || starts("obj") || starts("rev")) {
        RecordTargets();
      } else if (IsSpecialPage(CurPage)) {
        ShowSpecialPage(CurPage);
      } else if (IsContentsPage(CurPage)) {
        RecordTargets();
        LogPage();
      } else if (IsCompanionPage(CurPage)) {
        OpenCompanionContents();
      } else if (const auto stem = ModuleStem(CurPage)) {
        OpenSizedPage(*stem);
      } else {
        RecordTargets();
        LogPage();
      }
    });
  }
  SkipFailure([&] { Web1.Move(Web1.Left, Web1.Top, InnerWidth, InnerHeight); });
  BackFlag = false;
}

void frmBK::RecordTargets() {
  auto& browser = Web1.Browser();
  // A link the page lacks keeps the target it had; one the toolbar must not open (a local file,
  // script, another program's scheme) leaves the button with nothing to open, rather than with a
  // target of an earlier page that the student did not ask for from this one.
  auto record = [&](int n, std::string& target) {
    if (auto link = browser.Link(n)) target = IsWebAddress(*link) ? *link : std::string();
  };
  record(0, SecnURL);
  record(1, PrevURL);
  record(2, NextURL);
}

void frmBK::LogPage() {
  // The browser's address is UTF-8; the history is read against the course tables, so it is
  // kept in their code page.
  platform::Current().files().Append(
      DataDir + "history.bk",
      "\"" + platform::ToCodePage(CurPage, platform::kMissingInFile) + "\"\r\n");
}

void frmBK::OpenSizedPage(const std::string& stem) {
  if (BackFlag) {
    // A Back press passes over the redirecting page to the one before it.
    Web1.Browser().GoBack();
    BackFlag = false;
    return;
  }
  SkipFailure([&] { RecordTargets(); });
  SkipFailure([&] {
    const std::string letter = ClassLetter(ScreenSize);
    if (!letter.empty()) Web1.Browser().Navigate(FileLocn + stem + letter + ".bk");
  });
  LogPage();
}

void frmBK::OpenCompanionContents() {
  ClassifyScreen();
  const std::string contents = FileLocn + ContentsPage(ScreenSize);
  SecnURL = PrevURL = NextURL = contents;
  SkipFailure([&] {
    auto& browser = Web1.Browser();
    if (browser.LinkCount() > 5) browser.SetLink(5, contents);
  });
  LogPage();
}

void frmBK::ShowSpecialPage(const std::string& page) {
  PauseSecond();
  auto& splash = TheForm<frmSplsh>();
  auto showSplash = [&] {
    splash.Move(Left + Width / 3, Top + Height / 3);
    splash.SetVisible(true);
    splash.Refresh();
  };
  SkipFailure([&] {
    if (page == "search.bk") {
      if (!SearchLoaded) {
        SearchLoaded = true;
        showSplash();
        TheForm<frmSearch>().LoaderUp();
      } else {
        TheForm<frmSearch>().Show();
      }
    } else if (page == "index.bk") {
      if (!IndexLoaded) {
        IndexLoaded = true;
        showSplash();
        TheForm<frmIndex>().LoadWords();
      } else {
        TheForm<frmIndex>().Show();
      }
    } else {
      if (!HistLoaded) {
        HistLoaded = true;
        showSplash();
      }
      TheForm<frmHist>().LoadHist();
    }
  });
  splash.SetVisible(false);
}

}  // namespace viewer
