/*
 * Maps a control's cursor shape to an SDL system cursor and makes it the current one. show()
 * creates a cursor on first use and keeps it in the slot numbered by its shape; the destructor
 * frees those slots.
 */
#include "engine/platform/system_cursors.h"

#include <SDL.h>

namespace engine {

namespace {

SDL_SystemCursor system_cursor(CursorShape shape) {
    switch (shape) {
        case CursorShape::POINTING_HAND:
            return SDL_SYSTEM_CURSOR_HAND;
        case CursorShape::IBEAM:
            return SDL_SYSTEM_CURSOR_IBEAM;
        case CursorShape::DRAG:
            return SDL_SYSTEM_CURSOR_SIZEALL;
        case CursorShape::FORBIDDEN:
            return SDL_SYSTEM_CURSOR_NO;
        case CursorShape::WAIT:
            return SDL_SYSTEM_CURSOR_WAIT;
        case CursorShape::ARROW:
            break;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

SystemCursors::~SystemCursors() {
    for (SDL_Cursor* cursor : cursors_)
        if (cursor) SDL_FreeCursor(cursor);
}

void SystemCursors::show(CursorShape shape) {
    int index = static_cast<int>(shape);
    // Shapes index the array directly, so a value past WAIT, the last slot, has to be turned away
    // here.
    if (index < 0 || index >= SHAPES) return;
    // The dummy video driver has no pointer; a failed cursor is simply not shown.
    if (!cursors_[index]) cursors_[index] = SDL_CreateSystemCursor(system_cursor(shape));
    if (cursors_[index]) SDL_SetCursor(cursors_[index]);
}

}  // namespace engine
