"""Circuit symbols and graphs for the figures of the exam builds, drawn with ImageMagick.

A module's figures/draw_figures.py builds each figure from these parts and renders it to
bitmaps/<id>.png, 480 x 250 pixels in 16 colours, like the module-23 figures.
"""
import math
import os
import subprocess
import tempfile

W, H = 480, 250


class Figure:
    def __init__(self, width=W, height=H):
        self.width, self.height = width, height
        self.ops = []

    # ---- primitives
    def line(self, x1, y1, x2, y2, width=2):
        self.ops.append(f"stroke black stroke-width {width} fill none line {x1:.1f},{y1:.1f} "
                        f"{x2:.1f},{y2:.1f}")

    def wire(self, *points):
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            self.line(x1, y1, x2, y2)

    def polyline(self, points, width=2):
        d = "M " + " L ".join(f"{x:.1f},{y:.1f}" for x, y in points)
        self.ops.append(f"stroke black stroke-width {width} fill none path '{d}'")

    def polygon(self, points, filled=False):
        pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
        fill = "black" if filled else "none"
        self.ops.append(f"stroke black stroke-width 2 fill {fill} polygon {pts}")

    def dashed(self, x1, y1, x2, y2):
        self.ops.append(f"push graphic-context stroke gray stroke-width 1 stroke-dasharray 5 4 "
                        f"fill none line {x1},{y1} {x2},{y2} pop graphic-context")

    def dot(self, x, y):
        self.ops.append(f"stroke black fill black circle {x},{y} {x + 3.5},{y}")

    def circle(self, x, y, r, width=2):
        self.ops.append(f"stroke black stroke-width {width} fill none circle {x},{y} {x + r},{y}")

    def box(self, x1, y1, x2, y2):
        self.ops.append(f"stroke black stroke-width 2 fill none rectangle {x1},{y1} {x2},{y2}")

    def text(self, x, y, s, size=18, bold=False):
        face = "Liberation-Sans-Bold" if bold else "Liberation-Sans"
        s = s.replace("'", "\\'")
        self.ops.append(f"stroke none fill black font '{face}' font-size {size} "
                        f"text {x:.1f},{y:.1f} '{s}'")

    def label(self, x, y, main, sub="", size=18, bold=False):
        """A name with an optional subscript, such as V with S; (x, y) is the baseline start."""
        self.text(x, y, main, size, bold)
        if sub:
            self.text(x + text_width(main, size), y + size * 0.3, sub, size * 0.7, bold)

    def enlarge(self, factor, cx, cy):
        """Draws what follows, until restore(), enlarged by factor about (cx, cy)."""
        self.ops += ["push graphic-context",
                     f"translate {cx * (1 - factor):.1f},{cy * (1 - factor):.1f}",
                     f"scale {factor},{factor}"]

    def restore(self):
        self.ops.append("pop graphic-context")

    # ---- rendering
    def render(self, path):
        # Round joins: with mitred joins this ImageMagick closes the stroke of an open path.
        mvg = [f"viewbox 0 0 {self.width} {self.height}", "stroke-linejoin round", "fill white",
               f"rectangle 0,0 {self.width},{self.height}"] + self.ops
        with tempfile.NamedTemporaryFile("w", suffix=".mvg", delete=False) as f:
            f.write("\n".join(mvg) + "\n")
            name = f.name
        try:
            subprocess.run(["convert", "-size", f"{self.width}x{self.height}", f"mvg:{name}",
                            "-colors", "16", "-depth", "4",
                            # no time stamps: drawing again gives the same file
                            "-define", "png:exclude-chunks=date,time", f"PNG8:{path}"],
                           check=True)
        finally:
            os.unlink(name)


def text_width(s, size):
    """About how wide Liberation Sans draws the text, from the widths of its letters."""
    narrow, wide = set("Iijlft1 r()-."), set("MWmw")
    total = 0.0
    for c in s:
        if c in narrow:
            total += 0.3
        elif c in wide:
            total += 0.85
        elif c.isupper():
            total += 0.68
        else:
            total += 0.56
    return total * size


