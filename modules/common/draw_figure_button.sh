#!/usr/bin/env bash
# Draws the face of the exam window's figure button with ImageMagick: 1094, 36 x 164 pixels
# (the button's size), a raised grey face with a small framed schematic and the word FIGURE
# written downwards, so the button is plain to see beside a choice question that has a figure.
set -euo pipefail
cd "$(dirname "$0")/bitmaps"
font=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
args=(-size 36x164 xc:'#C0C0C0'
  -fill none -stroke white -draw "line 0,0 35,0" -draw "line 0,0 0,163"
  -stroke '#808080' -draw "line 35,0 35,163" -draw "line 0,163 35,163"
  -stroke black -fill white -draw "rectangle 6,6 29,25"
  -fill none -stroke '#0000C0' -draw "polyline 8,16 11,16 13,11 16,21 19,11 22,21 24,16 27,16"
  -stroke none -fill '#000080' -font "$font" -pointsize 15 -gravity north)
y=32
for letter in F I G U R E; do
  args+=(-annotate "+0+$y" "$letter")
  y=$((y + 21))
done
convert "${args[@]}" +dither -colors 16 PNG8:1094.png
