// Renders the controls gallery scene headless in landscape, in portrait and
// in Chinese, and writes ui_gallery_{landscape,portrait,zh}.png to the build
// folder for people to look at; the checks hold what a glance could miss:
// nothing spills off the canvas, rows do not overlap, the theme is applied
// and every text went through the translation hook.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/text/text_engine.h"
#include "engine/ui/button.h"
#include "engine/ui/file_dialog.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"
#include "engine/ui/ui_types.h"
#include "tests/engine/visual/offscreen_canvas.h"

namespace engine {
namespace {

// Node paths in the tests, such as "Margin/Page/Cards/List/Column/Scroll", start at this scene's
// root, so moving or renaming a node in the scene breaks the look-ups here.
constexpr const char* SCENE = "scenes/tests/ui_gallery.json";

using test::env_path;
using test::Shot;

// The gallery's texts as the Chinese table would give them.
const std::map<std::string, std::string, std::less<>>& chinese() {
    // Keys must match the source text byte for byte, markup included. No Chinese value may also be
    // a key, since the label test takes any shown text found among the keys for untranslated
    // English.
    static const std::map<std::string, std::string, std::less<>> zh{
        {"Bramblewick controls", "荆棘村控件"},
        {"Every control in the café look", "咖啡馆风格的全部控件"},
        {"Buttons", "按钮"},
        {"Serve", "上菜"},
        {"Brew", "冲泡"},
        {"Sold out", "售罄"},
        {"Drinks", "饮品"},
        {"Cakes", "蛋糕"},
        {"Decor", "装饰"},
        {"Music on", "音乐开"},
        {"Hints", "提示"},
        {"Oat latte", "燕麦拿铁"},
        {"Labels", "文字"},
        {"Honey oat latte", "蜂蜜燕麦拿铁"},
        {"A warm cup with a drizzle of wildflower honey.", "一杯温暖的饮品，淋上野花蜂蜜。"},
        {"Mabel", "梅布尔"},
        {"hedgehog", "刺猬"},
        {"A plain label", "普通文字"},
        {"A label cut short with an ellipsis at its width",
         "这段文字太长了，会在宽度处用省略号截断"},
        {"Tickets and chips", "订单与标签"},
        {"Order board", "订单板"},
        {"Mabel · Oat latte", "梅布尔 · 燕麦拿铁"},
        {"Waiting for her cup", "正在等她的饮品"},
        {"milk", "牛奶"},
        {"honey", "蜂蜜"},
        {"★ favourite", "★ 最爱"},
        {"Settings", "设置"},
        {"Music", "音乐"},
        {"Sounds", "音效"},
        {"Your name", "你的名字"},
        {"Scrolling list", "滚动列表"},
        {"Cinnamon bun", "肉桂卷"},
        {"Berry tart", "莓果挞"},
        {"Mint tea", "薄荷茶"},
        {"Honey cake", "蜂蜜蛋糕"},
        {"Cocoa", "可可"},
        {"Scone", "司康"},
        {"Lemonade", "柠檬水"},
        {"Rich text", "富文本"},
        {"[b]Mabel[/b] says the [i]honey[/i] is [color=#9c3d5c]just right[/color] today, and asks "
         "for a second cup.",
         "[b]梅布尔[/b]说今天的[i]蜂蜜[/i][color=#9c3d5c]刚刚好[/color]，还想再来一杯。"},
        {"Sell the teapot?", "卖掉茶壶吗？"},
        {"It goes back to the shop for 12 coins.", "它会以 12 枚金币退回商店。"},
        {"Sell", "卖掉"},
        {"Keep", "留着"},
        {"Bring in a story", "带入一个故事"},
        {"Bramblewick story", "Bramblewick 故事"},
        {"All files", "所有文件"},
        {"Cancel", "取消"},
        {"Save", "保存"},
    };
    return zh;
}

// A small cup as a button icon, until the art lands: a pixel picture made here.
Image cup_icon() {
    // Colours are packed red, green, blue, alpha from the top byte down, so a pixel left at 0 is
    // fully transparent.
    Image img(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The cup is 10 pixels wide and 9 tall, with (2, 13) and (11, 13) left out to round
            // its foot.
            bool body = x >= 2 && x <= 11 && y >= 5 && y <= 13 && !(y == 13 && (x == 2 || x == 11));
            bool handle = (x == 12 || x == 14) && y >= 7 && y <= 10;
            // Column 13 is filled at rows 7 and 10 only, which leaves the handle's hole open at
            // rows 8 and 9.
            bool handle_ends = x == 13 && (y == 7 || y == 10);
            bool steam = (x == 5 || x == 8) && (y == 1 || y == 3);
            bool steam_mid = (x == 6 || x == 9) && y == 2;
            uint32_t c = 0;
            if (body || handle || handle_ends) c = 0x7a523bff;
            // The rim must come after the body colour, because row 5 is part of the body and the
            // later assignment wins.
            if (body && y == 5) c = 0xc98f5aff;
            if (steam || steam_mid) c = 0xd96f8fff;
            img.set_rgba8(x, y, c);
        }
    return img;
}

// Each test gets a fresh canvas and tree at its shot's size. The tree owns the Gui, the canvas
// layer and the gallery; the raw pointers here only borrow.
class UiGallery : public testing::TestWithParam<Shot> {
  protected:
    // Types are registered before the loader builds nodes from them, and the Gui has its theme,
    // text engine and canvas size before the gallery joins the tree.
    void SetUp() override {
        const Shot& shot = GetParam();
        register_scene_types(types_);
        register_ui_types(types_);

        tree_ = std::make_unique<SceneTree>();
        gui_ = tree_->root()->make_child<Gui>();
        gui_->set_theme(Theme::load(content_));
        gui_->set_measurer(&text_->measurer());
        gui_->set_text_engine(text_);
        gui_->set_textures(textures_);
        gui_->set_canvas_size({static_cast<float>(shot.w), static_cast<float>(shot.h)});
        gui_->set_translation(&translation_);
        if (shot.zh)
            translation_.set_lookup([](std::string_view s) {
                // The map's std::less<> lets find take the string_view without building a string.
                // A text with no entry comes back unchanged.
                auto it = chinese().find(s);
                return it == chinese().end() ? std::string(s) : it->second;
            });
        auto* layer = tree_->root()->make_child<CanvasLayer>("Ui");
        SceneLoader loader(types_, content_);
        gallery_ = static_cast<Control*>(layer->add_child(loader.instance_as<Control>(SCENE)));
        // A gallery that failed to load is passed over here, so that the tests' own ASSERT_NE
        // reports it instead of a crash in SetUp.
        if (auto* brew = gallery_ ? gallery_->get_node_as<Button>(
                                        "Margin/Page/Cards/Buttons/Column/Main/Brew")
                                  : nullptr)
            brew->set_icon(textures_->from_image(cup_icon()));
    }
    // The tree goes first, while the canvas, text engine, textures and translation its Gui points
    // to are still alive.
    void TearDown() override { tree_.reset(); }

