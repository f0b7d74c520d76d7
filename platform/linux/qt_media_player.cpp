#include "platform/linux/qt_media_player.h"

#include <QTimer>
#include <QUrl>

#include "platform/linux/qt_fonts.h"

namespace platform::linux_backend {
namespace {
constexpr int kStopDelayMs = 100;
}  // namespace

QtMediaPlayer::QtMediaPlayer() : video_(new VideoFrameWidget) {
  video_->hide();
  audio_.setVolume(0.5f);
  player_.setAudioOutput(&audio_);
  player_.setVideoOutput(video_->Sink());
}

QtMediaPlayer::~QtMediaPlayer() {
  player_.stop();
  player_.setVideoOutput(static_cast<QObject*>(nullptr));
  delete video_.data();
}

void QtMediaPlayer::SetURL(const std::string& url) {
  url_ = url;
  stopping_ = false;
  if (video_) video_->Clear();
  QString text = ToQString(url);
  QUrl source = QUrl::fromUserInput(text);
  player_.setSource(source);
  if (!url.empty()) player_.play();
}

std::string QtMediaPlayer::URL() { return url_; }

void QtMediaPlayer::Play() {
  stopping_ = false;
  if (!url_.empty()) player_.play();
}

void QtMediaPlayer::Stop() {
  // Taking GStreamer's pipeline down can take a second without a sound server: the sound
  // pauses at once, the state reads stopped at once, and the stop itself follows once the
  // windows have caught up.
  stopping_ = true;
  player_.pause();
  QTimer::singleShot(kStopDelayMs, &player_, [this] {
    if (stopping_) player_.stop();
  });
}

PlayState QtMediaPlayer::State() {
  if (url_.empty()) return PlayState::Undefined;
  if (stopping_) return PlayState::Stopped;
  switch (player_.playbackState()) {
    case QMediaPlayer::PlayingState:
      return PlayState::Playing;
    case QMediaPlayer::PausedState:
      return PlayState::Paused;
    default:
      return PlayState::Stopped;
  }
}

void QtMediaPlayer::SetUiMode(const std::string& mode) { mode_ = mode; }

std::string QtMediaPlayer::UiMode() { return mode_; }

}  // namespace platform::linux_backend
