/*
 * Cuts photos out of the current frame, stores each as a PNG with a JSON record at the front of
 * GameState's photos, and reads or removes them again. take_photo runs the whole path in order:
 * album limit, frame, clipping, shrinking, file, record, signal. A record is therefore added only
 * once its file exists. Loading and deleting go the other way, from the path in a record through
 * resolve_photo_file to a file. The list itself lives in GameState; this class keeps only its
 * signals and the callbacks for the scene and the other albums.
 */
#include "game/progress/photo_system.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/file_io.h"
#include "engine/render/texture_cache.h"
#include "game/progress/photo_file.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace game {

namespace {

constexpr const char* LOG = "PhotoSystem";
// Names tried after the clock's own before giving up; each taken one is an older photo.
constexpr int NAME_TRIES = 1000;

// An entry that is no object, or whose "file" is missing or not text, reads as empty text instead
// of throwing.
std::string entry_file(const nlohmann::json& entry) {
    if (!entry.is_object()) return {};
    auto it = entry.find("file");
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Position and size each go to whole pixels, as the player framed them.
engine::PixelRect whole_pixels(engine::Rect2 rect) {
    // The size is rounded by itself, not through the far edge, so it does not depend on the
    // position: a width of 200.4 is 200 at x 10.0 and at x 10.3, where rounded edges would give
    // 200 and 201.
    auto whole = [](float v) { return static_cast<int>(engine::round_half_away(v)); };
    return {whole(rect.position.x), whole(rect.position.y), whole(rect.size.x), whole(rect.size.y)};
}

// Clips by edges: x -20 with width 100 becomes x 0 with width 80. A rectangle wholly off the frame
// gives a zero or negative size, which take_photo tests before it cuts.
engine::PixelRect clipped(engine::PixelRect r, int width, int height) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, width), y1 = std::min(r.y + r.h, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void PhotoSystem::start() {
    engine::UserDir folder = services().user_dir().sub_dir(PHOTO_DIR);
    // A failure only logs here, as write_photo tries to make the folder again before it writes.
    if (!folder.path().empty() && !folder.ensure_exists())
        engine::log_warn(LOG, "could not make the photos folder " + folder.path().string());
}

Record PhotoSystem::take_photo(engine::Rect2 rect, const std::vector<std::string>& guests) {
    // Checked before the file is written, so a full album leaves no picture without a record.
    if (is_album_full()) return {};
    engine::Image frame = scene_.frame ? scene_.frame() : engine::Image();
    if (frame.empty()) return {};
    const engine::PixelRect cut = clipped(whole_pixels(rect), frame.width(), frame.height());
    if (cut.empty()) return {};
    engine::Image picture = frame.region(cut);
    if (picture.width() > MAX_PHOTO_WIDTH) {
        // Keeps the proportions: 1200 x 675 becomes 800 x 450. The product is a float, so the
        // division drops nothing before rounding, and the floor of 1 keeps a very thin strip from
        // losing its height.
        const long height = engine::round_half_away(static_cast<float>(picture.height()) *
                                                    MAX_PHOTO_WIDTH / picture.width());
        picture = picture.resized_lanczos(MAX_PHOTO_WIDTH, static_cast<int>(std::max(1L, height)));
    }
    const std::string file = write_photo(picture);
    if (file.empty()) return {};

    GameState& state = services().game_state();
    Record entry = Record::object();
    entry["file"] = file;
    entry["day"] = state.day;
    entry["season"] = state.season;
    entry["hour"] = state.current_hour;
    entry["area"] = scene_.area ? scene_.area() : std::string();
    entry["characters"] = guests;
    entry["caption"] = "";
    if (!state.photos.is_array()) state.photos = nlohmann::json::array();
    // Going through text converts the Record to GameState's json type; get_photos converts back
    // the same way. Index 0 is the newest photo by the time photo_taken is emitted.
    state.photos.insert(state.photos.begin(), nlohmann::json::parse(entry.dump()));
    photo_taken.emit(entry);
    return entry;
}

// The clock's count starts again with every run, so a name an earlier run wrote is
// passed over for the next free number; an existing photo is never written over.
std::string PhotoSystem::write_photo(const engine::Image& picture) {
    const engine::UserDir folder = services().user_dir().sub_dir(PHOTO_DIR);
    const std::string png = picture.encode_png();
    folder.ensure_exists();
    uint64_t number = services().clock().monotonic_us();
    std::filesystem::path path;
    for (int i = 0; i < NAME_TRIES; ++i, ++number) {
        const std::string name = "photo_" + std::to_string(number) + ".png";
        path = folder.file(name);
        if (path.empty()) break;
        // A taken name moves on to the next number, so 5000 is followed by 5001; a failed write
        // ends the search at once.
        const engine::CreateOutcome made = engine::create_file_exclusive(path, png);
        if (made == engine::CreateOutcome::created) return photo_file_text(name);
        if (made == engine::CreateOutcome::failed) break;
    }
    engine::log_error(LOG, "could not write photo to " + path.string());
    return {};
}

std::vector<std::string> PhotoSystem::characters_in_rect(engine::Rect2 rect) {
    return scene_.guests_in ? scene_.guests_in(rect) : std::vector<std::string>();
}

Record PhotoSystem::get_photos() const {
    const nlohmann::json& photos = services().game_state().photos;
    return photos.is_array() ? Record::parse(photos.dump()) : Record::array();
}

bool PhotoSystem::is_album_full() const {
    const nlohmann::json& photos = services().game_state().photos;
    return photos.is_array() && photos.size() >= MAX_PHOTOS;
}

// A story exported and imported on this device lists the same files as the original.
bool PhotoSystem::listed_elsewhere(const std::string& file, int skipped_index) const {
    // Needs photos to be an array, which delete_photo has checked. The record being deleted is
    // still in the list and must be skipped, or it would count as another user of its own file.
    const nlohmann::json& photos = services().game_state().photos;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (static_cast<int>(i) != skipped_index && entry_file(photos[i]) == file) return true;
    }
    return other_albums_ && other_albums_(file);
}

void PhotoSystem::delete_photo(int index) {
    nlohmann::json& photos = services().game_state().photos;
    if (!photos.is_array() || index < 0 || static_cast<std::size_t>(index) >= photos.size()) return;
    const std::string path = entry_file(photos[static_cast<std::size_t>(index)]);
    // The path came from a save or an import: only a file of the stored form is touched.
    const std::filesystem::path file = resolve_photo_file(services().user_dir(), path);
    if (!file.empty()) {
        // Asked before the erase below, while index still points at this record. Of two records
        // naming one file, the first deletion keeps the file and the second may remove it.
        if (!listed_elsewhere(path, index))
            services().user_dir().sub_dir(PHOTO_DIR).remove_file(file.filename().string());
    } else if (!path.empty()) {
        engine::log_warn(LOG, "kept a photo file outside the photos folder: " + path);
    }
    photos.erase(photos.begin() + index);
    // The index is the one the record had; later records have already moved down by one.
    photo_deleted.emit(index);
}

std::optional<engine::Image> PhotoSystem::load_image(const Record& entry) const {
    const std::string stored =
        entry.is_object() && entry.contains("file") && entry["file"].is_string()
            ? entry["file"].get<std::string>()
            : std::string();
    const std::filesystem::path file = resolve_photo_file(services().user_dir(), stored);
    if (file.empty()) return std::nullopt;
    // With an error code the file check does not throw; a failed check reads as no picture.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    auto picture = engine::Image::load_png(file.string());
    if (!picture || picture->empty()) return std::nullopt;
    return picture;
}

engine::TextureRegion PhotoSystem::load_texture(const Record& entry,
                                                engine::TextureCache& textures) const {
    auto picture = load_image(entry);
    return picture ? textures.own_texture(*picture) : engine::TextureRegion{};
}

}  // namespace game
