#pragma once
// The story's save slots and files. Until the save file lands, nothing is written or
// read, so every run plays a fresh story.

#include "game/systems/global_service.h"

namespace game {

class SaveSystem : public GlobalService {
  public:
    explicit SaveSystem(Services& services) : GlobalService(services, "SaveSystem") {}

    // The slot the story is saved in; -1 before one is chosen.
    int current_slot = -1;

    // Brings the per-user folder of older versions forward before anything reads the
    // folder; answers whether anything was copied.
    bool migrate_legacy_folder();
    // Both answer whether a file was written or read.
    bool save();
    bool load_save();
};

}  // namespace game
