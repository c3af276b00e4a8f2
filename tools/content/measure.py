#!/usr/bin/env python3
"""Measures what a player and a reader meet in the content, per language, against the word
lists of words/:

- levels refusing a common word their ring spells (English: SCOWL's sizes 10 and 20 less the
  notwords; Russian: the accepted nouns, vocabulary and hidden-only words), past level 300 and
  in levels 1-300, with the refusals' spread; levels refusing an inflection of an accepted word;
- the words that refusal is about, and the list that owes each: English common words without a
  meaning, and Russian hunspell entries (flagged nouns or unflagged) the rings spell that no list
  places (accepted, rare, family or read as no noun);
- levels holding a swearing word;
- crossword slots past 300 held by letter names, hidden-only, rare, grid-unfit or outright
  words, and levels with words of one base in one grid (a diminutive or derived word beside its
  base or beside another word of that base);
- the hidden words per level past 300: median, and the block of 20 levels farthest above its
  neighbours;
- the dictionary's meanings: one meaning shared by different words, circular pairs, meanings
  using their own word's stem, Russian meanings that are clauses ("Когда ..."), Russian senses
  shared word for word, synonym circles and meanings built on their own root;
- rings back with half their words or more, and levels with at most 2 hidden words.

usage: measure.py [--resources DIR] [--sample N [--seed S]] [--findings DIR] [--lang EN|RU]
  --resources DIR  the resources folder to read (default: the game's); point it at an older
                   checkout's resources to measure those levels by the same lists
  --sample N       also print N levels per language past level 300, evenly spread or, with
                   --seed, drawn at random: ring, every crossword word and five hidden words, each
                   with its meaning, for a reader
  --findings DIR   write the faults found as plain lists, one file per language and kind"""

import argparse
import os
import random
import re
import statistics
import sys
from collections import Counter, defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from generate import POOLS, RES, SHIPPED, LetterIndex, ring_key  # noqa: E402
from levelfmt import Level  # noqa: E402
from morphology import TEMPLATES  # noqa: E402
from wordlists import WORDS_DIR, Vocabulary, fold_ru, owed_en, read_lines, ru_entries, ru_unflagged  # noqa: E402

BLOCK = 20  # levels in a block of the hidden-word curve
NEIGHBOURS = 100  # levels each side a block is held against
# A Russian noun's meaning opening with one of these is a clause, not a dictionary definition.
CLAUSES = ("Когда", "Если", "То, что", "Где")
# Endings after a short Russian word's stem that make a token the same word ("шутками").
RU_ENDINGS = set("а у ом е ы ов ам ами ах и ей ю ой ою я ка ки ку кой ками ок ик ник ный ной ная ное ные ить ать "
                 "ство очка ечка ишка ёнок онок ливый ной".split())
# An English meaning naming another word's form or spelling ("Plural of ...", "Another spelling
# of ..."), and such a naming inside a meaning ("Trousers; also third person singular of pant").
FORM = re.compile(r"^(?:" + "|".join(re.escape(t.split("{}")[0]) for t in TEMPLATES) + r"|Another spelling of )")
FORM_PART = re.compile(r"(?:" + "|".join(re.escape(t.split("{}")[0].lower()) for t in TEMPLATES)
                       + r"|another spelling of )[a-z]+", re.IGNORECASE)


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


def tokens(meaning, lang):
    fold = fold_ru if lang == "RU" else str.lower
    return [fold(t) for t in re.findall(r"[a-zA-Zа-яА-ЯёЁ]+", meaning)]


def same_word(token, word, lang):
    """The token is the word itself or a word of its stem ("шутками" for "шут")."""
    if token == word:
        return True
    if lang == "EN":
        if len(word) > 4 and token.startswith(word[:max(4, len(word) - 2)]):
            return True
        return token in (word + "s", word + "es", word + "ed", word + "d", word + "ing", word + "er", word + "ers")
    if len(word) > 4:
        return token.startswith(word[:max(4, len(word) - 2)])
    stem = word[:-1] if word[-1] in "аяоеьйы" else word
    return len(stem) >= 2 and token.startswith(stem) and token[len(stem):] in RU_ENDINGS


def meaning_faults(lang, dictionary):
    """(shared groups, circular pairs, own-stem words, clause words) of a dictionary."""
    own = {w: m for w, m in dictionary.items() if not (lang == "EN" and FORM.match(m))}
    groups = defaultdict(list)
    for w, m in own.items():
        groups[m.strip().rstrip(".").lower()].append(w)
    shared = sorted((sorted(ws) for ws in groups.values() if len(ws) > 1), key=lambda ws: ws[0])
    toks = {w: set(tokens(FORM_PART.sub(" ", m) if lang == "EN" else m, lang)) for w, m in own.items()}
    mentions = {w: {t for t in ts if t != w and t in own} for w, ts in toks.items()}
    circular = sorted({tuple(sorted((a, b))) for a, bs in mentions.items() for b in bs if a in mentions.get(b, ())})
    stem = sorted(w for w, ts in toks.items() if any(same_word(t, w, lang) for t in ts))
    clauses = sorted(w for w, m in own.items() if lang == "RU" and m.startswith(CLAUSES))
    return shared, circular, stem, clauses


# Russian labels that open a sense ("Разг. ...", "Ласк. ...") and are no part of its content.
RU_LABEL = re.compile(r"^(?:(?:разг|прост|ласк|детск|устар|книжн|уменьш|шутл|пренебр|спец|перен)\.\s*)+", re.I)
# Derivational endings a Russian word's root is found under ("солонка" -> "сол", "часовщик" -> "час").
RU_SUFFIXES = sorted("""онка енка очка ечка ышко ушка юшка ишка ишко онок енок ица ник щик чик овщик льщик тель
    ство ость ок ек ик ец ка ко ца ина ня ие ье ер очек ечек ичек ой ый ий""".split(), key=len, reverse=True)
