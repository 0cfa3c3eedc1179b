"""Palette and tiny SVG writers shared by every Tavrenix picture.

Coordinates are real pixels: each picture is drawn at the size it is shown,
so outlines of whole-pixel width sit on whole or half pixels and stay crisp.
"""
import math

# One palette for everything; the blues and reds echo the lessons' gain and loss words.
INK = "#1d2a3b"          # every outline
WHITE = "#ffffff"
GAIN = "#2f6fe4"         # gain blocks, gain lorry, "+" counts
GAIN_DARK = "#1822cd"
LOSS = "#f2502f"         # loss blocks, loss lorry, "–" counts
LOSS_DARK = "#d23a1b"
GOLD = "#ffc928"
GOLD_LIGHT = "#ffe680"
GOLD_DARK = "#d99a00"
ORANGE = "#ff8a2a"
RED = "#e8443a"
YELLOW = "#ffd23f"
GREEN = "#36b25a"
PURPLE = "#9a5fd6"
SKY = "#bfe6ff"
CREAM = "#fff6d8"
WINDOW = "#328cce"       # the practice window's own colour, RGB(50,140,206)
CARD = "#246fb0"         # panels laid on the window colour
CARD_EDGE = "#17518a"
FONT = "Nimbus Sans"


def document(width, height, body, background=None):
    """A complete SVG document of the given pixel size."""
    back = rect(0, 0, width, height, background) if background else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{back}{body}</svg>\n')


def _paint(fill, stroke, width, extra):
    out = f' fill="{fill or "none"}"'
    if stroke:
        out += f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"'
    return out + (f" {extra}" if extra else "")


def rect(x, y, w, h, fill, stroke=None, width=0, rx=0, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}"'
            f'{_paint(fill, stroke, width, extra)}/>\n')


def circle(cx, cy, r, fill, stroke=None, width=0, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}"{_paint(fill, stroke, width, extra)}/>\n'


def path(d, fill, stroke=None, width=0, extra=""):
    return f'<path d="{d}"{_paint(fill, stroke, width, extra)}/>\n'


def polygon(points, fill, stroke=None, width=0, extra=""):
    pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    return f'<polygon points="{pts}"{_paint(fill, stroke, width, extra)}/>\n'


def text(x, y, words, size, fill, anchor="start", bold=True, extra=""):
    weight = "bold" if bold else "normal"
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" '
            f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}" {extra}>'
            f"{words}</text>\n")


def group(body, transform="", extra=""):
    return f'<g transform="{transform}" {extra}>\n{body}</g>\n'


def star(cx, cy, outer, inner, points=5, turn=-90.0):
    """Corners of a star with the first point at angle `turn` (degrees)."""
    corners = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(turn + k * 180.0 / points)
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return corners


def mix(a, b, t):
    """Colour between a and b; t = 0 gives a, t = 1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(p + (q - p) * t):02x}" for p, q in zip(ca, cb))


def plus(cx, cy, arm, bar, fill):
    """A '+' of two bars, `arm` from centre to end and `bar` thick."""
    return (rect(cx - arm, cy - bar / 2, 2 * arm, bar, fill)
            + rect(cx - bar / 2, cy - arm, bar, 2 * arm, fill))


def minus(cx, cy, arm, bar, fill):
    return rect(cx - arm, cy - bar / 2, 2 * arm, bar, fill)


def sign(kind, cx, cy, arm, bar, fill):
    """One of the four signs drawn as bars: '+', '-', 'x' or '/' (the division sign)."""
    if kind == "+":
        return plus(cx, cy, arm, bar, fill)
    if kind == "-":
        return minus(cx, cy, arm, bar, fill)
    if kind == "x":
        return group(plus(cx, cy, arm, bar, fill), f"rotate(45 {cx} {cy})")
    dot = bar * 0.55
    return (minus(cx, cy, arm, bar * 0.85, fill) + circle(cx, cy - arm * 0.72, dot, fill)
            + circle(cx, cy + arm * 0.72, dot, fill))
