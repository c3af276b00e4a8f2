"""Word lists for level generation: the curated vocabularies of this folder checked
against the installed Debian word lists."""

import os
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
# LUMETRIA_WORDS_DIR points the tools at another word folder, e.g. a trial vocabulary.
WORDS_DIR = os.environ.get("LUMETRIA_WORDS_DIR") or os.path.join(HERE, "words")
MIN_LETTERS = 3
MAX_LETTERS = 8

EN_SMALL = "/usr/share/dict/american-english-small"  # wamerican-small
EN_LARGE = "/usr/share/dict/american-english"  # wamerican
RU_HUNSPELL = "/usr/share/hunspell/ru_RU.dic"  # hunspell-ru
SCOWL = "/usr/share/dict/scowl"  # scowl: SCOWL's lists by size
COMMON_SIZE = 35

EN_LETTERS = re.compile(r"^[a-z]+$")
RU_LETTERS = re.compile(r"^[а-я]+$")  # ё is folded into е before this test
ROMAN = re.compile(r"^m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$")
NOT_ROMAN = {"mix"}


def nfc(text):
    return unicodedata.normalize("NFC", text)


def fold_ru(word):
    """Level words never carry ё: the ring shows е, as most Russian word games do."""
    return nfc(word).lower().replace("ё", "е")


def die(message):
    sys.stderr.write("wordlists: " + message + "\n")
    sys.exit(1)


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n").rstrip("\r")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            yield line


def read_meanings(path, fold):
    """word=meaning lines; returns an ordered dict word -> meaning."""
    out = {}
    for line in read_lines(path):
        if "=" not in line:
            die(f"{path}: line without '=': {line!r}")
        word, meaning = line.split("=", 1)
        word = fold(word.strip())
        meaning = nfc(meaning.strip())
        if not word or not meaning:
            die(f"{path}: empty word or meaning: {line!r}")
        if "=" in meaning:
            die(f"{path}: meaning holds '=': {line!r}")
        if len(meaning) >= 100:
            die(f"{path}: meaning of {word!r} is 100 characters or longer")
        if word in out:
            die(f"{path}: {word!r} twice")
        out[word] = meaning
    return out


def read_words(path, fold):
    out = []
    seen = set()
    for line in read_lines(path):
        for w in line.split():
            w = fold(w)
            if w not in seen:
                seen.add(w)
                out.append(w)
    return out


def system_words_en(path):
    if not os.path.exists(path):
        die(f"{path} is missing: apt-get install wamerican-small wamerican")
    words = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            w = line.strip()
            if EN_LETTERS.match(w) and (w in NOT_ROMAN or not ROMAN.match(w)):
                words.add(w)
    return words


def system_words_ru():
    """Lower-case lemmas of hunspell-ru (proper nouns start with a capital and drop out)."""
    if not os.path.exists(RU_HUNSPELL):
        die(f"{RU_HUNSPELL} is missing: apt-get install hunspell-ru")
    words = set()
    with open(RU_HUNSPELL, encoding="utf-8") as f:
        next(f)  # the entry count
        for line in f:
            w = line.strip().split("/", 1)[0]
            if w and w == w.lower():
                w = fold_ru(w)
                if RU_LETTERS.match(w):
                    words.add(w)
    return words


def scowl_sizes():
    """English word -> the smallest SCOWL size listing it among the American spellings
    (english-words.N and american-words.N): 10 and 20 are the most common words, 35 the
    common ones; British and variant spellings ("grey", "learnt") are in neither."""
    if not os.path.isdir(SCOWL):
        die(f"{SCOWL} is missing: apt-get install scowl")
    sizes = {}
    for name in os.listdir(SCOWL):
        kind, _, size = name.rpartition(".")
        if kind in ("english-words", "american-words") and size.isdigit():
            with open(os.path.join(SCOWL, name), encoding="utf-8", errors="replace") as f:
                for line in f:
                    w = line.strip()
                    if w and sizes.get(w, 999) > int(size):
                        sizes[w] = int(size)
    return sizes


