#!/usr/bin/env python3
"""Writes one SVG for every picture listed in pictures.txt.

Usage: draw.py OUTDIR                 -> OUTDIR/<file name>.svg for each picture
       draw.py --desktop-icon FILE   -> the program icon with clear corners, for the desktop
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep art/ free of caches

import awards   # noqa: E402
import sprites  # noqa: E402
import window   # noqa: E402


def drawers():
    """Catalogue file name -> function returning its SVG."""
    table = {
        "Bomb": awards.bomb,
        "Star.pict": awards.star_award,
        "Medal.pict": awards.medal,
        "Cup": awards.cup,
        "TVX Back2.pct": window.backdrop,
        "TVX Icon.jpg": window.icon,
        "TVX Select Type.jpg": window.type_selector,
        "Positive.gif": lambda: sprites.block("gain"),
        "Negative.gif": lambda: sprites.block("loss"),
        "Positive2.gif": lambda: sprites.block("gain", counted=True),
        "Negative2.gif": lambda: sprites.block("loss", counted=True),
        "white.gif": sprites.backdrop_white,
        "Lorry1.gif": lambda: sprites.lorry("gain", 1),
        "Lorry2.gif": lambda: sprites.lorry("gain", 2),
        "Lorry3.gif": lambda: sprites.lorry("loss", 1),
        "Lorry4.gif": lambda: sprites.lorry("loss", 2),
        "Blank.gif": lambda: sprites.count_label("gain", 0),
        "Banner3.gif": lambda: sprites.banner(4, 4, gains_first=True),
        "Banner4.gif": lambda: sprites.banner(2, 2, gains_first=False),
    }
    for k in range(1, 7):
        table[f"Incol{k}"] = lambda k=k: awards.empty_well(k)
        table[f"P{k}.gif"] = lambda k=k: sprites.count_label("gain", k)
    for k in range(1, 6):
        table[f"N{k}.gif"] = lambda k=k: sprites.count_label("loss", k)
    for k in range(1, sprites.EXPLOSION_FRAMES + 1):
        name = "NExplode.gif" if k == 1 else f"NExplode{k}.gif"
        table[name] = lambda k=k: sprites.explosion(k)
    return table


def catalogue():
    """(file name, width, height) rows of pictures.txt."""
    rows = []
    with open(os.path.join(HERE, "pictures.txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, width, height = line.rstrip("\n").split("\t")
                rows.append((name, int(width), int(height)))
    return rows


def main(outdir):
    table = drawers()
    rows = catalogue()
    names = {name for name, _, _ in rows}
    if names != set(table):
        sys.exit(f"pictures.txt and draw.py disagree: {sorted(names ^ set(table))}")
    os.makedirs(outdir, exist_ok=True)
    for name, width, height in rows:
        svg = table[name]()
        if f'width="{width}" height="{height}"' not in svg:
            sys.exit(f"{name}: drawn at another size than {width} x {height}")
        with open(os.path.join(outdir, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--desktop-icon":
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            out.write(window.icon(background=None))
    elif len(sys.argv) == 2:
        main(sys.argv[1])
    else:
        sys.exit(__doc__)
