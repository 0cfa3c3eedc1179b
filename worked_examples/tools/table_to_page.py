#!/usr/bin/env python3
"""Turns a markdown table of a worked-example page's elements into a page data file.

Run by hand, not by the build:

    python3 worked_examples/tools/table_to_page.py SOURCE.md --line N \
        --header "HelpWindow1 integer 450 428 Revision4 HelpWindow2" \
        --out worked_examples/pages/HelpWindow1.page

It reads the first table whose header row is at or after line N of SOURCE.md and writes
one element line per row (see worked_examples/pages/README.md). Without --header it keeps the
page line of the existing --out file. Without --out it writes to standard output.

Tables it reads, by their column names (case and order do not matter):
  # | name | kind | left | top | width | height | style | colour | text
  Name | Kind | Left | Top | Width | Height | Size | Bold | Colour | Lines | Text
  # | control | style | left | top | size | text          (size "W x H"; "Role" ignored)
Push-button rows are left out: a page's buttons come from its family. A text that is not
in double quotes is copied as it stands and reported, to be filled in by hand.
"""
import argparse
import os
import re
import sys

NAMED_STYLES = {
    "PageTitle", "ExampleHeading", "WorkingText", "BracketNote", "HintText", "ColumnNote",
    "RedNote", "ColumnDigits", "ColumnHeaderBlue", "DivisionDigits", "DivisionBracket",
    "CarryDigit", "BorrowDigit", "ArrowMark", "PointerMark",
}
LINE_COLOURS = {"black": "#000000", "blue": "#0000FF", "red": "#FF0000"}


def warn(message):
    print("table_to_page: " + message, file=sys.stderr)


def split_row(line):
    """The cells of a markdown table row, split at pipes not escaped by a backslash."""
    body = line.strip()
    if body.startswith("|"):
        body = body[1:]
    if body.endswith("|") and not body.endswith("\\|"):
        body = body[:-1]
    cells = re.split(r"(?<!\\)\|", body)
    return [c.replace("\\|", "|") for c in cells]


def read_table(lines, start):
    """(header cells, [(line number, cells)]) of the first table at or after `start`."""
    i = start - 1
    while i < len(lines) and not lines[i].lstrip().startswith("|"):
        i += 1
    if i + 1 >= len(lines):
        sys.exit("table_to_page: no table at or after line %d" % start)
    header = [c.strip().lower() for c in split_row(lines[i])]
    rows = []
    i += 2  # past the |---| line
    while i < len(lines) and lines[i].lstrip().startswith("|"):
        rows.append((i + 1, split_row(lines[i])))
        i += 1
    return header, rows


def column(header, *names):
    for name in names:
        if name in header:
            return header.index(name)
    return None


def name_of(cell):
    m = re.search(r"`([^`]+)`", cell)
    return m.group(1) if m else cell.strip()


def rgb_to_hex(text):
    m = re.search(r"RGB\((\d+),\s*(\d+),\s*(\d+)\)", text)
    if not m:
        return None
    return "#%02X%02X%02X" % tuple(int(v) for v in m.groups())


def text_of(cell, where):
    """The quoted text with its spaces, escaped for the page file."""
    raw = cell.strip()
    if len(raw) >= 2 and raw[0] == '"' and raw[-1] == '"':
        # Keep the cell's own characters between the quotes: the spaces are the text's.
        inner = cell[cell.index('"') + 1:cell.rindex('"')]
    elif raw in ("", "none"):
        return ""
    elif re.match(r'^"(.*)"\s*\(.*\)$', raw, re.S):
        inner = re.match(r'^"(.*)"\s*\(.*\)$', raw, re.S).group(1)
        warn("%s: remark after the text left out: %s" % (where, raw[len(inner) + 2:].strip()))
    else:
        warn("%s: text not quoted, copied as it stands: %s" % (where, raw))
        inner = raw
    # "\r" is the line break in both notations; any other backslash is doubled.
    return re.sub(r"\\(?!r)", r"\\\\", inner)


def whole_style(style, where):
    """(kind, style field, colour) from a style cell of the whole-number table form."""
    words = style.strip()
    lowered = words.lower()
    if lowered.startswith("line"):
        colour = next((hexa for word, hexa in LINE_COLOURS.items() if word in lowered), "#000000")
        return "line", "", colour
    named = re.match(r"`(\w+)`", words)
    if named:
        field = named.group(1)
        if field not in NAMED_STYLES:
            warn("%s: unknown style %s" % (where, field))
        if "single line" in lowered:
            field += ",single"
        return "text", field, ""
    # Written out: "Helvetica 12, RGB(0,0,255), left"
    parts = [p.strip() for p in re.split(r",(?![^(]*\))", words)]
    field = parts[0]
    colour = ""
    for part in parts[1:]:
        if part.startswith("RGB"):
            colour = rgb_to_hex(part)
        elif part in ("right", "centre", "centred", "center"):
            field += "," + ("right" if part == "right" else "centre")
        elif part == "single line":
            field += ",single"
        elif part not in ("left", "multi-line"):
            warn("%s: style part not understood: %s" % (where, part))
    return "text", field, colour


