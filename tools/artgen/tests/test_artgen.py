"""Checks of the art toolkit: the PNG writer, the drawing operations the recipes lean on,
and the check mode that keeps committed art in step with the recipes."""
import json
import os
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

from artgen import png  # noqa: E402
from artgen.canvas import Canvas  # noqa: E402
from artgen.registry import Registry  # noqa: E402
from artgen import garden, plants, seats  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
FACINGS = {"right", "down-right", "down", "down-left", "left", "up-left", "up", "up-right"}


class PngRoundTrip(unittest.TestCase):
    def test_pictures_decode_to_the_pixels_written(self):
        # Colour counts that select each palette depth, and one above 256 (RGBA).
        for colours in (2, 3, 9, 200, 300):
            with self.subTest(colours=colours):
                w, h = 23, 17  # odd width: packed rows end mid-byte
                px = [((i * 37) % 256, (i * 11) % 256, (i * 5) % 256, 255 if i % 3 else 128)
                      for i in range(colours)]
                pixels = [px[(x * 7 + y * 3) % colours] for y in range(h) for x in range(w)]
                got_w, got_h, got = png.decode(png.encode(w, h, pixels))
                self.assertEqual((got_w, got_h), (w, h))
                self.assertEqual(got, pixels)

    def test_fully_clear_pixels_of_any_colour_are_one_colour(self):
        pixels = [(255, 0, 0, 0), (0, 255, 0, 0), (1, 2, 3, 255), (0, 0, 0, 0)]
        _, _, got = png.decode(png.encode(2, 2, pixels))
        self.assertEqual(got, [(0, 0, 0, 0), (0, 0, 0, 0), (1, 2, 3, 255), (0, 0, 0, 0)])

    def test_same_pixels_give_same_bytes(self):
        a, b = Canvas(8, 8), Canvas(8, 8)
        for cv in (a, b):
            cv.ellipse(4, 4, 3, 2, (200, 100, 50, 255))
        self.assertEqual(a.png(), b.png())


class Drawing(unittest.TestCase):
    def test_outline_rings_the_shape_and_keeps_the_inside(self):
        cv = Canvas(7, 7)
        cv.rect(2, 2, 5, 5, (200, 150, 100, 255))
        cv.outline()
        self.assertEqual(cv.get(3, 3), (200, 150, 100, 255))
        for x, y in ((1, 3), (5, 3), (3, 1), (3, 5)):
            self.assertGreater(cv.get(x, y)[3], 0, (x, y))
        # Corners stay clear: the outline is four-way, the rounder pixel-art look.
        self.assertEqual(cv.get(1, 1)[3], 0)
        self.assertEqual(cv.get(0, 3)[3], 0)

    def test_mirroring_keeps_a_facing_pair_symmetric(self):
        cv = Canvas(5, 3)
        cv.set(0, 1, (10, 20, 30, 255))
        m = cv.mirrored()
        self.assertEqual(m.get(4, 1), (10, 20, 30, 255))
        self.assertEqual(m.get(0, 1)[3], 0)
        self.assertEqual(m.mirrored().px, cv.px)

    def test_polygon_fill_covers_pixel_centres_inside(self):
        cv = Canvas(10, 10)
        cv.poly([(0, 0), (10, 0), (10, 10), (0, 10)], (1, 1, 1, 255))
        self.assertTrue(all(p[3] for p in cv.px))
        tri = Canvas(10, 10)
        tri.poly([(0, 0), (10, 0), (0, 10)], (1, 1, 1, 255))
        self.assertTrue(tri.opaque(1, 1))
        self.assertFalse(tri.opaque(8, 8))


