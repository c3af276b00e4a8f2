#!/usr/bin/env python3
"""Self-test of the level rules: a sound level passes, and each broken fixture fails its rule.
Run: python3 tools/content/test_levelfmt.py"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import wordlists  # noqa: E402
from check import curve_faults, shipped_faults, word_faults  # noqa: E402
from generate import LetterIndex, fnv1a64, ring_key, too_alike  # noqa: E402
from levelfmt import Level, check_level  # noqa: E402
from measure import meaning_faults, ru_dangling, ru_root_hits  # noqa: E402
import englishrules  # noqa: E402
from morphology import Inflector  # noqa: E402

# star along the top row, tar and rat down from its second and last letters.
GOOD = "level\n1\narst\n4 3\n3\nstar 0 2 0 0\ntar 1 2 1 0\nrat 3 2 1 0\n2\nart\narts\n"

BROKEN = {
    "leaves the grid": GOOD.replace("4 3", "3 3"),
    "direction/order": GOOD.replace("rat 3 2 1 0", "rat 3 2 2 0"),
    "cannot be composed": GOOD.replace("arst", "arsx"),
    "shorter than 3": "level\n1\narst\n4 3\n2\nstar 0 2 0 0\nta 1 2 1 0\n0\n",
    "disagrees": GOOD.replace("tar 1 2 1 0", "rat 1 2 1 0").replace("rat 3 2 1 0", "tar 3 2 1 0"),
    "stray": "level\n1\narst\n4 3\n3\nstar 0 2 0 0\nart 2 2 1 0\nrat 3 2 1 0\n0\n",
    "not connected": "level\n1\narst\n9 3\n3\nstar 0 2 0 0\ntar 1 2 1 0\nart 6 2 0 0\n0\n",
    "twice": GOOD.replace("2\nart\narts", "2\nart\nstar"),
    "hidden 'arx' cannot": GOOD.replace("2\nart\narts", "1\narx"),
    "ring has a blank": GOOD.replace("arst", "ar st"),
    "not lower-case NFC": GOOD.replace("arst", "arsT"),
}


class LevelRules(unittest.TestCase):
    def test_sound_level_passes(self):
        self.assertEqual(check_level(Level.parse(GOOD)), [])

    def test_each_broken_fixture_fails_its_rule(self):
        for rule, text in BROKEN.items():
            with self.subTest(rule=rule):
                faults = check_level(Level.parse(text))
                self.assertTrue(any(rule in f for f in faults), f"{rule}: {faults}")

    def test_words_touching_end_to_end_make_a_stray_run(self):
        text = "level\n1\narst\n7 1\n2\nstar 0 0 0 0\nart 4 0 0 0\n0\n"
        faults = check_level(Level.parse(text))
        self.assertTrue(any("stray" in f for f in faults), faults)


class RingReturn(unittest.TestCase):
    def test_a_ring_is_its_letters_in_any_order(self):
        self.assertEqual(ring_key("tsera"), ring_key("aerst"))
        self.assertNotEqual(ring_key("tsera"), ring_key("tseraa"))

    def test_a_returning_ring_shares_at_most_a_third_of_its_words(self):
        earlier = ["stare", "tears", "rate", "star", "tear", "arts"]
        self.assertFalse(too_alike(["stare", "tears", "east", "seat", "rest", "sea"], earlier))
        self.assertTrue(too_alike(["stare", "tears", "rate", "east", "seat", "rest"], earlier))


# A word folder of a few words on the ring "arst": "rat" kept out of grids, "sat" refused outright.
WORDS = {
    "meanings_en.txt": "star=A bright point in the night sky\ntar=Black sticky stuff for roads\nrat=A rodent with a long tail\n"
                       "art=The craft of painting and drawing\nsat=Past tense of sit\n",
    "family_en.txt": "# fixture\nrat=crime\nsat=slur\n",
    "rare_en.txt": "",
}


class WordRules(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        for name, text in WORDS.items():
            with open(os.path.join(cls.folder.name, name), "w", encoding="utf-8") as f:
                f.write(text)
        cls.saved, wordlists.WORDS_DIR = wordlists.WORDS_DIR, cls.folder.name
        cls.vocab = wordlists.Vocabulary("EN")
        owed = {w for w in wordlists.owed_en(cls.vocab.sizes) if cls.vocab.owed(w)}
        cls.index = LetterIndex(set(cls.vocab.hidden) | owed)
        # Every accepted or common word the ring spells besides the grid's, the outright one aside.
        grid = {"star", "tar", "art"}
        cls.hidden = sorted(w for w in set(cls.index.spelled_by("arst")) - grid if w in cls.vocab.hidden)
        cls.refused = sorted(w for w in set(cls.index.spelled_by("arst")) - grid - set(cls.hidden) - {"sat"})

    @classmethod
    def tearDownClass(cls):
        wordlists.WORDS_DIR = cls.saved
        cls.folder.cleanup()

    def level(self, grid=("star", "tar", "art"), hidden=None):
        hidden = self.hidden if hidden is None else hidden
        return Level("arst", 4, 3, [(w, 0, 0, 0, 0) for w in grid], list(hidden))

    def test_the_family_rule_keeps_a_word_out_of_grids_or_out_of_levels(self):
        self.assertIn("rat", self.hidden, "a grid-unfit word still counts as a hidden word")
        self.assertNotIn("sat", self.vocab.hidden)
        self.assertIn("rats", self.hidden, "an inflection of an accepted word counts")

    def test_a_sound_level_passes_and_each_broken_one_fails_its_rule(self):
        self.assertEqual(self.refused, [], "the fixture's ring spells a common word without a meaning")
        self.assertEqual(word_faults(self.level(), self.vocab, self.index, "t", True), [])
        cases = {
            "refuses: rats": self.level(hidden=[w for w in self.hidden if w != "rats"]),
            "'sat' is refused outright by the family list (slur)": self.level(hidden=self.hidden + ["sat"]),
            "'rat' in a crossword slot": self.level(grid=("star", "rat", "tar"),
                                                    hidden=[w for w in self.hidden if w != "rat"] + ["art"]),
            "'rats' is no crossword word": self.level(grid=("star", "rats", "tar", "art"),
                                                      hidden=[w for w in self.hidden if w != "rats"]),
        }
        for rule, level in cases.items():
            with self.subTest(rule=rule):
                faults = word_faults(level, self.vocab, self.index, "t", True)
                self.assertTrue(any(rule in f for f in faults), f"{rule}: {faults}")
        # The levels shipped before keep words the lists refuse now, but still owe the common ones.
        self.assertEqual(word_faults(cases["'sat' is refused outright by the family list (slur)"], self.vocab, self.index, "t", False), [])
        self.assertTrue(word_faults(cases["refuses: rats"], self.vocab, self.index, "t", False))

    def test_letter_names_and_a_diminutive_beside_its_base_stay_out_of_grids(self):
        saved = self.vocab.letter_names, self.vocab.diminutives
        try:
            self.vocab.letter_names, self.vocab.diminutives = {"tar"}, {"art": "star"}
            faults = word_faults(self.level(), self.vocab, self.index, "t", True)
        finally:
            self.vocab.letter_names, self.vocab.diminutives = saved
        self.assertTrue(any("'tar' is the name of a letter" in f for f in faults), faults)
        self.assertTrue(any("diminutive 'art' beside its base 'star'" in f for f in faults), faults)

    def test_two_words_made_from_one_base_stay_apart_as_a_chain_does(self):
        saved = self.vocab.diminutives
        cases = {"'art' and 'tar' are made from one word ('sat')": {"tar": "sat", "art": "sat"},
                 "'star' and 'tar' are made from one word ('star')": {"tar": "tsar", "tsar": "star"}}
        try:
            for rule, diminutives in cases.items():
                with self.subTest(rule=rule):
                    self.vocab.diminutives = diminutives
                    faults = word_faults(self.level(), self.vocab, self.index, "t", True)
                    self.assertTrue(any(rule in f for f in faults), faults)
        finally:
            self.vocab.diminutives = saved


class ShippedLevelsGrow(unittest.TestCase):
    def test_only_words_appended_at_the_end_keep_the_shipped_form(self):
        shipped = Level.parse(GOOD)
        pinned = f"{fnv1a64(GOOD.encode('utf-8')):016x}"
        grown = Level.parse(GOOD.replace("2\nart\narts", "3\nart\narts\ntsar"))
        self.assertEqual(shipped_faults(grown, 2, pinned, "t"), [])
        broken = {
            "reordered": GOOD.replace("2\nart\narts", "3\narts\nart\ntsar"),
            "inserted": GOOD.replace("2\nart\narts", "3\ntsar\nart\narts"),
            "ring": GOOD.replace("arst", "tsar").replace("2\nart\narts", "3\nart\narts\ntsar"),
            "dropped": GOOD.replace("2\nart\narts", "1\nart"),
        }
        for name, text in broken.items():
            with self.subTest(name=name):
                self.assertTrue(shipped_faults(Level.parse(text), 2, pinned, "t"))
        self.assertTrue(shipped_faults(shipped, None, None, "t"), "a level of 1-300 needs its shipped form pinned")


class HiddenCurve(unittest.TestCase):
    def levels(self, counts):
        return [Level("arst", 4, 3, [("star", 0, 0, 0, 0)], [f"w{i}" for i in range(k)]) for k in [0] * 300 + counts]

    def test_a_block_far_above_its_neighbours_fails(self):
        rising = [5 + k // 40 for k in range(400)]
        self.assertEqual(curve_faults(self.levels(rising), "EN"), [])
        jump = list(rising)
        jump[200:220] = [60] * 20
        self.assertTrue(any("levels 501-520" in f for f in curve_faults(self.levels(jump), "EN")))


class MeaningRules(unittest.TestCase):
    def test_shared_meanings_and_clauses_are_found(self):
        shared, _, stem, clauses = meaning_faults("RU", {
            "клоп": "Мелкое кусачее насекомое", "комар": "Мелкое кусачее насекомое.", "шут": "Тот, кто смешит шутками",
            "полив": "Когда поливают грядки", "кнут": "Длинная плеть", "плеть": "Короткий кнут"})
        self.assertEqual(shared, [["клоп", "комар"]])
        self.assertIn("шут", stem)
        self.assertEqual(clauses, ["полив"])
        self.assertEqual(meaning_faults("EN", {"lit": "Past tense and past participle of light",
                                               "lighted": "Past tense and past participle of light"})[0], [])

    def test_circular_pairs_are_found(self):
        _, circular, _, _ = meaning_faults("RU", {"кнут": "Длинная плеть", "плеть": "Короткий кнут", "рак": "Речной зверь"})
        self.assertEqual(circular, [("кнут", "плеть")])


class EnglishMeaningRules(unittest.TestCase):
    def test_each_fault_kind_is_found_and_a_sound_dictionary_passes(self):
        sound = {"scarf": "A long piece of cloth worn around the neck", "tie": "A strip of cloth knotted under a collar; also to fasten",
                 "bee": "A striped insect that makes honey", "honey": "Sweet syrup made by bees",
                 "loaf": "Bread baked in one piece; also to laze about", "loafs": "Third person singular of loaf",
                 "pant": "To breathe quickly", "pants": "A garment for the legs; also third person singular of pant",
                 "catfish": "A river fish with feelers like whiskers"}
        self.assertEqual(englishrules.shared_senses(sound), [])
        self.assertEqual(englishrules.circles(sound, {}, englishrules.SYNONYM_WORDS), [])
        self.assertEqual(englishrules.dangling(sound), [])
        self.assertEqual(englishrules.senseless_forms(sound), [])
        self.assertEqual(englishrules.own_stem(sound), [])
        broken = {"irate": "Very angry", "mad": "Very angry; also insane", "ready": "Prepared", "prepare": "To get ready",
                  "bet": "Money risked on a game; also to risk money so", "clear": "Easy to see; also to take things away from",
                  "loaf": "Bread baked in one piece", "loafs": "Third person singular of loaf",
                  "booklet": "A small book", "book": "Printed sheets bound together", "unkind": "Not kind"}
        self.assertEqual(englishrules.shared_senses(broken), [("irate", "mad")])
        self.assertEqual(englishrules.circles(broken, {"prepared": "prepare"}, englishrules.SYNONYM_WORDS), [("prepare", "ready")])
        self.assertEqual(englishrules.dangling(broken), [("bet", "so"), ("clear", "from")])
        self.assertEqual(englishrules.senseless_forms(broken), [("loafs", "loaf")])
        self.assertEqual([w for w, _ in englishrules.own_stem(broken)], ["booklet", "unkind"])

    def test_a_sense_shared_a_bare_opening_or_a_left_out_object_is_found(self):
        # Form senses are shared by design; a phrasal verb's particle leaves nothing out.
        sound = {"hooks": "Plural of hook; also its third person singular as a verb", "hook": "A bent piece of metal; also to catch",
                 "ties": "Plural of tie; also its third person singular as a verb", "tie": "A knotted strip; also to fasten a knot",
                 "quit": "To give up; also to leave a job", "thou": "An old word for you, as the subject of a sentence",
                 "thee": "An old word for you, as the object of a verb", "depart": "To set off", "seek": "To try to find"}
        self.assertEqual(englishrules.shared_senses(sound), [])
        self.assertEqual(englishrules.bare_openings(sound), [])
        self.assertEqual(englishrules.dangling(sound), [])
        broken = {"canoe": "A boat open on top; also to travel in one", "kayak": "A boat with a covered top; also to travel in one",
                  "spot": "A small mark; also to notice", "observe": "To watch closely; also to notice",
                  "thee": "An old word for you", "thou": "An old word for you, as the subject of a sentence",
                  "fear": "Alarm at danger; also to be frightened of", "fund": "Money saved; also to pay for"}
        self.assertEqual(englishrules.shared_senses(broken), [("canoe", "kayak"), ("observe", "spot")])
        self.assertEqual(englishrules.bare_openings(broken), [("thee", "thou")])
        self.assertEqual(englishrules.dangling(broken), [("fear", "of"), ("fund", "for")])

    def test_a_root_is_found_through_affixes_clippings_compounds_and_the_roots_list(self):
        words = {"shore": "The land along the edge of water", "ice": "Frozen water", "lemon": "A sour yellow fruit",
                 "snow": "Soft white flakes", "ball": "A round object used in games", "hand": "The end part of the arm"}
        broken = {"ashore": "On or to the shore", "iced": "Cooled with ice", "lemonade": "A drink of lemon juice",
                  "snowball": "A ball of packed snow", "pro": "A professional", "gator": "An alligator, in everyday talk",
                  "round": "Curved all the way around", "poet": "A person who writes poems", "once": "One time",
                  "sixth": "Coming after the fifth; also one part in six"}
        found = dict(englishrules.own_stem({**words, **broken}))
        self.assertEqual(sorted(found), sorted(broken))
        self.assertEqual(found["poet"], "poems")
        # Letters shared by chance are no root: "hand" is no "and", "clump" no "lump", "seat" no "sea".
        sound = {**words, "lump": "A small hard mass", "clump": "A small group, as of trees", "sea": "A body of salt water",
                 "seat": "A place to sit", "ashore": "On or onto the land at the water's edge", "hands": "Plural of hand"}
        self.assertEqual(englishrules.own_stem(sound), [])

    def test_a_form_needs_the_sense_of_its_base_it_names(self):
        broken = {"hit": "To strike with the hand", "hits": "Plural of hit; also its third person singular as a verb",
                  "lie": "A statement known to be untrue", "lied": "Past tense and past participle of lie, to say what is untrue",
                  "calm": "A quiet time", "calmer": "Comparative of calm"}
        self.assertEqual(englishrules.form_gaps(broken), [("calmer", "calm", "adjective"), ("hits", "hit", "noun"),
                                                          ("lied", "lie", "verb")])
        sound = {"olive": "A small oily fruit", "olives": "Plural of olive", "gray": "Colored between black and white",
                 "grey": "Another spelling of gray", "greyer": "Comparative of grey", "been": "Past participle of be",
                 "cook": "To prepare food; also someone who prepares meals", "cooks": "Plural of cook; also its third person singular as a verb"}
        self.assertEqual(englishrules.form_gaps(sound), [])

    def test_senses_of_different_kinds_are_parted_by_also(self):
        self.assertEqual(englishrules.unmarked_senses({"delay": "To make late; a wait", "row": "A line of things; to paddle",
                                                       "bait": "Food on a hook; also to put food on a hook; to tease",
                                                       "hither": "Toward this place, in old use"}), ["delay", "row"])

    def test_a_plural_only_where_the_meaning_names_the_noun(self):
        inflector = Inflector({"hit", "hits", "hitting", "olive", "olives"})
        self.assertEqual(inflector.forms("hit", "To strike with the hand").get("hits"), "Third person singular of hit")
        self.assertEqual(inflector.forms("hit", "To strike with the hand; also a big success").get("hits"),
                         "Plural of hit; also its third person singular as a verb")
        self.assertEqual(inflector.forms("olive", "Oily fruit of a tree"), {})
        self.assertEqual(inflector.forms("olive", "A small oily fruit"), {"olives": "Plural of olive"})


class RussianRoots(unittest.TestCase):
    # A meaning that names its word's root gives the word away in the dictionary window.
    GIVEAWAYS = [
        ("сор", "Мелкий мусор"), ("метр", "Мера длины в сто сантиметров"), ("мат", "Конец шахматной партии"),
        ("теза", "Положение, которому противопоставляют антитезу"), ("склон", "Наклонная сторона горы"),
        ("поиск", "Розыски потерянного"), ("седок", "Тот, кто сидит верхом"), ("круг", "Часть плоскости внутри окружности"),
        ("образ", "Картина в воображении"), ("краса", "То, что служит украшением"), ("описка", "Ошибка при письме"),
        ("замер", "Измерение количества"), ("увод", "Отведение в сторону"), ("растяжка", "Натянутый трос"),
        ("набор", "Комплект подобранных вещей"), ("обет", "Торжественное обещание"), ("работа", "То, чем зарабатывают"),
        ("врата", "Книжн. ворота"), ("длань", "Книжн. ладонь"), ("орлан", "Крупный орёл у моря"),
        ("капелька", "Маленькая капля"), ("козленок", "Детёныш козы"), ("юбочка", "Ласк. юбка"),
        ("ушица", "Ласк. уха"), ("кот", "Самец кошки"), ("солонка", "Сосуд для соли"),
        ("сон", "То, что снится"), ("дань", "Подать победителю"), ("плот", "Брёвна, плывущие по воде"),
        ("пасынок", "Сын мужа от прежнего брака"), ("мороз", "Холод, когда замерзает вода"),
        ("ледышка", "Кусочек льда"), ("рот", "Полость у рта"), ("дыхание", "Вдох и выдох"),
        ("мах", "Широкое размашистое движение"),
    ]
    CLEAN = [
        ("сор", "Мелкие крошки и пыль, которые выметают веником"), ("склон", "Покатый бок горы или холма"),
        ("круг", "Плоская фигура, все точки границы которой равно удалены от центра"),
        ("спад", "Снижение после подъёма"), ("скот", "Домашние животные, которых разводят на фермах"),
        ("кочегар", "Тот, кто топит печь или котёл"),
    ]

    def test_a_meaning_naming_its_root_is_caught(self):
        for word, meaning in self.GIVEAWAYS:
            with self.subTest(word=word):
                self.assertTrue(ru_root_hits(word, meaning, {"орел": "", "капля": "", "коза": "", "юбка": "", "уха": ""}))

    def test_hunspell_spells_a_lifted_word_as_a_form_of_another_entry(self):
        self.assertIn("страж", wordlists.ru_forms_of("стража"))
        self.assertIn("осадок", wordlists.ru_forms_of("осадки"))
        self.assertEqual(wordlists.ru_forms_of("сомик"), set())

    def test_a_sense_without_its_owner_dangles(self):
        self.assertEqual(ru_dangling({
            "кот": "Усатый зверь, который мурлычет; самец", "финал": "Заключительная часть; решающая игра",
            "баран": "Самец овцы", "бычок": "Телёнок-самец; морская рыбка", "сектор": "Часть круга"}),
            ["кот", "финал"])

    def test_an_unrelated_word_is_no_kin(self):
        for word, meaning in self.CLEAN:
            with self.subTest(word=word):
                self.assertEqual(ru_root_hits(word, meaning, {}), [])


if __name__ == "__main__":
    unittest.main()
