#pragma once
// The furnished main room's visitors, as the game draws them: twelve guest bodies made
// from the guest body scene and set up from their records, walking between spots of
// the room's walkable region; speech and options bubbles over ten of them, hint badges
// of the three kinds over others; and the room's own avatar carrying a tray. The
// bubbles need a Gui with the theme and the text engine, which this adds to the tree.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_gui.h"
#include "bench/furnished_main_room.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_loader.h"
#include "engine/text/text_engine.h"
#include "engine/ui/gui.h"
#include "game/characters/character_base.h"
#include "game/characters/foot_anchors.h"
#include "game/guests/character_manager.h"
#include "game/state/services.h"
#include "game/ui/chat_bubble.h"
#include "game/ui/hint_bubble.h"
#include "game/world/player.h"

namespace bench {

class MainRoomVisitors {
  public:
    static constexpr int GUESTS = 12, SPEAKERS = 6, ASKED = 4;

    MainRoomVisitors(engine::SceneTree& tree, FurnishedMainRoom& room,
                     engine::TextureCache& textures, engine::TextEngine& text,
                     const engine::Content& content) {
        gui_ = add_gui(*tree.root(), content, text, textures);
        engine::SceneLoader loader(room.types(), content);
        game::CafeRoom& cafe = *room.room();
        for (int i = 0; i < GUESTS; ++i) {
            auto body = loader.instance_as<game::CharacterBase>(game::CharacterBase::SCENE_PATH);
            if (!body) return;
            const std::string id = IDS[i % IDS.size()];
            body->setup(room.services().character_manager().get_character_data(id),
                        game::BodySetup{rng_, 1.0, &textures, &anchors_});
            body->set_name(id);
            body->set_position(SPOTS[i % SPOTS.size()]);
            guests_.push_back(
                static_cast<game::CharacterBase*>(cafe.objects()->add_child(std::move(body))));
        }
        if (auto* avatar = cafe.objects()->get_node_as<game::Player>(game::CafeRoom::PLAYER_NODE)) {
            avatar->set_carrying(true);
            auto cup = std::make_unique<engine::Sprite>("Cup");
            cup->set_texture(textures.get("assets/sprites/drinks/cafe_latte.png"));
            cup->set_scale({0.35f, 0.35f});
            avatar->set_carried_icon(std::move(cup));
            avatar->move_to({900, 640});
        }
        for (size_t i = SPEAKERS + ASKED; i < guests_.size(); ++i)
            game::HintBubble::apply(*guests_[i], BADGES[i % BADGES.size()],
                                    game::HintBubble::DEFAULT_ANCHOR);
        step();
    }

    bool ready() const { return guests_.size() == GUESTS; }

    // Each guest that stands walks on to the next spot; a bubble that ended is said again.
    void step() {
        for (size_t i = 0; i < guests_.size(); ++i) {
            game::CharacterBase& guest = *guests_[i];
            if (!guest.is_walking()) guest.walk_to(SPOTS[(i + ++legs_[i]) % SPOTS.size()]);
            if (i >= SPEAKERS + ASKED || guest.find_child(game::ChatBubble::NODE_NAME)) continue;
            if (i < SPEAKERS)
                game::ChatBubble::say(&guest, LINES[i % LINES.size()]);
            else
                game::ChatBubble::open(guest, {{"Ask them something…", {}}, {"See you!", {}}},
                                       game::ChatBubble::DEFAULT_ANCHOR);
        }
    }

  private:
    static constexpr std::array<const char*, 12> IDS = {"bram",  "briar",   "clover", "ember",
                                                        "hazel", "juniper", "maple",  "mochi",
                                                        "nim",   "pip",     "rue",    "sable"};
    // Open floor between the pieces, front to back.
    static constexpr std::array<engine::Vec2, 8> SPOTS = {{{240, 520},
                                                           {420, 660},
                                                           {640, 690},
                                                           {860, 660},
                                                           {1040, 520},
                                                           {860, 470},
                                                           {640, 560},
                                                           {420, 470}}};
    static constexpr std::array<const char*, 4> LINES = {
        "Hello! Is it cocoa weather?", "A pot of tea, please.", "蜂蜜拿铁，谢谢！",
        "Two scones and a smile."};
    static inline const std::array<game::HintSpec, 3> BADGES = {
        {{"❤", "b-heart", true}, {"☕", "b-alert", false}, {"🪙", "b-coin", false}}};

    engine::Gui* gui_ = nullptr;
    engine::Rng rng_{11};
    game::FootAnchors anchors_;
    std::vector<game::CharacterBase*> guests_;
    std::array<size_t, GUESTS> legs_{};
};

}  // namespace bench
