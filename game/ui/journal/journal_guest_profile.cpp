/*
 * Fills both halves of the journal spread with one guest's profile: the guest list and portrait
 * card on the left, the boxes about that guest on the right. A refresh stores the host, rebuilds
 * the list, then clears and refills the boxes, or shows a note when no guest is chosen. Boxes and
 * areas are looked up by name and created from the PLACES defaults when absent, so a control that
 * is already there keeps its own rect. The scroll position outlives a rebuild: it is remembered,
 * put back in process(), and snapped by a timer once scrolling rests. A tap on the row of a met
 * guest goes to the host's select_guest.
 */
#include "game/ui/journal/journal_guest_profile.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/ui/journal/guest_profile_rules.h"
#include "game/ui/journal/journal_art.h"
#include "game/ui/journal/journal_constants.h"
#include "game/ui/journal/journal_host.h"
#include "game/ui/journal/journal_rules.h"
#include "game/ui/journal/journal_shared.h"
#include "game/ui/journal/journal_tap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

// Default position of a box within its half of the spread, or of an area within its box. Rects are
// relative to that parent: the portrait "Window" at x 26, inside a card at x 158, starts at x 184
// of the left half.
struct Place {
    std::string_view box;
    std::string_view area;  // empty for the box itself
    // Read from the box's own entry when box_for() picks the half to create it in; the area
    // entries repeat the value of their box.
    bool left;
    engine::Rect2 rect;
};

// The photo frame's window is its own, inside the frame's 154 × 164 (the card's window
// would overhang it).
constexpr std::array<Place, 25> PLACES{{
    {"GuestList", "", true, {0, 0, 152, 458}},
    {"PortraitCard", "", true, {158, 0, 202, 458}},
    {"Affinity", "", false, {0, 0, 204, 72}},
    {"Photo", "", false, {206, -4, 154, 164}},
    {"Favourites", "", false, {0, 80, 200, 78}},
    {"Gifts", "", false, {0, 168, 324, 80}},
    {"SecretMenu", "", false, {0, 252, 296, 96}},
    {"Moments", "", false, {0, 344, 327, 96}},
    {"GuestList", "Title", true, {2, 0, 148, 18}},
    {"GuestList", "Rows", true, {0, 24, 152, 434}},
    {"PortraitCard", "Ribbon", true, {35, 0, 131, 28}},
    {"PortraitCard", "Frame", true, {12, 36, 177, 216}},
    {"PortraitCard", "Window", true, {26, 57, 149, 182}},
    {"PortraitCard", "Facts", true, {0, 258, 202, 20}},
    {"PortraitCard", "Blurb", true, {4, 282, 194, 48}},
    {"PortraitCard", "Friendship", true, {2, 338, 198, 24}},
    {"PortraitCard", "NextLevel", true, {0, 382, 202, 76}},
    {"Affinity", "Like", false, {0, 0, 101, 72}},
    {"Affinity", "Dislike", false, {103, 0, 101, 72}},
    {"Photo", "Window", false, {12, 12, 130, 124}},
    {"Favourites", "Chips", false, {4, 22, 196, 56}},
    {"Gifts", "Panel", false, {0, 22, 324, 58}},
    {"Moments", "Panel", false, {0, 22, 324, 58}},
    {"SecretMenu", "Card1", false, {0, 22, 144, 70}},
    {"SecretMenu", "Card2", false, {152, 22, 144, 70}},
}};

// Both names must match exactly, and an empty area finds the box itself. The result points into
// the constant table, so it stays valid; nullptr for an unknown pair makes the callers use a
// fallback rect.
const Place* find_place(std::string_view box, std::string_view area) {
    for (const Place& place : PLACES)
        if (place.box == box && place.area == area) return &place;
    return nullptr;
}

// Seconds without a new scroll event before the list is aligned; list_scrolled() restarts the wait
// on each event outside a glide.
constexpr float LIST_SNAP_WAIT = 0.18f;
// Seconds the aligning glide takes.
constexpr float LIST_SNAP_TIME = 0.12f;
// Darkens the normal face of an unmet guest, for guests without silhouette art.
constexpr engine::Color UNMET_TINT{0.25f, 0.2f, 0.18f, 0.85f};
constexpr engine::Color WHITE{1, 1, 1, 1};

