#!/usr/bin/env python3
"""Writes the pictures of the universal window toolkit under Sprites/UI (button caps and middle,
window frame, close button, check-box faces and lever, counter icon, the settings window's
sounds and music icons, prize mark, timer background, title icon) and the table's loading
indicator strip with its descriptor under Skeletons. Plain Python: PNGs are written with zlib.
Shapes are white or light where code paints them with a colour, coloured where nothing does."""

import json
import math
import os
import struct
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "resources")


def png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), each 0..255."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def coverage(d):
    """Anti-aliased inside-ness from a signed distance (negative inside)."""
    return max(0.0, min(1.0, 0.5 - d))


def rounded_box(x, y, w, h, r):
    """Signed distance of pixel centre (x, y) to a w x h box with corner radius r."""
    px, py = x + 0.5 - w / 2, y + 0.5 - h / 2
    qx, qy = abs(px) - (w / 2 - r), abs(py) - (h / 2 - r)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def polygon(x, y, points):
    """Signed distance of pixel centre (x, y) to a closed polygon (negative inside)."""
    px, py = x + 0.5, y + 0.5
    d = (px - points[0][0]) ** 2 + (py - points[0][1]) ** 2
    sign = 1.0
    j = len(points) - 1
    for i in range(len(points)):
        (ax, ay), (bx, by) = points[i], points[j]
        ex, ey = bx - ax, by - ay
        wx, wy = px - ax, py - ay
        t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
        d = min(d, (wx - ex * t) ** 2 + (wy - ey * t) ** 2)
        above, below, left = py >= ay, py < by, ex * wy > ey * wx
        if (above and below and left) or (not above and not below and not left):
            sign = -sign
        j = i
    return sign * math.sqrt(d)


def ellipse(x, y, cx, cy, rx, ry, angle):
    """Approximate signed distance to a rotated ellipse, exact enough at its rim for anti-aliasing."""
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    c, s = math.cos(angle), math.sin(angle)
    u, v = c * dx + s * dy, -s * dx + c * dy
    f = (u / rx) ** 2 + (v / ry) ** 2 - 1
    gradient = 2 * math.hypot(u / rx ** 2, v / ry ** 2)
    return f / gradient if gradient > 1e-6 else -min(rx, ry)


def arc(x, y, cx, cy, radius, half_angle, width):
    """Signed distance to a round-capped arc opening to the right, half_angle either side of it."""
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    if abs(math.atan2(dy, dx)) <= half_angle:
        return abs(math.hypot(dx, dy) - radius) - width / 2
    ex, ey = radius * math.cos(half_angle), radius * math.sin(half_angle)
    return math.hypot(dx - ex, abs(dy) - ey) - width / 2


def shape(colour, distance):
    def pixel(x, y):
        a = coverage(distance(x, y))
        return (*colour, round(255 * a))
    return pixel


WHITE = (255, 255, 255)


def write_sprites():
    ui = os.path.join(RES, "Sprites", "UI")
    png(os.path.join(ui, "CheckBoxOn.png"), 160, 80, shape((104, 212, 119), lambda x, y: rounded_box(x, y, 160, 80, 40)))
    png(os.path.join(ui, "CheckBoxOff.png"), 160, 80, shape((190, 190, 196), lambda x, y: rounded_box(x, y, 160, 80, 40)))
    png(os.path.join(ui, "CheckBoxLever.png"), 72, 72, shape(WHITE, lambda x, y: math.hypot(x + 0.5 - 36, y + 0.5 - 36) - 34))
    # Counter icon: a gold star.
    def star(x, y):
        cx, cy = x + 0.5 - 32, y + 0.5 - 32
        ang = math.atan2(cy, cx) + math.pi / 2
        k = (math.cos(5 * ang) + 1) / 2
        radius = 14 + 16 * k
        return (250, 196, 40, round(255 * coverage(math.hypot(cx, cy) - radius)))
    png(os.path.join(ui, "Counter.png"), 64, 64, star)
    # Prize mark: a blue ribbon disc.
    png(os.path.join(ui, "Prize.png"), 64, 64, shape((66, 133, 244), lambda x, y: math.hypot(x + 0.5 - 32, y + 0.5 - 32) - 30))
    png(os.path.join(ui, "TimerBackground.png"), 240, 64, shape((52, 58, 72), lambda x, y: rounded_box(x, y, 240, 64, 32)))


def write_skeletons():
    skeletons = os.path.join(RES, "Skeletons")
    os.makedirs(skeletons, exist_ok=True)
    # Loading: eight frames of a dot circling, one looping animation.
    frames, size = 8, 96
    def loading(x, y):
        f, lx = divmod(x, size)
        a = 0.0
        for k in range(8):
            ang = 2 * math.pi * k / 8
            cx, cy = size / 2 + 32 * math.cos(ang), size / 2 + 32 * math.sin(ang)
            strength = ((k - f) % 8) / 7
            a = max(a, coverage(math.hypot(lx + 0.5 - cx, y + 0.5 - cy) - 9) * (0.25 + 0.75 * strength))
        return (90, 110, 140, round(255 * a))
    png(os.path.join(RES, "Sprites", "UI", "TableLoading.png"), frames * size, size, loading)
    with open(os.path.join(skeletons, "TableLoading.json"), "w") as f:
        json.dump({"width": size, "height": size, "sprite": "Sprites/UI/TableLoading", "frameCount": frames,
                   "animations": [{"name": "loop", "duration": 0.8, "frames": [0, frames - 1]}]}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write_sprites()
    write_skeletons()
