#pragma once
// The journal's "Profile" sub-tab: on the left page the guest list (every guest, the
// unmet ones masked) and the shown guest's portrait card; on the right page who they get
// along with, the clipped photo, the liked ingredients found, the milestone gifts, the
// secret menu and the moments understood. It reveals nothing the player has not earned
// and changes no game state; its taps go back to the book. Boxes and areas the scene
// places are kept; any it lacks take their defaults.

#include "engine/render/texture.h"
#include "game/state/item_catalogue_record.h"
#include "game/ui/journal/journal_host.h"
#include "game/ui/journal/journal_page.h"
#include "game/ui/photo_pictures.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class ScrollContainer;
class TextureRect;
class Timer;
}  // namespace engine

namespace game {

class JournalTap;
class Services;

class JournalGuestProfile : public JournalPage {
  public:
    static constexpr float AVATAR_PX = 36.0f;

    explicit JournalGuestProfile(Services& services, std::string name = "GuestProfile");

    void refresh(Journal& journal) override;
    void refresh(JournalHost& journal);

    // The default place of a named box, or of an area inside a box (page units).
    static engine::Rect2 box_default(std::string_view box);
    static engine::Rect2 area_default(std::string_view box, std::string_view area);

    // The parts, for tests and scripts.
    engine::Control* box(std::string_view name) const;
    engine::Control* area(std::string_view box, std::string_view name) const;
    engine::ScrollContainer* guest_scroll() const { return scroll_; }
    // A guest's row in the list; a tap target only for a met guest.
    engine::Control* guest_row(std::string_view id) const;
    engine::Control* up_arrow() const { return up_; }
    engine::Control* down_arrow() const { return down_; }
    float list_offset() const { return list_offset_; }

  protected:
    void process(double dt) override;

  private:
    engine::Control& box_for(std::string_view name);
    engine::Control& area_for(std::string_view box, std::string_view name);

    // Left page.
    void build_guest_list();
    void add_guest_row(engine::Control& column, const std::string& id, float width);
    void build_list_arrows(engine::Control& rows, float view_h);
    void list_scrolled();
    void snap_list();
    void build_portrait_card();
    void build_friendship(engine::Control& area, int points, int perfect_serves);
    void build_next_level(engine::Control& area);
    void head(engine::Control& parent, const std::string& id, float px, bool met);

    // Right page (journal_profile_right.cpp).
    void build_affinity();
    void build_affinity_panel(engine::Control& area, const char* title, const char* picture,
                              const char* list);
    void build_photo();
    void build_favourites();
    void build_gifts();
    void open_item_card(const std::string& item);
    void build_secret_menu();
    void build_moments();
    void section_head(engine::Control& box, const std::string& icon, const std::string& text);

    // A picture stretched over `rect` of its parent.
    static engine::TextureRect* stretched_art(engine::Control& parent, const std::string& path,
                                              engine::Rect2 rect,
                                              const std::string& name = "Picture");
    std::string tr(std::string_view text) const;
    engine::Control* find_part(engine::Control& parent, std::string_view name) const;
    const std::string& guest() const;

    Services& services_;
    std::unique_ptr<JournalBookHost> book_;
    JournalHost* journal_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::Control* rows_column_ = nullptr;
    engine::Control* up_ = nullptr;
    engine::Control* down_ = nullptr;
    float list_offset_ = 0.0f;
    float restore_offset_ = -1.0f;
    std::shared_ptr<engine::Timer> snap_timer_;
    JournalTap* photo_tap_ = nullptr;
    JournalTap* moments_tap_ = nullptr;
    std::string moments_text_;
    PhotoPictures photos_;
};

}  // namespace game
