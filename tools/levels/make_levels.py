#!/usr/bin/env python3
"""Writes the level scenes content/scenes/Level_2.json ... Level_40.json.

The maps are data in maps.py; the difficulty curve is `Curve` below. For every level the script
picks the crew's task routes, times the tasks so that the task bar fills after the curve's time
when nobody is killed (walking included), places the pre-placed bodies where the player can sweep
them before a crew member walks into them, and picks the crew colours. Everything is seeded by the
level number, so a run writes the same files again. Early on the crew starts near the player with a
slow, light first task; later it starts far off with a quick, heavy one (see `Curve`).

    tools/levels/make_levels.py            write the scenes and tools/levels/curve.md
    tools/levels/make_levels.py --check    exit 1 when a written file differs from the designs
"""
import argparse
import itertools
import json
import math
import random
import sys
from pathlib import Path

import maps
import palette
from layout import FLOOR_Y, RACK_HEIGHT, WALL_HEIGHT, DesignError, Layout

HERE = Path(__file__).resolve().parent
CONTENT = HERE.parent.parent / "content"
FIRST_LEVEL, LAST_LEVEL = 2, 40
PLAYER_SPEED = 5.0
SWEEP_SECONDS = 5.0
# Seconds a crew member loses starting and stopping a walk.
WALK_OVERHEAD = 0.3
# A crew member this close to a body (centre to centre) touches it: its capsule (radius 0.35)
# meets the body's trigger (radius 0.55) at 0.9; the planner counts from a little farther.
FOUND_RADIUS = 1.2
# A body this close to a crew member's planned way is surely walked into.
ON_THE_WAY = 0.5
# A leg may pass a body when going by it is at most this much longer than its shortest way; the
# cell walks that measure it run up to a tenth longer than a straight walk.
DETOUR = 1.15
PULL = 0.9
# A body this far behind a task spot is met by whoever comes to work there.
BEHIND_CONSOLE = 0.5
TRIES = 40
# Levels whose first plans the perfect bot lost on seed 1 or 2, or that held a crew member up: the
# planner starts these from another seed.
RESEED = {4: 1, 7: 1, 8: 1, 9: 1, 13: 1, 34: 1, 36: 1}
# A crew member's own spots keep their consoles apart. Crew members also keep apart while they
# walk, so one working at a spot nearer than CREW_GAP to another's spot holds the other off it
# until it leaves, and one that stays at its last spot nearer than LAST_GAP holds it off for good.
SPOT_GAP = 1.4
CREW_GAP = 2.7
LAST_GAP = 3.0
# Two crew members pass each other at this distance (centre to centre) without a fuss.
PASSING_GAP = 0.75


class Curve:
    """What one level asks for."""

    def __init__(self, level):
        t = (level - 1) / 39
        self.level = level
        self.map = maps.MAPS[(level - 2) % len(maps.MAPS)]
        self.variant = "compact" if level <= 13 else "full"
        self.crew = 2 + int(6 * t + 0.5)
        self.tasks = 4 if 14 <= level <= 30 else 3
        self.fill_seconds = 92 - 52 * t
        # Each crew member's first task is near its start and carries an equal part of the first
        # shares. Early on it is slow and light, so a new player has time to find the crew before
        # the bar moves; late on it is quick and heavy, so a slow hunt pays for it at once.
        self.first_seconds = round(6.0 - 4.5 * t, 1)
        self.first_shares = round(0.3 + 0.42 * t, 3)
        self.shares = round(1.1 + 0.5 * (level - 2) / 38, 3)
        self.speed = 2.2 + 1.0 * t
        self.bodies = 0 if level < 20 else (1 if level < 30 else 2)
        self.bonus = 50 + int(60 * t + 0.5)
        # Routes lean towards nearby rooms early and cross the map late.
        self.reach = -0.6 + 0.9 * t
        # Spare time the player has to sweep the bodies before they are found: a person reacts,
        # and steers less straight than a bot.
        self.sweep_slack = 14 - 6 * (level - 20) / 20
        # Up to this level the crew starts in the rooms nearest the player, so a new player meets
        # it at once; later it starts far off and the hunt crosses the map.
        self.near_start = level <= 12


