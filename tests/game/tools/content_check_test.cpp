/*
 * Tests the content checker as a whole, first on the shipped data and a broken fixture folder,
 * then on shipped data altered in memory. Those later tests wrap the read or exists function of a
 * ContentAccess, so the checker sees changed records or absent files while the disk stays as it
 * is. They look for each expected line and then compare totals, so an unexpected report fails as
 * well. Some totals are counted from zero and others from a baseline run, which has to happen
 * before the access is changed.
 */
#include "game/tools/content_check.h"
#include "engine/io/content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace game {
namespace {

// The shipped data and the fixture folder are both found from here, so without the variable the
// tests must start in the repository root.
std::filesystem::path repo_root() {
    const char* dir = std::getenv("BW_CONTENT_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(ContentCheck, ShippedContentIsClean) {
    engine::Content content(repo_root());
    std::vector<std::string> lines;
    EXPECT_EQ(check_content(content, lines), 0) << joined(lines);
    EXPECT_TRUE(lines.empty()) << joined(lines);

    // The overload that takes a stream writes a report ending in a summary, so its text is
    // searched as well as its return value.
    std::ostringstream out;
    EXPECT_EQ(check_content(content, out), 0);
    EXPECT_NE(out.str().find("content check: 0 problems"), std::string::npos) << out.str();
}

TEST(ContentCheck, ABrokenReferenceFailsWithAFileIdProblemLine) {
    engine::Content content(repo_root() / "tests/fixtures/content/broken_reference");
    std::vector<std::string> lines;
    int problems = check_content(content, lines);
    EXPECT_GT(problems, 0);
    // The count must match the lines. The exact number is left open, because the fixture also
    // lacks required ids and their list may grow.
    EXPECT_EQ(problems, static_cast<int>(lines.size()));
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "menu.json: moonlight_latte: ingredient 'moon_sugar' is not in ingredients.json"),
        lines.end())
        << joined(lines);
    // The fixture lacks the ids the game needs; each is reported against the list that should hold
    // it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "menu.json: hot_cocoa: required id is missing"),
              lines.end())
        << joined(lines);

    std::ostringstream out;
    // At least two problems are asserted above, yet this overload returns 1, so its result is a
    // failure status and not a count.
    EXPECT_EQ(check_content(content, out), 1);
    EXPECT_NE(out.str().find("menu.json: moonlight_latte: ingredient 'moon_sugar'"),
              std::string::npos);
}

