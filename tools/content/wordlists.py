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
RU_AFFIXES = "/usr/share/hunspell/ru_RU.aff"
# How a Russian word lifted by hand (words/lifted_ru.txt) is known: hunspell-ru spells it only as a
# form of another entry ("стража" of "страж", "осадки" of "осадок", "иглу" of "игла"), or it is a
# borrowing hunspell-ru lacks ("чум", "пазл"), or an everyday colloquial noun it lacks ("качок");
# any other reason names the accepted noun the word is made from ("сомик=сом").
LIFTED_RU_REASONS = ("form", "loan", "colloquial")
SCOWL = "/usr/share/dict/scowl"  # scowl: SCOWL's lists by size
COMMON_SIZE = 35
# SCOWL's sizes 10 and 20: the common English words a level owes the player.
OWED_SIZE = 20
# An inflection of an accepted word counts up to this SCOWL size: a player who knows "teabag" and
# "upload" types "teabags" and "uploaded", which SCOWL ranks higher than their bases.
FORM_SIZE = 60

# The family rule, one for both languages (words/family_{en,ru}.txt, word=reason). Outright
# reasons keep a word out of every level; the others keep it out of crossword slots only, so an
# ordinary word of the language still counts when the player finds it. "unsorted" marks a word
# nobody has read yet: it is kept out of every level until someone gives it a reason.
OUTRIGHT = ("slur", "sexual", "drugs", "swearing", "unsorted")
GRID_UNFIT = ("death", "violence", "weapon", "illness", "drink", "tobacco", "body", "crime", "evil")
FAMILY_REASONS = OUTRIGHT + GRID_UNFIT
# SCOWL 10/20 entries that are no word a player types in a letters-only game (words/notwords_en.txt).
NOTWORD_REASONS = ("apostrophe", "abbreviation", "interjection", "letter", "unsorted")
# Names of letters never take a crossword slot, whichever list holds them: a grid of "ess" and
# "икс" reads as filler. The word lists keep them rare or, where SCOWL calls them common, as notwords.
LETTER_NAMES = {
    "EN": set("""aitch cee dee eff ell ess tee vee wye zee zed kay alpha beta gamma epsilon zeta eta theta
        iota kappa lambda omicron sigma tau upsilon phi chi psi omega rho""".split()),
    "RU": set("""бэ вэ гэ дэ жэ зэ ка эль эм эн пэ эр эс тэ эф ха цэ че ша ща еры ерь ер йот икс игрек зет
        альфа бета гамма эпсилон дзета тета йота каппа лямбда омикрон сигма ипсилон омега кси мю ню
        пси тау ро фи хи пи ять фита ижица юс аз буки веди""".split()),
}

EN_LETTERS = re.compile(r"^[a-z]+$")
RU_LETTERS = re.compile(r"^[а-я]+$")  # ё is folded into е before this test
# The meaning of a word that is another spelling of an accepted word ("grey=Another spelling of gray").
SPELLING = re.compile(r"Another spelling of ([a-z]+)(?:,.*)?")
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


def read_reasons(path, fold, reasons):
    """word=reason lines; returns an ordered dict word -> reason."""
    out = {}
    for line in read_lines(path):
        word, sep, reason = line.partition("=")
        word, reason = fold(word.strip()), reason.strip()
        if not sep or not word or " " in word:
            die(f"{path}: not a word=reason line: {line!r}")
        if reason not in reasons:
            die(f"{path}: {word!r} has the reason {reason!r}, not one of {', '.join(reasons)}")
        if word in out:
            die(f"{path}: {word!r} twice")
        out[word] = reason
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


def read_pairs(path, fold):
    """word=word lines (diminutive=base); returns an ordered dict."""
    out = {}
    for line in read_lines(path):
        word, sep, base = line.partition("=")
        word, base = fold(word.strip()), fold(base.strip())
        if not sep or not word or not base or " " in word or " " in base:
            die(f"{path}: not a word=base line: {line!r}")
        if word in out:
            die(f"{path}: {word!r} twice")
        out[word] = base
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


