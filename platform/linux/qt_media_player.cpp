#include "platform/linux/qt_media_player.h"

#include <QTimer>
#include <QUrl>

#include "platform/linux/qt_fonts.h"

namespace platform::linux_backend {
namespace {
constexpr int kStopDelayMs = 100;
// A clip whose position stands still this long while it should play is taken as stalled.
constexpr qint64 kStalledAfterMs = 1000;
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
  Restarted();
  if (!url.empty()) player_->play();
}

void QtMediaPlayer::Restarted() {
  // Counted from the start: a clip that never gets going reads as stalled too.
  lastPosition_ = Engine().position();
  sinceMoved_.start();
}

std::string QtMediaPlayer::URL() { return url_; }

void QtMediaPlayer::Play() {
  stopping_ = false;
  if (url_.empty()) return;
  if (Engine().playbackState() != QMediaPlayer::PlayingState) Restarted();
  player_->play();
}

void QtMediaPlayer::Stop() {
  // Taking GStreamer's pipeline down can take a second without a sound server: the sound
  // pauses at once, the state reads stopped at once, and the stop itself follows once the
  // windows have caught up.
  stopping_ = true;
  if (!player_) return;
  // A clip that ran to its end is stopped already; pausing it there would seek past its end.
  if (player_->playbackState() == QMediaPlayer::StoppedState) return;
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
      return WhilePlaying();
    case QMediaPlayer::PausedState:
      return PlayState::Paused;
    default:
      return PlayState::Stopped;
  }
}

PlayState QtMediaPlayer::WhilePlaying() {
  switch (player_->mediaStatus()) {
    case QMediaPlayer::EndOfMedia:
      return PlayState::Ended;
    case QMediaPlayer::StalledMedia:
      return PlayState::Buffering;
    default:
      break;
  }
  const qint64 position = player_->position();
  if (position != lastPosition_) {
    lastPosition_ = position;
    sinceMoved_.start();
  }
  return sinceMoved_.elapsed() >= kStalledAfterMs ? PlayState::Buffering : PlayState::Playing;
}

void QtMediaPlayer::SetUiMode(const std::string& mode) { mode_ = mode; }

std::string QtMediaPlayer::UiMode() { return mode_; }

}  // namespace platform::linux_backend
