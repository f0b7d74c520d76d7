// The player on Qt Multimedia (GStreamer) plays a short WAV to its end on a machine without a
// sound card.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "child_process.h"
#include "temp_folder.h"

namespace e2e {
namespace {

// Mono 16-bit PCM: a 440 Hz tone of the given length.
std::string Wav(int milliseconds) {
  const std::uint32_t rate = 22050,
                      samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
  std::string out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&](std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
  };
  out += "RIFF";
  u32(36 + samples * 2);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) {
    u16(static_cast<std::uint16_t>(
        static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / rate))));
  }
  return out;
}

TEST(PlayerTest, PlaysAShortClipToItsEnd) {
  TempFolder folder;
  std::string clip = folder.Write("tone.wav", Wav(800));
  ChildProcess app({E2E_APP, "player", clip});
  EXPECT_NE(app.WaitFor("playing", 20000), "") << "the clip never started";
  // After playing comes stopped (1): the clip ran to its end.
  EXPECT_EQ(app.WaitFor("ended", 20000), "ended 1");
  EXPECT_EQ(app.WaitExit(10000), 0);
}

}  // namespace
}  // namespace e2e
