#!/usr/bin/env python3
"""Plays every level once, at the first try, with one autoplay bot on a few seeds and prints the
margin table that content/README.md keeps: the result, the task bar at the end and the game
seconds per level and seed, then the first-try wins and the mean spare bar per block of ten.

    tools/levels/bot_table.py --bot human --seeds 1 2 3 [--binary build/crewhunt] [--jobs 8]

Each level starts from a fresh data folder with its level stored, so one hard level does not hold
the others back.
"""
import argparse
import concurrent.futures
import re
import subprocess
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROW = re.compile(r"^\s*(\d+)\s+(won|lost \(tasks\)|lost \(body\)|stuck)\s+([\d.]+)\s+(\d+)%", re.M)
LEVELS = 40


def play(binary, bot, seed, level):
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([binary, "prefs", "set-int", "Level", str(level), "--data-dir", data],
                       check=True, capture_output=True)
        out = subprocess.run([binary, "--headless", "--autoplay", "--bot", bot, "--levels", "1",
                              "--seed", str(seed), "--data-dir", data],
                             capture_output=True, text=True).stdout
    found = ROW.search(out)
    if not found:
        return level, seed, ("no row", 0, 0.0)
    return level, seed, (found.group(2), int(found.group(4)), float(found.group(3)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bot", default="human", choices=["human", "perfect"])
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2])
    parser.add_argument("--binary", default=str(HERE.parent.parent / "build" / "crewhunt"))
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    results = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(play, args.binary, args.bot, s, l) for s in args.seeds for l in range(1, LEVELS + 1)]
        for run in runs:
            level, seed, row = run.result()
            results[(level, seed)] = row
    head = " | ".join(f"seed {s}: result | bar | s" for s in args.seeds)
    print(f"| level | {head} |")
    print("|---|" + "---|---|---|" * len(args.seeds))
    for level in range(1, LEVELS + 1):
        cells = " | ".join(f"{r[0]} | {r[1]}% | {r[2]:.1f}" for r in (results[(level, s)] for s in args.seeds))
        print(f"| {level} | {cells} |")
    print()
    print("| levels | first-try wins | mean bar spare at a win |")
    print("|---|---|---|")
    for start in range(1, LEVELS + 1, 10):
        rows = [results[(l, s)] for l in range(start, start + 10) for s in args.seeds]
        wins = [r for r in rows if r[0] == "won"]
        spare = sum(100 - r[1] for r in wins) / len(wins) if wins else 0
        print(f"| {start}-{start + 9} | {len(wins)}/{len(rows)} | {spare:.0f}% |")
    total = sum(1 for r in results.values() if r[0] == "won")
    print(f"\nfirst-try wins: {total}/{len(results)}")


if __name__ == "__main__":
    main()
