#pragma once
// The journal's "Decorate" sub-tab: a free scrapbook over the whole spread for the shown
// guest. Pieces come out of a pull-out materials box (deco art, pictures of items, album
// photos), are stuck with a click and moved, resized and removed by the gestures of
// decor_rules.h. Every change goes straight into the guest's saved list.

#include "game/ui/journal/decor_rules.h"
#include "game/ui/journal/journal_host.h"
#include "game/ui/journal/journal_page.h"
#include "game/ui/photo_pictures.h"
#include "game/ui/photo_thumbs.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ScrollContainer;
class TextureRect;
}  // namespace engine

namespace game {

class Services;

class JournalGuestDecor : public JournalPage {
  public:
    static constexpr const char* ART_DIR = "assets/UI/characters_profiles/journal_decorate_page/";

    explicit JournalGuestDecor(Services& services, std::string name = "GuestDecor");

    void refresh(Journal& journal) override;
    void refresh(JournalHost& journal);
    void process(double dt) override;

    // The spread's input, in the spread area's own coordinates.
    bool spread_input(const engine::InputEvent& event);

    const std::vector<JournalDecorEntry>& entries() const { return entries_; }
    const journal::MaterialsBoxState& box() const { return box_; }
    const journal::DecorGestures& gestures() const { return gestures_; }
    engine::Control* spread_area() const { return spread_; }

    void open_box(bool open);
    void select_tab(const std::string& tab);
    void select_filter(const std::string& filter);
    void take_material(const journal::JournalMaterial& material);

    // "scale:N" and "at:N" ("0.3,0.4") of the Nth saved piece, "held_scale" of the piece
    // in hand, "size:N" as the Nth piece is drawn ("40x40"); "" for no such piece.
    std::optional<std::string> automation_property(std::string_view name) const override;

  protected:
    bool has_halves() const override { return false; }
    void slot_taken() override;

  private:
    std::optional<engine::Vec2> picture_px(const std::string& kind, const std::string& id) const;
    engine::TextureRegion picture(const std::string& kind, const std::string& id) const;
    // What a material's slot shows: a photo as its small thumbnail, the rest as placed.
    engine::TextureRegion slot_picture(const journal::JournalMaterial& m) const;
    std::optional<Record> album_entry(const std::string& file) const;
    std::optional<engine::Vec2> size_of(const JournalDecorEntry& entry) const;
    journal::MaterialSources sources() const;
    void apply(const journal::GestureResult& result);
    void save();
    void draw_spread();
    void update_preview();
    void build_box();
    void build_materials();
    engine::Control* build_tabs(engine::Control& box);
    // The chips' bottom edge, 0 for a tab without filters.
    float build_filters(engine::Control& box);
    void build_grid(engine::Control& box, float top);
    void build_rail(engine::Control& box);
    void update_rail();
    std::string tr(std::string_view text) const;

    Services& services_;
    // A photo is read once, not at every redraw of the spread or the held piece's move.
    mutable PhotoPictures photo_pictures_;
    mutable PhotoThumbs photo_thumbs_;
    std::unique_ptr<JournalBookHost> book_;
    JournalHost* journal_ = nullptr;
    std::string guest_;
    std::vector<JournalDecorEntry> entries_;
    journal::DecorGestures gestures_;
    journal::MaterialsBoxState box_;

    engine::Control* spread_ = nullptr;
    engine::Control* stickers_ = nullptr;
    engine::TextureRect* preview_ = nullptr;
    engine::Control* toggle_ = nullptr;
    engine::Control* materials_ = nullptr;
    engine::ScrollContainer* list_ = nullptr;
    engine::Control* slots_ = nullptr;
    engine::TextureRect* rail_ = nullptr;
    engine::TextureRect* knob_ = nullptr;
};

}  // namespace game
