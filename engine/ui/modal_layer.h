#pragma once
// A full-screen layer over everything else while shown: its dim backdrop
// takes every pointer event that misses its content, and the keyboard focus
// stays inside it. Dialogs and modal cards are built on it.

#include "engine/ui/control.h"

namespace engine {

class ModalLayer : public Control {
  public:
    explicit ModalLayer(std::string name = "ModalLayer");
    const char* theme_type_name() const override { return "ModalLayer"; }

    // Shows the layer above its siblings.
    void popup();

    // The backdrop colour; the theme's "dim" colour until set.
    void set_dim_color(Color c);
    Color dim_color() const;

    // Escape on an open layer, and a press of any mouse button on the backdrop when
    // `close_on_backdrop`.
    Signal<> dismissed;
    void set_close_on_backdrop(bool on) { close_on_backdrop_ = on; }
    bool close_on_backdrop() const { return close_on_backdrop_; }

    bool gui_input(const InputEvent& event) override;
    void draw_control(Canvas& canvas) override;

  protected:
    void enter_tree() override;
    void exit_tree() override;

  private:
    void sync_registration();

    Color dim_;
    bool has_dim_ = false;
    bool close_on_backdrop_ = false;
};

}  // namespace engine
