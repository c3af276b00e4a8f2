#!/usr/bin/env python3
"""Writes the background packs: the sequence, one description per pack and five pictures per
pack in two sizes (gradients with simple shapes, drawn with Pillow: apt-get install python3-pil),
and a soft copy of each, the small one blurred, that the game scene shows darkened behind its
board: there a sharp sun or horizon would stand out as a dull shape among the cells.
Pillow draws shapes without smoothing, so each picture is drawn at SUPERSAMPLE times its size and
filtered down: its edges come out smooth, and stay smooth when a wide window scales it up."""

import math
import os
import random

from PIL import Image, ImageDraw, ImageFilter

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "resources")
STANDARD = (1080, 1920)
MINI = (270, 480)
# The soft copy's blur, in the small picture's pixels: a sun becomes a glow.
SOFT_BLUR = 12
SUPERSAMPLE = 4

# name, translation id, top colour, bottom colour, levels per background, motif
# Levels per background are multiples of 5, so every fifth level of a block pays its gift
# on a round number; the packs grow longer as levels take longer to play.
PACKS = [
    ("Dawn", "dawn", "F6B38E", "6A5ACD", 5, "sun"),
    ("Meadow", "meadow", "A8E0FF", "3F9B4F", 5, "hills"),
    ("Lagoon", "lagoon", "7FD6E8", "0B4F7C", 10, "waves"),
    ("Dunes", "dunes", "FFD89B", "C0703A", 10, "dunes"),
    ("Forest", "forest", "CFE8C8", "1E4D2B", 15, "trees"),
    ("Aurora", "aurora", "0B1030", "2B5876", 15, "aurora"),
    ("Mountains", "mountains", "BFD9F2", "4A5D7E", 20, "mountains"),
    ("Harbor", "harbor", "FFC9A3", "2F4A6D", 20, "harbor"),
    ("Snowfield", "snowfield", "DDEBF7", "8FA9C9", 25, "snow"),
    ("Islands", "islands", "9EE3F0", "127C9E", 25, "islands"),
    ("Clouds", "clouds", "7EC8F2", "D9EEFB", 30, "clouds"),
    ("Canyon", "canyon", "FFCF8A", "8E3B24", 30, "canyon"),
    ("Night", "night", "0A0F2C", "27316B", 35, "night"),
    ("Blossom", "blossom", "FDE2EC", "B9718F", 35, "blossom"),
    ("Lavender", "lavender", "F3D9C4", "6C4F9E", 40, "lavender"),
    ("Reef", "reef", "3FB7C9", "082F4F", 50, "reef"),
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
        # Rising from the horizon, below the rows the menu's logo stands on in any window.
        cy = h * (0.74 - 0.04 * k)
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
        # Low at the left, sinking to the far dunes: below the logo's rows in a portrait window,
        # beside it in a wide one.
        cx, cy = w * 0.16, h * (0.4 + 0.015 * k)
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
    elif motif == "mountains":
        for i in range(4):
            base = h * (0.5 + 0.12 * i)
            pts = [(0, h)]
            peaks = 4 + i
            for x in range(0, w + 1, max(1, w // 120)):
                t = x / w * peaks + i * 0.37 + k * 0.15
                ridge = abs((t % 1.0) - 0.5) * 2  # a saw of peaks
                pts.append((x, base - (1 - ridge) * 260 * s * (1 - 0.15 * i)))
            pts.append((w, h))
            d.polygon(pts, fill=shade(bottom_k, 1.35 - 0.2 * i) + (255,))
            if i == 0:
                # snow caps on the farthest range
                for x, y in pts[1:-1]:
                    if y < base - 200 * s:
                        d.ellipse([x - 6 * s, y - 2 * s, x + 6 * s, y + 10 * s], fill=(250, 252, 255, 255))
    elif motif == "harbor":
        r = 110 * s
        # Setting behind the town, below the logo's rows.
        cy = h * (0.5 + 0.02 * k)
        d.ellipse([w * 0.7 - r, cy - r, w * 0.7 + r, cy + r], fill=(255, 220, 170, 255))
        water = h * 0.62
        x = 0
        while x < w:
            bw = rng.uniform(60, 140) * s
            bh = rng.uniform(120, 420) * s
            d.rectangle([x, water - bh, x + bw, water], fill=shade(bottom_k, 0.7 + rng.uniform(0, 0.2)) + (255,))
            for wy in range(int(water - bh + 20 * s), int(water - 10 * s), max(1, int(40 * s))):
                for wx in range(int(x + 12 * s), int(x + bw - 12 * s), max(1, int(30 * s))):
                    if rng.random() < 0.25 + 0.1 * k:
                        d.rectangle([wx, wy, wx + 10 * s, wy + 16 * s], fill=(255, 226, 150, 255))
            x += bw + rng.uniform(4, 20) * s
        d.rectangle([0, water, w, h], fill=shade(bottom_k, 0.9) + (255,))
        for i in range(14):
            y = water + (h - water) * (i + 0.5) / 14
            d.line([(rng.uniform(0, w * 0.5), y), (rng.uniform(w * 0.5, w), y)], fill=shade(top_k, 0.9) + (90,), width=max(1, int(4 * s)))
    elif motif == "snow":
        for i in range(3):
            base = h * (0.6 + 0.13 * i)
            pts = [(0, h)]
            for x in range(0, w + 1, max(1, w // 60)):
                pts.append((x, base - 70 * s * math.sin(x / w * math.pi * (1 + 0.6 * i) + i * 2 + k * 0.5)))
            pts.append((w, h))
            d.polygon(pts, fill=mix((255, 255, 255), bottom_k, 0.15 * i) + (255,))
        for _ in range(80 + 30 * k):
            x, y = rng.uniform(0, w), rng.uniform(0, h)
            rr = rng.uniform(2, 7) * s
            d.ellipse([x - rr, y - rr, x + rr, y + rr], fill=(255, 255, 255, rng.randint(150, 240)))
    elif motif == "islands":
        sea = h * 0.5
        d.rectangle([0, sea, w, h], fill=shade(bottom_k, 1.0) + (255,))
        for i in range(3 + (k % 2)):
            cx = w * (0.15 + 0.3 * i + 0.05 * k) % w
            rw, rh = (140 + 40 * i) * s, (60 + 10 * i) * s
            cy = sea + 60 * s * i
            d.ellipse([cx - rw, cy - rh, cx + rw, cy + rh], fill=(240, 220, 160, 255))
            d.ellipse([cx - rw * 0.8, cy - rh * 1.6, cx + rw * 0.8, cy + rh * 0.4], fill=(70, 160, 90, 255))
            # a palm
            d.line([(cx, cy - rh), (cx + 30 * s, cy - rh - 180 * s)], fill=(120, 80, 50, 255), width=max(1, int(12 * s)))
            for a in range(5):
                ang = math.pi * (0.15 + 0.17 * a)
                d.line([(cx + 30 * s, cy - rh - 180 * s),
                        (cx + 30 * s + math.cos(ang) * 110 * s, cy - rh - 180 * s - math.sin(ang) * 40 * s + 30 * s)],
                       fill=(40, 130, 70, 255), width=max(1, int(14 * s)))
        for i in range(20):
            y = sea + (h - sea) * (i + 0.5) / 20
            d.line([(rng.uniform(0, w), y), (rng.uniform(0, w), y)], fill=(255, 255, 255, 60), width=max(1, int(3 * s)))
    elif motif == "clouds":
        for _ in range(9 + k):
            cx, cy = rng.uniform(-0.1, 1.1) * w, rng.uniform(0.05, 0.95) * h
            size_c = rng.uniform(80, 180) * s
            for j in range(5):
                ox = (j - 2) * size_c * 0.6
                oy = -abs(j - 2) * size_c * 0.25
                rr = size_c * (1 - abs(j - 2) * 0.2)
                d.ellipse([cx + ox - rr, cy + oy - rr * 0.7, cx + ox + rr, cy + oy + rr * 0.7], fill=(255, 255, 255, 200))
    elif motif == "canyon":
        for i in range(5):
            base = h * (0.35 + 0.13 * i)
            pts = [(0, h)]
            for x in range(0, w + 1, max(1, w // 40)):
                t = x / w
                step = 120 * s * (1 if (int(t * (3 + i) + k * 0.3) % 2) else 0)
                pts.append((x, base - step))
            pts.append((w, h))
            d.polygon(pts, fill=shade(bottom_k, 1.45 - 0.17 * i) + (255,))
        r = 70 * s
        # High in the corner, beside the logo rather than behind it.
        cx, cy = w * 0.92, h * (0.05 + 0.01 * k)
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(255, 245, 210, 255))
    elif motif == "night":
        for _ in range(160 + 20 * k):
            x, y = rng.uniform(0, w), rng.uniform(0, h * 0.8)
            rr = rng.uniform(1.5, 4.5) * s
            d.ellipse([x - rr, y - rr, x + rr, y + rr], fill=(255, 250, 230, rng.randint(120, 255)))
        r = 120 * s
        # Low over the hills, below the logo's rows.
        cx, cy = w * 0.7, h * (0.62 - 0.02 * k)
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(250, 240, 200, 255))
        sky = mix(top_k, bottom_k, (cy - 20 * s) / (h - 1))  # the sky's own tone there hides the disc
        d.ellipse([cx - r + 50 * s, cy - r - 20 * s, cx + r + 50 * s, cy + r - 20 * s], fill=sky + (255,))
        for i in range(2):
            base = h * (0.78 + 0.1 * i)
            pts = [(0, h)]
            for x in range(0, w + 1, max(1, w // 60)):
                pts.append((x, base - 60 * s * math.sin(x / w * math.pi * 2 + i * 1.3)))
            pts.append((w, h))
            d.polygon(pts, fill=shade(bottom_k, 0.55 - 0.15 * i) + (255,))
    elif motif == "blossom":
        d.rectangle([0, h * 0.8, w, h], fill=(150, 200, 130, 255))
        tx = w * 0.3
        d.line([(tx, h * 0.8), (tx, h * 0.45)], fill=(110, 70, 60, 255), width=max(1, int(40 * s)))
        for j in range(4):
            ang = -math.pi / 2 + (j - 1.5) * 0.5
            d.line([(tx, h * 0.55), (tx + math.cos(ang) * 300 * s, h * 0.55 + math.sin(ang) * 300 * s)],
                   fill=(110, 70, 60, 255), width=max(1, int(16 * s)))
        for _ in range(220 + 40 * k):
            a = rng.uniform(0, 2 * math.pi)
            rad = rng.uniform(0, 380) * s
            x, y = tx + math.cos(a) * rad, h * 0.4 + math.sin(a) * rad * 0.6
            rr = rng.uniform(8, 18) * s
            d.ellipse([x - rr, y - rr, x + rr, y + rr], fill=(255, rng.randint(170, 215), rng.randint(200, 230), 230))
        for _ in range(20 + 10 * k):
            x, y = rng.uniform(0, w), rng.uniform(0, h)
            rr = rng.uniform(5, 10) * s
            d.ellipse([x - rr, y - rr * 0.6, x + rr, y + rr * 0.6], fill=(255, 200, 220, 200))
    elif motif == "lavender":
        horizon = h * 0.5
        d.rectangle([0, horizon, w, h], fill=shade(bottom_k, 1.1) + (255,))
        # rows of lavender running to the horizon
        for i in range(-10, 11):
            x_far = w * 0.5 + i * 12 * s
            x_near = w * 0.5 + i * 150 * s
            d.line([(x_far, horizon), (x_near, h)], fill=shade(bottom_k, 0.7) + (255,), width=max(1, int(36 * s)))
        for _ in range(300 + 40 * k):
            y = rng.uniform(horizon, h)
            x = rng.uniform(0, w)
            rr = (2 + 8 * (y - horizon) / (h - horizon)) * s
            d.ellipse([x - rr, y - rr * 1.6, x + rr, y + rr * 1.6], fill=(170, 130, 220, 220))
        r = 90 * s
        # Setting at the horizon, below the logo's rows.
        cx, cy = w * (0.3 + 0.1 * k), horizon - 20 * s
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(255, 214, 150, 255))
        d.rectangle([0, horizon - 30 * s, w, horizon], fill=shade(bottom_k, 0.9) + (255,))
    elif motif == "reef":
        for _ in range(6):
            x = rng.uniform(0, w)
            d.polygon([(x, 0), (x + 80 * s, 0), (x + 260 * s, h * 0.7), (x + 140 * s, h * 0.7)], fill=(255, 255, 255, 22))
        d.rectangle([0, h * 0.85, w, h], fill=(214, 190, 140, 255))
        for i in range(10 + k):
            x = w * (i + 0.5) / (10 + k) + rng.uniform(-20, 20) * s
            col = [(255, 120, 110, 255), (255, 180, 80, 255), (190, 110, 220, 255), (90, 200, 150, 255)][i % 4]
            for j in range(3):
                top_y = h * 0.85 - rng.uniform(120, 300) * s
                d.line([(x, h * 0.86), (x + (j - 1) * 40 * s, top_y)], fill=col, width=max(1, int(18 * s)))
                d.ellipse([x + (j - 1) * 40 * s - 14 * s, top_y - 14 * s, x + (j - 1) * 40 * s + 14 * s, top_y + 14 * s], fill=col)
        for _ in range(25 + 8 * k):
            x, y = rng.uniform(0, w), rng.uniform(0, h * 0.8)
            rr = rng.uniform(4, 12) * s
            d.ellipse([x - rr, y - rr, x + rr, y + rr], outline=(220, 245, 255, 200), width=max(1, int(3 * s)))
    else:
        raise SystemExit(f"backgrounds: no drawing for motif {motif!r}")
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
        folders = {}
        for kind in ("Standard", "Mini", "Soft"):
            folders[kind] = os.path.join(RES, "Sprites", "Backgrounds", "Packs", name, kind)
            os.makedirs(folders[kind], exist_ok=True)
        for k in range(5):
            pictures = {}
            for kind, size in (("Standard", STANDARD), ("Mini", MINI)):
                large = (size[0] * SUPERSAMPLE, size[1] * SUPERSAMPLE)
                pictures[kind] = draw_picture(motif, rgb(top), rgb(bottom), k, large).reduce(SUPERSAMPLE)
            pictures["Soft"] = pictures["Mini"].filter(ImageFilter.GaussianBlur(SOFT_BLUR))
            for kind, img in pictures.items():
                img.save(os.path.join(folders[kind], f"{k + 1}.png"), optimize=True)
    total = sum(5 * p[4] for p in PACKS)
    print(f"{len(PACKS)} packs covering levels 1 to {total}")


if __name__ == "__main__":
    main()
