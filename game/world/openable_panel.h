#pragma once
// A panel that others find through its group and open with one call, without knowing
// its kind: the screen's panels all open this way.

namespace game {

class OpenablePanel {
  public:
    virtual ~OpenablePanel() = default;
    virtual void open() = 0;
};

}  // namespace game
