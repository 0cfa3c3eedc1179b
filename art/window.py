"""Pictures of the windows: the practice window's backdrop, its type selector, the icon.

The backdrop only frames the controls that the practice window lays over it:
dark panels keep its white and yellow texts readable, light chips sit under
the few black texts (score, clock, "Level:"), and the type selector is drawn
where the three type buttons stand.
"""
from svg import (INK, WHITE, GAIN, LOSS, RED, YELLOW, GREEN, ORANGE, WINDOW, CARD, CARD_EDGE,
                 document, rect, circle, text, group, mix, sign)

# The type rows, top to bottom: the colour the Info window names them by, and their signs.
TYPES = [(RED, "+-"), (YELLOW, "x/"), (GREEN, "+-x/")]
SELECTOR_W, SELECTOR_H = 120, 91
# Where the practice window's type buttons stand over its backdrop (18 x 18 each, 29 apart).
SELECTOR_AT = (51, 106)
BUTTON_X, FIRST_BUTTON_Y, BUTTON_STEP = 94, 8, 29
CHIP = "#eef6fc"
PLATFORM_GREY = "#efefef"


def _selector(corner):
    """The three coloured type rows, each with a white socket where its button sits."""
    body = rect(0, 0, SELECTOR_W, SELECTOR_H, corner)
    body += rect(1, 1, SELECTOR_W - 2, SELECTOR_H - 2, mix(CARD, INK, 0.25), INK, 2, rx=9)
    for k, (colour, signs) in enumerate(TYPES):
        cy = FIRST_BUTTON_Y + k * BUTTON_STEP + 9
        body += rect(5, cy - 11, 110, 22, colour, INK, 2, rx=11)
        for i, kind in enumerate(signs):
            body += sign(kind, 18 + 15 * i, cy, 5, 3, INK)
        # A radio button draws its round indicator at its left edge, so centre the socket there.
        body += circle(BUTTON_X + 7, cy, 9.5, WHITE, INK, 1.5)
    return body


def type_selector():
    """The selector alone, for the program help window's mock-up."""
    return document(SELECTOR_W, SELECTOR_H, _selector(PLATFORM_GREY))


def _sign_bubble(cx, cy, colour, kind):
    return circle(cx, cy, 14, colour, INK, 2.5) + sign(kind, cx, cy, 7, 4, WHITE)


def _card(x, y, w, h):
    return (rect(x + 3, y + 4, w, h, mix(WINDOW, INK, 0.35), rx=14, extra='opacity="0.5"')
            + rect(x, y, w, h, CARD, CARD_EDGE, 3, rx=14))


def _chip(x, y, w, h):
    return rect(x, y, w, h, CHIP, CARD_EDGE, 2, rx=7)


def _level_tag():
    """Tag under "Level:" with three rising bars, which show before the label does."""
    body = _chip(20, 217, 71, 24)
    for k, colour in enumerate((GREEN, YELLOW, RED)):
        h = 6 + 4 * k
        body += rect(26 + 6 * k, 235 - h, 4, h, colour, INK, 1)
    return body


def backdrop():
    body = ""
    # Title between "Info" and "Quit", flanked by the four signs.
    for cx, colour, kind in ((214, GAIN, "+"), (250, LOSS, "-"), (482, GREEN, "x"),
                             (518, ORANGE, "/")):
        body += _sign_bubble(cx, 36, colour, kind)
    body += text(366, 50, "Tavrenix", 38, WHITE, anchor="middle",
                 extra=f'stroke="{INK}" stroke-width="5" stroke-linejoin="round" '
                       'paint-order="stroke"')
    # Set-up panel: topic, type, level, name, date, class, score.
    body += _card(14, 67, 705, 227)
    body += group(_selector(CARD), f"translate{SELECTOR_AT}")
    body += _level_tag()
    body += _chip(597, 128, 70, 31)
    # Sum panel: question number, sum, answer, clock.
    body += _card(14, 302, 705, 112)
    body += _chip(596, 327, 73, 26)
    # Message line and awards.
    body += rect(72, 425, 589, 31, mix(WINDOW, INK, 0.22), rx=15)
    body += _card(120, 465, 572, 56)
    for left in (211, 268, 324, 381, 437, 494):
        body += rect(left - 3, 474, 38, 38, mix(CARD, INK, 0.35), rx=6)
    return document(733, 550, body, background=WINDOW)


def icon(background="#d9fbff"):
    """Program icon: the four signs as blocks on a white tile; the about window's colour
    fills the corners unless `background` is None (for a desktop icon)."""
    body = rect(2, 2, 44, 44, WHITE, INK, 2.5, rx=10)
    for (x, y), colour, kind in (((6, 6), GAIN, "+"), ((25, 6), LOSS, "-"),
                                 ((6, 25), GREEN, "x"), ((25, 25), ORANGE, "/")):
        body += rect(x, y, 17, 17, colour, INK, 1.5, rx=4)
        body += sign(kind, x + 8.5, y + 8.5, 5, 3, WHITE)
    return document(48, 48, body, background=background)
