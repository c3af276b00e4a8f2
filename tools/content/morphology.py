"""English inflections of vocabulary words: plurals, verb forms and comparisons, each with a form
meaning that names its base word. WordNet (Debian's wordnet-base) tells which parts of speech a
word has and how often each is tagged in its corpus; irregular verbs come from the table below,
in their American forms, so archaic and British forms in WordNet's exception lists stay out."""

import os
import re
import sys

WORDNET = "/usr/share/wordnet"
VOWELS = set("aeiou")

PLURAL = "Plural of {}"
THIRD = "Third person singular of {}"
PLURAL_OR_THIRD = "Plural of {}; also its third person singular as a verb"
PAST = "Past tense of {}"
PAST_AND_PARTICIPLE = "Past tense and past participle of {}"
PARTICIPLE = "Past participle of {}"
PRESENT = "Present participle of {}"
COMPARATIVE = "Comparative of {}"
SUPERLATIVE = "Superlative of {}"
TEMPLATES = (PLURAL_OR_THIRD, PAST_AND_PARTICIPLE, PLURAL, THIRD, PAST, PARTICIPLE, PRESENT, COMPARATIVE, SUPERLATIVE)

# Irregular verbs: base -> (past tenses, past participles), American usage.
IRREGULAR = {
    "arise": ("arose", "arisen"), "awake": ("awoke", "awoken"), "bear": ("bore", "borne"),
    "beat": ("beat", "beaten"), "become": ("became", "become"), "befall": ("befell", "befallen"),
    "begin": ("began", "begun"), "behold": ("beheld", "beheld"), "bend": ("bent", "bent"),
    "bet": ("bet", "bet"), "bid": ("bid", "bid"), "bind": ("bound", "bound"), "bite": ("bit", "bitten"),
    "bleed": ("bled", "bled"), "blow": ("blew", "blown"), "break": ("broke", "broken"),
    "breed": ("bred", "bred"), "bring": ("brought", "brought"), "build": ("built", "built"),
    "burst": ("burst", "burst"), "buy": ("bought", "bought"), "cast": ("cast", "cast"),
    "catch": ("caught", "caught"), "choose": ("chose", "chosen"), "cling": ("clung", "clung"),
    "come": ("came", "come"), "cost": ("cost", "cost"), "creep": ("crept", "crept"), "cut": ("cut", "cut"),
    "deal": ("dealt", "dealt"), "dig": ("dug", "dug"), "dive": ("dove dived", "dived"), "do": ("did", "done"),
    "draw": ("drew", "drawn"), "drink": ("drank", "drunk"), "drive": ("drove", "driven"),
    "eat": ("ate", "eaten"), "fall": ("fell", "fallen"), "feed": ("fed", "fed"), "feel": ("felt", "felt"),
    "fight": ("fought", "fought"), "find": ("found", "found"), "flee": ("fled", "fled"),
    "fling": ("flung", "flung"), "fly": ("flew", "flown"), "forbid": ("forbade", "forbidden"),
    "forego": ("forewent", "foregone"), "foresee": ("foresaw", "foreseen"), "forget": ("forgot", "forgotten"),
    "forgive": ("forgave", "forgiven"), "freeze": ("froze", "frozen"), "get": ("got", "gotten got"),
    "give": ("gave", "given"), "go": ("went", "gone"), "grind": ("ground", "ground"), "grow": ("grew", "grown"),
    "hang": ("hung", "hung"), "have": ("had", "had"), "hear": ("heard", "heard"), "hide": ("hid", "hidden"),
    "hit": ("hit", "hit"), "hold": ("held", "held"), "hurt": ("hurt", "hurt"), "keep": ("kept", "kept"),
    "kneel": ("knelt kneeled", "knelt kneeled"), "knit": ("knit knitted", "knit knitted"), "know": ("knew", "known"),
    "lay": ("laid", "laid"), "lead": ("led", "led"), "leave": ("left", "left"), "lend": ("lent", "lent"),
    "let": ("let", "let"), "lie": ("lay", "lain"), "light": ("lit lighted", "lit lighted"),
    "lose": ("lost", "lost"), "make": ("made", "made"), "mean": ("meant", "meant"), "meet": ("met", "met"),
    "mislead": ("misled", "misled"), "mistake": ("mistook", "mistaken"), "mow": ("mowed", "mowed mown"),
    "overcome": ("overcame", "overcome"), "overhear": ("overheard", "overheard"),
    "overtake": ("overtook", "overtaken"), "pay": ("paid", "paid"), "prove": ("proved", "proved proven"),
    "put": ("put", "put"), "quit": ("quit", "quit"), "read": ("read", "read"), "rebuild": ("rebuilt", "rebuilt"),
    "redo": ("redid", "redone"), "repay": ("repaid", "repaid"), "reset": ("reset", "reset"), "rid": ("rid", "rid"),
    "ride": ("rode", "ridden"), "ring": ("rang", "rung"), "rise": ("rose", "risen"), "run": ("ran", "run"),
    "say": ("said", "said"), "see": ("saw", "seen"), "seek": ("sought", "sought"), "sell": ("sold", "sold"),
    "send": ("sent", "sent"), "set": ("set", "set"), "sew": ("sewed", "sewn sewed"), "shake": ("shook", "shaken"),
    "shed": ("shed", "shed"), "shine": ("shone", "shone"), "shoot": ("shot", "shot"), "show": ("showed", "shown"),
    "shrink": ("shrank", "shrunk"), "shut": ("shut", "shut"), "sing": ("sang", "sung"), "sink": ("sank", "sunk"),
    "sit": ("sat", "sat"), "sleep": ("slept", "slept"), "slide": ("slid", "slid"), "sling": ("slung", "slung"),
    "slit": ("slit", "slit"), "sneak": ("sneaked snuck", "sneaked snuck"), "sow": ("sowed", "sown sowed"), "speak": ("spoke", "spoken"),
    "speed": ("sped", "sped"), "spend": ("spent", "spent"), "spin": ("spun", "spun"), "spit": ("spit spat", "spit spat"),
    "split": ("split", "split"), "spread": ("spread", "spread"), "spring": ("sprang", "sprung"),
    "stand": ("stood", "stood"), "steal": ("stole", "stolen"), "stick": ("stuck", "stuck"),
    "sting": ("stung", "stung"), "stride": ("strode", "stridden"), "strike": ("struck", "struck"),
    "string": ("strung", "strung"), "strive": ("strove", "striven"), "swear": ("swore", "sworn"),
    "sweep": ("swept", "swept"), "swell": ("swelled", "swollen swelled"), "swim": ("swam", "swum"),
    "swing": ("swung", "swung"), "take": ("took", "taken"), "teach": ("taught", "taught"), "tear": ("tore", "torn"),
    "tell": ("told", "told"), "think": ("thought", "thought"), "throw": ("threw", "thrown"),
    "thrust": ("thrust", "thrust"), "tread": ("trod", "trodden"), "undergo": ("underwent", "undergone"),
    "underlie": ("underlay", "underlain"), "undo": ("undid", "undone"), "uphold": ("upheld", "upheld"),
    "upset": ("upset", "upset"), "wake": ("woke", "woken"), "wear": ("wore", "worn"), "weave": ("wove", "woven"),
    "weep": ("wept", "wept"), "win": ("won", "won"), "wind": ("wound", "wound"), "withdraw": ("withdrew", "withdrawn"),
    "withhold": ("withheld", "withheld"), "wring": ("wrung", "wrung"), "write": ("wrote", "written"),
    "offset": ("offset", "offset"), "broadcast": ("broadcast", "broadcast"), "forecast": ("forecast", "forecast"),
    "output": ("output", "output"), "input": ("input", "input"), "outdo": ("outdid", "outdone"),
    "outgrow": ("outgrew", "outgrown"), "override": ("overrode", "overridden"), "oversee": ("oversaw", "overseen"),
    "overthrow": ("overthrew", "overthrown"), "rewrite": ("rewrote", "rewritten"), "retell": ("retold", "retold"),
    "unwind": ("unwound", "unwound"), "uproot": ("uprooted", "uprooted"),
}



