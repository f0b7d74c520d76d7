#include "platform/linux/option_style.h"

#include <QApplication>
#include <QProxyStyle>

namespace platform::linux_backend {
namespace {

class OptionStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    // A caption such as "(a)" beside the indicator fills a box 33 pixels wide to its last pixel
    // with the toolkit's wider gap.
    if (metric == PM_RadioButtonLabelSpacing) return 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

QStyle* OptionButtonStyle() {
  static QStyle* style = [] {
    auto* s = new OptionStyle;
    s->setParent(qApp);
    return s;
  }();
  return style;
}

}  // namespace platform::linux_backend
