/*
 * Checks how theme JSON becomes resolved looks, and how controls take their sizes and colours from
 * them. The parsing tests work on small inline themes and look at resolved types directly,
 * covering inheritance, style extension and fallbacks for bad input. One test loads the game's own
 * theme and checks that the looks it needs are there. The last tests hand a theme to the gui and
 * read the effect on real buttons, where the expected sizes follow from font size plus padding.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/content.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// Shared by several tests, so its numbers recur in their checks. Loop is broken on purpose: it
// names itself as its base, has text for a font size and refers to a colour the palette lacks.
constexpr const char* SMALL_THEME = R"({
  "default_font_size": 14,
  "palette": { "rose": "#d96f8f" },
  "types": {
    "Button": {
      "font": "display",
      "colors": { "font_color": "#402010", "font_disabled_color": "#80808080" },
      "styles": {
        "normal": { "bg": "#f0e0d0", "radius": 10, "padding": [12, 6] },
        "hover": { "extends": "normal", "bg": "#ffffff" }
      }
    },
    "PrimaryButton": {
      "base": "Button",
      "font_size": 18,
      "styles": { "normal": { "bg": "@rose" } }
    },
    "Loop": { "base": "Loop", "font_size": "big", "colors": { "font_color": "@missing" } }
  }
})";

TEST(ThemeTest, VariationsInheritTheirBaseAndStylesExtendOneAnother) {
    auto theme = Theme::parse(SMALL_THEME);
    ASSERT_TRUE(theme);
    // The first name is the variation, the second the control's own type. PrimaryButton sets its
    // font size itself and takes the font and text colour from Button.
    const ThemeType& primary = theme->resolve("PrimaryButton", "Button");
    EXPECT_EQ(primary.font, "display");
    EXPECT_EQ(primary.font_size, 18);
    EXPECT_EQ(primary.color("font_color"), Color::from_hex("#402010"));
    const StyleBox* normal = primary.style("normal");
    ASSERT_NE(normal, nullptr);
    // "@rose" is looked up in the palette. The variation's normal names just a background, so
    // radius and padding come from Button's.
    EXPECT_EQ(normal->bg, Color::from_hex("#d96f8f"));
    EXPECT_EQ(normal->corner_radius, 10);  // kept from the base's normal
    EXPECT_EQ(normal->content.left, 12);
    // The base's hover extended the base's normal, not the variation's.
    EXPECT_EQ(primary.style("hover")->bg, Color::from_hex("#ffffff"));
    EXPECT_EQ(primary.style("hover")->corner_radius, 10);
}

// Texture margins take one number for all sides, two for horizontal and vertical, or four in the
// order left, top, right, bottom. Hover changes the picture and keeps the margins; pressed does
// the reverse.
TEST(ThemeTest, PicturedStylesPassTheirPictureAndMarginsOn) {
    auto theme = Theme::parse(R"({
      "types": {
        "Button": { "styles": {
          "normal": { "bg": "#f0e0d0", "padding": [14, 6, 14, 8],
                      "texture": "skin/normal.png", "texture_margins": 8 },
          "hover": { "extends": "normal", "texture": "skin/hover.png" },
          "pressed": { "extends": "normal", "texture_margins": [4, 6, 4, 2] },
          "focus": { "texture": "skin/ring.png", "texture_margins": [8, 7] },
          "bad": { "texture_margins": [1, 2, 3] }
        } },
        "SmallButton": { "base": "Button", "styles": { "normal": { "padding": 2 } } }
      }
    })");
    ASSERT_TRUE(theme);
    const ThemeType& button = theme->resolve("", "Button");
    const StyleBox* hover = button.style("hover");
    EXPECT_EQ(hover->texture, "skin/hover.png");
    EXPECT_EQ(hover->texture_margins.left, 8);
    EXPECT_EQ(hover->content.bottom, 8);
    const StyleBox* pressed = button.style("pressed");
    EXPECT_EQ(pressed->texture, "skin/normal.png");
    EXPECT_EQ(pressed->texture_margins.top, 6);
    EXPECT_EQ(pressed->texture_margins.bottom, 2);
    EXPECT_EQ(button.style("focus")->texture_margins.right, 8);
    EXPECT_EQ(button.style("focus")->texture_margins.bottom, 7);
    // Three numbers fit none of the accepted forms, so the margins stay 0, and the theme as a
    // whole still parses.
    EXPECT_TRUE(button.style("bad")->texture.empty());
    EXPECT_EQ(button.style("bad")->texture_margins.left, 0);
    // A pictured box counts as shown even with no colour of its own.
    EXPECT_TRUE(button.style("focus")->visible());
    // A variation keeps its base's picture and changes only what it names.
    const StyleBox* small = theme->resolve("SmallButton", "Button").style("normal");
    EXPECT_EQ(small->texture, "skin/normal.png");
    EXPECT_EQ(small->texture_margins.right, 8);
    // The single padding of 2 replaces all four sides, so the top is 2 and not the base's 6.
    EXPECT_EQ(small->content.top, 2);
}

TEST(ThemeTest, UnknownNamesAndBadValuesFallBack) {
    auto theme = Theme::parse(SMALL_THEME);
    ASSERT_TRUE(theme);
    // Comparing addresses shows that an unknown variation gives the very same type as no
    // variation. A control type the theme lacks falls back to the root type.
    EXPECT_EQ(&theme->resolve("NoSuchLook", "Button"), &theme->resolve("", "Button"));
    EXPECT_EQ(theme->resolve("", "Slider").name, Theme::ROOT_TYPE);
    // Resolving must come to an end although Loop is its own base. The unusable size gives way to
    // the default 14, and the unknown palette colour is left out instead of being stored as some
    // other colour.
    const ThemeType& loop = theme->resolve("Loop", "Label");
    EXPECT_EQ(loop.font_size, 14);
    EXPECT_FALSE(loop.colors.count("font_color"));
    std::string error;
    // The first input is valid JSON but not an object, the second is not JSON at all. Both fail to
    // parse, and the optional string receives a message.
    EXPECT_FALSE(Theme::parse("[1, 2]", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Theme::parse("{ broken", &error));
}

TEST(ThemeTest, TheGameThemeHasEveryNamedLook) {
    // The content directory comes from the environment, so BW_CONTENT_DIR has to be set for this
    // test.
    Content content(std::getenv("BW_CONTENT_DIR"));
    auto theme = Theme::load(content);
    const char* names[] = {"PrimaryButton", "IconButton",   "TrayTile",     "CafeSub",
                           "EntryTitle",    "SectionLabel", "CustName",     "PinkText",
                           "Thumb",         "CountBadge",   "Ticket",       "TicketName",
                           "TicketStatus",  "Species",      "Chip",         "ChipLabel",
                           "FavChip",       "FavChipText",  "Avatar",       "BoardTitle",
                           "BoardHead",     "CafePlate",    "TabChip",      "TabChipActive",
                           "PatienceTrack", "PatienceFill", "TooltipPanel", "TooltipLabel"};
    // An unknown name resolves to a fallback without complaint, so a look missing from the theme
    // would merely appear plain in the game; has_type() makes it fail here.
    for (const char* name : names) EXPECT_TRUE(theme->has_type(name)) << name;
    // Panels' looks draw a box; buttons' looks have all their states.
    for (const char* panel : {"TrayTile", "Thumb", "CountBadge", "Ticket", "Chip", "FavChip",
                              "Avatar", "CafePlate", "BoardHead"})
        EXPECT_TRUE(theme->resolve(panel, "PanelContainer").style("panel")) << panel;
    for (const char* button :
         {"PrimaryButton", "IconButton", "TabChip", "TabChipActive", "TrayTile"})
        for (const char* state : {"normal", "hover", "pressed", "disabled"})
            EXPECT_TRUE(theme->resolve(button, "Button").style(state)) << button << " " << state;
}

using ThemedControlTest = UiTest;

TEST_F(ThemedControlTest, AVariationChangesTheMinimumAndANewThemeReachesEveryControl) {
    auto theme = Theme::parse(SMALL_THEME);
    // The gui holds its theme through a shared pointer, so the parsed one is copied into one.
    gui->set_theme(std::make_shared<Theme>(*theme));
    auto* b = add<Button>("Go", "Go");
    gui->update_layout();
    // Two letters at 14 (14 px each) plus 12 + 12 padding.
    EXPECT_EQ(b->size(), Vec2(52, 26));
    b->set_theme_type_variation("PrimaryButton");
    gui->update_layout();
    // At font size 18 the two letters take 36, plus 24 of padding makes 60; the height is 18 + 12
    // = 30. The padding and the font role come from Button.
    EXPECT_EQ(b->size(), Vec2(60, 30));
    EXPECT_EQ(b->font_role(), "display");

    // The variation is still set on the button, but without a theme it has nothing to refer to:
    // size 16 and no padding give 32 x 16.
    gui->set_theme(nullptr);
    gui->update_layout();
    EXPECT_EQ(b->font_size(), 16);
    EXPECT_EQ(b->combined_minimum_size(), Vec2(32, 16));
}

TEST_F(ThemedControlTest, ADisabledButtonReadsAsDisabledOverItsOwnColour) {
    auto theme = Theme::parse(SMALL_THEME);
    ASSERT_TRUE(theme);
    gui->set_theme(std::make_shared<Theme>(*theme));
    auto* toggle = add<Button>("Portrait", "On");
    const Color on(0.42f, 0.55f, 0.32f);
    toggle->set_font_color_override(on);
    // While enabled, the button's own colour wins over the theme's font_color.
    EXPECT_EQ(toggle->text_color(), on);
    toggle->set_disabled(true);
    // Once disabled, the theme's disabled colour takes precedence over the override, so the player
    // can see the state.
    EXPECT_EQ(toggle->text_color(), Color::from_hex("#80808080"));
}

}  // namespace
}  // namespace engine::test
