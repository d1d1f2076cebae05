#pragma once
// The platform's own pointer shapes for the controls' cursor requests; each is
// made the first time it is asked for and freed with this set.

#include <array>

#include "engine/ui/control.h"

struct SDL_Cursor;

namespace engine {

class SystemCursors {
  public:
    SystemCursors() = default;
    ~SystemCursors();
    SystemCursors(const SystemCursors&) = delete;
    SystemCursors& operator=(const SystemCursors&) = delete;

    void show(CursorShape shape);

  private:
    static constexpr int SHAPES = static_cast<int>(CursorShape::WAIT) + 1;
    std::array<SDL_Cursor*, SHAPES> cursors_{};
};

}  // namespace engine
