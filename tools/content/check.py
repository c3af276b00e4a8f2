#!/usr/bin/env python3
"""Checks every shipped content resource of both languages; exits non-zero on any fault.
The C++ content test checks the same rules through the game's own readers."""

import json
import os
import re
import struct
import sys
import unicodedata
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from generate import (DAILY_WORDS, GAP, MAX_RING, MAX_WORDS, PER_WINDOW, RES, RING_GAP, RING_SHARE,  # noqa: E402
                      SHIPPED, TOTALS, WINDOW, LetterIndex, fnv1a64, level_path, read_manifest, ring_key,
                      shipped_form, too_alike)
from measure import BLOCK, NEIGHBOURS, hidden_curve, meaning_faults, ru_dangling, ru_meaning_faults  # noqa: E402
import englishrules  # noqa: E402
from layout import MAX_HEIGHT, MAX_WIDTH  # noqa: E402
from levelfmt import Level, check_level, composable  # noqa: E402
from wordlists import WORDS_DIR, Vocabulary, fold_ru, owed_en, ru_entries  # noqa: E402

LANGS = ["EN", "RU"]
REQUIRED_IDS = """
game.replica.hiddenWord game.replica.allHiddenWords game.wordAlreadyOpen
game.wordDescriptionDictionary.crossword game.wordDescriptionDictionary.hiddenWords
game.wordDescriptionDictionary.openDescription dictionaries.noDesc
acquisitionAdditionalWords.buttons.next acquisitionAdditionalWords.buttons.or
acquisitionAdditionalWords.buttonsCaption acquisitionAdditionalWords.foundWords.line1
acquisitionAdditionalWords.foundWords.line2 acquisitionAdditionalWords.foundWords.none
acquisitionAdditionalWords.letter acquisitionAdditionalWords.notFoundWords.caption1
acquisitionAdditionalWords.notFoundWords.caption2 acquisitionAdditionalWords.timer
advertising.skipped advertising.unavailable mainMenu.level mainMenu.dailyWord.buttonClose
mainMenu.dailyWord.buttonNext mainMenu.dailyWord.next mainMenu.rating.period.all
mainMenu.rating.period.week mainMenu.rating.scale.region mainMenu.rating.scale.world
mainMenu.rating.timer settings.connect shareBlock.share tournament.nameWindow.comment
tournament.nameWindow.text tournament.textAdditionalWords tournament.textCrosswordWordLetters
tournament.textStars tournament.timeIsOver tournament.you tutorial.backgrounds tutorial.dailyWord
tutorial.dictionary tutorial.dictionaryHint tutorial.hammerHint tutorial.level1 tutorial.level2
tutorial.level3 tutorial.level4 tutorial.level6 tutorial.level8 tutorial.ok tutorial.play
tutorial.tournament notifications.channelName notifications.channelDesc
""".split()
REQUIRED_ARRAYS = ["game.replica", "game.replica.series", "game.replica.series.more"]
NOTIFICATION_ARRAYS = ["enterGame.caption", "enterGame.text"]
SOUNDS = ["soundWordJustOpened", "soundWordAlreadyOpen", "soundWordNotFound", "soundLaunch",
          "soundFlight", "soundLanding"]
MUSIC = ["MainMenu", "Game"]
LOGO_ANIMATIONS = [f"{lang}{part}" for lang in LANGS for part in ("Start", "Idle", "End")]

faults = []


def fault(msg):
    faults.append(msg)


def read(rel):
    path = os.path.join(RES, rel)
    if not os.path.exists(path):
        fault(f"missing resource {rel}")
        return None
    data = open(path, "rb").read()
    if data.startswith(b"\xef\xbb\xbf"):
        data = data[3:]
    return data.decode("utf-8")


def lines_of(text):
    return re.split(r"\r\n|\r|\n", text)


