"""The English content rules that need the word lists and WordNet, shared by check.py (faults)
and measure.py (counts, also of another checkout's dictionary and levels):

- every word lifted_en.txt names counts, and so do the forms of its bases ("orcs", "teabags");
- an "-s" form a player means as a plural noun names the noun: no bare "Third person singular of
  X" where WordNet lists a noun for it, unless words/forms_en.txt reads it otherwise;
- a form names only a sense its base's meaning gives ("loafs" beside "loaf=Bread ...", "hits"
  beside "hit=To strike", "lied" beside a lie that is no verb);
- no sense of a meaning is word for word a sense of another word's ("scarf" and "tie", "canoe"
  and "kayak" both "also to travel in one"), the generated form senses aside;
- no bare meaning is word for word the opening of another word's sense before its comma, which
  it fits as well ("thee=An old word for you" beside "thou=An old word for you, as the subject");
- no two words are defined by each other ("ready=Prepared", "prepare=To get ready");
- no meaning ends on a dangling word ("also to risk money so", "to take things away from"), nor
  a verb sense on a preposition whose object it leaves out ("to form an edge around" aside, as
  "around" also ends phrasal verbs: "to be frightened of", "to take the stones out of");
- no meaning runs a verb sense and a sense of another kind together without "also" ("delay=To
  make late; a wait");
- no meaning names the root its word is built from, which gives the word away, the meaning being
  its clue too ("booklet=A small book", "unkind=Not kind", "pro=A professional", "once=One
  time"), but for STEM_KEPT."""

import os
import re

from measure import FORM, FORM_PART
from morphology import NOUN_SENSE, THIRD, VERB_SENSE, Inflector, named_senses
from wordlists import SPELLING, WORDS_DIR

THIRD_OPENING = THIRD.split("{}")[0]
# Words a sense must not end on: they point back ("also to risk money so") or on to what never
# comes ("for fear that").
DANGLING = set("""so such thus this these those the a an and or but""".split())
# A verb sense that ends on a preposition after a vague object leaves out what it works on ("to
# take things away from").
PREPOSITIONS = set("""to of from with at by into onto about""".split())
VAGUE = set("""things something someone stuff""".split())
# Prepositions no phrasal verb ends on ("to give up", "to set off" end on particles): a verb sense
# ending on one leaves its object out ("to be frightened of", "to pay for").
BARE = set("""of to from with at by into onto for against upon toward towards across through without
    among between than unto""".split())
# Words too plain to make a circle of two meanings ("holy=...; having to do with God").
PLAIN = set("""have be do make get go one thing way""".split())
# Endings of a word inside a meaning that make it a form of another word ("prepared", "usually"),
# each with the endings its base may have lost ("tried" of "try").
ENDINGS = (("ies", ("y",)), ("ied", ("y",)), ("ily", ("y",)), ("ier", ("y",)), ("iest", ("y",)),
           ("iness", ("y",)), ("es", ("", "e")), ("ed", ("", "e")), ("ing", ("", "e")), ("er", ("", "e")),
           ("est", ("", "e")), ("s", ("",)), ("d", ("",)), ("ly", ("", "le")), ("ness", ("",)))


def list_dictionary(vocab):
    """Every word the lists give a meaning, with it: what a dictionary made from them holds."""
    out = {}
    for table in (vocab.shipped_only, vocab.forms, vocab.hidden_only, vocab.meanings):
        out.update(table)
    return {w: m for w, m in out.items() if w not in vocab.outright}


def parts(meaning):
    """A meaning's senses, parted by ";", lower case, without "also" and a closing full stop."""
    out = []
    for p in meaning.split(";"):
        p = p.strip().rstrip(".").lower()
        if p.startswith("also "):
            p = p[5:]
        if p:
            out.append(p)
    return out


def is_form(meaning):
    """The meaning names another word's form ("Plural of ...") or spelling."""
    return FORM.match(meaning) is not None


def lifted_gaps(vocab):
    """Words lifted_en.txt names that no level can count, and the forms of lifted bases that
    SCOWL lists (any size) which neither count nor are read as rare: [(word, why)]."""
    accepted = set(vocab.hidden)
    out = [(w, "lifted but not accepted") for w in sorted(vocab.lifted)
           if w not in accepted and w not in vocab.outright and w not in vocab.rare and w not in vocab.notwords]
    from wordlists import MAX_LETTERS, MIN_LETTERS, scowl_entries
    wide = Inflector(vocab.inflector.real | scowl_entries(), vocab.inflector.rare, vocab.lifted, vocab.form_rules)
    for base in sorted(vocab.lifted & vocab.bases):
        for form in wide.forms(base, vocab.sense(base)):
            if (MIN_LETTERS <= len(form) <= MAX_LETTERS and form not in accepted and form not in vocab.rare
                    and form not in vocab.outright and form not in vocab.notwords):
                out.append((form, f"a form of the lifted {base!r}"))
    return out


