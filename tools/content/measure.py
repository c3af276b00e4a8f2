#!/usr/bin/env python3
"""Measures what a player meets in the levels past the shipped 300, per language, against the
word lists of words/ (vocabulary, commonness floor, exclusion list):

- levels that refuse a vocabulary word their ring spells (neither in the grid nor hidden);
- levels whose ring an earlier level had, and those sharing at least half their crossword words
  with such a level;
- the share of crossword slots held by words below the commonness floor;
- excluded words standing in the levels, as crossword or hidden words;
- levels with at most 2 hidden words.

usage: measure.py [--resources DIR] [--sample N]
  --resources DIR  the resources folder to read (default: the game's); point it at an older
                   checkout's resources to measure those levels by the same lists
  --sample N       also print N levels per language, evenly spread past level 300: ring,
                   crossword and hidden words, and the meanings of the ring's word and a hidden word"""

import argparse
import os
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from generate import POOLS, RES, SHIPPED, LetterIndex, ring_key  # noqa: E402
from levelfmt import Level, composable  # noqa: E402
from wordlists import Vocabulary  # noqa: E402


def read_levels(resources, lang):
    levels = []
    n = 1
    while True:
        path = os.path.join(resources, "Levels", lang, "Pools", str(POOLS[lang]), "Common", f"{n}.txt")
        if not os.path.exists(path):
            return levels
        with open(path, encoding="utf-8-sig") as f:
            levels.append(Level.parse(f.read()))
        n += 1


def read_dictionary(resources, lang):
    out = {}
    path = os.path.join(resources, "Dictionaries", lang, f"{lang}.txt")
    if os.path.exists(path):
        with open(path, encoding="utf-8-sig") as f:
            for line in f:
                if "=" in line:
                    word, meaning = line.rstrip("\n").split("=", 1)
                    out[word] = meaning
    return out


def measure(lang, levels, vocab):
    index = LetterIndex(vocab.crossword)
    rings = {}
    refusing = refusals = reused = alike = slots = rare_slots = excluded = few_hidden = 0
    rare_words = Counter()
    excluded_words = Counter()
    for n, level in enumerate(levels, start=1):
        words = [w[0] for w in level.words]
        key = ring_key(level.letters)
        earlier = rings.setdefault(key, [])
        if n > SHIPPED:
            ring = Counter(level.letters)
            shown = set(words) | set(level.hidden)
            refused = {w for w in index.spelled_by(level.letters) if composable(w, ring)} - shown
            refusing += bool(refused)
            refusals += len(refused)
            if earlier:
                reused += 1
                alike += any(2 * len(set(words) & set(e)) >= len(words) for e in earlier)
            slots += len(words)
            for w in words:
                if not vocab.common(w):
                    rare_slots += 1
                    rare_words[w] += 1
            for w in shown:
                if w in vocab.exclude:
                    excluded += 1
                    excluded_words[w] += 1
            few_hidden += len(level.hidden) <= 2
        earlier.append(words)
    new = max(0, len(levels) - SHIPPED)
    return {
        "levels": len(levels), "new": new, "refusing": refusing, "refusals": refusals, "reused": reused,
        "alike": alike, "slots": slots, "rare_slots": rare_slots, "rare_words": rare_words,
        "excluded": excluded, "excluded_words": excluded_words, "few_hidden": few_hidden,
    }


def percent(part, whole):
    return f"{100 * part / whole:.1f} %" if whole else "-"


def report(lang, m):
    print(f"{lang}: {m['levels']} levels, {m['new']} past level {SHIPPED}")
    print(f"  refusing a vocabulary word the ring spells: {m['refusing']} levels ({m['refusals']} refusals)")
    print(f"  reusing an earlier level's ring: {m['reused']}, with at least half the same words: {m['alike']}")
    top = " ".join(f"{w} {k}" for w, k in m["rare_words"].most_common(12))
    print(f"  crossword slots below the commonness floor: {m['rare_slots']} of {m['slots']} "
          f"({percent(m['rare_slots'], m['slots'])}){': ' + top if top else ''}")
    top = " ".join(f"{w} {k}" for w, k in m["excluded_words"].most_common(12))
    print(f"  excluded words standing in them: {m['excluded']}{': ' + top if top else ''}")
    print(f"  levels with at most 2 hidden words: {m['few_hidden']} ({percent(m['few_hidden'], m['new'])})")


def sample(lang, levels, meanings, count):
    new = len(levels) - SHIPPED
    if new <= 0 or count <= 0:
        return
    print(f"{lang}: {count} levels past {SHIPPED}")
    for k in range(count):
        n = SHIPPED + 1 + k * (new - 1) // max(1, count - 1)
        level = levels[n - 1]
        words = [w[0] for w in level.words]
        ring = next((w for w in words if len(w) == len(level.letters)), words[0])
        print(f"  {n}: ring {level.letters.upper()}; words {', '.join(words)}; hidden {', '.join(level.hidden) or '-'}")
        print(f"      {ring} = {meanings.get(ring, '?')}")
        other = level.hidden[len(level.hidden) // 2] if level.hidden else words[-1]
        print(f"      {other} = {meanings.get(other, '?')}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--resources", default=RES)
    ap.add_argument("--sample", type=int, default=0)
    args = ap.parse_args()
    for lang in ("EN", "RU"):
        vocab = Vocabulary(lang)
        levels = read_levels(args.resources, lang)
        report(lang, measure(lang, levels, vocab))
        if args.sample:
            sample(lang, levels, read_dictionary(args.resources, lang), args.sample)


if __name__ == "__main__":
    main()
