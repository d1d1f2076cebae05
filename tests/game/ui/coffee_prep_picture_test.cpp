// Draws the coffee machine at every step of a honeycomb latte and an iced latte, and the
// food games (chop, stir at the mixing bowl and the matcha bowl, fry, roll) in their
// moments, each with the station pictures (left) and with the drawn stand-ins that show
// when the pictures are missing (right), at the board's stage-slot sizes on a wide and a
// tall screen, in English and Chinese. Writes coffee_stage_<step>_<shot>.png and
// prep_stage_<game>_<shot>.png to the build folder for people to look at; the checks hold
// what a glance could miss: each step draws something of its own, the drawn variant is
// not the bare kitchen, and the stand-in differs from the picture.

#include "game/ui/coffee_stage.h"
#include "game/ui/prep_stage.h"

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/io/content.h"
#include "engine/render/texture_cache.h"
#include "game/boot/world_types.h"
#include "game/cafe/coffee_plan.h"
#include "game/cafe/prep_game.h"
#include "game/ui/cook_stage.h"
#include "game/ui/order_panel.h"
#include "game/ui/station_art.h"
#include "tests/game/ui/panel_picture_rig.h"
#include "tests/game/ui/stage_slot_shots.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::InputEvent;
using engine::Vec2;
using Step = CoffeeMachine::Step;

using Shot = StageShot;
constexpr float GAP = STAGE_GAP;
constexpr double FRAME = 1.0 / 60.0;
constexpr engine::Color BREW = engine::Color::rgba8(0x8a, 0x5a, 0x3c);
constexpr engine::Color MATCHA = engine::Color::rgba8(0x8d, 0xb8, 0x5a);

// A step of the machine and how long it is shown for before the shot, well inside it.
struct Dwell {
    Step step;
    // Played out in whole frames by drive(): 0.1 is six frames of 1/60 and 0.75 is forty-five. A
    // step that ends by itself must last longer than this, or the second check in drive() fails.
    double seconds;
    bool iced = false;  // on the iced latte's way, not the hot one's
};
// The test compares an entry's picture with the one just before it, so neighbours in this table
// must look different. Each entry drives a new machine from its beginning; the order here does not
// carry a machine from one step to the next.
constexpr Dwell STEPS[] = {
    {Step::BEANS_IN, 0.15},      {Step::GRIND_WAIT, 0.1},       {Step::GRINDING, 0.75},
    {Step::DOSE_WAIT, 0.1},      {Step::DOSING, 0.35},          {Step::LOCK_WAIT, 0.1},
    {Step::LOCKING, 0.3},        {Step::PULL_WAIT, 0.1},        {Step::COUNTDOWN, 0.8},
    {Step::PULL, 0.5},           {Step::MACHINE, 1.2},          {Step::CONTAINER_OUT, 0.35},
    {Step::MIX_WAIT, 0.1},       {Step::MIX_ADD, 0.2},          {Step::STIR_WAIT, 0.1},
    {Step::STIR, 1.0},           {Step::CUP_POUR, 0.55},        {Step::MILK_WAIT, 0.1},
    {Step::MILK_IN, 0.2},        {Step::STEAM_WAIT, 0.1},       {Step::STEAM, 0.5},
    {Step::FOAM, 0.4},           {Step::ART_WAIT, 0.1},         {Step::ART, 2.0},
    {Step::FINISH, 0.6},         {Step::MILK_COLD, 0.45, true}, {Step::ICE_WAIT, 0.1, true},
    {Step::ICE_DROP, 0.2, true},
};

class CoffeePrepPicture : public testing::TestWithParam<Shot> {
  protected:
    // The canvas holds two panels side by side with a gap at the left, between them and at the
    // right, hence two widths and three gaps, and one height with two gaps.
    CoffeePrepPicture()
        : rig(static_cast<int>(2 * GetParam().panel.x + 3 * GAP),
              static_cast<int>(GetParam().panel.y + 2 * GAP), GetParam().zh),
          missing_content(empty_dir.path()),
          missing(rig.canvas(), missing_content) {
        register_world_types(rig.types);
    }