def third_person(meaning):
    """The base a bare "Third person singular of X" meaning names, or None."""
    m = re.fullmatch(re.escape(THIRD_OPENING) + r"([a-z]+)", meaning or "")
    return m.group(1) if m else None


def third_for_plural(vocab):
    """Accepted "-s" forms whose meaning is a bare third person while WordNet lists a noun for
    the base or the form, the base not read as a verb only: [(form, base)]."""
    inf = vocab.inflector
    out = []
    for w in sorted(vocab.hidden):
        base = third_person(vocab.meaning(w))
        if base and (base in inf.nouns or w in inf.nouns) and base not in vocab.form_rules:
            out.append((w, base))
    return out


def plural_meant(dictionary, vocab):
    """Words a dictionary explains as a bare third person that today's lists explain as a plural
    noun or by a meaning of their own ("pants", "wipes"): what a player reads wrong."""
    out = []
    for w, m in sorted(dictionary.items()):
        if third_person(m) and vocab.meaning(w) and not third_person(vocab.meaning(w)):
            out.append(w)
    return out


def senseless_forms(dictionary, vocab=None):
    """Third persons whose base's meaning names no verb ("loafs" beside "loaf=Bread baked in one
    piece"): [(form, base)]. The base's meaning is the dictionary's, else the word lists'."""
    out = []
    for w, m in sorted(dictionary.items()):
        base = third_person(m)
        if not base:
            continue
        sense = dictionary.get(base) or (vocab.meaning(base) if vocab else None)
        other = SPELLING.fullmatch(sense or "")
        if other:
            sense = dictionary.get(other.group(1)) or (vocab.meaning(other.group(1)) if vocab else None) or sense
        if sense and not any(VERB_SENSE.match(p.strip()) for p in sense.split(";")):
            out.append((w, base))
    return out


# A sense naming a form of another word: "Plural of hit", "also its third person singular as a
# verb" (of the word the sense before names), "Past tense and past participle of lie, to say ...".
FORM_SENSE = re.compile(r"^(?:also )?(?:its |the )?(plural|third person singular|past tense and past participle|past tense|"
                        r"past participle|present participle|comparative|superlative)(?: of ([a-z]+)| as a verb)", re.IGNORECASE)
NEEDS = {"plural": "noun", "comparative": "adjective", "superlative": "adjective"}


def form_gaps(dictionary):
    """Form senses whose base's meaning lacks the sense they need: a plural a noun's sense
    (opening with an article, "Someone", "Something" or "One"), a verb form a sense opening "To",
    a comparison an adjective's (neither): "hits" beside "hit=To strike", "lied" beside a lie that
    is only an untruth and lying flat: [(word, base, what is missing)]. A base without a line of
    its own (be, do, go) is left alone; a spelling's senses are the word's it spells."""
    out = []
    for w, m in sorted(dictionary.items()):
        base = None
        for p in m.split(";"):
            f = FORM_SENSE.match(p.strip())
            if not f:
                continue
            base = f.group(2) or base
            sense = dictionary.get(base) if base else None
            if sense is None:
                continue
            other = SPELLING.fullmatch(sense)
            if other:
                sense = dictionary.get(other.group(1)) or sense
            noun, verb, adjective = named_senses(sense)
            need = NEEDS.get(f.group(1).lower(), "verb")
            if not {"noun": noun, "verb": verb, "adjective": adjective}[need]:
                out.append((w, base, need))
                break
    return out


def own_parts(meaning):
    """A meaning's senses as parts() gives them, the senses naming a form or a spelling aside
    ("plural of lot", "its third person singular as a verb")."""
    return [p for p in parts(meaning) if not FORM_SENSE.match(p) and not is_form(p[:1].upper() + p[1:])]


def shared_senses(dictionary):
    """Pairs of words with a sense word for word the same (the generated form senses aside):
    sorted [(word, other)], each pair once."""
    by_part = {}
    for w, m in dictionary.items():
        for p in own_parts(m):
            by_part.setdefault(p, set()).add(w)
    return sorted({(a, b) for ws in by_part.values() for a in ws for b in ws if a < b})