class Plan:
    """One level as it is being planned."""

    def __init__(self, curve, layout, rng):
        self.curve, self.layout, self.rng = curve, layout, rng
        self.player = layout.variant["player"]
        self.vents = layout.variant["vents"]
        self.crew = []  # dicts: start, speed, spots [(x, z, yaw)], legs [path], times, shares
        self.bodies = []
        self.fill = None
        self.colours = []
        self.colour_names = []
        self.body_colour = None
        # Whether crew members start spread over the map; the planner falls back to starting them
        # by the rooms' use where no spread start leaves every way clear.
        self.spread = True


# --- routes ------------------------------------------------------------------------------------
def room_anchor(layout, room):
    points = layout.interior_points(room)
    cx, cz = room.center
    return min(points, key=lambda p: math.dist(p, (cx, cz)))


class Routes:
    """Builds the crew's routes one crew member at a time. Each works in a different room at each
    step (rooms without console places, like a hub, only pass the crew through). Spots keep their
    consoles apart and keep crew members from holding each other up: nobody's way runs past
    another's spot, a spot of one crew member keeps CREW_GAP from another's, and a last spot, where
    its crew member stays once done, keeps LAST_GAP. A level with bodies keeps one quiet room per
    body, where a single crew member does its last task: the body lies behind that console, so the
    player has time to sweep it before it is found."""

    def __init__(self, plan):
        self.plan, self.layout, self.rng = plan, plan.layout, plan.rng
        self.rooms = self.layout.rooms()
        anchors = {r.name: room_anchor(self.layout, r) for r in self.rooms}
        self.anchors = anchors
        self.apart = {(a.name, b.name): self.layout.length(self.layout.path(anchors[a.name], anchors[b.name]))
                      for a in self.rooms for b in self.rooms if a is not b}
        self.places = {r.name: self.layout.console_places(r) for r in self.rooms}
        self.quiet = quiet_rooms(self.layout, self.rooms, anchors, plan.curve.bodies, self.rng)
        self.busy = [r for r in self.rooms if r not in self.quiet]
        self.taken = []  # (spot, owner, last)
        self.ways = []  # (owner, points)
        self.starts = []
        self.usage = {r.name: 0 for r in self.rooms}

    def build(self):
        crew = self.plan.curve.crew
        finals = [self._final(c) for c in range(crew)]
        for c in range(crew):
            self.plan.crew.append(self._member(c, *finals[c]))

    def _final(self, c):
        rooms = [self.quiet[c]] if c < len(self.quiet) else \
            sorted(self.busy, key=lambda r: (self.usage[r.name], self.rng.random()))
        for room in rooms:
            places = self._places(room, c, True)
            if places:
                self._take(places[0], c, True, room)
                return room, places[0]
        raise DesignError(f"{self.layout.label}: no room left for a last spot")

    def _member(self, c, final_room, final_spot):
        start, first_room = self._start()
        member = {"start": start, "spots": [], "quiet": c < len(self.quiet)}
        here, visited = start, {final_room.name}
        room = first_room
        steps = self.plan.curve.tasks - 1
        for step in range(steps):
            ahead = final_spot if step == steps - 1 else None
            spot, room = self._next_spot(c, here, room, visited, ahead, first=step == 0)
            member["spots"].append(spot)
            visited.add(room.name)
            here = spot[:2]
        self.ways.append((c, self.layout.path(here, final_spot[:2])))
        member["spots"].append(final_spot)
        return member

    def _start(self):
        counts = {r.name: sum(1 for s in self.starts if r.contains(*s)) for r in self.busy}
        vents = [v for group in self.plan.vents for v in group]
        for room in sorted(self.busy, key=lambda r: (counts[r.name], self._start_rank(r), self.rng.random())):
            ok = [p for p in self.layout.interior_points(room)
                  if all(math.dist(p, q[:2]) >= 1.5 for q, _, _ in self.taken)
                  and all(math.dist(p, v) >= 1.5 for v in vents)
                  and all(math.dist(p, s) >= 1.2 for s in self.starts)
                  and math.dist(p, self.plan.player) >= 4.5]
            if ok:
                start = self.rng.choice(ok)
                self.starts.append(start)
                return start, room
        raise DesignError(f"{self.layout.label}: no room left for a crew member's start")

    def _start_rank(self, room):
        if not self.plan.spread:
            return self.usage[room.name]
        return self._remoteness(room) if self.plan.curve.near_start else -self._remoteness(room)

    def _remoteness(self, room):
        """How far the room lies from the player: crew members start far from the player (and in
        different rooms while there are rooms enough), so the hunt crosses the map."""
        return self.layout.distance(self.plan.player, self.anchors[room.name])

    def _next_spot(self, c, here, room, visited, ahead, first):
        """The first spot, in a weighted random order of rooms, whose ways in (and on to `ahead`)
        run past nobody else's spot."""
        for option in self._room_order(room, visited, first):
            places = self._places(option, c, False)
            if first and option is room:
                # The first task is near the start: it moves the bar within a few seconds.
                places.sort(key=lambda p: math.dist(p[:2], here) > 3.0)
            for spot in places:
                way = self.layout.path(here, spot[:2])
                if not self._clear_way(way, c):
                    continue
                onward = self.layout.path(spot[:2], ahead[:2]) if ahead else None
                if onward is not None and not self._clear_way(onward, c):
                    continue
                self._take(spot, c, False, option)
                self.ways.append((c, way))
                return spot, option
        raise DesignError(f"{self.layout.label}: no spot left whose way is clear")

    def _room_order(self, here, visited, first):
        reach = self.plan.curve.reach
        weight = lambda r: math.exp(reach * self.apart.get((here.name, r.name), 0) / 10) / (1 + 0.3 * self.usage[r.name])
        fresh = [r for r in self.busy if r.name not in visited and r is not here]
        keyed = sorted(fresh, key=lambda r: -self.rng.random() ** (1 / weight(r)))
        again = [r for r in self.busy if r not in fresh and r is not here]
        return ([here] if first else []) + keyed + again + ([] if first else [here])

    def _places(self, room, owner, last):
        """Free places of the room, the ones that rule out fewest others first."""
        free = [p for p in self.places[room.name] if self._fits(p, owner, last)]
        gap = LAST_GAP if last else CREW_GAP
        crowding = {p: sum(1 for q in free if math.dist(p[:2], q[:2]) < gap) for p in free}
        return sorted(free, key=lambda p: (crowding[p], self.rng.random()))

    def _fits(self, p, owner, last):
        for q, other, other_last in self.taken:
            gap = SPOT_GAP if other == owner else (LAST_GAP if last or other_last else CREW_GAP)
            if math.dist(p[:2], q[:2]) < gap:
                return False
        if any(math.dist(p[:2], s) < 1.5 for s in self.starts):
            return False
        return all(other == owner or not passes(way, p[:2]) for other, way in self.ways)

    def _clear_way(self, way, owner):
        return not any(other != owner and passes(way, q[:2]) for q, other, _ in self.taken)

    def _take(self, spot, owner, last, room):
        self.taken.append((spot, owner, last))
        self.usage[room.name] += 1


