/*
 * Checks the station table by looking ids up through is_station and station_facts, then compares
 * the texts of its rows with the Chinese dictionary.
 */
#include "game/cafe/stations.h"

#include "engine/io/content.h"
#include "engine/io/json_util.h"
#include "game/state/locale.h"
#include "tests/engine/visual/offscreen_canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game {
namespace {

TEST(Stations, AnIdOutsideTheElevenIsThePotOnTheStage) {
    EXPECT_TRUE(is_station("steamer"));
    EXPECT_FALSE(is_station("waffle_iron"));
    // An unknown id falls back to the pot's row, so is_station is what tells the two cases apart.
    EXPECT_EQ(station_facts("waffle_iron").id, "pot");
    EXPECT_EQ(station_facts("").id, "pot");
    EXPECT_EQ(station_facts("steamer").vent, (engine::Vec2{15, 13}));
}

TEST(Stations, EveryWordAndNameReadsInChinese) {
    const engine::Content content(engine::test::env_path("BW_CONTENT_DIR"));
    auto dictionary = engine::parse_json(content.read_text(Locale::ZH_DICT_PATH).value_or(""));
    // Stops before the loop, which dereferences the dictionary for each text.
    ASSERT_TRUE(dictionary && dictionary->is_object());
    std::set<std::string_view> ids;
    for (const StationFacts& s : STATIONS) {
        // The insert reports false for a repeated id.
        EXPECT_TRUE(ids.insert(s.id).second) << s.id;
        for (std::string_view text : {s.station_word, s.display_name})
            EXPECT_TRUE(dictionary->contains(std::string(text))) << s.id << ": " << text;
    }
}

}  // namespace
}  // namespace game
