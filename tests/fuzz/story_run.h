#pragma once
// The game's services over a scratch user folder and the shipped item and guest data,
// as a run of the game finds them, with the checks that every reader of a story shares.

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/io/content.h"
#include "game/state/services.h"
#include "tests/fuzz/fuzz_support.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

namespace fuzz {

class StoryRun {
  public:
    StoryRun();
    ~StoryRun();

    // Empties the user folder and starts a new run of the game on it.
    void fresh();
    // The next run of the game on the same folder.
    void restart();

    game::Services& services() { return *services_; }
    const Scratch& user_dir() const { return user_dir_; }
    const engine::Content& content() const { return *content_view_; }
    // Replaces one content file for the runs that start from now on.
    void put_content(std::string_view rel, std::string_view text) const;
    // The whole story as the services hold it, as a save would write it.
    nlohmann::json story() const;

    // Loads slot 0 as the title screen's Continue does. A refused slot leaves the story
    // as it was and writes nothing but the copy it sets aside; a loaded one saves, and
    // the next run loads that back to the same story and saves the same text.
    // Answers whether the slot loaded.
    bool check_slot_round_trip();
    // Imports pasted text or a story file's text into the empty folder. A refused one
    // writes nothing and changes nothing; an accepted one lands in slot 0 as the text
    // the code carries, and that slot loads and round-trips.
    void check_import(std::string_view text);

  private:
    Scratch content_;
    Scratch user_dir_;
    std::unique_ptr<engine::Content> content_view_;
    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    std::unique_ptr<game::Services> services_;
};

}  // namespace fuzz
