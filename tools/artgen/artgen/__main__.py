"""Regenerates all art: python3 -m artgen [--check] [--sheets DIR] [--root DIR] [--only GROUP]."""
import argparse
import json
import multiprocessing
import os
import sys

from . import areas, avatar, bar, books, coffee, furniture, garden, guests, hud, items, journal, journal_decor, lights, photo, plants, rooms, sheets, stations, storybook, ui_skin
from .registry import Registry

# (group, recipe, shares): a recipe with shares > 1 takes share=(k, n) and is drawn in n parts.
RECIPES = [("guests", guests.build, 1), ("items", items.build, 1),
           ("furniture", furniture.build, 1),
           ("rooms", rooms.build, 4),
           ("areas", areas.build, 3),
           ("avatar", avatar.build, 1),
           ("ui_skin", ui_skin.build, 1),
           ("stations", stations.build, 1),
           ("coffee", coffee.build, 1),
           ("hud", hud.build, 1),
           ("journal", journal.build, 2),
           ("journal_decor", journal_decor.build, 1),
           ("storybook", storybook.build, 3),
           ("bar", bar.build, 1),
           ("plants", plants.build, 2),
           ("garden", garden.build, 1),
           ("books", books.build, 1),
           ("photo", photo.build, 1),
           ("lights", lights.build, 1)]
# Drawn last, from what the recipes above made: (group, recipe, groups it draws from).
FINISHING = [("title", rooms.build_title, ("guests", "furniture", "rooms"))]
WORKERS = 4  # the machine is shared; more gains little


def repo_root():
    return os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


def load(root, name):
    with open(os.path.join(root, "data", name), encoding="utf-8") as f:
        return json.load(f)


def load_data(root):
    return {name[:-5]: load(root, name) for name in sorted(os.listdir(os.path.join(root, "data")))
            if name.endswith(".json")}


def _run(job):
    name, share, root, keep = job
    fn, shares = next((fn, n) for g, fn, n in RECIPES if g == name)
    reg = Registry(keep_pictures=keep)
    if shares > 1:
        fn(reg, load_data(root), share)
    else:
        fn(reg, load_data(root))
    return reg


def build_all(root, only=None, keep_pictures=True):
    """Runs the recipes in worker processes, merged in a fixed order, so the result
    does not depend on which worker finished first."""
    if only:
        only = set(only).union(*(needs for name, _, needs in FINISHING if name in only))
    jobs = [(name, (k, n), root, keep_pictures) for name, _, n in RECIPES
            if not only or name in only for k in range(n)]
    with multiprocessing.get_context("fork").Pool(min(WORKERS, len(jobs) or 1)) as pool:
        parts = pool.map(_run, jobs, chunksize=1)
    reg = Registry(keep_pictures=keep_pictures)
    for part in parts:
        reg.merge(part)
    data = load_data(root)
    for name, fn, _ in FINISHING:
        if not only or name in only:
            fn(reg, data)
    return reg


def main(argv=None):
    ap = argparse.ArgumentParser(prog="artgen")
    ap.add_argument("--root", default=repo_root(), help="repository root (data/ is read, assets/ written)")
    ap.add_argument("--check", action="store_true", help="write nothing; fail when a committed file differs")
    ap.add_argument("--sheets", metavar="DIR", help="also write contact sheets into DIR")
    ap.add_argument("--only", action="append", help="run only this recipe group (repeatable)")
    args = ap.parse_args(argv)
    reg = build_all(args.root, args.only, keep_pictures=bool(args.sheets))
    if args.check:
        diffs = reg.differences(args.root)
        for line in diffs:
            print("artgen: " + line)
        print("artgen: %d files checked, %d differ" % (len(reg.files), len(diffs)))
        return 1 if diffs else 0
    changed = reg.write(args.root)
    print("artgen: %d files, %d written" % (len(reg.files), changed))
    if args.sheets:
        if not args.only:
            reg.groups["room_corner"] = [("main room corner", rooms.corner_sheet(reg))]
            reg.groups["side_rooms_staged"] = [(area, areas.staged(reg, area)) for area in areas.BACKDROPS]
            reg.groups["garden_staged"] = [("garden patio", garden.staged(reg))]
        for path in sheets.write(reg.groups, args.sheets):
            print("artgen: sheet " + path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