std::string profile_art(std::string_view file) {
    return journal_art::path(journal_art::PROFILE, file);
}

// Looks at direct children and stops at the first one with this name. If that child is not a
// Control the cast gives nullptr, the same answer as for no match.
engine::Control* child_control(const engine::Control& parent, std::string_view name) {
    for (const auto& child : parent.children())
        if (child->name() == name) return dynamic_cast<engine::Control*>(child.get());
    return nullptr;
}

// Returns the label it was given, so a freshly made label can be placed and aligned in one
// expression.
engine::Label* fill_label(engine::Label* label, engine::Rect2 rect, engine::TextAlign align,
                          engine::VAlign valign) {
    label->set_rect(rect);
    label->set_align(align);
    label->set_valign(valign);
    return label;
}

// A row of dashes, as a page's dotted divider.
class DottedDivider : public engine::Control {
  public:
    // Ignores the mouse, so the divider never takes a press meant for something beneath it.
    DottedDivider() : Control("Divider") { set_mouse_filter(engine::MouseFilter::IGNORE); }
    void draw_control(engine::Canvas& canvas) override {
        engine::Color ink = journal::HEART_FULL;
        ink.a = 0.55f;
        // One dash per full 8 px, 4 px of ink and 4 px of gap, with at least one dash on a very
        // narrow control. A width of 178 gives 22 dashes, the last ending at 172.
        const int dashes = std::max(1, static_cast<int>(size().x / 8.0f));
        for (int i = 0; i < dashes; ++i)
            canvas.draw_rect({static_cast<float>(i) * 8.0f, 0, 4, 2}, ink);
    }
};

}  // namespace

