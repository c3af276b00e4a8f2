"""English inflections of vocabulary words from WordNet's morphology (Debian's wordnet-base):
plurals, verb forms and comparisons, each with a form meaning that names its base word."""

import os
import sys

WORDNET = "/usr/share/wordnet"
VOWELS = set("aeiou")

PLURAL = "Plural of {}"
THIRD = "Third person singular of {}"
PAST = "Past tense of {}"
PARTICIPLE = "Past participle of {}"
PRESENT = "Present participle of {}"
COMPARATIVE = "Comparative of {}"
SUPERLATIVE = "Superlative of {}"
# Irregular past participles in verb.exc ("written", "begun"); the other irregular forms are past tenses.
PARTICIPLE_ENDS = ("en", "wn", "ne", "un", "ung", "unk", "orn")


def _lemmas(pos):
    """lemma -> how often its senses are tagged in WordNet's corpus (the index's tagsense_cnt)."""
    path = os.path.join(WORDNET, f"index.{pos}")
    if not os.path.exists(path):
        sys.stderr.write(f"morphology: {path} is missing: apt-get install wordnet-base\n")
        sys.exit(1)
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.startswith(" "):
                p = line.split()
                pointers = int(p[3])
                out[p[0]] = int(p[5 + pointers])
    return out


def _exceptions(pos):
    """base -> irregular forms, from {pos}.exc ("form base" lines)."""
    out = {}
    with open(os.path.join(WORDNET, f"{pos}.exc"), encoding="utf-8") as f:
        for line in f:
            p = line.split()
            if len(p) >= 2:
                out.setdefault(p[1], []).append(p[0])
    return out


def _s_form(w):
    if w.endswith(("s", "x", "z", "ch", "sh")):
        return w + "es"
    if w.endswith("y") and len(w) > 1 and w[-2] not in VOWELS:
        return w[:-1] + "ies"
    return w + "s"


def _doubles(w):
    # One-syllable words ending consonant-vowel-consonant double it: tar, tarred; big, bigger.
    if len(w) < 3 or w[-1] in VOWELS or w[-1] in "wxy" or w[-2] not in VOWELS or w[-3] in VOWELS:
        return False
    return sum(1 for i, c in enumerate(w) if c in VOWELS and (i == 0 or w[i - 1] not in VOWELS)) == 1


def _suffixed(w, suffix):
    """w + a suffix starting with a vowel ("ed", "ing", "er", "est"): both spellings that may be real."""
    if suffix == "ing" and w.endswith("ie"):
        return [w[:-2] + "ying"]
    if w.endswith("e"):
        if suffix == "ing" and w.endswith(("ee", "ye", "oe")):
            return [w + suffix]
        return [w[:-1] + suffix]
    if w.endswith("y") and len(w) > 1 and w[-2] not in VOWELS and suffix != "ing":
        return [w[:-1] + "i" + suffix]
    if _doubles(w):
        return [w + w[-1] + suffix]
    return [w + suffix]


def inflections(vocabulary, real_words):
    """form -> meaning for the inflections of vocabulary words that are real words (in real_words)."""
    nouns, verbs, adjs = _lemmas("noun"), _lemmas("verb"), _lemmas("adj")
    exc = {pos: _exceptions(pos) for pos in ("noun", "verb", "adj")}
    out = {}

    def add(form, template, base):
        if form != base and form in real_words and form not in out:
            out[form] = template.format(base)

    for base in sorted(vocabulary):
        if base in nouns:
            irregular = exc["noun"].get(base)
            for form in irregular or [_s_form(base)]:
                add(form, PLURAL, base)
        if base in verbs:
            irregular = exc["verb"].get(base, [])
            # "walks" is named after the sense WordNet's corpus tags more often.
            if base not in nouns or nouns[base] < verbs[base]:
                if out.get(_s_form(base)) == PLURAL.format(base):
                    del out[_s_form(base)]
                add(_s_form(base), THIRD, base)
            for form in irregular:
                if form.endswith("ing"):
                    add(form, PRESENT, base)
                elif form.endswith(PARTICIPLE_ENDS):
                    add(form, PARTICIPLE, base)
                elif not form.endswith("s"):
                    add(form, PAST, base)
            # A verb with an irregular past has no regular one: "see" never gives "seed".
            if not any(not f.endswith(("ing", "s")) for f in irregular):
                for form in _suffixed(base, "ed"):
                    add(form, PAST, base)
            if not any(f.endswith("ing") for f in irregular):
                for form in _suffixed(base, "ing"):
                    add(form, PRESENT, base)
        if base in adjs:
            irregular = exc["adj"].get(base)
            if irregular:
                for form in irregular:
                    add(form, SUPERLATIVE if form.endswith("st") else COMPARATIVE, base)
            elif len(base) <= 6:
                # "number" and "liver" are words of their own, not comparisons of numb and live.
                for suffix, template in (("er", COMPARATIVE), ("est", SUPERLATIVE)):
                    for form in _suffixed(base, suffix):
                        if form not in nouns and form not in verbs:
                            add(form, template, base)
    return out