// One extra reference problem of each kind on top of the shipped data.
TEST(ContentCheck, ReportsEachKindOfBrokenReference) {
    engine::Content shipped(repo_root());
    ContentAccess access = content_access(shipped);
    // Reads the real file, adds faulty entries and hands back the new text. It holds a reference
    // to shipped, which must therefore outlive access. A file that cannot be read stays an empty
    // optional, so the checker meets the same absence as it would on disk.
    auto patched = [&shipped](const std::string& path) -> std::optional<std::string> {
        std::optional<std::string> text = shipped.read_text(path);
        if (!text) return text;
        // The last argument turns parse exceptions off, so text that is not JSON comes back as a
        // discarded value and can be passed on.
        Record data = Record::parse(*text, nullptr, false);
        // Text files (the stories) pass as they are.
        if (data.is_discarded()) return text;
        if (path == "data/furniture.json") {
            data["furniture"].push_back(
                {{"id", "odd_set"}, {"name", "Odd Set"}, {"price", 9}, {"bundle", {"no_piece"}}});
        } else if (path == "data/upgrades.json") {
            // One entry can break several rules. This one has an unknown effect, an unknown
            // requirement and an untranslated name, so it accounts for three of the expected
            // lines.
            data["upgrades"].push_back({{"id", "odd_upgrade"},
                                        {"name", "Odd"},
                                        {"effect", "sparkle"},
                                        {"price", 5},
                                        {"requirements", {"no_upgrade"}}});
        } else if (path == "data/seeds.json") {
            data["seeds"].push_back({{"id", "odd_seeds"},
                                     {"name", "Odd Seeds"},
                                     {"grows", "no_crop"},
                                     {"yield", 2},
                                     {"price", 3}});
            // Everything but the id and name is in order here: 'mint' can be grown, so the retired
            // id is reported without a line about the crop.
            data["seeds"].push_back({{"id", "table_chair_set"},
                                     {"name", "Old Set"},
                                     {"grows", "mint"},
                                     {"yield", 1},
                                     {"price", 4}});
        } else if (path == "data/menu.json") {
            // Besides the unknown modifier and serving, this drink lists milk without offering a
            // choice of milk, which is a fault of its own.
            data["drinks"].push_back({{"id", "odd_drink"},
                                      {"name", "Odd Drink"},
                                      {"ingredients", {"milk"}},
                                      {"base_price", 12},
                                      {"modifiers", {"no_modifier"}},
                                      {"serving", "warm"}});
        }
        return data.dump();
    };
    // Only reading is replaced. Questions about whether a file exists still go to the shipped
    // content.
    access.read_text = patched;
    std::vector<std::string> lines;
    run_content_check(access, lines);
    const std::vector<std::string> expected = {
        "furniture.json: odd_set: bundle piece 'no_piece' has no entry in furniture.json",
        "upgrades.json: odd_upgrade: unknown effect 'sparkle'",
        "upgrades.json: odd_upgrade: upgrade 'odd_upgrade' requires 'no_upgrade', which has no "
        "entry in upgrades.json",
        "seeds.json: odd_seeds: seed 'odd_seeds' grows 'no_crop', which is not an ingredient in "
        "ingredients.json",
        "seeds.json: table_chair_set: retired id that old saves rewrite; no item may use it",
        "menu.json: odd_drink: modifier 'no_modifier' has no entry in the modifiers list",
        "menu.json: odd_drink: serving 'warm' is not hot or iced",
        "menu.json: odd_drink: lists a milk but has no milk_choice modifier, so the guest is never "
        "asked",
        "menu.json: odd_drink: name 'Odd Drink' has no Chinese translation",
        "furniture.json: odd_set: name 'Odd Set' has no Chinese translation",
        "upgrades.json: odd_upgrade: name 'Odd' has no Chinese translation",
        "seeds.json: odd_seeds: name 'Odd Seeds' has no Chinese translation",
        "seeds.json: table_chair_set: name 'Old Set' has no Chinese translation",
    };
    for (const std::string& line : expected) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
            << line << "\n--- got:\n"
            << joined(lines);
    }
    // The shipped data gives no lines of its own, so the total must equal the added faults
    // exactly.
    EXPECT_EQ(lines.size(), expected.size()) << joined(lines);
}

// What the order board needs of a recipe, on top of the shipped data: its milk and its
// milk choice agree, no ingredient twice, beans at the espresso machine, nothing hidden.
TEST(ContentCheck, ReportsRecipesTheOrderBoardCannotMake) {
    engine::Content shipped(repo_root());
    ContentAccess access = content_access(shipped);
    access.read_text = [&shipped](const std::string& path) -> std::optional<std::string> {
        std::optional<std::string> text = shipped.read_text(path);
        if (!text) return text;
        Record data = Record::parse(*text, nullptr, false);
        // Text files (the stories) pass as they are.
        if (data.is_discarded()) return text;
        // Borrows the name 'Hot Cocoa', which already has a translation. A new name would add a
        // translation line for every drink made here and upset the total.
        auto drink = [](const char* id, Record ingredients) {
            return Record{
                {"id", id}, {"name", "Hot Cocoa"}, {"ingredients", ingredients}, {"base_price", 9}};
        };
        if (path == "data/menu.json") {
            // Asks for a milk choice with tea as its only ingredient, the reverse of the cocoa
            // case below, which lists a milk but loses its modifiers.
            Record asks = drink("asks_no_milk", {"jasmine_tea"});
            asks["modifiers"] = {"milk_choice"};
            data["drinks"].push_back(asks);
            data["drinks"].push_back(drink("twice_honey", {"honey", "jasmine_tea", "honey"}));
            // Honey is a known ingredient, so the only fault left is an espresso station without
            // coffee beans.
            Record espresso = drink("beanless_shot", {"honey"});
            espresso["station"] = "espresso";
            data["drinks"].push_back(espresso);
            data["drinks"].push_back(drink("bar_tea", {"black_tea", "white_rum"}));
        } else if (path == "data/characters.json") {
            // Secret items follow the same recipe rules as the menu. The item is looked for among
            // the first guest of the first batch only, so moving that guest in the data would
            // leave this fault unmade and the test would fail.
            for (Record& item : data["batches"][0]["characters"][0]["secret_menu_items"])
                if (item.value("id", "") == "acorn_cocoa") item.erase("modifiers");
        }
        return data.dump();
    };
    std::vector<std::string> lines;
    run_content_check(access, lines);
    const std::vector<std::string> expected = {
        "menu.json: asks_no_milk: has the milk_choice modifier but lists no milk, so the board "
        "never asks for it",
        "menu.json: twice_honey: lists 'honey' twice",
        "menu.json: beanless_shot: is made at the espresso machine but lists no coffee beans",
        "menu.json: bar_tea: needs 'white_rum', a liquor the order board never offers",
        "characters.json: acorn_cocoa: lists a milk but has no milk_choice modifier, so the guest "
        "is never asked",
    };
    for (const std::string& line : expected) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
            << line << "\n--- got:\n"
            << joined(lines);
    }
    EXPECT_EQ(lines.size(), expected.size()) << joined(lines);
}

