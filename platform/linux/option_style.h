// The look of an option button whose caption must fit a narrow box: the caption stands close
// to the round indicator, as on the desktop the forms were laid out for.
#pragma once

class QStyle;

namespace platform::linux_backend {

// One style shared by every option button; owned by the application.
QStyle* OptionButtonStyle();

}  // namespace platform::linux_backend