def passes(way, point):
    return any(segment_distance(point, a, b) < PASSING_GAP for a, b in zip(way, way[1:]))


def segment_distance(p, a, b):
    dx, dz = b[0] - a[0], b[1] - a[1]
    length2 = dx * dx + dz * dz
    s = 0.0 if length2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dz) / length2))
    return math.dist(p, (a[0] + s * dx, a[1] + s * dz))


def quiet_rooms(layout, rooms, anchors, count, rng):
    """The `count` rooms that the fewest shortest ways between the other rooms cross."""
    if count == 0:
        return []
    crossings = {r.name: 0 for r in rooms}
    for a in rooms:
        for b in rooms:
            if a is b:
                continue
            for r in rooms:
                if r is not a and r is not b and any(r.contains(x, z) for x, z in layout.path(anchors[a.name], anchors[b.name])):
                    crossings[r.name] += 1
    ranked = sorted(rooms, key=lambda r: (crossings[r.name], rng.random()))
    return [r for r in ranked if layout.console_places(r)][:count]


def walk_routes(plan):
    for member in plan.crew:
        member["speed"] = round((plan.curve.speed + plan.rng.uniform(-0.1, 0.1)) * 20) / 20
        points = [member["start"]] + [s[:2] for s in member["spots"]]
        member["legs"] = []
        for a, b in zip(points, points[1:]):
            leg = plan.layout.path(a, b)
            if leg is None:
                raise DesignError(f"{plan.layout.label}: no way from {a} to {b}")
            member["legs"].append(leg)
        member["walk"] = [plan.layout.length(leg) / member["speed"] + WALK_OVERHEAD for leg in member["legs"]]


