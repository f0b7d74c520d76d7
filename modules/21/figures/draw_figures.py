#!/usr/bin/env python3
"""Draws the figures of the module-21 bank (bitmaps 1000 to 1012, 480 x 250) with ImageMagick.

Run from anywhere: python3 modules/21/figures/draw_figures.py. The parts come from
modules/common/schematic.py; each figure is rendered to modules/21/bitmaps/<id>.png.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "common"))
from schematic import (Figure, arrow, axes, battery, bjt, capacitor, curve,  # noqa: E402
                       diode, ground, jfet_n, mosfet_n_enh, resistor, terminal)

OUT = os.path.join(HERE, "..", "bitmaps")


def figure_1000():
    # Transistor 1 (NPN) with its leads marked X, Y and Z; transistor 2 (PNP).
    f = Figure()
    f.enlarge(1.4, 240, 115)
    t1 = bjt(f, 160, 110)
    f.text(t1["C"][0] + 10, t1["C"][1] + 8, "X", 20, bold=True)
    f.text(t1["B"][0] - 24, t1["B"][1] + 7, "Y", 20, bold=True)
    f.text(t1["E"][0] + 10, t1["E"][1] + 2, "Z", 20, bold=True)
    f.text(168, 185, "1", 20, bold=True)
    bjt(f, 310, 110, pnp=True)
    f.text(318, 185, "2", 20, bold=True)
    f.restore()
    return f


def figure_1001():
    # An NPN transistor with its three currents.
    f = Figure()
    t = bjt(f, 230, 125)
    f.wire(t["B"], (140, 125))
    f.wire(t["C"], (260, 30))
    f.wire(t["E"], (260, 220))
    arrow(f, (150, 110), (195, 110))
    f.label(155, 100, "I", "B")
    arrow(f, (285, 35), (285, 75))
    f.label(295, 60, "I", "C")
    arrow(f, (285, 175), (285, 215))
    f.label(295, 200, "I", "E")
    return f


def divider_bias(f, bypass=False, couple=False):
    """The voltage-divider biased common-emitter stage; returns the transistor's terminals."""
    t = bjt(f, 240, 110)
    f.line(120, 20, 330, 20)
    f.label(335, 27, "+V", "CC")
    resistor(f, (180, 20), (180, 110))
    f.label(145, 70, "R", "1")
    resistor(f, (180, 110), (180, 215))
    f.label(145, 170, "R", "2")
    f.wire((180, 110), t["B"])
    f.dot(180, 110)
    resistor(f, (270, 20), t["C"], body=34)
    f.label(285, 48, "R", "C")
    f.wire(t["E"], (270, 165))
    resistor(f, (270, 165), (270, 215), body=36)
    f.label(285, 200, "R", "E")
    f.line(180, 215, 330 if bypass else 270, 215)
    ground(f, 225, 215)
    if bypass:
        f.wire((270, 165), (330, 165), (330, 178))
        capacitor(f, (330, 178), (330, 215))
        f.label(352, 202, "C", "E")
        f.dot(270, 165)
    if couple:
        terminal(f, 40, 110)
        f.label(22, 95, "v", "in")
        f.wire((44, 110), (80, 110))
        capacitor(f, (80, 110), (150, 110))
        f.wire((150, 110), (180, 110))
        f.dot(270, 65)
        f.wire((270, 65), (360, 65))
        capacitor(f, (360, 65), (420, 65))
        f.wire((420, 65), (436, 65))
        terminal(f, 440, 65)
        f.label(428, 95, "v", "out")
    return t


def figure_1002():
    # Voltage-divider bias of a silicon NPN transistor.
    f = Figure()
    divider_bias(f)
    f.label(190, 100, "V", "B")
    return f


def figure_1003():
    # The dc load line from saturation S to cutoff C, with the Q point between them.
    f = Figure()
    x0, y0 = 90, 210
    axes(f, x0, y0, 340, 195)
    f.label(x0 + 322, y0 - 10, "V", "CE", 16)
    f.label(x0 + 10, y0 - 180, "I", "C", 16)
    s, c = (x0, y0 - 160), (x0 + 290, y0)
    f.line(*s, *c, width=3)
    q = ((s[0] + c[0]) / 2, (s[1] + c[1]) / 2)
    f.dot(*q)
    f.dot(*s)
    f.dot(*c)
    f.text(q[0] + 10, q[1] - 8, "Q", 20, bold=True)
    f.text(s[0] + 12, s[1] + 4, "S", 20, bold=True)
    f.text(c[0] - 6, c[1] - 14, "C", 20, bold=True)
    f.label(c[0] - 16, y0 + 24, "V", "CC", 16)
    f.label(8, s[1] + 6, "I", "C(sat)", 16)
    f.text(x0 - 14, y0 + 18, "0", 14)
    return f


def figure_1004():
    # Common-emitter amplifier: divider bias, bypassed emitter resistor, coupling capacitors.
    f = Figure()
    divider_bias(f, bypass=True, couple=True)
    f.label(104, 86, "C", "1")
    f.label(384, 41, "C", "2")
    return f


def figure_1005():
    # Common-emitter amplifier whose emitter resistor is not bypassed (swamped).
    f = Figure()
    divider_bias(f, couple=True)
    return f


