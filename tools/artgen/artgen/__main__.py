"""Regenerates all art: python3 -m artgen [--check] [--sheets DIR] [--root DIR] [--only GROUP]."""
import argparse
import json
import os
import sys

from . import avatar, furniture, guests, items, rooms, sheets, ui_skin
from .registry import Registry

RECIPES = [("guests", guests.build), ("items", items.build),
           ("furniture", furniture.build),
           ("rooms", rooms.build),
           ("avatar", avatar.build),
           ("title", rooms.build_title),
           ("ui_skin", ui_skin.build)]


def repo_root():
    return os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


def load(root, name):
    with open(os.path.join(root, "data", name), encoding="utf-8") as f:
        return json.load(f)


def build_all(root, only=None):
    reg = Registry()
    data = {name[:-5]: load(root, name) for name in sorted(os.listdir(os.path.join(root, "data")))
            if name.endswith(".json")}
    for name, fn in RECIPES:
        if only and name not in only:
            continue
        fn(reg, data)
    return reg


def main(argv=None):
    ap = argparse.ArgumentParser(prog="artgen")
    ap.add_argument("--root", default=repo_root(), help="repository root (data/ is read, assets/ written)")
    ap.add_argument("--check", action="store_true", help="write nothing; fail when a committed file differs")
    ap.add_argument("--sheets", metavar="DIR", help="also write contact sheets into DIR")
    ap.add_argument("--only", action="append", help="run only this recipe group (repeatable)")
    args = ap.parse_args(argv)
    reg = build_all(args.root, args.only)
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
        for path in sheets.write(reg.groups, args.sheets):
            print("artgen: sheet " + path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
