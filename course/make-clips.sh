#!/usr/bin/env bash
# Writes the sample course's clips (short test patterns and tones) with ffmpeg and sox.
# Run again to remake them; the clips are committed.
set -euo pipefail
cd "$(dirname "$0")"
root=bk_cbt/bk2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One three-second video (Motion JPEG with PCM sound in AVI), copied to every video address.
ffmpeg -loglevel error -y -f lavfi -i "testsrc2=size=240x180:rate=12:duration=3" \
  -f lavfi -i "sine=frequency=440:sample_rate=11025:duration=3" \
  -c:v mjpeg -q:v 15 -pix_fmt yuvj420p -c:a pcm_s16le -ac 1 -shortest "$tmp/clip.avi"
for path in bk/title.avi techtips/tt12.avi c05/fig05a.avi c23/fig23a.avi c24/fig24a.avi; do
  mkdir -p "$root/$(dirname "$path")"
  cp "$tmp/clip.avi" "$root/$path"
done

# A two-second tone for every narration page the pages script wrote (v + module + section).
sox -n -r 11025 -c 1 -b 16 "$tmp/narration.wav" synth 2 sine 330 fade 0.1 2 0.1 vol 0.5
for page in "$root"/v[0-9][0-9][0-9][0-9].bk; do
  stem=$(basename "$page" .bk)
  mkdir -p "$root/c${stem:1:2}"
  cp "$tmp/narration.wav" "$root/c${stem:1:2}/$stem.wav"
done
