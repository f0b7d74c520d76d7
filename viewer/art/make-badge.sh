#!/usr/bin/env bash
# Draws the return badge's two looks, 178 x 65 pixels each: a blue button with a disc, captioned
# RETURN TO TEXT. withfile_face.png is the raised button, withfile_pressed.png the same button
# pushed in (bevel reversed, darker, content one pixel down and right).
# Usage: make-badge.sh [output folder]   (default: this script's folder)
set -euo pipefail
out=${1:-$(dirname "$0")}
font=Liberation-Sans-Bold

# look <file> <face> <light edge> <dark edge> <shift>
look() {
  local file=$1 face=$2 light=$3 dark=$4 s=$5
  convert -size 178x65 "xc:$face" \
    -fill "$light" -draw 'polygon 0,0 177,0 174,3 3,3 3,61 0,64' \
    -fill "$dark" -draw 'polygon 177,0 177,64 0,64 3,61 174,61 174,3' \
    -stroke '#0b2359' -strokewidth 2 -fill '#e8eef9' -draw "circle $((31 + s)),$((32 + s)) $((31 + s)),$((13 + s))" \
    -stroke none -fill "$face" -draw "circle $((31 + s)),$((32 + s)) $((31 + s)),$((24 + s))" \
    -fill '#e8eef9' -draw "polygon $((35 + s)),$((26 + s)) $((25 + s)),$((32 + s)) $((35 + s)),$((38 + s))" \
    -font "$font" -pointsize 15 -fill white \
    -annotate "+$((60 + s))+$((29 + s))" 'RETURN' \
    -annotate "+$((60 + s))+$((48 + s))" 'TO TEXT' \
    -strip -define png:exclude-chunks=date,time "PNG24:$out/$file"
}

look withfile_face.png '#2a5fc4' '#8fb2f0' '#0d2c70' 0
look withfile_pressed.png '#1d4aa0' '#0d2c70' '#6d95de' 1