# --- task timing -------------------------------------------------------------------------------
def finish_times(member, durations):
    t, times = 0.0, []
    for walk, work in zip(member["walk"], durations):
        t += walk + work
        times.append(t)
    return times


def fill_time(plan, durations, shares):
    events = []
    for member, work, share in zip(plan.crew, durations, shares):
        events += zip(finish_times(member, work), share)
    total = 0.0
    for t, share in sorted(events):
        total += share
        if total >= 1.0 - 1e-9:
            return t
    return math.inf


def half_seconds(value):
    return max(2.0, round(value * 2) / 2)


def shares_for(plan, durations):
    first = plan.curve.first_shares / len(durations)
    rest = plan.curve.shares - plan.curve.first_shares
    total_work = sum(sum(d[1:]) for d in durations)
    shares = [[round(first, 3)] + [round(rest * d / total_work, 3) for d in work[1:]] for work in durations]
    flat = [(s, i, j) for i, row in enumerate(shares) for j, s in enumerate(row)]
    _, i, j = max(flat)
    shares[i][j] = round(shares[i][j] + plan.curve.shares - sum(s for s, _, _ in flat), 3)
    return shares


def time_tasks(plan):
    weights = [[plan.rng.uniform(0.75, 1.3) for _ in m["spots"]] for m in plan.crew]

    def timed(scale):
        durations = [[plan.curve.first_seconds] + [half_seconds(scale * w) for w in row[1:]] for row in weights]
        return durations, shares_for(plan, durations)

    lo, hi = 0.0, 400.0
    for _ in range(60):
        mid = (lo + hi) / 2
        if fill_time(plan, *timed(mid)) < plan.curve.fill_seconds:
            lo = mid
        else:
            hi = mid
    durations, shares = timed(hi)
    for member, work, share in zip(plan.crew, durations, shares):
        member["times"], member["shares"] = work, share
    plan.fill = fill_time(plan, durations, shares)


# --- bodies ------------------------------------------------------------------------------------
def timeline(member):
    """The crew member's walk as segments (t0, t1, p0, p1); it stands still in between."""
    segments, t = [], 0.0
    for leg, work in zip(member["legs"], member["times"]):
        for p, q in zip(leg, leg[1:]):
            dt = math.dist(p, q) / member["speed"]
            segments.append((t, t + dt, p, q))
            t += dt
        t += WALK_OVERHEAD + work
    return segments


def first_contact(segments, point, radius):
    for t0, t1, p, q in segments:
        dx, dz = q[0] - p[0], q[1] - p[1]
        fx, fz = p[0] - point[0], p[1] - point[1]
        a = dx * dx + dz * dz
        b = 2 * (fx * dx + fz * dz)
        c = fx * fx + fz * fz - radius * radius
        if c <= 0:
            return t0
        if a == 0:
            continue
        disc = b * b - 4 * a * c
        if disc < 0:
            continue
        s = (-b - math.sqrt(disc)) / (2 * a)
        if 0 <= s <= 1:
            return t0 + s * (t1 - t0)
    return math.inf


def narrow_axis(region):
    """The centre line of a corridor at most 2 wide, as ((x0, z0), (x1, z1)), or None."""
    w, d = region.x1 - region.x0, region.z1 - region.z0
    cx, cz = region.center
    if region.kind != "corridor" or min(w, d) > 2.0:
        return None
    return ((region.x0, cz), (region.x1, cz)) if w > d else ((cx, region.z0), (cx, region.z1))


