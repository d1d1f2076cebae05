#pragma once
// The storybook's profile blocks on the left page of the first spread: the header with
// its hearts and blurb, the quest, favourite foods, who the guest gets along with, the
// secret menu, the moments understood and the milestone gifts. Each fill empties the
// blocks and builds them again from the live services.

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Control;
class VBoxContainer;
}  // namespace engine

namespace game {

class Services;

class StorybookBlocks {
  public:
    static constexpr std::array<std::string_view, 8> BLOCKS = {
        "Header", "Quest", "Favourites", "Affinity", "SecretMenu", "Memories", "Gifts", "Stories"};

    // `blocks` holds one box per name of BLOCKS.
    StorybookBlocks(Services& services, engine::Control& blocks);

    void refill(const std::string& guest);
    engine::VBoxContainer* block(std::string_view name) const;

  private:
    void header(engine::VBoxContainer& box);
    void quest(engine::VBoxContainer& box);
    void favourites(engine::VBoxContainer& box);
    void affinity(engine::VBoxContainer& box);
    void secret_menu(engine::VBoxContainer& box);
    void memories(engine::VBoxContainer& box);
    void gifts(engine::VBoxContainer& box);
    void open_item_card(const std::string& item) const;
    std::string tr(std::string_view text) const;

    Services& services_;
    engine::Control& blocks_;
    std::string guest_;
};

}  // namespace game
