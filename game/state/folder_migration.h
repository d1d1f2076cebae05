#pragma once
// Brings the per-user folder of an older install forward. The save system does it;
// GameState asks for it first thing, before any service reads the folder.

namespace game {

class FolderMigration {
  public:
    virtual ~FolderMigration() = default;
    // Whether anything was copied.
    virtual bool migrate_legacy_folder() = 0;
};

}  // namespace game