JournalGuestProfile::JournalGuestProfile(Services& services, std::string name)
    : JournalPage(std::move(name)), services_(services), photos_(services.photo_system()) {
    // The page covers the spread but takes no mouse input itself, which leaves presses to its rows
    // and arrows.
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

// Places a picture at exactly the size of rect instead of its own. The minimum size is cleared
// before the size is set, so that a minimum cannot hold the picture larger than asked.
engine::TextureRect* JournalGuestProfile::stretched_art(engine::Control& parent,
                                                        const std::string& path, engine::Rect2 rect,
                                                        const std::string& name) {
    engine::TextureRect* picture = JournalShared::art(parent, name, path, rect.position);
    picture->set_custom_minimum_size({});
    picture->set_size(rect.size);
    return picture;
}

// An unknown box gets a 100 × 100 rect at the origin instead of failing.
engine::Rect2 JournalGuestProfile::box_default(std::string_view box) {
    const Place* place = find_place(box, "");
    return place ? place->rect : engine::Rect2{0, 0, 100, 100};
}

// The rect is relative to the box, with 100 × 40 at the origin for an unknown pair.
engine::Rect2 JournalGuestProfile::area_default(std::string_view box, std::string_view area) {
    const Place* place = find_place(box, area);
    return place ? place->rect : engine::Rect2{0, 0, 100, 40};
}

// Wraps the journal in a host that book_ owns, because the other refresh keeps a pointer to its
// host long after it returns. Replacing book_ destroys the previous host, so the second call must
// follow at once to point journal_ at the new one.
void JournalGuestProfile::refresh(Journal& journal) {
    book_ = std::make_unique<JournalBookHost>(journal);
    refresh(*book_);
}

engine::Control* JournalGuestProfile::find_part(engine::Control& parent,
                                                std::string_view name) const {
    return child_control(parent, name);
}

// Searches the left half before the right and skips a half that does not exist. Returns nullptr
// without creating anything; box_for() is the variant that creates.
engine::Control* JournalGuestProfile::box(std::string_view name) const {
    for (engine::Control* half : {left(), right()})
        if (half)
            if (engine::Control* found = child_control(*half, name)) return found;
    return nullptr;
}

// Rows are named after their guest's id, which is what makes this lookup work. Gives nullptr until
// the list has been built, and for an id without a row.
engine::Control* JournalGuestProfile::guest_row(std::string_view id) const {
    return rows_column_ ? child_control(*rows_column_, id) : nullptr;
}

engine::Control* JournalGuestProfile::area(std::string_view box_name, std::string_view name) const {
    engine::Control* owner = box(box_name);
    return owner ? child_control(*owner, name) : nullptr;
}

// Finds the box or creates it in the half its table entry names; an unknown name goes to the left
// half. The default rect is applied on creation only, so later refreshes do not move a box.
// Creating needs both halves to exist, which refresh() checks before it builds.
engine::Control& JournalGuestProfile::box_for(std::string_view name) {
    if (engine::Control* found = box(name)) return *found;
    const Place* place = find_place(name, "");
    engine::Control& half = place && !place->left ? *right() : *left();
    auto* made = half.make_child<engine::Control>(std::string(name));
    made->set_mouse_filter(engine::MouseFilter::IGNORE);
    made->set_rect(box_default(name));
    JournalShared::keep_scene_parts(*made);
    return *made;
}

// Creates the owning box first if that is absent too, so callers need no set order. As with boxes,
// an existing area keeps its rect, and callers lay out their content from the area's actual size
// rather than from the table.
engine::Control& JournalGuestProfile::area_for(std::string_view box_name, std::string_view name) {
    engine::Control& owner = box_for(box_name);
    if (engine::Control* found = child_control(owner, name)) return *found;
    auto* made = owner.make_child<engine::Control>(std::string(name));
    made->set_mouse_filter(engine::MouseFilter::IGNORE);
    made->set_rect(area_default(box_name, name));
    JournalShared::keep_scene_parts(*made);
    return *made;
}

std::string JournalGuestProfile::tr(std::string_view text) const {
    return services_.locale().t(text);
}

// Empty both when no host has been set and when the host has no guest chosen. The static string
// gives the reference something lasting to refer to in the first case.
const std::string& JournalGuestProfile::guest() const {
    static const std::string none;
    return journal_ ? journal_->guest_id() : none;
}

void JournalGuestProfile::refresh(JournalHost& journal) {
    journal_ = &journal;
    // The host is stored before this check, so guest() answers correctly even when the page has no
    // halves to fill yet.
    if (!left() || !right()) return;
    build_guest_list();
    static constexpr const char* RIGHT_BOXES[] = {"Affinity", "Favourites", "Gifts", "SecretMenu",
                                                  "Moments"};
    // The list has been rebuilt by now, as its rows do not depend on a chosen guest. The builders
    // below read data by guest id, so this branch must return before them.
    if (guest().empty()) {
        engine::Control& card = box_for("PortraitCard");
        JournalShared::clear_runtime(card);
        engine::Label* note = JournalShared::label(
            card, "NoGuests",
            tr("No guests yet — serve someone at the café and they'll appear here."), "CafeSub",
            12);
        note->set_autowrap(true);
        note->set_rect({4, 40, card.size().x - 8, 200});
        for (const char* name : RIGHT_BOXES) JournalShared::clear_runtime(box_for(name));
        engine::Control& photo = box_for("Photo");
        JournalShared::clear_runtime(photo);
        // Hidden as well as cleared, unlike the other right-hand boxes, which stay visible but
        // emptied.
        photo.set_visible(false);
        return;
    }
    build_portrait_card();
    build_affinity();
    build_photo();
    build_favourites();
    build_gifts();
    build_secret_menu();
    build_moments();
}

// ------------------------------------------------------------------ guest heads

void JournalGuestProfile::head(engine::Control& parent, const std::string& id, float px, bool met) {
    // The atlas is asked with the met flag, so the picture itself can differ for an unmet guest.
    // Without a valid picture a "?" of the same square size takes its place, and the row keeps its
    // layout.
    engine::TextureRegion picture = JournalShared::avatar_atlas(parent, id, met);
    if (!picture.valid()) {
        engine::Label* mark = JournalShared::label(parent, "Head", "?", "PinkText", 16);
        fill_label(mark, {0, 0, px, px}, engine::TextAlign::CENTER, engine::VAlign::CENTER);
        if (!met) mark->set_font_color_override(journal::STAGE_COLOR);
        return;
    }
    auto* face = parent.make_child<engine::TextureRect>("Head");
    face->set_mouse_filter(engine::MouseFilter::IGNORE);
    face->set_expand(true);
    face->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    face->set_texture(picture);
    face->set_custom_minimum_size({px, px});
    face->set_size({px, px});
    // A silhouette already hides the face; tinting is for unmet guests who have none, so the two
    // effects are not stacked.
    if (!met && !JournalShared::has_silhouette(services_.content(), id))
        face->set_modulate(UNMET_TINT);
}

// ------------------------------------------------------------------ the guest list

void JournalGuestProfile::build_guest_list() {
    // Saved before anything is rebuilt: build_list_arrows() calls list_scrolled(), which
    // overwrites list_offset_ with the new container's position.
    const float remembered = list_offset_;
    engine::Control& title = area_for("GuestList", "Title");
    JournalShared::clear_runtime(title);
    fill_label(JournalShared::label(title, "Text", tr("--- GUEST LIST ---"), "SectionLabel", 13),
               {{}, title.size()}, engine::TextAlign::CENTER, engine::VAlign::CENTER);

    engine::Control& rows = area_for("GuestList", "Rows");
    JournalShared::clear_runtime(rows);
    // The view shows whole rows only. The pitch includes the 4 px gap below a row, and the gap
    // after the last visible row is taken off again.
    const float view_h =
        static_cast<float>(guest_rows_that_fit(rows.size().y)) * GUEST_ROW_PITCH - 4;
    scroll_ = rows.make_child<engine::ScrollContainer>("Scroll");
    scroll_->set_horizontal_mode(engine::ScrollMode::DISABLED);
    scroll_->set_vertical_mode(engine::ScrollMode::NEVER_SHOW);
    // The 14 px above the view leave room for the up arrow at the top of the area.
    scroll_->set_rect({0, 14, rows.size().x, view_h});
    auto* column = scroll_->make_child<engine::VBoxContainer>("Column");
    column->set_separation(4);
    column->set_mouse_filter(engine::MouseFilter::PASS);
    rows_column_ = column;
    for (const std::string& id : services_.character_manager().get_all_character_ids())
        add_guest_row(*column, id, rows.size().x - 8);
    build_list_arrows(rows, view_h);
    scroll_->scrolled.connect([this] { list_scrolled(); });
    list_offset_ = remembered;
    // -1 means nothing to restore. A positive offset is handed to process() rather than set on the
    // container that was filled just now; at 0 the new list is already where it should be.
    restore_offset_ = remembered > 0 ? remembered : -1.0f;
    if (restore_offset_ > 0) set_process(true);
}

// Met guests get a tappable row with name, hearts and news dot. Unmet guests get a plain control
// that passes the mouse on, so they can be scrolled over but not selected.
void JournalGuestProfile::add_guest_row(engine::Control& column, const std::string& id,
                                        float width) {
    const bool met = JournalShared::is_met(services_, id);
    engine::Control* row = nullptr;
    if (met) {
        // The id is copied into the handler because it runs long after the caller's loop has
        // ended. journal_ is read at the time of the tap, so the choice goes to the host of the
        // latest refresh.
        row = column.make_child<JournalTap>(id, services_.touch_scroll(), [this, id] {
            after_tap(*this, [this, id] {
                if (journal_) journal_->select_guest(id);
            });
        });
    } else {
        row = column.make_child<engine::Control>(id);
        row->set_mouse_filter(engine::MouseFilter::PASS);
    }
    row->set_custom_minimum_size({width, GUEST_ROW_H});
    stretched_art(*row, journal_art::guest_row(id == guest()), {0, 0, width, GUEST_ROW_H});
    // The seat carries the offset within the row, since head() always draws from its parent's
    // origin.
    auto* seat = row->make_child<engine::Control>("Seat");
    seat->set_mouse_filter(engine::MouseFilter::IGNORE);
    seat->set_rect({5, 6, AVATAR_PX, AVATAR_PX});
    head(*seat, id, AVATAR_PX, met);
    if (!met) {
        engine::Label* mask = JournalShared::label(*row, "Name", "? ? ?", "TicketName", 14);
        mask->set_position({46, 14});
        mask->set_font_color_override(journal::STAGE_COLOR);
        // Leaving here keeps the name, the hearts and the news dot of an unmet guest from showing.
        return;
    }
    const std::string name =
        record_text(services_.character_manager().get_character_data(id), "name", id);
    engine::Label* label = JournalShared::label(*row, "Name", tr(name), "TicketName", 14, 1);
    label->set_ellipsis(true);
    // 46 px on the left for the face and 8 px on the right: a 144 px row leaves 90 px, and a
    // longer name is cut with an ellipsis.
    label->set_rect({46, 6, width - 54, 20});
    engine::HBoxContainer* hearts = JournalShared::hearts_row(
        *row, "Hearts", services_.relationship_system().get_points(id), 10);
    hearts->set_position({46, 27});
    // A guest listed here gets the small dot in the row's top right corner, 12 px in from the
    // edge.
    const std::vector<std::string>& unseen = services_.game_state().unseen_storybook;
    if (std::find(unseen.begin(), unseen.end(), id) != unseen.end()) {
        auto* dot = row->make_child<engine::Panel>("News");
        dot->set_mouse_filter(engine::MouseFilter::IGNORE);
        dot->set_theme_type_variation("FavChip");
        dot->set_rect({width - 12, 6, 7, 7});
    }
}

// Must run after scroll_ is set to the new container, which the closing list_scrolled() call
// reads. The arrows are centred for a 22.5 px picture: in a 152 px area x is 64.75.
void JournalGuestProfile::build_list_arrows(engine::Control& rows, float view_h) {
    const float x = (rows.size().x - 22.5f) / 2.0f;
    auto arrow = [&](const char* name, float y, int direction) {
        auto* tap = rows.make_child<JournalTap>(name, services_.touch_scroll(), [this, direction] {
            // Steps from the current offset through guest_list_step(), with -1 for up and +1 for
            // down, so the step rule lives in one place for both arrows.
            if (scroll_) scroll_->set_scroll_vertical(guest_list_step(list_offset_, direction));
        });
        engine::TextureRect* picture = JournalShared::art(
            *tap, "Picture", journal_art::path(journal_art::GUEST_LIST, std::string(name) + ".png"),
            {});
        // The tap control takes the size of its picture, which makes the pressable area match what
        // is drawn.
        tap->set_rect({x, y, picture->size().x, picture->size().y});
        return tap;
    };
    up_ = arrow("scroll_up", 0, -1);
    down_ = arrow("scroll_down", 14 + view_h + 4, +1);
    // Sets the arrows' first brightness. Both pointers must be assigned by now, as the call writes
    // to both and would otherwise reach arrows of the previous build.
    list_scrolled();
}

// Runs on each scroll event and once while the list is built. It records the offset, fades an
// arrow that has nowhere left to go and schedules the snap.
void JournalGuestProfile::list_scrolled() {
    if (!scroll_) return;
    list_offset_ = scroll_->scroll().y;
    const float visible = scroll_->size().y;
    // Content less visible height is the furthest offset. With a maximum of 300, the down arrow
    // stays bright below 299.5; the half pixel absorbs rounding at the ends.
    const float content = visible + scroll_->max_scroll().y;
    if (up_) up_->set_modulate({1, 1, 1, list_offset_ > 0.5f ? 1.0f : 0.35f});
    if (down_)
        down_->set_modulate({1, 1, 1, list_offset_ < content - visible - 0.5f ? 1.0f : 0.35f});
    // A glide reports scrolling too, and arming the timer during it would plan a snap for the
    // snap's own movement. Without a tree there is nothing to create a timer from.
    if (scroll_->is_gliding() || !tree()) return;
    // Stopping the earlier timer makes the wait count from the latest event, so the list does not
    // snap while it is still being scrolled.
    if (snap_timer_) snap_timer_->stop();
    snap_timer_ = tree()->create_timer(LIST_SNAP_WAIT, this);
    snap_timer_->timeout.connect([this] { snap_list(); });
}

// Glides to the offset guest_list_snap() chooses. A difference under 1 px is left alone, which
// ends the cycle: an offset of 99.6 with a target of 100 starts no further glide.
void JournalGuestProfile::snap_list() {
    if (!scroll_) return;
    const float target = guest_list_snap(list_offset_);
    if (std::abs(target - list_offset_) >= 1.0f) scroll_->glide_to({0, target}, LIST_SNAP_TIME);
}

// A single deferred step that puts back the offset saved by build_guest_list(). It switches
// processing off first and then clears the request, so the list is not pulled back again while the
// player scrolls.
void JournalGuestProfile::process(double) {
    set_process(false);
    if (restore_offset_ > 0 && scroll_) scroll_->set_scroll_vertical(restore_offset_);
    restore_offset_ = -1.0f;
}

// ------------------------------------------------------------------ the portrait card

void JournalGuestProfile::build_portrait_card() {
    const std::string& id = guest();
    CharacterManager& characters = services_.character_manager();
    const Record& data = characters.get_character_data(id);
    const int points = services_.relationship_system().get_points(id);
    engine::Control& card = box_for("PortraitCard");
    JournalShared::clear_runtime(card);

    engine::Control& ribbon = area_for("PortraitCard", "Ribbon");
    JournalShared::clear_runtime(ribbon);
    stretched_art(ribbon, profile_art("name_ribbon.png"), {{}, ribbon.size()});
    engine::Label* name =
        JournalShared::label(ribbon, "Name", tr(record_text(data, "name", id)), "CustName", 16, 1);
    fill_label(name, {{}, ribbon.size()}, engine::TextAlign::CENTER, engine::VAlign::CENTER);
    name->set_font_color_override(WHITE);

    engine::Control& frame = area_for("PortraitCard", "Frame");
    JournalShared::clear_runtime(frame);
    stretched_art(frame, profile_art("portrait_frame.png"), {{}, frame.size()});

    engine::Control& window = area_for("PortraitCard", "Window");
    JournalShared::clear_runtime(window);
    // Keeps the portrait from drawing over the frame around the window.
    window.set_clip_contents(true);
    auto* portrait = window.make_child<engine::TextureRect>("Portrait");
    portrait->set_mouse_filter(engine::MouseFilter::IGNORE);
    portrait->set_expand(true);
    portrait->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    portrait->set_texture(JournalShared::tex(window, characters.get_display_texture(id)));
    portrait->set_size(window.size());

    engine::Control& facts = area_for("PortraitCard", "Facts");
    JournalShared::clear_runtime(facts);
    auto* row = facts.make_child<engine::HBoxContainer>("Row");
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    row->set_separation(10);
    row->set_alignment(engine::BoxAlignment::CENTER);
    row->set_size(facts.size());
    // The icon name does double duty as the name of the pair's control and as the file name
    // without ".png", so "icon_role" loads icon_role.png.
    auto fact = [&](const char* icon, const std::string& text) {
        auto* pair = row->make_child<engine::HBoxContainer>(icon);
        pair->set_separation(4);
        pair->set_mouse_filter(engine::MouseFilter::IGNORE);
        JournalShared::art(*pair, "Icon", profile_art(std::string(icon) + ".png"), {});
        JournalShared::label(*pair, "Text", text, "Species", 11);
    };
    fact("icon_species", tr(record_text(data, "species")));
    // The text beside this icon is the friendship tier for the current points, not a field of the
    // guest's record.
    fact("icon_role", tr(journal::tier_label(points)));

    engine::Control& blurb_area = area_for("PortraitCard", "Blurb");
    JournalShared::clear_runtime(blurb_area);
    // A child of the card rather than of the blurb area, because it sits 4 px above that area. Its
    // y follows the area's actual position: 278 for an area at 282.
    auto* divider = card.make_child<DottedDivider>();
    divider->set_rect({12, blurb_area.position().y - 4, card.size().x - 24, 2});
    const Locale& locale = services_.locale();
    // Trait and quirk are passed untranslated along with the language flag and a translator, so
    // profile_blurb() can join them to suit the language.
    engine::Label* blurb = JournalShared::label(
        blurb_area, "Text",
        profile_blurb(record_text(data, "trait"), record_text(data, "quirk"), locale.is_zh(),
                      [&locale](std::string_view text) { return locale.t(text); }),
        "CafeSub", 11, 3);
    blurb->set_autowrap(true);
    fill_label(blurb, {{}, blurb_area.size()}, engine::TextAlign::CENTER, engine::VAlign::TOP);

    // A guest may have no storybook entry; the lookup then gives null and the card shows 0 perfect
    // serves.
    const StorybookEntry* entry = services_.storybook_system().find_entry(id);
    build_friendship(area_for("PortraitCard", "Friendship"), points,
                     entry ? entry->perfect_serves : 0);
    build_next_level(area_for("PortraitCard", "NextLevel"));
}

void JournalGuestProfile::build_friendship(engine::Control& area, int points, int perfect_serves) {
    JournalShared::clear_runtime(area);
    auto* row = area.make_child<engine::HBoxContainer>("Row");
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    row->set_separation(5);
    row->set_size(area.size());
    JournalShared::art(*row, "Icon", profile_art("icon_friendship.png"), {});
    // The count is joined after translation, so the looked-up text is just the word and does not
    // change with the points.
    JournalShared::label(*row, "Points",
                         tr("Friendship") + fill(" %d/100", {std::to_string(points)}), "PinkText",
                         11);
    auto* track = row->make_child<engine::Panel>("Track");
    track->set_mouse_filter(engine::MouseFilter::IGNORE);
    track->set_theme_type_variation("PatienceTrack");
    track->set_custom_minimum_size({52, 8});
    track->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    auto* fill_bar = track->make_child<engine::Panel>("Fill");
    fill_bar->set_mouse_filter(engine::MouseFilter::IGNORE);
    fill_bar->set_theme_type_variation("PatienceFill");
    // The track is 52 px wide with a 1 px margin on each side, leaving 50 px for 100 points: 40
    // points fill 20 px. Clamping keeps the bar inside its track, while the label above shows the
    // number as it is.
    fill_bar->set_rect({1, 1, 50.0f * static_cast<float>(std::clamp(points, 0, 100)) / 100.0f, 6});
    fill_bar->set_visible(points > 0);
    engine::TextureRect* badge =
        JournalShared::art(*row, "Badge", profile_art("perfect_serve_badge.png"), {});
    // A tooltip needs the control to receive the mouse, so the badge takes it, unlike the bar
    // beside it.
    badge->set_mouse_filter(engine::MouseFilter::STOP);
    badge->set_tooltip_text(tr("Perfect serves"));
    JournalShared::label(*row, "Serves", std::to_string(perfect_serves), "PinkText", 11);
}

// Shows the active milestone's heading and request, or closing words when there is none.
void JournalGuestProfile::build_next_level(engine::Control& area) {
    JournalShared::clear_runtime(area);
    stretched_art(area, profile_art("next_level_panel.png"), {{}, area.size()});
    const std::string& id = guest();
    RelationshipSystem& relationships = services_.relationship_system();
    Record milestone = relationships.get_active_milestone(id);
    std::string head_text;
    std::string body_text;
    // A record that is not an object, or an empty one, means no milestone is active, which is
    // shown as a completed friendship.
    if (!milestone.is_object() || milestone.empty()) {
        head_text = tr("Friendship complete!");
        body_text = tr("Their whole story is yours to keep.");
    } else {
        // The threshold also serves as the key by which the progress of this milestone's request
        // is looked up.
        const int threshold = static_cast<int>(record_int(milestone, "threshold"));
        head_text = next_level_head(milestone, relationships.get_request_progress(id, threshold),
                                    [this](std::string_view text) { return tr(text); });
        body_text = tr(record_text(milestone, "request"));
    }
    auto* row = area.make_child<engine::HBoxContainer>("Head");
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    row->set_separation(4);
    row->set_position({26, 5});
    engine::TextureRect* heart = JournalShared::art(*row, "Heart", journal_art::heart("full"), {});
    heart->set_custom_minimum_size({12.5f, 11});
    JournalShared::label(*row, "Text", head_text, "PinkText", 12);
    engine::Label* body = JournalShared::label(area, "Body", body_text, "CafeSub", 10, 3);
    body->set_autowrap(true);
    // Starts below the heading, with 12 px side margins and 6 px at the bottom: a 202 × 76 panel
    // leaves 178 × 46 for the wrapped text.
    body->set_rect({12, 24, area.size().x - 24, area.size().y - 30});
}

}  // namespace game