def ru_senses(meaning):
    """A Russian meaning's senses (parted by ";"), lower case, without labels or a closing stop."""
    out = []
    for s in meaning.split(";"):
        s = RU_LABEL.sub("", s.strip()).strip().rstrip(".").lower()
        if s.startswith("также "):
            s = s[len("также "):]
        if s:
            out.append(s)
    return out


# Prefixes a Russian word is made with ("доплата" on "плата", "прадед" on "дед").
RU_PREFIXES = sorted("до по про пра при под над от об за пере полу само со раз рас вы на".split(), key=len, reverse=True)
# Three-letter words that are no root of a noun: prepositions, pronouns and the like.
RU_SHORT_STOP = set("под над при без для про раз как так там тут кто что его все вся они она оно мой наш ваш чей".split())


# A stem's last consonant as its base word may have it ("цветоч" of "цветочек" is "цветок").
RU_ALTERNATIONS = {"ч": "кц", "ж": "гз", "ш": "хс", "щ": "ст"}


def ru_roots(word):
    """The stems a Russian word is built on: the word less a derivational ending, of 3 letters
    or more, the word less its closing vowel, and the same for the word less a prefix (of 4
    letters or more then, as a short stem after a prefix is often another word's); with a
    fleeting vowel dropped ("буек", "буйки") and a changed last consonant restored."""
    out = set()
    for stem, least in [(word, 3)] + [(word[len(p):], 4) for p in RU_PREFIXES if word.startswith(p)]:
        base = stem.rstrip("аеиоуыэюяь") if len(stem) > 3 else stem
        if len(stem) >= 4 and len(base) >= least:
            out.add(base)
        for suffix in RU_SUFFIXES:
            for cand in (stem, base):
                if cand.endswith(suffix) and len(cand) - len(suffix) >= least:
                    out.add(cand[:-len(suffix)])
    for root in list(out):
        for other in RU_ALTERNATIONS.get(root[-1], ""):
            out.add(root[:-1] + other)
    # A fleeting vowel before the last consonant: "песок" -> "песк", "буек" -> "буйк".
    if len(word) >= 4 and word[-2] in "оеё" and word[-1] not in "аеиоуыэюяьй" and word[-3] not in "аеиоуыэюя":
        out |= {word[:-2] + word[-1], word[:-2] + "ь" + word[-1]}
    if len(word) >= 4 and word[-2] in "её" and word[-3] in "аеиоуыэюя":
        out.add(word[:-2] + "й" + word[-1])
    return {r for r in out if len(r) >= 3}


def ru_parts(word, dictionary):
    """The dictionary words a compound is made of: a head followed by a linking о or е
    ("снегопад" on "снег") or a tail after two letters or more ("аэроклуб" on "клуб"), a tail
    of three letters after a linking vowel ("носорог" on "рог", "вездеход" on "ход")."""
    out = set()
    for i in range(3, len(word) - 2):
        if word[i] in "ое" and word[:i] in dictionary and len(word[:i]) >= 3:
            out.add(word[:i])
    for i in range(2, len(word) - 2):
        tail = word[i:]
        # A tail of three letters follows a linking vowel after a word ("нос-о-рог", "везде-ход").
        short = (len(tail) == 3 and word[i - 1] in "ое"
                 and (word[:i - 1] in dictionary or word[:i] in RU_COMPOUND_HEADS))
        if (tail in dictionary and (len(tail) >= 4 and i >= 2 or short)
                and not any(word.startswith(p) and len(p) == i for p in RU_PREFIXES)):
            out.add(tail)
    return out


# Words that open compounds without being nouns ("вездеход", "частокол", "самолёт").
RU_COMPOUND_HEADS = set("везде часто само много мало полу пяти двое трое всё все ново старо чисто".split())


def ru_token_stems(token):
    """A meaning's token and the token less a prefix ("угнетение" -> "гнетение"), to be matched
    against a word's roots."""
    return [token] + [token[len(p):] for p in RU_PREFIXES + ["у", "в", "вз", "из", "не", "с"] if token.startswith(p)]


def ru_meaning_faults(dictionary, bases=None):
    """(senses shared by different words, synonym circles, meanings built on their own root) of
    a Russian dictionary. A synonym circle is two words each naming the other, in any form, at
    the head of a sense ("армия=Все войска страны", "войско=Армия; ..."); a meaning built on its
    own root names a word of the same stem ("солонка=Сосуд для соли", "вилочка=Маленькая вилка")
    or the base a diminutive or derived word is made from (bases: word -> base)."""
    by_sense = defaultdict(set)
    for w, m in dictionary.items():
        for s in ru_senses(m):
            by_sense[s].add(w)
    shared = sorted((sorted(ws) for ws in by_sense.values() if len(ws) > 1), key=lambda ws: ws[0])
    by_start = defaultdict(list)
    for w in dictionary:
        by_start[w[:2]].append(w)

    def heads(word):
        """Dictionary words named at the head of one of the word's senses."""
        out = set()
        for sense in dictionary[word].split(";"):
            head = re.split(r"[,:]", RU_LABEL.sub("", sense.strip()))[0]
            ts = tokens(head, "RU")
            if len(ts) <= 3:
                for t in ts:
                    out |= {b for b in by_start.get(t[:2], ()) if b != word and same_word(t, b, "RU")}
        return out

    named = {w: heads(w) for w in dictionary}
    circles = sorted({tuple(sorted((a, b))) for a, bs in named.items() for b in bs if a in named.get(b, ())})
    rooted = {}
    notkin = ru_notkin()
    for w, m in dictionary.items():
        hits = [h for h in ru_root_hits(w, m, dictionary, bases) if h[0] not in notkin.get(w, ())]
        if hits:
            rooted[w] = hits
    return shared, circles, dict(sorted(rooted.items()))


