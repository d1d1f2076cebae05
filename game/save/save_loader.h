#pragma once
// Gives a parsed save file back to every service, block by block of the key table
// (save_keys.h), upgrading the data of older files on the way. Missing keys take the
// save format's defaults, and a value of the wrong type reads as its default.

#include "game/save/save_keys.h"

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
    // The member of the file; a key outside the block being loaded is logged as a fault.
    const nlohmann::json& at(const char* key) const;
    // A member that is a boolean; false for anything else.
    bool flag(const char* key) const;
    void load(SaveBlock block);
    void load_relationships();
    void load_journal();
    void load_rooms();
    void load_stock();
    void load_garden();
    void load_guests();
    void load_progress();
    void load_day();
    void finish();

    static nlohmann::json rebuild_journal_decor(const nlohmann::json& stored);
    nlohmann::json journal_from_scrapbook() const;

    Services& services_;
    GameState& state_;
    const nlohmann::json* data_ = nullptr;
    SaveBlock block_ = SaveBlock::relationships;
};

}  // namespace game
