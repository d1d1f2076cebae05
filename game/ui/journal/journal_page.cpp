/*
 * Moves a scene slot's geometry and children into a page object, then settles the two halves
 * before the subclass hook runs.
 */
#include "game/ui/journal/journal_page.h"

#include "game/ui/journal/journal_shared.h"

#include <vector>

namespace game {

void JournalPage::take_slot(engine::Control& slot) {
    set_position(slot.position());
    set_size(slot.size() == engine::Vec2{} ? engine::Vec2{1280, 720} : slot.size());
    set_mouse_filter(engine::MouseFilter::IGNORE);
    // Collects the children first, since remove_child changes the list being walked.
    std::vector<engine::Node*> parts;
    for (const auto& child : slot.children()) parts.push_back(child.get());
    for (engine::Node* part : parts) add_child(slot.remove_child(part));
    JournalShared::keep_scene_parts(*this);
    if (has_halves()) {
        left_ = get_node_as<engine::Control>("Left");
        right_ = get_node_as<engine::Control>("Right");
        if (!left_) left_ = make_child<engine::Control>("Left");
        if (!right_) right_ = make_child<engine::Control>("Right");
        for (engine::Control* half : {left_, right_}) {
            half->set_mouse_filter(engine::MouseFilter::IGNORE);
            JournalShared::keep_scene_parts(*half);
        }
        JournalShared::default_page_rects(left_, right_);
    }
    // Comes last, so an override can already use left() and right().
    slot_taken();
}

}  // namespace game