    // The pictures the stage can find: the shipped ones, or none.
    engine::TextureCache& pictures(bool art) { return art ? rig.textures() : missing; }
    // A picture the column's cache lacks comes back as an empty region, so in the drawn column the
    // ingredients lose their pictures along with the stage.
    engine::TextureRegion picture(bool art, const char* path) {
        engine::TextureCache& t = pictures(art);
        return t.exists(path) ? t.get(path) : engine::TextureRegion{};
    }

    // The ports point at the fixture's clock and generator and hold the holder by reference, so
    // they may be used only while both live. The stages that receive them are children of that
    // holder and go when clear() removes it.
    MinigamePorts ports(engine::Control& holder) {
        MinigamePorts p;
        p.clock = &clock;
        p.rng = &rng;
        p.perfect_accuracy = [] { return 0.85; };
        p.tr = [&holder](std::string_view source) { return holder.tr(source); };
        return p;
    }

    // The station stage in its slot, in the column of its variant.
    engine::Control& slot(bool art, const std::string& station, bool hot = true) {
        rig.gui->set_textures(&pictures(art));
        auto* holder = rig.layer->make_child<engine::Control>(art ? "Art" : "Drawn");
        holder->set_position({GAP + (art ? 0.0f : GetParam().panel.x + GAP), GAP});
        holder->set_size(GetParam().panel);
        auto* cook = holder->make_child<CookStage>("Cook");
        cook->set_size(GetParam().panel);
        // Stored scenes come from the shipped content in both columns; a path that is not there
        // gives nullopt. Only the textures are withheld from the drawn column, through the null
        // cache below.
        auto read = [this](std::string_view path) -> std::optional<engine::StoredScene> {
            if (!rig.content().exists(path)) return std::nullopt;
            return rig.loader().stored(path);
        };
        cook->set_art_source(station_art_source(art ? &rig.textures() : nullptr, read, &rig.types));
        cook->configure(station, BREW, hot);
        return *holder;
    }

    CoffeeStage& coffee_slot(bool art) {
        engine::Control& holder = slot(art, "espresso");
        // The bare sheet of the machine test hides the appliance too, so a difference between the
        // two comes from the coffee stage and not from the kitchen's own appliance.
        holder.get_node_as<CookStage>("Cook")->set_appliance_hidden(true);
        auto* stage = holder.make_child<CoffeeStage>("Coffee", ports(holder));
        stage->set_size(GetParam().panel);
        stage->set_layout(rig.loader().instance_as<engine::Control>(CoffeeStage::LAYOUT_SCENE));
        return *stage;
    }

    PrepStage& prep_slot(bool art, const std::string& station) {
        engine::Control& holder = slot(art, station);
        auto* stage = holder.make_child<PrepStage>("Prep", ports(holder));
        stage->set_size(GetParam().panel);
        // The loaded stage is a temporary that lends its grips and is dropped after this
        // statement. When the scene gives no PrepStage, the new stage keeps the grips it was made
        // with.
        if (std::unique_ptr<PrepStage> tuned =
                rig.loader().instance_as<PrepStage>(PrepStage::SCENE))
            stage->take_grips(*tuned);
        return *stage;
    }

    void clear() {
        while (!rig.layer->children().empty())
            rig.layer->remove_child(rig.layer->children().back().get());
    }

    // The two variants side by side: each drawn while its own pictures are the Gui's.
    engine::Image sheet(const std::function<void(bool art)>& build) {
        engine::Image out;
        for (bool art : {true, false}) {
            clear();
            build(art);
            rig.gui->set_textures(&pictures(art));
            const engine::Image drawn = rig.draw();
            if (art)
                out = drawn;
            else {
                // The copied strip starts where the drawn column does and runs to the canvas's
                // right edge, so the left panel from the first pass stays untouched.
                const int x = static_cast<int>(GetParam().panel.x + 2 * GAP);
                out.blit(drawn.region({x, 0, drawn.width() - x, drawn.height()}), x, 0);
            }
        }
        clear();
        rig.gui->set_textures(&rig.textures());
        return out;
    }

