#pragma once
// Stories sent between devices: a save code is "BWICK1:" and the Base64 text of the
// gzip stream of a slot file's text, in one line. A story file holds that same code.
// Importing a code (or a story's plain text) only ever adds a slot: the lowest free one.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace game {

class Services;

class SaveCode {
  public:
    static constexpr const char* CODE_PREFIX = "BWICK1:";
    static constexpr const char* FILE_EXTENSION = "bwick";
    // The most bytes the data of a code may unpack to.
    static constexpr std::size_t MAX_CODE_BYTES = 8u << 20;
    // No code of a story that fits MAX_CODE_BYTES comes near this; longer text is refused
    // before anything is decoded or unpacked.
    static constexpr std::size_t MAX_IMPORT_TEXT_BYTES = 16u << 20;

    // `ImportResult`: a slot (0 to 63) or one of these.
    static constexpr int NOT_A_CODE = -1;
    static constexpr int INCOMPLETE = -2;
    static constexpr int WRONG_DATA = -3;
    static constexpr int NO_FREE_SLOT = -4;
    static constexpr int WRITE_FAILED = -5;

    explicit SaveCode(Services& services) : services_(services) {}

    // The code of a slot's stored text, as it stands; "" on any failure.
    std::string export_slot_code(int slot) const;
    // "bramblewick-day-<day>[-<season>].bwick" for the slot's story.
    std::string suggested_filename(int slot) const;
    // The new slot, or a negative result; nothing is written unless a slot is answered.
    int import_code(std::string_view text) const;
    // The translated message of a negative result; NOT_A_CODE's for unknown values.
    std::string import_error_message(int result) const;

    static std::string encode(std::string_view save_text);
    // The save text that pasted text carries (a code, or plain text starting with "{"),
    // checked to be a story object with a "day"; else the negative result.
    static std::variant<std::string, int> decode(std::string_view text);
    static std::string file_name(int day, std::string_view season);

  private:
    Services& services_;
};

}  // namespace game
