#include "engine/render/light_map.h"

#include <map>

#include "engine/render/canvas.h"
#include "engine/render/point_light.h"

namespace engine {

namespace {

// Restores the canvas state a pass changes.
struct CanvasState {
    explicit CanvasState(Canvas& c)
        : canvas(c),
          target(c.target()),
          transform(c.transform()),
          modulate(c.modulate()),
          blend(c.blend_mode()) {}
    ~CanvasState() {
        canvas.set_target(target);
        canvas.set_transform(transform);
        canvas.set_modulate(modulate);
        canvas.set_blend_mode(blend);
        canvas.set_silhouette(std::nullopt);
    }
    Canvas& canvas;
    Texture* target;
    Transform2D transform;
    Color modulate;
    BlendMode blend;
};

bool is_white(Color c) {
    return c.r >= 1.0f && c.g >= 1.0f && c.b >= 1.0f;
}

}  // namespace

std::shared_ptr<Texture>& LightMap::sized(Canvas& canvas, std::shared_ptr<Texture>& slot) {
    Vec2 size = canvas.size();
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (!slot || slot->width() != w || slot->height() != h) slot = canvas.create_target(w, h);
    return slot;
}

void LightMap::build(Canvas& canvas, Texture& target, Color ambient,
                     const std::vector<Light>& lights, const std::vector<bool>& use) {
    canvas.set_target(&target);
    canvas.set_modulate(Color());
    canvas.clear(Color(ambient.r, ambient.g, ambient.b, 1.0f));
    canvas.set_blend_mode(BlendMode::ADD);
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!use[i]) continue;
        const PointLight& l = *lights[i].light;
        Vec2 size = l.texture().size() * l.texture_scale();
        Color c = l.color();
        canvas.set_transform(lights[i].transform);
        canvas.draw_texture_rect(l.texture(), Rect2(size * -0.5f, size),
                                 Color(c.r * l.energy(), c.g * l.energy(), c.b * l.energy(), 1.0f));
    }
    canvas.set_blend_mode(BlendMode::MIX);
}

void LightMap::apply(Canvas& canvas, Color ambient, const std::vector<Light>& lights,
                     const std::vector<uint32_t>& masks, const MaskPainter& paint_masks) {
    if (lights.empty() && is_white(ambient)) return;
    CanvasState saved(canvas);
    if (lights.empty()) {
        canvas.set_transform({});
        canvas.set_modulate(Color());
        canvas.set_blend_mode(BlendMode::MULTIPLY);
        Vec2 size = canvas.size();
        canvas.draw_rect(Rect2(Vec2{}, size), Color(ambient.r, ambient.g, ambient.b, 1.0f));
        return;
    }

    // Items whose masks meet the same lights share one map.
    std::map<std::vector<bool>, std::vector<uint32_t>> groups;
    for (uint32_t mask : masks) {
        std::vector<bool> use(lights.size());
        for (size_t i = 0; i < lights.size(); ++i) use[i] = lights[i].light->reaches(mask);
        auto& members = groups[use];
        if (std::find(members.begin(), members.end(), mask) == members.end())
            members.push_back(mask);
    }
    // Pixels no item covers are lit like the default mask.
    std::vector<bool> background(lights.size());
    for (size_t i = 0; i < lights.size(); ++i) background[i] = lights[i].light->reaches(1);
    groups.try_emplace(background);

    if (!sized(canvas, map_)) return;
    if (groups.size() == 1) {
        build(canvas, *map_, ambient, lights, groups.begin()->first);
    } else {
        if (!sized(canvas, part_) || !sized(canvas, mask_)) return;
        canvas.set_target(map_.get());
        canvas.clear(Color(0, 0, 0, 1));
        for (const auto& [use, members] : groups) {
            build(canvas, *part_, ambient, lights, use);
            canvas.set_target(mask_.get());
            canvas.clear(use == background ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
            canvas.set_transform(saved.transform);
            paint_masks([&members](uint32_t mask) {
                return std::find(members.begin(), members.end(), mask) != members.end();
            });
            canvas.set_silhouette(std::nullopt);
            canvas.set_target(part_.get());
            canvas.draw_fullscreen(*mask_, BlendMode::MULTIPLY);
            canvas.set_target(map_.get());
            canvas.draw_fullscreen(*part_, BlendMode::ADD);
        }
    }
    canvas.set_target(saved.target);
    canvas.set_modulate(Color());
    canvas.draw_fullscreen(*map_, BlendMode::MULTIPLY);
}

}  // namespace engine
