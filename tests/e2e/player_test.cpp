// The player on Qt Multimedia (GStreamer) plays a short WAV to its end on a machine without a
// sound card, and reads as not playing when its download stalls.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "platform/linux/video_frame_widget.h"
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

// Serves one file over HTTP on the loopback address: the headers promise all of it, but only
// its first bytes come; then the connection stays open without another byte, as when a server
// stops sending in the middle of a clip.
class StallingServer {
 public:
  StallingServer(std::string body, std::size_t sent) : body_(std::move(body)), sent_(sent) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~StallingServer() {
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listener_);
    for (int c : clients_) close(c);
  }
  StallingServer(const StallingServer&) = delete;
  StallingServer& operator=(const StallingServer&) = delete;

  std::string Url(const std::string& name) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + name;
  }

 private:
  void Serve() {
    for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
      clients_.push_back(client);
      std::string request;
      char buffer[1024];
      for (ssize_t n; request.find("\r\n\r\n") == std::string::npos &&
                      (n = read(client, buffer, sizeof buffer)) > 0;)
        request.append(buffer, static_cast<std::size_t>(n));
      const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: audio/x-wav\r\nContent-Length: " +
                                std::to_string(body_.size()) + "\r\n\r\n" + body_.substr(0, sent_);
      for (std::size_t at = 0; at < reply.size();) {
        ssize_t n = write(client, reply.data() + at, reply.size() - at);
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
      }
    }
  }

  std::string body_;
  std::size_t sent_;
  int listener_ = -1;
  int port_ = 0;
  std::vector<int> clients_;
  std::thread thread_;
};

TEST(PlayerTest, PlaysAShortClipToItsEnd) {
  TempFolder folder;
  std::string clip = folder.Write("tone.wav", Wav(800));
  ChildProcess app({E2E_APP, "player", clip});
  EXPECT_NE(app.WaitFor("playing", 20000), "") << "the clip never started";
  // After playing comes stopped (1): the clip ran to its end.
  EXPECT_EQ(app.WaitFor("ended", 20000), "ended 1");
  EXPECT_EQ(app.WaitExit(10000), 0);
}

TEST(PlayerTest, APictureIsCentredAndOnlyEverScaledDown) {
  struct Case {
    QSize Frame;
    QRect Expected;
  };
  const QSize player(1152, 756);
  const Case cases[] = {
      {{240, 180}, {456, 288, 240, 180}},  // smaller: its own size
      {{1152, 756}, {0, 0, 1152, 756}},    // the player's size
      {{1920, 1080}, {0, 54, 1152, 648}},  // larger: down to the width, in proportion
      {{800, 1000}, {274, 0, 604, 756}},   // taller: down to the height
      {{1200, 300}, {0, 234, 1152, 288}},  // larger in one direction only
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::linux_backend::PictureRect(c.Frame, player), c.Expected)
        << c.Frame.width() << " x " << c.Frame.height();
  }
}

TEST(PlayerTest, AClipWhoseDownloadStallsReadsAsBuffering) {
  // Ten seconds promised, about one and a half sent.
  const std::string clip = Wav(10000);
  StallingServer server(clip, 44 + 22050 * 2 * 3 / 2);
  ChildProcess app({E2E_APP, "player", server.Url("tone.wav")});
  EXPECT_NE(app.WaitFor("playing", 20000), "") << "the clip never started";
  // Buffering (6), long before the promised end; never "playing" forever.
  EXPECT_EQ(app.WaitFor("ended", 8000), "ended 6");
  EXPECT_EQ(app.WaitExit(10000), 0);
}

}  // namespace
}  // namespace e2e
