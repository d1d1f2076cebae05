#pragma once
// The moonlit terrace as the game builds it at night, with eight lounge guests: four iron
// tables with two chairs each, the bar counter beside the room's guest host, the guests
// seated by the day loop as it seats them, each waiting for a cocktail; and the bar board
// open over it on the screen's panel layer with a drink to mix.

#include <array>
#include <memory>

#include "bench/bench_gui.h"
#include "bench/game_world.h"
#include "engine/core/canvas_layer.h"
#include "engine/ui/gui.h"
#include "game/day/day_loop.h"
#include "game/decor/decoration_system.h"
#include "game/state/game_state.h"
#include "game/ui/bartender_panel.h"

namespace bench {

class TerraceGuests {
  public:
    static constexpr const char* AREA = "moonlit_terrace";
    static constexpr const char* ROOM = "MoonlitTerrace";
    static constexpr double NIGHT = 21.5;
    static constexpr int GUESTS = 8;

    TerraceGuests(engine::SceneTree& tree, engine::TextureCache& textures, engine::TextEngine& text,
                  const engine::Content& content)
        : world_(tree, textures, content, 11, [](game::Services& services) {
              furnish(services);
              services.game_state().current_hour = NIGHT;
          }) {
        gui_ = add_gui(*tree.root(), content, text, textures);
        if (!world_.world() || !world_.world()->go_to_area(AREA)) return;
        for (const char* id : IDS)
            if (world_.services().day_loop().seat_named(id, AREA)) ++seated_;
        auto* panels = tree.root()->make_child<engine::CanvasLayer>("Panels");
        panels->set_layer(PANELS_LAYER);
        engine::SceneLoader loader(world_.types(), content);
        board_ = static_cast<game::BartenderPanel*>(
            panels->add_child(std::make_unique<game::BartenderPanel>(
                world_.services(),
                loader.instance_as<engine::Control>(game::BartenderPanel::LAYOUT_PATH))));
        board_->open({{IDS[0], "lantern_mule", "Bram"}});
    }

    bool ready() const { return room() && seated_ == GUESTS && board_ && board_->is_shown(); }
    game::CafeRoom* room() const { return world_.room(ROOM); }
    game::Services& services() const { return world_.services(); }
    const engine::TypeRegistry& types() const { return world_.types(); }

  private:
    // Two rows of tables in front of the bar, a chair on each side of every table.
    static void furnish(game::Services& services) {
        game::DecorationSystem& decor = services.decoration_system();
        decor.unlock_area(AREA);
        for (engine::Vec2 table : TABLES) {
            decor.place_decor("patio_table_iron", table, false, AREA);
            decor.place_decor("patio_chair_iron", table + engine::Vec2{42, 16}, false, AREA);
            decor.place_decor("patio_chair_iron", table + engine::Vec2{-40, 18}, true, AREA);
        }
    }

    static constexpr std::array<engine::Vec2, 4> TABLES = {
        {{480, 450}, {700, 470}, {560, 590}, {800, 600}}};
    static constexpr std::array<const char*, GUESTS> IDS = {"bram",  "briar", "clover", "hazel",
                                                            "maple", "mochi", "nim",    "pip"};

    static constexpr int PANELS_LAYER = 10;

    GameWorld world_;
    engine::Gui* gui_ = nullptr;
    game::BartenderPanel* board_ = nullptr;
    int seated_ = 0;
};

}  // namespace bench