# SCOWL's lists a lifted word may come from: its American, English and variant spellings (the
# third variant list holds British past tenses such as "leant"), the British spellings beside them
# ("colour", "tyre") and the clipped words it files with the abbreviations ("app", "intro", "bro").
LIFTABLE = ("english-words", "american-words", "variant_1-words", "variant_2-words", "variant_3-words",
            "british-words", "english-abbreviations")


def scowl_entries():
    """Every word SCOWL lists at any size in the LIFTABLE lists: a word a reader lifts above the
    floor must be one of them. An accented entry counts as the plain letters a ring spells it
    with ("café" as "cafe")."""
    words = set()
    for name in os.listdir(SCOWL):
        kind, _, size = name.rpartition(".")
        if kind in LIFTABLE and size.isdigit():
            with open(os.path.join(SCOWL, name), encoding="utf-8", errors="replace") as f:
                for line in f:
                    w = "".join(c for c in unicodedata.normalize("NFD", line.strip()) if not unicodedata.combining(c))
                    if EN_LETTERS.match(w):
                        words.add(w)
    return words


def owed_en(sizes):
    """The common English words of 3 to 8 letters a ring may spell: SCOWL's American lists of
    sizes 10 and 20, lower case and letters only."""
    return {w for w, s in sizes.items() if s <= OWED_SIZE and EN_LETTERS.match(w) and MIN_LETTERS <= len(w) <= MAX_LETTERS}


_RU_FORMS = None


def ru_forms_of(word):
    """The hunspell-ru entries whose affix rules spell the word ("стража" -> страж), read from
    the dictionary and its suffix table (ru_RU.aff has suffix rules only)."""
    global _RU_FORMS
    if _RU_FORMS is None:
        entries = {}
        with open(RU_HUNSPELL, encoding="utf-8") as f:
            next(f)
            for line in f:
                w, _, flags = line.strip().partition("/")
                if w and w == w.lower():
                    entries.setdefault(fold_ru(w), set()).update(flags)
        rules = {}
        with open(RU_AFFIXES, encoding="utf-8") as f:
            for line in f:
                p = line.split()
                if len(p) >= 5 and p[0] == "SFX":
                    strip = "" if p[2] == "0" else p[2]
                    add = "" if p[3] == "0" else p[3].split("/")[0]
                    rules.setdefault(fold_ru(add), []).append((p[1], fold_ru(strip), re.compile(f"(?:{fold_ru(p[4])})$")))
        _RU_FORMS = (entries, rules)
    entries, rules = _RU_FORMS
    out = set()
    for i in range(len(word) + 1):
        for flag, strip, cond in rules.get(word[i:], ()):
            base = word[:i] + strip
            if flag in entries.get(base, ()) and cond.search(base):
                out.add(base)
    return out


def ru_nouns():
    """Lower-case hunspell-ru lemmas that decline as nouns (their affix flags say so):
    the nominative singular, or the plural of a plural-only noun."""
    words = set()
    with open(RU_HUNSPELL, encoding="utf-8") as f:
        next(f)
        for line in f:
            w, _, flags = line.strip().partition("/")
            if w and w == w.lower() and flags and not flags.startswith("A") and "L" not in flags and set(flags) & set("FGHIJKNO"):
                w = fold_ru(w)
                if RU_LETTERS.match(w):
                    words.add(w)
    return words


def ru_unflagged():
    """Lower-case hunspell-ru entries without affix flags. hunspell-ru leaves unflagged the
    nouns it cannot inflect by a rule, the indeclinable ones (кино, пальто) and some with a
    changing stem (пёс), among far more forms and words of other kinds (ножом, выжгут, там):
    only a reader tells them apart, so every one a ring spells is placed in some list, the
    rest in words/notnouns_ru.txt."""
    words = set()
    with open(RU_HUNSPELL, encoding="utf-8") as f:
        next(f)
        for line in f:
            w = line.strip()
            if w and "/" not in w and w == w.lower():
                w = fold_ru(w)
                if RU_LETTERS.match(w):
                    words.add(w)
    return words