# Nouns that say nothing without their owner or object: a sense of a word or two ending on one
# dangles ("кот=...; самец": the male of what?, "Составная часть": of what?).
RU_OWNED = set("""самец самка детеныш часть доля кусок половина копия сторона держатель показатель владелец
    владелица снятие участок""".split())


def ru_dangling(dictionary):
    """The words of a Russian dictionary with a sense of one or two words ending on a noun that
    needs its owner or object ("самец", "Заключительная часть")."""
    # A hyphened compound is one word ("Телёнок-самец").
    return sorted(w for w, m in dictionary.items()
                  if any(ws and len(ws) <= 2 and ws[-1] in RU_OWNED
                         for ws in ([fold_ru(x) for x in re.findall(r"[а-яё-]+", s)] for s in ru_senses(m))))


# Every prefix a Russian word or a meaning's token may carry, for the kin test (one letter too:
# "описка" is "о" + "писка", "склон" "с" + "клон").
RU_ALL_PREFIXES = sorted("""до по про пра при пре пред под подо над надо от ото об обо о за пере полу само со с
    раз рас роз рос вы на у в во вз вс воз вос из ис изо низ нис недо без бес""".split(), key=len, reverse=True)
RU_VOWELS = "аеиоуыэюя"
# A root's last consonant as its kin may have it ("друг", "дружба"; "рука", "ручка"; "свет", "свеча").
RU_FINAL_ALTERNATIONS = {"г": "жз", "ж": "гзд", "з": "жг", "к": "чц", "ч": "ктц", "ц": "кч", "х": "шс",
                         "ш": "хс", "с": "шх", "т": "чщ", "щ": "тс", "д": "жщ"}
# Vowels that alternate inside one root ("сидеть", "седло"; "клонить", "наклан..."; "искать", "розыск").
RU_VOWEL_ALTERNATIONS = (("е", "и"), ("и", "е"), ("о", "а"), ("а", "о"), ("ы", "о"), ("о", "ы"))
# The full and the Church Slavonic forms of a root ("ворота", "врата"; "голова", "глава").
RU_PLEOPHONY = (("оро", "ра"), ("оло", "ла"), ("ере", "ре"), ("оло", "ле"), ("ело", "ле"))
# Cognate families whose kinship no rule above sees: a word whose stem opens with one member
# gives itself away by a meaning's token opening with any member.
RU_FAMILIES = [line.split() for line in """
    ладон длан
    ворот врат
    голов глав
    город град
    берег брег
    молок млек
    сед сид сад саж сест
    пис пиш
    иск ыск
    вод вед вож вожд
    тяг тяж тян
    крас краш
    раб роб работ рабат
    бор бир бер бра
    образ ображ браз
    круг круж окруж
    мер измер
    клон клан
    орел орл
    обет обещ
    ход хож хожд
    лож лаг
    рос раст ращ
    гор гар
    твор твар
    равн ровн
    плав плов плыв плот
    жиг жег жог
    тер тир
    стел стил
    блест блист
    чит чет
    зов зыв зва
    влад власт
    звон звен
    жив жиз жит
    нос нош нес
    воз вез
    гон гна
    пит пьян пив
    сон сны сып спат спя снит снил сновид спал спит спящ спяч
    лад лаж
    кот кош
    вой воин воя войн войск
    два двое двой двух
    три трех трое трой трет троих
    дань дат
    сын пасын
    доч дочер падчер
    цвет цвес цвел
    сух суш сох сых
    дых дох дыш
    крыш крыв крыт
    шов шва шве швы шву шит шил шьет
    рот рта рту ртом
    лоб лба лбу лбом
    лев льв
    лед льд
    лен льн
    пес пса псу псом псы
    мох мха мху мхом
    пень пня пню пнем
    день дня дню дне
    ложь лжи лжец лгун лгат лгал
    рожь ржи ржан
    вошь вши вшив
    скак скач скоч
    зар зор зре зри
    памят помн
    мороз мерз
    мокр мокн моч
""".strip().splitlines()]
# Words that are also a derivational ending, no compound's part ("сытость" is no "сыт" + "ость").
RU_SUFFIX_WORDS = {"ость", "кость", "ник", "ица", "ство", "тель", "ина"}
# Words a meaning uses for its grammar, never a root's kin ("который" beside "кот").
RU_FUNCTION_WORDS = set("""под над при без для про раз как так там тут кто что его все вся они она оно мой наш
    ваш чей который которая которое которые которого которой котором которому которым которыми которых
    которую также очень после перед через между около когда тогда только самый самая самое самые""".split())


def ru_stems(word):
    """The word and the word less each prefix, of 3 letters or more."""
    return [word] + [word[len(p):] for p in RU_ALL_PREFIXES if word.startswith(p) and len(word) - len(p) >= 3]


def ru_root_variants(root):
    """A root and its alternants: the last consonant changed ("круг", "круж"), with an inserted
    л after a labial ("люб", "любл"), a vowel changed inside ("сед", "сид"), the Church Slavonic
    form of a full-vowel root ("ворот", "врат")."""
    out = {root} | {root[:-1] + o for o in RU_FINAL_ALTERNATIONS.get(root[-1], "")}
    if root[-1] in "бпвмф":
        out.add(root + "л")
    if root.endswith(("ст", "ск")):
        out.add(root[:-2] + "щ")
    for a, b in RU_VOWEL_ALTERNATIONS:
        out |= {v[:i] + b + v[i + 1:] for v in list(out) for i, ch in enumerate(v) if ch == a}
    for a, b in RU_PLEOPHONY:
        out |= {v.replace(a, b) for v in list(out) if a in v}
    return out


