// A label: its caption without the access-key marks, aligned and wrapped as the model says,
// with or without a sunken border and an opaque background.
#pragma once

#include <QString>
#include <string>

#include "platform/linux/control_adapter.h"

namespace platform::linux_backend {

class LabelAdapter : public ControlAdapter {
 public:
  explicit LabelAdapter(QWidget* window);
  // "&&" shows one "&"; a single "&" marks the access key and is not shown.
  static QString WithoutAccessMarks(const std::string& caption);

 protected:
  void SyncKind(ui::Control& control, const Changes& changed) override;

 private:
  bool wordWrap_ = false, opaque_ = false;
};

}  // namespace platform::linux_backend