# How an "-s" form reads, from words/forms_en.txt (word=reason).
FORM_REASONS = ("uncounted", "no-plural", "third-only")


def lemmas(pos):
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
    """w + a suffix starting with a vowel ("ed", "ing", "er", "est")."""
    if suffix == "ing" and w.endswith("ie"):
        return w[:-2] + "ying"
    if w.endswith("e"):
        if suffix == "ing" and w.endswith(("ee", "ye", "oe")):
            return w + suffix
        return w[:-1] + suffix
    if w.endswith("y") and len(w) > 1 and w[-2] not in VOWELS and suffix != "ing":
        return w[:-1] + "i" + suffix
    if _doubles(w):
        return w + w[-1] + suffix
    return w + suffix


VERB_SENSE = re.compile(r"^(also )?to ", re.IGNORECASE)
# A noun's sense opens with an article, names a person or thing ("Someone who ...", "One of
# the ...") or is a "such a" or "what" clause ("also such a hold", "What you say back"): a plural
# needs one in its base's meaning.
NOUN_SENSE = re.compile(r"^(also )?(a|an|the|someone|something|one|such an?|what|how) ", re.IGNORECASE)


def senses(meaning):
    """(names a noun or other sense, names a verb sense) of a meaning: its senses are parted
    by ";", a verb's starting "To" ("loom=A machine for weaving cloth; also to appear large")."""
    parts = [p.strip() for p in meaning.split(";") if p.strip()]
    verb = any(VERB_SENSE.match(p) for p in parts)
    return any(not VERB_SENSE.match(p) for p in parts), verb


