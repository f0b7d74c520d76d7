#!/usr/bin/env bash
# Draws the shared marks of every exam build with ImageMagick: 1095 the ticked check box
# (14 x 14), 1096 the empty mark (14 x 8), 1097 the cross mark (14 x 8), one bit per pixel.
set -euo pipefail
cd "$(dirname "$0")/bitmaps"
convert -size 14x14 xc:white -fill none -stroke black -strokewidth 1 -draw "rectangle 0,0 13,13" \
  -strokewidth 2 -draw "polyline 3,7 6,10 11,3" -monochrome -type bilevel PNG8:1095.png
convert -size 14x8 xc:white -monochrome -type bilevel PNG8:1096.png
convert -size 14x8 xc:white -stroke black -strokewidth 1 -draw "line 3,0 10,7" -draw "line 10,0 3,7" \
  -draw "line 4,0 11,7" -draw "line 11,0 4,7" -monochrome -type bilevel PNG8:1097.png
