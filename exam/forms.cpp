/*
 * Keeps one non-owning pointer per form. The accessors throw when a form is missing. Unregister
 * clears a slot only while it still points at the form being destroyed.
 */
#include "exam/forms.h"

#include <stdexcept>

namespace exam::forms {
namespace {

// Each pointer is null until its form's constructor registers it.
exam::frmWelcome* welcome = nullptr;
exam::frmZubtest9* zubtest9 = nullptr;
exam::frmMark* mark = nullptr;

template <class F>
F& Existing(F* form, const char* name) {
  if (!form) throw std::logic_error(std::string("form not constructed: ") + name);
  return *form;
}

template <class F>
void Clear(F*& slot, F& form) {
  // A form that a later registration replaced leaves the newer pointer in place when it is
  // destroyed.
  if (slot == &form) slot = nullptr;
}

}  // namespace

exam::frmWelcome& frmWelcome() { return Existing(welcome, "frmWelcome"); }
exam::frmZubtest9& frmZubtest9() { return Existing(zubtest9, "frmZubtest9"); }
exam::frmMark& frmMark() { return Existing(mark, "frmMark"); }

bool HasWelcome() { return welcome != nullptr; }
bool HasZubtest9() { return zubtest9 != nullptr; }
bool HasMark() { return mark != nullptr; }

// Registering a second instance overwrites the first pointer.
void Register(exam::frmWelcome& form) { welcome = &form; }
void Register(exam::frmZubtest9& form) { zubtest9 = &form; }
void Register(exam::frmMark& form) { mark = &form; }
void Unregister(exam::frmWelcome& form) { Clear(welcome, form); }
void Unregister(exam::frmZubtest9& form) { Clear(zubtest9, form); }
void Unregister(exam::frmMark& form) { Clear(mark, form); }

}  // namespace exam::forms
