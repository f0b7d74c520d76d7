/*
 * Wires the backend's service objects in Impl to the Platform interface. Construction installs the
 * platform as current and resets the Rnd generator; destruction uninstalls it. Clock control goes
 * through the TestLoop: Advance and RunPending drive RunUntil, and the setters shift its bases so
 * the reported tick count and time of day take effect at the present moment.
 */
#include "platform/test/test_platform.h"

#include "platform/rnd.h"
#include "platform/test/test_services.h"

namespace platform::test {

TestPlatform::TestPlatform() : impl_(std::make_unique<Impl>(*this)) {
  Install(this);
  Generator() = RandomGenerator{};
}

TestPlatform::~TestPlatform() {
  // It is uninstalled only while it is still current, so a platform installed later stays.
  if (CurrentOrNull() == this) Install(nullptr);
}

void TestPlatform::Advance(int ms) {
  auto& loop = impl_->loop;
  std::uint64_t target = loop.now + static_cast<std::uint64_t>(std::max(ms, 0));
  // In a nested run, from a handler under DoEvents or a box's advance, a ProcessEnded passes on
  // out to the outermost call.
  if (loop.depth > 0) {
    loop.RunUntil(target);
    return;
  }
  try {
    loop.RunUntil(target);
  } catch (const ProcessEnded&) {
    // At the outermost level End stops the run here and the clock still reaches target.
    loop.now = std::max(loop.now, target);
  }
}

// Advance(0) runs everything due at the present moment, including events just posted.
void TestPlatform::RunPending() { Advance(0); }

std::uint64_t TestPlatform::Now() const { return impl_->loop.now; }

void TestPlatform::PostAfter(int ms, std::function<void()> fn) {
  impl_->loop.PostAt(impl_->loop.now + static_cast<std::uint64_t>(std::max(ms, 0)), std::move(fn));
}

void TestPlatform::SetTickCount(std::uint32_t ms) {
  // Unsigned wrap makes tickBase + now equal ms. For example, with now 500 and ms 0xFFFFFF00,
  // TickCount wraps past zero 256 ms later.
  impl_->loop.tickBase = ms - static_cast<std::uint32_t>(impl_->loop.now);
}

void TestPlatform::SetTimeOfDay(double seconds) {
  // This shifts dayBase so that TimeOfDay reads seconds right now.
  impl_->loop.dayBase = seconds - static_cast<double>(impl_->loop.now) / 1000.0;
}

void TestPlatform::AnswerNextBox(int result, int advanceMs) {
  // Each MsgBox takes one queued answer, oldest first.
  impl_->dialogs.answers.push_back({result, advanceMs});
}

Loop& TestPlatform::loop() { return impl_->loop; }
Dialogs& TestPlatform::dialogs() { return impl_->dialogs; }
Desktop& TestPlatform::desktop() { return impl_->desktop; }
Process& TestPlatform::process() { return impl_->process; }
FileSystem& TestPlatform::files() { return impl_->files; }
Printer& TestPlatform::printer() { return impl_->printer; }
TextMetrics& TestPlatform::text() { return impl_->text; }
SharedMemory& TestPlatform::sharedMemory() { return impl_->shared; }

std::unique_ptr<Browser> TestPlatform::CreateBrowser() {
  return std::make_unique<FakeBrowser>(*this);
}

std::unique_ptr<MediaPlayer> TestPlatform::CreateMediaPlayer() {
  return std::make_unique<FakeMediaPlayer>(*this);
}

}  // namespace platform::test
