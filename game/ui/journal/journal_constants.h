#pragma once
// The journal's fixed numbers: where its art and stories live, its colours, and the
// stage of 1280 × 720 units that every page is laid out on before the book is fitted
// to the screen.

#include "engine/core/math.h"

namespace game::journal {

inline constexpr const char* UI_DIR = "assets/UI/";
inline constexpr const char* AVATAR_DIR =
    "assets/UI/characters_profiles/Profile_page/Guest_List/guest_icon/";
inline constexpr const char* HEART_ART =
    "characters_profiles/Profile_page/Guest_List/friendship_heart_";
inline constexpr const char* STORY_ART_DIR = "characters_profiles/story_page/";
inline constexpr const char* DIALOGUE_DIR = "dialogue/";
inline constexpr const char* DIALOGUE_ZH_DIR = "dialogue/zh/";
inline constexpr const char* PLANT_SPRITE_DIR = "assets/sprites/garden/plants";

inline constexpr engine::Color STAGE_COLOR{0.55f, 0.46f, 0.38f, 1.0f};
inline constexpr const char* STAGE_COLOR_HEX = "8c7561";
inline constexpr engine::Color INK{0.357f, 0.275f, 0.212f, 1.0f};
inline constexpr engine::Color HEART_FULL{0.925f, 0.49f, 0.592f, 1.0f};

inline constexpr engine::Vec2 STAGE{1280, 720};
inline constexpr engine::Rect2 BOOK_RECT{0, 102, 1280, 517};
inline constexpr engine::Rect2 PAGE_L{258, 128, 360, 458};
inline constexpr engine::Rect2 PAGE_R{662, 128, 360, 458};
inline constexpr engine::Rect2 SPREAD{258, 128, 764, 458};
inline constexpr float ART_SCALE = 0.5f;
inline constexpr engine::Rect2 AVATAR_REGION{92, 88, 72, 72};

// The manifest's pixel face, drawn at its one native size.
inline constexpr const char* PIXEL_FONT_ROLE = "pixel";
inline constexpr int PIXEL_FONT_MAX = 12;

inline constexpr int MAX_PLANT_STAGES = 16;

}  // namespace game::journal