def text_table(rel, tag):
    """The interface text table's line rules: returns (plain ids, array ids)."""
    text = read(rel)
    plain, arrays = {}, {}
    if text is None:
        return plain, arrays
    for line in lines_of(text):
        if not line.strip():
            continue
        if len(line.strip()) >= 2 and line.strip().startswith("//"):
            continue
        if "=" not in line:
            fault(f"{rel}: invalid line {line!r}")
            break
        key, value = line.split("=", 1)
        key, value = key.strip(), value.strip()
        if not value:
            fault(f"{rel}: empty text for {key!r}")
        if len(key) >= 3 and key.endswith("[]"):
            arrays.setdefault(key[:-2], []).append(value)
        elif key in plain:
            fault(f"{rel}: id {key!r} twice")
        else:
            plain[key] = value
    return plain, arrays


# The hidden words of a block of levels past 300 against the levels around it: at most this many
# times their mean (plus one, so small counts may wobble).
BLOCK_ABOVE = 1.6


def word_faults(level, vocab, index, tag, new):
    """The words a level takes against the word lists. Every accepted word and every common word
    its ring spells counts (an outright refused word aside), levels 1-300 through the words
    appended to their hidden lists. A new level (past 300) takes no refused or rare word, and no
    grid-unfit, letter-name or hidden-only word in a crossword slot, nor a diminutive beside its
    base; the levels shipped before may hold words the lists keep out now."""
    out = []
    words = [w[0] for w in level.words]
    refused = vocab.refused_owed(set(words) | set(level.hidden), set(index.spelled_by(level.letters)))
    if refused:
        out.append(f"{tag}: the ring spells common words the level refuses: {' '.join(refused)}")
    if not new:
        return out
    for w in sorted(set(words) | set(level.hidden)):
        if w in vocab.outright:
            out.append(f"{tag}: {w!r} is refused outright by the family list ({vocab.family[w]})")
        elif not vocab.common(w):
            out.append(f"{tag}: {w!r} is below the commonness floor")
    for w in words:
        if w in vocab.outright:
            continue
        if w in vocab.grid_unfit:
            out.append(f"{tag}: {w!r} in a crossword slot, which the family list keeps it out of ({vocab.family[w]})")
        elif w in vocab.letter_names:
            out.append(f"{tag}: {w!r} is the name of a letter, in a crossword slot")
        elif w in vocab.hidden_only or w not in vocab.meanings:
            out.append(f"{tag}: {w!r} is no crossword word (hidden-only or not in the vocabulary)")
    # Words of one base: a diminutive or derived word beside its base, or beside another word made
    # from that base (волчица and волчонок), or a chain (уголочек and угол).
    kin = {}
    for w in words:
        kin.setdefault(vocab.base_of(w), []).append(w)
    for base, made in sorted(kin.items()):
        if len(made) < 2:
            continue
        pairs = [(small, b) for small, b in vocab.diminutives.items() if small in made and b in made]
        for small, b in pairs:
            out.append(f"{tag}: the diminutive {small!r} beside its base {b!r} in one grid")
        if not pairs:
            out.append(f"{tag}: {' and '.join(repr(w) for w in sorted(made))} are made from one word ({base!r}) "
                       "and stand in one grid")
    return out


def shipped_faults(level, old_count, old_hash, tag):
    """A level of 1-300 keeps the form it shipped in but for hidden words appended at the end."""
    if old_count is None:
        return [f"{tag}: the manifest lacks its shipped form (old hidden count and hash)"]
    if old_count > len(level.hidden) or f"{fnv1a64(shipped_form(level, old_count).text().encode('utf-8')):016x}" != old_hash:
        return [f"{tag}: its ring, grid or first {old_count} hidden words changed since it shipped"]
    return []


def curve_faults(levels, lang):
    """No block of levels past 300 far above its neighbours in hidden words."""
    _, worst = hidden_curve(levels)
    if worst and worst[2] + 1 > BLOCK_ABOVE * (worst[3] + 1):
        return [f"{lang}: levels {worst[1]}-{worst[1] + BLOCK - 1} have {worst[2]:.1f} hidden words on average against "
                f"{worst[3]:.1f} in the {NEIGHBOURS} levels each side"]
    return []


