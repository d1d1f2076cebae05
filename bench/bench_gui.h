#pragma once
// The GUI a bench's screen draws its controls with: the shipped theme, the text engine's
// fonts and the pictures, on the 1280 x 720 logical canvas.

#include "engine/core/node.h"
#include "engine/io/content.h"
#include "engine/render/texture_cache.h"
#include "engine/text/text_engine.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"

namespace bench {

inline engine::Gui* add_gui(engine::Node& parent, const engine::Content& content,
                            engine::TextEngine& text, engine::TextureCache& textures) {
    auto* gui = parent.make_child<engine::Gui>();
    gui->set_theme(engine::Theme::load(content));
    gui->set_measurer(&text.measurer());
    gui->set_text_engine(&text);
    gui->set_textures(&textures);
    gui->set_canvas_size({1280, 720});
    return gui;
}

}  // namespace bench
