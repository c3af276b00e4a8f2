#!/usr/bin/env python3
"""Writes the pictures of the end-of-level offer of the unfound hidden words: the empty letter
circle of a hidden word (Sprites/Game/AcquisitionLetterCircle.png, a white ring the code
tints) and the advertisement icon of its buttons (Sprites/UI/Advertisement.png, a play mark on
a screen). Plain Python: PNGs are written with zlib by uisprites.png."""

import math
import os

from uisprites import RES, WHITE, coverage, png, rounded_box


def write_sprites():
    size = 96
    centre = size / 2

    def ring(x, y):
        r = math.hypot(x + 0.5 - centre, y + 0.5 - centre)
        # Outer edge at 44, a 7-pixel band: the inside stays clear.
        return (*WHITE, round(255 * coverage(max(r - 44, 37 - r))))

    png(os.path.join(RES, "Sprites", "Game", "AcquisitionLetterCircle.png"), size, size, ring)

    def advertisement(x, y):
        screen = rounded_box(x, y, size, 72 * size // 96, 12)
        px, py = x + 0.5 - centre, y + 0.5 - 36
        # A triangle pointing right in the middle of the screen.
        triangle = max(-px - 14, (px * 0.5 + abs(py) * 0.866) - 12)
        inside = triangle < 0
        a = coverage(screen) if y < 72 else 0.0
        colour = WHITE if inside else (66, 133, 244)
        return (*colour, round(255 * a))

    png(os.path.join(RES, "Sprites", "UI", "Advertisement.png"), size, 72, advertisement)


if __name__ == "__main__":
    write_sprites()
