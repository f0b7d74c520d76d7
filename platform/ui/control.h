// The control model: the state a form's controls hold and the events they raise. Geometry is in
// twips. Backends draw this state and feed user input back through ui/input.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/services.h"
#include "platform/ui/types.h"

namespace ui {

class Form;

enum class Kind {
  CommandButton,
  Label,
  TextBox,
  ListBox,
  PictureBox,
  OptionButton,
  Image,
  Timer,
  WebBrowser,
  MediaPlayer
};

// Handlers; a handler may change KeyCode or KeyAscii to 0 to swallow the key.
using ClickHandler = std::function<void()>;
using MouseHandler = std::function<void(int button, int shift, int x, int y)>;
using KeyDownHandler = std::function<void(int& keyCode, int shift)>;
using KeyPressHandler = std::function<void(int& keyAscii)>;

class Control {
 public:
  Control(Form& form, Kind kind, std::string name, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& Parent() const { return *form_; }
  Kind ControlKind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // -1 outside a control array

  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  bool Visible = true;
  bool Enabled = true;
  std::string Caption;
  std::string ToolTipText;
  Font FontInfo;
  Color BackColor = kButtonFace;
  Color ForeColor = kBlack;
  int TabIndex = 0;
  bool TabStop = true;
  Align Alignment = Align::Left;
  bool Border = false;  // single fixed border

  void Move(int left, int top, int width, int height);
  void Move(int left, int top);
  // Brings the control in front of its siblings.
  void ZOrder();
  int ZIndex() const { return z_; }
  // Gives the keyboard focus (for a control that can take it).
  void SetFocus();
  // Visible, enabled and of a kind that takes the focus (not a label, image or timer).
  bool CanTakeFocus() const;
  bool HasFocus() const;

  ClickHandler Click, DblClick, GotFocus, LostFocus, Change;
  MouseHandler MouseDown, MouseUp;
  KeyDownHandler KeyDown, KeyUp;
  KeyPressHandler KeyPress;

  // The access key of a caption: the character after a single "&", upper-cased; 0 when none.
  char AccessKey() const;

 private:
  friend class Form;
  Form* form_;
  Kind kind_;
  std::string name_;
  int index_;
  int z_ = 0;
};

class CommandButton : public Control {
 public:
  CommandButton(Form& form, std::string name, int index = -1);
  bool Default = false;  // Enter presses it
  bool Cancel = false;   // Esc presses it
};

class Label : public Control {
 public:
  Label(Form& form, std::string name, int index = -1);
  bool WordWrap = true;
  bool Opaque = true;  // BackStyle
};

class TextBox : public Control {
 public:
  TextBox(Form& form, std::string name, int index = -1);
  const std::string& Text() const { return text_; }
  // Sets the text, cut to MaxLength; raises Change when it differs. A new text puts the caret
  // after its last character with nothing selected.
  void SetText(const std::string& text);
  // The text as the user left it and the caret or selection after the edit (characters), set
  // before Change is raised; Change only when the text differs.
  void Edit(const std::string& text, int selStart, int selLength);
  // The length of the text in characters.
  int TextLength() const;
  // Selects all of the text, as moving into the box with the keyboard does.
  void SelectAll();
  int MaxLength = 0;  // characters; 0 = no limit
  bool Locked = false;
  bool MultiLine = false;
  // The caret (characters before it) or the start of the selection, and the selection's length.
  int SelStart = 0;
  int SelLength = 0;

 private:
  // Stores a text cut to MaxLength; true when it differs from the one held.
  bool Store(const std::string& text);
  void Select(int start, int length);
  std::string text_;
};

class ListBox : public Control {
 public:
  ListBox(Form& form, std::string name, int index = -1);
  void AddItem(const std::string& item);
  void Clear();
  // Clear and AddItem of every item in one step: what a window does to list a result anew.
  void SetItems(std::vector<std::string> items);
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int i) const;  // "" outside the list
  const std::vector<std::string>& Items() const { return items_; }
  // Counts every change of the items, so that a drawing of the list knows it is out of date
  // without comparing them all.
  unsigned long ItemsRevision() const { return revision_; }
  int ListIndex() const { return listIndex_; }
  // Selects item i (-1: none); raises Click when the selection changes.
  void SetListIndex(int i);
  int TopIndex = 0;

 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
  unsigned long revision_ = 0;
};

// One drawing step kept by a picture box or form: text at a place in a font, or a picture.
struct DrawOp {
  enum class What { Text, Picture } Kind = What::Text;
  int X = 0, Y = 0;  // twips within the drawing surface
  std::string Text;
  Font TextFont;
  Color TextColor = kBlack;
  ui::Picture Image;
};

// What forms and picture boxes share: a picture and text printed at a current position.
class Canvas {
 public:
  virtual ~Canvas() = default;
  ui::Picture Picture;
  Font DrawFont;  // the font that Print uses
  Color DrawColor = kBlack;
  int CurrentX = 0, CurrentY = 0;  // twips
  bool AutoRedraw = true;
  // Prints text at the current position and moves right by its width (widths and heights come
  // from platform::Current().text()).
  void Print(const std::string& text);
  // Moves to the start of the next line (the height of DrawFont).
  void NewLine();
  // Clears printed text and drawn pictures and the position; the Picture property stays.
  void Cls();
  void PaintPicture(const ui::Picture& picture, int x, int y);
  const std::vector<DrawOp>& Drawing() const { return drawing_; }

 private:
  std::vector<DrawOp> drawing_;
};

class PictureBox : public Control, public Canvas {
 public:
  PictureBox(Form& form, std::string name, int index = -1);
};

class OptionButton : public Control {
 public:
  OptionButton(Form& form, std::string name, int index = -1);
  bool Value() const { return value_; }
  // Selecting clears the form's other option buttons and raises Click; clearing raises nothing.
  void SetValue(bool selected);

 private:
  bool value_ = false;
};

class Image : public Control {
 public:
  Image(Form& form, std::string name, int index = -1);
  ui::Picture Picture;
  bool Stretch = false;
};

class Timer : public Control {
 public:
  Timer(Form& form, std::string name, int index = -1);
  ~Timer() override;
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool IsEnabled() const { return running_; }
  // Starting an already running timer restarts its interval.
  void SetEnabled(bool on);
  ClickHandler Tick;  // the Timer event; it is not raised while the form is not loaded

 private:
  void Restart();
  int interval_ = 0;
  bool running_ = false;
  int id_ = -1;
};

class WebBrowser : public Control {
 public:
  WebBrowser(Form& form, std::string name);
  platform::Browser& Browser() { return *browser_; }
  std::function<void(const std::string& url)> DocumentComplete;

 private:
  std::unique_ptr<platform::Browser> browser_;
};

class MediaPlayer : public Control {
 public:
  MediaPlayer(Form& form, std::string name);
  platform::MediaPlayer& Player() { return *player_; }

 private:
  std::unique_ptr<platform::MediaPlayer> player_;
};

}  // namespace ui
