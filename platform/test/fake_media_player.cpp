/*
 * A fake player that lists itself in the platform's Players for as long as it exists. SetURL and
 * Play both go through Start, which looks up the clip length, switches to Playing and posts a
 * delayed end on the platform loop. The generation counter lets a later SetURL, Start or Stop make
 * that pending end do nothing. The shared alive flag does the same once the player has been
 * destroyed.
 */
#include <algorithm>

#include "platform/test/test_platform.h"

namespace platform::test {

FakeMediaPlayer::FakeMediaPlayer(TestPlatform& platform) : platform_(platform) {
  platform_.Players.push_back(this);
}

FakeMediaPlayer::~FakeMediaPlayer() {
  *alive_ = false;
  std::erase(platform_.Players, this);
}

void FakeMediaPlayer::SetURL(const std::string& url) {
  url_ = url;
  ++generation_;
  // Start may then replace this state with Playing when the URL has a clip length.
  state_ = url.empty() ? PlayState::Undefined : PlayState::Ready;
  Start();
}

void FakeMediaPlayer::Start() {
  auto clip = platform_.ClipLengthMs.find(url_);
  if (url_.empty() || clip == platform_.ClipLengthMs.end()) return;
  // The posted end captures this value and compares it when it fires, so only the most recent
  // start can end the clip.
  int generation = ++generation_;
  state_ = PlayState::Playing;
  Played.push_back(url_);
  // The callback holds only a weak reference. Destroying the player releases alive_, the reference
  // expires, and the callback returns without touching the player.
  std::weak_ptr<bool> alive = alive_;
  platform_.PostAfter(clip->second, [this, alive, generation] {
    if (alive.expired() || generation != generation_) return;
    auto end = platform_.ClipEndState.find(url_);
    state_ = end == platform_.ClipEndState.end() ? PlayState::Ended : end->second;
  });
}

std::string FakeMediaPlayer::URL() { return url_; }

void FakeMediaPlayer::Play() {
  if (state_ != PlayState::Playing) Start();
}

void FakeMediaPlayer::Stop() {
  ++Stops;
  ++generation_;
  // Undefined and Ready stay as they are. Playing, Ended or a ClipEndState become Stopped, so a
  // later Play starts the clip again.
  if (state_ != PlayState::Undefined && state_ != PlayState::Ready) state_ = PlayState::Stopped;
}

PlayState FakeMediaPlayer::State() { return state_; }
void FakeMediaPlayer::SetUiMode(const std::string& mode) { mode_ = mode; }
std::string FakeMediaPlayer::UiMode() { return mode_; }

}  // namespace platform::test