class Axis:
    """Maps local coordinates along a part (u from 0 at p1 to the part's length at p2, v to the
    left of the direction of travel) to the figure."""

    def __init__(self, p1, p2):
        self.x, self.y = p1
        dx, dy = p2[0] - p1[0], p2[1] - p1[1]
        self.length = math.hypot(dx, dy)
        self.ux, self.uy = dx / self.length, dy / self.length

    def __call__(self, u, v=0):
        return (self.x + u * self.ux + v * self.uy, self.y + u * self.uy - v * self.ux)


def _leads(f, a, body):
    """Leads from both ends to a body of the given length centred on the part; returns the
    body's start u."""
    start = (a.length - body) / 2
    f.wire(a(0), a(start))
    f.wire(a(start + body), a(a.length))
    return start


# ---- two-terminal parts between p1 and p2 (any direction)
def resistor(f, p1, p2, body=48):
    a = Axis(p1, p2)
    s = _leads(f, a, body)
    pts = [a(s)]
    for i in range(6):
        pts.append(a(s + body * (2 * i + 1) / 12, 9 if i % 2 == 0 else -9))
    pts.append(a(s + body))
    f.polyline(pts)


def capacitor(f, p1, p2, polarized=False):
    a = Axis(p1, p2)
    s = _leads(f, a, 12)
    f.line(*a(s, 16), *a(s, -16), width=3)
    f.line(*a(s + 12, 16), *a(s + 12, -16), width=3)
    if polarized:
        x, y = a(s - 9, 14)
        f.text(x - 5, y + 6, "+", 16)


def diode(f, p1, p2, kind="plain"):
    """A diode pointing from p1 (anode) to p2 (cathode); kind: plain, zener, led, photo."""
    a = Axis(p1, p2)
    s = _leads(f, a, 24)
    f.polygon([a(s, 13), a(s, -13), a(s + 24, 0)], filled=True)
    if kind == "zener":
        f.polyline([a(s + 30, 18), a(s + 24, 13), a(s + 24, -13), a(s + 18, -18)], width=3)
    else:
        f.line(*a(s + 24, 13), *a(s + 24, -13), width=3)
    if kind in ("led", "photo"):
        for d in (0, 11):
            tail, head = (a(s + 6 + d, 18), a(s + 18 + d, 32)) if kind == "led" else \
                (a(s + 18 + d, 34), a(s + 6 + d, 20))
            arrow(f, tail, head)


def battery(f, p1, p2, sign=True):
    """A dc source: p1 is its positive end, at the long plate."""
    a = Axis(p1, p2)
    s = _leads(f, a, 14)
    f.line(*a(s, 18), *a(s, -18), width=3)
    f.line(*a(s + 14, 9), *a(s + 14, -9), width=3)
    if sign:
        x, y = a(s - 8, -20)
        f.text(x - 5, y + 6, "+", 16)


def ac_source(f, p1, p2):
    a = Axis(p1, p2)
    s = _leads(f, a, 40)
    cx, cy = a(s + 20)
    f.circle(cx, cy, 20)
    f.polyline([(cx - 12 + i, cy - 8 * math.sin(math.pi * i / 12)) for i in range(0, 25, 2)])


def arrow(f, tail, head, size=7):
    f.line(*tail, *head)
    ang = math.atan2(head[1] - tail[1], head[0] - tail[0])
    left = (head[0] - size * math.cos(ang - 0.45), head[1] - size * math.sin(ang - 0.45))
    right = (head[0] - size * math.cos(ang + 0.45), head[1] - size * math.sin(ang + 0.45))
    f.polygon([head, left, right], filled=True)


def ground(f, x, y):
    f.line(x, y, x, y + 8)
    for i, half in enumerate((14, 9, 4)):
        f.line(x - half, y + 8 + 5 * i, x + half, y + 8 + 5 * i)


def terminal(f, x, y):
    f.ops.append(f"stroke black stroke-width 2 fill white circle {x},{y} {x + 4},{y}")


