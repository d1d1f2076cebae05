#pragma once
// A message over a dimmed screen: a centred plate with a title, a wrapped
// text and an OK button. It reports back through signals (no waiting
// loop): `confirmed` on OK or Enter, `canceled` on Escape or close.

#include <string>

#include "engine/ui/modal_layer.h"

namespace engine {

class Button;
class HBoxContainer;
class Label;
class PanelContainer;
class VBoxContainer;

class AcceptDialog : public ModalLayer {
  public:
    static constexpr float MIN_TEXT_WIDTH = 440.0f;

    explicit AcceptDialog(std::string name = "AcceptDialog");
    const char* theme_type_name() const override { return "AcceptDialog"; }

    void set_title(std::string title);
    const std::string& title() const;
    void set_text(std::string text);
    const std::string& text() const;
    void set_ok_text(std::string text);
    const std::string& ok_text() const;
    Button* ok_button() const { return ok_; }
    Label* text_label() const { return text_; }
    PanelContainer* plate() const { return plate_; }
    // Hidden after OK or cancel (the default).
    void set_hide_on_ok(bool on) { hide_on_ok_ = on; }

    // Shows the dialog centred, above its siblings, with the focus on OK.
    virtual void popup_centered();
    void confirm();
    void cancel();

    bool gui_input(const InputEvent& event) override;
    std::string automation_text() const override;

    Signal<> confirmed;
    Signal<> canceled;

  protected:
    HBoxContainer* button_row() const { return buttons_; }

  private:
    PanelContainer* plate_ = nullptr;
    VBoxContainer* column_ = nullptr;
    Label* title_ = nullptr;
    Label* text_ = nullptr;
    HBoxContainer* buttons_ = nullptr;
    Button* ok_ = nullptr;
    bool hide_on_ok_ = true;
};

// An AcceptDialog with a Cancel button before OK.
class ConfirmationDialog : public AcceptDialog {
  public:
    explicit ConfirmationDialog(std::string name = "ConfirmationDialog");
    const char* theme_type_name() const override { return "ConfirmationDialog"; }

    void set_cancel_text(std::string text);
    const std::string& cancel_text() const;
    Button* cancel_button() const { return cancel_; }

    // For a dialog that deletes or overwrites: it opens with Cancel focused, and
    // Return confirms only from a focused OK, so one Return never destroys anything.
    void set_destructive(bool on) { destructive_ = on; }
    bool destructive() const { return destructive_; }

    void popup_centered() override;
    bool gui_input(const InputEvent& event) override;

  private:
    Button* cancel_ = nullptr;
    bool destructive_ = false;
};

}  // namespace engine