def body_candidates(plan):
    """Where a body is sure to be met: on the centre line of a corridor at most 2 wide, in a
    doorway of that width, or just behind a console that a crew member comes to work at later."""
    layout = plan.layout
    spots = [s[:2] for m in plan.crew for s in m["spots"]]
    starts = [m["start"] for m in plan.crew]
    vents = [v for group in plan.vents for v in group]
    doors = [o for o in layout.openings if o.door]
    passing = [o.center for o in layout.openings if not o.door and o.hi - o.lo <= 2.0]
    for region in layout.regions.values():
        axis = narrow_axis(region)
        if axis is None:
            continue
        (x0, z0), (x1, z1) = axis
        length = math.dist(axis[0], axis[1])
        for n in range(int(length / 0.5) + 1):
            s = n * 0.5
            if 1.0 <= s <= length - 1.0:
                passing.append((x0 + (x1 - x0) * s / length, z0 + (z1 - z0) * s / length))
    found = [p for p in passing if clear_of(p, spots, 2.5, starts, vents, doors, plan.player)]
    for member in plan.crew:
        for x, z, yaw in member["spots"][-1:] if member.get("quiet") else member["spots"][1:]:
            a = math.radians(yaw)
            p = (round(x - BEHIND_CONSOLE * math.sin(a), 3), round(z - BEHIND_CONSOLE * math.cos(a), 3))
            others = [q for q in spots if q != (x, z)]
            if clear_of(p, others, 1.5, starts, vents, doors, plan.player):
                found.append(p)
    return found


def clear_of(p, spots, spot_gap, starts, vents, doors, player):
    """Far enough from where the crew stands and works, from vents and doors, and out of the
    player's reach at the start."""
    return (all(math.dist(p, q) >= spot_gap for q in spots) and all(math.dist(p, q) >= 2.5 for q in starts)
            and all(math.dist(p, v) >= 2.5 for v in vents) and all(o.distance(*p) >= 1.5 for o in doors)
            and math.dist(p, player) >= 5.0)


def earliest_contact(plan, p):
    """The soonest a crew member could come within FOUND_RADIUS of p: on any leg whose way
    through p is at most DETOUR longer than its shortest, walking the shortest way to p."""
    layout, soonest = plan.layout, math.inf
    for member in plan.crew:
        points = [member["start"]] + [s[:2] for s in member["spots"]]
        t = 0.0
        for a, b, walk, work in zip(points, points[1:], member["walk"], member["times"]):
            via = layout.distance(a, p) + layout.distance(b, p)
            if via <= DETOUR * layout.distance(a, b) + 2 * FOUND_RADIUS:
                reach = max(0.0, layout.distance(a, p) * PULL - FOUND_RADIUS)
                soonest = min(soonest, t + reach / member["speed"])
            t += walk + work
    return soonest


def place_bodies(plan):
    if plan.curve.bodies == 0:
        return
    lines = [timeline(m) for m in plan.crew]
    options = []
    for p in body_candidates(plan):
        if any(first_contact(line, p, ON_THE_WAY) < math.inf for line in lines):
            options.append((earliest_contact(plan, p), p))
    best = None
    for chosen in body_sets(options, plan.curve.bodies):
        slack = sweep_slack(plan, chosen)
        if slack >= plan.curve.sweep_slack and (best is None or slack < best[0]):
            best = (slack, chosen)
    if best is None:
        raise DesignError(f"{plan.layout.label}: no place for {plan.curve.bodies} sweepable bodies")
    plan.bodies = sorted(best[1])


def body_sets(options, count):
    """Every choice of `count` bodies that lie at least 6 apart."""
    return [list(c) for c in itertools.combinations(options, count)
            if all(math.dist(a[1], b[1]) >= 6.0 for a, b in itertools.combinations(c, 2))]


def sweep_slack(plan, chosen):
    """The least spare time when the player sweeps the bodies one after another, in the order they
    would be found: walking the cell walk (a little longer than the player's) at full speed, a
    second to tap and close in, five to sweep."""
    here, t, slack = plan.player, 0.0, math.inf
    for found, p in sorted(chosen):
        t += plan.layout.distance(here, p, crew=False) / PLAYER_SPEED + 1.0 + SWEEP_SECONDS
        slack = min(slack, found - t)
        here = p
    return slack


# --- colours -----------------------------------------------------------------------------------
def choose_colours(plan):
    names = palette.pool_for(plan.curve.crew, plan.rng)
    plan.colours = [palette.COLOURS[n] for n in names]
    # A body placed from the start wears a colour none of the living crew has.
    plan.body_colour = palette.COLOURS[plan.rng.choice([n for n in palette.COLOURS if n not in names])]
    plan.colour_names = names


