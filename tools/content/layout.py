"""Crossword layout: places words on a grid, every new word crossing the ones before it,
with no two words touching except where they cross."""

from levelfmt import HORIZONTAL, VERTICAL, DIRECT

MAX_WIDTH = 10
MAX_HEIGHT = 10


class Grid:
    def __init__(self):
        self.cells = {}  # (col, row) -> letter; row counts downwards while laying out
        self.dirs = {}  # (col, row) -> set of directions of the words through it
        self.placed = []  # (word, col, row, direction)

    def copy(self):
        g = Grid()
        g.cells = dict(self.cells)
        g.dirs = {k: set(v) for k, v in self.dirs.items()}
        g.placed = list(self.placed)
        return g

    def bounds(self):
        cols = [c for c, _ in self.cells]
        rows = [r for _, r in self.cells]
        return min(cols), min(rows), max(cols), max(rows)

    def fits(self, word, col, row, d):
        dc, dr = (1, 0) if d == HORIZONTAL else (0, 1)
        pc, pr = (0, 1) if d == HORIZONTAL else (1, 0)
        if (col - dc, row - dr) in self.cells:
            return -1
        end = (col + dc * len(word), row + dr * len(word))
        if end in self.cells:
            return -1
        crossings = 0
        for i, ch in enumerate(word):
            cell = (col + dc * i, row + dr * i)
            if cell in self.cells:
                if self.cells[cell] != ch or d in self.dirs[cell]:
                    return -1
                crossings += 1
            else:
                if (cell[0] + pc, cell[1] + pr) in self.cells or (cell[0] - pc, cell[1] - pr) in self.cells:
                    return -1
        return crossings

    def put(self, word, col, row, d):
        dc, dr = (1, 0) if d == HORIZONTAL else (0, 1)
        for i, ch in enumerate(word):
            cell = (col + dc * i, row + dr * i)
            self.cells[cell] = ch
            self.dirs.setdefault(cell, set()).add(d)
        self.placed.append((word, col, row, d))

    def options(self, word):
        """Every placement of word that crosses the grid and breaks no rule."""
        out = []
        for (c, r), ch in list(self.cells.items()):
            for i, wch in enumerate(word):
                if wch != ch:
                    continue
                for d in (HORIZONTAL, VERTICAL):
                    if d in self.dirs[(c, r)]:
                        continue
                    col, row = (c - i, r) if d == HORIZONTAL else (c, r - i)
                    k = self.fits(word, col, row, d)
                    if k > 0:
                        out.append((k, col, row, d))
        return out

    def size_after(self, word, col, row, d):
        c0, r0, c1, r1 = self.bounds()
        if d == HORIZONTAL:
            c0, c1 = min(c0, col), max(c1, col + len(word) - 1)
            r0, r1 = min(r0, row), max(r1, row)
        else:
            c0, c1 = min(c0, col), max(c1, col)
            r0, r1 = min(r0, row), max(r1, row + len(word) - 1)
        return c1 - c0 + 1, r1 - r0 + 1


def score(width, height):
    # Prefer compact, slightly wide grids: the grid sits above the ring on a portrait screen.
    return width * height + 2 * abs(width - height - 1)


def lay_out(first, others, target, rng, tries=120, least=None):
    """Tries several word orders; returns the best grid holding `target` words, or None. With
    `least`, a grid holding fewer words, down to `least`, is the best of those with the most."""
    least = target if least is None else least
    best = None
    for _ in range(tries):
        g = Grid()
        g.put(first, 0, 0, HORIZONTAL if rng.random() < 0.75 else VERTICAL)
        pool = list(others)
        rng.shuffle(pool)
        pool.sort(key=lambda w: -len(w) + rng.random() * 2.5)
        for word in pool:
            if len(g.placed) == target:
                break
            opts = []
            for k, col, row, d in g.options(word):
                w, h = g.size_after(word, col, row, d)
                if w > MAX_WIDTH or h > MAX_HEIGHT:
                    continue
                opts.append((score(w, h) - 3 * k + rng.random() * 3, col, row, d))
            if opts:
                opts.sort()
                _, col, row, d = opts[0]
                g.put(word, col, row, d)
        if len(g.placed) >= least:
            c0, r0, c1, r1 = g.bounds()
            s = (-len(g.placed), score(c1 - c0 + 1, r1 - r0 + 1))
            if best is None or s < best[0]:
                best = (s, g)
    return None if best is None else best[1]


def to_level_words(g):
    """Grid words as (word, x, y, direction, order) with y from the bottom; width and height."""
    c0, r0, c1, r1 = g.bounds()
    width, height = c1 - c0 + 1, r1 - r0 + 1
    out = []
    for word, col, row, d in g.placed:
        x = col - c0
        y = height - 1 - (row - r0)
        out.append((word, x, y, d, DIRECT))
    return width, height, out
