#!/usr/bin/env python3
"""Writes the descriptors of the main menu's chest strips that svgsprites.py draws:
Skeletons/DailyWordChest.json and Skeletons/TournamentChest.json ("idle", "OnExtraCollect",
"OnPrize", "OnPrizeJump") and Skeletons/StarChest.json ("idle", "OnStarsCollect", "OnPrize",
"OnPrizeJump"). Each strip has three frames: closed, lit up, open. Plain Python."""

from hiddenwordsprites import write_descriptor


def chest_animations(collect):
    return [
        {"name": "idle", "duration": 1.0, "frames": [0, 0]},
        {"name": collect, "duration": 0.4, "frames": [0, 1]},
        {"name": "OnPrize", "duration": 0.5, "frames": [0, 2]},
        # Longer than the jump's move, so the chest lands before it is done.
        {"name": "OnPrizeJump", "duration": 0.8, "frames": [2, 2]},
    ]


if __name__ == "__main__":
    write_descriptor("DailyWordChest", 160, 140, "Sprites/UI/MainMenu/DailyWordChest", 3, chest_animations("OnExtraCollect"))
    # Square: the star chest scales its height by its width's share of its height.
    write_descriptor("StarChest", 160, 160, "Sprites/UI/MainMenu/StarChest", 3, chest_animations("OnStarsCollect"))
    write_descriptor("TournamentChest", 120, 100, "Sprites/UI/TournamentChest", 3, chest_animations("OnExtraCollect"))
