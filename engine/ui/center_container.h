#pragma once
// Children at their minimum sizes, centred in the rect.

#include "engine/ui/container.h"

namespace engine {

class CenterContainer : public Container {
  public:
    explicit CenterContainer(std::string name = "CenterContainer") : Container(std::move(name)) {}
    const char* theme_type_name() const override { return "CenterContainer"; }

    Vec2 get_minimum_size() const override;

  protected:
    void layout_children() override;
};

}  // namespace engine
