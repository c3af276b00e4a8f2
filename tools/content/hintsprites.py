#!/usr/bin/env python3
"""Writes the strips of the three hint animations under Sprites/Game (HintLight, HintHammer,
HintZipper) and their descriptors under Skeletons: each plays its strip once as "animation" and
fires "open" when the letter opens. Reuses the PNG writer of uisprites.py; plain Python."""

import json
import math
import os

from uisprites import RES, coverage, png, rounded_box

FRAMES = 8


def strip(name, size, duration, open_time, frame_pixel):
    def pixel(x, y):
        f, lx = divmod(x, size)
        return frame_pixel(f / (FRAMES - 1), lx + 0.5 - size / 2, y + 0.5 - size / 2, size)
    png(os.path.join(RES, "Sprites", "Game", f"{name}.png"), FRAMES * size, size, pixel)
    with open(os.path.join(RES, "Skeletons", f"{name}.json"), "w") as f:
        json.dump({"width": size, "height": size, "sprite": f"Sprites/Game/{name}", "frameCount": FRAMES,
                   "animations": [{"name": "animation", "duration": duration, "frames": [0, FRAMES - 1],
                                   "events": [{"name": "open", "time": open_time}]}]}, f, indent=1)
        f.write("\n")


def light(t, cx, cy, size):
    # A burst of rays that grows to its full size and fades out at the end.
    r = math.hypot(cx, cy)
    reach = size / 2 * min(1.0, 0.4 + t)
    ray = (math.cos(8 * math.atan2(cy, cx) + t * 2) + 1) / 2
    glow = max(0.0, 1 - r / reach) * (0.5 + 0.5 * ray)
    fade = 1.0 if t < 0.75 else (1 - t) / 0.25
    return (255, 240, 150, round(255 * min(1.0, glow * 1.6) * fade))


def box(x, y, bx, by, w, h, r):
    """Signed distance of the point (x, y) to a w x h box centred at (bx, by)."""
    return rounded_box(x - bx + w / 2 - 0.5, y - by + h / 2 - 0.5, w, h, r)


def hammer(t, cx, cy, size):
    # The hammer turns about its grip: raised, down onto the cell, raised again.
    angle = math.radians(-45 + 45 * math.sin(math.pi * min(1.0, t * 1.6)))
    gx, gy = cx - 25, cy - 70
    x = gx * math.cos(angle) - gy * math.sin(angle)
    y = gx * math.sin(angle) + gy * math.cos(angle) + 70
    x += 25
    head = box(x, y, 0, -50, 120, 56, 10)
    handle = box(x, y, 0, 20, 18, 110, 6)
    d = min(head, handle)
    c = (150, 104, 70) if head < handle else (210, 170, 110)
    fade = 1.0 if t < 0.8 else (1 - t) / 0.2
    return (*c, round(255 * coverage(d) * fade))


def zipper(t, cx, cy, size):
    # A bright flier: a disc with a zig-zag bolt that pulses while it flies.
    r = math.hypot(cx, cy)
    radius = size * (0.3 + 0.04 * math.sin(t * math.pi * 4))
    disc = coverage(r - radius)
    bolt = abs(cx - 12 * math.copysign(1, math.sin(cy / 14))) - 9 if abs(cy) < radius * 0.8 else 1.0
    c = (255, 250, 210) if bolt < 0 else (70, 150, 240)
    halo = max(0.0, 1 - (r - radius) / (size * 0.18)) * 0.5 if r > radius else 0.0
    a = max(disc, halo)
    return (*c, round(255 * a))


if __name__ == "__main__":
    strip("HintLight", 220, 1.0, 0.5, light)
    strip("HintHammer", 240, 0.9, 0.45, hammer)
    strip("HintZipper", 160, 1.0, 0.6666667, zipper)
