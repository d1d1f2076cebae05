// One 1280 x 720 frame of a busy café floor, loaded from a scene file through
// the texture cache and drawn as the game draws it (into the logical canvas,
// then shown): 600 sprites from 64 pictures in a y-sorted room, 150 labels
// (Chinese and emoji among them, a tenth changing text every frame), 40
// immediate-drawn shapes, three lamps through the light map and the room tint.
// Beside it, the floors it is measured against in the same run: an empty frame
// and one full-screen picture.
//
// Software renderer always; the accelerated renderer (OpenGL) when a display
// offers one, e.g. `SDL_RENDER_DRIVER=opengl xvfb-run -a bench/bench_frame`.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/render/canvas.h"
#include "engine/render/label_2d.h"
#include "engine/render/render_types.h"
#include "engine/render/texture_cache.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/text/text_engine.h"

namespace {

using namespace engine;

constexpr int W = 1280, H = 720;
constexpr const char* SCENE = "scenes/tests/bench_frame.json";
constexpr const char* TICKER_GROUP = "ticker";

enum class Backend { SOFTWARE, ACCELERATED };

// A renderer with the logical canvas as its target, the services and the scene.
class Rig {
  public:
    explicit Rig(Backend backend) : content_(Content::find_root({})) {
        if (backend == Backend::SOFTWARE) {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        } else {
            window_ = SDL_CreateWindow("bench_frame", SDL_WINDOWPOS_UNDEFINED,
                                       SDL_WINDOWPOS_UNDEFINED, W, H, SDL_WINDOW_OPENGL);
            renderer_ =
                window_ ? SDL_CreateRenderer(window_, -1,
                                             SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                        : nullptr;
        }
        if (!renderer_) return;
        target_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
        canvas_ = std::make_unique<Canvas>(renderer_, target_);
        text_ = TextEngine::from_content(content_.root());
        canvas_->set_text_backend(text_.get());
        textures_ = std::make_unique<TextureCache>(*canvas_, content_);
        register_scene_types(types_);
        register_render_types(types_, *textures_);
        SceneLoader loader(types_, content_);
        scene_ = tree_.root()->add_child(loader.instance(SCENE));
        tickers_ = tree_.nodes_in_group<Label2D>(TICKER_GROUP);
        floor_ = TextureRegion::whole(canvas_->create_texture(floor_picture()));
    }
    ~Rig() {
        if (scene_) tree_.root()->remove_child(scene_);
        textures_.reset();
        if (text_) text_->release_textures();
        canvas_.reset();
        if (target_) SDL_DestroyTexture(target_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    bool ready() const { return scene_ != nullptr && floor_.valid(); }
    std::string renderer_name() const {
        SDL_RendererInfo info{};
        if (renderer_) SDL_GetRendererInfo(renderer_, &info);
        return info.name ? info.name : "none";
    }

    void empty_frame() {
        canvas_->clear(Color(0, 0, 0, 1));
        show();
    }
    void picture_frame() {
        canvas_->clear(Color(0, 0, 0, 1));
        canvas_->draw_texture(floor_, {0, 0});
        show();
    }
    void cafe_frame() {
        ++frame_;
        for (Label2D* label : tickers_) label->set_text("Order #" + std::to_string(frame_));
        tree_.frame(1.0 / 60.0);
        canvas_->clear(Color(0, 0, 0, 1));
        renderer_tree_.draw(tree_, *canvas_);
        show();
    }
    int items() const { return renderer_tree_.items_drawn_last_frame(); }
    int pages() const { return textures_->page_count(); }

  private:
    static Image floor_picture() {
        Image img(W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                img.set_pixel(
                    x, y,
                    ((x / 40 + y / 20) % 2) ? Color(0.8f, 0.7f, 0.55f) : Color(0.75f, 0.62f, 0.5f));
        return img;
    }

    // The canvas shown on the renderer's output, as the app shows each frame;
    // presenting waits for an accelerated renderer to finish the frame.
    void show() {
        canvas_->flush();
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        SDL_SetRenderTarget(renderer_, target_);
    }

    Content content_;
    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<TextEngine> text_;
    std::unique_ptr<TextureCache> textures_;
    TypeRegistry types_;
    SceneTree tree_;
    Node* scene_ = nullptr;
    std::vector<Label2D*> tickers_;
    TextureRegion floor_;
    TreeRenderer renderer_tree_;
    long frame_ = 0;
};

void run(benchmark::State& state, Rig& rig, void (Rig::*frame)()) {
    if (!rig.ready()) {
        state.SkipWithError("the scene or its pictures could not be loaded");
        return;
    }
    for (auto _ : state) (rig.*frame)();
    state.SetLabel(rig.renderer_name());
    state.counters["items"] = rig.items();
    state.counters["pages"] = rig.pages();
}

void register_backend(const std::string& prefix, Rig& rig) {
    const std::pair<const char*, void (Rig::*)()> cases[] = {
        {"EmptyFrame", &Rig::empty_frame},
        {"FullScreenPicture", &Rig::picture_frame},
        {"CafeFrame", &Rig::cafe_frame},
    };
    for (const auto& [name, frame] : cases)
        benchmark::RegisterBenchmark((prefix + "/" + name).c_str(), [&rig, frame = frame](
                                                                        benchmark::State& s) {
            run(s, rig, frame);
        })->Unit(benchmark::kMillisecond);
}

// The accelerated renderer only where SDL offers a real video driver with one.
bool has_accelerated_video() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) == "dummy" || std::string(driver) == "offscreen")
        return false;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED))
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // No display at all: the software renderer needs none.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    }
    benchmark::Initialize(&argc, argv);
    {
        Rig software(Backend::SOFTWARE);
        register_backend("Software", software);
        std::unique_ptr<Rig> accelerated;
        if (has_accelerated_video()) {
            accelerated = std::make_unique<Rig>(Backend::ACCELERATED);
            if (accelerated->ready())
                register_backend("Accelerated", *accelerated);
            else
                accelerated.reset();
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    SDL_Quit();
    return 0;
}