def check_levels(lang, vocab):
    manifest = read_manifest()
    levels = []
    n = 1
    while os.path.exists(level_path(lang, n)):
        data = open(level_path(lang, n), "rb").read()
        tag = f"{lang} level {n}"
        pinned, old_count, old_hash = manifest.get((lang, n), (None, None, None))
        if pinned != f"{fnv1a64(data):016x}":
            fault(f"{tag}: not pinned in the manifest or changed since")
        try:
            level = Level.parse(data.decode("utf-8"))
        except Exception as e:  # noqa: BLE001
            fault(f"{tag}: unreadable ({e})")
            n += 1
            continue
        if n <= SHIPPED:
            for f in shipped_faults(level, old_count, old_hash, tag):
                fault(f)
        for f in check_level(level, tag):
            fault(f)
        levels.append(level)
        n += 1
    if len(levels) < 300:
        fault(f"{lang}: only {len(levels)} levels")
    pinned = sorted(k[1] for k in manifest if k[0] == lang)
    if pinned and pinned[-1] > len(levels):
        fault(f"{lang}: manifest pins level {pinned[-1]}, which is not shipped")
    for i, level in enumerate(levels[:2], start=1):
        if len(level.letters) != 3 or not 2 <= len(level.words) <= 3:
            fault(f"{lang} level {i}: the first levels have 3 letters and 2 or 3 words")
    if len(levels) >= 3 and not levels[2].hidden:
        fault(f"{lang} level 3: the hidden-words lesson needs a hidden word")
    if len(levels) != TOTALS[lang]:
        fault(f"{lang}: {len(levels)} levels, not {TOTALS[lang]}")
    accepted = set(vocab.hidden)
    owed = {w for w in owed_en(vocab.sizes) if vocab.owed(w)} if lang == "EN" else set()
    index = LetterIndex(accepted | owed)
    sets = {}
    history = []
    rings = {}
    for i, level in enumerate(levels, start=1):
        tag = f"{lang} level {i}"
        words = [w[0] for w in level.words]
        if len(level.letters) > MAX_RING or len(words) > MAX_WORDS:
            fault(f"{tag}: more than {MAX_RING} letters or {MAX_WORDS} words")
        if level.width > MAX_WIDTH or level.height > MAX_HEIGHT:
            fault(f"{tag}: grid larger than {MAX_WIDTH} x {MAX_HEIGHT}")
        key = frozenset(words)
        if key in sets:
            fault(f"{tag}: the same words as level {sets[key]}")
        sets.setdefault(key, i)
        same_ring = rings.setdefault(ring_key(level.letters), [])
        for f in word_faults(level, vocab, index, tag, i > SHIPPED):
            fault(f)
        if i > SHIPPED:
            ring = Counter(level.letters)
            if not any(len(w) == len(level.letters) and composable(w, ring) for w in words):
                fault(f"{tag}: the ring's full word is not in the grid")
            for m, earlier in same_ring:
                if i - m < RING_GAP:
                    fault(f"{tag}: the ring of level {m} again after {i - m} levels")
                if too_alike(words, earlier):
                    fault(f"{tag}: more than 1/{RING_SHARE} of its words as on the ring of level {m}")
            recent = {w for ws in history[-(GAP - 1):] for w in ws}
            window = Counter(w for ws in history[-(WINDOW - 1):] for w in ws)
            for w in words:
                if w in recent:
                    fault(f"{tag}: {w!r} again within {GAP} levels")
                if window[w] + 1 > PER_WINDOW:
                    fault(f"{tag}: {w!r} in more than {PER_WINDOW} of {WINDOW} levels")
        same_ring.append((i, words))
        history.append(words)
    for f in curve_faults(levels, lang):
        fault(f)
    blocks = [levels[i:i + 50] for i in range(0, len(levels), 50)]
    avg = [sum(len(l.words) + len(l.letters) for l in b) / len(b) for b in blocks if len(b) == 50]
    for a, b in zip(avg, avg[1:]):
        if b + 0.5 < a:
            fault(f"{lang}: difficulty falls between blocks of 50 levels ({a:.1f} -> {b:.1f})")
    shipped_end = SHIPPED // 50
    if len(avg) > shipped_end + 2 and not avg[-1] > avg[shipped_end - 1] + 1:
        fault(f"{lang}: difficulty does not keep rising past level {SHIPPED}")
    return levels


