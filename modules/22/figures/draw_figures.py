#!/usr/bin/env python3
"""Draws the figures of the module-22 bank (op amp circuits and oscillators) with ImageMagick.

Run from anywhere: python3 modules/22/figures/draw_figures.py. Each figure is written as an
ImageMagick vector drawing and rendered to modules/22/bitmaps/<id>.png in 16 colours, 480 x 250
pixels but for 1000, the op amp symbol, at 404 x 283.
"""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "bitmaps")


class Figure:
    def __init__(self, width=480, height=250):
        self.width, self.height = width, height
        self.ops = []

    def line(self, x1, y1, x2, y2):
        self.ops.append(f"stroke black stroke-width 2 fill none line {x1},{y1} {x2},{y2}")

    def wire(self, *points):
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            self.line(x1, y1, x2, y2)

    def path(self, d, fill="none"):
        self.ops.append(f"stroke black stroke-width 2 fill {fill} path '{d}'")

    def dot(self, x, y):
        self.ops.append(f"stroke black fill black circle {x},{y} {x + 3},{y}")

    def terminal(self, x, y):
        self.ops.append(f"stroke black stroke-width 2 fill white circle {x},{y} {x + 4},{y}")

    def text(self, x, y, s, size=18, bold=False):
        face = "Liberation-Sans-Bold" if bold else "Liberation-Sans"
        s = s.replace("'", "\\'")
        self.ops.append(f"stroke none fill black font '{face}' font-size {size} text {x},{y} '{s}'")

    def label(self, x, y, main, sub=""):
        """A name with its subscript: label(x, y, "R", "f") writes R with a lowered f."""
        self.text(x, y, main)
        if sub:
            self.text(x + 11 * len(main) + 1, y + 6, sub, size=13)

    def render(self, fig_id):
        w, h = self.width, self.height
        mvg = [f"viewbox 0 0 {w} {h}", "fill white", f"rectangle 0,0 {w},{h}"] + self.ops
        with tempfile.NamedTemporaryFile("w", suffix=".mvg", delete=False) as f:
            f.write("\n".join(mvg) + "\n")
            name = f.name
        target = os.path.join(OUT, f"{fig_id}.png")
        subprocess.run(["convert", "-size", f"{w}x{h}", f"mvg:{name}", "-colors", "16",
                        "-depth", "4", f"PNG8:{target}"], check=True)
        os.unlink(name)


# Two-terminal parts between two points on one horizontal or vertical line: a body of fixed
# length in the middle, leads to the ends.
BODY = 44


def _along(p1, p2):
    (x1, y1), (x2, y2) = p1, p2
    horizontal = y1 == y2
    length = (x2 - x1) if horizontal else (y2 - y1)
    sign = 1 if length > 0 else -1
    mid = ((x1 + x2) / 2, (y1 + y2) / 2)

    def point(t, n=0):
        """t along the part from its middle, n across it."""
        if horizontal:
            return (mid[0] + sign * t, mid[1] + n)
        return (mid[0] + n, mid[1] + sign * t)
    return point


def leads(f, p1, p2, half):
    point = _along(p1, p2)
    a, b = point(-half), point(half)
    f.wire(p1, a)
    f.wire(b, p2)
    return point


def resistor(f, p1, p2):
    point = leads(f, p1, p2, BODY / 2)
    pts = [point(-BODY / 2)]
    for i in range(6):
        pts.append(point(-BODY / 2 + (i + 0.5) * BODY / 6, 8 if i % 2 == 0 else -8))
    pts.append(point(BODY / 2))
    f.path("M " + " L ".join(f"{x:.1f},{y:.1f}" for x, y in pts))


def capacitor(f, p1, p2):
    point = leads(f, p1, p2, 4)
    for t in (-4, 4):
        (xa, ya), (xb, yb) = point(t, -14), point(t, 14)
        f.line(round(xa), round(ya), round(xb), round(yb))


def inductor(f, p1, p2):
    point = leads(f, p1, p2, BODY / 2)
    d = f"M {point(-BODY / 2)[0]:.1f},{point(-BODY / 2)[1]:.1f}"
    r = BODY / 8
    for i in range(4):
        x, y = point(-BODY / 2 + (i + 1) * BODY / 4)
        d += f" A {r:.1f},{r:.1f} 0 0 1 {x:.1f},{y:.1f}"
    f.path(d)


def ground(f, x, y):
    f.line(x, y, x, y + 6)
    for half, dy in ((12, 6), (8, 11), (4, 16)):
        f.line(x - half, y + dy, x + half, y + dy)


