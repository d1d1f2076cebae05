/*
 * Connects controls to text layout and drawing: a run style is built from the control's font and
 * theme, text is laid out with it, and the finished layout is drawn. A control without a measurer
 * gets empty results, and one without a text engine draws nothing.
 */
#include "engine/ui/ui_text.h"

#include "engine/text/text_engine.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"

namespace engine {

RunStyle control_run_style(const Control& control, Color color) {
    RunStyle s;
    s.font_role = control.font_role();
    s.size = control.font_size();
    s.color = color;
    const ThemeType& t = control.theme_type();
    // Theme constants are floats, so the cast drops the fraction: 1.9 gives an outline of 1.
    s.outline_size = static_cast<int>(t.constant("outline_size", 0.0f));
    s.outline_color = t.color("font_outline_color", Color(0, 0, 0, 1));
    s.embolden = t.constant("embolden", 0.0f);
    return s;
}

TextLayout layout_control_text(const Control& control, std::string_view utf8, const RunStyle& style,
                               const LayoutOptions& options) {
    TextMeasurer* m = control.measurer();
    if (!m || utf8.empty()) return {};
    return layout_text(utf8, style, options, *m);
}

void draw_control_text(const Control& control, Canvas& canvas, Vec2 pos, const TextLayout& layout) {
    Gui* gui = control.gui();
    if (!gui || !gui->text_engine() || layout.lines.empty()) return;
    gui->text_engine()->draw_layout(canvas, pos, layout);
}

RunMetrics control_text_metrics(const Control& control, const RunStyle& style) {
    TextMeasurer* m = control.measurer();
    if (!m) return {};
    return m->metrics(style);
}

}  // namespace engine