def integer_style(cells, cols, where):
    """(kind, style field, colour) from the integer table forms."""
    kind = cells[cols["kind"]].strip().lower() if cols["kind"] is not None else "text"
    if kind in ("rule", "separator"):
        return "rule", "", ""
    if kind == "line":
        colour = cells[cols["colour"]].strip() if cols["colour"] is not None else ""
        return "line", "", rgb_to_hex(colour) or colour or "#000000"
    if kind != "text":
        warn("%s: kind not understood: %s" % (where, kind))
    if cols["style"] is not None:
        field = cells[cols["style"]].strip()
    else:  # Size and Bold columns: the font is Helvetica
        field = "Helvetica " + cells[cols["fontsize"]].strip()
        if cells[cols["bold"]].strip().lower() == "yes":
            field += " bold"
    if cols["lines"] is not None and cells[cols["lines"]].strip().lower() == "single":
        field += ",single"
    colour = cells[cols["colour"]].strip() if cols["colour"] is not None else ""
    return "text", field, rgb_to_hex(colour) or colour


def is_button(cells, cols):
    for key in ("kind", "style"):
        if cols[key] is not None and "push button" in cells[cols[key]].lower():
            return True
    return False


def convert(header, rows):
    cols = {
        "name": column(header, "name", "control"),
        "kind": column(header, "kind"),
        "left": column(header, "left"),
        "top": column(header, "top"),
        "width": column(header, "width"),
        "height": column(header, "height"),
        "box": column(header, "width x height") if "width" not in header else None,
        "style": column(header, "style"),
        "colour": column(header, "colour"),
        "bold": column(header, "bold"),
        "lines": column(header, "lines"),
        "text": column(header, "text", "text or caption", "text and notes"),
        "fontsize": None,
    }
    # "size" is the box ("52 x 18") beside a style, the font size beside width and height.
    if "size" in header:
        if cols["width"] is None:
            cols["box"] = header.index("size")
        else:
            cols["fontsize"] = header.index("size")
    whole_form = cols["kind"] is None
    out = []
    for number, cells in rows:
        where = "line %d" % number
        if len(cells) != len(header):
            warn("%s: %d cells where the header has %d, row left out" % (where, len(cells), len(header)))
            continue
        number_col = column(header, "#", "no.")
        if number_col is not None and not cells[number_col].strip():
            continue  # a sub-heading row such as "*created by ...*"
        name = name_of(cells[cols["name"]])
        if not re.match(r"^\w+$", name):
            warn("%s: no element name, row left out" % where)
            continue
        if is_button(cells, cols):
            continue
        if whole_form:
            kind, style, colour = whole_style(cells[cols["style"]], where)
        else:
            kind, style, colour = integer_style(cells, cols, where)
        left, top = cells[cols["left"]].strip(), cells[cols["top"]].strip()
        if cols["box"] is not None:
            box = re.match(r"\s*(-?\d+)\s*x\s*(-?\d+)", cells[cols["box"]])
            if not box:
                warn("%s: size not understood: %s" % (where, cells[cols["box"]].strip()))
                continue
            width, height = box.groups()
        else:
            width, height = cells[cols["width"]].strip(), cells[cols["height"]].strip()
        fields = [kind, name, left, top, width, height]
        if kind == "text":
            fields += [style, colour, text_of(cells[cols["text"]], where)]
        elif kind == "line":
            fields += ["", colour]
        out.append("\t".join(fields))
    return out


def existing_header(path):
    if not path or not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("page\t"):
                return line.rstrip("\n")
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", help="markdown file holding the element table")
    parser.add_argument("--line", type=int, default=1, help="line at or before the table's header row")
    parser.add_argument("--header", help='"CLASS FAMILY WIDTH HEIGHT BACK NEXT", "-" for no neighbour')
    parser.add_argument("--out", help="page file to write (default: standard output)")
    args = parser.parse_args()

    if args.header:
        words = args.header.split()
        if len(words) != 6 or words[1] not in ("integer", "whole"):
            sys.exit("table_to_page: --header wants CLASS integer|whole WIDTH HEIGHT BACK NEXT")
        page_line = "\t".join(["page"] + words)
    else:
        page_line = existing_header(args.out)
        if not page_line:
            sys.exit("table_to_page: give --header (no page line in %s)" % args.out)

    with open(args.source, encoding="utf-8") as f:
        lines = f.read().split("\n")
    header, rows = read_table(lines, args.line)
    elements = convert(header, rows)

    text = "\n".join([
        "# Worked-example page: the format is described in README.md beside this file.",
        "# page\tclass\tfamily\twidth\theight\tback\tnext",
        page_line,
        "# kind\tname\tx\ty\tw\th\tstyle\tcolour\ttext",
    ] + elements) + "\n"
    if args.out:
        with open(args.out, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print("table_to_page: %d elements written to %s" % (len(elements), args.out), file=sys.stderr)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