    // Cuts one column's panel out of a sheet without its gaps, so that two sheets can be compared
    // column by column.
    engine::Image cell(const engine::Image& sheet, bool art) const {
        const Vec2 p = GetParam().panel;
        return sheet.region({static_cast<int>(GAP + (art ? 0.0f : p.x + GAP)),
                             static_cast<int>(GAP), static_cast<int>(p.x), static_cast<int>(p.y)});
    }

    // The clock counts whole microseconds, so a frame moves it by 16667, while process() is given
    // the unrounded 1/60 of a second.
    void advance() { clock.advance_us(static_cast<uint64_t>(std::llround(FRAME * 1e6))); }

    // Works the machine as a player who moves straight on, to the step, then shows it.
    void drive(CoffeeStage& stage, bool art, const Dwell& dwell) {
        CoffeeMachine& m = stage.machine();
        // The hot plan has the countdown and no ice, the iced one has ice and no countdown. A step
        // in the table is therefore reachable only with the matching iced flag.
        CoffeePlan plan;
        plan.bean_icons = {picture(art, "assets/sprites/ingredients/coffee_beans.png")};
        plan.has_extras = true;
        plan.has_milk = true;
        plan.iced = dwell.iced;
        plan.countdown = !dwell.iced;
        plan.needs_ice = dwell.iced;
        plan.stir = PrepGame::stir_params(0.12, 0.45);
        plan.ice_icon = picture(art, "assets/sprites/food/ice.png");
        m.begin(plan);
        double t = 0.0;
        // One frame: the clock moves first, then the pointer, then the stage, so the stage works
        // with this frame's time and input. t counts from begin(), not from the start of a step,
        // so the pointer may enter a step in mid-swing.
        auto frame = [&] {
            advance();
            t += FRAME;
            // The pointer scrubs the container while stirring and draws loops while pouring.
            const CoffeePoints& p = m.points();
            if (m.step() == Step::STIR)
                m.input(InputEvent::mouse_motion(
                    p.container + Vec2{3 * p.unit * std::sin(static_cast<float>(t) * 14), 0}, {}));
            // The upward swing runs at twice the sideways rate, which traces a figure of eight.
            // One takes 2π / 3, about 2.1 seconds, close to the 2.0 the pour is shown for.
            if (m.step() == Step::ART)
                m.input(InputEvent::mouse_motion(
                    p.art_home() + Vec2{4 * p.unit * std::sin(static_cast<float>(t) * 3),
                                        2 * p.unit * std::sin(static_cast<float>(t) * 6)},
                    {}));
            stage.process(FRAME);
        };
        // Each turn either answers the machine or plays one frame. The guard ends the loop if the
        // step is never reached, so a plan that skips it fails the check below instead of hanging.
        for (int guard = 0; m.step() != dwell.step && guard < 20000; ++guard) {
            switch (m.step()) {
                case Step::MIX_WAIT:
                    m.add_extras({picture(art, "assets/sprites/ingredients/honey.png")});
                    break;
                case Step::MILK_WAIT:
                    m.add_milk(picture(art, "assets/sprites/ingredients/milk.png"), dwell.iced,
                               true);
                    break;
                case Step::GRIND_WAIT:
                case Step::DOSE_WAIT:
                case Step::LOCK_WAIT:
                case Step::ICE_WAIT:
                    m.act();
                    break;
                // Played with the pointer and time even if an action is on offer, so these steps
                // are never cut short by act().
                case Step::STIR:
                case Step::ART:
                    frame();
                    break;
                default:
                    // Elsewhere a label means that the machine offers an action, which is taken at
                    // once; without one the step is left to run.
                    if (!m.action_label().empty())
                        m.act();
                    else
                        frame();
            }
        }
        // A failed ASSERT leaves drive() only, which is why drive() returns void. The test goes
        // on, and the sheet is still drawn and saved with the step the machine stopped at.
        ASSERT_EQ(m.step(), dwell.step) << CoffeeMachine::step_name(dwell.step);
        // The small allowance keeps rounding in the summed frames from adding one more: 0.1 stops
        // after six frames, not seven.
        for (const double end = t + dwell.seconds - 1e-9; t < end;) frame();
        ASSERT_EQ(m.step(), dwell.step) << CoffeeMachine::step_name(dwell.step) << " ended early";
    }

