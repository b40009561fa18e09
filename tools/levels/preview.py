#!/usr/bin/env python3
"""Draws a level scene from above as an SVG picture, for a designer to look over.

    tools/levels/preview.py content/scenes/Level_12.json level12.svg

Floors are grey, walls dark, doors orange (red when closed), vents blue rings joined to their
neighbours, task spots green dots with their consoles, crew starts coloured in their pool order
with lines along their task order, bodies red crosses, the player a red disc.
"""
import json
import math
import sys
from pathlib import Path

SCALE = 16


def load(path):
    text = "\n".join(line for line in Path(path).read_text(encoding="utf-8").splitlines()
                     if not line.lstrip().startswith("//"))
    return json.loads(text)["objects"]


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    objects = load(sys.argv[1])
    by_name = {o["name"]: o for o in objects}
    boxes = [o for o in objects if o.get("template") in ("floor", "wall")]
    xs = [o["position"][0] + s * o["scale"][0] / 2 for o in boxes for s in (-1, 1)]
    zs = [o["position"][2] + s * o["scale"][2] / 2 for o in boxes for s in (-1, 1)]
    x0, x1, z0, z1 = min(xs) - 1, max(xs) + 1, min(zs) - 1, max(zs) + 1
    px = lambda x: (x - x0) * SCALE
    pz = lambda z: (z1 - z) * SCALE
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{px(x1):.0f}" height="{pz(z0):.0f}">',
           '<rect width="100%" height="100%" fill="#223"/>']

    def rect(o, fill):
        (x, _, z), (sx, _, sz) = o["position"], o["scale"]
        out.append(f'<rect x="{px(x - sx / 2):.1f}" y="{pz(z + sz / 2):.1f}" width="{sx * SCALE:.1f}" '
                   f'height="{sz * SCALE:.1f}" fill="{fill}"/>')

    for o in objects:
        if o.get("template") == "floor":
            rect(o, "#bbb")
    for o in objects:
        if o.get("template") == "wall":
            rect(o, "#444")
    for o in objects:
        x, _, z = o.get("position", [0, 0, 0])
        t = o.get("template")
        if t == "door":
            closed = o.get("set", {}).get("Door", {}).get("isOpen") is False
            vertical = o["rotation"][1] == 90
            w, h = (0.3, 2) if vertical else (2, 0.3)
            out.append(f'<rect x="{px(x - w / 2):.1f}" y="{pz(z + h / 2):.1f}" width="{w * SCALE}" '
                       f'height="{h * SCALE}" fill="{"#d22" if closed else "#e90"}"/>')
        elif t == "vent":
            for n in o["set"]["Vent"]["ventNeighbour"]:
                q = by_name[n]["position"]
                out.append(f'<line x1="{px(x):.1f}" y1="{pz(z):.1f}" x2="{px(q[0]):.1f}" y2="{pz(q[2]):.1f}" '
                           'stroke="#48f" stroke-dasharray="4 4" stroke-width="1"/>')
            out.append(f'<circle cx="{px(x):.1f}" cy="{pz(z):.1f}" r="{0.5 * SCALE}" fill="none" stroke="#48f" '
                       'stroke-width="3"/>')
        elif t == "task_spot":
            yaw = math.radians(o["rotation"][1])
            cx, cz = x + 0.75 * math.sin(yaw), z + 0.75 * math.cos(yaw)
            out.append(f'<circle cx="{px(cx):.1f}" cy="{pz(cz):.1f}" r="{0.3 * SCALE}" fill="#262"/>')
            out.append(f'<circle cx="{px(x):.1f}" cy="{pz(z):.1f}" r="{0.2 * SCALE}" fill="#3c3"/>')
        elif t == "body":
            r = 0.4 * SCALE
            out.append(f'<path d="M{px(x) - r:.1f},{pz(z) - r:.1f} l{2 * r},{2 * r} m0,{-2 * r} l{-2 * r},{2 * r}" '
                       'stroke="#f00" stroke-width="4"/>')
    pool = next(o for o in objects if o["name"] == "LevelManager")["components"][0]["fields"]["colorCrewmates"]
    crew = [o for o in objects if o.get("template") == "crewmate"]
    for k, o in enumerate(crew):
        colour = "#%02x%02x%02x" % tuple(int(255 * c) for c in pool[k % len(pool)])
        points = [o["position"]] + [by_name[t]["position"] for t in o["set"]["Crewmate:Crewmate"]["listTask"]]
        path = " ".join(f"{px(p[0]):.1f},{pz(p[2]):.1f}" for p in points)
        out.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="2" opacity="0.8"/>')
        out.append(f'<circle cx="{px(points[0][0]):.1f}" cy="{pz(points[0][2]):.1f}" r="{0.35 * SCALE}" '
                   f'fill="{colour}" stroke="#000"/>')
    x, _, z = by_name["Player"]["position"]
    out.append(f'<circle cx="{px(x):.1f}" cy="{pz(z):.1f}" r="{0.4 * SCALE}" fill="#d12" stroke="#fff" stroke-width="2"/>')
    out.append("</svg>")
    Path(sys.argv[2]).write_text("\n".join(out) + "\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
