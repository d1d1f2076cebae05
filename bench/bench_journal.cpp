// The journal's pages rebuilt over the shipped cast and menu, as the game screen shows
// them (the book from its stored layout, the theme, real fonts and pictures): the guest
// profile with every guest listed, the story spread on a told story, the drinks
// and food pages with every recipe and secret item, the skills page with its node tiles,
// and a language switch with the book open on the drinks page, each laid out afterwards.
// Goal: each under 8 ms. The floor, measured in the same run, is a spread of plain cards
// made and laid out by the toolkit alone; report the cases as ratios to it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/screen_rig.h"
#include "engine/render/canvas.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/ui/journal/journal.h"
#include "game/ui/journal/journal_page.h"

namespace {

using namespace engine;

constexpr int W = 1280, H = 720;

class JournalRig : public bench::ScreenRig {
  public:
    JournalRig(SceneTree& tree, const Content& content, TextEngine& text, TextureCache& textures)
        : ScreenRig(tree, content, text, textures, 29, "bw_bench_journal") {
        journal_ = add_panel<game::Journal>();
        journal_->set_size({W, H});
        // Half the cast met, every secret item unlocked and a third of them told.
        game::RelationshipSystem& relationships = services_->relationship_system();
        for (const char* id : {"mochi", "clover", "pip", "bram", "hazel", "rue", "nim", "sable"})
            relationships.add_points(id, 45);
        services_->game_state().add_skill_xp("barista", 200);
        services_->storybook_system().unlock_story("mochi", "mochi_10");
        services_->storybook_system().unlock_story("mochi", "mochi_20");
        tree.frame(FRAME);
    }
    game::Journal& journal() { return *journal_; }
    game::Locale& locale() { return services_->locale(); }
    engine::Gui* gui() { return journal_->gui(); }

  private:
    game::Journal* journal_ = nullptr;
};

struct Screen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    Content content{Content::find_root({})};
    std::unique_ptr<Canvas> canvas = renderer ? std::make_unique<Canvas>(renderer) : nullptr;
    std::unique_ptr<TextEngine> text = TextEngine::from_content(content.root());
    std::unique_ptr<TextureCache> textures =
        canvas ? std::make_unique<TextureCache>(*canvas, content) : nullptr;
    SceneTree tree;
    std::unique_ptr<JournalRig> rig;

    Screen() {
        if (canvas) canvas->set_text_backend(text.get());
        if (textures) rig = std::make_unique<JournalRig>(tree, content, *text, *textures);
    }
    ~Screen() {
        rig.reset();
        textures.reset();
        canvas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

Screen& screen() {
    static Screen s;
    return s;
}

void refresh(benchmark::State& state, const char* section) {
    Screen& s = screen();
    if (!s.rig) return state.SkipWithError("no software renderer");
    game::Journal& book = s.rig->journal();
    book.open(section, "");
    for (auto _ : state) {
        book.refresh_page();
        s.rig->gui()->update_layout();
    }
    book.close();
}

// A guest page rebuilt for the shown guest, as a storybook entry for that guest does.
void refresh_guest_page(benchmark::State& state, const char* page) {
    Screen& s = screen();
    if (!s.rig) return state.SkipWithError("no software renderer");
    game::Journal& book = s.rig->journal();
    book.open("guests", "mochi");
    game::JournalPage* shown = book.page(page);
    if (!shown) return state.SkipWithError("no such page");
    for (auto _ : state) {
        shown->refresh(book);
        s.rig->gui()->update_layout();
    }
    book.close();
}

// The toolkit's own cost of a spread: twelve plain cards of three labels each, made
// anew and laid out, with nothing of the journal's rules.
void BM_JournalFloorPlainCards(benchmark::State& state) {
    Screen& s = screen();
    if (!s.rig) return state.SkipWithError("no software renderer");
    auto* layer = s.tree.root()->make_child<CanvasLayer>("Floor");
    auto* spread = layer->make_child<Control>("Spread");
    spread->set_size({W, H});
    for (auto _ : state) {
        spread->remove_all_children();
        for (int i = 0; i < 12; ++i) {
            auto* card = spread->make_child<PanelContainer>("Card" + std::to_string(i));
            card->set_theme_type_variation("TrayTile");
            card->set_position({static_cast<float>(i % 4) * 182, static_cast<float>(i / 4) * 114});
            card->set_size({176, 108});
            auto* column = card->make_child<VBoxContainer>("Column");
            column->make_child<Label>("Name", "Honey oat latte " + std::to_string(i));
            column->make_child<Label>("Meta", "Hot 12g");
            auto* detail = column->make_child<Label>("Detail", "Coffee Beans + Oat Milk + Honey");
            detail->set_autowrap(true);
        }
        s.rig->gui()->update_layout();
    }
    s.tree.root()->remove_child(layer);
}

void BM_JournalGuestProfile(benchmark::State& state) {
    refresh_guest_page(state, "GuestProfile");
}
void BM_JournalGuestStory(benchmark::State& state) {
    refresh_guest_page(state, "GuestStory");
}
void BM_JournalDrinksPage(benchmark::State& state) {
    refresh(state, "drinks");
}
void BM_JournalFoodPage(benchmark::State& state) {
    refresh(state, "food");
}
void BM_JournalSkillsPage(benchmark::State& state) {
    refresh(state, "skills");
}

void BM_JournalLanguageChange(benchmark::State& state) {
    Screen& s = screen();
    if (!s.rig) return state.SkipWithError("no software renderer");
    game::Journal& book = s.rig->journal();
    book.open("drinks", "");
    bool zh = false;
    for (auto _ : state) {
        zh = !zh;
        s.rig->locale().set_language(zh ? "zh" : "en", false);
        s.rig->gui()->update_layout();
    }
    s.rig->locale().set_language("en", false);
    book.close();
}

}  // namespace

BENCHMARK(BM_JournalFloorPlainCards)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_JournalGuestProfile)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_JournalGuestStory)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_JournalDrinksPage)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_JournalFoodPage)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_JournalSkillsPage)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_JournalLanguageChange)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
