#pragma once
// The box a line is read in: the text coming into view a code point at a
// time, the speaker's name on a plate in the character's colour, and the
// speaker's portrait in a slot at its left at a whole-number scale. Texts
// come from timelines, which are written in the player's language: nothing
// here is translated again.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogue/text_reveal.h"
#include "engine/text/text_layout.h"
#include "engine/ui/control.h"

namespace engine {

class CharacterRegistry;
class DialoguePortrait;
class NamePlate;
class PicturePortrait;

class DialogueTextBox : public Control {
  public:
    // Code points per second.
    static constexpr double DEFAULT_REVEAL_SPEED = 40.0;

    explicit DialogueTextBox(std::string name = "DialogueTextBox");
    ~DialogueTextBox() override;
    const char* theme_type_name() const override { return "DialogueTextBox"; }

    // Where speakers' names, colours and portraits are looked up.
    void set_characters(CharacterRegistry* characters);
    // A speaker's line, or narration for an empty speaker; its reveal starts.
    void show_line(std::string_view speaker, std::string_view text);
    void clear();

    bool is_revealing() const { return !reveal_.done(); }
    // Shows the rest of the line at once; the rest is not reported letter by letter.
    void finish_reveal();
    // Takes effect at once, on the line in view too.
    void set_reveal_speed(double code_points_per_second) {
        speed_ = code_points_per_second;
        reveal_.set_speed(speed_);
    }
    double reveal_speed() const { return speed_; }

    // The portrait for characters without a picture (a drawn stand-in); none
    // until set. Answers the portrait now held.
    DialoguePortrait* set_fallback_portrait(std::unique_ptr<DialoguePortrait> portrait);
    // The portrait showing, or null.
    DialoguePortrait* portrait() const { return shown_portrait_; }
    NamePlate* name_plate() const { return plate_; }

    const std::string& speaker() const { return speaker_; }
    const std::string& text() const { return text_; }
    // Code points of the text in view.
    size_t shown_count() const { return reveal_.shown(); }

    void process(double dt) override;
    void draw_control(Canvas& canvas) override;
    void theme_changed() override;
    std::string automation_text() const override { return text_; }

    Signal<> reveal_started;
    Signal<char32_t> character_revealed;
    Signal<> reveal_finished;

  protected:
    void layout_children() override;

  private:
    void refresh_speaker();
    void show_portrait(DialoguePortrait* portrait);
    Rect2 inner_rect() const;
    Rect2 portrait_slot() const;
    Rect2 text_rect() const;
    const TextLayout& layout() const;
    TextLayout shown_layout() const;

    const CharacterRegistry* characters_ = nullptr;
    ScopedConnection characters_link_;
    NamePlate* plate_ = nullptr;
    PicturePortrait* picture_ = nullptr;
    DialoguePortrait* fallback_ = nullptr;
    DialoguePortrait* shown_portrait_ = nullptr;
    std::string speaker_;
    std::string text_;
    TextReveal reveal_;
    // Counts lines shown, so a reveal notices a listener that showed another.
    unsigned line_serial_ = 0;
    double speed_ = DEFAULT_REVEAL_SPEED;
    // Each line's layout is made once for the whole text, so words never
    // jump to the next line as they come into view.
    mutable TextLayout layout_;
    // Glyphs of the layout in view after n code points (spaces at line breaks have none).
    mutable std::vector<size_t> glyphs_after_;
    mutable float layout_width_ = -1.0f;
    mutable bool text_dirty_ = true;
};

}  // namespace engine
