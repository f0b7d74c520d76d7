#!/usr/bin/env bash
# Draws the legend of the search, index and history windows' toolbar (800 x 640, 256 colours)
# with ImageMagick. Run again after changing the text; the result is committed beside this script.
set -euo pipefail
cd "$(dirname "$0")"
out=find_legend.png
font=Liberation-Sans
bold=Liberation-Sans-Bold

buttons=("Contents" "Print" "Index" "Back" "<<" ">>" "History" "Calc" "Help" "Section")
lines=(
  "Opens the course contents."
  "Prints the course page behind this window, or this legend while it is shown."
  "Opens the word index (on the index and history windows: Search, the search)."
  "Goes back to the course page you came from."
  "Goes back too, as Back does (also Alt+comma)."
  "Goes back too, as Back does (also Alt+period)."
  "Lists the pages you have read (on the history window: shows this legend)."
  "Opens the calculator."
  "Shows or hides this legend (on the search window also Esc)."
  "Shows or hides this legend."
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

args=(-size 800x640 xc:"#f4f4ee" -fill "#c0c0c0" -draw "rectangle 0,0 799,34")
# The toolbar as the finding windows show it: ten grey buttons of 65 x 19 pixels.
for i in "${!buttons[@]}"; do
  x=$((3 + 66 * i)); y=8
  args+=(-fill "#c0c0c0" -stroke "#404040" -draw "rectangle $x,$y $((x + 64)),$((y + 18))"
         -stroke none -fill black -font "$bold" -pointsize 11
         -draw "text $((x + 6)),$((y + 14)) '${buttons[$i]}'")
done
args+=(-stroke none -fill "#1f3f7f" -font "$bold" -pointsize 18
       -draw "text 20,62 'The toolbar of the finding windows'")
for i in "${!buttons[@]}"; do
  y=$((86 + 25 * i))
  args+=(-fill "#c0c0c0" -stroke "#404040" -draw "rectangle 20,$((y - 14)) 110,$((y + 6))"
         -stroke none -fill black -font "$bold" -pointsize 12 -draw "text 28,$((y + 1)) '${buttons[$i]}'"
         -font "$font" -pointsize 13 -draw "text 125,$((y + 1)) '${lines[$i]}'")
done
args+=(-fill "#1f3f7f" -font "$bold" -pointsize 18 -draw "text 20,358 'Buttons on the course pages'")
for i in "${!pagebuttons[@]}"; do
  y=$((386 + 29 * i))
  args+=(-fill "${colours[$i]}" -draw "roundrectangle 20,$((y - 15)) 110,$((y + 7)) 8,8"
         -fill white -font "$bold" -pointsize 12 -draw "text 28,$((y + 1)) '${pagebuttons[$i]}'"
         -fill black -font "$font" -pointsize 13 -draw "text 125,$((y + 1)) '${pagelines[$i]}'")
done
args+=(-fill "#606060" -font "$font" -pointsize 12
       -draw "text 20,630 'Enter opens the chosen entry.  Alt+Q quits.  Any key or a click hides this legend.'")
convert "${args[@]}" -colors 256 PNG8:"$out"
identify "$out"
