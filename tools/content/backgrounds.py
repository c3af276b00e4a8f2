#!/usr/bin/env python3
"""Writes the background packs: the sequence, one description per pack and five pictures per
pack in two sizes (gradients with simple shapes, drawn with Pillow: apt-get install python3-pil)."""

import math
import os
import random

from PIL import Image, ImageDraw, ImageFilter

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "resources")
STANDARD = (1080, 1920)
MINI = (270, 480)

# name, translation id, top colour, bottom colour, levels per background, motif
PACKS = [
    ("Dawn", "dawn", "F6B38E", "6A5ACD", 6, "sun"),
    ("Meadow", "meadow", "A8E0FF", "3F9B4F", 8, "hills"),
    ("Lagoon", "lagoon", "7FD6E8", "0B4F7C", 10, "waves"),
    ("Dunes", "dunes", "FFD89B", "C0703A", 12, "dunes"),
    ("Forest", "forest", "CFE8C8", "1E4D2B", 12, "trees"),
    ("Aurora", "aurora", "0B1030", "2B5876", 12, "aurora"),
]


def rgb(hex6):
    return tuple(int(hex6[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def shade(c, f):
    return tuple(max(0, min(255, round(v * f))) for v in c)


def gradient(size, top, bottom):
    w, h = size
    img = Image.new("RGB", size)
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=mix(top, bottom, y / (h - 1)))
    return img


def draw_picture(motif, top, bottom, k, size):
    """Background k (0..4) of a pack: the same scene, moving on as the player advances."""
    w, h = size
    # Each background of a pack drifts a little in tone, so the five read as a sequence.
    top_k = mix(top, shade(top, 0.8), k / 6)
    bottom_k = mix(bottom, shade(bottom, 1.15), k / 6)
    img = gradient(size, top_k, bottom_k)
    layer = Image.new("RGBA", size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    rng = random.Random(f"{motif}:{k}")
    s = w / 1080
    if motif == "sun":
        r = 170 * s
        cy = h * (0.62 - 0.08 * k)
        for i, a in enumerate((40, 70, 255)):
            rr = r * (1.9 - 0.45 * i)
            d.ellipse([w / 2 - rr, cy - rr, w / 2 + rr, cy + rr], fill=(255, 236, 190, a))
        for i in range(3):
            y0 = h * (0.7 + 0.1 * i)
            d.rectangle([0, y0, w, h], fill=shade(bottom_k, 0.9 - 0.12 * i) + (255,))
    elif motif == "hills":
        for i in range(4):
            base = h * (0.55 + 0.12 * i)
            amp = 90 * s * (1 + 0.3 * k)
            pts = [(0, h)]
            for x in range(0, w + 1, max(1, w // 60)):
                pts.append((x, base - amp * math.sin(x / w * math.pi * (1.2 + i * 0.5) + i + k)))
            pts.append((w, h))
            d.polygon(pts, fill=shade(bottom_k, 1.25 - 0.18 * i) + (255,))
        for _ in range(6 + 4 * k):
            x, y = rng.uniform(0, w), rng.uniform(h * 0.75, h)
            rr = rng.uniform(6, 12) * s
            d.ellipse([x - rr, y - rr, x + rr, y + rr], fill=(255, 240, 120, 230))
    elif motif == "waves":
        for i in range(6):
            base = h * (0.45 + 0.1 * i)
            pts = [(0, h)]
            for x in range(0, w + 1, max(1, w // 80)):
                pts.append((x, base + 30 * s * math.sin(x / w * math.pi * 6 + i * 1.7 + k)))
            pts.append((w, h))
            d.polygon(pts, fill=shade(bottom_k, 1.3 - 0.1 * i) + (200,))
    elif motif == "dunes":
        r = 120 * s
        cx, cy = w * (0.2 + 0.15 * k), h * 0.2
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(255, 250, 220, 255))
        for i in range(4):
            base = h * (0.5 + 0.13 * i)
            pts = [(0, h)]
            for x in range(0, w + 1, max(1, w // 60)):
                t = x / w
                pts.append((x, base - 160 * s * math.exp(-((t - 0.3 - 0.2 * i + 0.1 * k) % 1.0 - 0.5) ** 2 * 8)))
            pts.append((w, h))
            d.polygon(pts, fill=shade(bottom_k, 1.2 - 0.12 * i) + (255,))
    elif motif == "trees":
        for row in range(3):
            y = h * (0.55 + 0.15 * row)
            count = 7 + 2 * row + k
            for i in range(count):
                x = (i + rng.uniform(-0.3, 0.3)) * w / (count - 1)
                th = rng.uniform(220, 340) * s * (1 + 0.3 * row)
                tw = th * 0.42
                col = shade(bottom_k, 0.8 + 0.25 * (2 - row)) + (255,)
                d.polygon([(x, y - th), (x - tw, y), (x + tw, y)], fill=col)
            d.rectangle([0, y, w, h], fill=shade(bottom_k, 0.75 + 0.2 * (2 - row)) + (255,))
    elif motif == "aurora":
        for _ in range(120):
            x, y = rng.uniform(0, w), rng.uniform(0, h * 0.7)
            rr = rng.uniform(1.5, 4) * s
            d.ellipse([x - rr, y - rr, x + rr, y + rr], fill=(255, 255, 255, rng.randint(120, 255)))
        ribbon = Image.new("RGBA", size, (0, 0, 0, 0))
        rd = ImageDraw.Draw(ribbon)
        colours = [(90, 255, 170), (120, 200, 255), (200, 120, 255)]
        for i in range(3):
            c = colours[(i + k) % 3]
            pts = []
            for x in range(0, w + 1, max(1, w // 60)):
                pts.append((x, h * (0.25 + 0.08 * i) + 120 * s * math.sin(x / w * math.pi * 2 + i + k * 0.8)))
            rd.line(pts, fill=c + (150,), width=int(60 * s) or 1)
        ribbon = ribbon.filter(ImageFilter.GaussianBlur(30 * s))
        layer = Image.alpha_composite(layer, ribbon)
        d = ImageDraw.Draw(layer)
        d.rectangle([0, h * 0.85, w, h], fill=(10, 20, 35, 255))
    img = Image.alpha_composite(img.convert("RGBA"), layer).convert("RGB")
    return img


def main():
    bg = os.path.join(RES, "Backgrounds")
    os.makedirs(bg, exist_ok=True)
    with open(os.path.join(bg, "_Sequence.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(p[0] + "\n" for p in PACKS))
    for name, tid, top, bottom, levels, motif in PACKS:
        with open(os.path.join(bg, name + ".txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write(f"name={tid}\ncolorTop={top}\ncolorBot={bottom}\nlevels={levels}\n")
        for kind, size in (("Standard", STANDARD), ("Mini", MINI)):
            folder = os.path.join(RES, "Sprites", "Backgrounds", "Packs", name, kind)
            os.makedirs(folder, exist_ok=True)
            for k in range(5):
                img = draw_picture(motif, rgb(top), rgb(bottom), k, size)
                img.save(os.path.join(folder, f"{k + 1}.png"), optimize=True)
    total = sum(5 * p[4] for p in PACKS)
    print(f"{len(PACKS)} packs covering levels 1 to {total}")


if __name__ == "__main__":
    main()
