/*
 * Shows the stored photos as a grid of cards and one of them enlarged in a detail view. The photo
 * system owns the photos; the album fetches the list anew for each operation and refers to a photo
 * only by its position in it. A tapped card sends its index to show_detail(), which records it for
 * delete_shown(). Because positions shift when the list changes, the grid is rebuilt after a
 * deletion and, while the album is open, after a new photo. Buttons, signals and automation calls
 * all go through the same few methods.
 */
#include "game/ui/album.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/progress/photo_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/album_card.h"
#include "game/ui/photo_lines.h"

#include <charconv>

namespace game {

namespace {

constexpr const char* LOG = "Album";

}  // namespace

// wire() uses the found parts without null checks, so it may run only once the layout has been
// adopted. Without a layout, open(), close(), rebuild() and show_detail() return at once.
Album::Album(Services& services, std::unique_ptr<engine::Control> layout)
    : ModalPanel("Album", LOG, "board", services.game_state()),
      services_(services),
      thumbs_(services.photo_system()) {
    add_to_group(GROUP);
    if (!adopt_layout(std::move(layout), "no album layout; the album stays closed")) return;
    wire();
}

Album::~Album() = default;

// The paths must match the node names in the layout file; renaming a node there means changing its
// path here.
void Album::find_card_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(count_, column + "HeadPlate/Head/Count");
    parts.find(camera_button_, column + "HeadPlate/Head/Camera");
    parts.find(close_button_, column + "HeadPlate/Head/Close");
    parts.find(empty_, column + "Empty");
    parts.find(scroll_, column + "Scroll");
    parts.find(grid_, column + "Scroll/Grid");
    parts.find(detail_, "Detail");
    const std::string card = "Detail/Center/Card/Column/";
    parts.find(detail_picture_, card + "Picture");
    parts.find(detail_caption_, card + "Caption");
    parts.find(detail_tags_, card + "InFrame");
    parts.find(delete_button_, card + "Buttons/Delete");
    parts.find(detail_close_button_, card + "Buttons/Close");
}

// Connects each signal once for the album's lifetime, so it must not run again, or each press
// would be handled twice.
void Album::wire() {
    detail_->hide();
    camera_button_->pressed.connect(this, [this] { go_to_camera(); });
    close_button_->pressed.connect(this, [this] { close(); });
    layer()->dismissed.connect(this, [this] { close(); });
    delete_button_->pressed.connect(this, [this] { delete_shown(); });
    detail_close_button_->pressed.connect(this, [this] { show_detail(-1); });
    // The detail view may be a plain control; only a ModalLayer has a dismissed signal to connect.
    if (auto* backdrop = dynamic_cast<engine::ModalLayer*>(detail_))
        backdrop->dismissed.connect(this, [this] { show_detail(-1); });
    // A closed album ignores new photos and language changes, because open() rebuilds the grid
    // anyway.
    services_.photo_system().photo_taken.connect(this, [this](const Record&) {
        if (is_open()) rebuild();
    });
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        if (is_open()) rebuild();
    });
}

// Rebuilds before showing, so that changes ignored while the album was closed are in the grid when
// it appears.
void Album::open() {
    if (!wired()) return;
    rebuild();
    show_layer();
}

// Drops the detail view first, so that the next open() starts on the grid with no photo selected
// for deletion.
void Album::close() {
    if (!wired()) return;
    show_detail(-1);
    hide_layer();
}

// The album closes before the camera opens, so the two panels are not up together. Outside a scene
// tree there is no group to search, and the call ends after closing.
void Album::go_to_camera() {
    close();
    if (!tree()) return;
    if (auto* camera = tree()->first_in_group<OpenablePanel>("photo_mode")) camera->open();
}

// Empties the grid and builds it again instead of patching it, since each card keeps the index it
// was made with. With no photos the empty line takes the place of the scroll area.
void Album::rebuild() {
    if (!wired()) return;
    while (!grid_->children().empty()) grid_->remove_child(grid_->children().back().get());
    const Record photos = services_.photo_system().get_photos();
    const PhotoLines lines(services_);
    count_->set_text(lines.count(photos.size()));
    empty_->set_text(lines.tr(EMPTY_LINE));
    empty_->set_visible(photos.empty());
    scroll_->set_visible(!photos.empty());
    for (std::size_t i = 0; i < photos.size(); ++i) add_card(static_cast<int>(i), photos[i]);
}

