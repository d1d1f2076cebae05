// Renders a conversation headless in landscape, in portrait and in Chinese,
// and writes dialogue_{landscape,portrait,zh}.png to the build folder for
// people to look at; the checks hold what a glance could miss: the box, its
// plate and the choices stay on the canvas and clear of one another, the
// plate wears the speaker's colour and a pixel portrait is drawn whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/dialogue/choice_layer.h"
#include "engine/dialogue/dialogue_portrait.h"
#include "engine/dialogue/dialogue_runner.h"
#include "engine/dialogue/dialogue_text_box.h"
#include "engine/dialogue/name_plate.h"
#include "engine/render/canvas.h"
#include "engine/render/tree_renderer.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "tests/engine/visual/offscreen_canvas.h"

namespace engine {
namespace {

using test::env_path;
using test::Shot;

// A drawn stand-in for a character without a picture: a disc in its colour.
class DiscPortrait : public DialoguePortrait {
  public:
    void update_portrait(const CharacterEntry* entry, std::string_view) override {
        // Without an entry the disc takes the colour a default CharacterEntry has.
        color_ = entry ? entry->color : CharacterEntry{}.color;
        queue_redraw();
    }
    // Must match the outer disc in draw_control: centre (0, -150) and radius 130 give x from -130
    // to 130 and y from -280 to -20.
    Rect2 covered_rect() const override { return {-130, -280, 260, 260}; }
    void draw_control(Canvas& canvas) override {
        // The darker disc goes first; the smaller one over it leaves a rim 10 wide.
        canvas.draw_circle({0, -150}, 130, color_.lerp(Color(0, 0, 0, 1), 0.35f));
        canvas.draw_circle({0, -150}, 120, color_);
    }

  private:
    Color color_;
};

class DialogueGallery : public testing::TestWithParam<Shot> {
  protected:
    // Theme, measurer, text engine, textures and canvas size are all set on the Gui before the
    // dialogue nodes join the tree.
    void SetUp() override {
        const Shot& shot = GetParam();
        tree_ = std::make_unique<SceneTree>();
        gui_ = tree_->root()->make_child<Gui>();
        gui_->set_theme(Theme::load(screen_.content()));
        gui_->set_measurer(&screen_.text().measurer());
        gui_->set_text_engine(&screen_.text());
        gui_->set_textures(&screen_.textures());
        gui_->set_canvas_size({static_cast<float>(shot.w), static_cast<float>(shot.h)});
        auto* layer = tree_->root()->make_child<CanvasLayer>("Dialogue");
        runner_ = layer->make_child<DialogueRunner>();
        runner_->text_box()->set_fallback_portrait(std::make_unique<DiscPortrait>());
        // The first name is the one the scripts use before the colon, in Chinese too; only the
        // second, displayed name changes with the language.
        CharacterEntry mochi{"Mochi",
                             shot.zh ? "麻糬" : "Mochi",
                             Color(0.72f, 0.58f, 0.42f),
                             {{"default", {"assets/sprites/portraits/mochi.png"}}}};
        CharacterEntry bram{"Old Bram",
                            shot.zh ? "老布拉姆" : "Old Bram",
                            Color(0.55f, 0.4f, 0.3f),
                            {{"default", {""}}}};
        runner_->characters().add(mochi);
        runner_->characters().add(bram);
    }
    // The tree holds pictures from the screen's texture cache, so it goes first. gui_ and runner_
    // point into the tree and are dead after this.
    void TearDown() override { tree_.reset(); }

    // Moves the conversation on before it draws, so two calls in one test show different moments.
    // Rectangles read after a call are those of the frame just drawn.
    Image render(const char* name) {
        for (int i = 0; i < 3; ++i) tree_->frame(1.0 / 60.0);
        Canvas& canvas = screen_.canvas();
        canvas.clear(Color(0.55f, 0.62f, 0.5f, 1));
        renderer_.draw(*tree_, canvas);
        canvas.flush();
        Image image = canvas.read_pixels();
        std::string file = GetParam().file;
        // Puts the name before the extension: "dialogue_zh.png" with "line" becomes
        // "dialogue_zh_line.png". The shot's file has to contain ".png", or replace throws on the
        // npos position.
        file.replace(file.find(".png"), 4, std::string("_") + name + ".png");
        // A failed save is reported, but the image is still returned so the pixel checks can run.
        EXPECT_TRUE(image.save_png((env_path("BW_BUILD_DIR") / file).string())) << file;
        return image;
    }

    void expect_on_canvas(const Control& c) const {
        const Shot& shot = GetParam();
        Rect2 r = c.global_rect();
        // The right and bottom edges get half a pixel of slack for fractional layout; the left and
        // top edges get none.
        EXPECT_TRUE(r.position.x >= 0 && r.position.y >= 0 && r.end().x <= shot.w + 0.5f &&
                    r.end().y <= shot.h + 0.5f)
            << c.get_path() << " at " << r.position.x << "," << r.position.y << " " << r.size.x
            << "×" << r.size.y;
    }

