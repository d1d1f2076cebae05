// One frame of a busy scene tree: 5,000 nodes, a fifth of them processing
// every frame, a tenth with a live timer or tween, groups of 50 to 500.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"

namespace {

using engine::Node;
using engine::Node2D;
using engine::SceneTree;

class Drifter : public Node2D {
  public:
    using Node2D::Node2D;
    void process(double dt) override { translate({static_cast<float>(dt), 0.0f}); }
};

constexpr int ROOMS = 50;
constexpr int FIXTURES = 9;
constexpr int PROPS = 10;  // per fixture: 50 × (1 + 9 + 90) = 5,000 nodes

struct BusyTree {
    SceneTree tree;
    std::vector<std::shared_ptr<engine::Tween>> tweens;
    double sink = 0;
    int serial = 0;

    BusyTree() {
        for (int r = 0; r < ROOMS; ++r) {
            Node* room = add(tree.root());
            for (int f = 0; f < FIXTURES; ++f) {
                Node* fixture = add(room);
                for (int p = 0; p < PROPS; ++p) add(fixture);
            }
        }
    }

    Node* add(Node* parent) {
        const int i = serial++;
        auto node = std::make_unique<Drifter>("N" + std::to_string(i));
        Drifter* n = node.get();
        if (i % 5 == 0) n->set_process(true);
        if (i % 10 == 0) n->add_to_group("g500");
        if (i % 20 == 3) n->add_to_group("g250");
        if (i % 50 == 7) n->add_to_group("g100");
        if (i % 100 == 9) n->add_to_group("g50");
        parent->add_child(std::move(node));
        if (i % 20 == 1) tree.create_timer(0.5 + (i % 7) * 0.1, n, false, false);
        if (i % 20 == 11) {
            auto tw = tree.create_tween(n);
            tw->set_loops(0).tween_value(0, 1, 1.5, [this](double v) { sink += v; });
            tweens.push_back(tw);
        }
        return n;
    }

    void frame() {
        tree.frame(1.0 / 60.0);
        benchmark::DoNotOptimize(tree.get_nodes_in_group("g50").size());
        benchmark::DoNotOptimize(tree.first_node_in_group("g500"));
    }
};

void BM_SceneTreeFrame(benchmark::State& state) {
    BusyTree busy;
    busy.frame();
    for (auto _ : state) busy.frame();
    state.counters["nodes"] = static_cast<double>(busy.tree.node_count());
}
BENCHMARK(BM_SceneTreeFrame)->Unit(benchmark::kMicrosecond);

// The same with one guest leaving and one arriving every frame, so the tree
// order and the groups are rebuilt each time.
void BM_SceneTreeFrameWithChurn(benchmark::State& state) {
    BusyTree busy;
    busy.frame();
    int room = 0;
    for (auto _ : state) {
        Node* r = busy.tree.root()->get_child(static_cast<size_t>(room++ % ROOMS));
        r->get_child(r->child_count() - 1)->queue_free();
        busy.add(r);
        busy.frame();
    }
}
BENCHMARK(BM_SceneTreeFrameWithChurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
