#pragma once
// The reading nook's bookshelf: a fixed piece of the nook's scene that shows the mess on
// the floor (its loose books, in the depth-sorted group "LooseBooks" beside it) and on the
// shelf (a stage picture in place of its tidy "Shelf" picture), takes presses on books,
// hiding spots and itself before the room does, and runs the chore's rules each frame.

#include "engine/core/automatable.h"
#include "engine/core/node_2d.h"
#include "engine/render/texture.h"
#include "game/cafe/bookshelf_cabinet.h"
#include "game/cafe/bookshelf_chore.h"
#include "game/cafe/room_prop.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class TextureCache;
}  // namespace engine

namespace game {

class CafeRoom;
class LooseBookPicture;
class Player;
class Services;

class NookBookshelf : public engine::Node2D,
                      public RoomProp,
                      public engine::Automatable,
                      private ChoreDoings {
  public:
    static constexpr const char* SHELF_NODE = "Shelf";
    static constexpr const char* BOOKS_NODE = "LooseBooks";
    static constexpr const char* BOOKS_DIR = "assets/sprites/books/";
    static constexpr const char* TIDY_PICTURE = "nook_bookshelf";
    static constexpr int STAGES = 3;
    static constexpr uint64_t SCATTER_SEED = 0x6e6f6f6b;
    static constexpr engine::Vec2 SEARCH_HINT_AT{0.0f, -56.0f};

    explicit NookBookshelf(engine::TextureCache* textures = nullptr);
    ~NookBookshelf() override;

    bool covers_press(engine::Vec2 world_point) const override;
    void take_press(engine::Vec2 world_point) override;
    void press_elsewhere() override { chore_.press_elsewhere(); }

    // "mess", "messy", "carried", "stage", "goal" (none, book, search, shelf) and "books"
    // (the serials on the floor, comma-separated, a hidden one marked "h"); "book:N",
    // where book N lies ("x,y").
    engine::Rect2 automation_rect() const override;
    std::optional<std::string> automation_property(std::string_view name) const override;
    // "mess N": the mess as guests would have left it, held between 0 and its maximum.
    bool automation_call(std::string_view action, std::string_view argument) override;

    void process(double dt) override;
    void draw(engine::Canvas& canvas) override;

  protected:
    void ready() override;
    void enter_tree() override;
    void exit_tree() override;

  private:
    NookRead read() const;
    void refresh_layout();
    void refresh_spots();
    void show_books();
    void show_stage();
    void show_own_look(int mess, const std::string& stage_name);
    void show_hints();
    engine::TextureRegion picture(const std::string& name) const;
    bool picture_exists(const std::string& name) const;

    void walk_to(engine::Vec2 point) override;
    void stop() override;
    void play(const std::string& sound, float pitch) override;
    void toast(const BoardText& text) override;
    void award(const std::string& action, int bonus) override;
    void shelved(int count) override;
    void carrying(int count) override;

    struct Spot {
        const engine::Node* node = nullptr;
        std::weak_ptr<void> life;
        int id = 0;
    };

    engine::TextureCache* textures_ = nullptr;
    Services* services_ = nullptr;
    CafeRoom* room_ = nullptr;
    engine::Node2D* books_node_ = nullptr;
    engine::Sprite* shelf_ = nullptr;
    BookshelfChore chore_;
    std::vector<Spot> spots_;
    std::vector<int> hinted_ids_;
    int next_spot_id_ = 1;
    bool was_shown_ = false;
    std::optional<int> drawn_mess_;
    // The tidy look, kept from the first time a stage picture replaces it.
    std::optional<engine::TextureRegion> tidy_picture_;
    engine::Vec2 tidy_offset_;
    std::optional<engine::Vec2> stage_shift_;
    // Without a "Shelf" picture: the picture drawn here, else the drawn cabinet.
    engine::TextureRegion own_picture_;
    std::optional<DrawnCabinet> cabinet_;
};

}  // namespace game