// Without a gui there is no texture cache, and the thumbnail store is handed null. A card given an
// invalid thumbnail shows the unavailable line instead.
void Album::add_card(int index, const Record& entry) {
    const PhotoLines lines(services_);
    engine::TextureCache* textures = gui() ? gui()->textures() : nullptr;
    auto* card =
        grid_->make_child<AlbumCard>(index, thumbs_.get(entry, textures),
                                     AlbumCardLines{lines.caption(entry), lines.in_frame(entry),
                                                    lines.tr(PhotoLines::UNAVAILABLE)},
                                     services_.touch_scroll());
    card->tapped.connect(this, [this](int at) { show_detail(at); });
}

// Any index outside the list closes the view: with three photos, 0 to 2 open one, while -1 and 3
// hide it and reset detail_index_ to -1.
void Album::show_detail(int index) {
    if (!wired()) return;
    const Record photos = services_.photo_system().get_photos();
    if (index < 0 || static_cast<std::size_t>(index) >= photos.size()) {
        detail_index_ = -1;
        detail_->hide();
        return;
    }
    detail_index_ = index;
    const Record& entry = photos[static_cast<std::size_t>(index)];
    const PhotoLines lines(services_);
    engine::TextureCache* textures = gui() ? gui()->textures() : nullptr;
    detail_picture_->set_texture(textures ? services_.photo_system().load_texture(entry, *textures)
                                          : engine::TextureRegion{});
    // A photo whose picture did not load still opens, with its caption and tags but no image, so
    // it can still be deleted.
    detail_picture_->set_visible(detail_picture_->texture().valid());
    detail_caption_->set_text(lines.caption(entry));
    const std::string tags = lines.in_frame(entry);
    detail_tags_->set_text(tags);
    detail_tags_->set_visible(!tags.empty());
    // A modal layer is raised with popup(), any other control is merely shown.
    if (auto* backdrop = dynamic_cast<engine::ModalLayer*>(detail_)) {
        backdrop->popup();
    } else {
        detail_->show();
    }
}

// The file name must be read and its thumbnail forgotten before the photo is deleted, since
// afterwards the index names another photo. For the same reason the detail view closes: after
// deleting photo 1, the old photo 2 sits at 1, and a second press would remove it.
void Album::delete_shown() {
    if (detail_index_ < 0) return;
    const Record photos = services_.photo_system().get_photos();
    if (static_cast<std::size_t>(detail_index_) < photos.size())
        thumbs_.forget(record_text(photos[static_cast<std::size_t>(detail_index_)], "file"));
    services_.photo_system().delete_photo(detail_index_);
    show_detail(-1);
    rebuild();
}

bool Album::automation_call(std::string_view action, std::string_view argument) {
    if (action == "open") {
        open();
    } else if (action == "close") {
        close();
    } else if (action == "camera") {
        go_to_camera();
    } else if (action == "detail") {
        // Text that is not a number leaves the index at -1, which closes the detail view.
        int index = -1;
        std::from_chars(argument.data(), argument.data() + argument.size(), index);
        show_detail(index);
    } else if (action == "delete") {
        delete_shown();
    } else {
        return false;
    }
    return true;
}

// The count is that of the cards last built, not of the stored photos. The picture size is read
// from the texture still set, which closing the detail view does not clear.
std::optional<std::string> Album::automation_property(std::string_view name) const {
    if (name == "count") return std::to_string(grid_ ? grid_->children().size() : 0);
    if (name == "detail") return std::to_string(detail_index_);
    if (name == "files_read") return std::to_string(thumbs_.files_read());
    if (name == "picture" && detail_picture_) {
        const engine::Vec2 size = detail_picture_->texture().size();
        return std::to_string(static_cast<int>(size.x)) + "x" +
               std::to_string(static_cast<int>(size.y));
    }
    // The digits follow the six characters of the prefix, so "photo:2" reads index 2. A missing or
    // out-of-range index answers with an empty string; guests are joined by commas without spaces.
    if (name.starts_with("photo:")) {
        int index = -1;
        const std::string_view at = name.substr(6);
        std::from_chars(at.data(), at.data() + at.size(), index);
        const Record photos = services_.photo_system().get_photos();
        if (index < 0 || static_cast<std::size_t>(index) >= photos.size()) return "";
        const Record& entry = photos[static_cast<std::size_t>(index)];
        std::string guests;
        for (const std::string& id : record_texts(entry, "characters"))
            guests += (guests.empty() ? "" : ",") + id;
        return record_text(entry, "file") + " day " + std::to_string(record_int(entry, "day")) +
               " " + record_text(entry, "season") + " " + record_text(entry, "area") + " " + guests;
    }
    return ModalPanel::automation_property(name);
}

}  // namespace game
