#pragma once
// The album: the story's photos as a grid of thumbnails, newest first, each with its
// day, season and room and the guests in frame; a tap opens the photo large, where it
// can be deleted. Its camera button goes back to photo mode. Built over
// "scenes/ui/album.json"; joins "album_panel" and starts closed. While open it holds
// the day and rebuilds the grid on every new photo.

#include "game/ui/modal_panel.h"
#include "game/ui/photo_thumbs.h"
#include "game/world/openable_panel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Label;
class FlowContainer;
class TextureRect;
class ScrollContainer;
}  // namespace engine

namespace game {

class Services;

class Album : public ModalPanel, public OpenablePanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/album.json";
    static constexpr const char* GROUP = "album_panel";
    static constexpr const char* EMPTY_LINE = "No photos yet — press the camera to take one.";

    Album(Services& services, std::unique_ptr<engine::Control> layout);
    ~Album() override;

    void open() override;
    void close();
    void rebuild();
    // -1 closes it.
    void show_detail(int index);
    int detail_index() const { return detail_index_; }
    void delete_shown();

    const PhotoThumbs& thumbs() const { return thumbs_; }
    engine::FlowContainer* grid() const { return grid_; }

    // "open", "close", "camera", "detail" <index>, "delete".
    bool automation_call(std::string_view action, std::string_view argument) override;
    // "count" (cards), "detail" (the shown index), "files_read", "picture" (the shown
    // photo's WxH), "photo:<index>" (the album's record: file, day, season, area, guests).
    std::optional<std::string> automation_property(std::string_view name) const override;

  private:
    void find_card_parts(LayoutParts& parts) override;
    void wire();
    void add_card(int index, const Record& entry);
    void go_to_camera();

    Services& services_;
    PhotoThumbs thumbs_;
    engine::Label* count_ = nullptr;
    engine::Label* empty_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::FlowContainer* grid_ = nullptr;
    engine::Button* camera_button_ = nullptr;
    engine::Button* close_button_ = nullptr;
    engine::Control* detail_ = nullptr;
    engine::TextureRect* detail_picture_ = nullptr;
    engine::Label* detail_caption_ = nullptr;
    engine::Label* detail_tags_ = nullptr;
    engine::Button* delete_button_ = nullptr;
    engine::Button* detail_close_button_ = nullptr;
    int detail_index_ = -1;
};

}  // namespace game
