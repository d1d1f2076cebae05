/*
 * Names the fixed colours for drawn station parts, given as red, green and blue bytes with an
 * optional fourth byte for opacity. They are inline constants, so every source file that includes
 * them shares one definition, and changing a value recolours all the parts that use it.
 */
#pragma once
// The colours the station stage draws with where it has no picture, taken from the art's
// palette (tools/artgen's colour.py) so drawn parts sit beside the pictures.

#include "engine/core/math.h"

namespace game::stage_palette {

using engine::Color;

inline constexpr Color INK = Color::rgba8(0x3a, 0x24, 0x30);
inline constexpr Color CREAM = Color::rgba8(0xfb, 0xef, 0xd9);
inline constexpr Color PAPER = Color::rgba8(0xf4, 0xe2, 0xc4);
// A warm white with blue lowered to 240; SHINE is the pure one.
inline constexpr Color WHITE = Color::rgba8(0xff, 0xfa, 0xf0);
inline constexpr Color BLUSH = Color::rgba8(0xf2, 0xa7, 0xa0);
inline constexpr Color ROSE = Color::rgba8(0xe0, 0x7a, 0x86);
inline constexpr Color RED = Color::rgba8(0xc8, 0x46, 0x3c);
inline constexpr Color ORANGE = Color::rgba8(0xe5, 0x8a, 0x3a);
inline constexpr Color HONEY = Color::rgba8(0xe8, 0xb5, 0x4a);
inline constexpr Color LEAF = Color::rgba8(0x7b, 0xab, 0x5a);
inline constexpr Color MINT = Color::rgba8(0x9f, 0xd6, 0xb8);
inline constexpr Color TEAL = Color::rgba8(0x4f, 0x8f, 0x8a);
inline constexpr Color SKY = Color::rgba8(0x8c, 0xc3, 0xe0);
inline constexpr Color BLUE = Color::rgba8(0x5a, 0x7f, 0xb8);
inline constexpr Color OAK = Color::rgba8(0xc4, 0x8a, 0x54);
inline constexpr Color WALNUT = Color::rgba8(0x7a, 0x4a, 0x2e);
inline constexpr Color PINE = Color::rgba8(0xd9, 0xa8, 0x68);
inline constexpr Color COFFEE = Color::rgba8(0x6b, 0x42, 0x30);
inline constexpr Color COCOA = Color::rgba8(0x8a, 0x5a, 0x40);
// The three metal and dark greys from here to CHARCOAL have blue as their highest channel, which
// keeps them cool beside the browns.
inline constexpr Color SILVER = Color::rgba8(0xb8, 0xbc, 0xc4);
inline constexpr Color IRON = Color::rgba8(0x4a, 0x4a, 0x52);
inline constexpr Color CHARCOAL = Color::rgba8(0x3a, 0x36, 0x40);
// Opacity 200 of 255, about 78%, so what lies behind shows faintly through.
inline constexpr Color GLASS = Color::rgba8(0xcf, 0xe8, 0xf0, 200);
inline constexpr Color SHINE = Color::rgba8(0xff, 0xff, 0xff, 120);
// A purple tint at about 27% opacity, so it darkens what it covers without turning it grey.
inline constexpr Color SHADOW = Color::rgba8(0x4a, 0x30, 0x52, 70);

}  // namespace game::stage_palette
