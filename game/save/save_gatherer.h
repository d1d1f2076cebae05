#pragma once
// Collects the whole story from the services into the save file's one JSON object,
// block by block of the key table (save_keys.h). The object sorts its members, nested
// ones included, as the file wants them.

#include "game/save/save_keys.h"

#include <nlohmann/json.hpp>

namespace game {

class Services;

class SaveGatherer {
  public:
    explicit SaveGatherer(const Services& services) : services_(services) {}

    nlohmann::json gather() const;
    // Writes the keys of one block into `out`.
    void gather(SaveBlock block, nlohmann::json& out) const;

  private:
    void gather_relationships(nlohmann::json& out) const;
    void gather_journal(nlohmann::json& out) const;
    void gather_rooms(nlohmann::json& out) const;
    void gather_stock(nlohmann::json& out) const;
    void gather_garden(nlohmann::json& out) const;
    void gather_guests(nlohmann::json& out) const;
    void gather_progress(nlohmann::json& out) const;
    void gather_day(nlohmann::json& out) const;

    const Services& services_;
};

}  // namespace game
