#include "platform/linux/qt_media_player.h"

#include <QTimer>
#include <QUrl>

#include "platform/linux/qt_fonts.h"

namespace platform::linux_backend {
namespace {
constexpr int kStopDelayMs = 100;
}  // namespace

QtMediaPlayer::QtMediaPlayer() : video_(new VideoFrameWidget) { video_->hide(); }

QtMediaPlayer::~QtMediaPlayer() {
  if (player_) {
    player_->stop();
    player_->setVideoOutput(static_cast<QObject*>(nullptr));
  }
  player_.reset();
  audio_.reset();
  delete video_.data();
}

QMediaPlayer& QtMediaPlayer::Engine() {
  if (!player_) {
    audio_ = std::make_unique<QAudioOutput>();
    audio_->setVolume(0.5f);
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(audio_.get());
    if (video_) player_->setVideoOutput(video_->Sink());
  }
  return *player_;
}

void QtMediaPlayer::SetURL(const std::string& url) {
  url_ = url;
  stopping_ = false;
  if (video_) video_->Clear();
  if (url.empty() && !player_) return;
  QString text = ToQString(url);
  QUrl source = QUrl::fromUserInput(text);
  Engine().setSource(source);
  if (!url.empty()) player_->play();
}

std::string QtMediaPlayer::URL() { return url_; }

void QtMediaPlayer::Play() {
  stopping_ = false;
  if (!url_.empty()) Engine().play();
}

void QtMediaPlayer::Stop() {
  // Taking GStreamer's pipeline down can take a second without a sound server: the sound
  // pauses at once, the state reads stopped at once, and the stop itself follows once the
  // windows have caught up.
  stopping_ = true;
  if (!player_) return;
  player_->pause();
  QTimer::singleShot(kStopDelayMs, player_.get(), [this] {
    if (stopping_) player_->stop();
  });
}

PlayState QtMediaPlayer::State() {
  if (url_.empty()) return PlayState::Undefined;
  if (stopping_ || !player_) return PlayState::Stopped;
  switch (player_->playbackState()) {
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