// Every picture the data names must exist: item pictures and icons (each colour variant),
// a guest's portrait, its secret items' icons, its animation set and that set's frames.
TEST(ContentCheck, ReportsArtThatDoesNotExist) {
    engine::Content shipped(repo_root());
    ContentAccess access = content_access(shipped);
    const std::string frames_path = "assets/sprites/guests/mochi/test_frames.json";
    access.read_text = [&shipped,
                        frames_path](const std::string& path) -> std::optional<std::string> {
        // These two animation sets are answered from memory before the disk is tried. In the
        // first, one frame names a real picture and the other does not, so a single line shows
        // that frames are checked one by one.
        if (path == frames_path) {
            return std::string(R"({"animations": {"idle-down": {"frames": [)"
                               R"("assets/sprites/guests/mochi/idle_down_0.png",)"
                               R"("assets/sprites/guests/mochi/no_frame.png"]}}})");
        }
        // An object that parses but has no animations must be reported as empty, not as an absent
        // file.
        if (path == "assets/sprites/guests/clover/empty.json") return std::string("{}");
        std::optional<std::string> text = shipped.read_text(path);
        if (!text) return text;
        Record data = Record::parse(*text, nullptr, false);
        // Text files (the stories) pass as they are.
        if (data.is_discarded()) return text;
        if (path == "data/furniture.json") {
            for (Record& piece : data["furniture"]) {
                // Changes the second sprite and leaves the first, so a checker that looked only at
                // the first variant would miss it.
                if (piece.value("id", "") == "cafe_table")
                    piece["sprites"][1] = "assets/sprites/furniture/cafe_table_glass.png";
                if (piece.value("id", "") == "counter_stool")
                    piece["icon"] = "assets/sprites/furniture/icons/no_stool.png";
            }
        } else if (path == "data/characters.json") {
            for (Record& batch : data["batches"]) {
                for (Record& guest : batch["characters"]) {
                    std::string id = guest.value("id", "");
                    if (id == "mochi") {
                        guest["sprite_frames"] = frames_path;
                        guest["secret_menu_items"][0]["icon"] = "assets/sprites/secret/no_icon.png";
                    } else if (id == "clover") {
                        guest["sprite_frames"] = "assets/sprites/guests/clover/empty.json";
                    } else if (id == "maple") {
                        // The animation set and the portrait are broken together to show that one
                        // absent file does not end the check of that guest.
                        guest["sprite_frames"] = "assets/sprites/guests/maple/missing.json";
                        guest["portrait"] = "assets/sprites/portraits/no_maple.png";
                    }
                }
            }
        }
        return data.dump();
    };
    std::vector<std::string> lines;
    run_content_check(access, lines);
    const std::vector<std::string> expected = {
        "furniture.json: cafe_table: art 'assets/sprites/furniture/cafe_table_glass.png' does not "
        "exist",
        "furniture.json: counter_stool: art 'assets/sprites/furniture/icons/no_stool.png' does not "
        "exist",
        "characters.json: mochi: art 'assets/sprites/secret/no_icon.png' does not exist",
        "characters.json: mochi: art 'assets/sprites/guests/mochi/no_frame.png' of animation set "
        "'" +
            frames_path + "' does not exist",
        "characters.json: clover: animation set 'assets/sprites/guests/clover/empty.json' holds no "
        "animations",
        "characters.json: maple: art 'assets/sprites/portraits/no_maple.png' does not exist",
        "characters.json: maple: art 'assets/sprites/guests/maple/missing.json' does not exist",
    };
    // The order of lines is left free here, since each one is searched for on its own.
    for (const std::string& line : expected) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
            << line << "\n--- got:\n"
            << joined(lines);
    }
    EXPECT_EQ(lines.size(), expected.size()) << joined(lines);
}