def figure_1006():
    # Emitter follower: collector at the supply, output taken from the emitter.
    f = Figure()
    t = bjt(f, 240, 110)
    f.line(120, 25, 330, 25)
    f.label(335, 32, "+V", "CC")
    resistor(f, (180, 25), (180, 110))
    f.label(145, 72, "R", "1")
    resistor(f, (180, 110), (180, 215))
    f.label(145, 170, "R", "2")
    f.wire((180, 110), t["B"])
    f.dot(180, 110)
    f.wire(t["C"], (270, 25))
    resistor(f, t["E"], (270, 215))
    f.label(285, 200, "R", "E")
    f.line(180, 215, 270, 215)
    ground(f, 225, 215)
    terminal(f, 40, 110)
    f.label(22, 95, "v", "in")
    f.wire((44, 110), (80, 110))
    capacitor(f, (80, 110), (150, 110))
    f.wire((150, 110), (180, 110))
    f.dot(270, 165)
    f.wire((270, 165), (360, 165))
    capacitor(f, (360, 165), (420, 165))
    f.wire((420, 165), (436, 165))
    terminal(f, 440, 165)
    f.label(428, 195, "v", "out")
    return f


def figure_1007():
    # Common-base amplifier: base grounded, input into the emitter, output from the collector.
    f = Figure()
    t = bjt(f, 240, 105)
    f.wire(t["B"], (200, 105), (200, 128))
    ground(f, 200, 128)
    f.line(230, 12, 330, 12)
    f.label(335, 19, "+V", "CC")
    resistor(f, (270, 12), t["C"], body=30)
    f.label(285, 40, "R", "C")
    f.wire(t["E"], (270, 165))
    f.dot(270, 165)
    resistor(f, (270, 165), (270, 228), body=36)
    f.label(285, 205, "R", "E")
    f.line(255, 228, 285, 228)
    f.label(292, 236, "-V", "EE", 16)
    terminal(f, 40, 165)
    f.label(22, 195, "v", "in")
    f.wire((44, 165), (100, 165))
    capacitor(f, (100, 165), (160, 165))
    f.wire((160, 165), (270, 165))
    f.dot(270, 52)
    f.wire((270, 52), (360, 52))
    capacitor(f, (360, 52), (420, 52))
    f.wire((420, 52), (436, 52))
    terminal(f, 440, 52)
    f.label(428, 82, "v", "out")
    return f


def figure_1008():
    # N-channel JFET: drain resistor to the supply, gate held negative by a bias battery.
    f = Figure()
    t = jfet_n(f, 240, 125)
    f.line(220, 25, 330, 25)
    f.label(335, 32, "+V", "DD")
    resistor(f, (270, 25), t["D"])
    f.label(285, 58, "R", "D")
    arrow(f, (300, 82), (300, 112))
    f.label(308, 104, "I", "D")
    f.wire(t["S"], (270, 215))
    f.wire(t["G"], (140, 139), (140, 150))
    battery(f, (140, 215), (140, 150))
    f.label(85, 190, "V", "GG")
    f.line(140, 215, 270, 215)
    ground(f, 205, 215)
    f.text(282, 152, "S", 16)
    f.text(282, 95, "D", 16)
    f.text(196, 132, "G", 16)
    return f


def figure_1009():
    # Input and output waves of a common-emitter amplifier, drawn to the same time scale.
    f = Figure()
    x0, period = 70, 160

    def wave(y_mid, amplitude, name, sub, invert=False):
        f.line(x0, y_mid, x0 + 360, y_mid, 1)
        sign = -1 if invert else 1
        curve(f, lambda x: y_mid - sign * amplitude * math.sin((x - x0) / period * 2 * math.pi),
              x0, x0 + 340, 200, width=3)
        f.label(8, y_mid + 6, name, sub)

    wave(55, 18, "v", "in")
    wave(170, 55, "v", "out", invert=True)
    for k in (0.25, 1.25):
        x = x0 + k * period
        f.dashed(x, 25, x, 235)
    return f


def figure_1010():
    # Transistor switch driving an LED from a logic input.
    f = Figure()
    t = bjt(f, 260, 150)
    f.line(230, 15, 330, 15)
    f.label(335, 22, "+5 V", "")
    resistor(f, (290, 15), (290, 62), body=32)
    f.label(305, 45, "R", "C")
    diode(f, (290, 62), t["C"], kind="led")
    resistor(f, (120, 150), t["B"])
    f.label(162, 128, "R", "B")
    terminal(f, 80, 150)
    f.wire((84, 150), (120, 150))
    f.label(45, 135, "V", "in")
    f.wire(t["E"], (290, 215))
    ground(f, 290, 215)
    return f


def figure_1011():
    # Two amplifier stages in cascade.
    f = Figure()
    terminal(f, 30, 125)
    f.label(14, 105, "v", "in")
    arrow(f, (34, 125), (100, 125))
    f.box(100, 85, 210, 165)
    f.text(122, 131, "Stage 1", 18)
    arrow(f, (210, 125), (270, 125))
    f.box(270, 85, 380, 165)
    f.text(292, 131, "Stage 2", 18)
    arrow(f, (380, 125), (446, 125))
    terminal(f, 450, 125)
    f.label(430, 105, "v", "out")
    return f


def figure_1012():
    # N-channel enhancement MOSFET with its leads marked X, Y and Z.
    f = Figure()
    f.enlarge(2, 240, 125)
    t = mosfet_n_enh(f, 240, 125)
    f.text(t["D"][0] + 10, t["D"][1] + 8, "X", 20, bold=True)
    f.text(t["G"][0] - 24, t["G"][1] + 7, "Y", 20, bold=True)
    f.text(t["S"][0] + 10, t["S"][1] + 2, "Z", 20, bold=True)
    f.restore()
    return f


FIGURES = {1000: figure_1000, 1001: figure_1001, 1002: figure_1002, 1003: figure_1003,
           1004: figure_1004, 1005: figure_1005, 1006: figure_1006, 1007: figure_1007,
           1008: figure_1008, 1009: figure_1009, 1010: figure_1010, 1011: figure_1011,
           1012: figure_1012}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for fig_id, draw in FIGURES.items():
        draw().render(os.path.join(OUT, f"{fig_id}.png"))
