#!/usr/bin/env python3
"""Renders the vector art under tools/content/svg to the game's sprites with librsvg's
rsvg-convert (Debian librsvg2-bin), at the size each sprite has at the reference width 1080.

The SVG sources take their colours and shapes from ui/Style.h: every `Engine::Color name{r, g,
b, a}` there is the token {{snake_name}} (#rrggbb) with {{snake_name_alpha}}, every `float name
= v` is {{snake_name}}. Text in a source is set in the game's type family (Manrope from
fonts-manrope), found by fontconfig."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SVG = os.path.join(HERE, "svg")
SPRITES = os.path.join(ROOT, "resources", "Sprites")
STYLE = os.path.join(ROOT, "ui", "Style.h")

# source, sprite (under resources/Sprites), width, height
SPRITE_TABLE = [
    ("RingPlate", "Game/RingPlate", 720, 720),
    ("LetterCircle", "Game/LetterCircle", 256, 256),
    ("CrosswordCellClosed", "Game/CrosswordCellClosed", 128, 128),
    ("HintIconLight", "Game/HintIconLight", 128, 128),
    ("HintIconLightRewarded", "Game/HintIconLightRewarded", 128, 128),
    ("HintIconHammer", "Game/HintIconHammer", 128, 128),
    ("HintIconZipper", "Game/HintIconZipper", 128, 128),
    ("TutorialHand", "Game/TutorialHand", 128, 160),
    ("ButtonRound", "UI/ButtonRound", 160, 160),
    ("Panel", "UI/Panel", 260, 100),
    ("Pill", "UI/Pill", 260, 100),
    ("Back", "UI/Icons/Back", 128, 128),
    ("Settings", "UI/Icons/Settings", 128, 128),
    ("Shuffle", "UI/Icons/Shuffle", 128, 128),
    ("Cancel", "UI/Icons/Cancel", 128, 128),
    ("Ok", "UI/Icons/Ok", 128, 128),
    ("Coin", "UI/Icons/Coin", 128, 128),
    ("AddCoins", "UI/Icons/AddCoins", 128, 128),
    ("Dictionary", "UI/Icons/Dictionary", 128, 128),
    ("Star", "UI/Icons/Star", 128, 128),
    ("ButtonLeft", "UI/ButtonLeft", 48, 96),
    ("ButtonMiddle", "UI/ButtonMiddle", 8, 96),
    ("ButtonRight", "UI/ButtonRight", 48, 96),
    ("ButtonClose", "UI/ButtonClose", 96, 96),
    ("WindowFrame", "UI/WindowFrame", 832, 832),
    ("TitleIcon", "UI/TitleIcon", 160, 160),
    ("HiddenWordsTitle", "Game/HiddenWordsTitle", 160, 160),
    ("AdditionalWordsButton", "Game/AdditionalWordsButton", 240, 120),
    ("ChestMain", "Game/ChestMain", 480, 140),
    ("ChestIntermediate", "Game/ChestIntermediate", 480, 140),
    ("TournamentChest", "UI/TournamentChest", 360, 100),
    ("DailyWordChest", "UI/MainMenu/DailyWordChest", 480, 140),
    ("StarChest", "UI/MainMenu/StarChest", 480, 160),
    ("DailyWordCellClosed", "UI/MainMenu/DailyWordCellClosed", 128, 128),
    ("DailyWordCellOpened", "UI/MainMenu/DailyWordCellOpened", 128, 128),
    ("DailyWordIcon", "UI/MainMenu/DailyWordIcon", 128, 128),
    ("DailyWordTitle", "UI/MainMenu/DailyWordTitle", 160, 160),
    ("TournamentStars", "UI/MainMenu/TournamentStars", 128, 128),
    ("TournamentLetters", "UI/MainMenu/TournamentLetters", 128, 128),
    ("TournamentHiddenWords", "UI/MainMenu/TournamentHiddenWords", 128, 128),
    ("TitleTournamentStars", "UI/MainMenu/TitleTournamentStars", 160, 160),
    ("TitleTournamentLetters", "UI/MainMenu/TitleTournamentLetters", 160, 160),
    ("TitleTournamentHiddenWords", "UI/MainMenu/TitleTournamentHiddenWords", 160, 160),
    ("CounterStars", "UI/MainMenu/CounterStars", 64, 64),
    ("CounterLetters", "UI/MainMenu/CounterLetters", 64, 64),
    ("CounterHiddenWords", "UI/MainMenu/CounterHiddenWords", 64, 64),
    ("CounterExperience", "UI/MainMenu/CounterExperience", 64, 64),
    ("RatingButton", "UI/MainMenu/RatingButton", 160, 160),
    ("RatingTitle", "UI/MainMenu/RatingTitle", 160, 160),
    ("BackgroundsIcon", "UI/MainMenu/BackgroundsIcon", 128, 128),
    ("PromoIcon", "UI/MainMenu/PromoIcon", 128, 128),
    ("StarBar", "UI/MainMenu/StarBar", 760, 80),
    ("StarBarFill", "UI/MainMenu/StarBarFill", 260, 100),
    ("Multiplier", "UI/MainMenu/Multiplier", 96, 96),
    ("Tab", "UI/MainMenu/Tab", 260, 100),
    ("InputField", "UI/MainMenu/InputField", 520, 100),
    ("TableRow", "UI/MainMenu/TableRow", 640, 72),
    ("PrizeMark", "UI/MainMenu/PrizeMark", 64, 64),
    ("Logo", "UI/Logo", 1800, 450),
    ("Backdrop", "UI/Backdrop", 540, 960),
    ("VictoryTitle", "Victory/Title", 2400, 220),
    ("VictoryCoins", "Victory/Coins", 128, 128),
    ("VictoryStars", "Victory/Stars", 128, 128),
    ("VictoryLetter", "Victory/Letter", 128, 128),
    ("VictoryAdditionalWords", "Victory/AdditionalWords", 160, 120),
    ("VictoryExperience", "Victory/Experience", 96, 96),
    ("Sounds", "UI/Sounds", 80, 80),
    ("Music", "UI/Music", 80, 80),
    ("ShopTile", "Shop/Tile", 368, 472),
    ("ShopPassPlate", "Shop/PassPlate", 768, 300),
    ("ShopBundle1", "Shop/Bundle1", 288, 288),
    ("ShopBundle2", "Shop/Bundle2", 288, 288),
    ("ShopBundle3", "Shop/Bundle3", 288, 288),
    ("ShopBundle4", "Shop/Bundle4", 288, 288),
    ("ShopBundle5", "Shop/Bundle5", 288, 288),
    ("ShopBundle6", "Shop/Bundle6", 288, 288),
    ("ShopAdvertisement", "Shop/Advertisement", 288, 288),
    ("ShopWatchAdIcon", "Shop/WatchAdIcon", 178, 128),
    ("VideoOff", "UI/Icons/VideoOff", 128, 128),
    ("PassCurrency", "Shop/PassCurrency", 128, 128),
    ("ShopChest", "Shop/Chest", 128, 128),
    ("Highlight", "UI/Highlight", 256, 256),
    ("Plate", "UI/Plate", 120, 120),
    ("Banner", "UI/Banner", 240, 120),
    ("Ribbon", "UI/Ribbon", 1100, 220),
    ("VictoryCard", "Victory/Card", 160, 200),
    ("DictionaryCrosswordMeanings", "Game/DictionaryCrosswordMeanings", 128, 128),
    ("DictionaryHiddenMeanings", "Game/DictionaryHiddenMeanings", 128, 128),
    ("DictionaryPlaceholder", "Game/DictionaryPlaceholder", 420, 64),
    ("GiftCoins", "UI/Gifts/Coins", 256, 256),
    ("GiftDailyWordLetter", "UI/Gifts/DailyWordLetter", 256, 256),
    ("GiftLightHint", "UI/Gifts/LightHint", 256, 256),
    ("GiftHammerHint", "UI/Gifts/HammerHint", 256, 256),
    ("GiftZipperHint", "UI/Gifts/ZipperHint", 256, 256),
    ("GiftExperience", "UI/Gifts/Experience", 256, 256),
    ("BackgroundsChest", "Backgrounds/Chest", 480, 140),
    ("BackgroundsLocked", "Backgrounds/Locked", 144, 256),
    ("BackgroundsLoading", "Backgrounds/Loading", 144, 256),
    ("BackgroundsFrame", "Backgrounds/Frame", 152, 272),
    ("BattlePassCoin", "BattlePass/Coin", 128, 128),
    ("BattlePassLight", "BattlePass/Light", 128, 128),
    ("BattlePassHammer", "BattlePass/Hammer", 128, 128),
    ("BattlePassZipper", "BattlePass/Zipper", 128, 128),
    ("BattlePassReward", "BattlePass/Reward", 240, 240),
    ("BattlePassReceived", "BattlePass/Received", 64, 64),
]


def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def style_tokens(path=STYLE):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    tokens = {}
    for name, body in re.findall(r"Engine::Color\s+(\w+)\{([^}]*)\}", text):
        r, g, b, a = (float(v.strip().rstrip("f")) for v in body.split(","))
        tokens[snake(name)] = "#%02x%02x%02x" % tuple(round(255 * c) for c in (r, g, b))
        tokens[snake(name) + "_alpha"] = "%g" % a
    for name, value in re.findall(r"float\s+(\w+)\s*=\s*([0-9.]+)f;", text):
        tokens[snake(name)] = value
    return tokens


def fill(source, tokens):
    def token(match):
        key = match.group(1)
        if key not in tokens:
            raise SystemExit("svgsprites: %s names {{%s}}, which ui/Style.h does not hold" % (source, key))
        return tokens[key]
    with open(os.path.join(SVG, source + ".svg"), encoding="utf-8") as f:
        return re.sub(r"\{\{(\w+)\}\}", token, f.read())


def render(svg_text, out_path, width, height):
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg_text)
        temp = f.name
    try:
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png", "-o", out_path, temp],
                       check=True)
    finally:
        os.unlink(temp)


def main():
    if not shutil.which("rsvg-convert"):
        sys.exit("svgsprites: rsvg-convert is missing; install librsvg2-bin (scripts/deps)")
    tokens = style_tokens()
    for source, sprite, width, height in SPRITE_TABLE:
        render(fill(source, tokens), os.path.join(SPRITES, sprite + ".png"), width, height)


if __name__ == "__main__":
    main()
