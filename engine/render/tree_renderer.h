#pragma once
// Draws a scene tree's canvas items each frame: canvas layers by layer index
// (the world is layer 0, seen through the current camera), within a layer by
// z-index and then in draw order (y-sorted parents order their children by y,
// ties by tree order; a y-sorted holder inside a y-sorted parent joins its order), with visibility
// and modulate inherited; then each layer's light map and tint.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/light_map.h"

namespace engine {

class Camera2D;
class Canvas;
class CanvasItem;
class CanvasLayer;
class Node;
class Node2D;
class PointLight;
class SceneTree;
class Texture;

class TreeRenderer {
  public:
    TreeRenderer();
    ~TreeRenderer();
    TreeRenderer(const TreeRenderer&) = delete;
    TreeRenderer& operator=(const TreeRenderer&) = delete;

    // Draws into the canvas's current target; the caller clears and flushes.
    // The current camera's view becomes the tree's canvas transform.
    void draw(SceneTree& tree, Canvas& canvas);

    // Called after each layer is drawn and lit, with its index (labels drawn
    // by other means can join a layer here).
    void set_after_layer_hook(std::function<void(int layer, Canvas&)> hook) {
        after_layer_ = std::move(hook);
    }

    int items_drawn_last_frame() const { return items_drawn_; }

  private:
    struct Item {
        CanvasItem* node;
        Color modulate;
        int z;
    };
    struct Layer {
        int index = 0;
        const CanvasLayer* node = nullptr;  // null for the world
        std::vector<Item> items;
        std::vector<const PointLight*> lights;
        Color tint;
    };

    // What a y-sorted node orders; `alone` stands for a y-sorted holder whose children
    // its sorted parent orders.
    struct SortEntry {
        CanvasItem* item;
        Color modulate;  // inherited from above the item
        int z;
        bool alone;
    };
    static void gather_sorted(const Node2D& node, Color modulate, int z,
                              std::vector<SortEntry>& out);
    // `alone`: the item itself, without its canvas children.
    void collect(Node* node, size_t layer, Color modulate, int z, bool alone = false);
    void draw_layer(Layer& layer, const Transform2D& view, Canvas& canvas, bool over_other_layers);
    void draw_items(const Layer& layer, const Transform2D& view, Canvas& canvas,
                    const std::function<bool(uint32_t)>* lit);

    std::vector<Layer> layers_;
    Camera2D* camera_ = nullptr;
    LightMap light_map_;
    std::shared_ptr<Texture> layer_target_;
    std::function<void(int, Canvas&)> after_layer_;
    int items_drawn_ = 0;
};

}  // namespace engine
