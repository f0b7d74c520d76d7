// The media player on Qt Multimedia (GStreamer): the clip starts when its URL is set, volume
// 50, video kept in proportion, errors silent.
#pragma once

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QPointer>
#include <memory>

#include "platform/linux/video_frame_widget.h"
#include "platform/services/services.h"

namespace platform::linux_backend {

class QtMediaPlayer : public MediaPlayer {
 public:
  QtMediaPlayer();
  ~QtMediaPlayer() override;

  void SetURL(const std::string& url) override;
  std::string URL() override;
  void Play() override;
  void Stop() override;
  PlayState State() override;
  void SetUiMode(const std::string& mode) override;
  std::string UiMode() override;

  QWidget* Widget() const { return video_; }
  // The video is shown only in the modes that show it.
  bool ShowsVideo() const { return mode_ != "invisible"; }

 private:
  // Qt Multimedia starts GStreamer with its first player, a good part of the start of a program
  // that may never play a clip: the player is made for the first clip.
  QMediaPlayer& Engine();
  // Playing, unless the clip has not moved for a while: a stalled download keeps the player in
  // its playing state without a word.
  PlayState WhilePlaying();
  // A new start: the clip has to move again from here.
  void Restarted();
  std::unique_ptr<QAudioOutput> audio_;
  std::unique_ptr<QMediaPlayer> player_;
  QPointer<VideoFrameWidget> video_;
  std::string url_;
  std::string mode_ = "full";
  bool stopping_ = false;  // Stop was asked; the pipeline follows shortly
  qint64 lastPosition_ = 0;
  QElapsedTimer sinceMoved_;  // since the position last changed (or the clip started)
};

}  // namespace platform::linux_backend
