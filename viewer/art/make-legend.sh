#!/usr/bin/env bash
# Draws the course window's toolbar legend (820 x 692 JPEG) with ImageMagick.
# Run again after changing the text; the result is committed beside this script.
set -euo pipefail
cd "$(dirname "$0")"
out=bk_legend.jpg
font=Liberation-Sans
bold=Liberation-Sans-Bold

buttons=("Contents" "Print" "Search" "Back" "<<" ">>" "History" "Calc" "Help" "Section")
lines=(
  "Opens the course contents; press it again there for the second contents page."
  "Prints the page on show, or this legend while it is shown."
  "Finds the pages that hold one or two words."
  "Goes back to the page you came from."
  "Goes to the previous page of the section (also Page Up or Alt+comma)."
  "Goes to the next page of the section (also Page Down or Alt+period)."
  "Lists the pages you have read in this session."
  "Opens the calculator."
  "Shows or hides this legend."
  "Goes to the first page of the section."
)
pagebuttons=("Narration" "Video" "Continue" "Answer" "Solution" "Reference" "Lab project" "Lab quiz")
pagelines=(
  "Plays the spoken explanation of the section."
  "Plays the video of the topic."
  "Goes on with the text of the page."
  "Shows the answer to the question."
  "Works through the solution step by step."
  "Opens the reference table of the module."
  "Opens the lab project in the circuit simulator."
  "Starts the practice exam of the module."
)
colours=("#2f6fb5" "#b5442f" "#3f8f3f" "#8f6f1f" "#6f3f8f" "#2f8f8f" "#8f2f5f" "#5f5f5f")

args=(-size 820x692 xc:white -fill "#c0c0c0" -draw "rectangle 0,0 819,34")
# The toolbar as the window shows it: ten raised grey buttons of 65 x 19 pixels.
for i in "${!buttons[@]}"; do
  x=$((3 + 66 * i)); y=8
  args+=(-fill "#c0c0c0" -stroke "#404040" -draw "rectangle $x,$y $((x + 64)),$((y + 18))"
         -stroke none -fill black -font "$bold" -pointsize 11
         -draw "text $((x + 6)),$((y + 14)) '${buttons[$i]}'")
done
args+=(-stroke none -fill "#1f3f7f" -font "$bold" -pointsize 18 -draw "text 20,62 'The toolbar'")
for i in "${!buttons[@]}"; do
  y=$((88 + 27 * i))
  args+=(-fill "#c0c0c0" -stroke "#404040" -draw "rectangle 20,$((y - 14)) 110,$((y + 6))"
         -stroke none -fill black -font "$bold" -pointsize 12 -draw "text 28,$((y + 1)) '${buttons[$i]}'"
         -font "$font" -pointsize 14 -draw "text 125,$((y + 1)) '${lines[$i]}'")
done
args+=(-fill "#1f3f7f" -font "$bold" -pointsize 18 -draw "text 20,392 'Buttons on the course pages'")
for i in "${!pagebuttons[@]}"; do
  y=$((422 + 32 * i))
  args+=(-fill "${colours[$i]}" -draw "roundrectangle 20,$((y - 16)) 110,$((y + 8)) 8,8"
         -fill white -font "$bold" -pointsize 12 -draw "text 28,$((y + 1)) '${pagebuttons[$i]}'"
         -fill black -font "$font" -pointsize 14 -draw "text 125,$((y + 1)) '${pagelines[$i]}'")
done
args+=(-fill "#606060" -font "$font" -pointsize 12
       -draw "text 20,680 'Esc stops a video or narration.  Alt+Q quits.  Any key or a click hides this legend.'")
convert "${args[@]}" -quality 90 "$out"
identify "$out"
