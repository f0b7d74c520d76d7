// The browser on Qt WebEngine. The links of each loaded document are read once it has
// finished loading, before DocumentComplete is raised, so Link(n) answers at once.
#pragma once

#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>
#include <memory>
#include <vector>

#include "platform/linux/embedded_widget.h"
#include "platform/services/services.h"

namespace platform::linux_backend {

class QtBrowser : public Browser, public EmbeddedWidget {
 public:
  QtBrowser();
  ~QtBrowser() override;

  void Navigate(const std::string& url) override;
  bool GoBack() override;
  std::string LocationURL() override;
  int LinkCount() override;
  std::optional<std::string> Link(int n) override;
  bool SetLink(int n, const std::string& href) override;
  std::optional<std::uint32_t> QueryPrintStatus(std::string& error) override;
  bool Print(std::string& error) override;

  // The view the renderer places in the form's window.
  QWidget* Widget() const override { return view_; }

 private:
  void LoadingChanged(const QWebEngineLoadingInfo& load);
  void Finished(bool ok);
  QPointer<QWebEngineView> view_;
  std::vector<std::string> links_;
  unsigned loadSerial_ = 0;  // a load that finished while a newer one started is not reported
  bool loaded_ = false;
  bool loadedBefore_ = false;  // what a stopped load leaves standing
};

}  // namespace platform::linux_backend
