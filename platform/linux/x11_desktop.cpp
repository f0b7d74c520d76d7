#include "platform/linux/x11_desktop.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "platform/linux/qt_fonts.h"

// Xlib last: its macros (Bool, Status, None) clash with Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform::linux_backend {
namespace {

bool xError = false;

int RecordError(Display*, XErrorEvent*) {
  xError = true;  // windows of other programs may vanish at any moment
  return 0;
}

struct Candidate {
  Window Id;
  QString Title;
};

}  // namespace

struct X11Desktop::Impl {
  Display* dpy = nullptr;
  Window root = 0;
  Window appWindow = 0;
  Window target = 0;
  Window found = 0;  // the window the last ActivateByTitle matched; 0 when none

  Atom Intern(const char* name) { return XInternAtom(dpy, name, False); }

  // A 32-bit property holding one value (a window or a number); nullopt when absent.
  std::optional<unsigned long> Card(Window w, Atom property, Atom type) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    xError = false;
    int rc = XGetWindowProperty(dpy, w, property, 0, 1, False, type, &actual, &format, &count,
                                &after, &data);
    std::optional<unsigned long> value;
    if (rc == Success && !xError && data && format == 32 && count == 1) {
      value = *reinterpret_cast<unsigned long*>(data);
    }
    if (data) XFree(data);
    return value;
  }

  QString Title(Window w) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QString title;
    if (XGetWindowProperty(dpy, w, Intern("_NET_WM_NAME"), 0, 1024, False, Intern("UTF8_STRING"),
                           &actual, &format, &count, &after, &data) == Success &&
        data && format == 8) {
      title = QString::fromUtf8(reinterpret_cast<char*>(data), static_cast<qsizetype>(count));
    }
    if (data) XFree(data);
    if (!title.isEmpty()) return title;
    char* name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
      title = QString::fromLatin1(name);
      XFree(name);
    }
    return title;
  }

  bool Viewable(Window w) {
    XWindowAttributes a{};
    xError = false;
    return XGetWindowAttributes(dpy, w, &a) && !xError && a.map_state == IsViewable;
  }

  // Minimized by a window manager: unmapped, its frame too, but still managed.
  bool Iconic(Window w) {
    const Atom state = Intern("WM_STATE");
    auto value = Card(w, state, state);
    return value && *value == IconicState;
  }

  std::vector<Window> Children(Window w) {
    Window rootRet = 0, parent = 0, *kids = nullptr;
    unsigned int n = 0;
    std::vector<Window> out;
    xError = false;
    if (XQueryTree(dpy, w, &rootRet, &parent, &kids, &n) && !xError) out.assign(kids, kids + n);
    if (kids) XFree(kids);
    return out;
  }

  Window Parent(Window w) {
    Window rootRet = 0, parent = 0, *kids = nullptr;
    unsigned int n = 0;
    xError = false;
    if (!XQueryTree(dpy, w, &rootRet, &parent, &kids, &n) || xError) parent = 0;
    if (kids) XFree(kids);
    return parent;
  }

  // Titled windows: viewable top-level windows and, below them, the windows a window manager
  // has reparented into its frames; every program's unmapped application-title window; and,
  // after all of these, minimized windows, which activation brings back.
  std::vector<Candidate> Candidates() {
    std::vector<Candidate> out, minimized;
    Atom appAtom = Intern("_BK_APPLICATION_WINDOW");
    auto add = [&](Window w, std::vector<Candidate>& to) {
      QString t = Title(w);
      if (!t.isEmpty()) to.push_back({w, t});
    };
    auto tops = Children(root);
    // The top of the stacking order first: the window a user sees wins a tie.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
      Window w = *it;
      if (Card(w, appAtom, XA_WINDOW)) {
        add(w, out);
        continue;
      }
      if (!Viewable(w)) {
        if (Iconic(w)) add(w, minimized);
        for (Window c : Children(w)) {
          if (Iconic(c)) add(c, minimized);
        }
        continue;
      }
      add(w, out);
      for (Window c : Children(w)) {
        if (!Viewable(c)) continue;
        add(c, out);
        for (Window cc : Children(c)) {
          if (Viewable(cc)) add(cc, out);
        }
      }
    }
    out.insert(out.end(), minimized.begin(), minimized.end());
    return out;
  }

  bool WmRunning() {
    auto check = Card(root, Intern("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW);
    if (!check || *check == 0) return false;
    XWindowAttributes a{};
    xError = false;
    return XGetWindowAttributes(dpy, static_cast<Window>(*check), &a) && !xError;
  }

  Window ActiveWindow() {
    if (WmRunning()) {
      auto active = Card(root, Intern("_NET_ACTIVE_WINDOW"), XA_WINDOW);
      return active ? static_cast<Window>(*active) : 0;
    }
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(dpy, &focus, &revert);
    if (focus == None || focus == PointerRoot) return 0;
    // Without a window manager the top-level window is the root's child.
    for (Window w = focus; w && w != root;) {
      Window p = Parent(w);
      if (p == root) return w;
      w = p;
    }
    return 0;
  }

  // Brings a window up and gives it the focus. A window manager is asked as a task bar asks
  // it, which also restores a minimized window.
  void Activate(Window w) {
    if (WmRunning()) {
      XEvent e{};
      e.xclient.type = ClientMessage;
      e.xclient.window = w;
      e.xclient.message_type = Intern("_NET_ACTIVE_WINDOW");
      e.xclient.format = 32;
      e.xclient.data.l[0] = 2;  // a request on the user's behalf, as a task bar makes it
      e.xclient.data.l[1] = CurrentTime;
      XSendEvent(dpy, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
      XRaiseWindow(dpy, w);
      XSync(dpy, False);
      // The request is served asynchronously; the caller may act on the active window next.
      for (int i = 0; i < 25 && ActiveWindow() != w; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      return;
    }
    XRaiseWindow(dpy, w);
    if (Viewable(w)) XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
    XSync(dpy, False);
  }

  // Names the window's class (WM_CLASS, either part, ignoring case) the program?
  bool OfClass(Window w, const QString& program) {
    XClassHint hint{};
    xError = false;
    if (!XGetClassHint(dpy, w, &hint) || xError) return false;
    const bool named = (hint.res_name && program.compare(QString::fromLatin1(hint.res_name),
                                                         Qt::CaseInsensitive) == 0) ||
                       (hint.res_class && program.compare(QString::fromLatin1(hint.res_class),
                                                          Qt::CaseInsensitive) == 0);
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return named;
  }

  // Remembers a matched window as the found one and brings it up. A program's application title
  // stands for its shown window, when it has one; a minimized one is brought back, an unmapped
  // one is found though it cannot be brought up.
  bool Bring(Window w) {
    if (auto shown = Card(w, Intern("_BK_APPLICATION_WINDOW"), XA_WINDOW))
      w = static_cast<Window>(*shown);
    found = w;
    if (w != 0 && (Viewable(w) || (WmRunning() && Iconic(w)))) Activate(w);
    return true;
  }

  bool Exists(Window w) {
    XWindowAttributes a{};
    xError = false;
    return XGetWindowAttributes(dpy, w, &a) && !xError;
  }

  void SetName(Window w, const std::string& title) {
    QString t = ToQString(title);
    QByteArray latin = t.toLatin1(), utf8 = t.toUtf8();
    XStoreName(dpy, w, latin.constData());
    XChangeProperty(dpy, w, Intern("_NET_WM_NAME"), Intern("UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.constData()), utf8.size());
  }

  void WriteTarget() {
    if (!appWindow) return;
    unsigned long value = target;
    XChangeProperty(dpy, appWindow, Intern("_BK_APPLICATION_WINDOW"), XA_WINDOW, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&value), 1);
    XFlush(dpy);
  }
};

X11Desktop::X11Desktop(Hooks hooks) : impl_(new Impl), hooks_(std::move(hooks)) {
  XSetErrorHandler(RecordError);
  impl_->dpy = XOpenDisplay(nullptr);
  if (impl_->dpy) impl_->root = DefaultRootWindow(impl_->dpy);
}

X11Desktop::~X11Desktop() {
  if (impl_->dpy) {
    if (impl_->appWindow) XDestroyWindow(impl_->dpy, impl_->appWindow);
    XCloseDisplay(impl_->dpy);
  }
  delete impl_;
}

int X11Desktop::ScreenWidth() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 0;
}

int X11Desktop::ScreenHeight() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 0;
}

int X11Desktop::CaptionHeight() {
  // Without a window manager no window has a caption bar.
  if (!WindowManagerRunning()) return 0;
  int measured = hooks_.MeasuredCaption ? hooks_.MeasuredCaption() : 0;
  return measured > 0 ? measured : 23;
}

ui::Point X11Desktop::CursorPos() {
  QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

bool X11Desktop::LeftButtonDown() {
  if (!impl_->dpy) return false;
  Window rootRet = 0, child = 0;
  int rx = 0, ry = 0, wx = 0, wy = 0;
  unsigned int mask = 0;
  XQueryPointer(impl_->dpy, impl_->root, &rootRet, &child, &rx, &ry, &wx, &wy, &mask);
  return mask & Button1Mask;
}

ui::Rect X11Desktop::WindowRect(const ui::Form& form) { return hooks_.WindowRect(form); }

bool X11Desktop::ActivateByTitle(const std::string& title) {
  impl_->found = 0;
  if (!impl_->dpy || title.empty()) return false;
  QString wanted = ToQString(title);
  auto candidates = impl_->Candidates();
  const Candidate* match = nullptr;
  for (const auto& c : candidates) {
    if (c.Title.compare(wanted, Qt::CaseInsensitive) == 0) {
      match = &c;
      break;
    }
  }
  if (!match) {
    for (const auto& c : candidates) {
      if (c.Title.startsWith(wanted, Qt::CaseInsensitive)) {
        match = &c;
        break;
      }
    }
  }
  return match && impl_->Bring(match->Id);
}

bool X11Desktop::ActivateProgramWindow(const ChildProgram& program) {
  impl_->found = 0;
  if (!impl_->dpy || program.Pid <= 0) return false;
  auto candidates = impl_->Candidates();
  const Atom pidAtom = impl_->Intern("_NET_WM_PID");
  auto match = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) {
    auto pid = impl_->Card(c.Id, pidAtom, XA_CARDINAL);
    return pid && static_cast<long>(*pid) == program.Pid;
  });
  if (match == candidates.end()) {
    const QString name =
        QString::fromLocal8Bit(std::filesystem::path(program.Name).filename().c_str());
    match = std::find_if(candidates.begin(), candidates.end(),
                         [&](const Candidate& c) { return impl_->OfClass(c.Id, name); });
  }
  return match != candidates.end() && impl_->Bring(match->Id);
}

void X11Desktop::CloseFoundWindow() {
  // The request goes to the window found by its title, never to whatever has the focus: a
  // window that could not be activated would otherwise let an unrelated program be closed.
  const Window w = impl_->found;
  if (!impl_->dpy || !w) return;
  if (hooks_.CloseOwnWindow && hooks_.CloseOwnWindow(w)) return;
  const bool wasViewable = impl_->Viewable(w);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = impl_->Intern("WM_PROTOCOLS");
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(impl_->Intern("WM_DELETE_WINDOW"));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(impl_->dpy, w, False, NoEventMask, &e);
  XSync(impl_->dpy, False);
  // Gone: destroyed, or no longer shown when it was shown.
  const auto gone = [&] { return !impl_->Exists(w) || (wasViewable && !impl_->Viewable(w)); };
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!gone() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void X11Desktop::SetApplicationTitle(const std::string& title) {
  if (!impl_->dpy) return;
  if (!impl_->appWindow) {
    impl_->appWindow = XCreateSimpleWindow(impl_->dpy, impl_->root, -10, -10, 1, 1, 0, 0, 0);
  }
  impl_->SetName(impl_->appWindow, title);
  impl_->WriteTarget();
}

void X11Desktop::SetActivationTarget(WindowId window) {
  if (window == impl_->target) return;
  impl_->target = window;
  if (impl_->dpy) impl_->WriteTarget();
}

bool X11Desktop::WindowManagerRunning() { return impl_->dpy && impl_->WmRunning(); }

void X11Desktop::Beep() { QApplication::beep(); }

}  // namespace platform::linux_backend
