/*
 * Builds two pieces of a card board under a parent the caller passes in: a row of tab buttons and
 * a framed thumbnail. The parent owns what is made, so the returned pointers and reference only
 * borrow and end with the next rebuild or removal.
 */
#include "game/ui/board_parts.h"

#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"

#include <utility>

namespace game {

TabButtons rebuild_tab_row(engine::Control& row, std::span<const std::string_view> tabs,
                           std::string_view current, const Translate& tr, engine::Node& owner,
                           std::function<void(const std::string&)> pick) {
    while (!row.children().empty()) row.remove_child(row.children().back().get());
    TabButtons buttons;
    // The handlers and the deferred calls share one callback, so it outlives the buttons when a
    // pick rebuilds this row and destroys them along with their handlers.
    auto shared_pick = std::make_shared<std::function<void(const std::string&)>>(std::move(pick));
    for (std::string_view tab : tabs) {
        const std::string name(tab);
        auto* button = row.make_child<engine::Button>("Tab_" + name, tr(tab));
        button->set_auto_translate(false);
        button->set_focus_mode(engine::FocusMode::NONE);
        button->set_theme_type_variation(tab == current ? "PrimaryButton" : "IconButton");
        button->pressed.connect(&owner, [&owner, name, shared_pick] {
            // A press while the owner is outside a scene tree does nothing.
            if (engine::SceneTree* scene = owner.tree())
                scene->call_deferred([name, shared_pick, alive = owner.life_token()] {
                    // The owner may go between the press and the end of the frame; its expired
                    // token then stops the callback from reaching into it.
                    if (!alive.expired()) (*shared_pick)(name);
                });
        });
        buttons[name] = button;
    }
    return buttons;
}

engine::Control& add_card_thumb(engine::Control& column, engine::Vec2 size, const std::string& icon,
                                const engine::Content* content) {
    auto* box = column.make_child<engine::Control>("Thumb");
    box->set_custom_minimum_size(size);
    box->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    box->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* frame = box->make_child<engine::Panel>("Frame");
    frame->set_theme_type_variation("Thumb");
    frame->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    frame->set_mouse_filter(engine::MouseFilter::IGNORE);
    // Without a picture the box keeps its size and frame, so cards in a row still line up.
    if (!content || icon.empty() || !content->exists(icon)) return *box;
    auto* picture = box->make_child<engine::TextureRect>("Picture");
    picture->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    picture->set_expand(true);
    picture->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    picture->set_mouse_filter(engine::MouseFilter::IGNORE);
    picture->set_texture_path(icon);
    return *box;
}

}  // namespace game