// Content that still parses but leaves part of the café empty: each gap is one line.
TEST(ContentCheck, ReportsGapsInWhatTheCafeOffers) {
    engine::Content shipped(repo_root());
    ContentAccess access = content_access(shipped);
    // Taken while access still reads the unchanged data. The final total is compared with this run
    // plus the expected lines, so lines the shipped data already gives do not fail the test.
    std::vector<std::string> baseline;
    run_content_check(access, baseline);

    access.read_text = [&shipped](const std::string& path) -> std::optional<std::string> {
        std::optional<std::string> text = shipped.read_text(path);
        if (!text) return text;
        Record data = Record::parse(*text, nullptr, false);
        // Text files (the stories) pass as they are.
        if (data.is_discarded()) return text;
        if (path == "data/menu.json") {
            for (Record& dish : data["food"]) {
                // Dishes lose the station but stay on the menu, which leaves the steamer with
                // nothing to prepare.
                if (dish.value("station", "") == "steamer") dish.erase("station");
            }
            data["drinks"][0].erase("base_price");
            Record& options = data["modifiers"][0]["options"];
            // Keeps the first three options, one short of the four required. This relies on
            // milk_choice being the first modifier and having at least three options, as the erase
            // would otherwise start past the end.
            options.erase(options.begin() + 3, options.end());
        } else if (path == "data/ingredients.json") {
            // Chosen by position, so the expected line below has to look the id up.
            data["ingredients"][0]["category"] = "glitter";
            for (Record& ingredient : data["ingredients"]) {
                if (ingredient.value("id", "") == "oat_milk") ingredient.erase("price");
            }
        } else if (path == "data/furniture.json") {
            for (Record& piece : data["furniture"]) {
                // One change gives two lines: the piece now has an unknown effect, and no piece is
                // left with the known one.
                if (piece.value("effect", "") == "weather_forecast") piece["effect"] = "forecast";
                if (piece.value("id", "") == "chesterfield_set")
                    piece["bundle"] = {"sofa_set_1", "wallpaper"};
            }
        } else if (path == "data/seeds.json") {
            for (Record& seed : data["seeds"]) {
                // Every tree seed moves to soil, so the tree habitat is left without a seed.
                // Changing only one could leave another behind and hide the gap.
                if (seed.value("habitat", "") == "tree") seed["habitat"] = "soil";
                if (seed.value("id", "") == "wildflower_seeds") seed["grows"] = "floor";
            }
        }
        return data.dump();
    };
    std::vector<std::string> lines;
    run_content_check(access, lines);
    // Read from shipped and not through access, so the ids come from the unchanged files. Looking
    // them up keeps the test valid when the first entry of a list changes.
    const Record ingredients = Record::parse(*shipped.read_text("data/ingredients.json"));
    const std::string first_ingredient = record_text(ingredients["ingredients"][0], "id");
    const std::string first_drink =
        record_text(Record::parse(*shipped.read_text("data/menu.json"))["drinks"][0], "id");
    const std::vector<std::string> expected = {
        "menu.json: steamer: no drink or dish is prepared at this station",
        "menu.json: milk_choice: needs 4 milk options",
        // Without soy milk among the options, the one recipe made with it asks for nothing.
        "characters.json: puddle_splash_cocoa: has the milk_choice modifier but lists no milk, so "
        "the board never asks for it",
        "menu.json: " + first_drink + ": pays no base_price",
        "ingredients.json: oat_milk: is sold in the shop but has no price",
        "ingredients.json: " + first_ingredient + ": category 'glitter' has no brew tint",
        "furniture.json: tv: unknown effect 'forecast'",
        "furniture.json: weather_forecast: no piece has this effect",
        "furniture.json: chesterfield_set: bundle piece 'wallpaper' has no entry in furniture.json",
        "furniture.json: chesterfield_set: bundle piece 'wallpaper' is a skin",
        "seeds.json: tree: no seed grows in this habitat",
        "seeds.json: wildflower_seeds: grows the skin 'floor'; skins are sold once",
    };
    for (const std::string& line : expected) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
            << line << "\n--- got:\n"
            << joined(lines);
    }
    EXPECT_EQ(lines.size(), baseline.size() + expected.size()) << joined(lines);
}

