#pragma once
// The texts photo mode and the album show about a photo: the toast after the shutter,
// the card's caption and the line naming the guests in frame.

#include "game/state/item_catalogue_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class Services;

class PhotoLines {
  public:
    static constexpr const char* SAVED = "📸 Photo saved to your album";
    static constexpr const char* CAUGHT = "📸 Caught %s!";
    static constexpr const char* NOT_SAVED = "Couldn't save the photo.";
    static constexpr const char* ALBUM_FULL = "Your album is full — delete a photo to make room.";
    static constexpr const char* CAPTION = "Day %d · %s";
    static constexpr const char* CAPTION_AREA = " · in %s";
    static constexpr const char* IN_FRAME = "in frame: %s";
    static constexpr const char* COUNT = "%d photos";
    static constexpr const char* UNAVAILABLE = "🖼 photo unavailable";

    explicit PhotoLines(const Services& services) : services_(services) {}

    std::string taken(const std::vector<std::string>& guests) const;
    // "Day 3 · Autumn · in Reading Nook".
    std::string caption(const Record& entry) const;
    // Empty when no guest was caught.
    std::string in_frame(const Record& entry) const;
    std::string count(std::size_t photos) const;
    std::string tr(std::string_view source) const;

  private:
    // The guest data's name, translated; a guest missing from it shows its id.
    std::string guest_names(const std::vector<std::string>& guests) const;

    const Services& services_;
};

}  // namespace game