# --- the scene ---------------------------------------------------------------------------------
def num(v):
    v = round(v, 3)
    return int(v) if v == int(v) else v


def vec(*vs):
    return [num(v) for v in vs]


def scene_objects(plan):
    layout, curve = plan.layout, plan.curve
    objects = [
        {"template": "main_camera", "name": "Main Camera"},
        {"name": "LevelManager", "components": [{"type": "LevelManager", "fields": {
            "level": curve.level, "bonusMoney": curve.bonus, "numCrewmate": len(plan.crew),
            "currentPercentTask": 0, "colorCrewmates": [vec(*c) for c in plan.colours]}}]},
        {"template": "level_hud", "name": "CanvasUI"},
    ]
    for name, x, z, sx, sz in layout.floors():
        objects.append({"template": "floor", "name": f"Floor_{name}", "position": vec(x, FLOOR_Y - 0.5, z),
                        "scale": vec(sx, 1, sz)})
    for n, (x, z, sx, sz) in enumerate(layout.walls(), 1):
        objects.append({"template": "wall", "name": f"Wall_{n}", "position": vec(x, FLOOR_Y + WALL_HEIGHT / 2, z),
                        "scale": vec(sx, WALL_HEIGHT, sz)})
    for n, (x0, z0, x1, z1) in enumerate(layout.rack_boxes(), 1):
        objects.append({"template": "wall", "name": f"Rack_{n}",
                        "position": vec((x0 + x1) / 2, FLOOR_Y + RACK_HEIGHT / 2, (z0 + z1) / 2),
                        "scale": vec(x1 - x0, RACK_HEIGHT, z1 - z0)})
    for door in layout.doors:
        x, z = door.center
        entry = {"template": "door", "name": f"Door_{door.link['a']}_{door.link['b']}",
                 "position": vec(x, FLOOR_Y, z), "rotation": [0, 90 if door.vertical else 0, 0]}
        if layout.door_closed(door):
            entry["set"] = {"Door": {"isOpen": False}, "NavGate": {"isOpen": False}}
        objects.append(entry)
    for g, group in enumerate(plan.vents, 1):
        names = [f"Vent{g}{chr(65 + k)}" for k in range(len(group))]
        for name, (x, z) in zip(names, group):
            objects.append({"template": "vent", "name": name, "position": vec(x, FLOOR_Y, z),
                            "set": {"Vent": {"ventNeighbour": [n for n in names if n != name]}}})
    spot_names = {}
    for c, member in enumerate(plan.crew, 1):
        for k, ((x, z, yaw), work, share) in enumerate(zip(member["spots"], member["times"], member["shares"]), 1):
            room = layout.region_at(x, z)
            name = f"Task_{room}_{c}{chr(64 + k)}"
            spot_names[(c, k)] = name
            objects.append({"template": "task_spot", "name": name, "position": vec(x, FLOOR_Y, z),
                            "rotation": [0, yaw, 0],
                            "set": {"TaskObject": {"timeToDone": num(work), "percent": num(share)}}})
    sx, sz = layout.variant["scanner"]
    objects.append({"name": "Scanner", "position": vec(sx, 1.0, sz), "components": [
        {"type": "Renderer", "fields": {"mesh": "scan_grid", "materials": ["scan_grid"]}}, {"type": "GridScan"}]})
    for n, (_, (x, z)) in enumerate(plan.bodies, 1):
        objects.append({"template": "body", "name": f"Body{n}", "position": vec(x, FLOOR_Y, z),
                        "rotation": [0, plan.rng.choice([0, 45, 90, 135, 180, 225, 270, 315]), 0],
                        "set": {"DieObj": {"isActive": True, "color": vec(*plan.body_colour)}}})
    for c, member in enumerate(plan.crew, 1):
        x, z = member["start"]
        tasks = [spot_names[(c, k)] for k in range(1, len(member["spots"]) + 1)]
        objects.append({"template": "crewmate", "name": f"Crew{c}", "position": vec(x, FLOOR_Y, z),
                        "set": {"Crewmate:Crewmate": {"listTask": tasks, "moveSpeed": num(member["speed"])}}})
    px, pz = plan.player
    objects.append({"template": "player", "name": "Player", "position": vec(px, FLOOR_Y, pz),
                    "set": {"Player": {"joystick": "CanvasUI/CanvasControl"}}})
    return objects


