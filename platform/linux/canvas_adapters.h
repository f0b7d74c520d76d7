// The controls drawn from the model: a picture box (background, picture and printed text in an
// optional sunken border) and an image control. They are drawn again when what they show changed.
#pragma once

#include <cstddef>

#include "platform/linux/control_adapter.h"

namespace platform::linux_backend {

class PictureBoxAdapter : public ControlAdapter {
 public:
  PictureBoxAdapter(QWidget* window, Links links);

 protected:
  void SyncKind(ui::Control& control, const Changes& changed) override;

 private:
  std::size_t signature_ = 0;
};

class ImageAdapter : public ControlAdapter {
 public:
  ImageAdapter(QWidget* window, Links links);

 protected:
  void SyncKind(ui::Control& control, const Changes& changed) override;

 private:
  std::size_t signature_ = 0;
};

}  // namespace platform::linux_backend