def named_senses(meaning):
    """(a noun, a verb, another sense) named by a meaning: a noun's part opens with an article
    ("olive=A small oily fruit"), a verb's with "To", an adjective's with neither ("calm=Free
    from worry")."""
    parts = [p.strip() for p in (meaning or "").split(";") if p.strip()]
    noun = any(NOUN_SENSE.match(p) for p in parts)
    verb = any(VERB_SENSE.match(p) for p in parts)
    other = any(not NOUN_SENSE.match(p) and not VERB_SENSE.match(p) for p in parts)
    return noun, verb, other


class Inflector:
    """Forms of base words that a word list holds, each with its meaning and its base."""

    def __init__(self, real_words, rare=(), lifted=(), form_rules=None):
        self.real = real_words
        self.rare = set(rare)
        # word -> how its "-s" form reads (words/forms_en.txt): "uncounted" and "no-plural" words
        # take no plural.
        self.form_rules = dict(form_rules or {})
        # Words a reader lifted above the floor, newer than WordNet ("podcast", "emoji").
        self.lifted = set(lifted)
        self.nouns, self.verbs, self.adjs, self.advs = (lemmas(p) for p in ("noun", "verb", "adj", "adv"))
        self.exc = {pos: _exceptions(pos) for pos in ("noun", "verb", "adj")}

    def _s_form(self, w):
        """The "-s" form; a "ch" sounded k takes a plain "s" ("stomachs", "epochs")."""
        form = _s_form(w)
        return w + "s" if w.endswith("ch") and form not in self.real and w + "s" in self.real else form

    def listed(self, word):
        """WordNet lists the word as a noun or a verb of its own."""
        return word in self.nouns or word in self.verbs

    def tagged(self, word):
        """How often WordNet's corpus tags the word in any part of speech."""
        return sum(table.get(word, 0) for table in (self.nouns, self.verbs, self.adjs, self.advs))

    def forms(self, base, sense=None):
        """[(form, meaning)] for one base word; a form the word list lacks is left out. With
        the base's own meaning (`sense`), an "-s" form names every sense that meaning gives:
        "lies" is a plural where the vocabulary's "lie" is the untruth."""
        out = {}

        def add(form, template):
            if form != base and form in self.real and form not in out:
                out[form] = template.format(base)

        n, v, a, r = (t.get(base) for t in (self.nouns, self.verbs, self.adjs, self.advs))
        noun_cnt, verb_cnt = n or 0, v or 0
        # A plural of a word used as an adjective ("deeps") and verb forms of a word whose verb
        # sense is never tagged ("spreed", "ravened") read as rare forms, unless the word's own
        # meaning names that sense: WordNet's corpus never tags "olive" as a noun nor "ski" as a verb.
        noun_named, verb_named, other_named = named_senses(sense)
        # A lifted word WordNet does not list as a noun is one where its meaning names one ("orc=A
        # fierce, ugly monster", "podcast=A recorded talk show"), so its plural counts.
        # With a meaning, a plural only where it names the noun: "hits" and "raises" would point
        # at a hit and a raise the meaning never gives.
        is_noun = ((n is not None and (noun_cnt > 0 or (a is None and r is None) or noun_named))
                   or (n is None and noun_named and base in self.lifted)) and self.form_rules.get(base) not in ("uncounted", "no-plural") \
            and (sense is None or noun_named)
        # A noun WordNet lists with no verb entry still takes verb forms where its meaning
        # names the verb ("woof=...; also to bark so" gives "woofed").
        # With a meaning, verb forms only where it names the verb: "acted" and "booked" would
        # point at an act and a book that are only nouns.
        is_verb = ((v is not None and (verb_cnt > 0 or (n is None and a is None) or verb_named))
                   or (v is None and verb_named and a is None and r is None)) and (sense is None or verb_named)
        if is_noun:
            # WordNet's exceptions also map "crying" to cry: no plural ends in "ing".
            plurals = [p for p in self.exc["noun"].get(base) or [] if not p.endswith("ing")]
            # A classical plural ("formulae", "pease", "soli", "stadia") beside the regular one the
            # American reader uses ("formulas", "peas", "solos", "stadiums"); "cola" is no plural
            # of colon a player means.
            if not plurals or all(p not in self.real or p in self.rare or p.endswith(("ae", "a")) for p in plurals):
                plurals.append(self._s_form(base))
            # WordNet finds "women" by a rule of its own, not in its lists.
            if base.endswith("man") and base[:-3] + "men" in self.real:
                plurals = [base[:-3] + "men"]
        else:
            plurals = []
        if is_verb:
            third = self._s_form(base)
            # "thinks" reads as a verb form, "laces" as both: the sense tagged three times as
            # often names it, else the meaning gives both.
            noun_named, verb_named = senses(sense) if sense else (None, None)
            if noun_named is None:
                verb_only = verb_cnt >= 3 * max(noun_cnt, 1)
                noun_only = noun_cnt >= 3 * max(verb_cnt, 1)
                reads_verb = True
            else:
                # The sense the meaning gives is always named; the noun too where the corpus
                # uses it at all ("shows", "wishes" and "hits" are plurals as often as verbs). A
                # past tense or a participle is a verb by its ending, but an "-s" form is a verb
                # only where the base's meaning names one: "loafs" and "dries" would point at a
                # loaf that is bread and a dry that means not wet.
                verb_only = verb_named and not noun_named and noun_cnt == 0
                noun_only = not verb_named
                reads_verb = verb_named
            if reads_verb and (verb_only or third not in plurals):
                add(third, THIRD)
            for form in plurals:
                both = form == third and not noun_only
                add(form, PLURAL_OR_THIRD if both else PLURAL)
            if base in IRREGULAR:
                pasts, participles = (s.split() for s in IRREGULAR[base])
                for form in pasts:
                    add(form, PAST_AND_PARTICIPLE if form in participles else PAST)
                for form in participles:
                    add(form, PARTICIPLE)
            else:
                regular = [f for f in self.exc["verb"].get(base, []) if f.endswith("ed")]
                for form in regular + [_suffixed(base, "ed")]:
                    add(form, PAST_AND_PARTICIPLE)
            ing = [f for f in self.exc["verb"].get(base, []) if f.endswith("ing")]
            for form in ing + [_suffixed(base, "ing")]:
                add(form, PRESENT)
        else:
            for form in plurals:
                add(form, PLURAL)
        adj_cnt = a or 0
        # "gamer", "liker" and "livest" are no comparisons: the adjective must be the word's main
        # use in the corpus, or a tagged use its own meaning names ("calm=Free from worry").
        if a is not None and (adj_cnt >= max(noun_cnt, verb_cnt, r or 0) or (other_named and adj_cnt > 0)) \
                and (sense is None or other_named):
            irregular = self.exc["adj"].get(base)
            if irregular:
                for form in irregular:
                    add(form, SUPERLATIVE if form.endswith("st") else COMPARATIVE)
            elif len(base) <= 6:
                for suffix, template in (("er", COMPARATIVE), ("est", SUPERLATIVE)):
                    form = _suffixed(base, suffix)
                    # "number" and "liver" are words of their own, not comparisons of numb and
                    # live; an untagged noun ("warmer") is no such word.
                    if not self.nouns.get(form) and not self.verbs.get(form):
                        add(form, template)
        return out