class CheckMode(unittest.TestCase):
    def test_check_names_missing_and_changed_files_only(self):
        with tempfile.TemporaryDirectory() as root:
            reg = Registry()
            cv = Canvas(2, 2)
            cv.set(0, 0, (1, 2, 3, 255))
            reg.add("assets/a.png", cv, "g")
            reg.add_text("assets/b.json", "{}\n")
            self.assertEqual(reg.differences(root), ["assets/a.png: missing", "assets/b.json: missing"])
            reg.write(root)
            self.assertEqual(reg.differences(root), [])
            with open(os.path.join(root, "assets/b.json"), "w") as f:
                f.write("{ }\n")
            self.assertEqual(reg.differences(root), ["assets/b.json: differs"])

    def test_a_path_generated_twice_is_refused(self):
        reg = Registry()
        reg.add_text("assets/x.json", "{}")
        with self.assertRaises(ValueError):
            reg.add_text("assets/x.json", "{}")


class AnimationSets(unittest.TestCase):
    """Every animation the bodies ask for is in its set, with frames that exist and share one size
    (the feet are found per animation's first frame, so a stray size would make a body jump)."""

    def check_set(self, path, wanted):
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            animations = json.load(f)["animations"]
        self.assertEqual(sorted(animations), sorted(wanted), path)
        sizes = set()
        for name, anim in animations.items():
            self.assertTrue(anim["frames"], name)
            for frame in anim["frames"]:
                with open(os.path.join(ROOT, frame), "rb") as f:
                    head = f.read(24)  # the signature, then IHDR's width and height
                sizes.add(struct.unpack(">II", head[16:24]))
        self.assertEqual(len(sizes), 1, (path, sizes))

    def test_guests_idle_walk_and_sit_in_eight_facings(self):
        with open(os.path.join(ROOT, "data", "characters.json"), encoding="utf-8") as f:
            guests = [g for b in json.load(f)["batches"] for g in b["characters"] if g.get("id")]
        self.assertTrue(guests)
        wanted = ["%s-%s" % (a, d) for a in ("idle", "walk", "sit") for d in FACINGS]
        for guest in guests:
            with self.subTest(guest=guest["id"]):
                self.check_set(guest["sprite_frames"], wanted)

    def test_the_avatar_in_four_diagonals(self):
        diagonals = ("down-left", "down-right", "up-left", "up-right")
        self.check_set("assets/sprites/avatar/avatar.json",
                       ["%s-%s" % (a, d) for a in ("idle", "walk", "walk-tray") for d in diagonals])