def ru_root_hits(word, meaning, dictionary, bases=None):
    """The tokens of a Russian meaning that give its word away, each with why: a token of the
    word's root, an alternant or a known cognate (after a prefix on either side: "склон" and
    "наклонная", "поиск" and "розыски", "седок" and "сидит"), the word itself inside a token
    ("сор" in "мусор", "метр" in "сантиметров", "мат" in "шахматной"), a dictionary word the
    word is built on ("орёл" in the meaning of "орлан", "стул" in that of "стульчик"), the base
    a derived word is made from (bases: word -> base) or a compound's part."""
    out = []
    roots = set(ru_roots(word))
    # A word of three letters is its own root ("мах" and "размашистый").
    if len(word) == 3 and word not in RU_SHORT_STOP:
        roots.add(word)
    for s in ru_stems(word)[1:]:
        base = s.rstrip(RU_VOWELS + "ьй")
        roots |= {base} | ru_roots(s)
    kin = [b for b in [(bases or {}).get(word)] if b] + sorted(ru_parts(word, dictionary))
    roots = {r for r in roots if len(r) >= 3}
    own = set(roots)
    # A compound's closing part is a root of it too ("ход" of "вездеход", "лед" of "гололед"),
    # but for an ending that is a word by chance ("ость" of "сытость").
    roots |= {b.rstrip(RU_VOWELS + "ьй") for b in kin if word.endswith(b) and b not in RU_SUFFIX_WORDS}
    roots = {r for r in roots if len(r) >= 3}
    # An alternant that is itself a prefix ("пад" of "спад" as "под") names no root.
    alternants = {a for r in roots for a in ru_root_variants(r) if len(a) >= 3 and a not in RU_ALL_PREFIXES}
    family = {m for f in RU_FAMILIES for s in ru_stems(word) if any(s.startswith(x) for x in f) for m in f}
    stem = word.rstrip(RU_VOWELS + "ьй") if len(word) > 3 else word
    # The labels ("Разг.") are no part of what the meaning says.
    ts = [t for sense in meaning.split(";") for t in tokens(RU_LABEL.sub("", sense.strip()), "RU")]
    for t in dict.fromkeys(ts):
        if t == word or t in RU_FUNCTION_WORDS or len(t) < 3:
            continue
        why = next((f"the base {b}" for b in kin if same_word(t, b, "RU")), None)
        # A root of three letters names the word only with a short ending after it.
        why = why or next((f"the root {a}" for u in ru_stems(t) for a in sorted(alternants, key=len, reverse=True)
                           if u.startswith(a) and len(u) - len(a) <= (7 if len(a) >= 4 else 6)), None)
        why = why or next((f"the cognate {m}" for u in ru_stems(t) for m in sorted(family) if u.startswith(m)), None)
        if not why and len(stem) >= 3:
            i = t.find(stem, 1)
            rest = t[i + len(stem):] if i > 0 else None
            if rest is not None and (len(stem) >= 4 or rest in RU_ENDINGS or not rest):
                why = f"the word inside it ({stem})"
        # A root of four letters or more inside a compound token ("плат" in "зарплаты").
        if not why:
            why = next((f"its root inside it ({r})" for r in sorted(own) if len(r) >= 4 and t.find(r, 2) > 0
                        and not ru_prefixed(r)), None)
        if not why and len(t) >= 4 and t in dictionary:
            why = next((f"the word {t} it is built on" for r in sorted(ru_roots(t) | {t.rstrip(RU_VOWELS + "ьй")})
                        if len(r) >= 3 for s in ru_stems(word) if s.startswith(r) and s != t), None)
        # A longer stem the token and the word share, past any prefix ("банком" for "банкнота",
        # "избалованный" for "баловень"); the token's own stem opening the word ("белый" for
        # "белизна", "арок" for "аркада"); the token being the word less its prefix ("дна" for
        # "бездна").
        if not why:
            why = next((f"the stem {u[:k]} they share" for u in ru_stems(t) for s in ru_stems(word)
                        for k in [ru_common(u, s)] if k >= 4 and not ru_prefixed(u[:k])), None)
        if not why:
            why = next((f"its stem {c}" for c in ru_bare_stems(t) for s in ru_stems(word)
                        if s.startswith(c) and s != c and not ru_prefixed(c)), None)
        if not why and t in ru_stems(word)[1:]:
            why = "the word less its prefix"
        # A form of the word's base, however short: "ежа" in the meaning of "ежонок", "козы" in
        # that of "козленок" (a fleeting letter before the suffix allowed after three).
        if not why:
            for lemma in sorted(ru_lemmas(t) & dictionary.keys() - {word}):
                bare = ru_roots(lemma) | {lemma.rstrip(RU_VOWELS + "ьй")}
                # A fleeting vowel inside the diminutive ("капля", "капелька"; "юбка", "юбочка").
                bare |= {b[:-2] + "е" + b[-1] if b[-2] == "ь" else b[:-1] + v + b[-1]
                         for b in list(bare) if len(b) >= 3 and b[-2] not in RU_VOWELS for v in "ое"}
                for r in sorted(bare | {b[:-1] + o for b in bare if len(b) >= 2
                                        for o in RU_FINAL_ALTERNATIONS.get(b[-1], "")}):
                    rest = word[len(r):] if len(r) >= 2 and word.startswith(r) else None
                    if rest and (rest in RU_DERIVED or (len(r) >= 3 and rest[1:] in RU_DERIVED)):
                        why = f"the word {lemma} it is built on"
                        break
                if why:
                    break
        if why:
            out.append((t, why))
    return out