def transformer(f, x, y_top, y_bottom):
    """An iron-core transformer: primary coil at x, secondary at x + 40. Returns the four
    terminals: primary top, primary bottom, secondary top, secondary bottom."""
    n = 4
    pitch = (y_bottom - y_top) / n
    for side, cx in ((1, x), (-1, x + 40)):
        d = "M {:.1f},{:.1f} ".format(cx, y_top)
        for i in range(n):
            y1 = y_top + pitch * (i + 1)
            d += "A {0:.1f},{0:.1f} 0 0 {1} {2:.1f},{3:.1f} ".format(pitch / 2, 1 if side > 0 else 0,
                                                                   cx, y1)
        f.ops.append(f"stroke black stroke-width 2 fill none path '{d}'")
    f.line(x + 17, y_top, x + 17, y_bottom, width=2)
    f.line(x + 23, y_top, x + 23, y_bottom, width=2)
    return (x, y_top), (x, y_bottom), (x + 40, y_top), (x + 40, y_bottom)


# ---- transistors; each returns its terminals
def bjt(f, x, y, pnp=False, circle=True):
    """A bipolar transistor whose base bar stands at (x, y); base lead to the left."""
    base = (x - 30, y)
    f.line(x - 30, y, x, y)
    f.line(x, y - 20, x, y + 20, width=4)
    collector_top = (x + 30, y - 45)
    emitter_bottom = (x + 30, y + 45)
    f.wire((x, y - 10), (x + 30, y - 30), collector_top)
    f.wire((x, y + 10), (x + 30, y + 30), emitter_bottom)
    # The arrow sits on the emitter: pointing out for NPN, in for PNP.
    tail, head = ((x, y + 10), (x + 24, y + 26)) if not pnp else ((x + 27, y + 28), (x + 6, y + 14))
    arrow(f, tail, head, 9)
    if circle:
        f.circle(x + 14, y, 33)
    return {"B": base, "C": collector_top, "E": emitter_bottom}


def jfet_n(f, x, y, circle=True):
    """An N-channel JFET whose channel bar stands at (x, y); gate lead to the left."""
    f.line(x, y - 22, x, y + 22, width=4)
    f.wire((x, y - 14), (x + 30, y - 14), (x + 30, y - 45))
    f.wire((x, y + 14), (x + 30, y + 14), (x + 30, y + 45))
    arrow(f, (x - 30, y + 14), (x - 2, y + 14), 9)  # pointing into the channel: N-channel
    if circle:
        f.circle(x + 10, y, 33)
    return {"G": (x - 30, y + 14), "D": (x + 30, y - 45), "S": (x + 30, y + 45)}


def mosfet_n_enh(f, x, y, circle=True):
    """An N-channel enhancement MOSFET: gate plate at x - 8, broken channel at x."""
    f.line(x - 10, y - 20, x - 10, y + 20, width=3)
    f.line(x - 40, y + 20, x - 10, y + 20)
    for y0 in (y - 24, y - 6, y + 12):
        f.line(x, y0, x, y0 + 12, width=4)
    f.wire((x, y - 18), (x + 30, y - 18), (x + 30, y - 45))
    f.wire((x, y + 18), (x + 30, y + 18), (x + 30, y + 45))
    f.wire((x + 30, y), (x + 30, y + 18))
    arrow(f, (x + 30, y), (x + 3, y), 9)  # substrate arrow pointing in: N-channel
    if circle:
        f.circle(x + 10, y, 33)
    return {"G": (x - 40, y + 20), "D": (x + 30, y - 45), "S": (x + 30, y + 45)}


# ---- graphs
def axes(f, x0, y0, width, height, x_name="", y_name="", x_sub="", y_sub=""):
    """Axes with their origin at (x0, y0), growing right and up."""
    arrow(f, (x0, y0), (x0 + width, y0), 9)
    arrow(f, (x0, y0), (x0, y0 - height), 9)
    if x_name:
        f.label(x0 + width - 8 - text_width(x_name + x_sub, 16), y0 + 22, x_name, x_sub, 16)
    if y_name:
        f.label(x0 + 8, y0 - height + 10, y_name, y_sub, 16)


def curve(f, fn, x_from, x_to, steps=120, width=2):
    pts = [(x_from + (x_to - x_from) * i / steps, 0) for i in range(steps + 1)]
    f.polyline([(x, fn(x)) for x, _ in pts], width)
