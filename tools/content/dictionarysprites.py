#!/usr/bin/env python3
"""Writes the word-meaning dictionary's pictures under Sprites/Game: the circle that stands for
a letter of a closed word (white, painted by the code) and the advertisement icon of a closed
meaning (a white play triangle on a green disc); the meaning buttons' icons are vector art of
svgsprites.py. Plain Python: PNGs are written with zlib by uisprites.png."""

import math
import os

from uisprites import RES, WHITE, coverage, png, shape

GREEN = (76, 175, 80)


def write_sprites():
    game = os.path.join(RES, "Sprites", "Game")
    png(os.path.join(game, "DictionaryCircle.png"), 64, 64,
        shape(WHITE, lambda x, y: math.hypot(x + 0.5 - 32, y + 0.5 - 32) - 30))

    def advertisement(x, y):
        cx, cy = x + 0.5 - 48, y + 0.5 - 48
        disc = coverage(math.hypot(cx, cy) - 46)
        # A triangle pointing right, its centre a little right of the disc's.
        px = cx + 4
        edges = (-px - 16, 0.5 * px + 0.866 * cy - 16, 0.5 * px - 0.866 * cy - 16)
        inside = max(edges) < 0
        colour = WHITE if inside else GREEN
        return (*colour, round(255 * disc))
    png(os.path.join(game, "DictionaryAdvertisement.png"), 96, 96, advertisement)


if __name__ == "__main__":
    write_sprites()
