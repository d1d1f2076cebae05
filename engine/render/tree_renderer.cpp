/*
 * Draws a scene tree in two passes. Collecting walks the nodes and files them into layers, each
 * with its items, lights and tint, while noting the camera; drawing then orders the layers by
 * index and their items by z and paints them, with a light pass where a layer needs one. Collected
 * entries point into the tree, so no node may be removed before drawing ends, not even by an
 * item's draw() or the callback after a layer.
 */
#include "engine/render/tree_renderer.h"

#include <algorithm>

#include "engine/core/canvas_item.h"
#include "engine/core/canvas_layer.h"
#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/point_light.h"
#include "engine/render/screen_tint.h"

namespace engine {

TreeRenderer::TreeRenderer() = default;
TreeRenderer::~TreeRenderer() = default;

// Gathers what a y-sorted node orders: its canvas children, and in place of a child that
// is y-sorted itself, that child alone followed by what it orders, so the pieces of
// holders inside one sorted layer stand in one order by their feet. Hidden children are
// left out with everything under them.
void TreeRenderer::gather_sorted(const Node2D& node, Color modulate, int z,
                                 std::vector<SortEntry>& out) {
    for (const auto& node_child : node.children()) {
        if (!node_child->is_canvas_item()) continue;
        auto* child = static_cast<CanvasItem*>(node_child.get());
        if (!child->is_visible()) continue;
        auto* holder = child->is_node_2d() ? static_cast<Node2D*>(child) : nullptr;
        if (!holder || !holder->is_y_sort_enabled()) {
            out.push_back({child, modulate, z, false});
            continue;
        }
        // Entries carry the values inherited from above without the item's own, because collect()
        // applies those itself. The recursion does fold in the holder's: z 5 with a holder's
        // z_index of 2 reaches its children as 7.
        out.push_back({child, modulate, z, true});
        gather_sorted(*holder, modulate * child->modulate(),
                      std::clamp(z + child->z_index(), CanvasItem::Z_MIN, CanvasItem::Z_MAX), out);
    }
}

// Walks depth first, with modulate and z as inherited so far. The layer is passed as an index
// because adding a layer may move the vector's storage. With alone set, the node's canvas children
// are already queued by a sorted ancestor.
void TreeRenderer::collect(Node* node, size_t layer, Color modulate, int z, bool alone) {
    if (node->is_canvas_layer()) {
        auto* cl = static_cast<CanvasLayer*>(node);
        if (!cl->is_visible()) return;
        layers_.push_back(Layer{cl->layer(), cl, {}, {}, Color()});
        layer = layers_.size() - 1;
        // A canvas layer starts afresh: colour and z from its ancestors don't reach into it.
        modulate = Color();
        z = 0;
    } else if (node->is_canvas_item()) {
        auto* item = static_cast<CanvasItem*>(node);
        if (!item->is_visible()) return;
        modulate = modulate * item->modulate();
        z = std::clamp(z + item->z_index(), CanvasItem::Z_MIN, CanvasItem::Z_MAX);
        Layer& here = layers_[layer];
        if (!item->shapes_layer()) {
            here.items.push_back(Item{item, modulate, z});
        } else if (auto* light = dynamic_cast<PointLight*>(item)) {
            if (light->is_enabled() && light->energy() > 0.0f && light->texture().valid())
                here.lights.push_back(light);
        } else if (auto* tint = dynamic_cast<ScreenTint*>(item)) {
            here.tint = here.tint * tint->color();
        } else if (auto* camera = dynamic_cast<Camera2D*>(item)) {
            // The first current camera in the walk wins, and one inside a canvas layer is ignored.
            if (!camera_ && here.node == nullptr && camera->is_current()) camera_ = camera;
        }
        auto* n2d = item->is_node_2d() ? static_cast<Node2D*>(item) : nullptr;
        if (n2d && n2d->is_y_sort_enabled()) {
            // A holder merged into its sorted parent: the parent orders its children.
            if (!alone) {
                std::vector<SortEntry> entries;
                gather_sorted(*n2d, modulate, z, entries);
                // A greater y is drawn later, so in front; equal ones keep tree order. The z sort
                // in draw() comes afterwards, so this order decides only among items of equal z.
                std::stable_sort(entries.begin(), entries.end(),
                                 [](const SortEntry& a, const SortEntry& b) {
                                     return a.item->get_global_transform().origin.y <
                                            b.item->get_global_transform().origin.y;
                                 });
                for (const SortEntry& e : entries) collect(e.item, layer, e.modulate, e.z, e.alone);
            }
            for (const auto& child : node->children())
                if (!child->is_canvas_item()) collect(child.get(), layer, modulate, z);
            return;
        }
        if (alone) return;
    }
    for (const auto& child : node->children()) collect(child.get(), layer, modulate, z);
}

void TreeRenderer::draw(SceneTree& tree, Canvas& canvas) {
    layers_.clear();
    layers_.push_back(Layer{});
    camera_ = nullptr;
    items_drawn_ = 0;
    if (tree.root()) collect(tree.root(), 0, Color(), 0, false);

    // Nodes stay in logical units; a frame drawn at the window's resolution sees
    // them through its scale.
    const float scale = canvas.output_scale();
    const Transform2D to_output = Transform2D::make({}, 0.0f, {scale, scale});
    if (camera_) {
        // Has to come before the base layer's view is worked out below. At scale 2, a 1920 wide
        // canvas gives the camera 960 logical units.
        camera_->set_viewport_size(canvas.size() * (1.0f / scale));
        tree.set_canvas_transform(camera_->canvas_transform());
    }
    // Only now may the layers change places, as collect() addresses them by position.
    std::stable_sort(layers_.begin(), layers_.end(),
                     [](const Layer& a, const Layer& b) { return a.index < b.index; });

    const Transform2D saved_transform = canvas.transform();
    const Color saved_modulate = canvas.modulate();
    bool drawn_below = false;
    for (Layer& layer : layers_) {
        std::stable_sort(layer.items.begin(), layer.items.end(),
                         [](const Item& a, const Item& b) { return a.z < b.z; });
        const Transform2D view =
            to_output * (layer.node ? layer.node->get_transform() : tree.canvas_transform());
        // Lights or a tint without any item draw nothing, but the callback below still runs for
        // the layer.
        if (!layer.items.empty()) {
            draw_layer(layer, view, canvas, drawn_below);
            drawn_below = true;
        }
        if (after_layer_) {
            canvas.set_transform(to_output * saved_transform);
            canvas.set_modulate(saved_modulate);
            after_layer_(layer.index, canvas);
        }
    }
    canvas.set_transform(saved_transform);
    canvas.set_modulate(saved_modulate);
}

namespace {

// A busy layer is handed to the GPU in parts of this many items (see Canvas::submit).
constexpr size_t SUBMIT_EVERY = 200;

}  // namespace

void TreeRenderer::draw_items(const Layer& layer, const Transform2D& view, Canvas& canvas,
                              const std::function<bool(uint32_t)>* lit) {
    size_t drawn = 0;
    for (const Item& item : layer.items) {
        // Counts from 1 and submits before the item, so 450 items are cut ahead of the 200th and
        // the 400th.
        if (++drawn % SUBMIT_EVERY == 0) canvas.submit();
        if (lit) {
            // Items outside the class are still drawn, in black, so that they cover lit ones
            // behind them.
            bool white = (*lit)(item.node->light_mask());
            canvas.set_silhouette(white ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
        }
        canvas.set_transform(view * item.node->get_global_transform());
        canvas.set_modulate(item.modulate);
        item.node->draw(canvas);
    }
}

void TreeRenderer::draw_layer(Layer& layer, const Transform2D& view, Canvas& canvas,
                              bool over_other_layers) {
    // The tint's alpha has no say, and channels above 1 don't by themselves make a layer lit.
    const bool lit = !layer.lights.empty() ||
                     !(layer.tint.r >= 1.0f && layer.tint.g >= 1.0f && layer.tint.b >= 1.0f);
    // A lit layer over other layers is drawn apart, so its light map leaves them alone.
    Texture* final_target = canvas.target();
    const bool apart = lit && over_other_layers;
    if (apart) {
        Vec2 size = canvas.size();
        int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
        // The target is kept between frames and remade when the canvas size changes.
        if (!layer_target_ || layer_target_->width() != w || layer_target_->height() != h)
            layer_target_ = canvas.create_target(w, h);
        canvas.set_target(layer_target_.get());
        canvas.clear(Color(0, 0, 0, 0));
    }
    draw_items(layer, view, canvas, nullptr);
    // Done here and not in draw_items(), which the light pass can run again for the same items; an
    // item's draw() therefore has to give the same picture each time.
    for (const Item& item : layer.items) item.node->clear_redraw();
    items_drawn_ += static_cast<int>(layer.items.size());

    if (lit) {
        std::vector<LightMap::Light> lights;
        for (const PointLight* l : layer.lights)
            lights.push_back({l, view * l->get_global_transform()});
        std::vector<uint32_t> masks;
        for (const Item& item : layer.items)
            if (std::find(masks.begin(), masks.end(), item.node->light_mask()) == masks.end())
                masks.push_back(item.node->light_mask());
        light_map_.apply(canvas, layer.tint, lights, masks,
                         [&](const std::function<bool(uint32_t)>& in_class) {
                             draw_items(layer, view, canvas, &in_class);
                         });
    }
    if (apart) {
        canvas.set_target(final_target);
        // Without this reset, the modulate left by the last item drawn would still be set for the
        // composite.
        canvas.set_modulate(Color());
        canvas.draw_fullscreen(*layer_target_, BlendMode::MIX);
    }
}

}  // namespace engine
