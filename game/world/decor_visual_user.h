#pragma once
// A room that draws its placed pieces with the world's item pictures. The world root
// hands its pictures to every such room of its holder before the rooms start.

namespace game {

class DecorVisual;

class DecorVisualUser {
  public:
    virtual ~DecorVisualUser() = default;
    virtual void set_decor_visual(DecorVisual* visuals) = 0;
};

}  // namespace game
