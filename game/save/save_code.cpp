/*
 * Turns a slot file's text into a code that can be pasted, and back. Export reads the slot and
 * passes its text through gzip, Base64 and the prefix. Import undoes those steps in decode, checks
 * that the result is a story, and only then looks for a free slot and writes the text there.
 * Failures travel as negative integers in the slot's place, and import_error_message puts them
 * into words.
 */
#include "game/save/save_code.h"

#include "engine/core/log.h"
#include "engine/io/base64.h"
#include "engine/io/file_io.h"
#include "engine/io/gzip.h"
#include "engine/io/json_util.h"
#include "game/save/save_slots.h"
#include "game/save/save_system.h"
#include "game/save/save_values.h"
#include "game/state/locale.h"
#include "game/state/services.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace game {

namespace {

constexpr const char* LOG = "SaveSystem";
constexpr std::string_view SPACES = " \t\n\r\v\f";

// The result is a view into `text` and must not outlive it. For " ab " first is 1 and last is 2,
// so two characters remain; text of spaces alone gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(SPACES);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(SPACES);
    return text.substr(first, last - first + 1);
}

// Pasted codes come wrapped over lines and broken by spaces.
std::string without_breaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out.push_back(c);
    }
    return out;
}

// The parameter is unsigned so that bytes from 0x80 up do not count as below 0x20; the UTF-8
// letters of a season's name stay whole.
bool allowed_in_file_name(unsigned char c) {
    if (c < 0x20 || c == 0x7f) return false;
    return std::string_view("/\\:*?\"<>|").find(char(c)) == std::string_view::npos;
}

// The unpacked save text of a code; INCOMPLETE when it cannot be had whole.
std::variant<std::string, int> unpack(std::string_view code) {
    // The caller must have checked the prefix: substr throws when the code is shorter than the
    // prefix's 7 characters.
    const std::string_view data = code.substr(std::string_view(SaveCode::CODE_PREFIX).size());
    // Padded Base64 comes in groups of four, so 10 characters of data (10 % 4 = 2) show a cut
    // before any decoding.
    if (data.empty() || data.size() % 4 != 0) return SaveCode::INCOMPLETE;
    const auto packed = engine::base64_decode(data);
    if (!packed || packed->empty()) return SaveCode::INCOMPLETE;
    // The limit is on the unpacked size, because a short code can unpack to a very long text.
    auto text = engine::gzip_decompress(*packed, SaveCode::MAX_CODE_BYTES);
    if (!text || text->empty()) return SaveCode::INCOMPLETE;
    return std::move(*text);
}

}  // namespace

std::string SaveCode::encode(std::string_view save_text) {
    const std::string packed = engine::gzip_compress(save_text);
    if (packed.empty()) return {};
    return CODE_PREFIX + engine::base64_encode(packed);
}

std::variant<std::string, int> SaveCode::decode(std::string_view text) {
    const std::string_view body = trimmed(text);
    if (body.empty()) return NOT_A_CODE;
    // Measured before inner breaks are removed, so they count too. Even 8 MiB that gzip could not
    // shrink needs only about 11.2 million Base64 characters, well below this limit of 16 MiB.
    if (body.size() > MAX_IMPORT_TEXT_BYTES) return INCOMPLETE;
    std::variant<std::string, int> save_text;
    if (body.front() == '{') {
        // Plain text as large as no slot reads back would import as a broken story.
        if (body.size() > MAX_CODE_BYTES) return INCOMPLETE;
        // Plain text keeps its inner spaces and line breaks, since they may belong to strings in
        // the story.
        save_text = std::string(body);
    } else {
        const std::string code = without_breaks(body);
        if (!code.starts_with(CODE_PREFIX)) return NOT_A_CODE;
        save_text = unpack(code);
        if (std::holds_alternative<int>(save_text)) return save_text;
    }
    const auto data = parse_save_object(std::get<std::string>(save_text));
    if (!data) return INCOMPLETE;
    if (!data->contains("day")) return WRONG_DATA;
    return save_text;
}

// Day 12 with season "a/b" gives "bramblewick-day-12-a_b.bwick".
std::string SaveCode::file_name(int day, std::string_view season) {
    std::string stem = "bramblewick-day-" + std::to_string(day);
    if (!season.empty()) stem += "-" + std::string(season);
    for (char& c : stem) {
        if (!allowed_in_file_name(static_cast<unsigned char>(c))) c = '_';
    }
    return stem + "." + FILE_EXTENSION;
}

std::string SaveCode::export_slot_code(int slot) const {
    const std::filesystem::path path = services_.save_system().slot_path(slot);
    std::error_code ec;
    // The error_code overload reports trouble as false instead of throwing. An empty slot is an
    // ordinary case and is not logged, unlike a file that exists but cannot be read.
    if (path.empty() || !std::filesystem::exists(path, ec)) return {};
    const auto text = engine::read_file(path, SaveSlots::MAX_SAVE_BYTES);
    if (!text) {
        engine::log_warn(LOG, "could not read slot " + std::to_string(slot) + " for export");
        return {};
    }
    return encode(*text);
}

std::string SaveCode::suggested_filename(int slot) const {
    const std::filesystem::path path = services_.save_system().slot_path(slot);
    std::optional<nlohmann::json> data;
    if (!path.empty()) {
        if (const auto text = engine::read_file(path, SaveSlots::MAX_SAVE_BYTES))
            data = parse_save_object(*text);
    }
    // A slot without a readable story still gets a usable name, "bramblewick-day-1.bwick".
    if (!data) return file_name(1, {});
    return file_name(engine::get_int(*data, "day", 1), engine::get_string(*data, "season"));
}

int SaveCode::import_code(std::string_view text) const {
    auto decoded = decode(text);
    if (const int* result = std::get_if<int>(&decoded)) return *result;
    SaveSystem& saves = services_.save_system();
    // Looked up only after decoding succeeded, so a bad code is reported as such even when all
    // slots are taken.
    const int slot = saves.lowest_free_slot();
    if (slot < 0) return NO_FREE_SLOT;
    services_.user_dir().ensure_exists();
    // Exclusive, so a file that appeared meanwhile is never replaced.
    if (engine::create_file_exclusive(saves.slot_path(slot), std::get<std::string>(decoded)) !=
        engine::CreateOutcome::created) {
        engine::log_warn(LOG, "could not write imported save");
        return WRITE_FAILED;
    }
    return slot;
}

std::string SaveCode::import_error_message(int result) const {
    const char* message = nullptr;
    switch (result) {
        case INCOMPLETE:
            message =
                "That save code arrived cut off — only part of the story came across. Note and "
                "chat apps quietly trim long text, so use 💾 Save to file instead: a file has no "
                "length limit.";
            break;
        case WRONG_DATA:
            message = "That opened cleanly, but it isn't a Bramblewick story.";
            break;
        case NO_FREE_SLOT:
            message = "There's no room for another story — delete one first.";
            break;
        case WRITE_FAILED:
            message = "The story couldn't be written to this device.";
            break;
        default:
            message =
                "That doesn't look like a Bramblewick story — pick the file you exported, or copy "
                "the whole save code.";
            break;
    }
    return services_.locale().t(message);
}

}  // namespace game