def bare_openings(dictionary):
    """Words whose meaning, one sense of three words or more, is word for word the opening of
    another word's sense before its comma, so it fits that word as well ("thee=An old word for
    you", "thou=An old word for you, as the subject of a sentence"): [(word, other)]."""
    heads = {}
    for w, m in dictionary.items():
        for p in own_parts(m):
            if "," in p:
                heads.setdefault(p.split(",")[0].strip(), set()).add(w)
    out = []
    for w, m in sorted(dictionary.items()):
        whole = own_parts(m)
        if len(parts(m)) == 1 and len(whole) == 1 and len(whole[0].split()) >= 3:
            out += [(w, o) for o in sorted(heads.get(whole[0], set()) - {w})]
    return out


def lemmas(token, words, form_base):
    """The dictionary words a token of a meaning stands for: itself, the base of its form, and
    the word it is made from by an ending ("usually" names "usual" too)."""
    out = {token} & words
    if token in form_base:
        out.add(form_base[token])
    for end, restores in ENDINGS:
        if token.endswith(end) and len(token) - len(end) >= 3:
            stem = token[:-len(end)]
            cands = [stem + r for r in restores]
            if len(stem) > 3 and stem[-1] == stem[-2]:
                cands.append(stem[:-1])  # "stopped", "bigger"
            out |= {c for c in cands if c in words}
    return (out or {token}) - PLAIN


def circles(dictionary, form_base=None, short=None):
    """Pairs of words each named by the other's meaning, forms counted as their base ("ready=
    Prepared", "prepare=To get ready"), the form meanings aside: sorted (a, b) pairs. With
    `short`, only the synonym circles: one of the two names the other in a sense of at most that
    many words, so it is defined by it ("relax=To rest", "rest=A time of relaxing"); a bee
    making honey and honey made by bees are no such circle."""
    form_base = form_base or {}
    own = {w: m for w, m in dictionary.items() if not is_form(m)}
    words = set(own)
    names, defined_by = {}, {}
    for w, m in own.items():
        names[w], defined_by[w] = set(), set()
        for p in FORM_PART.sub(" ", m.lower()).split(";"):
            toks = re.findall(r"[a-z]+", p)
            toks = toks[1:] if toks[:1] == ["also"] else toks
            named = {n for t in toks for n in lemmas(t, words, form_base)} - {w}
            names[w] |= named
            if short is not None and len(toks) <= short:
                defined_by[w] |= named
    pairs = {tuple(sorted((a, b))) for a, bs in names.items() for b in bs if b in names and a in names[b]}
    if short is not None:
        pairs = {(a, b) for a, b in pairs if b in defined_by[a] or a in defined_by[b]}
    return sorted(pairs)


# Affixes a word is built from its stem with: a meaning naming the stem gives the word away, the
# meaning being its clue too ("unusual=Not usual", "wisely=In a wise way", "booklet=A small book",
# "ashore=On or to the shore", "lemonade=A drink of lemon juice").
PREFIXES = ("un", "in", "im", "il", "ir", "en", "em", "dis", "non", "mis", "re", "over", "under", "out", "up", "down",
            "a", "ab", "be", "de", "mid", "mono", "sur", "fore", "pre", "tri", "bi", "tele", "super", "sub", "co", "on")
SUFFIXES = ("ly", "ily", "ness", "iness", "en", "ful", "iful", "less", "iless", "ity", "ment", "er", "ier", "or", "est",
            "iest", "ish", "y", "able", "ible", "let", "ling", "ette", "ess", "ward", "wards", "ship", "hood", "dom",
            "ist", "ism", "ian", "ery", "ic", "al", "ive", "ous", "ing", "ed", "s", "es", "ern", "ify", "th", "ie",
            "ade", "age", "ation", "ition", "ance", "ence", "ant", "ent", "ular", "ar", "ee", "eer", "ster", "ie", "ty")


# Plain words that are no root a clue gives away ("anyone=Any person at all", "teethe" and "the",
# "hand" and "and", "cover" and "over").
STEM_PLAIN = set("""any every some the for her him what who with out way away and are all over able end
    one man""".split())


def read_roots(path):
    """words/roots_en.txt: word=root root ..., the roots and cognates a word's meaning must not
    name that no affix rule finds ("once=one", "poet=poem", "thrice=three")."""
    out = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.split("#", 1)[0].strip()
                if line:
                    word, _, roots = line.partition("=")
                    out[word.strip()] = roots.split()
    return out


ROOTS = read_roots(os.path.join(WORDS_DIR, "roots_en.txt"))
# Words read as having no natural clue without their root, reviewed one by one.
STEM_KEPT = set("""earache""".split())


