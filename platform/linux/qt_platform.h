// The whole platform of a program on a Linux desktop: Qt for windows, browser, player and
// printing, Xlib for the desktop, POSIX for files, processes and shared memory.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/posix_files.h"
#include "platform/linux/posix_process.h"
#include "platform/linux/qt_dialogs.h"
#include "platform/linux/qt_loop.h"
#include "platform/linux/qt_printer.h"
#include "platform/linux/qt_text_metrics.h"
#include "platform/linux/renderer.h"
#include "platform/linux/x11_desktop.h"
#include "platform/posix/posix_shared_memory.h"

namespace platform::linux_backend {

// How CreateBrowser makes a browser. Programs that browse install one before RunProgram
// (platform/linux/web/use_web_engine.h); the others never load the web engine, which would
// set up OpenGL and a browser process infrastructure at start for nothing.
using BrowserFactory = std::function<std::unique_ptr<Browser>()>;
void SetBrowserFactory(BrowserFactory factory);

// Needs a QApplication. Installs itself as the current platform and the renderer as the
// model's observer; uninstalls both when destroyed.
class QtPlatform : public Platform {
 public:
  explicit QtPlatform(std::vector<std::string> args);
  ~QtPlatform() override;

  Loop& loop() override { return loop_; }
  Dialogs& dialogs() override { return dialogs_; }
  Desktop& desktop() override { return desktop_; }
  Process& process() override { return process_; }
  FileSystem& files() override { return files_; }
  Printer& printer() override { return printer_; }
  TextMetrics& text() override { return text_; }
  SharedMemory& sharedMemory() override { return sharedMemory_; }
  std::unique_ptr<Browser> CreateBrowser() override;
  std::unique_ptr<MediaPlayer> CreateMediaPlayer() override;

  Renderer& renderer() { return renderer_; }

 private:
  Renderer renderer_;
  QtLoop loop_;
  QtDialogs dialogs_;
  X11Desktop desktop_;
  PosixProcess process_;
  PosixFiles files_;
  QtPrinter printer_;
  QtTextMetrics text_;
  posix::PosixSharedMemory sharedMemory_;
};

}  // namespace platform::linux_backend
