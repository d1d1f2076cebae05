/*
 * Paints the theme's "panel" style over the control's whole size.
 */
#include "engine/ui/panel.h"

namespace engine {

void Panel::draw_control(Canvas& canvas) {
    draw_style(canvas, theme_type().style("panel"), {{}, size()});
}

}  // namespace engine