def _restored(stem):
    """A stem as its word may spell it: "bak" of "baker" is "bake", "happi" of "happily" is
    "happy", "runn" of "runner" is "run"."""
    out = {stem, stem + "e"}
    if stem.endswith("i"):
        out.add(stem[:-1] + "y")
    if len(stem) > 3 and stem[-1] == stem[-2]:
        out.add(stem[:-1])
    if stem.endswith("v"):
        out.add(stem[:-1] + "f")  # "leaves" of "leaf"
    return out


def stems(word, words=(), strict=False):
    """The words a word may be built from: by one affix ("usual" of "unusual", "wise" of "wisely"),
    as a compound one of whose parts is a word of the dictionary ("tea" and "pot" of "teapot",
    "ice" of "iceberg", "nut" of "walnut"), or by a root words/roots_en.txt names for it. Strict,
    a part counts only beside another word, a prefix or a suffix ("app" is no part of "applause")."""
    out = set()
    for p in PREFIXES:
        if word.startswith(p) and len(word) - len(p) >= 3:
            out.add(word[len(p):])
    for s in SUFFIXES:
        if word.endswith(s) and len(word) - len(s) >= 3:
            out |= _restored(word[:-len(s)])
    for i in range(3, len(word)):
        # A word of the dictionary the word opens with ("iced", "oldie", "sixth", "snowball").
        if word[:i] in words and (not strict or word[i:] in words or word[i:] in SUFFIXES):
            out.add(word[:i])
    for i in range(1, len(word) - 2):
        # A word of the dictionary the word ends with, after another word, a prefix, or three
        # letters or more ("shoreline", "ashore", "walnut"); "hand" is no "and", nor "clump" "lump".
        head, tail = word[:i], word[i:]
        if tail in words and (head in words or head in PREFIXES or (len(head) >= 3 and not strict)):
            out.add(tail)
    out |= set(ROOTS.get(word, ()))
    return out - {word} - STEM_PLAIN


# Words that end many others by chance and make no compound part ("damage" and "breakage",
# "rapper" and "performer").
CHANCE_PARTS = set("""age ion per ship ton ant ate ore ace ice our""".split())


def compound_parts(word, words):
    """The two words of the dictionary a compound is made of ("air" and "plane" of "airplane"), a
    plural part read as its word ("bees" of "honeybees" as "bee")."""
    out = set()
    for i in range(3, len(word) - 2):
        head, tail = word[:i], word[i:]
        if head in words and tail in words:
            out |= {head, tail}
    out |= {p[:-1] for p in out if p.endswith("s") and p[:-1] in words}
    return {p for p in out if p not in STEM_PLAIN and p not in CHANCE_PARTS}


def _names_root(token, root):
    """A meaning's word names a root of roots_en.txt: a root of three letters or fewer only as
    itself or its plural ("one", "hi"), a longer one also at the start of a longer word
    ("poems", "positions")."""
    return token in (root, root + "s") or (len(root) > 3 and token.startswith(root))


def root_named(word, meaning, words):
    """The first root of `word` its meaning names, or None: a word it is built from or that is
    built from it ("oat=... eaten as oatmeal"), in any of its forms ("books", "poems"), a word
    sharing a root or a compound part with it ("outlive" and "alive", "airplane" and
    "aircraft", "minty" and "peppermint"), a full form it is clipped from ("pro=A
    professional", "gator=An alligator") or a root words/roots_en.txt gives ("once=One time")."""
    roots = stems(word, words) | compound_parts(word, words)
    # The roots a meaning's word may share with this one: words of the dictionary of three
    # letters or more ("live" of "outlive" and "alive"), not pseudo-stems ("bak" of "baker").
    real = {r for r in stems(word, words, strict=True) | compound_parts(word, words)
            if r in words and len(r) >= 3 and r not in STEM_PLAIN and r not in CHANCE_PARTS}
    toks = set(re.findall(r"[a-z]+", FORM_PART.sub(" ", meaning.lower()))) - {word}
    for t in sorted(toks):
        if any(_names_root(t, r) for r in ROOTS.get(word, ())):
            return t
        if t in STEM_PLAIN or len(t) < 3:
            continue
        named = lemmas(t, words, {}) | {t} | _token_stems(t)
        hit = named & roots
        if hit:
            return sorted(hit)[0]
        # A word of the meaning sharing a root or a compound part with this one ("aircraft" for
        # "airplane", "honeybees" for "beehive", "alive" for "outlive", "peppermint" for "minty").
        shared = real & ({s for s in stems(t, words, strict=True) if s in words} | compound_parts(t, words))
        if shared:
            return t
        # A word of the meaning built on this one, or the full form it is clipped from: it opens
        # or ends with the whole word ("professional", "popular", "alligator", "around").
        if len(word) >= 3 and word not in STEM_PLAIN and (
                (t.startswith(word) and len(t) > len(word)) or
                (t.endswith(word) and (len(t) >= len(word) + 2 or t == "a" + word)) or word in stems(t, words)):
            return t
    return None


