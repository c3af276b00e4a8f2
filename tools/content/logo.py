#!/usr/bin/env python3
"""Writes the loading screen's logo descriptor, Skeletons/Logo.json: for each language a
"Start", a looping "Idle" and an "End" animation of about a second, each showing its
language's frame of the strip Sprites/UI/Logo.png (the game's name in the display font beside
its mark, drawn from svg/Logo.svg by svgsprites.py)."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from generate import RES  # noqa: E402

LANGS = ["EN", "RU"]
# name suffix, seconds
ANIMATIONS = [("Start", 1.0), ("Idle", 1.0), ("End", 1.0)]
WIDTH, HEIGHT = 600, 300
SPRITE = "Sprites/UI/Logo"


def descriptor():
    return {
        "width": WIDTH,
        "height": HEIGHT,
        "sprite": SPRITE,
        "frameCount": len(LANGS),
        "animations": [{"name": f"{lang}{suffix}", "duration": seconds, "frames": [frame, frame]}
                       for frame, lang in enumerate(LANGS) for suffix, seconds in ANIMATIONS],
    }


def main():
    path = os.path.join(RES, "Skeletons", "Logo.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(descriptor(), f, indent=2)
        f.write("\n")
    print(f"wrote {path}")


if __name__ == "__main__":
    main()