def check_dictionary(lang, levels):
    rel = f"Dictionaries/{lang}/{lang}.txt"
    text = read(rel)
    words = {}
    if text is None:
        return words
    for line in lines_of(text):
        if not line.strip():
            continue
        if "=" not in line.strip("="):
            fault(f"{rel}: line without a meaning {line!r}")
            continue
        word, meaning = line.lstrip("=").split("=", 1)
        word, meaning = word.strip().lower(), meaning.lstrip("=").strip()
        if not word or not meaning:
            fault(f"{rel}: line without a word or meaning {line!r}")
            continue
        if word in words:
            fault(f"{rel}: {word!r} twice")
        if "=" in meaning or len(meaning) >= 100:
            fault(f"{rel}: meaning of {word!r} holds '=' or is 100 characters or longer")
        words[word] = meaning
    reported = set()
    for n, level in enumerate(levels, start=1):
        for w in [w[0] for w in level.words] + level.hidden:
            if w not in words and w not in reported:
                reported.add(w)
                fault(f"{lang} level {n}: {w!r} has no meaning")
    fold = fold_ru if lang == "RU" else (lambda t: t)
    for word, meaning in words.items():
        if word in {fold(t) for t in re.findall(r"\w+", meaning.lower())}:
            fault(f"{rel}: the meaning of {word!r} uses the word itself")
    shared, _, _, clauses = meaning_faults(lang, words)
    for group in shared:
        fault(f"{rel}: different words share one meaning: {' '.join(group)} ({words[group[0]]!r})")
    for word in clauses:
        if words[word].startswith("Когда"):
            fault(f"{rel}: the meaning of {word!r} is a clause, not a noun phrase: {words[word]!r}")
    return words


def check_russian(levels, vocab, dictionary):
    """What only Russian holds its content to: every hunspell-ru noun a ring spells, flagged or
    not, is placed in some list (accepted, rare, under the family rule, kept for shipped levels, or
    read as no noun), so no noun a reader knows is refused for want of reading; and no sense shared
    word for word by different words, no synonym circle, no meaning built on its own root, no
    sense that dangles without its owner ("самец")."""
    unread = LetterIndex({w for w in ru_entries() if not vocab.placed_ru(w)})
    reported = set()
    for n, level in enumerate(levels, start=1):
        words = sorted(set(unread.spelled_by(level.letters)) - reported)
        if words:
            reported.update(words)
            fault(f"RU level {n}: the ring spells hunspell-ru entries no word list places: {' '.join(words)}")
    shared, circles, rooted = ru_meaning_faults(dictionary, vocab.diminutives)
    for group in shared:
        fault(f"Dictionaries/RU/RU.txt: different words share a sense word for word: "
              + "; ".join(f"{w}={dictionary[w]!r}" for w in group))
    for a, b in circles:
        fault(f"Dictionaries/RU/RU.txt: {a!r} and {b!r} define each other: {dictionary[a]!r}, {dictionary[b]!r}")
    for w, hits in rooted.items():
        fault(f"Dictionaries/RU/RU.txt: the meaning of {w!r} is built on its own root: {dictionary[w]!r} ("
              + ", ".join(f"{t}: {why}" for t, why in hits) + ")")
    for w in ru_dangling(dictionary):
        fault(f"Dictionaries/RU/RU.txt: a sense of {w!r} dangles without its owner or object: {dictionary[w]!r}")


def check_word_lists(lang, vocab):
    """One family list per language, read by the tools and the content test alike."""
    low = lang.lower()
    if os.path.exists(os.path.join(WORDS_DIR, f"exclude_{low}.txt")):
        fault(f"words/exclude_{low}.txt: the family list family_{low}.txt replaces it")
    if not os.path.exists(os.path.join(WORDS_DIR, f"family_{low}.txt")):
        fault(f"words/family_{low}.txt is missing")
    for w in vocab.common_rare:
        fault(f"words/rare_{low}.txt: {w!r} is a common word (SCOWL 10/20), never rare")
    for small, base in vocab.diminutives.items():
        if small not in vocab.meanings or base not in vocab.meanings:
            fault(f"words/diminutives_{low}.txt: {small}={base} is not a pair of crossword vocabulary words")