class SeatScenes(unittest.TestCase):
    """The committed seat scenes (the check test keeps them equal to the recipes)."""

    def scenes(self):
        for item_id in sorted(seats.SEATS):
            with open(os.path.join(ROOT, seats.scene_path(item_id)), encoding="utf-8") as f:
                yield item_id, json.load(f)

    def test_a_seated_guest_draws_over_its_piece_and_can_walk_to_its_seat(self):
        for item_id, tree in self.scenes():
            with self.subTest(item=item_id):
                nodes = {c["name"]: c for c in tree["children"]}
                seat = nodes["Seat"]["props"]
                self.assertIn(seat["facing"], FACINGS)
                # depth order follows the origin's y: the guest's must lie below the piece's
                self.assertGreater(seat["position"][1] + seats.SIT_OFFSET[1], 0)
                clearance = seats.seat_clearance(tree)
                if clearance is not None:
                    self.assertGreater(clearance, seats.NAV_CLEARANCE)
                texture = nodes["Sprite"]["props"]["texture"]
                self.assertTrue(os.path.exists(os.path.join(ROOT, texture)), texture)
                for name in ("Occluder", "Body"):
                    if name in nodes:
                        pts = (nodes[name]["props"] if name == "Occluder"
                               else nodes[name]["children"][0]["props"])["polygon"]
                        self.assertGreaterEqual(len(pts), 3, name)

    def test_the_seat_sits_on_the_art(self):
        # the seat must land on an opaque pixel of the picture, not beside it
        for item_id, tree in self.scenes():
            with self.subTest(item=item_id):
                nodes = {c["name"]: c["props"] for c in tree["children"] if "props" in c}
                with open(os.path.join(ROOT, nodes["Sprite"]["texture"]), "rb") as f:
                    w, h, px = png.decode(f.read())
                ox, oy = nodes["Sprite"]["offset"]
                sx, sy = nodes["Seat"]["position"][0], 0
                x, y = int(sx - ox), int(sy - oy)
                self.assertTrue(0 <= x < w and 0 <= y < h, (x, y, w, h))
                self.assertGreater(px[y * w + x][3], 0, (x, y))

    def test_colour_variants_of_a_seat_piece_keep_its_size(self):
        # the scene's offset is measured on the first variant; the game swaps in the others
        # keeping their bottom centre, which only lands the seat right at the same size
        for name, key in (("furniture.json", "furniture"), ("lore_items.json", "lore_items")):
            with open(os.path.join(ROOT, "data", name), encoding="utf-8") as f:
                records = json.load(f)[key]
            for rec in records:
                if rec["id"] not in seats.SEATS:
                    continue
                with self.subTest(item=rec["id"]):
                    self.assertEqual(rec.get("scene"), seats.scene_path(rec["id"]))
                    sizes = set()
                    for path in rec.get("sprites") or [rec["sprite"]]:
                        with open(os.path.join(ROOT, path), "rb") as f:
                            sizes.add(png.decode(f.read())[:2])
                    self.assertEqual(len(sizes), 1, sizes)

    def test_a_seat_piece_that_holds_others_measures_its_planes_from_its_scene_origin(self):
        # small pieces stand at the host's position minus the plane height; a seat scene's
        # position is level with its seat, not the floor, so the lid must be nearer
        from artgen import furniture
        with open(os.path.join(ROOT, "data", "furniture.json"), encoding="utf-8") as f:
            piano = next(r for r in json.load(f)["furniture"] if r["id"] == "piano")
        self.assertEqual(piano["surface_height"], seats.plane_in_scene("piano", furniture.PIANO_TOP))
        self.assertLess(piano["surface_height"], furniture.PIANO_TOP)

    def test_mirroring_a_facing_trades_left_and_right(self):
        for facing, mirrored in (("down-left", "down-right"), ("up-right", "up-left"),
                                 ("left", "right"), ("up", "up"), ("", "")):
            self.assertEqual(seats.mirrored_facing(facing), mirrored)


class SkinSlices(unittest.TestCase):
    """The theme's nine-slice boxes: each picture is there, its corners hold all of the
    rounding and its edges and middle are one colour along the way they stretch, so a
    box of any size shows the drawn corners unchanged."""

    def textured_styles(self):
        with open(os.path.join(ROOT, "assets", "themes", "default.json"), encoding="utf-8") as f:
            types = json.load(f)["types"]
        for type_name, entry in types.items():
            for key, style in entry.get("styles", {}).items():
                if "texture" in style:
                    yield "%s.%s" % (type_name, key), style

    def test_every_pictured_style_slices_where_its_picture_is_uniform(self):
        seen = 0
        for name, style in self.textured_styles():
            with self.subTest(style=name):
                with open(os.path.join(ROOT, style["texture"]), "rb") as f:
                    w, h, px = png.decode(f.read())
                m = style.get("texture_margins")
                if m is None:
                    continue  # drawn at its own size, never stretched
                left, top, right, bottom = (m, m, m, m) if isinstance(m, int) else m
                # A middle to stretch: a slice of no width draws nothing.
                self.assertLess(left + right, w)
                self.assertLess(top + bottom, h)
                at = lambda x, y: px[y * w + x]  # noqa: E731
                xs, ys = range(left, w - right), range(top, h - bottom)
                for y in range(h):
                    self.assertEqual({at(x, y) for x in xs}, {at(left, y)}, "row %d" % y)
                for x in range(w):
                    self.assertEqual({at(x, y) for y in ys}, {at(x, top)}, "column %d" % x)
                seen += 1
        self.assertGreater(seen, 20)


