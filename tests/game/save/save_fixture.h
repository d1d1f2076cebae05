#pragma once
// A registry whose save service reads and writes the test's own user folder, with
// helpers to put slot files in place and to start a second run on the same folder.

#include "engine/io/file_io.h"
#include "game/save/save_system.h"
#include "tests/game/boot/services_fixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace game::test {

class SaveTest : public ServicesTest {
  protected:
    SaveSystem& saves() { return services().save_system(); }
    std::filesystem::path file(const std::string& name) const { return user_dir_.path() / name; }

    void put(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
    }
    std::string text_of(const std::string& name) const {
        return engine::read_file(file(name)).value_or("<missing>");
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

    // Writes the text as slot 0 and loads it into the running services.
    bool load_text(const std::string& text) {
        put("save_0.json", text);
        saves().current_slot = 0;
        return saves().load_save();
    }

    // The next run of the game on the same user folder.
    void restart(const engine::Content* content = nullptr) {
        services_ = std::make_unique<ServiceRoot>(
            ServiceContext{clock_, rng_, content, engine::UserDir(user_dir_.path())});
        services_->start_all();
    }
};

}  // namespace game::test