    // Declared before the tree so that it is also destroyed after it. Its size comes from the test
    // parameter, which gtest sets before it constructs the fixture.
    test::OffscreenCanvas screen_{GetParam().w, GetParam().h};
    std::unique_ptr<SceneTree> tree_;
    Gui* gui_ = nullptr;
    DialogueRunner* runner_ = nullptr;
    TreeRenderer renderer_;
};

TEST_P(DialogueGallery, ALineWithItsPictureAndPlate) {
    const bool zh = GetParam().zh;
    runner_->start(
        zh ? "Mochi: 你又为我把水壶烧上了。外面下着雨，屋里却这么暖和——谢谢你，小店长。\n"
           : "Mochi: You kept the kettle on for me again. It's pouring out there, "
             "and in here it's warm as toast: thank you, friend.\n");
    // Part way in, the words already stand where the whole line puts them.
    runner_->text_box()->set_reveal_speed(1800);
    // Saved for viewing only; the checks below use the finished line.
    render("reveal");
    runner_->text_box()->finish_reveal();
    Image image = render("line");
    DialogueTextBox* box = runner_->text_box();
    expect_on_canvas(*box);
    expect_on_canvas(*box->name_plate());
    // An assertion rather than an expectation, because the following lines dereference the
    // portrait.
    ASSERT_NE(box->portrait(), nullptr);
    EXPECT_FLOAT_EQ(box->portrait()->scale().x, 2.0f) << "the 64 px picture doubled";
    Rect2 picture = box->portrait()->global_rect();
    EXPECT_FLOAT_EQ(picture.size.x, 128.0f);
    // The intersection equals the picture only when no part of the picture lies outside the box.
    EXPECT_TRUE(box->global_rect().intersection(picture) == picture)
        << "the picture sits in the box";

    // The plate wears Mochi's colour (184, 148, 107).
    Rect2 plate = box->name_plate()->global_rect();
    // Samples the plate 6 pixels in from its left edge at half height. get_rgba8 packs red into
    // the top byte and green into the next, hence the shifts by 24 and 16.
    uint32_t px =
        image.get_rgba8(static_cast<int>(plate.position.x + 6), static_cast<int>(plate.center().y));
    // Mochi's red of 0.72 is 0.72 × 255 = 183.6, so about 184, and the green of 0.58 gives about
    // 148. The tolerance of 3 covers rounding.
    EXPECT_NEAR(static_cast<int>((px >> 24) & 0xff), 184, 3);
    EXPECT_NEAR(static_cast<int>((px >> 16) & 0xff), 148, 3);
}

TEST_P(DialogueGallery, AQuestionWithItsChoices) {
    const bool zh = GetParam().zh;
    // Each line that starts with a dash becomes one choice, so both languages must keep four of
    // them for the count below.
    runner_->start(
        zh ? "\"Old Bram\": 嗯，{player}？怎么了？\n- 你喜欢什么？\n- 今天天气真怪，是吧？\n"
             "- 这个季节你过得怎么样？\n- 今天就到这里。\n"
           : "\"Old Bram\": Yes, friend? What is it?\n- What do you like?\n"
             "- Some weather today, isn't it?\n- How are you finding the season?\n"
             "- That's all for now.\n");
    // Completes the question at once, so the choices can be checked without waiting for the text
    // to appear.
    runner_->text_box()->finish_reveal();
    render("choices");
    ChoiceLayer* layer = runner_->choice_layer();
    ASSERT_EQ(layer->offered().size(), 4u);
    const Rect2 box = runner_->text_box()->global_rect();
    const Rect2 plate = runner_->text_box()->name_plate()->global_rect();
    // Starts above the canvas so that a first button at y 0 would pass. The loop then expects the
    // offered buttons in order from top to bottom, each starting no higher than the previous one
    // ends.
    float last_bottom = -1;
    for (Button* b : layer->offered()) {
        expect_on_canvas(*b);
        Rect2 r = b->global_rect();
        EXPECT_LE(r.end().y, plate.position.y) << b->get_path() << " covers the plate";
        // Checked apart from the plate, so the choices must clear the top of the box wherever the
        // plate sits.
        EXPECT_LE(r.end().y, box.position.y);
        EXPECT_GE(r.position.y, last_bottom) << "buttons overlap";
        last_bottom = r.end().y;
    }
    ASSERT_NE(runner_->text_box()->portrait(), nullptr);
    // At half scale the disc's cover of 260 comes to 130, close to the 128 of the doubled picture
    // in the other test.
    EXPECT_FLOAT_EQ(runner_->text_box()->portrait()->scale().x, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Shots, DialogueGallery,
                         testing::Values(Shot{"dialogue_landscape.png", 1280, 720, false},
                                         Shot{"dialogue_portrait.png", 720, 1280, false},
                                         Shot{"dialogue_zh.png", 1280, 720, true}),
                         [](const testing::TestParamInfo<Shot>& info) {
                             std::string f = info.param.file;
                             // Cuts the 9 characters of "dialogue_" and the 4 of ".png", 13 in
                             // all: "dialogue_landscape.png" has 22, which leaves the 9 of
                             // "landscape". gtest accepts only letters, digits and underscores in
                             // these names and needs them unique, so a new shot's file must follow
                             // the same pattern.
                             return f.substr(9, f.size() - 13);
                         });

}  // namespace
}  // namespace engine
