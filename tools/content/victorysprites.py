#!/usr/bin/env python3
"""Writes the descriptor of the victory scene's star title, Skeletons/VictoryTitle.json
("1StarAppearing".."3StarAppearing" light the stars one after another, "1StartIdle".."3StartIdle"
hold them; frame f of the strip shows f lit stars). The strip Sprites/Victory/Title.png and the
prize icons under Sprites/Victory are drawn by svgsprites.py."""

import json
import os

from uisprites import RES

STAR_COUNT = 3
FRAME_W, FRAME_H = 600, 220


def write_title():
    frames = STAR_COUNT + 1
    animations = []
    for n in range(1, STAR_COUNT + 1):
        animations.append({"name": f"{n}StarAppearing", "duration": round(0.5 + 0.4 * n, 2), "frames": [0, n]})
    for n in range(1, STAR_COUNT + 1):
        animations.append({"name": f"{n}StartIdle", "duration": 1.0, "frames": [n, n]})
    path = os.path.join(RES, "Skeletons", "VictoryTitle.json")
    with open(path, "w") as f:
        json.dump({"width": FRAME_W, "height": FRAME_H, "sprite": "Sprites/Victory/Title", "frameCount": frames,
                   "animations": animations}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write_title()