// Sounds the game would ask for but cannot find, one line per file: an interface
// sound, a guest's voice, a footstep, the music, and every note of the family a
// seat names first in a plural "seat_sounds" (the seats never play the others).
TEST(ContentCheck, ReportsEverySoundFileTheGameCannotFind) {
    engine::Content shipped(repo_root());
    ContentAccess access = content_access(shipped);
    std::vector<std::string> baseline;
    run_content_check(access, baseline);

    // One file from each group of sounds. The paths have to match the ones the checker builds
    // letter for letter, or the file would still count as present.
    const std::set<std::string> gone = {
        "assets/audio/sfx/ui/chime_3.wav", "assets/audio/sfx/voice/voice_bram_2.wav",
        "assets/audio/sfx/steps/step_wood_4.wav", "assets/audio/bramblewick-bgm.mp3"};
    // Absence is simulated by the answer alone. Paths outside the set still depend on the disk, so
    // nothing absent there is hidden.
    access.exists = [&shipped, &gone](const std::string& path) {
        return !gone.count(path) && shipped.exists(path);
    };
    access.read_text = [&shipped](const std::string& path) -> std::optional<std::string> {
        std::optional<std::string> text = shipped.read_text(path);
        if (!text || path != "data/furniture.json") return text;
        Record data = Record::parse(*text, nullptr, false);
        // Text files (the stories) pass as they are.
        if (data.is_discarded()) return text;
        for (Record& piece : data["furniture"]) {
            // Names two families so that the order matters: 'harp' comes first and is the one to
            // be checked.
            if (piece.value("id", "") == "rocking_chair") piece["seat_sounds"] = {"harp", "bells"};
        }
        return data.dump();
    };
    std::vector<std::string> lines;
    run_content_check(access, lines);
    std::vector<std::string> expected = {
        "sounds: chime_3: file 'assets/audio/sfx/ui/chime_3.wav' is missing",
        "sounds: bram: file 'assets/audio/sfx/voice/voice_bram_2.wav' is missing",
        "sounds: wood: file 'assets/audio/sfx/steps/step_wood_4.wav' is missing",
        "sounds: music: file 'assets/audio/bramblewick-bgm.mp3' is missing",
    };
    // The notes run from harp_1 to harp_8, so this adds eight lines to the four above. A line for
    // 'bells' would push the total past baseline plus 12.
    for (int note = 1; note <= 8; ++note) {
        expected.push_back("sounds: harp: file 'assets/audio/sfx/notes/harp_" +
                           std::to_string(note) + ".wav' is missing");
    }
    for (const std::string& line : expected) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
            << line << "\n--- got:\n"
            << joined(lines);
    }
    EXPECT_EQ(lines.size(), baseline.size() + expected.size()) << joined(lines);
}

// The journal's pictures read by name: one line per missing file, a guest's small head
// and its silhouette as well as the book's own trim.
TEST(ContentCheck, ReportsEveryJournalPictureTheBookCannotFind) {
    engine::Content shipped(repo_root());
    ContentAccess access = content_access(shipped);
    std::vector<std::string> baseline;
    run_content_check(access, baseline);

    // The last two paths cover both kinds of small head: the plain picture for pip_dot and the
    // silhouette for vesper. The checker puts these names together from guest ids, so the guests
    // must exist in the data.
    const std::vector<std::string> gone = {
        "assets/UI/journal_book.png",
        "assets/UI/menu_tab/crop_tab_normal.png",
        "assets/UI/characters_profiles/Profile_page/tab/story_tab_selected.png",
        "assets/UI/characters_profiles/Profile_page/secret_menu/deco_sparkle_small.png",
        "assets/UI/characters_profiles/Profile_page/Guest_List/scroll_down.png",
        "assets/UI/characters_profiles/story_page/story_page_prev.png",
        "assets/UI/characters_profiles/Profile_page/Guest_List/guest_icon/pip_dot_avatar_small.png",
        "assets/UI/characters_profiles/Profile_page/Guest_List/guest_icon/"
        "vesper_avatar_small_silhouette.png"};
    access.exists = [&shipped, &gone](const std::string& path) {
        return std::find(gone.begin(), gone.end(), path) == gone.end() && shipped.exists(path);
    };
    std::vector<std::string> lines;
    run_content_check(access, lines);
    // The expected text is built from the path itself, so another picture can be covered by adding
    // its path to the list above.
    for (const std::string& path : gone) {
        const std::string line = "journal: picture '" + path + "' is missing";
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
            << line << "\n--- got:\n"
            << joined(lines);
    }
    // Each path must give exactly one line beyond the baseline, so a picture reported twice would
    // fail here.
    EXPECT_EQ(lines.size(), baseline.size() + gone.size()) << joined(lines);
}

}  // namespace
}  // namespace game
