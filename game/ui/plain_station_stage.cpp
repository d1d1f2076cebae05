/*
 * Runs a cooking scene as a small state machine. Calls from outside set the phase, process() moves
 * the clocks on and emits the signals, and draw_control() works out the positions from those
 * clocks without changing them. Ingredients wait in a schedule, become flights when their time
 * comes, and are dropped together once the last has finished. The ice has a clock of its own and
 * can fall in whatever phase the stage is in.
 */
#include "game/ui/plain_station_stage.h"

#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::Rect2;
using engine::Vec2;

constexpr int MAX_DIVISOR = 8;
// The backdrop may exceed the control by 6% before a larger divisor is taken; clipping cuts off
// what hangs over.
constexpr float BACKDROP_OVERFLOW = 1.06f;
constexpr float BOX_W = 30.0f;
constexpr float BOX_H = 21.0f;
constexpr float BOX_BOTTOM = 0.88f;
constexpr float LANDING_Y = 7.0f;
constexpr float DROP_HEIGHT = 26.0f;
constexpr float ICE_HEIGHT = 24.0f;
constexpr float PIECE_SIZE = 4.8f;
constexpr float DISH_SIZE = 11.0f;
constexpr float STAGE_UNITS_WIDE = 60.0f;
constexpr float STAGE_UNITS_TALL = 22.8f;

// The smallest whole divisor from 1 to 8 at which the picture fits `room`.
int divisor(Vec2 picture, Vec2 room) {
    // Starts at 1, so a picture is never enlarged. 640 by 360 in a room of 330 by 200 gives 2, for
    // 320 by 180.
    for (int d = 1; d <= MAX_DIVISOR; ++d)
        if (picture.x / d <= room.x && picture.y / d <= room.y) return d;
    return MAX_DIVISOR;
}

}  // namespace

PlainStationStage::PlainStationStage(std::string name) : Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    // Drops start 19 box units above the appliance's top and the backdrop may be oversized, so
    // without clipping both could paint outside the control.
    set_clip_contents(true);
}

void PlainStationStage::configure(std::string_view station, engine::Color, bool hot) {
    const bool known = std::any_of(SOUNDS.begin(), SOUNDS.end(), [station](const StationSound& s) {
        return s.station == station;
    });
    // An unknown station becomes the pot, so station_ names a row of SOUNDS and sound_row() finds
    // it.
    station_ = known ? std::string(station) : "pot";
    hot_ = hot;
    reset();
}

void PlainStationStage::set_appliance_hidden(bool hidden) {
    appliance_hidden_ = hidden;
    queue_redraw();
}

// Leaves the station and the hidden appliance as they are. Processing stays off until one of the
// later calls needs the clocks.
void PlainStationStage::reset() {
    phase_ = Phase::IDLE;
    schedule_.clear();
    flights_.clear();
    adding_clock_ = 0.0;
    cook_clock_ = 0.0;
    dish_ = {};
    dish_shown_ = false;
    ice_ = {};
    // A negative clock means that no ice is falling; process() and draw_control() both test for
    // it.
    ice_clock_ = -1.0;
    set_process(false);
    queue_redraw();
}

void PlainStationStage::add_ingredients(const std::vector<engine::TextureRegion>& pictures) {
    phase_ = Phase::ADDING;
    schedule_.clear();
    flights_.clear();
    adding_clock_ = 0.0;
    if (pictures.empty()) {
        // Nothing to drop: the gauge may start at once.
        phase_ = Phase::TIMING;
        // The phase is set before the signal, so a handler that calls cook() at once keeps its new
        // phase.
        ingredients_done.emit();
        return;
    }
    // Three pictures get the start times 0, 0.38 and 0.76 seconds.
    for (size_t i = 0; i < pictures.size(); ++i)
        schedule_.emplace_back(static_cast<double>(i) * DROP_STAGGER, pictures[i]);
    set_process(true);
}

void PlainStationStage::begin_timing() {
    phase_ = Phase::TIMING;
    set_process(true);
}

void PlainStationStage::cook(const std::string&, const std::string&) {
    phase_ = Phase::COOKING;
    cook_clock_ = 0.0;
    set_process(true);
}

