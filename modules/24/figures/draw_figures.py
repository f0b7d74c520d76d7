#!/usr/bin/env python3
"""Draws the one figure of the module-24 bank with ImageMagick: bitmap 1000, a memory chip with
its address, data and control pins, 480 x 252 pixels in 24-bit colour.

Run from anywhere: python3 modules/24/figures/draw_figures.py; it writes
modules/24/bitmaps/1000.png.
"""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "bitmaps")
W, H = 480, 252
LEFT, RIGHT, TOP, BOTTOM = 150, 330, 8, 244
PITCH = 18


def text(x, y, s, size=14, bold=False):
    face = "Liberation-Sans-Bold" if bold else "Liberation-Sans"
    return f"stroke none fill black font '{face}' font-size {size} text {x},{y} '{s}'"


def line(x1, y1, x2, y2):
    return f"stroke black stroke-width 2 fill none line {x1},{y1} {x2},{y2}"


def memory_chip():
    ops = [f"stroke black stroke-width 2 fill '#fff8dc' rectangle {LEFT},{TOP} {RIGHT},{BOTTOM}",
           text(196, 132, "MEMORY", size=18, bold=True)]
    for i in range(12):  # address inputs on the left
        y = 22 + PITCH * i
        ops += [line(LEFT - 50, y, LEFT, y), text(LEFT + 6, y + 5, f"A{i}"),
                text(LEFT - 92, y + 5, f"A{i}")]
    for i in range(8):  # data lines on the right
        y = 22 + PITCH * i
        ops += [line(RIGHT, y, RIGHT + 50, y), text(RIGHT - 26, y + 5, f"D{i}"),
                text(RIGHT + 58, y + 5, f"D{i}")]
    for n, name in enumerate(("CS", "OE", "WE")):  # active-low controls on the right
        y = 184 + PITCH * n
        ops += [line(RIGHT + 10, y, RIGHT + 50, y),
                f"stroke black stroke-width 2 fill white circle {RIGHT + 5},{y} {RIGHT + 10},{y}",
                text(RIGHT - 30, y + 5, name), line(RIGHT - 30, y - 9, RIGHT - 8, y - 9),
                text(RIGHT + 58, y + 5, name), line(RIGHT + 58, y - 9, RIGHT + 80, y - 9)]
    return ops


def main():
    os.makedirs(OUT, exist_ok=True)
    mvg = [f"viewbox 0 0 {W} {H}", "fill white", f"rectangle 0,0 {W},{H}"] + memory_chip()
    with tempfile.NamedTemporaryFile("w", suffix=".mvg", delete=False) as f:
        f.write("\n".join(mvg) + "\n")
        name = f.name
    target = os.path.join(OUT, "1000.png")
    subprocess.run(["convert", "-size", f"{W}x{H}", f"mvg:{name}", "-depth", "8",
                    f"PNG24:{target}"], check=True)
    os.unlink(name)


if __name__ == "__main__":
    main()