def check_daily(lang, vocab):
    rel = f"DailyWords/{lang}.txt"
    text = read(rel)
    if text is None:
        return
    seen = set()
    for line in lines_of(text):
        if not line:
            continue
        pieces = [p for p in line.split("=") if p]
        if len(pieces) != 2 or not pieces[0].strip() or not pieces[1].strip():
            fault(f"{rel}: bad line {line!r}")
            continue
        word = pieces[0].strip()
        if word in seen:
            fault(f"{rel}: {word!r} twice")
        seen.add(word)
        if not 4 <= len(word) <= 7 or word != word.lower() or unicodedata.normalize("NFC", word) != word:
            fault(f"{rel}: {word!r} is not a lower-case word of 4 to 7 letters")
        if not vocab.grid_fit(word):
            fault(f"{rel}: {word!r} is refused, rare or unfit for a grid")
    if len(seen) < DAILY_WORDS or sum(len(w) == 4 for w in seen) < 5:
        fault(f"{rel}: fewer than {DAILY_WORDS} words or fewer than 5 of 4 letters")


def check_tournament(lang, levels):
    rel = f"Tournaments/Levels/{lang}.txt"
    text = read(rel)
    if text is not None:
        lines = lines_of(text)
        if lines[:2] != ["tournamentLevelsInfo", "1"]:
            fault(f"{rel}: bad header")
        count = int(lines[2])
        records = {}
        for line in lines[3:3 + count]:
            p = line.split()
            if len(p) != 4:
                fault(f"{rel}: bad record {line!r}")
                continue
            n = int(p[0])
            if n in records:
                fault(f"{rel}: level {n} twice")
            records[n] = tuple(int(x) for x in p[1:])
        expected = {n: (len(l.words), sum(len(w[0]) for w in l.words), len(l.hidden))
                    for n, l in enumerate(levels, start=1) if n >= 11}
        if records != expected:
            fault(f"{rel}: does not match the level files")
    names = read(f"Tournaments/Names/{lang}.txt")
    if names is not None:
        got = [x.strip() for x in lines_of(names) if x.strip()]
        if len(got) < 60:
            fault(f"Tournaments/Names/{lang}: fewer than 60 names")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def check_backgrounds(level_count):
    seq = read("Backgrounds/_Sequence.txt")
    if seq is None or not seq.strip():
        fault("Backgrounds/_Sequence: empty")
        return []
    covered = 0
    tids = []
    for name in [l for l in lines_of(seq) if l.strip()]:
        rel = f"Backgrounds/{name}.txt"
        text = read(rel)
        if text is None:
            continue
        fields = {}
        for line in lines_of(text):
            if not line.strip():
                continue
            pieces = [p for p in line.split("=") if p]
            if len(pieces) < 2:
                fault(f"{rel}: bad line {line!r}")
                continue
            if pieces[0] != pieces[0].strip() or pieces[1] != pieces[1].strip():
                fault(f"{rel}: blanks around '=' in {line!r}")
            fields[pieces[0].lower()] = pieces[1]
        for key in ("colortop", "colorbot"):
            if not re.fullmatch(r"[0-9A-Fa-f]{3,4}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8}", fields.get(key, "")):
                fault(f"{rel}: {key} is not a colour")
        if not fields.get("name"):
            fault(f"{rel}: no translation id")
        tids.append(fields.get("name", ""))
        levels = int(fields.get("levels", "0"))
        if levels < 5 or levels % 5:
            fault(f"{rel}: levels per background must be a multiple of 5, at least 5")
        covered += 5 * levels
        for kind in ("Mini", "Standard"):
            for k in range(1, 6):
                path = os.path.join(RES, "Sprites", "Backgrounds", "Packs", name, kind, f"{k}.png")
                size = png_size(path) if os.path.exists(path) else None
                if size is None:
                    fault(f"{path}: missing or not a PNG")
                elif kind == "Standard" and size != (1080, 1920):
                    fault(f"{path}: {size} is not 1080x1920")
    if len(tids) < 4:
        fault("Backgrounds: fewer than 4 packs")
    if covered < level_count:
        fault(f"Backgrounds: packs cover {covered} levels, {level_count} are shipped")
    return tids


