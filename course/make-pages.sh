#!/usr/bin/env bash
# Writes the sample course's pages under bk_cbt/bk2/. Run again after changing this script;
# the pages are committed. Every page starts with its three navigation links (Section,
# Previous, Next), which the viewer records as the targets of its toolbar. The contents pages'
# Next plays the title video, as a course begins.
set -euo pipefail
cd "$(dirname "$0")"
root=bk_cbt/bk2
mkdir -p "$root"
letters=(a b c d e f g)
# Pixel widths each layout is drawn for (size classes 1 to 7).
widths=(900 1024 1280 1280 1440 1920 1920)

page() {  # name title section prev next body
  local name=$1 title=$2 secn=$3 prev=$4 next=$5 body=$6
  cat > "$root/$name" <<HTML
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>$title</title>
<style>
body { font-family: "Liberation Serif", serif; margin: 0 2em; background: #fbfaf5; }
nav { padding: .4em 0; border-bottom: 1px solid #999; }
nav a { margin-right: 1.5em; }
h1 { color: #1f3f7f; }
.trigger { color: #7f1f1f; }
</style></head>
<body>
<nav><a href="$secn">Section</a><a href="$prev">Previous</a><a href="$next">Next</a></nav>
<h1>$title</h1>
$body
</body></html>
HTML
}

# --- contents pages and their companions, one per layout ---
for i in "${!letters[@]}"; do
  l=${letters[$i]}; w=${widths[$i]}
  page "bk$l.bk" "Course contents" "bkcr$l.bk" "bk$l.bk" "title.bk" "
<p class=\"layout\">Layout $l, drawn for screens about $w pixels wide.</p>
<ul>
<li><a href=\"title.bk\">Title video</a></li>
<li><a href=\"bk050001.bk\">Module 5: Series and parallel resistance</a></li>
<li><a href=\"bk200001.bk\">Module 20: Diodes and power supplies</a></li>
<li><a href=\"bk210001.bk\">Module 21: Transistors</a></li>
<li><a href=\"bk220001.bk\">Module 22: Operational amplifiers and oscillators</a></li>
<li><a href=\"bk230001.bk\">Module 23: Digital logic</a></li>
<li><a href=\"bk240001.bk\">Module 24: Microprocessors</a></li>
<li><a href=\"bktech$l.bk\">Tech tips</a></li>
<li><a href=\"search.bk\">Search the course</a></li>
<li><a href=\"index.bk\">Word index</a></li>
<li><a href=\"hist.bk\">Pages read</a></li>
</ul>"
  page "bkcr$l.bk" "Course contents, continued" "bk$l.bk" "bk$l.bk" "bk$l.bk" "
<p class=\"layout\">Layout $l, second contents page.</p>
<ul>
<li><a href=\"bk230001.bk\">Module 23: Digital logic</a></li>
<li><a href=\"bk240001.bk\">Module 24: Microprocessors</a></li>
<li><a href=\"bk$l.bk\">Back to the contents</a></li>
</ul>"
  page "bktech$l.bk" "Tech tips" "bk$l.bk" "bk$l.bk" "bk$l.bk" "
<p class=\"layout\">Layout $l.</p>
<p><a class=\"trigger\" href=\"ttv12.bk\">Tech tip 12: soldering a through-hole part (video)</a></p>"
done

# --- modules: entry, objectives and review pages with their variants, ordinary pages ---
module() {  # number title objectives-page review-page topic...
  local mm=$1 title=$2 obj=$3 rev=$4; shift 4
  local topics=("$@") n=${#topics[@]}
  local first="bk${mm}0002.bk" last
  last=$(printf 'bk%s%04d.bk' "$mm" $((n + 1)))
  page "bk${mm}0001.bk" "Module ${mm#0}: $title" "$first" "bka.bk" "$first" "<p>Opening the module...</p>"
  page "bk${mm}${obj}.bk" "Module ${mm#0}: objectives" "$first" "$last" "bk${mm}${rev}.bk" "<p>Opening the objectives...</p>"
  page "bk${mm}${rev}.bk" "Module ${mm#0}: review" "$first" "bk${mm}${obj}.bk" "bka.bk" "<p>Opening the review...</p>"
  for i in "${!letters[@]}"; do
    local l=${letters[$i]}
    page "mod$mm$l.bk" "Module ${mm#0}: $title" "$first" "bk$l.bk" "$first" "
<p class=\"layout\">Layout $l of the module's opening page.</p>
<p>This module covers: ${topics[*]}.</p>
<p><a href=\"bk${mm}${obj}.bk\">Objectives</a> | <a href=\"bk${mm}${rev}.bk\">Review</a></p>"
    page "obj$mm$l.bk" "Module ${mm#0}: objectives" "$first" "$last" "bk${mm}${rev}.bk" "
<p class=\"layout\">Layout $l.</p>
<p>After this module you can explain ${topics[0]} and work the examples of each section.</p>"
    page "rev$mm$l.bk" "Module ${mm#0}: review" "$first" "bk${mm}${obj}.bk" "bk$l.bk" "
<p class=\"layout\">Layout $l.</p>
<p>Review questions on ${topics[*]}.</p>"
  done
  local k
  for ((k = 0; k < n; k++)); do
    local name prev next
    name=$(printf 'bk%s%04d.bk' "$mm" $((k + 2)))
    prev=$(printf 'bk%s%04d.bk' "$mm" $((k + 1)))
    next=$(printf 'bk%s%04d.bk' "$mm" $((k + 3)))
    [ $k -eq $((n - 1)) ] && next="bk${mm}${obj}.bk"
    page "$name" "Module ${mm#0}, section $((k + 1)): ${topics[$k]}" "$first" "$prev" "$next" "
<p>Read this section on ${topics[$k]}, then listen to its narration.</p>
<p><a class=\"trigger\" href=\"v${mm}$(printf '%02d' $((k + 1))).bk\">Narration</a>
 | <a class=\"trigger\" href=\"fig${mm}a.bk\">Video</a></p>"
    page "v${mm}$(printf '%02d' $((k + 1))).bk" "Narration" "$first" "$name" "$name" "<p>Playing the narration...</p>"
  done
  page "fig${mm}a.bk" "Module video" "$first" "$first" "$first" "<p>Playing the video...</p>"
}

# Modules 20 to 24 have a page and a narration for every section their exam banks refer to.
module 05 "Series and parallel resistance" 0114 0115 \
  "resistors in series" "resistors in parallel" "voltage dividers"
module 20 "Diodes and power supplies" 0163 0164 \
  "semiconductor materials" "the PN junction" "diode characteristics and circuits" \
  "transformers and half-wave rectifiers" "full-wave and bridge rectifiers" \
  "capacitor filters and ripple" "zener diodes and regulators" "special-purpose diodes"
module 21 "Transistors" 0146 0147 \
  "bipolar transistors: construction and symbols" "transistor currents and current gain" \
  "dc bias and the load line" "the common-emitter amplifier" \
  "common-collector and common-base amplifiers" "gain in decibels" \
  "field-effect transistors" "the transistor as a switch"
module 22 "Operational amplifiers and oscillators" 0129 0130 \
  "the op amp" "negative feedback and the inverting amplifier" \
  "the non-inverting amplifier and the voltage follower" "summing and difference amplifiers" \
  "comparators and Schmitt triggers" "integrators and differentiators" "active filters" \
  "slew rate, offset and bandwidth" "oscillator principles" "RC oscillators" \
  "LC and crystal oscillators" "the 555 timer"
module 23 "Digital logic" 0325 0326 \
  "binary numbers" "hexadecimal and octal" "BCD and ASCII codes" "AND, OR and NOT gates" \
  "NAND, NOR and XOR gates" "Boolean algebra" "combinational logic and adders" \
  "latches, flip-flops and counters"
module 24 "Microprocessors" 0025 0326 \
  "the microcomputer and its buses" "the CPU and its registers" \
  "the instruction cycle and the clock" "instructions and addressing" \
  "jumps, subroutines and the stack" "interrupts and input/output" "memory organisation" \
  "ROM" "RAM" "memory chips and address decoding" "mass storage"

# --- media trigger pages and the special pages ---
page "title.bk" "Title video" "bka.bk" "bka.bk" "bka.bk" "<p>Playing the title video...</p>"
page "ttv12.bk" "Tech tip video" "bka.bk" "bka.bk" "bka.bk" "<p>Playing the tech tip...</p>"
page "search.bk" "Search" "bka.bk" "bka.bk" "bka.bk" "<p>Opening the search window...</p>"
page "index.bk" "Word index" "bka.bk" "bka.bk" "bka.bk" "<p>Opening the word index...</p>"
page "hist.bk" "Pages read" "bka.bk" "bka.bk" "bka.bk" "<p>Opening the history...</p>"