    // Members are built in this order, and it matters: the empty content needs the folder's path,
    // and the missing cache needs the rig's canvas and that content.
    PanelPictureRig rig;
    engine::test::TempDir empty_dir;
    engine::Content missing_content;
    engine::TextureCache missing;
    engine::TestClock clock;
    // The fixed seed makes runs repeatable. Neither the generator nor the clock is reset between
    // columns or sheets, so reordering the shots can change what a stage gets from them.
    engine::Rng rng{20261231};
};

TEST_P(CoffeePrepPicture, TheMachineAtEveryStep) {
    const Shot& shot = GetParam();
    const engine::Image bare = sheet([this](bool art) {
        slot(art, "espresso").get_node_as<CookStage>("Cook")->set_appliance_hidden(true);
    });
    // Empty for the first step, which has no predecessor to differ from.
    std::optional<engine::Image> before;
    for (const Dwell& dwell : STEPS) {
        const std::string step(CoffeeMachine::step_name(dwell.step));
        const engine::Image shown = sheet([&](bool art) { drive(coffee_slot(art), art, dwell); });
        PanelPictureRig::save(shown, "coffee_stage_" + step + "_" + shot.name + ".png");
        for (bool art : {true, false}) {
            EXPECT_FALSE(cell(shown, art) == cell(bare, art)) << step << " draws nothing " << art;
            if (before) {
                EXPECT_FALSE(cell(shown, art) == cell(*before, art)) << step << " " << art;
            }
        }
        EXPECT_FALSE(cell(shown, true) == cell(shown, false)) << step << " has no stand-in";
        before = shown;
    }
}

// Runs frames with the pointer going back and forth across the food, `across` in x or y.
void scrub(PrepStage& stage, const std::function<void()>& advance, double seconds, bool across) {
    PrepPlay& play = stage.play();
    stage.measure();
    const float reach = 4 * play.layout().unit;
    for (double t = 0.0; t + 1e-9 < seconds; t += FRAME) {
        const float s = reach * std::sin(static_cast<float>(t) * 9);
        play.input(InputEvent::mouse_motion(
            play.layout().landing + (across ? Vec2{s, 0} : Vec2{0, s}), {}));
        advance();
        stage.process(FRAME);
    }
}

// The allowance gives exact frame counts: 0.6 is thirty-six frames, and passing FRAME itself plays
// just one, which the frying loops rely on.
void run(PrepStage& stage, const std::function<void()>& advance, double seconds) {
    for (double t = 0.0; t + 1e-9 < seconds; t += FRAME) {
        advance();
        stage.process(FRAME);
    }
}