# What follows a base's root in a word made from it ("еж" + "онок", "кот" + "ик", "лес" + "ник").
RU_DERIVED = {s + e for s in RU_SUFFIXES + """онок енок ыш ушка юшка ышка ишка онька енька инка иха ята ата ище ист истка
                                             ант антка ер ор ёр ач ун унья иня ыня ак як яра йка ька ышек
                                             ушек ешек ечек очек ышко ечко очко ичко""".split()
              for e in ("", "а", "я", "о", "е")}
# Case endings a meaning's token may carry, and the endings of the nominative it may come from.
RU_CASE_ENDINGS = sorted(set("а я у ю ом ем ём ой ей ою ею е и ы ов ев ам ям ами ями ах ях ью ь".split()), key=len, reverse=True)


def ru_lemmas(token):
    """The nominatives a noun's form may come from ("козы" -> "коза", "ежа" -> "еж")."""
    out = {token}
    for end in RU_CASE_ENDINGS:
        if token.endswith(end) and len(token) - len(end) >= 2:
            stem = token[:-len(end)]
            out |= {stem + e for e in ("", "а", "я", "о", "е", "ь", "й")}
    return out


# The endings a noun's or an adjective's form may carry after its stem ("белый", "арок").
RU_FORM_ENDINGS = sorted(set("""ый ий ой ая яя ое ее ые ие ого его ому ему ым им ом ем ую юю ей ых их ыми ими а я о
    е у ю ы и ам ям ами ями ах ях ов ев ью ь""".split()), key=len, reverse=True)


def ru_common(a, b):
    """How many letters two words share at their start."""
    k = 0
    while k < min(len(a), len(b)) and a[k] == b[k]:
        k += 1
    return k


def ru_prefixed(stem):
    """A stem that is a prefix, or a prefix and fewer than three letters more ("пере", "отд"):
    two words sharing it share no root."""
    return any(stem.startswith(p) and len(stem) - len(p) < 3 for p in RU_ALL_PREFIXES)


def ru_bare_stems(token):
    """A token less its form ending, of three letters or more, with a fleeting vowel dropped
    ("белый" -> "бел", "арок" -> "арк")."""
    stem = next((token[:-len(e)] for e in RU_FORM_ENDINGS if token.endswith(e) and len(token) - len(e) >= 3), token)
    out = {stem}
    if len(stem) >= 4 and stem[-2] in "оеё" and stem[-1] not in RU_VOWELS + "ьй" and stem[-3] not in RU_VOWELS:
        out.add(stem[:-2] + stem[-1])
    return {c for c in out if len(c) >= 3}


def ru_notkin():
    """word -> the meaning tokens a reader found to be no kin of it although a rule above takes
    them for kin (words/notkin_ru.txt, word=token: "линия=длинная")."""
    path = os.path.join(WORDS_DIR, "notkin_ru.txt")
    out = defaultdict(set)
    if os.path.exists(path):
        for line in read_lines(path):
            word, _, token = line.partition("=")
            out[fold_ru(word.strip())].add(fold_ru(token.strip()))
    return out


def hidden_curve(levels):
    """(median hidden words past 300, the block farthest above its neighbours as (ratio, first
    level, its mean, the neighbours' mean)). Means, not medians: where the rings give two kinds of
    level (a dozen hidden words or thirty), a block's median flips between them while a player
    meets the mix."""
    counts = [len(l.hidden) for l in levels[SHIPPED:]]
    if not counts:
        return 0, None
    worst = None
    for start in range(0, len(counts) - BLOCK + 1, BLOCK):
        block = counts[start:start + BLOCK]
        around = counts[max(0, start - NEIGHBOURS):start] + counts[start + BLOCK:start + BLOCK + NEIGHBOURS]
        if not around:
            continue
        mb, ma = statistics.mean(block), statistics.mean(around)
        ratio = (mb + 1) / (ma + 1)
        if worst is None or ratio > worst[0]:
            worst = (ratio, SHIPPED + 1 + start, mb, ma)
    return statistics.median(counts), worst


