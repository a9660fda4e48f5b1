#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Kronavel's icon from its dial and writes it as SVG and as PNGs for the hicolor theme.

The icon is the clock face as the program paints it: the blue dial ring on black, the sixty
minute ticks (yellow at the hours, blue between), the yellow hour, green minute and white second
hands at ten past ten, and the grey hub. Proportions follow the face layout: the dial is 0.8 of
the window's width, the ticks run from 0.7 to 0.8 of its radius, the hands reach 0.45, 0.6 and
0.7 of it.

Usage: packaging/make-icons.py   (needs rsvg-convert from the librsvg2-bin package)
Writes packaging/icons/kronavel.svg and packaging/icons/<n>x<n>/kronavel.png.
"""
import math
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "icons")
SIZES = [16, 22, 24, 32, 48, 64, 128, 256]

VIEW = 256.0
CENTRE = VIEW / 2
# The icon lets the dial fill more of the square than the window does, so that it reads at 16 px.
RADIUS = VIEW * 0.46


def rgb(r, g, b):
    return f"#{r:02x}{g:02x}{b:02x}"


def point(mark, factor):
    """Minute mark 0..60, clockwise from 12 o'clock, on the circle of factor x the dial radius."""
    t = mark / 60 * 2 * math.pi
    return CENTRE + math.sin(t) * RADIUS * factor, CENTRE - math.cos(t) * RADIUS * factor


def line(p, q, colour, width, cap="round"):
    return (f'<line x1="{p[0]:.2f}" y1="{p[1]:.2f}" x2="{q[0]:.2f}" y2="{q[1]:.2f}" '
            f'stroke="{colour}" stroke-width="{width}" stroke-linecap="{cap}"/>')


def svg():
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{int(VIEW)}" height="{int(VIEW)}" '
        f'viewBox="0 0 {int(VIEW)} {int(VIEW)}">',
        "<title>Kronavel</title>",
        f'<rect x="0" y="0" width="{int(VIEW)}" height="{int(VIEW)}" rx="36" fill="#000000"/>',
    ]
    for i in range(1, 61):
        hour = i % 5 == 0
        colour = rgb(255, 255, 0) if hour else rgb(0, 0, 255)
        parts.append(line(point(i, 0.66 if hour else 0.72), point(i, 0.82), colour, 8 if hour else 4, "butt"))
    parts.append(f'<circle cx="{CENTRE}" cy="{CENTRE}" r="{RADIUS * 0.93:.2f}" fill="none" '
                 f'stroke="{rgb(0, 0, 192)}" stroke-width="12"/>')
    centre = (CENTRE, CENTRE)
    # Ten past ten and a few seconds: the hour hand one minute mark at a time, as on the dial.
    parts.append(line(centre, point(10 * 5 + round(8 / 12), 0.45), rgb(255, 255, 0), 16))
    parts.append(line(centre, point(8, 0.6), rgb(0, 255, 0), 10))
    parts.append(line(centre, point(37, 0.7), rgb(255, 255, 255), 4))
    parts.append(f'<circle cx="{CENTRE}" cy="{CENTRE}" r="13" fill="{rgb(64, 64, 64)}" stroke="#000000" stroke-width="2"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, "kronavel.svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg())
    for n in SIZES:
        folder = os.path.join(OUT, f"{n}x{n}")
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(n), "-h", str(n), "-o", os.path.join(folder, "kronavel.png"), path],
                       check=True)


if __name__ == "__main__":
    main()