const PlainStationStage::StationSound& PlainStationStage::sound_row() const {
    for (const StationSound& row : SOUNDS)
        if (row.station == station_) return row;
    return SOUNDS.front();
}

std::string PlainStationStage::cook_sound() const {
    return sound_row().sound;
}

std::string PlainStationStage::station_word() const {
    return sound_row().word;
}

void PlainStationStage::serve_dish(const engine::TextureRegion& picture) {
    phase_ = Phase::DONE;
    dish_ = picture;
    dish_shown_ = true;
    set_process(true);
    queue_redraw();
}

engine::TextureRegion PlainStationStage::burnt_dish(const std::string& picture_path) {
    return station_picture(picture_path);
}

void PlainStationStage::drop_ice(const engine::TextureRegion& picture) {
    ice_ = picture;
    ice_clock_ = 0.0;
    set_process(true);
}

void PlainStationStage::process(double dt) {
    if (phase_ == Phase::ADDING) {
        adding_clock_ += dt;
        // Flights in the air age before new ones join. A new one starts with the time it is
        // already late: due at 0.38 with the clock at 0.40, it begins at age 0.02, so slow frames
        // do not shift the schedule.
        for (Flight& flight : flights_) flight.age += dt;
        // Finished flights stay in the list until all are down, so its size is the next picture's
        // place in the list given to add_ingredients().
        int index = static_cast<int>(flights_.size());
        while (!schedule_.empty() && schedule_.front().first <= adding_clock_) {
            flights_.push_back({adding_clock_ - schedule_.front().first,
                                std::move(schedule_.front().second), index++, false});
            schedule_.erase(schedule_.begin());
        }
        for (Flight& flight : flights_) {
            // A landing is told at 0.86 * 0.7 = 0.602 seconds, a little before the flight ends;
            // the flag keeps it to one signal for each piece.
            if (flight.landed || flight.age < LAND_FRACTION * DROP_FLIGHT) continue;
            flight.landed = true;
            ingredient_landed.emit(flight.index);
        }
        const bool all_down = std::all_of(flights_.begin(), flights_.end(),
                                          [](const Flight& f) { return f.age >= DROP_FLIGHT; });
        // With three pictures the last one starts at 0.76 and this holds from about 1.46 seconds
        // on.
        if (schedule_.empty() && all_down && adding_clock_ > DROP_FLIGHT / 2.0) {
            flights_.clear();
            phase_ = Phase::TIMING;
            ingredients_done.emit();
        }
    }
    if (phase_ == Phase::COOKING) {
        cook_clock_ += dt;
        if (cook_clock_ >= COOK_SECONDS) {
            phase_ = Phase::TIMING;
            cook_finished.emit();
        }
    }
    if (ice_clock_ >= 0.0) {
        ice_clock_ += dt;
        if (ice_clock_ >= ICE_DROP_SECONDS) ice_clock_ = -1.0;
    }
    queue_redraw();
}

// Gives an empty region when there is no GUI, no texture cache, no path or no such picture; the
// drawing code tests valid() before it uses one.
engine::TextureRegion PlainStationStage::station_picture(const std::string& path) const {
    engine::TextureCache* textures = gui() ? gui()->textures() : nullptr;
    if (!textures || path.empty() || !textures->exists(path)) return {};
    return textures->get(path);
}

Rect2 PlainStationStage::stage_rect(const engine::TextureRegion& backdrop) const {
    if (!backdrop.valid()) return {{}, size()};
    // For a control of 400 by 200 the room is 424 by 212. A backdrop of 840 by 400 is halved to
    // 420 by 200 and placed at (-10, 0), on whole pixels.
    const int d = divisor(backdrop.size(), size() * BACKDROP_OVERFLOW);
    const Vec2 shown = backdrop.size() / static_cast<float>(d);
    const Vec2 corner{std::round((size().x - shown.x) / 2.0f),
                      std::round((size().y - shown.y) / 2.0f)};
    return {corner, shown};
}