def measure(lang, levels, vocab, dictionary):
    accepted = set(vocab.hidden)
    if lang == "EN":
        owed = {w for w in owed_en(vocab.sizes) if vocab.owed(w)}
        extra = set()
    else:
        owed = {w for w in accepted if vocab.owed(w)}
        # hunspell-ru entries, flagged nouns or unflagged, that no list places.
        extra = {w for w in ru_entries() if not vocab.placed_ru(w)}
    unflagged = ru_unflagged() if lang == "RU" else set()
    # The list that decides a refused word is owed: the vocabulary, the hidden-only words, the
    # lifted words (English) or SCOWL's common words.
    decides = lambda w: ("meanings" if w in vocab.meanings else "meanings_hidden" if w in vocab.hidden_only
                         else "lifted" if w in vocab.lifted else "SCOWL 10/20")
    by_list = defaultdict(Counter)
    index = LetterIndex(owed | accepted | extra)
    forms = set(vocab.forms)
    rings = {}
    m = Counter()
    spread = []
    missing = Counter()  # owed words refused for lack of a meaning (EN) / unnamed nouns (RU)
    refused_words = Counter()
    slot_words = defaultdict(Counter)
    dims = []
    for n, level in enumerate(levels, start=1):
        words = [w[0] for w in level.words]
        shown = set(words) | set(level.hidden)
        key = ring_key(level.letters)
        earlier = rings.setdefault(key, [])
        spelled = set(index.spelled_by(level.letters))
        refused = set(vocab.refused_owed(shown, spelled & owed))
        new = n > SHIPPED
        for kind in {decides(w) for w in refused}:
            by_list["past" if new else "old"][kind] += 1
        by_list["past" if new else "old"]["unflagged hunspell-ru entries"] += bool(refused & unflagged)
        swearing = {w for w in shown if vocab.family.get(w) == "swearing"}
        m["swearing" if new else "old_swearing"] += bool(swearing)
        for w in swearing:
            slot_words["swearing anywhere" if new else "swearing in 1-300"][w] += 1
        if not new:
            m["old_refusing"] += bool(refused)
            for w in refused:
                refused_words[w] += 1
                if w not in accepted:
                    missing[w] += 1
            continue
        m["refusing"] += bool(refused)
        spread.append(len(refused))
        m["refusing_accepted"] += bool((spelled & accepted) - shown)
        m["refusing_forms"] += bool((spelled & forms) - shown)
        for w in refused:
            refused_words[w] += 1
            if w not in accepted:
                missing[w] += 1
        for w in (spelled & extra) - shown:
            missing[w] += 1
        if earlier:
            m["reused"] += 1
            m["alike"] += any(2 * len(set(words) & set(e)) >= len(words) for e in earlier)
        m["slots"] += len(words)
        for w in words:
            for kind, hit in (("letter names", w in vocab.letter_names),
                              ("hidden-only", w in vocab.hidden_only),
                              ("rare", not vocab.common(w)),
                              ("grid-unfit", w in vocab.grid_unfit),
                              ("outright", w in vocab.outright)):
                if hit:
                    slot_words[kind][w] += 1
        for w in shown:
            if w in vocab.outright:
                slot_words["outright anywhere"][w] += 1
        # Words of one base in one grid: a diminutive or derived word beside its base or beside
        # another word of that base.
        kin = defaultdict(list)
        for w in words:
            kin[vocab.base_of(w)].append(w)
        pairs = [(sorted(ws)[0], sorted(ws)[1]) for ws in kin.values() if len(ws) > 1]
        if pairs:
            dims.append((n, pairs))
        m["few_hidden"] += len(level.hidden) <= 2
        earlier.append(words)
    shared, circular, stem, clauses = meaning_faults(lang, dictionary)
    senses, circles, rooted = ru_meaning_faults(dictionary, vocab.diminutives) if lang == "RU" else ([], [], {})
    median, worst = hidden_curve(levels)
    unmet = sorted(w for w in owed - accepted if w not in vocab.outright)
    english = english_measure(levels, vocab, dictionary) if lang == "EN" else None
    return {"english": english, "levels": len(levels), "new": max(0, len(levels) - SHIPPED), "counts": m, "spread": spread,
            "missing": missing, "refused_words": refused_words, "slot_words": slot_words, "dims": dims,
            "shared": shared, "circular": circular, "stem": stem, "clauses": clauses, "by_list": by_list,
            "senses": senses, "circles": circles, "rooted": rooted,
            "median": median, "worst": worst, "dictionary": dictionary, "unmet": unmet,
            "common_rare": vocab.common_rare, "extra_kind":
            "Russian nouns of hunspell-ru the rings spell that no list names" if lang == "RU" else
            "common words refused for lack of a meaning"}


def english_measure(levels, vocab, dictionary):
    """The English figures the word lists' rules on forms, spellings, swearing and meanings give:
    refusals by the list that accepts the word, lifted words and forms refused, third persons a
    player reads as plurals, forms whose base names no such sense, swearing past 300, and the
    meaning faults englishrules finds."""
    import englishrules
    accepted = set(vocab.hidden)
    index = LetterIndex(accepted)
    lifted_bases = vocab.lifted & vocab.bases

    def deciding_list(w):
        if vocab.owed(w):
            return "SCOWL 10/20"
        if w in vocab.lifted or vocab.form_base.get(w) in lifted_bases:
            return "lifted_en.txt and its forms"
        if w in vocab.carried:
            return "forms up to SCOWL 60"
        return "SCOWL 35"

    by_list, lifted_refused, swearing = Counter(), Counter(), Counter()
    refusing_levels = set()
    for n, level in enumerate(levels, start=1):
        shown = {w[0] for w in level.words} | set(level.hidden)
        refused = {w for w in index.spelled_by(level.letters)} - shown
        kinds = {deciding_list(w) for w in refused}
        for k in kinds:
            by_list[k] += 1
        if refused:
            refusing_levels.add(n)
        for w in refused:
            if deciding_list(w) == "lifted_en.txt and its forms":
                lifted_refused[w] += 1
        if n > SHIPPED:
            for w in shown:
                if vocab.family.get(w) == "swearing":
                    swearing[w] += 1
    swearing_levels = sum(1 for n, level in enumerate(levels, start=1) if n > SHIPPED and any(
        vocab.family.get(w) == "swearing" for w in {x[0] for x in level.words} | set(level.hidden)))
    return {"by_list": by_list, "refusing_levels": len(refusing_levels), "lifted_refused": lifted_refused,
            "lifted_gaps": englishrules.lifted_gaps(vocab), "plural_meant": englishrules.plural_meant(dictionary, vocab),
            "third_for_plural": englishrules.third_for_plural(vocab),
            "senseless": englishrules.senseless_forms(dictionary, vocab), "swearing": swearing,
            "swearing_levels": swearing_levels, "shared_senses": englishrules.shared_senses(dictionary),
            "synonym_circles": englishrules.circles(dictionary, vocab.form_base, englishrules.SYNONYM_WORDS),
            "dangling": englishrules.dangling(dictionary), "own_root": englishrules.own_stem(dictionary),
            "unmarked": englishrules.unmarked_senses(dictionary), "form_gaps": englishrules.form_gaps(dictionary)}


def percent(part, whole):
    return f"{100 * part / whole:.1f} %" if whole else "-"


def top(counter, k=12):
    return " ".join(f"{w} {c}" for w, c in counter.most_common(k))


