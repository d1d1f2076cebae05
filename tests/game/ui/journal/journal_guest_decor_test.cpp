// The decorate spread over the shipped art and theme: the materials box laid out inside
// itself on every tab in both languages, the rail that shows only for a list taller than
// its view and whose knob follows the scroll, pieces and the held preview drawn at their
// own size, and a pinch through the Gui resizing the piece under it.

#include "game/ui/journal/journal_guest_decor.h"

#include "engine/core/input_event.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/ui/journal/journal_constants.h"
#include "tests/game/ui/journal/journal_host_fake.h"
#include "tests/game/ui/panel_picture_rig.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using engine::Control;
using engine::Rect2;
using engine::Vec2;

// Holds the decorate page on a rig with shipped art, and a fake journal that supplies the guest.
// Input goes through the whole tree, so the tests also cover how the Gui passes events to the
// page.
class JournalGuestDecorTest : public testing::Test {
  protected:
    JournalGuestDecorTest() {
        page_ = rig_.layer->make_child<JournalGuestDecor>(*rig_.services);
        // An empty control takes the place of the layout's slot and lives only until the
        // constructor ends.
        engine::Control slot;
        page_->take_slot(slot);
        // The guest is set before the refresh, which reads whose pieces to show.
        book_.guest = "mochi";
        page_->refresh(book_);
        frame();
    }

    void frame() { rig_.tree->frame(1.0 / 60.0); }
    void send(engine::InputEvent event) { rig_.tree->dispatch_input(event); }
    // Press and release arrive without a frame between them, so no hold time passes and a click
    // can never turn into a long hold.
    void click(Vec2 at) {
        send(engine::InputEvent::mouse_button(engine::MOUSE_LEFT, true, at));
        send(engine::InputEvent::mouse_button(engine::MOUSE_LEFT, false, at));
        frame();
    }
    Control* part(std::string_view path) const { return page_->get_node_as<Control>(path); }
    // A missing part gives an empty rectangle instead of a crash, so tests check for a real size
    // before they compare positions.
    Rect2 rect_of(std::string_view path) const {
        const Control* c = part(path);
        return c ? c->global_rect() : Rect2{};
    }
    // The filter is chosen after the tab, because switching tabs sets it back to all.
    void open_on(const std::string& tab, const std::string& filter = "all") {
        page_->open_box(true);
        page_->select_tab(tab);
        page_->select_filter(filter);
        frame();
    }
    // A sticker from the box, stuck at `at` on the stage.
    void stick(const std::string& art, Vec2 at) {
        // The material is held from here on, and the click's release places it with its centre at
        // the given point.
        page_->take_material({"deco", art});
        click(at);
    }

    PanelPictureRig rig_{1280, 720, false};
    FakeJournal book_;
    JournalGuestDecor* page_ = nullptr;
};

// Rectangles that only share an edge do not overlap, so chips may touch the grid.
bool overlaps(Rect2 a, Rect2 b) {
    return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
           b.position.y < a.end().y;
}

// The far edges are sums of position and size, so they get a small tolerance for rounding.
bool holds(Rect2 outer, Rect2 inner) {
    return inner.position.x >= outer.position.x && inner.position.y >= outer.position.y &&
           inner.end().x <= outer.end().x + 0.01f && inner.end().y <= outer.end().y + 0.01f;
}

TEST_F(JournalGuestDecorTest, TheBoxKeepsItsChipsOffTheGridOnEveryTabInBothLanguages) {
    for (const char* language : {"en", "zh"}) {
        rig_.services->locale().set_language(language, false);
        for (const char* tab : {"item", "deco", "photo"}) {
            SCOPED_TRACE(std::string(language) + " " + tab);
            open_on(tab);
            const Rect2 box = rect_of("MaterialsBox");
            EXPECT_TRUE(holds({{0, 0}, journal::STAGE}, box));
            EXPECT_TRUE(holds(box, rect_of("MaterialsBox/Tabs")));
            const Control* list = part("MaterialsBox/Grid");
            // No photos exist here, so the photo tab shows its empty note instead of a grid, and
            // the note's rectangle is checked in its place.
            EXPECT_EQ(list != nullptr, std::string(tab) != "photo");
            const Rect2 grid = list ? list->global_rect() : rect_of("MaterialsBox/Empty");
            ASSERT_GT(grid.size.y, 0);
            EXPECT_LE(grid.end().y, box.end().y);
            const Control* chips = part("MaterialsBox/Filters");
            // A tab without filters has no chips to check.
            if (!chips) continue;
            for (const auto& child : chips->children()) {
                const auto* chip = dynamic_cast<const Control*>(child.get());
                ASSERT_NE(chip, nullptr);
                EXPECT_TRUE(holds(box, chip->global_rect())) << chip->name();
                EXPECT_FALSE(overlaps(chip->global_rect(), grid)) << chip->name();
            }
        }
    }
}