void PlainStationStage::draw_control(engine::Canvas& canvas) {
    if (size().x < 8.0f || size().y < 8.0f) return;
    const engine::TextureRegion backdrop = station_picture(BACKDROP);
    const Rect2 stage = stage_rect(backdrop);
    if (backdrop.valid())
        canvas.draw_texture_rect(backdrop, stage);
    else
        canvas.draw_rounded_box({{}, size()}, 8.0f, engine::Color::rgba8(0xFB, 0xEE, 0xDB));
    // The tighter of the two directions sets the unit: a stage of 600 by 300 gives min(10, 13.2) =
    // 10 pixels.
    const float stage_unit =
        std::min(stage.size.x / STAGE_UNITS_WIDE, stage.size.y / STAGE_UNITS_TALL);

    const engine::TextureRegion appliance = station_picture(STATION_DIR + station_ + ".png");
    float box_unit = 0.88f * stage_unit;
    Vec2 art_size;
    if (appliance.valid()) {
        const int d = divisor(appliance.size(), size());
        art_size = appliance.size() / static_cast<float>(d);
        // With a picture the unit follows its shown width, so drops scale with the appliance: 150
        // pixels make 5 to a unit.
        box_unit = art_size.x / BOX_W;
    }
    // Centres the box across the stage and stands it at 88% of the height; the max keeps a tall
    // box from starting above the stage's top.
    const Vec2 origin{
        std::round(stage.center().x - BOX_W / 2.0f * box_unit),
        std::round(std::max(stage.position.y,
                            stage.position.y + BOX_BOTTOM * stage.size.y - BOX_H * box_unit))};
    if (!appliance_hidden_ && appliance.valid()) {
        // A short shake while it cooks.
        Vec2 shake;
        // About nine swings a second, each up to 0.35 box units to either side.
        if (phase_ == Phase::COOKING)
            shake.x = std::sin(static_cast<float>(cook_clock_) * 57.0f) * 0.35f * box_unit;
        canvas.draw_texture_rect(appliance, {origin + shake, art_size});
    }
    const Vec2 landing = origin + Vec2{BOX_W / 2.0f, LANDING_Y} * box_unit;
    const float piece = PIECE_SIZE * box_unit;
    for (const Flight& flight : flights_) {
        if (!flight.picture.valid() || flight.age >= DROP_FLIGHT) continue;
        // k reaches 1 at the landing and stays there until the flight ends. Its square makes the
        // fall speed up: at half time a quarter of the height is behind it, with 19.5 of 26 units
        // to go.
        const float k =
            static_cast<float>(std::min(1.0, flight.age / (LAND_FRACTION * DROP_FLIGHT)));
        const Vec2 at = landing - Vec2{0.0f, DROP_HEIGHT * box_unit * (1.0f - k * k)};
        canvas.draw_texture_rect(flight.picture, {at - Vec2{piece, piece} / 2.0f, {piece, piece}});
    }
    if (ice_clock_ >= 0.0 && ice_.valid()) {
        const float k = static_cast<float>(ice_clock_ / ICE_DROP_SECONDS);
        const Vec2 at = landing - Vec2{0.0f, ICE_HEIGHT * box_unit * (1.0f - k)};
        canvas.draw_texture_rect(ice_, {at - Vec2{piece, piece} / 2.0f, {piece, piece}});
    }
    if (dish_shown_ && dish_.valid()) {
        const float side = DISH_SIZE * stage_unit;
        // This is the middle of the dish's lower edge, so the picture is drawn upwards from it.
        const Vec2 base{stage.position.x + 0.25f * stage.size.x,
                        stage.position.y + 0.86f * stage.size.y};
        canvas.draw_texture_rect(dish_, {base - Vec2{side / 2.0f, side}, {side, side}});
    }
}

std::optional<std::string> PlainStationStage::automation_property(std::string_view name) const {
    // Indexed by the enum's value, so the names must keep the order of Phase and a new phase needs
    // a name here.
    static constexpr const char* PHASES[] = {"idle", "adding", "timing", "cooking", "done"};
    if (name == "phase") return PHASES[static_cast<int>(phase_)];
    if (name == "station") return station_;
    if (name == "appliance_hidden") return appliance_hidden_ ? "true" : "false";
    return Control::automation_property(name);
}

}  // namespace game