    Image render() {
        // The tests read rects and texts as these three frames leave them, so they call render()
        // before checking anything laid out.
        for (int i = 0; i < 3; ++i) tree_->frame(1.0 / 60.0);
        canvas_->clear(Color(0.93f, 0.88f, 0.80f, 1));
        renderer_tree_.draw(*tree_, *canvas_);
        canvas_->flush();
        return canvas_->read_pixels();
    }

    // Walks depth first, parent before children. A node that is hidden or no Control is not
    // reported, but its children are still visited.
    template <class Fn>
    void each_control(Node* n, Fn&& fn) {
        if (auto* c = dynamic_cast<Control*>(n); c && c->is_visible_in_tree()) fn(*c);
        for (const auto& child : n->children()) each_control(child.get(), fn);
    }

    // Must stay the first member: the initialisers below call into it, and members are built in
    // order of declaration.
    test::OffscreenCanvas screen_{GetParam().w, GetParam().h};
    const Content& content_ = screen_.content();
    Canvas* canvas_ = &screen_.canvas();
    TextEngine* text_ = &screen_.text();
    TextureCache* textures_ = &screen_.textures();
    TypeRegistry types_;
    Translation translation_;
    std::unique_ptr<SceneTree> tree_;
    Gui* gui_ = nullptr;
    Control* gallery_ = nullptr;
    TreeRenderer renderer_tree_;
};

TEST_P(UiGallery, RendersEveryControlInsideTheCanvas) {
    const Shot& shot = GetParam();
    ASSERT_NE(gallery_, nullptr) << "the gallery scene did not load";
    Image image = render();
    std::filesystem::path out = env_path("BW_BUILD_DIR") / shot.file;
    ASSERT_TRUE(image.save_png(out.string())) << out;

    // Everything outside the scrolling list stays on the canvas.
    Rect2 canvas{0, 0, static_cast<float>(shot.w), static_cast<float>(shot.h)};
    auto* list = gallery_->get_node_as<Control>("Margin/Page/Cards/List/Column/Scroll");
    ASSERT_NE(list, nullptr);
    each_control(gallery_, [&](Control& c) {
        if (list->is_ancestor_of(&c)) return;
        Rect2 r = c.global_rect();
        // The right and bottom edges get half a pixel for rounding: on a 1280 wide canvas an end
        // at 1280.5 passes and 1280.6 fails. The left and top get none.
        EXPECT_TRUE(r.position.x >= 0 && r.position.y >= 0 && r.end().x <= canvas.end().x + 0.5f &&
                    r.end().y <= canvas.end().y + 0.5f)
            << c.get_path() << " at " << r.position.x << "," << r.position.y << " " << r.size.x
            << "×" << r.size.y;
    });

    // Buttons side by side in a row never overlap.
    auto* row = gallery_->get_node_as<Control>("Margin/Page/Cards/Buttons/Column/Main");
    ASSERT_NE(row, nullptr);
    // Relies on the scene's order, Serve first and Brew second; the casts are unchecked.
    Rect2 serve = static_cast<Control*>(row->get_child(0))->global_rect();
    Rect2 brew = static_cast<Control*>(row->get_child(1))->global_rect();
    EXPECT_LE(serve.end().x, brew.position.x);
    auto* brew_button = static_cast<Button*>(row->get_child(1));
    EXPECT_TRUE(brew_button->icon().valid());
    // Room for the 16 pixel icon plus 6 pixels per byte of text: "Brew" needs at least 16 + 4 × 6
    // = 40.
    EXPECT_GE(brew.size.x, 16 + brew_button->shown_text().size() * 6.0f);

    // The main action wears the theme's rose.
    Vec2 at = serve.position + Vec2{4, serve.size.y * 0.5f};
    uint32_t px = image.get_rgba8(static_cast<int>(at.x), static_cast<int>(at.y));
    int r = (px >> 24) & 0xff, g = (px >> 16) & 0xff;
    // Both bounds are needed. The cleared background is about (237, 224, 204), which passes on red
    // and fails on green.
    EXPECT_GT(r, 180);
    EXPECT_LT(g, 140);
}

TEST_P(UiGallery, TextsGoThroughTheTranslationHook) {
    const Shot& shot = GetParam();
    ASSERT_NE(gallery_, nullptr);
    // The picture is dropped; the call is made for the frames it runs.
    render();
    int shown = 0;
    each_control(gallery_, [&](Control& c) {
        std::string text = c.automation_text();
        if (text.empty() || !dynamic_cast<Label*>(&c)) return;
        ++shown;
        // In Chinese no label may still show an English source text.
        if (shot.zh) {
            EXPECT_EQ(chinese().count(text), 0u) << c.get_path() << " shows \"" << text << "\"";
        }
    });
    // Keeps the test from passing on an empty walk, where no label would have been checked.
    EXPECT_GT(shown, 10);
}

// The in-game file picker over a small fixed folder, in the same three shots
// (ui_file_dialog_*.png): its plate, rows and buttons stay inside the screen.
TEST_P(UiGallery, FileDialogFitsTheScreen) {
    const Shot& shot = GetParam();
    ASSERT_NE(gallery_, nullptr);
    std::filesystem::path folder = env_path("BW_BUILD_DIR") / "ui_file_dialog_fixture";
    // An existing folder is no error and the files are rewritten, so the test can run again in the
    // same build folder.
    std::filesystem::create_directories(folder / "Stories");
    for (const char* f : {"bramblewick-day-3.bwick", "notes.txt", "photo.png"})
        std::ofstream(folder / f) << "x";
    auto* dialog = gallery_->get_parent()->make_child<FileDialog>("Files");
    dialog->set_title("Bring in a story");
    dialog->set_filters({{"Bramblewick story", {"*.bwick", "*.txt"}}, {"All files", {"*.*"}}});
    dialog->set_folder(folder);
    dialog->set_mode(FileDialogMode::SAVE);
    dialog->set_file_name("bramblewick-day-4.bwick");
    dialog->popup();
    Image image = render();
    // The first 10 characters are "ui_gallery", so "ui_gallery_zh.png" becomes
    // "ui_file_dialog_zh.png". Every shot's file name must start that way.
    std::string name = std::string(shot.file).replace(0, 10, "ui_file_dialog");
    ASSERT_TRUE(image.save_png((env_path("BW_BUILD_DIR") / name).string()));
    // The Stories folder, the .bwick file and the .txt file; photo.png matches neither pattern of
    // the first filter.
    EXPECT_EQ(dialog->entries().size(), 3u);
    Rect2 plate = dialog->get_node_as<Control>("Plate")->global_rect();
    auto* list = dialog->get_node_as<Control>("Plate/Column/List");
    each_control(dialog, [&](Control& c) {
        // The dialog holds the plate, so it is not measured against it, and neither are the rows
        // inside the list.
        if (&c == dialog || list->is_ancestor_of(&c)) return;
        Rect2 r = c.global_rect();
        EXPECT_TRUE(r.position.x >= plate.position.x && r.end().x <= plate.end().x + 0.5f &&
                    r.position.y >= plate.position.y && r.end().y <= plate.end().y + 0.5f)
            << c.get_path();
    });
}

INSTANTIATE_TEST_SUITE_P(Shots, UiGallery,
                         testing::Values(Shot{"ui_gallery_landscape.png", 1280, 720, false},
                                         Shot{"ui_gallery_portrait.png", 720, 1280, false},
                                         Shot{"ui_gallery_zh.png", 1280, 720, true}),
                         [](const testing::TestParamInfo<Shot>& info) {
                             std::string f = info.param.file;
                             // Drops the 11 characters of "ui_gallery_" and the 4 of ".png":
                             // "ui_gallery_zh.png" has 17, leaving the 2 of "zh". GoogleTest needs
                             // these names unique.
                             return f.substr(11, f.size() - 15);
                         });

}  // namespace
}  // namespace engine
