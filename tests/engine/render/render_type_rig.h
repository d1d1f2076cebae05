#pragma once
// The drawing node types registered over a software canvas, for suites that
// load scenes with sprites and lights but draw nothing.

#include "engine/io/content.h"
#include "engine/render/render_types.h"
#include "engine/render/texture_cache.h"
#include "tests/engine/render/soft_canvas.h"

namespace engine::test {

class RenderTypeRig {
  public:
    RenderTypeRig(TypeRegistry& types, const Content& content)
        : soft_(8, 8), textures_(soft_.canvas(), content) {
        register_render_types(types, textures_);
    }

    TextureCache& textures() { return textures_; }

  private:
    SoftCanvas soft_;
    TextureCache textures_;
};

}  // namespace engine::test