def report(lang, r):
    c = r["counts"]
    new = r["new"]
    spread = sorted(r["spread"]) or [0]
    print(f"{lang}: {r['levels']} levels, {new} past level {SHIPPED}")
    print(f"  levels past {SHIPPED} refusing a common word: {c['refusing']} ({percent(c['refusing'], new)}); "
          f"refusals per level median {statistics.median(spread):g}, 90th percentile "
          f"{spread[int(0.9 * (len(spread) - 1))]}, most {spread[-1]}")
    print(f"  levels 1-{SHIPPED} refusing a common word: {c['old_refusing']}")
    for when, what in (("past", f"past {SHIPPED}"), ("old", f"1-{SHIPPED}")):
        lists = r["by_list"][when]
        if any(lists.values()):
            print(f"    levels {what} refusing a word, by the list that owes it: "
                  + ", ".join(f"{k} {v}" for k, v in sorted(lists.items()) if v))
    print(f"  levels holding a swearing word: past {SHIPPED} {c['swearing']}, 1-{SHIPPED} {c['old_swearing']}"
          f"{': ' + top(r['slot_words']['swearing anywhere'] + r['slot_words']['swearing in 1-300']) if c['swearing'] + c['old_swearing'] else ''}")
    print(f"  levels past {SHIPPED} refusing an accepted word: {c['refusing_accepted']}, an inflection of one: {c['refusing_forms']}")
    print(f"  most refused: {top(r['refused_words'])}")
    print(f"  {r['extra_kind']}: {len(r['missing'])} words: {top(r['missing'])}")
    print(f"  meanings shared by different words: {len(r['shared'])} groups "
          f"({sum(len(g) for g in r['shared'])} words){': ' + '; '.join(' '.join(g) for g in r['shared'][:6]) if r['shared'] else ''}")
    print(f"  circular meanings: {len(r['circular'])} pairs{': ' + '; '.join(' '.join(p) for p in r['circular'][:6]) if r['circular'] else ''}")
    print(f"  meanings using their own word's stem: {len(r['stem'])}{': ' + ' '.join(r['stem'][:12]) if r['stem'] else ''}")
    if lang == "RU":
        print(f"  senses shared word for word by different words: {len(r['senses'])} groups"
              f"{': ' + '; '.join(' '.join(g) for g in r['senses'][:6]) if r['senses'] else ''}")
        print(f"  synonym circles (each naming the other at the head of a sense): {len(r['circles'])} pairs"
              f"{': ' + '; '.join(' '.join(p) for p in r['circles'][:8]) if r['circles'] else ''}")
        print(f"  meanings built on their own root: {len(r['rooted'])}{': ' + ' '.join(list(r['rooted'])[:12]) if r['rooted'] else ''}")
        when = [w for w in r["clauses"] if r["dictionary"][w].startswith("Когда")]
        print(f"  meanings that are clauses: {len(r['clauses'])}, of them opening \"Когда\": {len(when)}"
              f"{': ' + ' '.join(r['clauses'][:12]) if r['clauses'] else ''}")
    print(f"  words of one base in one grid (a diminutive or derived word beside its base or kin): {len(r['dims'])} levels"
          f"{': ' + ' '.join(f'{n} {d}/{b}' for n, ps in r['dims'][:6] for d, b in ps) if r['dims'] else ''}")
    for kind in ("letter names", "hidden-only", "rare", "grid-unfit", "outright", "outright anywhere"):
        words = r["slot_words"][kind]
        where = "words anywhere in levels" if kind == "outright anywhere" else "crossword slots"
        print(f"  {kind} {where} past {SHIPPED}: {sum(words.values())} of {c['slots']} "
              f"({percent(sum(words.values()), c['slots'])}){': ' + top(words) if words else ''}")
    worst = r["worst"]
    if worst:
        print(f"  hidden words per level past {SHIPPED}: median {r['median']:g}; the block of {BLOCK} farthest above its "
              f"neighbours: levels {worst[1]}-{worst[1] + BLOCK - 1}, mean {worst[2]:.1f} against {worst[3]:.1f} "
              f"({worst[0]:.2f} x)")
    print(f"  reusing an earlier level's ring: {c['reused']}, with at least half the same words: {c['alike']}")
    print(f"  levels with at most 2 hidden words: {c['few_hidden']} ({percent(c['few_hidden'], new)})")
    e = r["english"]
    if e:
        print(f"  levels refusing a word today's lists accept: {e['refusing_levels']}; by the list that accepts it: "
              + "; ".join(f"{k} {v}" for k, v in sorted(e["by_list"].items())))
        print(f"  lifted words and their forms refused: {len(e['lifted_refused'])} words in "
              f"{sum(e['lifted_refused'].values())} level refusals{': ' + top(e['lifted_refused']) if e['lifted_refused'] else ''}; "
              f"lifted words without their forms in the lists: {len(e['lifted_gaps'])}")
        print(f"  third persons a player reads as plurals: {len(e['plural_meant'])}{': ' + ' '.join(e['plural_meant'][:12]) if e['plural_meant'] else ''}; "
              f"undecided in the lists: {len(e['third_for_plural'])}")
        print(f"  third persons whose base's meaning names no verb: {len(e['senseless'])}"
              f"{': ' + ' '.join(w for w, _ in e['senseless'][:12]) if e['senseless'] else ''}")
        print(f"  swearing past {SHIPPED}: {sum(e['swearing'].values())} words in {e['swearing_levels']} levels"
              f"{': ' + top(e['swearing']) if e['swearing'] else ''}")
        print(f"  meanings word for word a sense of another word's: {len(e['shared_senses'])}; synonym circles: "
              f"{len(e['synonym_circles'])}; dangling endings: {len(e['dangling'])}; naming their own root: {len(e['own_root'])}; "
              f"senses run together without \"also\": {len(e['unmarked'])}; forms whose base lacks the sense: {len(e['form_gaps'])}")


