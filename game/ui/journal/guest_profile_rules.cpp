/*
 * Turns a guest's records into values a page can draw: sentences, gift slots, head sizes, a photo
 * record and scroll offsets. The functions share no state; what they need from elsewhere, such as
 * translation, pending gifts or who has been met, comes in as callbacks. A milestone list or album
 * that is not an array gives an empty result.
 */
#include "game/ui/journal/guest_profile_rules.h"

#include "game/state/text_fill.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A sentence closed by `stop`, unless it already ends as a sentence does.
std::string closed(std::string text, std::string_view stop) {
    // The marks are compared as whole byte strings because the wide ones take several bytes each.
    // Empty text matches none of them and gets the stop.
    for (std::string_view end : {".", "!", "?", "…", "。", "！", "？"}) {
        if (text.size() >= end.size() &&
            text.compare(text.size() - end.size(), end.size(), end) == 0)
            return text;
    }
    return text + std::string(stop);
}

}  // namespace

std::string profile_blurb(std::string_view trait, std::string_view quirk, bool zh,
                          const Translate& translate) {
    // Without a trait the quirk goes out translated in both languages, with no stop added.
    if (trait.empty()) return quirk.empty() ? std::string() : translate(quirk);
    if (zh) {
        std::string text = closed(translate(trait), "。");
        return quirk.empty() ? text : text + closed(translate(quirk), "。");
    }
    // Outside Chinese both parts are used without translation: "Shy" and "Loves tea!" give "Shy.
    // Loves tea!".
    std::string text = closed(std::string(trait), ".");
    return quirk.empty() ? text : text + " " + closed(std::string(quirk), ".");
}

std::vector<ProfileGift> profile_gifts(const Record& milestones, int points,
                                       const std::function<bool(int)>& pending) {
    std::vector<ProfileGift> gifts;
    if (!milestones.is_array()) return gifts;
    for (const Record& milestone : milestones) {
        // The cap counts accepted gifts, so a milestone skipped below uses up no slot.
        if (gifts.size() >= MAX_PROFILE_GIFTS) break;
        auto gift = milestone.is_object() ? milestone.find("gift_item") : milestone.end();
        if (gift == milestone.end() || !gift->is_object()) continue;
        std::string type = record_text(*gift, "type");
        std::string item = record_text(*gift, "id");
        if (item.empty() || type == "none") continue;
        const int threshold = static_cast<int>(record_int(milestone, "threshold"));
        // Points equal to the threshold count as reached. With 50 points, thresholds 30 and 50 are
        // put to `pending`, while 80 is Future without asking.
        GiftState state = points < threshold   ? GiftState::Future
                          : pending(threshold) ? GiftState::Pending
                                               : GiftState::Delivered;
        gifts.push_back({threshold, item, state});
    }
    return gifts;
}

std::string gift_tooltip(const ProfileGift& gift, std::string_view name, std::string_view note,
                         const Translate& translate) {
    if (gift.state == GiftState::Delivered) {
        std::string tip = translate(name);
        if (!note.empty()) tip += "\n" + translate(note);
        return tip;
    }
    // The sentence is translated with its %d still in place and filled afterwards, so one
    // translation serves every threshold.
    return fill(translate(gift.state == GiftState::Pending
                              ? "You reached ♥%d — they're preparing something for you."
                              : "??? — a gift at ♥%d"),
                {std::to_string(gift.threshold)});
}

std::string next_level_head(const Record& milestone, int progress, const Translate& translate) {
    const int threshold = static_cast<int>(record_int(milestone, "threshold"));
    std::string head = fill(translate("Next: %d"), {std::to_string(threshold)});
    auto condition = milestone.is_object() ? milestone.find("request_condition") : milestone.end();
    const int count = condition != milestone.end() && condition->is_object()
                          ? static_cast<int>(record_int(*condition, "count", 1))
                          : 1;
    // Progress past the request is cut to its count, so 7 out of 5 reads (5/5).
    if (count > 1)
        head +=
            "  (" + std::to_string(std::min(progress, count)) + "/" + std::to_string(count) + ")";
    return head;
}

float AffinitySlots::head_size(float row_width) const {
    const int n = slots();
    const float gaps = 3.0f * static_cast<float>(std::max(n - 1, 0));
    // Five heads in 100 units leave 88 after four gaps of 3, so 17.6 each. The lower limit of 16
    // wins over fitting the row, and with no slots the divisor becomes 1.
    return std::clamp((row_width - gaps) / static_cast<float>(std::max(n, 1)), 16.0f, 30.0f);
}

AffinitySlots affinity_slots(const std::vector<std::string>& listed,
                             const std::function<bool(const std::string&)>& is_met) {
    AffinitySlots slots;
    for (const std::string& id : listed) {
        if (is_met(id))
            slots.met.push_back(id);
        else
            slots.question = true;
    }
    // With this, a result from here has at least one slot, even for an empty list.
    if (listed.empty()) slots.question = true;
    return slots;
}

const Record* clipped_photo(const Record& album, std::string_view stored_path) {
    if (stored_path.empty() || !album.is_array()) return nullptr;
    for (const Record& photo : album) {
        // The result points into `album`, so it is good only while the caller's album lives
        // unchanged.
        if (photo.is_object() && record_text(photo, "file") == stored_path) return &photo;
    }
    return nullptr;
}

int guest_rows_that_fit(float area_height) {
    // 28 units are set aside first: a height of 300 leaves 272, which holds 5 rows of 52. One row
    // is reported even when none fits.
    return std::max(1, static_cast<int>(std::floor((area_height - 28.0f) / GUEST_ROW_PITCH)));
}

float guest_list_snap(float offset) {
    // Halves round away from zero: 130 is 2.5 rows and lands on 156, while 120 lands on 104.
    return std::round(offset / GUEST_ROW_PITCH) * GUEST_ROW_PITCH;
}

float guest_list_step(float offset, int direction) {
    // From 120, down gives 156 and up gives 52. The list's ends are not applied here, so up from 0
    // gives -52.
    return guest_list_snap(offset + GUEST_ROW_PITCH * static_cast<float>(direction));
}

}  // namespace game