def ru_entries():
    """The hunspell-ru entries of 3 to 8 letters a reader must place when a ring spells one:
    the flagged nouns and every entry without flags."""
    return {w for w in ru_nouns() | ru_unflagged() if MIN_LETTERS <= len(w) <= MAX_LETTERS}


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
        self.fold = fold
        self.system = small
        low = lang.lower()
        path = lambda name: os.path.join(WORDS_DIR, name)
        self.meanings = read_meanings(path(f"meanings_{low}.txt"), fold)
        self.family = self._family(path, low, fold)
        self.outright = {w for w, r in self.family.items() if r in OUTRIGHT}
        self.grid_unfit = {w for w, r in self.family.items() if r in GRID_UNFIT}
        self.rare = set(read_words(path(f"rare_{low}.txt"), fold))
        self.letter_names = LETTER_NAMES[lang]
        notwords = path(f"notwords_{low}.txt")
        self.notwords = read_reasons(notwords, fold, NOTWORD_REASONS) if os.path.exists(notwords) else {}
        # Common words that are hidden words but never crossword words ("its", "were", "птичка").
        hidden_path = path(f"meanings_hidden_{low}.txt")
        self.hidden_only = read_meanings(hidden_path, fold) if os.path.exists(hidden_path) else {}
        # A diminutive or derived word of the crossword vocabulary and its base never share a grid.
        dims = path(f"diminutives_{low}.txt")
        self.diminutives = read_pairs(dims, fold) if os.path.exists(dims) else {}
        # English words SCOWL ranks above size 35 or files as variant spellings that a reader
        # placed above the floor by hand, most of them known to any child ("laptop", "grandma",
        # "oops", "yay", "flyer"): they count as hidden words, never as crossword words.
        lifted = path(f"lifted_{low}.txt")
        self.lifted = set()
        if os.path.exists(lifted) and lang == "EN":
            self.lifted = set(read_words(lifted, fold))
            entries = scowl_entries()
            odd = sorted(w for w in self.lifted if self.sizes.get(w, 999) <= COMMON_SIZE or w not in entries)
            if odd:
                die(f"{lifted}: words SCOWL already counts common (size {COMMON_SIZE} or less) or does not list: {' '.join(odd)}")
        elif os.path.exists(lifted):
            # Russian nouns a child knows that hunspell-ru has no entry for (words/lifted_ru.txt).
            self.lifted_how = read_pairs(lifted, fold)
            self.lifted = set(self.lifted_how)
            for w, how in self.lifted_how.items():
                if w in small:
                    die(f"{lifted}: {w!r} is a hunspell-ru entry already")
                if how == "form" and not ru_forms_of(w):
                    die(f"{lifted}: hunspell-ru spells {w!r} as no form of any entry")
                if how not in LIFTED_RU_REASONS and (how not in small or not w.startswith(how[:2])):
                    die(f"{lifted}: {w!r} is not made from the hunspell-ru entry {how!r}")
        if self.lifted:
            gridded = sorted(self.lifted & set(self.meanings))
            if gridded:
                die(f"{lang}: lifted words take no crossword slot, move them to {hidden_path}: {' '.join(gridded)}")
            small = small | self.lifted
            self.system = small
        missing = [w for w in list(self.meanings) + list(self.hidden_only) if w not in small]
        if missing:
            die(f"{lang}: curated words not in the system word list: {' '.join(missing)}")
        bad = [w for w in list(self.meanings) + list(self.hidden_only) if not letters.match(w)]
        if bad:
            die(f"{lang}: curated words with bad letters: {' '.join(bad)}")
        twice = sorted(set(self.meanings) & set(self.hidden_only))
        if twice:
            die(f"{lang}: words both in the vocabulary and among the hidden-only words: {' '.join(twice)}")
        # SCOWL's common words win over the rare list (check.py names them as faults).
        self.common_rare = sorted(w for w in self.rare if self.lang == "EN" and self.owed(w))
        # A word the family rule keeps out keeps its meaning for the dictionary (levels shipped
        # before may hold it); a grid-unfit one still counts as a hidden word.
        self.crossword = [w for w in self.meanings if MIN_LETTERS <= len(w) <= MAX_LETTERS and self.grid_fit(w)]
        sized = lambda w: MIN_LETTERS <= len(w) <= MAX_LETTERS and self.usable(w)
        bases = [w for w in list(self.meanings) + list(self.hidden_only) if sized(w)]
        self.bases = set(bases)
        # Hidden words of new levels: the vocabulary, the hidden-only words and, in English, the
        # real inflections of every accepted word, each meaning "Plural of ..." and the like.
        # A word without a meaning is never hidden.
        self.forms = {}
        self.form_base = {}
        self.form_rules = {}
        # Forms SCOWL ranks above the floor that count through their accepted base ("teabags").
        self.carried = set()
        self.inflector = None
        if lang == "EN":
            from morphology import Inflector  # noqa: E402
            # The forms may be any SCOWL word up to FORM_SIZE; a classical plural below the floor
            # ("enemata", "stadia") leaves the regular one ("enemas", "stadiums") to the player, as a
            # rare one does.
            ranked = {w for w, s in self.sizes.items() if s <= FORM_SIZE and EN_LETTERS.match(w)}
            real = small | ranked
            from morphology import FORM_REASONS  # noqa: E402
            rules = path(f"forms_{low}.txt")
            self.form_rules = read_reasons(rules, fold, FORM_REASONS) if os.path.exists(rules) else {}
            # A spelling's "-s" form reads as the word's it spells ("labours" as "labors").
            for base in bases:
                other = SPELLING.fullmatch(self.meanings.get(base) or self.hidden_only.get(base) or "")
                if other and other.group(1) in self.form_rules:
                    self.form_rules.setdefault(base, self.form_rules[other.group(1)])
            self.inflector = Inflector(real, self.rare | {w for w in real if not self.common(w)}, self.lifted, self.form_rules)
            for base in bases:
                sense = self.meanings.get(base) or self.hidden_only.get(base)
                # A spelling's forms follow the senses of the word it spells ("grey" as "gray").
                other = SPELLING.fullmatch(sense or "")
                if other:
                    sense = self.meanings.get(other.group(1)) or self.hidden_only.get(other.group(1)) or sense
                for form, meaning in self.inflector.forms(base, sense).items():
                    if (form in self.meanings or form in self.hidden_only or form in self.forms
                            or not MIN_LETTERS <= len(form) <= MAX_LETTERS or form in self.outright
                            or form in self.rare or form in self.notwords):
                        continue
                    if not self.common(form):
                        # Above the floor a form counts through its base, but a comparison that
                        # is a word of its own ("tenner", "downer") is no comparison.
                        if self.sizes.get(form, 999) > FORM_SIZE or (
                                meaning.startswith(("Comparative", "Superlative")) and self.inflector.listed(form)):
                            continue
                        self.carried.add(form)
                    self.forms[form] = meaning
                    self.form_base[form] = base
        self.hidden = sorted(self.bases | set(self.forms))
        # Words that stand only in levels shipped before the vocabulary grew: they need a
        # dictionary line, but no new level takes them.
        shipped = path(f"meanings_shipped_{low}.txt")
        self.shipped_only = read_meanings(shipped, fold) if os.path.exists(shipped) else {}
        self.notnouns = self._notnouns_ru(path) if lang == "RU" else set()
        # A shipped-only word that is now a form of an accepted word is simply accepted.
        twice = sorted(set(self.shipped_only) & (set(self.meanings) | set(self.hidden_only)))
        if twice:
            die(f"{lang}: words both in the vocabulary and among the shipped-only meanings: {' '.join(twice)}")

    def _notnouns_ru(self, path):
        """hunspell-ru entries a reader found to be no noun a player types: forms, verbs,
        pronouns, adverbs, interjections, abbreviations, pieces of compounds. A word an other
        list places is no such entry."""
        name = path("notnouns_ru.txt")
        words = set(read_words(name, fold_ru)) if os.path.exists(name) else set()
        placed = sorted(words & (set(self.meanings) | set(self.hidden_only) | self.rare | set(self.family)
                                 | set(self.shipped_only)))
        if placed:
            die(f"{name}: words another list places: {' '.join(placed)}")
        return words

    def base_of(self, word):
        """The word a diminutive or derived word is made from, followed to its end (уголочек ->
        уголок -> угол); a word made from none is its own. Words of one base never share a grid."""
        seen = set()
        while word in self.diminutives and word not in seen:
            seen.add(word)
            word = self.diminutives[word]
        return word

    def placed_ru(self, word):
        """A hunspell-ru entry some list has read: accepted, rare, under the family rule, kept for
        shipped levels, or no noun."""
        return (word in self.meanings or word in self.hidden_only or word in self.rare or word in self.family
                or word in self.shipped_only or word in self.notnouns)

    @staticmethod
    def _family(path, low, fold):
        family = path(f"family_{low}.txt")
        if os.path.exists(family):
            return read_reasons(family, fold, FAMILY_REASONS)
        # Before the family list was read word by word: every word of the old exclusion list,
        # kept out of every level.
        return {w: "unsorted" for w in read_words(path(f"exclude_{low}.txt"), fold)}

    def owed(self, word):
        """A common word every level whose ring spells it must count (English: SCOWL 10/20
        less the notwords; Russian: the accepted nouns)."""
        if self.lang == "EN":
            return (self.sizes.get(word, 999) <= OWED_SIZE and EN_LETTERS.match(word) is not None
                    and word not in self.notwords)
        return (word in self.meanings or word in self.hidden_only) and word not in self.rare

    def common(self, word):
        """Above the commonness floor: in English among SCOWL's American spellings up to size
        35 and not read as rare (a word of sizes 10 and 20 is always common), in Russian not
        read as rare."""
        if word in self.notwords:
            return False
        if word in self.lifted or word in getattr(self, "carried", ()):
            return True
        if self.lang != "EN":
            return word not in self.rare
        size = self.sizes.get(word, 999)
        return size <= OWED_SIZE or (size <= COMMON_SIZE and word not in self.rare)

    def usable(self, word):
        """A word a new level may take as a hidden word: common and not refused outright."""
        return word not in self.outright and self.common(word)

    def grid_fit(self, word):
        """A vocabulary word a new level may take into a crossword slot."""
        return (word in self.meanings and self.usable(word) and word not in self.grid_unfit
                and word not in self.letter_names)

    def sense(self, word):
        """The senses a word's forms follow: its meaning, or for another spelling ("grey=Another
        spelling of gray") the meaning of the word it spells."""
        meaning = self.meaning(word)
        other = SPELLING.fullmatch(meaning or "")
        return (self.meaning(other.group(1)) or meaning) if other else meaning

    def meaning(self, word):
        """The dictionary line of a level word, or None."""
        return (self.meanings.get(word) or self.hidden_only.get(word) or self.forms.get(word)
                or self.shipped_only.get(word))

    def refused_owed(self, level_words, spelled):
        """The common words a ring spells that a level leaves out (the family rule's outright
        words aside): what a player types and sees refused."""
        return sorted(w for w in spelled if w not in level_words and self.owed(w) and w not in self.outright)
