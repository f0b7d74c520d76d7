// The exam program's three forms reach each other through these accessors, as the forms of one
// program do: one instance each. A form registers itself in its constructor and unregisters in
// its destructor; the program (or a test) constructs the forms it needs.
#pragma once

namespace exam {

class frmWelcome;
class frmZubtest9;
class frmMark;

namespace forms {

// The registered instance; throws std::logic_error when that form does not exist.
frmWelcome& frmWelcome();
frmZubtest9& frmZubtest9();
frmMark& frmMark();

// True when the form has been constructed (and not destroyed).
bool HasWelcome();
bool HasZubtest9();
bool HasMark();

void Register(exam::frmWelcome& form);
void Register(exam::frmZubtest9& form);
void Register(exam::frmMark& form);
void Unregister(exam::frmWelcome& form);
void Unregister(exam::frmZubtest9& form);
void Unregister(exam::frmMark& form);

}  // namespace forms
}  // namespace exam
