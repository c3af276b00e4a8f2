#!/usr/bin/env python3
"""Writes the levels of both languages, their tournament data, the word-meaning dictionaries
and the level manifest. Shipped levels are kept as they are: only missing levels are made."""

import argparse
import os
import random
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from layout import lay_out, to_level_words  # noqa: E402
from levelfmt import Level, check_level, composable  # noqa: E402
from wordlists import WORDS_DIR, Vocabulary, fold_ru, read_words  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "resources")
POOLS = {"EN": 8, "RU": 6}
MANIFEST = os.path.join(ROOT, "tests", "game", "content", "LevelManifest.txt")
MAX_HIDDEN = 30


def level_path(lang, n):
    return os.path.join(RES, "Levels", lang, "Pools", str(POOLS[lang]), "Common", f"{n}.txt")


def plan(n, lang="EN"):
    """Ring size and the wanted number of crossword words (least, most) for level n."""
    size, least, most = base_plan(n)
    if lang == "RU" and n > 70:
        least -= 1  # Russian levels take nouns only: fewer words fit a ring
    return size, least, most


def base_plan(n):
    if n <= 2:
        return 3, 2, 2
    if n <= 5:
        return 3, 2, 3
    if n <= 15:
        return 4, 3, 4
    if n <= 35:
        return 5, 4, 5
    if n <= 70:
        return (6 if n % 3 == 0 else 5), 4, 6
    if n <= 130:
        return 6, 5, 7
    if n <= 200:
        return (7 if n % 2 == 0 else 6), 6, 8
    return (6 if n % 4 == 0 else 7), 6, min(10, 8 + (n - 200) // 60)


def drop_inflections(base, cands):
    """A grid with both "desert" and "deserts" is dull: keep one form of each word."""
    keep = set(cands) | {base}
    out = []
    for w in cands:
        if w.endswith("s") and w[:-1] in keep:
            continue
        if w + "s" == base:
            continue
        out.append(w)
    return out


def fnv1a64(data):
    h = 0xCBF29CE484222325
    for b in data:
        h ^= b
        h = (h * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return h


class Maker:
    def __init__(self, lang):
        self.lang = lang
        self.vocab = Vocabulary(lang)
        self.used_rings = set()
        self.usage = Counter()
        self.recent = []

    def note(self, level):
        self.used_rings.add("".join(sorted(level.letters)))
        for w in level.words:
            self.usage[w[0]] += 1
        self.recent = (self.recent + [w[0] for w in level.words])[-40:]

    def make(self, n):
        rng = random.Random(f"{self.lang}:{n}")
        size, least, most = plan(n, self.lang)
        # Rings of the planned size first; a smaller ring only when those run out.
        bases = []
        sizes = list(range(size, 2, -1))
        if n == 3:
            sizes.append(size + 1)  # when no small ring leaves a hidden word for the lesson
        for s in sizes:
            group = [w for w in self.vocab.crossword if len(w) == s]
            rng.shuffle(group)
            group.sort(key=lambda w: self.usage[w])
            # Then rings spelling a hidden word: the crossword still takes only curated words.
            extra = [w for w in self.vocab.hidden if len(w) == s and w not in self.vocab.meanings]
            rng.shuffle(extra)
            bases += group + extra
        for base in bases:
            key = "".join(sorted(base))
            if key in self.used_rings:
                continue
            ring = Counter(base)
            cands = [w for w in self.vocab.crossword if w != base and composable(w, ring)]
            cands = drop_inflections(base, cands)
            first = base
            if base not in self.vocab.meanings:
                cands.sort(key=lambda w: (-len(w), w))
                if not cands or len(cands[0]) < len(base) - 1:
                    continue
                first = cands.pop(0)
            if len(cands) + 1 < least:
                continue
            hidden_pool = [w for w in self.vocab.hidden if composable(w, ring)]
            if n == 3 and len(hidden_pool) <= least:
                continue
            # Words seen in the last few levels and often-used words go last.
            cands.sort(key=lambda w: (w in self.recent) * 3 + self.usage[w] * 0.5 + rng.random() * 2)
            target = min(most, len(cands) + 1)
            if n == 3:
                # The hidden-words lesson needs a word left outside the grid.
                target = min(target, len(hidden_pool) - 1)
            while target >= least:
                g = lay_out(first, cands, target, rng)
                if g is not None:
                    break
                target -= 1
            if g is None:
                continue
            width, height, words = to_level_words(g)
            in_grid = {w[0] for w in words}
            hidden = [w for w in hidden_pool if w not in in_grid]
            # Past the cap the short words go first: long ones are the better finds.
            hidden.sort(key=lambda w: (-len(w), w))
            hidden = sorted(hidden[:MAX_HIDDEN], key=lambda w: (len(w), w))
            if n == 3 and not hidden:
                continue
            letters = list(base)
            while True:
                rng.shuffle(letters)
                if "".join(letters) != base or len(set(letters)) == 1:
                    break
            return Level("".join(letters), width, height, words, hidden)
        raise SystemExit(f"{self.lang}: no level can be made for level {n}")


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--count", type=int, default=300, help="levels per language (default 300)")
    ap.add_argument("--lang", choices=["EN", "RU"], action="append", help="only this language")
    args = ap.parse_args()
    manifest = {}
    if os.path.exists(MANIFEST):
        for line in open(MANIFEST, encoding="utf-8"):
            p = line.split()
            if len(p) == 3:
                manifest[(p[0], int(p[1]))] = p[2]
    for lang in args.lang or ["EN", "RU"]:
        maker = Maker(lang)
        levels = []
        n = 1
        while n <= args.count or os.path.exists(level_path(lang, n)):
            path = level_path(lang, n)
            if os.path.exists(path):
                data = open(path, "rb").read()
                pinned = manifest.get((lang, n))
                if pinned is not None and pinned != f"{fnv1a64(data):016x}":
                    raise SystemExit(f"{path} differs from its manifest hash: shipped levels never change")
                level = Level.parse(data.decode("utf-8"))
            else:
                level = maker.make(n)
                faults = check_level(level, f"{lang} {n}")
                if faults:
                    raise SystemExit("\n".join(faults))
                os.makedirs(os.path.dirname(path), exist_ok=True)
                data = level.text().encode("utf-8")
                with open(path, "wb") as f:
                    f.write(data)
            manifest[(lang, n)] = f"{fnv1a64(data):016x}"
            maker.note(level)
            levels.append(level)
            n += 1
        write_tournament(lang, levels)
        write_dictionary(lang, maker.vocab, levels)
        write_daily_words(lang, maker.vocab)
        print(f"{lang}: {len(levels)} levels")
    os.makedirs(os.path.dirname(MANIFEST), exist_ok=True)
    with open(MANIFEST, "w", encoding="utf-8") as f:
        for (lang, n) in sorted(manifest, key=lambda k: (k[0], k[1])):
            f.write(f"{lang} {n} {manifest[(lang, n)]}\n")


def write_tournament(lang, levels):
    lines = ["tournamentLevelsInfo", "1"]
    records = []
    for n, level in enumerate(levels, start=1):
        if n < 11:
            continue
        letters = sum(len(w[0]) for w in level.words)
        records.append(f"{n} {len(level.words)} {letters} {len(level.hidden)}")
    lines.append(str(len(records)))
    lines += records
    path = os.path.join(RES, "Tournaments", "Levels", f"{lang}.txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def write_dictionary(lang, vocab, levels):
    used = {w[0] for level in levels for w in level.words}
    missing = sorted(used - set(vocab.meanings))
    if missing:
        raise SystemExit(f"{lang}: crossword words without a meaning: {' '.join(missing)}")
    path = os.path.join(RES, "Dictionaries", lang, f"{lang}.txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for word in sorted(vocab.meanings):
            f.write(f"{word}={vocab.meanings[word]}\n")


def write_daily_words(lang, vocab):
    fold = (lambda w: w) if lang == "EN" else fold_ru
    words = read_words(os.path.join(WORDS_DIR, f"daily_{lang.lower()}.txt"), fold)
    bad = [w for w in words if w not in vocab.meanings or not 4 <= len(w) <= 7]
    if bad:
        raise SystemExit(f"{lang}: daily words without a meaning or of a bad length: {' '.join(bad)}")
    path = os.path.join(RES, "DailyWords", f"{lang}.txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for word in words:
            f.write(f"{word}={vocab.meanings[word]}\n")


if __name__ == "__main__":
    main()