def opamp(f, x, y, plus_on_top=False, w=90, h=88):
    """Op amp triangle, left edge at x, middle at y; returns (minus, plus, out) points."""
    f.path(f"M {x},{y - h // 2} L {x + w},{y} L {x},{y + h // 2} Z")
    top, bottom = (x, y - 22), (x, y + 22)
    minus, plus = (bottom, top) if plus_on_top else (top, bottom)
    f.text(x + 8, minus[1] + 8, "-", size=26, bold=True)
    f.text(x + 7, plus[1] + 8, "+", size=22, bold=True)
    return minus, plus, (x + w, y)


def input_terminal(f, x, y, main, sub):
    f.terminal(x, y)
    f.label(x - 22, y - 12, main, sub)


def output_terminal(f, x, y):
    f.terminal(x, y)
    f.label(x - 16, y - 12, "V", "out")


def fig1000():
    """The op amp symbol with its five terminals numbered."""
    f = Figure(404, 283)
    minus, plus, out = opamp(f, 140, 140, w=130, h=130)
    f.wire((60, minus[1]), minus)
    f.wire((60, plus[1]), plus)
    f.wire(out, (350, out[1]))
    # supply leads meet the sloping edges
    f.wire((200, 48), (200, 108))
    f.wire((200, 232), (200, 172))
    for n, (x, y), (tx, ty) in ((1, (60, minus[1]), (30, minus[1] + 7)),
                                (2, (60, plus[1]), (30, plus[1] + 7)),
                                (3, (350, out[1]), (368, out[1] + 7)),
                                (4, (200, 48), (193, 36)),
                                (5, (200, 232), (193, 262))):
        f.terminal(x, y)
        f.text(tx, ty, str(n), size=20, bold=True)
    f.text(212, 74, "+V", size=16)
    f.text(212, 218, "-V", size=16)
    f.render(1000)


def inverting(fig_id, input_part, feedback_part, input_name, feedback_name):
    f = Figure()
    minus, plus, out = opamp(f, 260, 142)
    input_terminal(f, 40, 120, "V", "in")
    input_part(f, (44, 120), (190, 120))
    f.wire((190, 120), minus)
    f.dot(190, 120)
    f.wire(plus, (230, plus[1]), (230, 190))
    ground(f, 230, 190)
    f.wire(out, (400, out[1]), (446, out[1]))
    f.dot(400, out[1])
    output_terminal(f, 450, out[1])
    f.wire((190, 120), (190, 50))
    feedback_part(f, (190, 50), (400, 50))
    f.wire((400, 50), (400, out[1]))
    f.label(105, 100, *input_name)
    f.label(285, 30, *feedback_name)
    f.render(fig_id)


def non_inverting(fig_id, with_resistors):
    f = Figure()
    minus, plus, out = opamp(f, 260, 122, plus_on_top=True)
    input_terminal(f, 40, plus[1], "V", "in")
    f.wire((44, plus[1]), plus)
    f.wire(out, (400, out[1]), (446, out[1]))
    f.dot(400, out[1])
    output_terminal(f, 450, out[1])
    if with_resistors:
        f.wire(minus, (220, minus[1]), (220, 210))
        f.dot(220, minus[1])
        resistor(f, (220, 210), (400, 210))
        f.wire((400, 210), (400, out[1]))
        f.wire((220, minus[1]), (150, minus[1]))
        resistor(f, (150, minus[1]), (150, 212))
        ground(f, 150, 212)
        f.label(295, 192, "R", "f")
        f.label(118, 185, "R", "1")
    else:
        f.wire(minus, (220, minus[1]), (220, 200), (400, 200), (400, out[1]))
    f.render(fig_id)


def fig1004():
    """Summing amplifier with three inputs."""
    f = Figure()
    minus, plus, out = opamp(f, 270, 122)
    for n, y in ((1, 60), (2, 100), (3, 140)):
        input_terminal(f, 36, y, "V", str(n))
        resistor(f, (40, y), (200, y))
        f.label(105, y - 14, "R", str(n))
    f.wire((200, 60), (200, 140))
    f.dot(200, 100)
    f.dot(200, 60)
    f.wire((200, 100), minus)
    f.wire(plus, (240, plus[1]), (240, 190))
    ground(f, 240, 190)
    f.wire(out, (410, out[1]), (450, out[1]))
    f.dot(410, out[1])
    output_terminal(f, 454, out[1])
    f.wire((200, 60), (200, 24))
    resistor(f, (200, 24), (410, 24))
    f.wire((410, 24), (410, out[1]))
    f.label(292, 56, "R", "f")
    f.render(1004)


