#pragma once
// Gives a parsed save file back to every service, in the load's fixed order of steps,
// upgrading the data of older files on the way. Missing keys take the save format's
// defaults, and a value of the wrong type reads as its default.

#include <nlohmann/json.hpp>

namespace game {

class GameState;
class Services;

inline constexpr double SAVE_DEFAULT_HOUR = 6.0;
inline constexpr const char* SAVE_DEFAULT_SEASON = "spring";

class SaveLoader {
  public:
    explicit SaveLoader(Services& services);

    // `data` is the file's top-level object.
    void load(const nlohmann::json& data);

  private:
    const nlohmann::json& at(const char* key) const;
    void load_relationships();
    void load_journal();
    void load_rooms();
    void load_stock_and_areas();
    void load_garden();
    void load_progress();
    void load_day();
    void finish();

    static nlohmann::json rebuild_journal_decor(const nlohmann::json& stored);
    nlohmann::json journal_from_scrapbook() const;

    Services& services_;
    GameState& state_;
    const nlohmann::json* data_ = nullptr;
};

}  // namespace game
