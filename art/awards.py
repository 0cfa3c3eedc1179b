"""The 32 x 32 pictures of the award wells: six empty wells, the awards and the bomb.

Every one is a square tile with the same ink frame, so an award or a bomb
dropped into a well keeps the row even.
"""
from svg import (INK, WHITE, GAIN, RED, ORANGE, YELLOW, GREEN, PURPLE, GOLD, GOLD_LIGHT,
                 GOLD_DARK, CREAM, document, rect, circle, path, polygon, star, mix)

SIZE = 32
# Empty wells run through the rainbow, one colour a well.
WELL_COLOURS = [RED, ORANGE, YELLOW, GREEN, GAIN, PURPLE]


def _tile(background, body):
    return document(SIZE, SIZE, rect(1, 1, 30, 30, background, INK, 2) + body)


def empty_well(number):
    """Well 1..6 before it holds an award: a hollow waiting for a star."""
    colour = WELL_COLOURS[number - 1]
    body = circle(16, 16, 11, mix(colour, WHITE, 0.35), mix(colour, INK, 0.35), 1.5)
    body += path("M6.5 16 A9.5 9.5 0 0 1 25.5 16 A9.5 7 0 0 0 6.5 16 Z", mix(colour, INK, 0.3),
                 extra='opacity="0.45"')
    body += polygon(star(16, 17, 6.5, 2.8), None, WHITE, 1.2, extra='stroke-dasharray="2 1.5"')
    return _tile(mix(colour, WHITE, 0.7), body)


def star_award():
    body = polygon(star(16, 17.5, 13.5, 5.8), GOLD, INK, 2)
    body += polygon(star(16, 17.5, 7.5, 3.2), GOLD_LIGHT)
    return _tile(CREAM, body)


def medal():
    body = polygon([(7, 2), (13, 2), (18.5, 15), (12.5, 15)], GAIN, INK, 1.5)
    body += polygon([(19, 2), (25, 2), (19.5, 15), (13.5, 15)], RED, INK, 1.5)
    body += circle(16, 21, 8.5, GOLD, INK, 2)
    body += circle(16, 21, 5.5, None, GOLD_DARK, 1)
    body += polygon(star(16, 21.3, 4, 1.7), GOLD_DARK)
    return _tile(CREAM, body)


def cup():
    handles = "M9.5 8 H6.5 Q4.5 8 5 11 Q5.8 14.5 10.5 15.5 M22.5 8 H25.5 Q27.5 8 27 11 Q26.2 14.5 21.5 15.5"
    body = path(handles, None, INK, 4.5, extra='stroke-linecap="round"')
    body += path(handles, None, GOLD, 2, extra='stroke-linecap="round"')
    body += path("M8.5 5 H23.5 V10 C23.5 16.5 19.5 19 16 19 C12.5 19 8.5 16.5 8.5 10 Z",
                 GOLD, INK, 2)
    body += rect(10.5, 6.5, 3, 8, GOLD_LIGHT, rx=1.5)
    body += rect(14, 19, 4, 4, GOLD, INK, 1.5)
    body += rect(10, 23, 12, 3, GOLD, INK, 1.5, rx=1)
    body += rect(8, 26, 16, 3.5, "#7a4a22", INK, 1.5, rx=1)
    return _tile(CREAM, body)


def bomb():
    body = path("M21 9 Q23 4 26.5 5", None, "#7a4a22", 2, extra='stroke-linecap="round"')
    body += polygon(star(26.5, 5, 4.5, 1.8, 8, 0), ORANGE)
    body += circle(26.5, 5, 1.6, YELLOW)
    body += rect(16.5, 8, 6, 5, "#5b6472", INK, 1.5, rx=1,
                 extra='transform="rotate(35 19.5 10.5)"')
    body += circle(14.5, 19, 9.5, "#2b313c", INK, 2)
    body += circle(11, 15.5, 2.6, WHITE, extra='opacity="0.55"')
    return _tile("#e6ecf3", body)
