#!/usr/bin/env python3
"""Writes the victory scene's pictures: the star title strip Sprites/Victory/Title.png with its
descriptor Skeletons/VictoryTitle.json ("1StarAppearing".."3StarAppearing" light the stars one
after another, "1StartIdle".."3StartIdle" hold them), and the prize icons under Sprites/Victory.
Plain Python: PNGs are written with zlib by uisprites.png."""

import json
import math
import os

from uisprites import RES, coverage, png, rounded_box

STAR_COUNT = 3
FRAME_W, FRAME_H = 600, 220
GOLD = (250, 196, 40)
DIM = (92, 96, 120)


def star_distance(cx, cy, radius):
    ang = math.atan2(cy, cx) + math.pi / 2
    k = (math.cos(5 * ang) + 1) / 2
    return math.hypot(cx, cy) - (radius * 0.45 + radius * 0.55 * k)


def title_pixel(x, y):
    # Frame f shows f lit stars of three; the middle one stands higher and larger.
    frame, lx = divmod(x, FRAME_W)
    for i in range(STAR_COUNT):
        centre_x = FRAME_W / 2 + (i - 1) * 190
        centre_y = 100 if i == 1 else 130
        radius = 88 if i == 1 else 70
        d = star_distance(lx + 0.5 - centre_x, y + 0.5 - centre_y, radius)
        a = coverage(d)
        if a > 0:
            colour = GOLD if i < frame else DIM
            return (*colour, round(255 * a))
    return (0, 0, 0, 0)


def write_title():
    frames = STAR_COUNT + 1
    png(os.path.join(RES, "Sprites", "Victory", "Title.png"), frames * FRAME_W, FRAME_H, title_pixel)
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


def write_icons():
    folder = os.path.join(RES, "Sprites", "Victory")

    def coins(x, y):
        d = math.hypot(x + 0.5 - 64, y + 0.5 - 64)
        a = coverage(d - 60)
        c = (255, 214, 90) if d < 44 else (226, 160, 30)
        return (*c, round(255 * a))
    png(os.path.join(folder, "Coins.png"), 128, 128, coins)

    def stars(x, y):
        return (*GOLD, round(255 * coverage(star_distance(x + 0.5 - 64, y + 0.5 - 66, 62))))
    png(os.path.join(folder, "Stars.png"), 128, 128, stars)

    def letter(x, y):
        d = rounded_box(x, y, 128, 128, 24)
        inner = rounded_box(x - 14, y - 14, 100, 100, 16)
        c = (255, 255, 255) if inner < 0 else (229, 149, 44)
        return (*c, round(255 * coverage(d)))
    png(os.path.join(folder, "Letter.png"), 128, 128, letter)

    def additional_words(x, y):
        # A chest-like box: a lid over a body, wider than high.
        body = rounded_box(x, y - 40, 160, 80, 12)
        lid = rounded_box(x, y, 160, 44, 16)
        if lid < 0:
            return (110, 180, 250, round(255 * coverage(lid)))
        return (52, 120, 214, round(255 * coverage(body)))
    png(os.path.join(folder, "AdditionalWords.png"), 160, 120, additional_words)

    def experience(x, y):
        cx, cy = x + 0.5 - 48, y + 0.5 - 48
        d = (abs(cx) + abs(cy)) / math.sqrt(2) - 30
        return (104, 212, 119, round(255 * coverage(d)))
    png(os.path.join(folder, "Experience.png"), 96, 96, experience)


if __name__ == "__main__":
    write_title()
    write_icons()
