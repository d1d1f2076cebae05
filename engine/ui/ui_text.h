#pragma once
// Text for controls: the run style a control's theme gives, layout through
// the Gui's measurer and drawing through its text engine (nothing without).

#include <string_view>

#include "engine/text/text_layout.h"

namespace engine {

class Canvas;
class Control;

RunStyle control_run_style(const Control& control, Color color);
TextLayout layout_control_text(const Control& control, std::string_view utf8, const RunStyle& style,
                               const LayoutOptions& options);
void draw_control_text(const Control& control, Canvas& canvas, Vec2 pos, const TextLayout& layout);
// Pixels from the top of a line to its baseline and the line height, for carets.
RunMetrics control_text_metrics(const Control& control, const RunStyle& style);

}  // namespace engine
