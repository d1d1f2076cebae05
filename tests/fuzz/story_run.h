#pragma once
// The game's services over a scratch user folder and a small cut of the shipped item
// and guest data, with the checks that every reader of a story shares.
//
// The services start once and each input's story loads into them, as the title screen
// loads one story after another into the running game: starting them anew for every
// input would spend nearly all the time parsing content. A second run of the game on
// the same folder takes the round trip's saved text.

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/io/content.h"
#include "game/state/services.h"
#include "tests/fuzz/fuzz_support.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace fuzz {

class StoryRun {
  public:
    StoryRun();
    ~StoryRun();

    // Empties the user folder and brings both runs back to a new story.
    void fresh();
    // Starts both runs anew, on the content as it stands now.
    void restart();

    game::Services& services() { return *game_; }
    const Scratch& user_dir() const { return user_dir_; }
    const engine::Content& content() const { return *content_view_; }
    // Replaces one content file for the runs started from now on.
    void put_content(std::string_view rel, std::string_view text) const;
    // The shipped text of a content file as the runs have it.
    const std::string& shipped(std::string_view rel) const;

    // Loads slot 0 as the title screen's Continue does. A refused slot leaves the story
    // as it was and writes nothing but the copy it sets aside; a loaded one saves, and
    // the other run loads that back to the same story and saves the same text.
    // Answers whether the slot loaded.
    bool check_slot_round_trip();
    // Imports pasted text or a story file's text into the empty folder. A refused one
    // writes nothing and changes nothing; an accepted one lands in slot 0 as the text
    // the code carries, and that slot loads and round-trips.
    void check_import(std::string_view text);

  private:
    std::unique_ptr<game::Services> start_run();

    Scratch content_;
    Scratch user_dir_;
    std::map<std::string, std::string, std::less<>> shipped_;
    std::unique_ptr<engine::Content> content_view_;
    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    std::unique_ptr<game::Services> game_;
    std::unique_ptr<game::Services> next_;
};

}  // namespace fuzz
