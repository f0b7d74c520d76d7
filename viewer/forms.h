// The single instance of each form of the viewer.
//
// Every form is reached through TheForm<F>() (not "Form", which inside a form names ui::Form):
// the first use creates the form and loads it (raising its Load event), as referring to a form
// does in the toolkit the forms were designed for; later uses return the same instance.
// FormExists<F>() asks without creating.
//
//   TheForm<frmBK>().Web1.Browser().Navigate(...);
//   TheForm<frmSearch>().LoaderUp();
//   if (FormExists<frmPopup>()) ...
//
// The forms live in one FormSet: main() makes one for the program's life, a test makes one per
// case (after its TestPlatform). Destroying the set destroys its forms, newest first.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/ui/form.h"

namespace viewer {

class FormSet {
 public:
  // Becomes the current set; only one set exists at a time.
  FormSet();
  ~FormSet();
  FormSet(const FormSet&) = delete;
  FormSet& operator=(const FormSet&) = delete;

  template <class F>
  F& Get() {
    if (ui::Form* f = Find(typeid(F))) return static_cast<F&>(*f);
    auto made = std::make_unique<F>();
    F& form = *made;
    // Registered before Load so that the Load handler can already reach its own form.
    Add(typeid(F), std::move(made));
    form.Load();
    return form;
  }

  template <class F>
  bool Has() const {
    return Find(typeid(F)) != nullptr;
  }

 private:
  ui::Form* Find(std::type_index type) const;
  void Add(std::type_index type, std::unique_ptr<ui::Form> form);
  std::vector<std::pair<std::type_index, std::unique_ptr<ui::Form>>> forms_;
};

// The current set; a program or test without one is a programming error (it aborts).
FormSet& Forms();

template <class F>
F& TheForm() {
  return Forms().Get<F>();
}

template <class F>
bool FormExists() {
  return Forms().Has<F>();
}

}  // namespace viewer
