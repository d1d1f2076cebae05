#pragma once
// The colours of a guest's placeholder figure, by species, for guests without art.

#include "engine/core/math.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

inline constexpr std::array<std::pair<std::string_view, engine::Color>, 31> SPECIES_COLORS = {{
    {"Capybara", {0.72f, 0.58f, 0.42f}},   {"Koala", {0.62f, 0.6f, 0.58f}},
    {"Red Fox", {0.85f, 0.45f, 0.25f}},    {"Husky", {0.78f, 0.8f, 0.85f}},
    {"Sparrow", {0.65f, 0.55f, 0.4f}},     {"Poodle", {0.92f, 0.88f, 0.85f}},
    {"Deer", {0.75f, 0.6f, 0.45f}},        {"Shiba Inu", {0.85f, 0.6f, 0.3f}},
    {"Otter", {0.5f, 0.55f, 0.6f}},        {"Egyptian Mau", {0.72f, 0.68f, 0.6f}},
    {"Black Cat", {0.2f, 0.2f, 0.22f}},    {"Penguin", {0.15f, 0.15f, 0.18f}},
    {"Grey Rabbit", {0.7f, 0.7f, 0.72f}},  {"Guinea Pigs", {0.78f, 0.55f, 0.35f}},
    {"Red Panda", {0.8f, 0.4f, 0.2f}},     {"Rat", {0.55f, 0.52f, 0.5f}},
    {"Bear", {0.55f, 0.4f, 0.3f}},         {"Giant Panda", {0.9f, 0.9f, 0.92f}},
    {"Silver Fox", {0.75f, 0.75f, 0.78f}}, {"Tortoise", {0.45f, 0.5f, 0.35f}},
    {"Owl", {0.55f, 0.5f, 0.45f}},         {"Calico Cat", {0.88f, 0.7f, 0.5f}},
    {"Hedgehog", {0.6f, 0.5f, 0.38f}},     {"Tabby Cat", {0.65f, 0.5f, 0.35f}},
    {"Dotted Deer", {0.8f, 0.65f, 0.5f}},  {"Hen", {0.82f, 0.72f, 0.55f}},
    {"Squirrel", {0.7f, 0.45f, 0.25f}},    {"Chameleon", {0.4f, 0.7f, 0.45f}},
    {"Elephant", {0.65f, 0.65f, 0.68f}},   {"Duck", {0.45f, 0.6f, 0.35f}},
    {"Swan", {0.95f, 0.95f, 0.96f}},
}};
inline constexpr engine::Color OTHER_SPECIES_COLOR{0.7f, 0.5f, 0.3f};
// The head is drawn this far toward white from the body.
inline constexpr float HEAD_LIGHTEN = 0.15f;

// `fallback` for a species the table lacks.
engine::Color species_color(std::string_view species, engine::Color fallback = OTHER_SPECIES_COLOR);
engine::Color head_color(engine::Color body);

}  // namespace game
