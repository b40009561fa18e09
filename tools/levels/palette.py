"""Crew colours: thirteen clearly distinct hues, and the choice of a level's pool among them.

A pool is picked so that its colours stay apart for everyone: the distance of two colours is the
smallest CIELAB difference among normal sight and simulated protanopia, deuteranopia and
tritanopia (Machado, Oliveira and Fernandes 2009, full severity). The player's red takes part in
every comparison, so no crew colour can pass for the player.
"""
import itertools
import math

PLAYER = (0.86, 0.12, 0.14)

COLOURS = {
    "blue": (0.15, 0.35, 0.95),
    "green": (0.2, 0.75, 0.25),
    "yellow": (0.98, 0.85, 0.15),
    "pink": (0.95, 0.45, 0.75),
    "orange": (1.0, 0.55, 0.1),
    "black": (0.15, 0.15, 0.18),
    "white": (0.95, 0.95, 0.95),
    "purple": (0.55, 0.25, 0.8),
    "brown": (0.45, 0.28, 0.12),
    "cyan": (0.2, 0.85, 0.9),
    "lime": (0.65, 0.95, 0.2),
    "grey": (0.55, 0.55, 0.58),
    "tan": (0.85, 0.72, 0.52),
}

_SIGHTS = (
    ((1, 0, 0), (0, 1, 0), (0, 0, 1)),
    ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216), (-0.003882, -0.048116, 1.051998)),
    ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881)),
    ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602), (0.004733, 0.691367, 0.303900)),
)


def _linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def _lab(rgb):
    r, g, b = rgb
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
    f = lambda t: t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    fx, fy, fz = f(x), f(y), f(z)
    return (116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz))


def _seen(rgb):
    lin = [_linear(c) for c in rgb]
    views = []
    for m in _SIGHTS:
        sim = [min(1.0, max(0.0, sum(m[row][k] * lin[k] for k in range(3)))) for row in range(3)]
        views.append(_lab(sim))
    return views


def difference(a, b):
    """The smallest CIELAB difference of two colours over the four kinds of sight."""
    return min(math.dist(p, q) for p, q in zip(_seen(a), _seen(b)))


_NAMES = list(COLOURS)
_PAIR = {(a, b): difference(COLOURS[a], COLOURS[b]) for a in _NAMES for b in _NAMES if a != b}
_TO_PLAYER = {a: difference(COLOURS[a], PLAYER) for a in _NAMES}


def _score(names):
    worst = min(_TO_PLAYER[a] for a in names)
    for a, b in itertools.combinations(names, 2):
        worst = min(worst, _PAIR[(a, b)])
    return worst


_SPARE_MIN = 25.0  # a spare colour joins the pool only while the pool stays this far apart
_NEAR_BEST = 0.9


def _ranked(size):
    combos = list(itertools.combinations(_NAMES, size))
    best = max(_score(c) for c in combos)
    return best, [list(c) for c in combos if _score(c) >= _NEAR_BEST * best]


def pool_for(crew, rng):
    """A pool for `crew` crew members: one spare colour when that keeps the pool well apart; one of
    the pools within a tenth of the best separation, so that levels vary."""
    size = crew + 1 if _ranked(crew + 1)[0] >= _SPARE_MIN else crew
    return rng.choice(_ranked(size)[1])

