/*
 * Lights a finished frame by multiplying it with a map of ambient colour plus added lights. Masks
 * are first grouped by the set of lights that reach them. With one group a single map serves the
 * whole frame and is kept until its key changes; with several, each group's light is cut out by a
 * mask and added into a shared map. The passes change the canvas's target, transform and blending
 * as they go, so the state is saved first and put back on every way out.
 */
#include "engine/render/light_map.h"

#include <SDL.h>

#include <map>

#include "engine/render/canvas.h"
#include "engine/render/point_light.h"
#include "engine/render/software_light_map.h"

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
        // The silhouette is cleared, not restored, since no earlier one is saved.
        canvas.set_silhouette(std::nullopt);
    }
    Canvas& canvas;
    Texture* target;
    Transform2D transform;
    Color modulate;
    BlendMode blend;
};

// Multiplying by white changes nothing, so such an ambient needs no pass. Alpha is not looked at.
bool is_white(Color c) {
    return c.r >= 1.0f && c.g >= 1.0f && c.b >= 1.0f;
}

}  // namespace

LightMap::LightMap() = default;
LightMap::~LightMap() = default;

// Returns null on a canvas that is not software, which sends single_map to the drawn version.
Texture* LightMap::build_in_memory(Canvas& canvas, Color ambient, const std::vector<Light>& lights,
                                   const std::vector<bool>& use) {
    if (!canvas.is_software()) return nullptr;
    if (!in_memory_) in_memory_ = std::make_unique<SoftwareLightMap>();
    return in_memory_->build(canvas, ambient, lights, use);
}

// Makes the slot's target again when the canvas size changes. The slot is null if that fails, so
// callers must test it; the next call then tries again.
std::shared_ptr<Texture>& LightMap::sized(Canvas& canvas, std::shared_ptr<Texture>& slot,
                                          int divisor) {
    Vec2 size = canvas.size();
    int w = static_cast<int>(size.x) / divisor, h = static_cast<int>(size.y) / divisor;
    if (!slot || slot->width() != w || slot->height() != h) {
        slot = canvas.create_target(w, h);
        if (slot && divisor > 1) SDL_SetTextureScaleMode(slot->sdl(), SDL_ScaleModeNearest);
    }
    return slot;
}

// Leaves the canvas aimed at `target` with the last light's transform, so callers set both again
// before drawing elsewhere. `use` must have one entry per light.
void LightMap::build(Canvas& canvas, Texture& target, Color ambient,
                     const std::vector<Light>& lights, const std::vector<bool>& use, float scale) {
    canvas.set_target(&target);
    canvas.set_modulate(Color());
    canvas.clear(Color(ambient.r, ambient.g, ambient.b, 1.0f));
    // Lights add up on top of the ambient: 0.2 ambient and a light of 0.5 give 0.7.
    canvas.set_blend_mode(BlendMode::ADD);
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!use[i]) continue;
        const PointLight& l = *lights[i].light;
        Vec2 size = l.texture().size() * l.texture_scale();
        Color c = l.color();
        // The scale is applied after the light's own transform, so it shrinks position and size
        // alike: at 0.5, a light at x = 100 lands at 50 in the map.
        canvas.set_transform(Transform2D::make({}, 0.0f, {scale, scale}) * lights[i].transform);
        canvas.draw_texture_rect(l.texture(), Rect2(size * -0.5f, size),
                                 Color(c.r * l.energy(), c.g * l.energy(), c.b * l.energy(), 1.0f));
    }
    canvas.set_blend_mode(BlendMode::MIX);
}

// Holds what the map depends on. The texture's version is included so that new contents in the
// same texture count as a change; unused lights are left out, so moving one does not force a
// rebuild.
LightMap::Key LightMap::key_of(Canvas& canvas, Color ambient, const std::vector<Light>& lights,
                              const std::vector<bool>& use) {
    Key key{ambient, canvas.size(), {}};
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!use[i]) continue;
        const PointLight& l = *lights[i].light;
        key.lights.push_back({l.texture(), l.texture().texture->version(), lights[i].transform,
                              l.texture_scale(), l.color(), l.energy()});
    }
    return key;
}

Texture* LightMap::single_map(Canvas& canvas, Color ambient, const std::vector<Light>& lights,
                              const std::vector<bool>& use) {
    Key key = key_of(canvas, ambient, lights, use);
    // kept_ only points at a map owned elsewhere, in in_memory_ or one of the slots, so it must be
    // dropped before that map is overwritten.
    if (kept_ && key == kept_key_) return kept_;
    kept_ = build_in_memory(canvas, ambient, lights, use);
    if (!kept_) {
        // Without masks the map is smooth throughout: a GPU enlarges a half-size one
        // for free. The software renderer enlarges slowly, so it keeps the full size.
        const int divisor = canvas.is_software() ? 1 : 2;
        std::shared_ptr<Texture>& slot = sized(canvas, divisor == 1 ? map_ : half_, divisor);
        if (!slot) return nullptr;
        build(canvas, *slot, ambient, lights, use, 1.0f / divisor);
        kept_ = slot.get();
    }
    // Reached only with a map in hand; on failure kept_ stays null and the old key cannot match.
    kept_key_ = std::move(key);
    return kept_;
}

void LightMap::apply(Canvas& canvas, Color ambient, const std::vector<Light>& lights,
                     const std::vector<uint32_t>& masks, const MaskPainter& paint_masks) {
    if (lights.empty() && is_white(ambient)) return;
    // Must come before the first change to the canvas, as its destructor restores what it saw
    // here.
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
    // Adds the background's group only if no mask produced it, so there is at least one group,
    // possibly without members.
    groups.try_emplace(background);

    if (groups.size() == 1) {
        Texture* map = single_map(canvas, ambient, lights, groups.begin()->first);
        // Without a map the frame is left unlit.
        if (!map) return;
        canvas.set_target(saved.target);
        canvas.set_modulate(Color());
        canvas.draw_fullscreen(*map, BlendMode::MULTIPLY);
        return;
    }
    // The passes below reuse the targets a kept map may live in.
    kept_ = nullptr;
    if (!sized(canvas, map_)) return;
    if (!sized(canvas, part_) || !sized(canvas, mask_)) return;
    // Starts black because the parts are added. Where one group's mask is white and the other's
    // black, parts of 0.7 and 0.4 give 0.7 * 1 + 0.4 * 0 = 0.7.
    canvas.set_target(map_.get());
    canvas.clear(Color(0, 0, 0, 1));
    for (const auto& [use, members] : groups) {
        build(canvas, *part_, ambient, lights, use);
        canvas.set_target(mask_.get());
        // Only the background's mask starts white, so pixels that no item covers get light from
        // exactly one group.
        canvas.clear(use == background ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
        // build left a light's transform behind; the masks need the one the caller was using.
        canvas.set_transform(saved.transform);
        // An init-capture: clang 14 (the web build's) cannot capture a structured binding.
        paint_masks([&in_group = members](uint32_t mask) {
            return std::find(in_group.begin(), in_group.end(), mask) != in_group.end();
        });
        canvas.set_silhouette(std::nullopt);
        // Order matters: the part is cut by its mask first and only then added, or its light would
        // spill onto other groups.
        canvas.set_target(part_.get());
        canvas.draw_fullscreen(*mask_, BlendMode::MULTIPLY);
        canvas.set_target(map_.get());
        canvas.draw_fullscreen(*part_, BlendMode::ADD);
    }
    canvas.set_target(saved.target);
    canvas.set_modulate(Color());
    canvas.draw_fullscreen(*map_, BlendMode::MULTIPLY);
}

}  // namespace engine
