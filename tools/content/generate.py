#!/usr/bin/env python3
"""Writes the levels of both languages, their tournament data, the word-meaning dictionaries
and the level manifest. Shipped levels are kept as they are: only missing levels are made."""

import argparse
import os
import random
import re
import statistics
import sys
import time
from collections import Counter
from itertools import combinations

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from layout import lay_out, to_level_words  # noqa: E402
from levelfmt import Level, check_level, composable  # noqa: E402
from morphology import TEMPLATES  # noqa: E402
from wordlists import WORDS_DIR, Vocabulary, fold_ru, owed_en, read_words  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "resources")
POOLS = {"EN": 8, "RU": 6}
TOTALS = {"EN": 1676, "RU": 1840}
MANIFEST = os.path.join(ROOT, "tests", "game", "content", "LevelManifest.txt")
# Every accepted word a ring spells counts, so the hidden words of a level are as many as its ring
# spells besides the grid. The rings are chosen so that count follows the level curve, no block of
# levels far above its neighbours: the target is the median of what the rings that fill the plan
# would leave, smoothed over the last levels (a plan step moves it over some fifty levels, not at
# once), and rings leaving from 0.6 to 1.25 times it come first, then fewer or up to twice the
# target, then any.
# Richer rings left over raise the median, so the target climbs as they wait.
TARGET_KEEP = 0.97
# Russian rings that fill a plan are fewer (nouns only): a Russian level may leave any fewer, so
# the poorer rings go first and keep the richer for the plans asking ten words of seven letters.
TARGET_NEAR = {"EN": (0.6, 1.25), "RU": (0.0, 1.25)}
TARGET_MOST = 2.0
DAILY_WORDS = 365  # a year of play
SHIPPED = 300  # levels 1-300 shipped before the rules below; they never change
# What the game draws: a ring of up to 8 letters, a grid of up to 10 x 10 cells, 12 words.
MAX_RING = 8
MAX_WORDS = 12
# A crossword word returns after 10 levels at the soonest and stands in at most 4 of any 100.
GAP = 10
WINDOW = 100
PER_WINDOW = 4
# A ring returns after 500 levels at the soonest, with at most a third of its words the same.
RING_GAP = 500
RING_SHARE = 3
# The Russian levels' first choice: rings that leave three hidden words or more to find.
FEW_HIDDEN = 2
# Levels a ring that failed to lay out is passed over.
UNFIT_FOR = 40


def ring_key(letters):
    return "".join(sorted(letters))


def too_alike(words, earlier):
    """More than a third of the crossword words are those of an earlier level of the ring."""
    return len(set(words) & set(earlier)) * RING_SHARE > len(words)


def level_path(lang, n):
    return os.path.join(RES, "Levels", lang, "Pools", str(POOLS[lang]), "Common", f"{n}.txt")


