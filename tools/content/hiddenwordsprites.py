#!/usr/bin/env python3
"""Writes the game scene's hidden-words pictures: the bar's small chest strip
Sprites/Game/ChestIntermediate.png and the main chest strip Sprites/Game/ChestMain.png with their
descriptors Skeletons/ChestIntermediate.json and Skeletons/ChestMain.json ("idle", "OnExtraCollect",
"OnPrize", "OnPrizeJump"), and the "+" button strip Sprites/Game/AdditionalWordsButton.png with
Skeletons/AdditionalWordsButton.json ("idle", "find"). Plain Python: PNGs are written with zlib by
uisprites.png."""

import json
import os

from uisprites import RES

CHEST_W, CHEST_H = 160, 140
BUTTON = 120


def write_chest(name):
    frames = 3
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
    write_chest("ChestIntermediate")
    write_chest("ChestMain")
    write_button()