class JournalCuts(unittest.TestCase):
    """The journal shows parts of some pictures only: each cut must hold what it shows."""

    def picture(self, path):
        with open(os.path.join(ROOT, path), "rb") as f:
            return png.decode(f.read())

    def test_an_avatar_fills_the_square_the_pages_cut_and_its_silhouette_keeps_its_shape(self):
        folder = "assets/UI/characters_profiles/Profile_page/Guest_List/guest_icon"
        with open(os.path.join(ROOT, "data", "characters.json"), encoding="utf-8") as f:
            ids = [g["id"] for b in json.load(f)["batches"] for g in b["characters"] if g.get("id")]
        self.assertTrue(ids)
        for gid in ids:
            with self.subTest(guest=gid):
                w, h, head = self.picture("%s/%s_avatar_small.png" % (folder, gid))
                sw, sh, shape = self.picture("%s/%s_avatar_small_silhouette.png" % (folder, gid))
                self.assertEqual((sw, sh), (w, h))
                x0, y0, side = 92, 88, 72
                inside = sum(head[y * w + x][3] > 0 for y in range(y0, y0 + side) for x in range(x0, x0 + side))
                self.assertGreater(inside, side * side * 0.35)
                self.assertEqual([p[3] >= 128 for p in head], [p[3] > 0 for p in shape])

    def test_the_sparkle_strip_holds_one_whole_twinkle_in_each_end_cut(self):
        w, h, px = self.picture("assets/UI/characters_profiles/Profile_page/secret_menu/deco_sparkle_small.png")
        self.assertGreaterEqual((w, h), (185, 25))
        column = lambda x: any(px[y * w + x][3] for y in range(25))  # noqa: E731
        for x0 in (0, 164):
            with self.subTest(cut=x0):
                self.assertTrue(any(column(x) for x in range(x0, x0 + 21)))
                # nothing of the twinkle lies just outside the cut
                for x in (x0 - 1, x0 + 21):
                    if 0 <= x < w:
                        self.assertFalse(column(x), x)

    def test_the_materials_panel_fills_its_region_of_the_sheet_and_nothing_else(self):
        folder = "assets/UI/characters_profiles/journal_decorate_page"
        w, h, px = self.picture(folder + "/materials_panel.png")
        self.assertGreaterEqual((w, h), (2451, 881))
        x0, y0, rw, rh = 2064, 0, 387, 881
        inside = lambda x, y: x0 <= x < x0 + rw and y0 <= y < y0 + rh  # noqa: E731
        self.assertFalse(any(px[y * w + x][3] for y in range(h) for x in range(w) if not inside(x, y)))
        # it reaches the region's edges: the middle row from side to side, the middle column top to bottom
        row = [px[(rh // 2) * w + x][3] > 0 for x in range(x0, x0 + rw)]
        column = [px[y * w + x0 + rw // 2][3] > 0 for y in range(rh)]
        self.assertTrue(row[0] and row[-1] and all(row))
        self.assertTrue(column[0] and column[-3] and all(column[:-2]))

    def test_the_scroll_rail_stretches_only_between_its_twenty_pixel_caps(self):
        w, h, px = self.picture("assets/UI/characters_profiles/journal_decorate_page/materials_scroll.png")
        self.assertGreater(h, 40)
        middle = {tuple(px[y * w:(y + 1) * w]) for y in range(20, h - 20)}
        self.assertEqual(len(middle), 1)

    def test_the_page_turn_frames_run_from_01_without_a_gap_at_one_size(self):
        folder = os.path.join(ROOT, "assets", "sprites", "UI")
        names = sorted(n for n in os.listdir(folder) if n.startswith("page_turn_"))
        self.assertEqual(names, ["page_turn_%02d.png" % (i + 1) for i in range(len(names))])
        self.assertGreaterEqual(len(names), 2)
        sizes = set()
        for name in names:
            with open(os.path.join(folder, name), "rb") as f:
                sizes.add(struct.unpack(">II", f.read(24)[16:24]))
        self.assertEqual(len(sizes), 1, sizes)


class GardenScenes(unittest.TestCase):
    """The garden pieces' committed scenes: the plots their records' patio builds on."""

    WANTED = {"garden_patio_farm_expand": ("FarmPlot", 4), "pond": ("WaterPlot", 3),
              "mushroom_log": ("MushroomPlot", 2), "tree_bed": ("TreePlot", 1), "beehive": (None, 0)}

    def scenes(self):
        with open(os.path.join(ROOT, "data", "furniture.json"), encoding="utf-8") as f:
            records = {r["id"]: r for r in json.load(f)["furniture"]}
        for item_id in sorted(self.WANTED):
            self.assertEqual(records[item_id].get("scene"), seats.scene_path(item_id))
            with open(os.path.join(ROOT, seats.scene_path(item_id)), encoding="utf-8") as f:
                yield item_id, json.load(f)

    def test_each_piece_carries_its_plots_on_its_art(self):
        for item_id, tree in self.scenes():
            with self.subTest(item=item_id):
                name, count = self.WANTED[item_id]
                nodes = tree["children"]
                plots = [c["props"]["position"] for c in nodes if name and c["name"].startswith(name)]
                self.assertEqual(len(plots), count)
                sprite = next(c for c in nodes if c["name"] == "Sprite")["props"]
                with open(os.path.join(ROOT, sprite["texture"]), "rb") as f:
                    w, h, px = png.decode(f.read())
                ox, oy = sprite["offset"]
                for x, y in plots:
                    # a plant's foot stands on the piece: soil, water or the log's top
                    at = (int(x - ox), int(y - oy))
                    self.assertTrue(0 <= at[0] < w and 0 <= at[1] < h, at)
                    self.assertGreater(px[at[1] * w + at[0]][3], 0, at)
                for i, a in enumerate(plots):
                    for b in plots[i + 1:]:
                        # farther apart than a click's reach, so a click never takes the neighbour
                        self.assertGreater(((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2) ** 0.5, 38)
                if item_id == "beehive":
                    self.assertIn("Beehive", [c["type"] for c in nodes])

    def test_the_place_a_plot_is_tended_from_stays_walkable(self):
        for item_id, tree in self.scenes():
            bodies = [c for c in tree["children"] if c["type"] == "StaticBody2D"]
            if not bodies:
                continue
            pts = bodies[0]["children"][0]["props"]["polygon"]
            for c in tree["children"]:
                if c["type"] != "Marker2D":
                    continue
                with self.subTest(item=item_id, plot=c["name"]):
                    x, y = c["props"]["position"]
                    place = (x + garden.PLOT_APPROACH[0], y + garden.PLOT_APPROACH[1])
                    near = min(seats._segment_distance(place, pts[i], pts[(i + 1) % len(pts)]) for i in range(len(pts)))
                    self.assertGreater(near, seats.NAV_CLEARANCE)


class PlantStages(unittest.TestCase):
    """Every sprite id the seeds can grow has 4 to 6 stages, each with its wet picture, all of
    one size, and the combined sheet that has the patio draw them at their own size."""

    def test_every_sprite_id_has_its_stages(self):
        with open(os.path.join(ROOT, "data", "seeds.json"), encoding="utf-8") as f:
            ids = plants.sprite_ids(json.load(f)["seeds"])
        self.assertIn("unknown", ids)
        for sprite_id in ids:
            with self.subTest(sprite=sprite_id):
                folder = os.path.join(ROOT, plants.PLANTS_DIR, sprite_id)
                count = 0
                while os.path.exists(os.path.join(folder, "stage_%d.png" % (count + 1))):
                    count += 1
                self.assertGreaterEqual(count, 4)
                self.assertLessEqual(count, 6)
                sizes = set()
                for k in range(1, count + 1):
                    for name in ("stage_%d.png" % k, "stage_%d_wet.png" % k):
                        with open(os.path.join(folder, name), "rb") as f:
                            sizes.add(png.decode(f.read())[:2])
                self.assertEqual(len(sizes), 1, sizes)
                self.assertTrue(os.path.exists(os.path.join(folder, sprite_id + "_stages.png")))


if __name__ == "__main__":
    unittest.main()
