#pragma once
// The registry of the global services: one node holding the nineteen services as
// children, built before any scene and started in their fixed order (GameState
// first) when it joins the tree. Code reaches each service through its accessor;
// the composition root (game/boot/service_root.h) builds and links them.

#include "engine/core/node.h"
#include "engine/io/user_dir.h"

#include <string>
#include <vector>

namespace engine {
class AudioEngine;
class Clock;
class Content;
class Rng;
}  // namespace engine

namespace game {

class Behavior;
class CharacterManager;
class DayLoop;
class DecorationSystem;
class FallbackFontHost;
class FavourSystem;
class GameState;
class GardenSystem;
class Locale;
class MagicSystem;
class OrderSystem;
class PhotoSystem;
class QuestSystem;
class RelationshipSystem;
class SaveSystem;
class SeasonSystem;
class SkillSystem;
class Sfx;
class StorybookSystem;
class TouchScroll;

// What the services read from outside: time, chance, content and the user folder.
struct ServiceContext {
    engine::Clock& clock;
    engine::Rng& rng;
    // Null when no content is at hand; the catalogue then stays empty.
    const engine::Content* content = nullptr;
    engine::UserDir user_dir{""};
    // The text library's fallback faces; null when nothing draws text.
    FallbackFontHost* fonts = nullptr;
    // The app's mixer; null keeps the sound service silent.
    engine::AudioEngine* audio = nullptr;
};

class Services : public engine::Node {
  public:
    ~Services() override;

    GameState& game_state() const { return *game_state_; }
    SaveSystem& save_system() const { return *save_system_; }
    Locale& locale() const { return *locale_; }
    Sfx& sfx() const { return *sfx_; }
    TouchScroll& touch_scroll() const { return *touch_scroll_; }
    SkillSystem& skill_system() const { return *skill_system_; }
    SeasonSystem& season_system() const { return *season_system_; }
    DecorationSystem& decoration_system() const { return *decoration_system_; }
    GardenSystem& garden_system() const { return *garden_system_; }
    DayLoop& day_loop() const { return *day_loop_; }
    CharacterManager& character_manager() const { return *character_manager_; }
    Behavior& behavior() const { return *behavior_; }
    OrderSystem& order_system() const { return *order_system_; }
    RelationshipSystem& relationship_system() const { return *relationship_system_; }
    FavourSystem& favour_system() const { return *favour_system_; }
    QuestSystem& quest_system() const { return *quest_system_; }
    MagicSystem& magic_system() const { return *magic_system_; }
    StorybookSystem& storybook_system() const { return *storybook_system_; }
    PhotoSystem& photo_system() const { return *photo_system_; }

    engine::Clock& clock() const { return context_.clock; }
    engine::Rng& rng() const { return context_.rng; }
    const engine::Content* content() const { return context_.content; }
    const engine::UserDir& user_dir() const { return context_.user_dir; }
    engine::AudioEngine* audio() const { return context_.audio; }

    // Starts every service in order; joining the tree does the same, so this is for
    // runs without one (tests, tools). A started service is not started again.
    void start_all();

    // The names of the services that have started, in the order they did.
    const std::vector<std::string>& start_order() const { return started_; }
    void record_started(const std::string& name) { started_.push_back(name); }

  protected:
    // Only the composition root builds a registry.
    explicit Services(ServiceContext context);

    const ServiceContext& context() const { return context_; }

    // Set by the composition root, in the start order.
    GameState* game_state_ = nullptr;
    SaveSystem* save_system_ = nullptr;
    Locale* locale_ = nullptr;
    Sfx* sfx_ = nullptr;
    TouchScroll* touch_scroll_ = nullptr;
    SkillSystem* skill_system_ = nullptr;
    SeasonSystem* season_system_ = nullptr;
    DecorationSystem* decoration_system_ = nullptr;
    GardenSystem* garden_system_ = nullptr;
    DayLoop* day_loop_ = nullptr;
    CharacterManager* character_manager_ = nullptr;
    Behavior* behavior_ = nullptr;
    OrderSystem* order_system_ = nullptr;
    RelationshipSystem* relationship_system_ = nullptr;
    FavourSystem* favour_system_ = nullptr;
    QuestSystem* quest_system_ = nullptr;
    MagicSystem* magic_system_ = nullptr;
    StorybookSystem* storybook_system_ = nullptr;
    PhotoSystem* photo_system_ = nullptr;

  private:
    ServiceContext context_;
    std::vector<std::string> started_;
};

}  // namespace game