class Vocabulary:
    """The crossword words (each with our own meaning) and the hidden-word pool of one language."""

    def __init__(self, lang):
        self.lang = lang
        if lang == "EN":
            fold = lambda w: nfc(w).lower()
            letters = EN_LETTERS
            small = system_words_en(EN_SMALL)
            self.sizes = scowl_sizes()
        else:
            fold = fold_ru
            letters = RU_LETTERS
            small = system_words_ru()
            self.sizes = {}
        low = lang.lower()
        self.meanings = read_meanings(os.path.join(WORDS_DIR, f"meanings_{low}.txt"), fold)
        exclude = set(read_words(os.path.join(WORDS_DIR, f"exclude_{low}.txt"), fold))
        self.rare = set(read_words(os.path.join(WORDS_DIR, f"rare_{low}.txt"), fold))
        # Common words that are hidden words but never crossword words ("its", "were").
        hidden_path = os.path.join(WORDS_DIR, f"meanings_hidden_{low}.txt")
        self.hidden_only = read_meanings(hidden_path, fold) if os.path.exists(hidden_path) else {}
        missing = [w for w in list(self.meanings) + list(self.hidden_only) if w not in small]
        if missing:
            die(f"{lang}: curated words not in the system word list: {' '.join(missing)}")
        bad = [w for w in self.meanings if not letters.match(w)]
        if bad:
            die(f"{lang}: curated words with bad letters: {' '.join(bad)}")
        twice = sorted(set(self.meanings) & set(self.hidden_only))
        if twice:
            die(f"{lang}: words both in the vocabulary and among the hidden-only words: {' '.join(twice)}")
        # The exclusion list wins over the vocabulary: such a word keeps its meaning for the
        # dictionary (levels shipped before may hold it) but never goes into a new level.
        self.excluded_meanings = sorted(w for w in self.meanings if w in exclude)
        self.exclude = exclude
        self.crossword = [w for w in self.meanings if MIN_LETTERS <= len(w) <= MAX_LETTERS and self.usable(w)]
        bases = self.crossword + [w for w in self.hidden_only if MIN_LETTERS <= len(w) <= MAX_LETTERS and self.usable(w)]
        self.bases = set(bases)
        # Hidden words of new levels: the vocabulary, the hidden-only words and, in English, the
        # real inflections of usable vocabulary words, each meaning "Plural of ..." and the like.
        # A word without a meaning is never hidden.
        self.forms = {}
        self.form_base = {}
        self.inflector = None
        if lang == "EN":
            from morphology import Inflector  # noqa: E402
            self.inflector = Inflector(small)
            for base in self.crossword:
                for form, meaning in self.inflector.forms(base).items():
                    if (form not in self.meanings and form not in self.hidden_only and form not in self.forms
                            and MIN_LETTERS <= len(form) <= MAX_LETTERS and self.usable(form)):
                        self.forms[form] = meaning
                        self.form_base[form] = base
        self.hidden = sorted(self.bases | set(self.forms))
        # Words that stand only in levels shipped before the vocabulary grew: they need a
        # dictionary line, but no new level takes them.
        shipped = os.path.join(WORDS_DIR, f"meanings_shipped_{low}.txt")
        self.shipped_only = read_meanings(shipped, fold) if os.path.exists(shipped) else {}
        twice = sorted(set(self.shipped_only) & (set(self.meanings) | set(self.forms) | set(self.hidden_only)))
        if twice:
            die(f"{lang}: words both in the vocabulary and among the shipped-only meanings: {' '.join(twice)}")

    def common(self, word):
        """Above the commonness floor: not read as rare and, in English, among SCOWL's
        American spellings up to size 35."""
        if word in self.rare:
            return False
        return self.lang != "EN" or self.sizes.get(word, 999) <= COMMON_SIZE

    def usable(self, word):
        """A word a new level may take: common and not excluded."""
        return word not in self.exclude and self.common(word)

    def commonness(self, word):
        """Sort key of hidden words, most common first: every base word before any form, then
        SCOWL's size and how often WordNet's corpus tags the (base) word."""
        base = self.form_base.get(word, word)
        tagged = self.inflector.tagged(base) if self.inflector else 0
        return (word not in self.bases, self.sizes.get(word, 999), -tagged, len(word), word)

    def meaning(self, word):
        """The dictionary line of a level word, or None."""
        return (self.meanings.get(word) or self.hidden_only.get(word) or self.forms.get(word)
                or self.shipped_only.get(word))