def _token_stems(token):
    """A meaning's word without its inflection: "poems" is "poem", "leaves" "leaf"."""
    out = set()
    for end in ("s", "es", "ies", "ed", "ing", "er", "est", "ly"):
        if token.endswith(end) and len(token) - len(end) >= 3:
            out |= _restored(token[:-len(end)])
    return out


def own_stem(dictionary):
    """Words whose own meaning names a word they are built from, or is built from them, the form
    meanings aside: [(word, stem)]."""
    own = {w: m for w, m in dictionary.items() if not is_form(m)}
    words = set(dictionary)
    out = []
    for w, m in sorted(own.items()):
        if w in STEM_KEPT:
            continue
        hit = root_named(w, m, words)
        if hit:
            out.append((w, hit))
    return out


def dangling(dictionary):
    """Words whose meaning, or a sense of it, ends on a word that points back or on, or a verb
    sense on a preposition whose object it leaves out: [(word, ending)]."""
    out = []
    for w, m in sorted(dictionary.items()):
        for p in m.split(";"):
            toks = [t.strip(".,:!?\"'").lower() for t in p.split()]
            verb = VERB_SENSE.match(re.sub(r"^also ", "", p.strip(), flags=re.IGNORECASE))
            if len(toks) > 1 and (toks[-1] in DANGLING or (verb and (toks[-1] in BARE or (toks[-1] in PREPOSITIONS
                                                                                         and VAGUE & set(toks[1:-1]))))):
                out.append((w, toks[-1]))
                break
    return out


def sense_kind(sense):
    """A sense's kind: a verb's opens with "To", a noun's with an article or the like, and an
    adjective's or an adverb's with neither."""
    sense = re.sub(r"^also ", "", sense.strip(), flags=re.IGNORECASE)
    return "verb" if VERB_SENSE.match(sense) else "noun" if NOUN_SENSE.match(sense) else "other"


def unmarked_senses(dictionary):
    """Words whose meaning runs a verb sense on from a sense of another kind, or the other way,
    without "also" ("delay=To make late; a wait", "row=A line of things; to move a boat"), the
    form meanings aside: [word]."""
    out = []
    for w, m in sorted(dictionary.items()):
        if is_form(m):
            continue
        ps = [p.strip() for p in m.split(";") if p.strip()]
        if any(not b.lower().startswith("also ") and sense_kind(a) != sense_kind(b) and "verb" in (sense_kind(a), sense_kind(b))
               for a, b in zip(ps, ps[1:])):
            out.append(w)
    return out


# Synonym circles are pairs where one names the other in a sense of at most this many words.
SYNONYM_WORDS = 4


def faults(vocab, dictionary):
    """Every English rule above broken by the word lists or a dictionary, as fault lines."""
    d = dictionary
    out = [f"words/lifted_en.txt: {w!r}: {why}, give it a meaning or read it as rare" for w, why in lifted_gaps(vocab)]
    out += [f"{w!r} reads as the plural of {b!r} but means only its third person: name the noun in the meaning "
            f"of {b!r}, give {w!r} a meaning of its own, or read {b!r} in words/forms_en.txt"
            for w, b in third_for_plural(vocab)]
    out += [f"{w!r} is a third person of {b!r}, whose meaning names no verb" for w, b in senseless_forms(d, vocab)]
    out += [f"{w!r} names a form of {b!r}, whose meaning gives no {need} sense: {d[w]!r}, {d[b]!r}"
            for w, b, need in form_gaps(d)]
    out += [f"{w!r} and {o!r} share a sense word for word: {d[w]!r}, {d[o]!r}" for w, o in shared_senses(d)]
    out += [f"the meaning of {w!r} is word for word the opening of a sense of {o!r}'s, which it fits as well: "
            f"{d[w]!r}, {d[o]!r}" for w, o in bare_openings(d)]
    out += [f"{a!r} and {b!r} are defined by each other: {d[a]!r}, {d[b]!r}" for a, b in circles(d, vocab.form_base, SYNONYM_WORDS)]
    out += [f"the meaning of {w!r} ends on {e!r}: {d[w]!r}" for w, e in dangling(d)]
    out += [f"the meaning of {w!r} names its own root {r!r}, which gives the word away: {d[w]!r}" for w, r in own_stem(d)]
    out += [f"the meaning of {w!r} runs a verb sense and a sense of another kind together without \"also\": {d[w]!r}"
            for w in unmarked_senses(d)]
    return out
