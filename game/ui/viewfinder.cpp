/*
 * Computes the viewfinder's size and place from the canvas size, and moves the camera so that
 * zooming holds the world point under the viewfinder's centre.
 */
#include "game/ui/viewfinder.h"

#include <algorithm>

namespace game {

engine::Vec2 ViewfinderLayout::size(engine::Vec2 screen) {
    // On 1280x720 this gives 374.4 high and 499.2 wide. On 400x800 the height 416 would need a
    // width of 554.7, over the 360 allowed, so the result is 360x270.
    float height = screen.y * HEIGHT_SHARE;
    if (height < MIN_HEIGHT)
        height = MIN_HEIGHT;
    else if (height > screen.y - HEIGHT_MARGIN)
        height = screen.y - HEIGHT_MARGIN;
    const float width = height * 4.0f / 3.0f;
    const float widest = screen.x * MAX_WIDTH_SHARE;
    // A portrait canvas holds the width; the frame stays 4:3 all the same.
    if (width > widest) return {widest, widest * 3.0f / 4.0f};
    return {width, height};
}

engine::Vec2 ViewfinderLayout::first_centre(engine::Vec2 screen) {
    return {screen.x / 2.0f, (screen.y - CONTROL_STRIP) / 2.0f};
}

engine::Vec2 ViewfinderLayout::kept_on_screen(engine::Vec2 centre, engine::Vec2 size,
                                              engine::Vec2 screen) {
    const auto keep = [](float v, float low, float high) {
        if (v < low) return low;
        return v > high ? high : v;
    };
    return {keep(centre.x, size.x / 2.0f, screen.x - size.x / 2.0f),
            keep(centre.y, size.y / 2.0f, screen.y - CONTROL_STRIP - size.y / 2.0f)};
}

void ZoomAnchor::follow(FramedCamera& camera, engine::Vec2 centre, engine::Vec2 screen_centre) {
    const float zoom = std::max(camera.zoom(), MIN_ZOOM);
    // Screen distance divided by zoom is world distance; the floor on zoom prevents a division by
    // zero.
    const engine::Vec2 offset = (centre - screen_centre) / zoom;
    // The first call and any move of the centre record a new anchor without touching the camera.
    if (!anchor_ || centre != last_centre_) {
        anchor_ = camera.position() + offset;
    } else {
        camera.set_position(*anchor_ - offset);
    }
    last_centre_ = centre;
}

}  // namespace game
