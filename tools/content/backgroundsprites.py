#!/usr/bin/env python3
"""Writes Skeletons/BackgroundsChest.json, the descriptor of the background packs screen's gift
chest strip Sprites/Backgrounds/Chest.png that svgsprites.py draws ("idle", "OnExtraCollect",
"OnPrize", "OnPrizeJump"; three frames: closed, lit up, open). Plain Python."""

from hiddenwordsprites import CHEST_H, CHEST_W, write_descriptor

if __name__ == "__main__":
    write_descriptor("BackgroundsChest", CHEST_W, CHEST_H, "Sprites/Backgrounds/Chest", 3, [
        {"name": "idle", "duration": 1.0, "frames": [0, 0]},
        {"name": "OnExtraCollect", "duration": 0.4, "frames": [0, 1]},
        {"name": "OnPrize", "duration": 0.5, "frames": [0, 2]},
        # Longer than the flight to the screen's middle, so the chest lands before it is done.
        {"name": "OnPrizeJump", "duration": 0.8, "frames": [2, 2]},
    ])
