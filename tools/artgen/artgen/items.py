"""Recipes for every icon the item data names, the cookware icons and the lore pieces placed in rooms."""
from . import icons
from .canvas import Canvas

COOKWARE_DIR = "assets/sprites/cookware"
COOKWARE = ["order_drink", "order_food", "dirty_dish", "carry_dish"]


def _icon(reg, path, group, draw, *args):
    if not path or path in reg.files:
        return
    cv = Canvas(icons.S, icons.S)
    draw(cv, *args)
    reg.add(path, cv, group)


def build(reg, data):
    for rec in data["ingredients"]["ingredients"]:
        _icon(reg, rec.get("icon"), "icons_ingredients", icons.ingredient, rec)
    menu = data["menu"]
    for rec in menu.get("drinks", []):
        _icon(reg, rec.get("icon"), "icons_menu", icons.drink, rec)
    for rec in menu.get("food", []):
        _icon(reg, rec.get("icon"), "icons_menu", icons.dish, rec)
    for batch in data["characters"]["batches"]:
        for ch in batch.get("characters", []):
            for rec in ch.get("secret_menu_items", []):
                fn = icons.dish if rec.get("type") == "food" else icons.drink
                _icon(reg, rec.get("icon"), "icons_menu", fn, rec)
    for rec in data["seeds"]["seeds"]:
        _icon(reg, rec.get("icon"), "icons_seeds", icons.seed_packet, rec)
    for rec in data["upgrades"]["upgrades"]:
        _icon(reg, rec.get("icon"), "icons_upgrades", icons.upgrade, rec)
    for rec in data["lore_items"]["lore_items"]:
        _icon(reg, rec.get("icon"), "icons_lore", icons.lore, rec["id"])
    for name in COOKWARE:
        reg.add("%s/%s.png" % (COOKWARE_DIR, name), icons.cookware(name), "icons_cookware")
