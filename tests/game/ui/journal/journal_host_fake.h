#pragma once
// A book for a journal page on its own: it shows one guest and records what the page
// hands back to it.

#include "game/ui/journal/journal_host.h"

#include <string>
#include <utility>
#include <vector>

namespace game::test {

struct FakeJournal : JournalHost {
    std::string guest;
    std::vector<std::string> selected;
    int pickers = 0;
    std::vector<std::pair<std::string, std::string>> notes;

    const std::string& guest_id() const override { return guest; }
    void select_guest(const std::string& id) override { selected.push_back(id); }
    void open_photo_picker() override { ++pickers; }
    void show_note(const std::string& title, const std::string& text) override {
        notes.emplace_back(title, text);
    }
};

}  // namespace game::test
