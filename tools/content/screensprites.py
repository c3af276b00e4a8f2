#!/usr/bin/env python3
"""Writes the pictures of the shared screens: the background vignette, the console button, and
the gift screen's rays strip with its descriptor (animations "appearing" and "idle"); the
prize pictures under Sprites/UI/Gifts are vector art of svgsprites.py. Reuses the PNG writer
of uisprites.py."""

import json
import math
import os

from uisprites import RES, coverage, png, rounded_box


def vignette():
    w, h = 108, 192
    def pixel(x, y):
        # Dark towards the edges, clear in the middle.
        dx, dy = (x + 0.5) / w * 2 - 1, (y + 0.5) / h * 2 - 1
        r = min(1.0, math.hypot(dx, dy) / math.sqrt(2))
        return (0, 0, 0, round(200 * max(0.0, r - 0.55) / 0.45))
    png(os.path.join(RES, "Sprites", "UI", "Vignette.png"), w, h, pixel)


def console_button():
    def pixel(x, y):
        d = rounded_box(x, y, 64, 64, 14)
        prompt = max(abs(x + 0.5 - 24 - abs(y + 0.5 - 32) * 0.8) - 4, abs(y + 0.5 - 32) - 12)
        bar = max(abs(x + 0.5 - 42) - 8, abs(y + 0.5 - 44) - 3)
        c = (230, 230, 230) if min(prompt, bar) < 0 else (40, 44, 52)
        return (*c, round(230 * coverage(d)))
    png(os.path.join(RES, "Sprites", "UI", "ButtonConsole.png"), 64, 64, pixel)


def rays():
    # Twelve frames: the first six grow the burst, the last six turn it.
    frames, size = 12, 160
    def pixel(x, y):
        f, lx = divmod(x, size)
        grow = min(1.0, (f + 1) / 6)
        turn = max(0, f - 6) * math.pi / 36
        cx, cy = lx + 0.5 - size / 2, y + 0.5 - size / 2
        r = math.hypot(cx, cy)
        ang = math.atan2(cy, cx) + turn
        ray = (math.cos(12 * ang) + 1) / 2
        a = ray * max(0.0, 1 - r / (size / 2 * grow)) if grow > 0 else 0.0
        return (255, 236, 150, round(200 * a))
    png(os.path.join(RES, "Sprites", "UI", "Rays.png"), frames * size, size, pixel)
    with open(os.path.join(RES, "Skeletons", "Rays.json"), "w") as f:
        json.dump({"width": size, "height": size, "sprite": "Sprites/UI/Rays", "frameCount": frames,
                   "animations": [{"name": "appearing", "duration": 0.5, "frames": [0, 5]},
                                  {"name": "idle", "duration": 1.5, "frames": [6, 11]}]}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    vignette()
    console_button()
    rays()