def plan(n, lang="EN"):
    """Ring size and the wanted number of crossword words (least, most) for level n."""
    size, least, most = base_plan(n)
    if lang == "RU" and 70 < n <= SHIPPED:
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
    if n <= SHIPPED:
        return (6 if n % 4 == 0 else 7), 6, min(10, 8 + (n - 200) // 60)
    # Past the shipped levels: 7 letters, then one ring in three of 8, two in three, then all 8.
    if n <= 500:
        return 7, 7, 9
    if n <= 800:
        return (8 if n % 3 == 0 else 7), 7, 10
    if n <= 1100:
        return (7 if n % 3 == 0 else 8), 8, 10
    if n <= 1400:
        return 8, 8, 11
    # Rings that hold twelve words are few once a ring waits 500 levels to return: one level in
    # four may take them, so the later levels keep the same number of words.
    return 8, 9, MAX_WORDS if n % 4 == 0 else MAX_WORDS - 1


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


class LetterIndex:
    """Words by their sorted letters: the words a ring spells are the keys of its sub-multisets."""

    def __init__(self, words):
        self.keys = {}
        for w in words:
            self.keys.setdefault("".join(sorted(w)), []).append(w)

    def spelled_by(self, ring):
        letters = sorted(ring)
        found = []
        seen = set()
        for k in range(3, len(letters) + 1):
            for combo in combinations(letters, k):
                key = "".join(combo)
                if key not in seen:
                    seen.add(key)
                    found += self.keys.get(key, ())
        return found


class Maker:
    def __init__(self, lang):
        self.lang = lang
        self.vocab = Vocabulary(lang)
        self.cross_index = LetterIndex(self.vocab.crossword)
        self.hidden_index = LetterIndex(self.vocab.hidden)
        # Common words no level can count yet, having no meaning: a ring spelling one is taken last.
        accepted = set(self.vocab.hidden)
        unmet = {w for w in owed_en(self.vocab.sizes) if self.vocab.owed(w) and w not in self.vocab.outright
                 and w not in accepted} if lang == "EN" else set()
        self.unmet_index = LetterIndex(unmet)
        # Each word made from another (a diminutive, a derived word) or made into one -> the other
        # words of its base it never shares a grid with: the base and every word made from it
        # (угол, уголок and уголочек; волк, волчица and волчонок).
        kin = {}
        for small in self.vocab.diminutives:
            base = self.vocab.base_of(small)
            kin.setdefault(base, {base}).add(small)
        self.apart = {w: words - {w} for words in kin.values() for w in words}
        self.by_size = {}
        for w in self.vocab.crossword:
            self.by_size.setdefault(len(w), []).append(w)
        self.rings = {}  # ring key -> [(level number, crossword words)]
        self.word_sets = set()
        self.usage = Counter()
        self.levels = []  # crossword words of each level so far, in order
        self.target = None  # hidden words a new level aims at
        self.spelled_cache = {}
        self.unfit = {}  # ring -> (level, words) it last failed to lay out

    def note(self, level):
        words = [w[0] for w in level.words]
        self.rings.setdefault(ring_key(level.letters), []).append((len(self.levels) + 1, words))
        self.word_sets.add(frozenset(words))
        self.usage.update(words)
        self.levels.append(words)

    def blocked(self, n):
        """Words level n may not take: seen in the last GAP-1 levels or PER_WINDOW times in the window."""
        recent = {w for words in self.levels[max(0, n - GAP):] for w in words}
        window = Counter(w for words in self.levels[max(0, n - WINDOW):] for w in words)
        return recent | {w for w, k in window.items() if k >= PER_WINDOW}

    def spelled(self, base):
        """The crossword words and the hidden-word pool a ring spells, found once per ring."""
        found = self.spelled_cache.get(base)
        if found is None:
            ring = Counter(base)
            found = ([w for w in self.cross_index.spelled_by(base) if composable(w, ring)],
                     [w for w in self.hidden_index.spelled_by(base) if composable(w, ring)])
            self.spelled_cache[base] = found
        return found

    def candidates(self, base, blocked, most):
        """The crossword words a level on this ring may take besides the ring's own word."""
        cands = drop_inflections(base, [w for w in self.spelled(base)[0] if w != base and w not in blocked])
        # A diminutive never stands beside its base, nor beside another word of that base: the grid
        # keeps the base (or the ring's word) and the word made from it stays a hidden word.
        keep = set(cands) | {base}
        cands = [w for w in cands if not (self.apart.get(w, set()) & keep and (w in self.vocab.diminutives or base in self.apart.get(w, ())))]
        earlier = [words for _, words in self.rings.get(ring_key(base), ())]
        if not earlier:
            return cands
        # A returning ring brings new words: of its earlier levels' words only as many as a third
        # of the grid allows, the ring's own word among them.
        before = {w for words in earlier for w in words}
        new = [w for w in cands if w not in before]
        return new + [w for w in cands if w in before][:max(0, min(most, len(new) + 1) // RING_SHARE - 1)]

    def hidden_words(self, base, in_grid):
        """Every accepted word the ring spells outside the grid: the vocabulary, the hidden-only
        words and the forms of both."""
        return sorted({w for w in self.spelled(base)[1] if w not in in_grid}, key=lambda w: (len(w), w))

    def unmet(self, base):
        return self.unmet_index.spelled_by(base)

    def make(self, n):
        rng = random.Random(f"{self.lang}:{n}")
        size, least, most = plan(n, self.lang)
        blocked = self.blocked(n)
        bases = [w for w in self.by_size.get(size, []) if w not in blocked
                 and all(n - m >= RING_GAP for m, _ in self.rings.get(ring_key(w), ()))]
        rng.shuffle(bases)
        cands_of = {w: self.candidates(w, blocked, most) for w in bases}
        def spare(w):
            return len(cands_of[w]) - most
        # The hidden words each ring would leave: its pool less the grid the plan fills.
        left = {w: len(self.spelled(w)[1]) - min(most, len(cands_of[w]) + 1) for w in bases}
        supply = statistics.median([left[w] for w in bases if spare(w) >= 0] or [0])
        self.target = supply if self.target is None else TARGET_KEEP * self.target + (1 - TARGET_KEEP) * supply
        # Rings leaving from 0.6 to 1.25 times the target first, then fewer or up to twice the
        # target, then any.
        low, high = TARGET_NEAR[self.lang]
        far = {w: 0 if low * self.target <= left[w] <= high * self.target
               else 1 if left[w] <= TARGET_MOST * self.target else 2 for w in bases}
        draw = {w: rng.random() for w in bases}
        # Rings that fill the plan and come within the target first, then those leaving no common
        # word refused for want of a meaning, then fresh rings; then, among equals, the ring that
        # spells the fewest words it needs (keeping the richer ones, which alone can return with
        # new words, for later), a little shuffled.
        bases.sort(key=lambda w: (spare(w) < 0, far[w], bool(self.unmet(w)), len(self.rings.get(ring_key(w), ())),
                                  max(0, spare(w)) + 2 * draw[w]))
        # First passes: only levels that fill the plan's grid and leave hidden words to find
        # (three in Russian, where hidden words are the vocabulary's nouns only); then levels
        # that give up grid words for hidden ones; then any.
        few = FEW_HIDDEN + 1 if self.lang == "RU" else 1
        passes = list(dict.fromkeys(((few, False), (1, False), (few, True), (1, True), (0, True))))
        # The fewest words a ring failed to lay out for this level: a later pass asks for fewer.
        failed = {}
        for needs_hidden, fewer_words in passes:
            for base in bases:
                spelled = self.spelled(base)
                cands = list(cands_of[base])
                earlier = [words for _, words in self.rings.get(ring_key(base), ())]
                # One spelled word stays out of the grid when the plan allows, to be found as a
                # hidden word; in a first pass as many as the pass asks for (the grid's words are
                # among the hidden-word pool, so the rest of the pool is what stays hidden).
                full = min(most, max(least, len(cands)))
                target = min(full, len(spelled[1]) - needs_hidden, failed.get(base, 99) - 1)
                if len(cands) + 1 < least or target < least or (target < full and not fewer_words):
                    continue
                # A ring whose words would not fit a grid a few levels ago will not fit now.
                dead = self.unfit.get(base)
                if dead is not None and n - dead[0] < UNFIT_FOR and least >= dead[1]:
                    continue
                cands.sort(key=lambda w: self.usage[w] * 0.5 + rng.random() * 2)
                g = None
                while target >= least:
                    # The grid with the most words up to the target, at least the plan's least.
                    g = lay_out(base, cands, target, rng, tries=40, least=least)
                    if g is None:
                        failed[base] = least
                        self.unfit[base] = (n, least)
                        break
                    words = [w for w, *_ in g.placed]
                    if frozenset(words) not in self.word_sets and not any(too_alike(words, e) for e in earlier):
                        break
                    g = None
                    target = len(words) - 1
                if g is None:
                    continue
                width, height, words = to_level_words(g)
                hidden = self.hidden_words(base, {w[0] for w in words})
                if len(hidden) < needs_hidden:
                    continue
                letters = list(base)
                while True:
                    rng.shuffle(letters)
                    if "".join(letters) != base or len(set(letters)) == 1:
                        break
                return Level("".join(letters), width, height, words, hidden)
        short = len(bases)
        raise SystemExit(f"{self.lang}: no level {n} of {size} letters and {least} words or more can be made "
                         f"({short} words of {size} letters are free of the repeat rules)")


def read_manifest():
    """(language, level) -> (file hash, old hidden count, old form's hash); the last two are
    None unless the level's hidden words grew after it shipped."""
    manifest = {}
    if os.path.exists(MANIFEST):
        for line in open(MANIFEST, encoding="utf-8"):
            p = line.split()
            if len(p) in (3, 5):
                manifest[(p[0], int(p[1]))] = (p[2], int(p[3]), p[4]) if len(p) == 5 else (p[2], None, None)
    return manifest


def shipped_form(level, count):
    """The level as it shipped, before words were appended to its hidden list."""
    return Level(level.letters, level.width, level.height, level.words, level.hidden[:count])


def grow_shipped(maker, level, old_count, renew):
    """A level of 1-300 with every accepted word its ring spells that it lacks appended to its
    hidden list: saved found hidden words are indices into that list, so the old words keep
    their places. With renew, the appended words are made again from the shipped form."""
    if renew:
        level = shipped_form(level, old_count)
    grid = {w[0] for w in level.words}
    have = set(level.hidden)
    more = [w for w in maker.hidden_words(ring_key(level.letters), grid) if w not in have]
    return Level(level.letters, level.width, level.height, level.words, level.hidden + more)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--count", type=int, help="levels per language (default: 1676 English, 1840 Russian)")
    ap.add_argument("--lang", choices=["EN", "RU"], action="append", help="only this language")
    ap.add_argument("--renew", action="store_true",
                    help=f"make the levels past {SHIPPED} again from the word lists and the words appended to "
                         f"levels 1-{SHIPPED} again from their shipped forms (only while those have not shipped)")
    ap.add_argument("--mark-shipped", action="store_true",
                    help=f"take levels 1-{SHIPPED} as they are now for the form they shipped in, once a release "
                         f"has shipped them grown: saves then name their appended words too")
    args = ap.parse_args()
    manifest = read_manifest()
    try:
        for lang in args.lang or ["EN", "RU"]:
            make_language(lang, args, manifest)
    finally:
        # Every level file written so far is pinned, so a stopped run can be run again.
        write_manifest(manifest)


def make_language(lang, args, manifest):
    started = time.time()
    maker = Maker(lang)
    # The daily words are checked before the long part of the run.
    write_daily_words(lang, maker.vocab)
    levels = []
    grown = 0
    n = 1
    while n <= (args.count or TOTALS[lang]) or os.path.exists(level_path(lang, n)):
        path = level_path(lang, n)
        if n > SHIPPED and args.renew and os.path.exists(path):
            os.remove(path)
            manifest.pop((lang, n), None)
        if os.path.exists(path):
            data = open(path, "rb").read()
            pinned, old_count, old_hash = manifest.get((lang, n), (None, None, None))
            if pinned is not None and pinned != f"{fnv1a64(data):016x}":
                raise SystemExit(f"{path} differs from its manifest hash: shipped levels never change")
            level = Level.parse(data.decode("utf-8"))
            if n <= SHIPPED:
                if old_count is None or args.mark_shipped:
                    # A release shipped the level as it is: its hidden words keep their places.
                    old_count, old_hash = len(level.hidden), f"{fnv1a64(data):016x}"
                if f"{fnv1a64(shipped_form(level, old_count).text().encode('utf-8')):016x}" != old_hash:
                    raise SystemExit(f"{path}: its ring, grid or first {old_count} hidden words changed since it shipped")
                level = grow_shipped(maker, level, old_count, args.renew)
                grown += len(level.hidden) > old_count
                # Renewed, a level may lose words appended before: the file follows either way.
                if level.text().encode("utf-8") != data:
                    data = level.text().encode("utf-8")
                    with open(path, "wb") as f:
                        f.write(data)
                manifest[(lang, n)] = (f"{fnv1a64(data):016x}", old_count, old_hash)
        elif n <= SHIPPED:
            raise SystemExit(f"{path} is missing: the shipped levels 1-{SHIPPED} are never made again")
        else:
            level = maker.make(n)
            faults = check_level(level, f"{lang} {n}")
            if faults:
                raise SystemExit("\n".join(faults))
            os.makedirs(os.path.dirname(path), exist_ok=True)
            data = level.text().encode("utf-8")
            with open(path, "wb") as f:
                f.write(data)
        if n % 100 == 0:
            print(f"{lang}: level {n}, {time.time() - started:.0f} s", file=sys.stderr)
        if n > SHIPPED:
            manifest[(lang, n)] = (f"{fnv1a64(data):016x}", None, None)
        maker.note(level)
        levels.append(level)
        n += 1
    write_tournament(lang, levels)
    unexplained = write_dictionary(lang, maker.vocab, levels)
    print(f"{lang}: {len(levels)} levels ({grown} of 1-{SHIPPED} with hidden words appended), "
          f"{time.time() - started:.0f} s")
    if unexplained:
        print(f"{lang}: {len(unexplained)} hidden words of shipped levels have no meaning yet: {' '.join(unexplained)}")


def write_manifest(manifest):
    os.makedirs(os.path.dirname(MANIFEST), exist_ok=True)
    with open(MANIFEST, "w", encoding="utf-8") as f:
        for (lang, n) in sorted(manifest, key=lambda k: (k[0], k[1])):
            pinned, old_count, old_hash = manifest[(lang, n)]
            tail = f" {old_count} {old_hash}" if old_count is not None and (n <= SHIPPED) else ""
            f.write(f"{lang} {n} {pinned}{tail}\n")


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


# The base word a form meaning names: "Plural of ox, a large bull ..." names "ox".
FORM_BASE = re.compile(r"^(?:" + "|".join(re.escape(t.split("{}")[0]) for t in TEMPLATES) + r"|Another spelling of )([a-z]+)")


def write_dictionary(lang, vocab, levels):
    """Every vocabulary word and every other word of a level, crossword or hidden, with its line.
    Returns the hidden words of shipped levels that have no meaning yet."""
    crossword = {w[0] for level in levels for w in level.words}
    hidden = {w for level in levels for w in level.hidden}
    missing = sorted(w for w in crossword if vocab.meaning(w) is None)
    if missing:
        raise SystemExit(f"{lang}: crossword words without a meaning: {' '.join(missing)}")
    lines = {w: m for w, m in vocab.meanings.items() if w not in vocab.outright}
    # A word a shipped level holds keeps its line even when the family rule now keeps it out.
    for w in crossword | hidden:
        if w not in lines and vocab.meaning(w) is not None:
            lines[w] = vocab.meaning(w)
    # A form or a spelling sends the player to its base ("oxen=Plural of ox, ...", "appals=Third
    # person singular of appal", "appal=Another spelling of appall"), so the base has its line too,
    # and the base's base.
    todo = list(lines.values())
    while todo:
        named = FORM_BASE.match(todo.pop())
        base = named.group(1) if named else None
        if base and base not in lines and vocab.meaning(base) is not None and base not in vocab.outright:
            lines[base] = vocab.meaning(base)
            todo.append(lines[base])
    path = os.path.join(RES, "Dictionaries", lang, f"{lang}.txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for word in sorted(lines):
            f.write(f"{word}={lines[word]}\n")
    return sorted(hidden - set(lines))


def write_daily_words(lang, vocab):
    fold = (lambda w: w) if lang == "EN" else fold_ru
    words = read_words(os.path.join(WORDS_DIR, f"daily_{lang.lower()}.txt"), fold)
    bad = [w for w in words if not vocab.grid_fit(w) or not 4 <= len(w) <= 7]
    if len(words) < DAILY_WORDS or sum(len(w) == 4 for w in words) < 5:
        raise SystemExit(f"{lang}: fewer than {DAILY_WORDS} daily words or fewer than 5 of 4 letters")
    if bad:
        raise SystemExit(f"{lang}: daily words without a meaning, of a bad length, rare or unfit for a grid: {' '.join(bad)}")
    path = os.path.join(RES, "DailyWords", f"{lang}.txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for word in words:
            f.write(f"{word}={vocab.meanings[word]}\n")


if __name__ == "__main__":
    main()
