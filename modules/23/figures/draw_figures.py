#!/usr/bin/env python3
"""Draws the figures of the module-23 bank (bitmaps 1000 to 1012, 480 x 250) with ImageMagick.

Run from anywhere: python3 modules/23/figures/draw_figures.py. Each figure is written as an
ImageMagick vector drawing and rendered to modules/23/bitmaps/<id>.png in 16 colours.
"""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "bitmaps")
W, H = 480, 250


class Figure:
    def __init__(self):
        self.ops = []

    def line(self, x1, y1, x2, y2):
        self.ops.append(f"stroke black stroke-width 2 fill none line {x1},{y1} {x2},{y2}")

    def wire(self, *points):
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            self.line(x1, y1, x2, y2)

    def dot(self, x, y):
        self.ops.append(f"stroke black fill black circle {x},{y} {x + 3},{y}")

    def path(self, d):
        self.ops.append(f"stroke black stroke-width 2 fill none path '{d}'")

    def bubble(self, x, y):
        self.ops.append(f"stroke black stroke-width 2 fill white circle {x + 5},{y} {x + 10},{y}")

    def box(self, x1, y1, x2, y2):
        self.ops.append(f"stroke black stroke-width 2 fill none rectangle {x1},{y1} {x2},{y2}")

    def text(self, x, y, s, size=20, bold=False):
        face = "Liberation-Sans-Bold" if bold else "Liberation-Sans"
        self.ops.append(f"stroke none fill black font '{face}' font-size {size} text {x},{y} '{s}'")

    def render(self, fig_id):
        mvg = [f"viewbox 0 0 {W} {H}", "fill white", f"rectangle 0,0 {W},{H}"] + self.ops
        with tempfile.NamedTemporaryFile("w", suffix=".mvg", delete=False) as f:
            f.write("\n".join(mvg) + "\n")
            name = f.name
        target = os.path.join(OUT, f"{fig_id}.png")
        subprocess.run(["convert", "-size", f"{W}x{H}", f"mvg:{name}", "-colors", "16",
                        "-depth", "4", f"PNG8:{target}"], check=True)
        os.unlink(name)


# Gate bodies: x is the left edge, y the middle; each returns the output point.
def and_body(f, x, y, h=30):
    f.path(f"M {x},{y - h} L {x + 40},{y - h} A {h},{h} 0 0 1 {x + 40},{y + h} L {x},{y + h} Z")
    return x + 40 + h, y


def or_body(f, x, y, h=30):
    f.path(f"M {x},{y - h} Q {x + 45},{y - h} {x + 75},{y} Q {x + 45},{y + h} {x},{y + h} "
           f"Q {x + 18},{y} {x},{y - h} Z")
    return x + 75, y


def not_body(f, x, y):
    f.path(f"M {x},{y - 25} L {x + 50},{y} L {x},{y + 25} Z")
    f.bubble(x + 50, y)
    return x + 60, y


def back_curve(y_mid, h, y):
    """How far right of its ends the curved back of an OR body lies at height y."""
    t = (y - y_mid + h) / (2 * h)
    return round(36 * t * (1 - t))


def inputs(f, x_gate, ys, labels, x_start=60, curve=None):
    for y, label in zip(ys, labels):
        f.line(x_start, y, x_gate + (back_curve(*curve, y) if curve else 0), y)
        if label:
            f.text(x_start - 25, y + 7, label)


def output(f, x, y, label="Y", length=70):
    f.line(x, y, x + length, y)
    f.text(x + length + 8, y + 7, label)


def single_gate(kind, n_inputs=2):
    f = Figure()
    x, y = 190, 125
    h = 30 if n_inputs == 2 else 40
    ys = [y - 15, y + 15] if n_inputs == 2 else [y - 25, y, y + 25]
    labels = ["A", "B", "C"][:n_inputs]
    if kind in ("and", "nand"):
        out = and_body(f, x, y, h)
        inputs(f, x, ys, labels)
    else:
        back = x
        if kind in ("xor", "xnor"):
            back = x - 10
            f.path(f"M {back},{y - h} Q {back + 18},{y} {back},{y + h}")
        out = or_body(f, x, y, h)
        inputs(f, back, ys, labels, curve=(y, h))
    if kind in ("nand", "nor", "xnor"):
        f.bubble(*out)
        out = (out[0] + 10, out[1])
    output(f, *out)
    return f


def figure_1005():
    # Y = NOT((A OR B) AND C AND D)
    f = Figure()
    o = or_body(f, 120, 70)
    inputs(f, 120, [55, 85], ["A", "B"], curve=(70, 30))
    n = and_body(f, 280, 125, 40)
    f.wire(o, (240, o[1]), (240, 100), (280, 100))
    inputs(f, 280, [125, 150], ["C", "D"])
    f.bubble(*n)
    output(f, n[0] + 10, n[1], length=60)
    return f


