#!/usr/bin/env python3
"""Draws the figures of the module-20 bank (bitmaps 1000 to 1005, 480 x 250) with ImageMagick.

Run from anywhere: python3 modules/20/figures/draw_figures.py. The parts come from
modules/common/schematic.py; each figure is rendered to modules/20/bitmaps/<id>.png.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "common"))
from schematic import (Figure, ac_source, arrow, axes, battery, capacitor, curve,  # noqa: E402
                       diode, resistor, transformer)

OUT = os.path.join(HERE, "..", "bitmaps")


def figure_1000():
    # A silicon diode in series with a resistor across a dc source, anode towards the + end.
    f = Figure()
    battery(f, (120, 70), (120, 190))
    f.label(60, 137, "V", "S")
    f.wire((120, 70), (120, 50), (200, 50))
    diode(f, (200, 50), (290, 50))
    f.text(238, 30, "D", 18)
    f.wire((290, 50), (360, 50), (360, 70))
    resistor(f, (360, 70), (360, 190))
    f.text(382, 137, "R", 18)
    f.wire((360, 190), (360, 210), (120, 210), (120, 190))
    arrow(f, (275, 228), (215, 228))  # the current returns to the source's - end
    f.text(238, 248, "I", 16)
    return f


def figure_1001():
    # Half-wave rectifier: line, transformer, one diode, load; beside it the secondary's sine
    # and the pulses across the load.
    f = Figure()
    ac_source(f, (25, 70), (25, 180))
    f.wire((25, 70), (25, 60), (70, 60))
    f.wire((25, 180), (25, 190), (70, 190))
    p_top, p_bottom, s_top, s_bottom = transformer(f, 70, 60, 190)
    diode(f, s_top, (210, 60))
    f.wire((210, 60), (250, 60), (250, 75))
    resistor(f, (250, 75), (250, 175))
    f.label(265, 132, "R", "L")
    f.wire((250, 175), (250, 190), s_bottom)
    x0 = 330
    f.line(x0, 75, x0 + 130, 75, 1)
    curve(f, lambda x: 75 - 28 * math.sin((x - x0) / 65 * 2 * math.pi), x0, x0 + 130)
    f.text(x0, 135, "secondary", 14)
    f.line(x0, 205, x0 + 130, 205, 1)
    curve(f, lambda x: 205 - 28 * max(0.0, math.sin((x - x0) / 65 * 2 * math.pi)), x0, x0 + 130)
    f.label(x0, 235, "across R", "L", 14)
    return f


def figure_1002():
    # Bridge rectifier: four diodes in a diamond, the ac in at left and right, the load across
    # the top (+) and bottom corners.
    f = Figure()
    p_top, p_bottom, s_top, s_bottom = transformer(f, 40, 60, 190)
    f.text(2, 130, "ac", 16)
    f.wire((10, 60), (40, 60))
    f.wire((10, 190), (40, 190))
    top, left, right, bottom = (230, 45), (160, 125), (300, 125), (230, 205)
    diode(f, left, top)
    diode(f, right, top)
    diode(f, bottom, left)
    diode(f, bottom, right)
    f.wire(s_top, (120, 60), (120, 125), left)
    # The secondary's lower end runs under the bridge to its right corner.
    f.wire(s_bottom, (120, 190), (120, 235), (330, 235), (330, 125), right)
    f.wire(top, (230, 25), (420, 25), (420, 70))
    resistor(f, (420, 70), (420, 180))
    f.label(440, 130, "R", "L")
    f.wire((420, 180), (420, 215), (338, 215))
    f.ops.append("stroke black stroke-width 2 fill none path 'M 338,215 A 8,8 0 0 0 322,215'")
    f.wire((322, 215), (230, 215), bottom)
    for x, y in (top, left, right, bottom):
        f.dot(x, y)
    f.text(205, 40, "+", 18)
    return f


def figure_1003():
    # Zener shunt regulator: source, series resistor, zener (cathode up) and load in parallel.
    f = Figure()
    battery(f, (80, 80), (80, 190))
    f.label(20, 142, "V", "in")
    f.wire((80, 80), (80, 50), (150, 50))
    resistor(f, (150, 50), (250, 50))
    f.label(185, 30, "R", "S")
    f.wire((250, 50), (400, 50))
    f.dot(280, 50)
    diode(f, (280, 200), (280, 60), kind="zener")
    f.wire((280, 60), (280, 50))
    f.label(310, 135, "V", "Z")
    resistor(f, (400, 50), (400, 200))
    f.label(420, 135, "R", "L")
    f.wire((400, 200), (400, 215), (80, 215), (80, 190))
    f.dot(280, 215)
    f.wire((280, 200), (280, 215))
    return f


def figure_1004():
    # Full-wave rectifier with a filter capacitor, and the output it gives: the capacitor
    # charges to each peak and discharges into the load between peaks.
    f = Figure()
    f.box(10, 70, 100, 170)
    f.text(22, 113, "full-wave", 14)
    f.text(22, 133, "rectifier", 14)
    f.wire((100, 90), (150, 90), (150, 100))
    f.wire((100, 150), (150, 150), (150, 140))
    capacitor(f, (150, 100), (150, 140), polarized=True)
    f.text(115, 127, "C", 16)
    f.wire((150, 90), (190, 90), (190, 95))
    f.wire((150, 150), (190, 150), (190, 145))
    resistor(f, (190, 95), (190, 145), body=40)
    f.label(209, 126, "R", "L")
    f.dot(150, 90)
    f.dot(150, 150)
    x0, y0, peak = 245, 220, 150
    axes(f, x0, y0, 190, 200)
    f.text(x0 + 180, y0 + 22, "t", 16)
    period = 36.0  # one ripple period: half a line cycle
    droop = 40.0

    def rectified(x):
        return peak * abs(math.sin((x - x0) / period * math.pi))

    def output(x):
        # The capacitor follows each pulse up to its peak, then sags into the load until the
        # next pulse climbs above it.
        since_peak = x - x0 - period / 2
        if since_peak < 0:
            return rectified(x)
        sag = peak - droop * (since_peak % period) / period
        return max(rectified(x), sag)

    end = x0 + 180
    curve(f, lambda x: y0 - rectified(x), x0, end, 360, width=1)
    curve(f, lambda x: y0 - output(x), x0, end, 360, width=3)
    trough = min(output(x0 + period / 2 + i / 10) for i in range(int(10 * period * 4)))
    f.dashed(x0, y0 - peak, end + 30, y0 - peak)
    f.dashed(x0 + period, y0 - trough, end + 30, y0 - trough)
    xr = end + 20
    arrow(f, (xr, y0 - (peak + trough) / 2), (xr, y0 - peak), 6)
    arrow(f, (xr, y0 - (peak + trough) / 2), (xr, y0 - trough), 6)
    f.label(xr + 6, y0 - (peak + trough) / 2 + 6, "V", "r", 16)
    f.label(x0 - 30, y0 - peak + 6, "V", "p", 16)
    return f


def figure_1005():
    # Diode characteristic: forward current from the knee K, leakage L, breakdown B.
    f = Figure()
    ox, oy = 300, 150
    f.line(20, oy, 460, oy)
    f.line(ox, 10, ox, 240)
    arrow(f, (ox, oy), (465, oy), 9)
    arrow(f, (ox, oy), (ox, 8), 9)
    f.text(440, oy + 22, "V", 16)
    f.text(ox + 10, 22, "I", 16)
    knee = ox + 60
    curve(f, lambda x: oy - 3 * (math.exp((x - knee) / 14) - 1) if x > ox else oy,
          ox, knee + 54, 108, width=3)
    f.polyline([(ox, oy), (95, oy + 8)], 3)  # leakage: a small reverse current
    curve(f, lambda x: oy + 8 + 120 * (1 - (x - 70) / 25) ** 2 if x < 95 else oy + 8,
          72, 95, 40, width=3)
    f.text(knee + 2, oy - 14, "K", 18, bold=True)
    f.text(190, oy + 32, "L", 18, bold=True)
    f.text(100, 225, "B", 18, bold=True)
    f.text(ox + 12, oy + 22, "0", 14)
    f.text(414, 105, "forward", 14)
    f.text(40, oy - 12, "reverse", 14)
    return f


FIGURES = {1000: figure_1000, 1001: figure_1001, 1002: figure_1002, 1003: figure_1003,
           1004: figure_1004, 1005: figure_1005}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for fig_id, draw in FIGURES.items():
        draw().render(os.path.join(OUT, f"{fig_id}.png"))
