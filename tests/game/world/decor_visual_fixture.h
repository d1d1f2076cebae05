/*
 * Gives each test a fresh temporary folder of flat pictures and one scene, a catalogue naming
 * them, and a DecorVisual that draws on both. The members are built first, each on those declared
 * before it; the constructor body then writes the files, registers the node types and loads the
 * catalogue, so all is in place when a test body starts. Tests ask visuals_ for a piece by its id,
 * and many of their expected numbers follow from the picture sizes set here.
 */
#pragma once
// Item pictures over a small content folder of their own: pictures made in the test
// (a normal map beside some), an item scene, and a catalogue of a piece of each kind.

#include "engine/core/clock.h"
#include "engine/io/content.h"
#include "engine/physics/physics_types.h"
#include "engine/render/image.h"
#include "engine/scene/scene_types.h"
#include "game/state/item_catalogue.h"
#include "game/world/decor_visual.h"
#include "game/world/item_art.h"
#include "tests/engine/render/render_type_rig.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace game::test {

class DecorVisualTest : public ::testing::Test {
  protected:
    DecorVisualTest() {
        picture("art/lamp.png", 96, 64);
        picture("art/table.png", 38, 54);
        picture("art/chair.png", 20, 40);
        picture("art/chair_n.png", 20, 40);
        picture("art/chair_blue.png", 24, 44);
        picture("art/chair_blue_n.png", 24, 44);
        // No art/chair_mint_n.png is written beside this one, so a switch to mint finds no normal
        // map of its own.
        picture("art/chair_mint.png", 24, 44);
        picture("art/sofa.png", 40, 30);
        picture("art/clock.png", 40, 40);
        picture("art/rug.png", 72, 37);
        picture("art/cup.png", 10, 12);
        // An uncentred 20 x 40 picture at offset (-10, -40) spans x -10 to 10 and y -40 to 0, so
        // the chair stands with its bottom centre on the origin.
        file("scenes/chair.json", R"({"type": "Node2D", "name": "Chair", "children": [
            {"type": "Sprite", "name": "Sprite",
             "props": {"texture": "art/chair.png", "centered": false, "offset": [-10, -40]}},
            {"type": "Marker2D", "name": "Seat", "props": {"position": [0, -10]}},
            {"type": "StaticBody2D", "name": "Body", "children": [
                {"type": "CollisionPolygon2D", "name": "Shape",
                 "props": {"polygon": [[0, 0], [4, 2], [0, 4], [-4, 2]]}}]},
            {"type": "LightOccluder2D", "name": "Occluder",
             "props": {"polygon": [[-6, 0], [0, -3], [6, 0], [0, 3]]}}]})");
        // The scene names its nodes by type, so these types must be known before a test makes the
        // cafe_chair.
        engine::register_scene_types(types_);
        engine::register_physics_types(types_);
        // art/chair_gone.png is listed but not written, which leaves variant 3 without a picture;
        // bookcase and side_table name no art at all.
        catalogue_.load_merged(Record::parse(R"({
            "furniture": [
                {"id": "lamp", "sprite": "art/lamp.png", "display_px": 48},
                {"id": "cafe_table", "sprite": "art/table.png", "surface_heights": [30, 60]},
                {"id": "cafe_chair", "scene": "scenes/chair.json", "colour_options": true,
                 "sprites": ["art/chair.png", "art/chair_blue.png", "art/chair_mint.png",
                             "art/chair_gone.png"]},
                {"id": "sofa", "sprite": "art/sofa.png"},
                {"id": "picnic_blanket", "sprite": "art/rug.png"},
                {"id": "bookcase", "name": "Bookcase"},
                {"id": "side_table", "surface_height": 26}
            ],
            "decorations": [
                {"id": "wall_clock", "sprite": "art/clock.png", "placement": "wall"},
                {"id": "teacup", "sprite": "art/cup.png", "placement": "surface"},
                {"id": "fern", "sprite": "art/cup.png"}
            ]
        })"));
        visuals_.set_clock(&clock_);
    }

    void picture(const std::string& path, int w, int h) {
        std::filesystem::create_directories((root_.path() / path).parent_path());
        engine::Image(w, h, engine::Color(0.4f, 0.3f, 0.2f))
            .save_png((root_.path() / path).string());
    }
    void file(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_.path() / path).parent_path());
        std::ofstream(root_.path() / path) << text;
    }

    // The order matters: C++ builds members from the top down and destroys them from the bottom
    // up, so what art_ and visuals_ refer to outlives them.
    engine::test::TempDir root_;
    engine::Content content_{root_.path()};
    engine::TypeRegistry types_;
    engine::test::RenderTypeRig render_{types_, content_};
    ItemArt art_{types_, [this](std::string_view path) { return content_.read_text(path); },
                 &render_.textures()};
    ItemCatalogue catalogue_;
    engine::TestClock clock_;
    DecorVisual visuals_{catalogue_, &art_};
};

}  // namespace game::test
