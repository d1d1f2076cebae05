#pragma once
// What the guest profile spread decides before it draws anything: the blurb, the gift
// slots, the secret cards' lines, the next-level head, the affinity slots, the clipped
// photo and the guest list's scrolling. Plain functions over the guest's data.

#include "game/state/item_catalogue_record.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using Translate = std::function<std::string(std::string_view)>;

// "Trait. Quirk." as written (Chinese: translated, with full stops of its own); an
// empty quirk is left out, and a part that already ends a sentence gets no second stop.
std::string profile_blurb(std::string_view trait, std::string_view quirk, bool zh,
                          const Translate& translate);

enum class GiftState { Future, Pending, Delivered };
struct ProfileGift {
    int threshold = 0;
    std::string item;
    GiftState state = GiftState::Future;
};
inline constexpr std::size_t MAX_PROFILE_GIFTS = 6;
// The milestones with a gift, in data order, at most six; `pending(threshold)` asks the
// relationship store whether a reached gift is still being prepared.
std::vector<ProfileGift> profile_gifts(const Record& milestones, int points,
                                       const std::function<bool(int)>& pending);

// A gift slot's tooltip: the item's name, and its note on a new line, once delivered;
// otherwise what is still to come. `name` and `note` are translated here.
std::string gift_tooltip(const ProfileGift& gift, std::string_view name, std::string_view note,
                         const Translate& translate);

// "Next: %d", with "  (%d/%d)" when the request counts more than one.
std::string next_level_head(const Record& milestone, int progress, const Translate& translate);

// The guests an affinity panel shows: the met ones in list order, and whether one "?"
// stands for the unmet ones (or for an empty list).
struct AffinitySlots {
    std::vector<std::string> met;
    bool question = false;
    int slots() const { return static_cast<int>(met.size()) + (question ? 1 : 0); }
    float head_size(float row_width) const;
};
AffinitySlots affinity_slots(const std::vector<std::string>& listed,
                             const std::function<bool(const std::string&)>& is_met);

// The album entry clipped for a guest: the first whose `file` equals the stored path,
// so a path from the save is only ever shown through the album's own record; null for
// an empty path or one the album no longer holds.
const Record* clipped_photo(const Record& album, std::string_view stored_path);

// The guest list's scrolling in whole rows.
inline constexpr float GUEST_ROW_H = 48.0f;
inline constexpr float GUEST_ROW_PITCH = GUEST_ROW_H + 4.0f;
int guest_rows_that_fit(float area_height);
float guest_list_snap(float offset);
// One row up (-1) or down (+1) from the offset, landing on a whole row.
float guest_list_step(float offset, int direction);

}  // namespace game