def fig1005():
    """Difference amplifier with four equal resistors."""
    f = Figure()
    minus, plus, out = opamp(f, 270, 112)
    input_terminal(f, 36, minus[1], "V", "1")
    resistor(f, (40, minus[1]), (200, minus[1]))
    f.wire((200, minus[1]), minus)
    f.dot(200, minus[1])
    input_terminal(f, 36, plus[1], "V", "2")
    resistor(f, (40, plus[1]), (230, plus[1]))
    f.wire((230, plus[1]), plus)
    f.dot(230, plus[1])
    resistor(f, (230, plus[1]), (230, 214))
    ground(f, 230, 214)
    f.wire((200, minus[1]), (200, 30))
    resistor(f, (200, 30), (410, 30))
    f.wire((410, 30), (410, out[1]))
    f.wire(out, (410, out[1]), (450, out[1]))
    f.dot(410, out[1])
    output_terminal(f, 454, out[1])
    for x, y in ((112, minus[1] - 14), (126, plus[1] - 14), (242, 182), (300, 18)):
        f.label(x, y, "R")
    f.render(1005)


def fig1009():
    """Comparator: the input on the + input, the reference on the - input."""
    f = Figure()
    minus, plus, out = opamp(f, 220, 112, plus_on_top=True)
    input_terminal(f, 60, plus[1], "V", "in")
    f.wire((64, plus[1]), plus)
    input_terminal(f, 60, minus[1], "V", "ref")
    f.wire((64, minus[1]), minus)
    f.wire(out, (396, out[1]))
    output_terminal(f, 400, out[1])
    f.render(1009)


def fig1012():
    """RC phase-shift oscillator: inverting amplifier fed back through three RC sections."""
    f = Figure()
    minus, plus, out = opamp(f, 250, 95)
    f.wire(plus, (230, plus[1]), (230, 124))
    ground(f, 230, 124)
    f.wire((220, minus[1]), minus)
    f.dot(220, minus[1])
    f.wire((220, minus[1]), (220, 30))
    resistor(f, (220, 30), (440, 30))
    f.wire((440, 30), (440, out[1]))
    f.wire(out, (440, out[1]))
    f.dot(440, out[1])
    f.label(356, 60, "R", "f")
    f.wire((440, out[1]), (440, 182))
    capacitor(f, (440, 182), (360, 182))
    capacitor(f, (360, 182), (280, 182))
    capacitor(f, (280, 182), (200, 182))
    for x in (360, 280):
        f.dot(x, 182)
        resistor(f, (x, 182), (x, 226))
        ground(f, x, 226)
        f.label(x + 12, 214, "R")
    for x in (400, 320, 240):
        f.label(x - 6, 162, "C")
    f.wire((200, 182), (110, 182), (110, minus[1]))
    resistor(f, (110, minus[1]), (220, minus[1]))
    f.label(158, minus[1] - 14, "R")
    f.render(1012)


def fig1013():
    """Wien-bridge oscillator."""
    f = Figure()
    minus, plus, out = opamp(f, 300, 110, plus_on_top=True)
    f.wire(out, (420, out[1]))
    f.dot(420, out[1])
    # positive feedback: series R and C, then parallel R and C to ground
    f.wire((420, out[1]), (420, 38))
    resistor(f, (420, 38), (300, 38))
    capacitor(f, (300, 38), (150, 38))
    f.label(354, 22, "R")
    f.label(220, 18, "C")
    f.wire((150, 38), (150, plus[1]), plus)
    f.dot(150, plus[1])
    f.wire((150, plus[1]), (150, 105), (100, 105))
    f.dot(150, 105)
    resistor(f, (100, 105), (100, 185))
    capacitor(f, (150, 105), (150, 185))
    f.wire((100, 185), (150, 185))
    f.dot(125, 185)
    ground(f, 125, 185)
    f.label(74, 152, "R")
    f.label(170, 152, "C")
    # negative feedback sets the gain
    f.wire(minus, (260, minus[1]))
    f.dot(260, minus[1])
    f.wire((260, minus[1]), (260, 215))
    resistor(f, (260, 215), (420, 215))
    f.wire((420, 215), (420, out[1]))
    f.label(334, 198, "R", "f")
    f.wire((260, minus[1]), (230, minus[1]))
    resistor(f, (230, minus[1]), (230, 205))
    ground(f, 230, 205)
    f.label(196, 172, "R", "1")
    f.render(1013)


