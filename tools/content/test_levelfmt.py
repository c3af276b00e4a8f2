#!/usr/bin/env python3
"""Self-test of the level rules: a sound level passes, and each broken fixture fails its rule.
Run: python3 tools/content/test_levelfmt.py"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from generate import ring_key, too_alike  # noqa: E402
from levelfmt import Level, check_level  # noqa: E402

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


if __name__ == "__main__":
    unittest.main()