TEST_F(JournalGuestDecorTest, TheRailShowsForALongListAndItsKnobFollowsTheScroll) {
    // The pins fit in the view, so rail and knob must both be hidden.
    open_on("deco", "pin");
    EXPECT_FALSE(part("MaterialsBox/Rail")->is_visible());
    EXPECT_FALSE(part("MaterialsBox/Knob")->is_visible());

    open_on("item");
    auto* list = page_->get_node_as<engine::ScrollContainer>("MaterialsBox/Grid");
    ASSERT_NE(list, nullptr);
    const Rect2 rail = rect_of("MaterialsBox/Rail");
    ASSERT_TRUE(part("MaterialsBox/Rail")->is_visible());
    EXPECT_EQ(rail.size.x, 12);
    EXPECT_EQ(rail.size.y, list->size().y);
    // The rail is 12 wide in a strip of 19 at the list's right edge, which leaves 3.5 on each
    // side.
    EXPECT_FLOAT_EQ(rail.position.x, list->global_rect().end().x - 19 + 3.5f);
    const Rect2 top = rect_of("MaterialsBox/Knob");
    EXPECT_EQ(top.position.y, rail.position.y);

    // Far beyond the end on purpose: the scroll stops at its maximum, and the knob must stop
    // exactly at the rail's lower end.
    list->set_scroll_vertical(1e6f);
    frame();
    const Rect2 bottom = rect_of("MaterialsBox/Knob");
    EXPECT_FLOAT_EQ(bottom.end().y, rail.end().y);
    // Half of the scroll range puts the knob's middle at the rail's middle, whatever the knob's
    // length, give or take a pixel.
    list->set_scroll_vertical(list->max_scroll().y / 2);
    frame();
    EXPECT_NEAR(rect_of("MaterialsBox/Knob").center().y, rail.center().y, 1.0f);
}

TEST_F(JournalGuestDecorTest, PiecesAndTheHeldPreviewAreDrawnAtTheirOwnSize) {
    // An 80-pixel sticker is 40 at scale 1; a picture's own size is no floor.
    const Vec2 at = journal::SPREAD.position + Vec2{200, 200};
    stick("sticker_star_pink", at);
    ASSERT_EQ(page_->entries().size(), 1u);
    EXPECT_EQ(rect_of("Stickers/Piece0").size, Vec2(40, 40));
    EXPECT_EQ(rect_of("Stickers/Piece0").center(), at);

    page_->take_material({"deco", "sticker_star_blue"});
    // The preview follows the pointer, so it needs a motion before its place can be checked.
    send(engine::InputEvent::mouse_motion(at + Vec2{100, 0}, {}, 0));
    // Six notches down take the scale from 1.0 to its lower limit of 0.4, and 40 times 0.4 gives
    // the 16 checked below.
    for (int notch = 0; notch < 6; ++notch)
        send(engine::InputEvent::wheel_event({0, -1}, at + Vec2{100, 0}));
    frame();
    auto* preview = page_->get_node_as<engine::TextureRect>("HeldPreview");
    ASSERT_TRUE(preview && preview->is_visible());
    EXPECT_FLOAT_EQ(preview->modulate().a, 0.75f);
    EXPECT_EQ(preview->size(), Vec2(16, 16));
    EXPECT_EQ(preview->global_rect().center(), (at + Vec2{100, 0}));
    // The last child is drawn last, so the preview lies above the pieces already stuck.
    EXPECT_EQ(preview->get_index(), static_cast<int>(page_->child_count()) - 1);
}

TEST_F(JournalGuestDecorTest, APinchOverAPieceResizesItThroughTheGui) {
    const Vec2 at = journal::SPREAD.position + Vec2{300, 200};
    stick("sticker_paw_pink", at);
    struct Step {
        float factor;
        double scale;
        Vec2 size;
    };
    // Factors multiply the scale left by the step before: 1 becomes 2, then 4 is cut to 2.5, then
    // 0.25 is raised to 0.4. The drawn size is 40 times the result.
    const Step steps[] = {{2.0f, 2.0, {80, 80}}, {2.0f, 2.5, {100, 100}}, {0.1f, 0.4, {16, 16}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.factor);
        send(engine::InputEvent::pinch(s.factor, at));
        frame();
        ASSERT_EQ(page_->entries().size(), 1u);
        EXPECT_DOUBLE_EQ(page_->entries()[0].scale, s.scale);
        EXPECT_EQ(rect_of("Stickers/Piece0").size, s.size);
    }
    // The piece is now 16 wide, so a pinch 150 pixels to its right misses it and must leave the
    // scale alone.
    send(engine::InputEvent::pinch(2.0f, at + Vec2{150, 0}));
    EXPECT_DOUBLE_EQ(page_->entries()[0].scale, 0.4);
}

}  // namespace
}  // namespace game::test