def write_findings(folder, lang, r):
    """Plain lists for the word helpers, one file per language and kind."""
    os.makedirs(folder, exist_ok=True)
    low = lang.lower()
    d = r["dictionary"]

    def put(kind, header, lines):
        path = os.path.join(folder, f"{low}-{kind}.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(f"# {header} ({len(lines)})\n")
            for line in lines:
                f.write(line + "\n")

    put("shared-meanings", "groups of different words sharing one meaning: word=meaning, a blank line between groups",
        [line for g in r["shared"] for line in [f"{w}={d[w]}" for w in g] + [""]])
    put("circular-meanings", "pairs whose meanings name each other",
        [f"{a}={d[a]}\n{b}={d[b]}\n" for a, b in r["circular"]])
    put("own-stem-meanings", "meanings that use their own word or its stem", [f"{w}={d[w]}" for w in r["stem"]])
    if lang == "RU":
        put("shared-senses", "senses shared word for word by different words, a blank line between groups",
            [line for g in r["senses"] for line in [f"{w}={d[w]}" for w in g] + [""]])
        put("synonym-circles", "pairs naming each other at the head of a sense",
            [f"{a}={d[a]}\n{b}={d[b]}\n" for a, b in r["circles"]])
        put("own-root-meanings", "meanings built on a word of their own root: word=meaning, then the tokens that give "
            "it away and why", [f"{w}={d[w]}\t" + ", ".join(f"{t}: {why}" for t, why in hits)
                                for w, hits in r["rooted"].items()])
        put("clause-meanings", "meanings that open as a clause, not a noun phrase", [f"{w}={d[w]}" for w in r["clauses"]])
        put("unlisted-nouns", "hunspell-ru nouns the rings past 300 spell that no list names (accepted, rare or family): "
            "word and how many levels spell it", [f"{w} {k}" for w, k in r["missing"].most_common()])
    else:
        put("refused-common", "SCOWL 10/20 words the rings spell that have no meaning (so no level can count them): "
            "word and how many levels spell it", [f"{w} {k}" for w, k in r["missing"].most_common()])
        put("common-without-meaning", "every SCOWL 10/20 word of 3 to 8 letters that no list gives a meaning nor "
            "refuses outright: a ring of a later generation may spell any of them", r["unmet"])
        put("common-on-rare", "SCOWL 10/20 words on rare_en.txt, which a level owes the player anyway", r["common_rare"])
    slots = []
    for kind in ("letter names", "hidden-only", "rare", "grid-unfit", "outright"):
        for w, k in r["slot_words"][kind].most_common():
            slots.append(f"{w} {k} {kind}")
    put("slot-faults", "crossword words past 300 that a grid should not take: word, slots, why", slots)
    e = r["english"]
    if e:
        put("shared-senses", "words whose whole meaning is word for word a sense of another word's",
            [f"{w}={d[w]}\n{o}={d[o]}\n" for w, o in e["shared_senses"]])
        put("synonym-circles", "pairs defined by each other", [f"{a}={d[a]}\n{b}={d[b]}\n" for a, b in e["synonym_circles"]])
        put("dangling", "meanings ending on a word that points back or on", [f"{w}={d[w]}" for w, _ in e["dangling"]])
        put("own-root", "meanings naming the root their word is built from", [f"{w}={d[w]}" for w, _ in e["own_root"]])
        put("unmarked-senses", "meanings running a verb sense and another kind together without also",
            [f"{w}={d[w]}" for w in e["unmarked"]])
        put("form-gaps", "form senses whose base's meaning lacks the sense they name: form, base, missing sense",
            [f"{w}={d[w]} | {b}={d.get(b)} | {need}" for w, b, need in e["form_gaps"]])
        put("third-for-plural", "third persons a player reads as plurals", [f"{w}={d[w]}" for w in e["plural_meant"]])
        put("senseless-forms", "third persons whose base's meaning names no verb", [f"{w}={d[w]}" for w, _ in e["senseless"]])


def sample(lang, levels, meanings, count, seed=None):
    """Levels past 300 for a reader: evenly spread, or drawn at random with a seed. Each shows
    its ring, every crossword word with its meaning and five hidden words with theirs."""
    new = len(levels) - SHIPPED
    if new <= 0 or count <= 0:
        return
    if seed is None:
        numbers = [SHIPPED + 1 + k * (new - 1) // max(1, count - 1) for k in range(count)]
    else:
        numbers = sorted(random.Random(f"{seed}:{lang}").sample(range(SHIPPED + 1, len(levels) + 1), min(count, new)))
    print(f"{lang}: {len(numbers)} levels past {SHIPPED}" + (f", seed {seed}" if seed is not None else ""))
    for n in numbers:
        level = levels[n - 1]
        words = [w[0] for w in level.words]
        print(f"  {n}: ring {level.letters.upper()}; {len(words)} crossword and {len(level.hidden)} hidden words")
        for w in words:
            print(f"      {w} = {meanings.get(w, '?')}")
        chosen = level.hidden if len(level.hidden) <= 5 else random.Random(f"{seed}:{lang}:{n}").sample(level.hidden, 5)
        for w in chosen:
            print(f"      (hidden) {w} = {meanings.get(w, '?')}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--resources", default=RES)
    ap.add_argument("--sample", type=int, default=0)
    ap.add_argument("--seed", help="draw the --sample levels at random with this seed")
    ap.add_argument("--findings")
    ap.add_argument("--lang", choices=["EN", "RU"], action="append", help="only this language")
    args = ap.parse_args()
    for lang in args.lang or ["EN", "RU"]:
        vocab = Vocabulary(lang)
        levels = read_levels(args.resources, lang)
        dictionary = read_dictionary(args.resources, lang)
        r = measure(lang, levels, vocab, dictionary)
        report(lang, r)
        if args.findings:
            write_findings(args.findings, lang, r)
        if args.sample:
            sample(lang, levels, dictionary, args.sample, args.seed)


if __name__ == "__main__":
    main()
