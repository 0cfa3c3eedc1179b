"""The lessons' moving pictures: blocks, explosion frames, lorries, count labels, banners.

Sizes follow the lesson layouts: blocks stand 30 pixels apart, a count label
rides 9 pixels right of and 7 pixels below the lorry's top-left corner, and a
banner sits at (5, 32) on a 200 x 52 surface.
"""
from svg import (INK, WHITE, GAIN, GAIN_DARK, LOSS, LOSS_DARK, GOLD, GOLD_LIGHT, ORANGE,
                 YELLOW, SKY, document, rect, circle, path, polygon, text, group, star,
                 mix, sign)

# Blocks are one pixel shorter than wide: a rising row then meets the row above
# 24 pixels down, jumps to 14 and reaches the top after exactly 14 explosion frames.
BLOCK_W, BLOCK_H = 26, 25
CX, CY = 13, 12.5


def _sign(kind, cx, cy, arm, bar, colour):
    return sign("+" if kind == "gain" else "-", cx, cy, arm, bar, colour)


def block(kind, counted=False):
    """A gain (blue, '+') or loss (red, '–') block; the counted look glows gold."""
    fill = GAIN if kind == "gain" else LOSS
    body = rect(1, 1, 24, 23, fill, INK, 2, rx=6)
    if counted:
        body += rect(4, 4, 18, 17, mix(fill, WHITE, 0.25), GOLD, 2, rx=4)
        body += _sign(kind, 13, 12, 6, 4, GOLD_LIGHT)
    else:
        body += rect(4, 4, 9, 2, WHITE, extra='opacity="0.35"', rx=1)
        body += _sign(kind, 13, 12, 6, 4, WHITE)
    return document(BLOCK_W, BLOCK_H, body)


# Explosion: (star radius, star fill, star edge, core radius, core fill,
#             smoke puffs (radius, shade), sparks (distance, size, colour)).
# The burst grows for five frames, breaks up into smoke, then fades to a few sparks.
_BURST = [
    (6.5, "#fffbe0", GOLD, 3, WHITE, None, None),
    (8.5, GOLD_LIGHT, ORANGE, 3.5, WHITE, None, None),
    (10, YELLOW, ORANGE, 4, WHITE, None, (10.5, 1.5, GOLD)),
    (11, YELLOW, "#f0601e", 4.5, "#fffbe0", None, (11, 1.5, ORANGE)),
    (11.5, GOLD, "#e8443a", 5, GOLD_LIGHT, None, (11, 2, ORANGE)),
    (11.5, ORANGE, "#d23a1b", 5, YELLOW, None, (11, 2, "#e8443a")),
    (10, "#ff9f4a", "#d23a1b", 4, ORANGE, (5, "#9a9aa4"), (11, 2, ORANGE)),
    (7.5, "#ffb36b", "#e8603a", 0, None, (7, "#a8a8b2"), (11, 1.5, GOLD)),
    (5, "#ffc98f", "#f08a5a", 0, None, (8, "#b8b8c2"), (11, 1.5, GOLD)),
    (None, None, None, 0, None, (9, "#c8c8d0"), (11, 1.5, GOLD_LIGHT)),
    (None, None, None, 0, None, (8, "#d6d6dc"), (10.5, 1, GOLD_LIGHT)),
    (None, None, None, 0, None, (6, "#e2e2e7"), (10.5, 1, GOLD_LIGHT)),
    (None, None, None, 0, None, (4, "#ebebef"), (10, 1, "#ffeeb0")),
    (None, None, None, 0, None, None, (10, 0.8, "#ffeeb0")),
]
EXPLOSION_FRAMES = len(_BURST)


def _puffs(radius, shade):
    out = ""
    for dx, dy in ((-4, -2), (4, -3), (0, 4), (-3, 4), (4, 3)):
        out += circle(CX + dx, CY + dy, radius * 0.55, shade)
    return out + circle(CX, CY, radius * 0.6, mix(shade, WHITE, 0.25))


def _sparks(distance, size, colour, turn):
    out = ""
    for k in range(8):
        corners = star(0, 0, size * 1.6, size * 0.5, 4, 0)
        out += group(polygon(corners, colour),
                     f"rotate({turn + k * 45} {CX} {CY}) translate({CX} {CY - distance})")
    return out


def explosion(frame):
    """Frame 1..14 of the burst that takes a block's place, in the block's own box."""
    r, fill, edge, core_r, core, smoke, sparks = _BURST[frame - 1]
    turn = frame * 11.0
    body = ""
    if smoke:
        body += _puffs(*smoke)
    if r:
        body += polygon(star(CX, CY, r, r * 0.55, 8, turn), fill, edge, 1.5)
    if core_r:
        body += circle(CX, CY, core_r, core)
    if sparks:
        body += _sparks(*sparks, turn=turn + 22.5)
    return document(BLOCK_W, BLOCK_H, body)


def lorry(kind, frame):
    """The counting lorry, driving right; the two frames turn its wheels."""
    box = GAIN if kind == "gain" else LOSS
    body = rect(1, 1, 33, 19, box, INK, 2, rx=3)
    body += rect(4, 3, 27, 2, WHITE, extra='opacity="0.3"')
    body += path("M35 21 V6 H40 L45 12 V21 Z", YELLOW, INK, 2)
    body += polygon([(37, 8), (39.5, 8), (43, 12.5), (37, 12.5)], SKY)
    body += rect(2, 19, 43, 3, INK)
    body += rect(43, 14, 2, 3, "#fff3b0")
    for cx in (9, 38):
        body += circle(cx, 23, 4.5, INK)
        body += circle(cx, 23, 3, "#c9d3de")
        spoke = rect(cx - 3, 22.3, 6, 1.4, INK)
        body += spoke if frame == 1 else group(spoke, f"rotate(90 {cx} 23)")
    return document(46, 28, body)


def count_label(kind, count):
    """The little sign on the lorry: '+1'..'+6' in blue, '–1'..'–5' in red; count 0 is blank."""
    body = rect(0.5, 0.5, 23, 11, WHITE, INK, 1, rx=2)
    if count:
        colour = GAIN_DARK if kind == "gain" else LOSS_DARK
        body += _sign(kind, 8, 6, 3, 2, colour)
        body += text(12.5, 10, str(count), 11, colour)
    return document(24, 12, body)


def banner(gained, lost, gains_first):
    """The banner under an explosion: how many gains and losses cancelled."""
    gains = f'<tspan fill="{GAIN_DARK}">{gained} gains</tspan>'
    losses = f'<tspan fill="{LOSS_DARK}">{lost} losses</tspan>'
    first, second = (gains, losses) if gains_first else (losses, gains)
    body = rect(1, 1, 188, 18, "#fff3b0", INK, 2, rx=9)
    for cx in (12, 178):
        body += polygon(star(cx, 10, 6, 2.6, 8, 0), ORANGE, None)
        body += circle(cx, 10, 2, GOLD_LIGHT)
    body += text(95, 14.5, f"{first} cancel {second}!", 12, INK, anchor="middle")
    return document(190, 20, body)


def backdrop_white():
    return document(242, 63, "", background=WHITE)
