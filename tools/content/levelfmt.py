"""Level files: writing, reading and checking every rule a shipped level must follow."""

import unicodedata
from collections import Counter

HORIZONTAL, VERTICAL = 0, 1
DIRECT, REVERSE = 0, 1


class Level:
    def __init__(self, letters, width, height, words, hidden):
        self.letters = letters  # ring letters, one text
        self.width = width
        self.height = height
        self.words = words  # list of (word, x, y, direction, order)
        self.hidden = hidden  # list of words

    def text(self):
        lines = ["level", "1", self.letters, f"{self.width} {self.height}", str(len(self.words))]
        lines += [f"{w} {x} {y} {d} {o}" for (w, x, y, d, o) in self.words]
        lines.append(str(len(self.hidden)))
        lines += self.hidden
        return "\n".join(lines) + "\n"

    @staticmethod
    def parse(text):
        lines = text.splitlines()
        if not lines or lines[0] != "level":
            raise ValueError("format type")
        if int(lines[1]) != 1:
            raise ValueError("format version")
        letters = lines[2]
        size = lines[3].split(" ")
        width, height = int(size[0]), int(size[1])
        n = int(lines[4])
        words = []
        for i in range(n):
            p = lines[5 + i].split(" ")
            words.append((p[0], int(p[1]), int(p[2]), int(p[3]), int(p[4])))
        m = int(lines[5 + n])
        hidden = [lines[6 + n + i].split(" ")[0] for i in range(m)]
        return Level(letters, width, height, words, hidden)


def cells_of(word, x, y, d, o):
    """Cells of a word, x from the left and y from the bottom (vertical direct runs downwards)."""
    out = []
    for i in range(len(word)):
        if d == HORIZONTAL:
            out.append((x - i if o else x + i, y))
        else:
            out.append((x, y + i if o else y - i))
    return out


def composable(word, ring_counter):
    need = Counter(word)
    return all(ring_counter[c] >= k for c, k in need.items())


def check_level(level, tag="level"):
    """Returns a list of faults; empty when the level follows every rule."""
    faults = []
    f = faults.append
    ring = level.letters
    if not ring or " " in ring or any(c.isspace() for c in ring):
        f(f"{tag}: ring has a blank or is empty")
    if unicodedata.normalize("NFC", ring) != ring or ring != ring.lower():
        f(f"{tag}: ring not lower-case NFC")
    ring_counter = Counter(ring)
    if level.width <= 0 or level.height <= 0:
        f(f"{tag}: empty grid size")
    if not level.words:
        f(f"{tag}: no crossword words")
    grid = {}
    owners = {}
    all_words = [w[0] for w in level.words] + list(level.hidden)
    for word, count in Counter(all_words).items():
        if count > 1:
            f(f"{tag}: word {word!r} twice")
    for idx, (word, x, y, d, o) in enumerate(level.words):
        if d not in (0, 1) or o not in (0, 1):
            f(f"{tag}: {word!r} direction/order not 0 or 1")
            continue
        if len(word) < 3:
            f(f"{tag}: {word!r} shorter than 3")
        if unicodedata.normalize("NFC", word) != word or word != word.lower():
            f(f"{tag}: {word!r} not lower-case NFC")
        if not composable(word, ring_counter):
            f(f"{tag}: {word!r} cannot be composed from {ring!r}")
        for i, cell in enumerate(cells_of(word, x, y, d, o)):
            cx, cy = cell
            if not (0 <= cx < level.width and 0 <= cy < level.height):
                f(f"{tag}: {word!r} leaves the grid at {cell}")
            if cell in grid and grid[cell] != word[i]:
                f(f"{tag}: crossing at {cell} disagrees ({grid[cell]!r} vs {word[i]!r})")
            grid.setdefault(cell, word[i])
            owners.setdefault(cell, []).append(idx)
    for word in level.hidden:
        if len(word) < 3:
            f(f"{tag}: hidden {word!r} shorter than 3")
        if unicodedata.normalize("NFC", word) != word or word != word.lower() or " " in word:
            f(f"{tag}: hidden {word!r} not lower-case NFC")
        if not composable(word, ring_counter):
            f(f"{tag}: hidden {word!r} cannot be composed from {ring!r}")
    if faults:
        return faults
    # Every run of two or more filled cells in a row or column is exactly one word.
    spans = {}
    for idx, (word, x, y, d, o) in enumerate(level.words):
        spans.setdefault((d, frozenset(cells_of(word, x, y, d, o))), idx)
    for d, step in ((HORIZONTAL, (1, 0)), (VERTICAL, (0, 1))):
        for cell in grid:
            prev = (cell[0] - step[0], cell[1] - step[1])
            if prev in grid:
                continue
            run = [cell]
            nxt = (cell[0] + step[0], cell[1] + step[1])
            while nxt in grid:
                run.append(nxt)
                nxt = (nxt[0] + step[0], nxt[1] + step[1])
            if len(run) >= 2 and (d, frozenset(run)) not in spans:
                letters = "".join(grid[c] for c in run)
                f(f"{tag}: stray {'row' if d == 0 else 'column'} run {letters!r} at {run[0]}")
    for idx, (word, x, y, d, o) in enumerate(level.words):
        cells = cells_of(word, x, y, d, o)
        for c in cells:
            if any(owners_idx != idx and level.words[owners_idx][3] == d for owners_idx in owners[c]):
                f(f"{tag}: {word!r} overlaps a parallel word")
                break
    # Connected: words linked through shared cells.
    seen = {0}
    stack = [0]
    while stack:
        i = stack.pop()
        w = level.words[i]
        for c in cells_of(*w):
            for j in owners[c]:
                if j not in seen:
                    seen.add(j)
                    stack.append(j)
    if len(seen) != len(level.words):
        f(f"{tag}: grid not connected")
    return faults


def draw(level):
    """The grid as text, top row first; '.' for an empty cell."""
    grid = {}
    for w in level.words:
        for i, c in enumerate(cells_of(*w)):
            grid.setdefault(c, w[0][i])
    rows = []
    for y in range(level.height - 1, -1, -1):
        rows.append(" ".join(grid.get((x, y), ".") for x in range(level.width)))
    return "\n".join(rows)
