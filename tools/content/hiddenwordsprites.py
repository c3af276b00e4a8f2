#!/usr/bin/env python3
"""Writes the game scene's hidden-words pictures: the bar's small chest strip
Sprites/Game/ChestIntermediate.png and the main chest strip Sprites/Game/ChestMain.png with their
descriptors Skeletons/ChestIntermediate.json and Skeletons/ChestMain.json ("idle", "OnExtraCollect",
"OnPrize", "OnPrizeJump"), and the "+" button strip Sprites/Game/AdditionalWordsButton.png with
Skeletons/AdditionalWordsButton.json ("idle", "find"). Plain Python: PNGs are written with zlib by
uisprites.png."""

import json
import math
import os

from uisprites import RES, coverage, png, rounded_box

CHEST_W, CHEST_H = 160, 140
BUTTON = 120


def chest_pixel(frame, lx, y, body_colour, lid_colour, band_colour):
    # Frame 0 closed, 1 the lid lifting with a glint, 2 open with its light.
    lift = (0, 10, 30)[frame]
    body = rounded_box(lx - 12, y - 62, CHEST_W - 24, 70, 10)
    lid = rounded_box(lx - 8, y - 24 + lift, CHEST_W - 16, 46, 16)
    band = rounded_box(lx - CHEST_W / 2 + 12, y - 58, 24, 78, 4)
    glow = math.hypot(lx + 0.5 - CHEST_W / 2, y + 0.5 - 62) - (0, 26, 46)[frame]
    if band < 0 and body < 0:
        return (*band_colour, 255)
    if body < 0.5:
        return (*body_colour, round(255 * coverage(body)))
    if lid < 0.5:
        return (*lid_colour, round(255 * coverage(lid)))
    if frame and glow < 0:
        return (255, 236, 140, round(255 * min(1.0, -glow / 12)))
    return (0, 0, 0, 0)


def write_chest(name, body_colour, lid_colour, band_colour):
    frames = 3
    def pixel(x, y):
        frame, lx = divmod(x, CHEST_W)
        return chest_pixel(frame, lx, y, body_colour, lid_colour, band_colour)
    png(os.path.join(RES, "Sprites", "Game", name + ".png"), frames * CHEST_W, CHEST_H, pixel)
    animations = [
        {"name": "idle", "duration": 1.0, "frames": [0, 0]},
        {"name": "OnExtraCollect", "duration": 0.4, "frames": [0, 1]},
        {"name": "OnPrize", "duration": 0.5, "frames": [0, 2]},
        # Longer than the jump's move, so the chest lands before it is done.
        {"name": "OnPrizeJump", "duration": 0.8, "frames": [2, 2]},
    ]
    write_descriptor(name, CHEST_W, CHEST_H, "Sprites/Game/" + name, frames, animations)


def write_button():
    frames = 2
    def pixel(x, y):
        frame, lx = divmod(x, BUTTON)
        d = math.hypot(lx + 0.5 - BUTTON / 2, y + 0.5 - BUTTON / 2) - (54 if frame else 50)
        bar_h = rounded_box(lx - 30, y - 52, 60, 16, 6)
        bar_v = rounded_box(lx - 52, y - 30, 16, 60, 6)
        if min(bar_h, bar_v) < 0.5:
            a = coverage(min(bar_h, bar_v))
            return (255, 255, 255, 255) if a >= 1 else (255, 255, 255, round(255 * max(a, coverage(d))))
        colour = (255, 180, 64) if frame else (229, 149, 44)
        return (*colour, round(255 * coverage(d)))
    png(os.path.join(RES, "Sprites", "Game", "AdditionalWordsButton.png"), frames * BUTTON, BUTTON, pixel)
    animations = [
        {"name": "idle", "duration": 1.0, "frames": [0, 0]},
        {"name": "find", "duration": 0.5, "frames": [0, 1]},
    ]
    write_descriptor("AdditionalWordsButton", BUTTON, BUTTON, "Sprites/Game/AdditionalWordsButton", frames, animations)


def write_descriptor(name, width, height, sprite, frames, animations):
    path = os.path.join(RES, "Skeletons", name + ".json")
    with open(path, "w") as f:
        json.dump({"width": width, "height": height, "sprite": sprite, "frameCount": frames, "animations": animations},
                  f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write_chest("ChestIntermediate", (150, 92, 40), (196, 128, 52), (120, 120, 135))
    write_chest("ChestMain", (176, 104, 34), (232, 164, 48), (250, 206, 80))
    write_button()