TEST_P(CoffeePrepPicture, TheFoodGamesInTheirMoments) {
    const Shot& shot = GetParam();
    using Moment = std::function<void(PrepStage&, const std::function<void()>&)>;
    struct Game {
        const char* file;
        const char* station;
        const char* game;
        PrepParams params;
        const char* subject;
        // Every moment starts from a newly begun game, so a later one repeats the lead-up it
        // needs. Neighbours are compared with each other and must look different.
        std::vector<std::pair<const char*, Moment>> moments;
    };
    // The moments outlive this call, so they capture the direction by value.
    const auto pace = [](bool across) {
        return std::vector<std::pair<const char*, Moment>>{
            {"start", [](PrepStage& s, auto& a) { run(s, a, 0.2); }},
            {"going", [across](PrepStage& s, auto& a) { scrub(s, a, 1.0, across); }},
            {"later", [across](PrepStage& s, auto& a) { scrub(s, a, 2.5, across); }},
        };
    };
    const std::vector<Game> games = {
        {"chop",
         "cutting_board",
         "chop",
         PrepGame::chop_params(0.1, 0.448, 3),
         "assets/sprites/ingredients/carrot.png",
         {{"sweep", [](PrepStage& s, auto& a) { run(s, a, 0.6); }},
          {"cut",
           [](PrepStage& s, auto& a) {
               run(s, a, 0.6);
               s.play().act();
               run(s, a, 0.1);
           }},
          {"cuts",
           [](PrepStage& s, auto& a) {
               run(s, a, 0.6);
               s.play().act();
               // The second press comes 0.7 seconds after the first; the shot is taken 0.4 seconds
               // after that.
               run(s, a, 0.7);
               s.play().act();
               run(s, a, 0.4);
           }}}},
        {"stir", "mixing_bowl", "stir", PrepGame::stir_params(0.1, 0.448), nullptr, pace(true)},
        {"matcha", "matcha", "stir", PrepGame::stir_params(0.1, 0.448), nullptr, pace(true)},
        {"fry",
         "pan",
         "fry",
         PrepGame::fry_params(0.1, 0.448),
         "assets/sprites/food/fried_egg.png",
         {{"raw", [](PrepStage& s, auto& a) { run(s, a, 0.3); }},
          {"golden",
           [](PrepStage& s, auto& a) {
               while (s.play().side(0) < PrepGame::FRY_IDEAL) run(s, a, FRAME);
           }},
          {"flip",
           [](PrepStage& s, auto& a) {
               while (s.play().side(0) < PrepGame::FRY_IDEAL) run(s, a, FRAME);
               // Pressed on the first frame at which the side has reached the ideal, then stopped
               // halfway through the turn so that the shot catches the food in the air.
               s.play().act();
               run(s, a, PrepPlay::FLIP_SECONDS / 2);
           }},
          {"burnt",
           [](PrepStage& s, auto& a) {
               while (s.play().side(0) < PrepGame::FRY_IDEAL) run(s, a, FRAME);
               // Turned when golden and then left until the play reports it burnt. The waiting
               // loops have no limit, so they depend on the cooking going forward with each frame.
               s.play().act();
               while (!s.play().burnt()) run(s, a, FRAME);
           }}}},
        {"roll", "steamer", "roll", PrepGame::roll_params(0.1, 0.448), nullptr, pace(false)},
    };
    for (const Game& game : games) {
        const std::string file = std::string("prep_stage_") + game.file;
        // Taken anew for each game because the stations differ. The appliance stays visible here,
        // as it does under the prep stage.
        const engine::Image bare = sheet([&](bool art) { slot(art, game.station); });
        std::optional<engine::Image> before;
        for (const auto& [name, moment] : game.moments) {
            const engine::Image shown = sheet([&](bool art) {
                PrepStage& stage = prep_slot(art, game.station);
                const engine::TextureRegion subject =
                    game.subject ? picture(art, game.subject) : engine::TextureRegion{};
                stage.measure();
                // Made into a string so that the station is compared by its text and not by its
                // pointer.
                stage.play().begin(game.game, game.params,
                                   std::string(game.station) == "matcha" ? MATCHA : BREW, subject);
                moment(stage, [this] { advance(); });
                // Checked for both columns: a moment must end before its game does, or the shot
                // would show a finished game.
                EXPECT_TRUE(stage.play().running()) << file << " " << name;
            });
            PanelPictureRig::save(shown, file + "_" + name + "_" + shot.name + ".png");
            for (bool art : {true, false}) {
                EXPECT_FALSE(cell(shown, art) == cell(bare, art)) << file << " " << name << art;
                if (before) {
                    EXPECT_FALSE(cell(shown, art) == cell(*before, art)) << file << " " << name;
                }
            }
            EXPECT_FALSE(cell(shown, true) == cell(shown, false)) << file << " " << name;
            before = shown;
        }
    }
}

// Runs both tests once for each entry of STAGE_SHOTS, each time with a fixture of its own.
INSTANTIATE_TEST_SUITE_P(Shots, CoffeePrepPicture, testing::ValuesIn(STAGE_SHOTS));

}  // namespace
}  // namespace game::test