def lc_oscillator(fig_id, shunt, series, shunt_names, series_name):
    """Inverting amplifier driving a pi network (two shunt parts, one series part)."""
    f = Figure()
    minus, plus, out = opamp(f, 200, 80)
    f.wire(plus, (180, plus[1]), (180, 112))
    ground(f, 180, 112)
    f.wire((170, minus[1]), minus)
    f.dot(170, minus[1])
    f.wire((170, minus[1]), (170, 20))
    resistor(f, (170, 20), (330, 20))
    f.wire((330, 20), (330, out[1]))
    f.label(298, 52, "R", "f")
    f.wire(out, (400, out[1]))
    f.dot(330, out[1])
    resistor(f, (80, minus[1]), (170, minus[1]))
    f.label(112, minus[1] - 14, "R", "1")
    f.wire((400, out[1]), (400, 160))
    series(f, (400, 160), (80, 160))
    f.wire((80, 160), (80, minus[1]))
    f.label(232, 146, *series_name)
    for x, name, dx in ((400, shunt_names[0], 20), (80, shunt_names[1], 20)):
        f.dot(x, 160)
        shunt(f, (x, 160), (x, 222))
        ground(f, x, 222)
        f.label(x + dx, 198, *name)
    f.render(fig_id)


def fig1016():
    """555 timer wired as an astable multivibrator."""
    f = Figure()
    f.ops.append("stroke black stroke-width 2 fill none rectangle 220,60 340,200")
    f.text(256, 138, "555", size=22, bold=True)
    f.wire((90, 25), (310, 25))
    f.text(20, 31, "+V", size=18)
    f.text(44, 37, "CC", size=13)
    f.terminal(86, 25)
    for x, pin in ((250, "8"), (310, "4")):
        f.wire((x, 60), (x, 25))
        f.dot(x, 25)
        f.text(x - 4, 78, pin, size=13)
    for y, pin in ((90, "7"), (130, "6"), (170, "2")):
        f.text(226, y + 5, pin, size=13)
    f.text(276, 194, "1", size=13)
    f.text(328, 135, "3", size=13)
    f.dot(120, 25)
    resistor(f, (120, 25), (120, 90))
    f.wire((120, 90), (220, 90))
    f.dot(120, 90)
    resistor(f, (120, 90), (120, 150))
    f.wire((120, 150), (170, 150))
    f.dot(120, 150)
    f.wire((170, 130), (220, 130))
    f.wire((170, 170), (220, 170))
    f.wire((170, 130), (170, 170))
    f.dot(170, 150)
    capacitor(f, (120, 150), (120, 214))
    ground(f, 120, 214)
    f.wire((280, 200), (280, 214))
    ground(f, 280, 214)
    f.wire((340, 130), (416, 130))
    f.terminal(420, 130)
    f.text(392, 116, "Output", size=16)
    f.label(80, 62, "R", "A")
    f.label(80, 126, "R", "B")
    f.label(88, 190, "C")
    f.render(1016)


def fig1017():
    """First-order active low-pass filter: RC network and a voltage follower."""
    f = Figure()
    minus, plus, out = opamp(f, 260, 102, plus_on_top=True)
    input_terminal(f, 40, plus[1], "V", "in")
    resistor(f, (44, plus[1]), (180, plus[1]))
    f.label(104, plus[1] - 16, "R")
    f.wire((180, plus[1]), plus)
    f.dot(180, plus[1])
    capacitor(f, (180, plus[1]), (180, 190))
    ground(f, 180, 190)
    f.label(198, 146, "C")
    f.wire(out, (390, out[1]), (446, out[1]))
    f.dot(390, out[1])
    output_terminal(f, 450, out[1])
    f.wire((390, out[1]), (390, 176), (230, 176), (230, minus[1]), minus)
    f.render(1017)


def main():
    os.makedirs(OUT, exist_ok=True)
    fig1000()
    inverting(1001, resistor, resistor, ("R", "1"), ("R", "f"))
    non_inverting(1002, True)
    non_inverting(1003, False)
    fig1004()
    fig1005()
    fig1009()
    inverting(1010, resistor, capacitor, ("R", ""), ("C", ""))
    inverting(1011, capacitor, resistor, ("C", ""), ("R", ""))
    fig1012()
    fig1013()
    lc_oscillator(1014, capacitor, inductor, (("C", "1"), ("C", "2")), ("L", ""))
    lc_oscillator(1015, inductor, capacitor, (("L", "1"), ("L", "2")), ("C", ""))
    fig1016()
    fig1017()


if __name__ == "__main__":
    main()