def count(n, one, many):
    return f"{n} {one if n == 1 else many}"


def header(plan):
    c, layout = plan.curve, plan.layout
    doors = len(layout.doors)
    closed = sum(1 for d in layout.doors if layout.door_closed(d))
    lines = [
        f"// Level {c.level}: the {c.map['name']} ({layout.variant_name}), {len(plan.crew)} crewmates with "
        f"{c.tasks} tasks each; the bar fills after about {plan.fill:.0f} s of play if nobody is killed.",
        f"// {doors} doors ({closed} closed at the start), {len(plan.vents)} vent groups, "
        f"{count(len(plan.bodies), 'body', 'bodies')} to sweep. Colours: {', '.join(plan.colour_names)}.",
        "// Written by tools/levels/make_levels.py from the designs in tools/levels/maps.py: change those",
        "// and run it again rather than editing this file.",
    ]
    return "\n".join(lines) + "\n"


def scene_text(plan):
    rows = [json.dumps(o, ensure_ascii=False, separators=(", ", ": ")) for o in scene_objects(plan)]
    return header(plan) + '{\n  "objects": [\n    ' + ",\n    ".join(rows) + "\n  ]\n}\n"


# --- levels ------------------------------------------------------------------------------------
def plan_level(level):
    curve = Curve(level)
    layout = Layout(curve.map, curve.variant, level)
    layout.check_places()
    last_error = None
    for attempt in range(2 * TRIES):
        plan = Plan(curve, layout, random.Random(level * 1000 + RESEED.get(level, 0) * TRIES + attempt % TRIES))
        plan.spread = attempt < TRIES
        try:
            Routes(plan).build()
            walk_routes(plan)
            time_tasks(plan)
            place_bodies(plan)
            choose_colours(plan)
            return plan
        except DesignError as e:
            last_error = e
    raise DesignError(f"level {level}: {last_error}")


def curve_table(plans):
    rows = ["| level | map | crewmates | tasks each | bar fills (s) | shares (first tasks) | crew speed "
            "| doors (closed) | vent groups | bodies | bonusMoney |",
            "|---|---|---|---|---|---|---|---|---|---|---|"]
    for p in plans:
        c, layout = p.curve, p.layout
        closed = sum(1 for d in layout.doors if layout.door_closed(d))
        rows.append(f"| {c.level} | {c.map['name']} ({layout.variant_name}) | {len(p.crew)} | {c.tasks} "
                    f"| {p.fill:.0f} | {c.shares:.2f} ({c.first_shares:.2f}) | {c.speed:.2f} | {len(layout.doors)} ({closed}) "
                    f"| {len(p.vents)} | {len(p.bodies)} | {c.bonus} |")
    return ("# The difficulty curve\n\nWritten by make_levels.py. The bar time is the planner's estimate "
            "with nobody killed (walking on the shortest paths, then the task times).\n\n"
            + "\n".join(rows) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--content", type=Path, default=CONTENT, help="content folder")
    args = parser.parse_args()
    try:
        plans = [plan_level(level) for level in range(FIRST_LEVEL, LAST_LEVEL + 1)]
    except DesignError as e:
        print(f"make_levels: {e}", file=sys.stderr)
        return 2
    outputs = {args.content / "scenes" / f"Level_{p.curve.level}.json": scene_text(p) for p in plans}
    outputs[HERE / "curve.md"] = curve_table(plans)
    stale = [path for path, text in outputs.items() if not path.exists() or path.read_text(encoding="utf-8") != text]
    if args.check:
        for path in stale:
            print(f"make_levels: {path} is not what the designs give; run tools/levels/make_levels.py", file=sys.stderr)
        return 1 if stale else 0
    for path in stale:
        path.write_text(outputs[path], encoding="utf-8")
    print(curve_table(plans))
    print(f"make_levels: {len(stale)} of {len(outputs)} files written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
