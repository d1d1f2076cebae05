#pragma once
// The stock portrait: the entry's picture for the portrait asked for, at its
// pixel size (the text box scales it).

#include "engine/dialogue/dialogue_portrait.h"
#include "engine/render/texture.h"

namespace engine {

class PicturePortrait : public DialoguePortrait {
  public:
    explicit PicturePortrait(std::string name = "PicturePortrait");

    void update_portrait(const CharacterEntry* entry, std::string_view portrait) override;
    Rect2 covered_rect() const override { return {{}, picture_.size()}; }
    // The last update found a picture that loads.
    bool has_picture() const { return picture_.valid(); }
    const std::string& picture_path() const { return path_; }

    void draw_control(Canvas& canvas) override;

  private:
    TextureRegion picture_;
    std::string path_;
};

}  // namespace engine
