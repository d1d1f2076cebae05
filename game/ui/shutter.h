#pragma once
// The shutter's steps: pressed, then the controls and the heads-up display are hidden and
// two frames are drawn without them, then the frame is grabbed. A press during a capture
// is ignored, so pressing twice quickly stores one photo.

namespace game {

class Shutter {
  public:
    static constexpr int FRAMES_BEFORE_GRAB = 2;

    enum class Press { ignored, album_full, started };

    Press press(bool album_full);
    // Each drawn frame; true on the one after which the frame is grabbed.
    bool frame_drawn();
    // After the grab, whatever it stored.
    void finish() { capturing_ = false; }
    bool capturing() const { return capturing_; }

  private:
    bool capturing_ = false;
    int frames_drawn_ = 0;
};

}  // namespace game