def check_logo():
    text = read("Skeletons/Logo.json")
    if text is None:
        return
    try:
        logo = json.loads(text)
    except ValueError as e:
        fault(f"Skeletons/Logo: not JSON ({e})")
        return
    if not (logo.get("width", 0) > 0 and logo.get("height", 0) > 0):
        fault("Skeletons/Logo: width and height must be positive")
    durations = {a.get("name"): a.get("duration", 0) for a in logo.get("animations", [])}
    for name in LOGO_ANIMATIONS:
        if name not in durations:
            fault(f"Skeletons/Logo: animation {name!r} missing")
        elif not durations[name] > 0:
            fault(f"Skeletons/Logo: animation {name!r} has no duration")


def main():
    totals = []
    all_levels = {}
    for lang in LANGS:
        vocab = Vocabulary(lang)
        check_word_lists(lang, vocab)
        levels = check_levels(lang, vocab)
        all_levels[lang] = levels
        dictionary = check_dictionary(lang, levels)
        if lang == "EN":
            for f in englishrules.faults(vocab, dictionary):
                fault(f"Dictionaries/EN: {f}")
        elif lang == "RU":
            check_russian(levels, vocab, dictionary)
        check_daily(lang, vocab)
        check_tournament(lang, levels)
        cross = {w[0] for l in levels for w in l.words}
        hidden = {w for l in levels for w in l.hidden}
        with_meaning = sum(1 for w in hidden if w in dictionary)
        uses = Counter(w[0] for l in levels for w in l.words)
        top, top_count = uses.most_common(1)[0] if uses else ("", 0)
        no_hidden = sum(1 for l in levels if not l.hidden)
        totals.append(f"{lang}: {len(levels)} levels, {len(cross | hidden)} distinct words "
                      f"({len(cross)} crossword, {len(hidden)} hidden), meanings for "
                      f"{100 * sum(w in dictionary for w in cross) // max(1, len(cross))}% of crossword words "
                      f"and {100 * with_meaning // max(1, len(hidden))}% of hidden words "
                      f"({with_meaning} with, {len(hidden) - with_meaning} without); most repeated "
                      f"{top!r} in {top_count} levels; {no_hidden} levels without hidden words")
    tids = check_backgrounds(max(len(v) for v in all_levels.values()))
    tables = {lang: text_table(f"Localization/{lang}.txt", lang) for lang in LANGS}
    for lang, (plain, arrays) in tables.items():
        for key in REQUIRED_IDS + [f"backgrounds.{t}" for t in tids]:
            if key not in plain:
                fault(f"Localization/{lang}: {key!r} missing")
        for key in REQUIRED_ARRAYS:
            if not arrays.get(key):
                fault(f"Localization/{lang}: array {key!r} missing")
    (pe, ae), (pr, ar) = tables["EN"], tables["RU"]
    if set(pe) != set(pr) or set(ae) != set(ar):
        fault(f"Localization: ids differ between languages: {sorted(set(pe) ^ set(pr))} {sorted(set(ae) ^ set(ar))}")
    for lang in LANGS:
        plain, arrays = text_table(f"Notifications/{lang}.txt", lang)
        for key in NOTIFICATION_ARRAYS:
            if len(arrays.get(key, [])) < 2:
                fault(f"Notifications/{lang}: fewer than 2 variants of {key!r}")
    for s in SOUNDS:
        if not os.path.exists(os.path.join(RES, "Sounds", s + ".wav")):
            fault(f"Sounds/{s}: missing")
    for m in MUSIC:
        if not os.path.exists(os.path.join(RES, "Music", m + ".ogg")):
            fault(f"Music/{m}: missing")
    check_logo()
    for line in totals:
        print(line)
    for f in faults[:int(os.environ.get("CHECK_FAULTS", "60"))]:
        print("FAULT:", f)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