def figure_1006():
    # Y = (A AND B) OR (NOT C)
    f = Figure()
    a = and_body(f, 110, 70)
    inputs(f, 110, [55, 85], ["A", "B"])
    c = not_body(f, 120, 180)
    inputs(f, 120, [180], ["C"])
    o = or_body(f, 290, 125)
    f.wire(a, (250, a[1]), (250, 110), (290 + back_curve(125, 30, 110), 110))
    f.wire(c, (250, c[1]), (250, 140), (290 + back_curve(125, 30, 140), 140))
    output(f, *o, length=60)
    return f


def figure_1007():
    # Four toggle flip-flops in a ripple chain: each stage halves the frequency.
    f = Figure()
    f.text(4, 176, "Clock", 16)
    for i in range(4):
        x = 30 + i * 105
        f.box(x + 20, 110, x + 90, 200)
        f.text(x + 33, 140, f"FF{i}", 18, bold=True)
        f.text(x + 26, 167, "T=1", 16)
        f.path(f"M {x + 20},{178} L {x + 30},{185} L {x + 20},{192}")  # clock input mark
        f.line(x + 90, 125, x + 105, 125)  # Q
        if i < 3:
            f.wire((x + 105, 125), (x + 105, 185), (x + 125, 185))
        f.wire((x + 105, 125), (x + 105, 70))
        f.dot(x + 105, 125)
        f.text(x + 94, 60, f"Q{i}", 18, bold=i == 3)
    f.line(4, 185, 50, 185)
    f.text(40, 235, "Each flip-flop toggles on each rising edge at its clock input.", 14)
    return f


def figure_1008():
    f = Figure()
    out = not_body(f, 190, 125)
    inputs(f, 190, [125], ["A"])
    output(f, *out)
    return f


def figure_1009():
    # Truth table of a NOR gate.
    f = Figure()
    x0, y0, cw, rh = 150, 20, 60, 40
    f.box(x0, y0, x0 + 3 * cw, y0 + 5 * rh)
    f.line(x0, y0 + rh, x0 + 3 * cw, y0 + rh)
    f.line(x0 + 2 * cw, y0, x0 + 2 * cw, y0 + 5 * rh)
    for col, head in enumerate(["A", "B", "Y"]):
        f.text(x0 + col * cw + 22, y0 + 28, head, 22, bold=True)
    for row, (a, b, y) in enumerate([(0, 0, 1), (0, 1, 0), (1, 0, 0), (1, 1, 0)]):
        for col, v in enumerate((a, b, y)):
            f.text(x0 + col * cw + 24, y0 + (row + 2) * rh - 12, str(v), 22)
    return f


def figure_1010():
    # NOT A AND NOT B
    f = Figure()
    a = not_body(f, 110, 85)
    b = not_body(f, 110, 165)
    inputs(f, 110, [85, 165], ["A", "B"])
    o = and_body(f, 270, 125)
    f.wire(a, (240, a[1]), (240, 110), (270, 110))
    f.wire(b, (240, b[1]), (240, 140), (270, 140))
    output(f, *o)
    return f


def figure_1012():
    # SR latch: R into the upper NOR gives Q, S into the lower NOR gives NOT Q.
    f = Figure()
    top = or_body(f, 200, 70)
    bottom = or_body(f, 200, 180)
    for o in (top, bottom):
        f.bubble(*o)
    qt, qb = (top[0] + 10, top[1]), (bottom[0] + 10, bottom[1])
    f.line(60, 55, 200 + back_curve(70, 30, 55), 55)
    f.text(35, 62, "R")
    f.line(60, 195, 200 + back_curve(180, 30, 195), 195)
    f.text(35, 202, "S")
    f.line(qt[0], qt[1], 420, qt[1])
    f.text(428, qt[1] + 7, "Q")
    f.line(qb[0], qb[1], 420, qb[1])
    f.text(428, qb[1] + 7, "Q")
    f.line(428, qb[1] - 14, 442, qb[1] - 14)  # bar over the second Q
    f.dot(330, qt[1])
    f.dot(350, qb[1])
    f.wire((330, qt[1]), (330, 125), (150, 140), (150, 165), (200 + back_curve(180, 30, 165), 165))
    f.wire((350, qb[1]), (350, 135), (160, 110), (160, 85), (200 + back_curve(70, 30, 85), 85))
    return f


FIGURES = {
    1000: lambda: single_gate("and"),
    1001: lambda: single_gate("or", 3),
    1002: lambda: single_gate("nand"),
    1003: lambda: single_gate("nor"),
    1004: lambda: single_gate("xor"),
    1005: figure_1005,
    1006: figure_1006,
    1007: figure_1007,
    1008: figure_1008,
    1009: figure_1009,
    1010: figure_1010,
    1011: lambda: single_gate("xnor"),
    1012: figure_1012,
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for fig_id, draw in FIGURES.items():
        draw().render(fig_id)
