#pragma once
// A side room's guest host as the room holds it: the node named "CustomerHost" in the
// room's depth-sorted layer, over the plain rules of `LoungeHost`. It keeps the guests'
// bodies and the empty glasses in its depth-sorted "Characters" layer, their hint
// bubbles and emotes, the avatar's carried-icon label, and hears the day loop, the magic
// sense and the guests' comfort (also while its room is hidden). Speech bubbles and the
// chat menu come from the screen once attached; until then they are skipped.

#include "engine/core/node_2d.h"
#include "game/cafe/bar_host.h"
#include "game/cafe/guest_bodies.h"
#include "game/cafe/lounge_host.h"
#include "game/cafe/lounge_links.h"
#include "game/characters/foot_anchors.h"

#include <map>
#include <memory>
#include <string>

namespace game {

class CafeRoom;
class CharacterBase;
class DecorVisual;
class EmptyGlass;
class GuestChat;
class GuestVoices;
class Player;

class CustomerHost : public engine::Node2D,
                     public LoungeBodies,
                     public LoungeGlasses,
                     public LoungeAvatar,
                     public LoungePlace,
                     public BarHost {
  public:
    static constexpr const char* NODE_NAME = "CustomerHost";
    static constexpr const char* CHARACTERS_NODE = "Characters";
    static constexpr const char* BAR_NODE = "BarCounter";
    static constexpr const char* GLASS_PREFIX = "Glass_";
    static constexpr const char* CARRIED_NODE = "Carried";
    static constexpr int CARRIED_FONT_SIZE = 20;
    static constexpr engine::Vec2 CARRIED_ONE{-12.0f, -24.0f};
    static constexpr engine::Vec2 CARRIED_MORE{-24.0f, -24.0f};

    // Made by its room, which must outlive it, as must the room's pictures.
    CustomerHost(CafeRoom& room, Services& services, DecorVisual& visuals);
    ~CustomerHost() override;

    LoungeHost& rules() { return *rules_; }
    const LoungeHost& rules() const { return *rules_; }
    engine::Node2D* characters() const { return characters_; }
    CharacterBase* body(const std::string& id) const;
    EmptyGlass* glass(int number) const;

    // The screen's voices and chat; either may be null.
    void attach_screen(GuestVoices* voices, GuestChat* chat) {
        voices_ = voices;
        chat_ = chat;
    }

    void process(double dt) override;

    // LoungeBodies
    bool make_body(const std::string& id, const Record& data, engine::Vec2 at) override;
    bool has_body(const std::string& id) const override;
    engine::Vec2 position(const std::string& id) const override;
    void place(const std::string& id, engine::Vec2 at) override;
    void walk_to(const std::string& id, engine::Vec2 point) override;
    void set_facing(const std::string& id, const std::string& facing) override;
    void set_sitting(const std::string& id, bool on) override;
    void set_glow(const std::string& id, bool on) override;
    void walk_out(const std::string& id, engine::Vec2 exit) override;
    void free_gone(const std::string& id) override;
    void free_body(const std::string& id) override;
    void show_hint(const std::string& id, const HintSpec& hint) override;
    void pop_emote(const std::string& id, const std::string& glyph) override;
    void say(const std::string& id, const BoardText& line) override;
    void chat(const std::string& id) override;

    // LoungeGlasses
    int spawn_glass(engine::Vec2 at) override;
    bool glass_exists(int glass) const override;
    engine::Vec2 glass_position(int glass) const override;
    void free_glass(int glass) override;

    // LoungeAvatar
    bool present() const override { return player() != nullptr; }
    engine::Vec2 position() const override;
    bool walking() const override;
    void move_to(engine::Vec2 point) override;
    void stop() override;
    void carry(const HandsLoad& load) override;

    // LoungePlace
    bool visible() const override;
    engine::Vec2 floor_center() const override;
    engine::Vec2 floor_half_extents() const override;
    engine::Vec2 closest_walkable(engine::Vec2 point) const override;
    void play_seat_sound(const std::string& item_id) override;
    void play_sound(const std::string& name, double pitch) override;
    void flash_toast(const BoardText& text) override;
    void after(double seconds, std::function<void()> step) override;
    const LoungeBar* bar() const override;

    // BarHost: the bar counter's calls, the rules' own.
    int taken_drink_count() const override { return rules_->taken_drink_count(); }
    std::vector<BarOrder> taken_drink_orders() const override {
        return rules_->taken_drink_orders();
    }
    bool carrying_glasses() const override { return rules_->carrying_glasses(); }
    void wash_carried_glasses() override { rules_->wash_carried_glasses(); }
    bool bar_tray_full() const override { return rules_->bar_tray_full(); }
    bool bar_has_stock() override { return rules_->bar_has_stock(); }
    void begin_delivery(const std::string& char_id, const std::string& cocktail_id, int stars,
                        int gold) override {
        rules_->begin_delivery(char_id, cocktail_id, stars, gold);
    }

  protected:
    void ready() override;

  private:
    Player* player() const;
    void listen();

    CafeRoom& room_;
    Services& services_;
    DecorVisual& visuals_;
    std::unique_ptr<LoungeHost> rules_;
    engine::Node2D* characters_ = nullptr;
    FootAnchors anchors_;
    GuestBodies bodies_;
    int glasses_made_ = 0;
    HandsLoad carried_;
    GuestVoices* voices_ = nullptr;
    GuestChat* chat_ = nullptr;
};

}  // namespace game
