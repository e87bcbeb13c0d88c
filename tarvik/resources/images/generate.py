#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
"""Writes Tarvik's toolbar bitmap and icons from their character pictures.

Each picture is a text file in this folder: lines starting with ';' are comments, the other
non-empty lines are rows of pixels, one character per palette entry (see CHARS). The toolbar
source holds its 16 x 15 images one under the other; they are placed side by side.

The icons are named as the desktop looks them up: "tarvik" for the program (icon 1) and
"application-x-tarvik" for its list files (icon 2).

    generate.py          write toolbar.bmp/.png/.xpm and the icons' .ico/.png/.xpm
    generate.py --check  fail when a written file differs from what its source gives
"""
import pathlib
import struct
import sys
import zlib

# The 16-colour palette of the toolbar bitmap and the icons, in index order.
PALETTE = [
    (0, 0, 0), (191, 0, 0), (0, 191, 0), (191, 191, 0), (0, 0, 191), (191, 0, 191), (0, 191, 191),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# One character per palette entry: capitals are the bright colours, small letters the dark ones.
CHARS = "#rgybmc.+RGYBMCW"
TRANSPARENT = "~"  # icons only: the desktop shows through

HERE = pathlib.Path(__file__).resolve().parent


def read_rows(name):
    rows = []
    for line in (HERE / name).read_text(encoding="ascii").splitlines():
        if line.startswith(";") or not line.strip():
            continue
        for ch in line:
            if ch not in CHARS and ch != TRANSPARENT:
                raise SystemExit(f"{name}: unknown pixel {ch!r} in {line!r}")
        rows.append(line)
    return rows


def check_size(name, rows, width, height):
    if len(rows) != height or any(len(r) != width for r in rows):
        raise SystemExit(f"{name}: expected {height} rows of {width} pixels")


def toolbar_rows(name, count, width, height):
    rows = read_rows(name)
    check_size(name, rows, width, height * count)
    images = [rows[i * height:(i + 1) * height] for i in range(count)]
    return ["".join(image[y] for image in images) for y in range(height)]


def index_of(ch):
    return 0 if ch == TRANSPARENT else CHARS.index(ch)


def dib_pixels(rows):
    """4-bit pixels, bottom row first, each row padded to 4 bytes."""
    out = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for x in range(0, len(row), 2):
            line.append(index_of(row[x]) << 4 | index_of(row[x + 1]))
        line.extend(b"\0" * (-len(line) % 4))
        out += line
    return bytes(out)


def and_mask(rows):
    """1 bit per pixel, set where the icon is transparent, bottom row first, rows padded to 4 bytes."""
    out = bytearray()
    for row in reversed(rows):
        bits = 0
        for ch in row:
            bits = bits << 1 | (ch == TRANSPARENT)
        line = bits.to_bytes(len(row) // 8, "big")
        out += line + b"\0" * (-len(line) % 4)
    return bytes(out)


def palette_bytes():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)


def info_header(width, height, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size, 0, 0, 16, 0)


def bmp(rows):
    pixels = dib_pixels(rows)
    offset = 14 + 40 + 64
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info_header(len(rows[0]), len(rows), len(pixels)) + palette_bytes() + pixels


def ico(rows):
    width, height = len(rows[0]), len(rows)
    body = dib_pixels(rows) + and_mask(rows)
    image = info_header(width, height * 2, len(body)) + palette_bytes() + body
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 22) + image


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = bytearray()
    for row in rows:
        raw.append(0)
        for ch in row:
            raw += bytes(PALETTE[index_of(ch)]) + bytes([0 if ch == TRANSPARENT else 255])
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def xpm(name, rows):
    """The picture as C source that the program compiles in: Qt reads XPM without its image plugins."""
    used = sorted(set("".join(rows)), key=lambda ch: (ch == TRANSPARENT, CHARS.find(ch)))
    colours = ['"%s c %s"' % (ch, "None" if ch == TRANSPARENT else "#%02X%02X%02X" % PALETTE[index_of(ch)]) for ch in used]
    lines = ['"%d %d %d 1"' % (len(rows[0]), len(rows), len(used))] + colours + ['"%s"' % row for row in rows]
    return ("/* XPM */\n/* SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers */\n"
            "/* SPDX-License-Identifier: MIT */\n/* Written by generate.py from %s.txt. */\n"
            "static const char* const %s_xpm[] = {\n%s};\n" % (name, name.replace("-", "_"), ",\n".join(lines) + "\n")).encode("ascii")


def outputs():
    toolbar = toolbar_rows("toolbar.txt", count=11, width=16, height=15)
    files = {"toolbar.bmp": bmp(toolbar), "toolbar.png": png(toolbar), "toolbar.xpm": xpm("toolbar", toolbar)}
    for name in ("tarvik", "application-x-tarvik"):
        rows = read_rows(name + ".txt")
        check_size(name, rows, 32, 32)
        files[name + ".ico"] = ico(rows)
        files[name + ".png"] = png(rows)
        files[name + ".xpm"] = xpm(name, rows)
    return files


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, data in outputs().items():
        path = HERE / name
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(name)
        else:
            path.write_bytes(data)
    if stale:
        raise SystemExit("out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
