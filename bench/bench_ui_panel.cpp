// A shop-like panel of 300 controls: 60 tiles (a tile, its column, a name,
// a price and a buy button) in a grid inside a scroll container, laid out
// with the game's theme and real fonts. Goals: a full layout under 2 ms, and
// under 0.3 ms per frame when nothing changes (pointer resting over a tile).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/text/text_engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"

namespace {

using namespace engine;

constexpr int TILES = 60;

struct ShopPanel {
    Content content{Content::find_root({})};
    std::unique_ptr<TextEngine> text = TextEngine::from_content(content.root());
    Translation translation;
    SceneTree tree;
    Gui* gui = nullptr;
    ScrollContainer* scroll = nullptr;
    int controls = 0;

    ShopPanel() {
        gui = tree.root()->make_child<Gui>();
        gui->set_theme(Theme::load(content));
        gui->set_measurer(&text->measurer());
        gui->set_translation(&translation);
        auto* layer = tree.root()->make_child<CanvasLayer>("Shop");
        scroll = layer->make_child<ScrollContainer>("Scroll");
        scroll->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT, 40);
        auto* grid = scroll->make_child<GridContainer>("Grid");
        grid->set_columns(5);
        grid->set_h_size_flags(SIZE_EXPAND_FILL);
        for (int i = 0; i < TILES; ++i) {
            auto* tile = grid->make_child<PanelContainer>("Tile" + std::to_string(i));
            tile->set_theme_type_variation("TrayTile");
            tile->set_h_size_flags(SIZE_EXPAND_FILL);
            auto* column = tile->make_child<VBoxContainer>("Column");
            auto* name = column->make_child<Label>("Name", "Honey oat latte " + std::to_string(i));
            name->set_theme_type_variation("EntryTitle");
            auto* price = column->make_child<Label>("Price", std::to_string(10 + i) + " coins");
            price->set_theme_type_variation("CafeSub");
            auto* buy = column->make_child<Button>("Buy", "Buy");
            buy->set_theme_type_variation("PrimaryButton");
            buy->set_mouse_filter(MouseFilter::PASS);
            controls += 5;
        }
        gui->update_layout();
    }
};

void report(benchmark::State& state, const ShopPanel& shop) {
    state.counters["controls"] = shop.controls;
}

// Everything placed again: a window turned to portrait and back.
void BM_PanelLayoutResize(benchmark::State& state) {
    ShopPanel shop;
    bool portrait = false;
    for (auto _ : state) {
        portrait = !portrait;
        shop.gui->set_canvas_size(portrait ? Vec2{720, 1280} : Vec2{1280, 720});
        shop.gui->update_layout();
    }
    report(state, shop);
}

// Every text measured and everything placed again: a language switch.
void BM_PanelLayoutRelabel(benchmark::State& state) {
    ShopPanel shop;
    bool zh = false;
    for (auto _ : state) {
        zh = !zh;
        if (zh)
            shop.translation.set_lookup([](std::string_view s) { return "蜂蜜" + std::string(s); });
        else
            shop.translation.set_lookup(nullptr);
        shop.gui->update_layout();
    }
    report(state, shop);
}

// A frame with nothing to do: the pointer rests over a tile.
void BM_PanelIdleFrame(benchmark::State& state) {
    ShopPanel shop;
    InputEvent rest = InputEvent::mouse_motion({300, 200}, {});
    for (auto _ : state) {
        InputEvent e = rest;
        shop.tree.dispatch_input(e);
        shop.tree.frame(1.0 / 60.0);
    }
    report(state, shop);
}

}  // namespace

BENCHMARK(BM_PanelLayoutResize)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PanelLayoutRelabel)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PanelIdleFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
