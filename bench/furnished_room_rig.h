/*
 * Sets up a 64 by 64 software surface, its renderer, a canvas, a texture cache and the furnished
 * room, each step resting on the ones before. Without a renderer the constructor stops early and
 * room() gives null, so callers check room() before services(), which dereferences room_ directly.
 */
#pragma once
// The furnished main room of furnished_main_room.h on a small software canvas, for
// benchmarks that time what a room does with its pieces.
#include <SDL.h>

#include <memory>

#include "bench/furnished_main_room.h"

#include "engine/io/content.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"

namespace bench {

// Its pictures need a canvas to load on.
class FurnishedRoomRig {
  public:
    FurnishedRoomRig()
        : content_(engine::Content::find_root({})),
          surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
        if (!renderer_) return;
        canvas_ = std::make_unique<engine::Canvas>(renderer_);
        textures_ = std::make_unique<engine::TextureCache>(*canvas_, content_);
        room_ = std::make_unique<bench::FurnishedMainRoom>(*tree_, *textures_, content_);
    }
    ~FurnishedRoomRig() {
        // The tree goes before the room: its nodes were built with the clock and random generator
        // that the room's GameWorld owns. Left to the default reverse member order, room_ would go
        // first.
        tree_.reset();
        room_.reset();
        textures_.reset();
        canvas_.reset();
        // The renderer draws into the surface, so the surface is freed after it.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    FurnishedRoomRig(const FurnishedRoomRig&) = delete;
    FurnishedRoomRig& operator=(const FurnishedRoomRig&) = delete;

    game::CafeRoom* room() const { return room_ && room_->ready() ? room_->room() : nullptr; }
    game::Services& services() const { return room_->services(); }
    engine::SceneTree& tree() const { return *tree_; }

  private:
    engine::Content content_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<engine::Canvas> canvas_;
    std::unique_ptr<engine::TextureCache> textures_;
    std::unique_ptr<engine::SceneTree> tree_ = std::make_unique<engine::SceneTree>();
    std::unique_ptr<bench::FurnishedMainRoom> room_;
};

}  // namespace bench
