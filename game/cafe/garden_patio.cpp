/*
 * Draws the state of GardenPlots as nodes and turns presses and dialog answers into calls on it.
 * Dressing the room creates plots_ with callbacks into this room; each rebuild of the seats then
 * gathers the plot points, drops the old plot nodes and calls plots_->build, whose reports create
 * and draw the new ones. A press only stores a pending target and sends the avatar there; process
 * runs the action on arrival. A plot has the same index here as in GardenPlots.
 */
#include "game/cafe/garden_patio.h"

#include "engine/core/automatable.h"
#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/render/shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/nodes/marker_2d.h"
#include "engine/ui/accept_dialog.h"
#include "engine/ui/label.h"
#include "game/cafe/seed_choice.h"
#include "game/garden/garden_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/world/decor_visual.h"
#include "game/world/hint_badges.h"
#include "game/world/item_art.h"
#include "game/world/item_picture.h"
#include "game/world/player.h"

#include <array>

namespace game {

namespace {

constexpr const char* DIALOG_LAYER_NODE = "GardenDialogs";
constexpr int DIALOG_LAYER = 20;

struct HintLook {
    const char* key;
    const char* glyph;
    const char* variant;
    bool pulse;
};
// The keys are the ones GardenPlots::hint_key returns; a new key there shows no badge until it has
// a row here.
constexpr std::array<HintLook, 5> PLOT_HINTS = {{{"plant", "🌱", "b-heart", true},
                                                 {"water", "💧", "b-alert", true},
                                                 {"harvest", "✨", "b-coin", true},
                                                 {"dead", "🥀", "b-alert", false},
                                                 {"hive", "🐝", "b-alert", true}}};

// Null for an unknown or empty key, which refresh_plot takes as no badge.
const HintLook* hint_look(const std::string& key) {
    for (const HintLook& look : PLOT_HINTS)
        if (key == look.key) return &look;
    return nullptr;
}

// Walks the whole subtree, each node before its own children. The order matters, since GardenPlots
// numbers a piece's plots in the order of its markers. Points are turned into the room's space,
// the one in which plot_at is asked.
void collect_markers(const engine::Node& node, const engine::Node2D& room, GardenPiece& piece) {
    for (const auto& child : node.children()) {
        if (auto* marker = dynamic_cast<const engine::Marker2D*>(child.get()))
            piece.markers.emplace_back(marker->name(), room.to_local(marker->global_position()));
        collect_markers(*child, room, piece);
    }
}

// A plot's picture, its sprout and its hint; scripts press it by name.
class PlotView : public engine::Node2D, public engine::Automatable {
  public:
    static constexpr engine::Vec2 HIT_HALF{8.0f, 8.0f};
    using Node2D::Node2D;

    // The plot's point goes through the node's and the canvas's transforms, but the box around it
    // stays 16 by 16 on the screen at any zoom. Outside a tree there is no canvas to ask, so the
    // rect is empty.
    engine::Rect2 automation_rect() const override {
        if (!tree()) return {};
        const engine::Vec2 at = (tree()->canvas_transform() * get_global_transform()).xform({});
        return {at - HIT_HALF, HIT_HALF * 2.0f};
    }
};

}  // namespace

GardenPatio::GardenPatio() : SideRoom("GardenPatio") {
    set_area_id(AREA_ID);
    title = "Garden Patio";
}

GardenPatio::~GardenPatio() = default;

std::vector<SeatDef> GardenPatio::build_seats(DecorVisual& visuals) const {
    const DecorationSystem& decor = services()->decoration_system();
    return SeatBuilder::build_seats(
        SeatBuilder::placed_positions(decor, AREA_ID, SeatBuilder::PATIO_TABLE_ITEMS),
        SeatBuilder::placed_chair_seats(decor, visuals, AREA_ID, SeatBuilder::PATIO_CHAIR_ITEMS),
        seat_sit_offset, table_front_offset, seat_chair_radius);
}

void GardenPatio::dress_room() {
    SideRoom::dress_room();
    // Without art the pointer is null and every picture counts as absent, so plants are drawn as
    // sprouts. The lambda below keeps the pointer, so the cache must outlive plots_.
    engine::TextureCache* textures = visuals().art() ? visuals().art()->textures() : nullptr;
    plots_ = std::make_unique<GardenPlots>(
        *services(),
        [textures](const std::string& path) { return textures && textures->exists(path); },
        translator(services()->locale()));
    // GardenPlots skips a callback that is not set, so all five are in place before the first
    // build reports through them.
    GardenPlots::View& view = plots_->view;
    view.message = [this](const std::string& text) { show_feedback(text); };
    view.pick_seed = [this](const std::vector<SeedPouchEntry>& seeds, const std::string& habitat) {
        open_picker(seeds, habitat);
        return true;
    };
    view.confirm_dig_up = [this](const std::string& question) { confirm_dig_up(question); };
    view.plot_changed = [this](size_t index) { refresh_plot(index); };
    view.hives_changed = [this] { refresh_hives(); };
    plot_layer_ = objects()->make_child<engine::Node2D>("PlotViews");
    plot_layer_->set_y_sort_enabled(true);
    props().add(*this);
}

void GardenPatio::before_shown() {
    // The plants have grown while the patio stood hidden.
    services()->garden_system().check_growth();
}

void GardenPatio::seats_rebuilt(const std::vector<SeatDef>& seats) {
    SideRoom::seats_rebuilt(seats);
    // Placed beds, pond and log bring plot markers of their own, so the plots are laid out again
    // together with the seats.
    build_plots();
}

void GardenPatio::build_plots() {
    // Both are null until dress_room has created them; a rebuild before that leaves the plots
    // alone.
    if (!plots_ || !plot_layer_) return;
    std::vector<engine::Vec2> soil;
    // The fallback row is for a room with no such node at all. A node without children gives no
    // soil plots, not the row.
    if (const engine::Node* markers = find_child(PLOTS_NODE, true)) {
        for (const auto& child : markers->children())
            if (auto* marker = dynamic_cast<const engine::Node2D*>(child.get()))
                soil.push_back(to_local(marker->global_position()));
    } else {
        soil = GardenPlots::fallback_row();
    }
    std::vector<GardenPiece> pieces;
    for (const auto& child : placed_items()->children()) {
        const auto* picture = dynamic_cast<const ItemPicture*>(child.get());
        if (!picture) continue;
        GardenPiece piece{picture->item_id, {}};
        collect_markers(*picture, *this, piece);
        pieces.push_back(std::move(piece));
    }
    // The old nodes must go before build runs. It reports each plot to refresh_plot, which makes
    // nodes only for indexes the list lacks, so leftover nodes would be reused at their old
    // positions. The list holds plain pointers and is emptied along with the children.
    plot_layer_->remove_all_children();
    plot_nodes_.clear();
    plots_->build(soil, pieces);
}

void GardenPatio::refresh_plot(size_t index) {
    if (!plots_ || !plot_layer_) return;
    // The first report after a build makes the nodes for all plots. With nine plots and an empty
    // list, index 0 creates Plot0 to Plot8, and the eight reports that follow find theirs ready.
    while (plot_nodes_.size() < plots_->plots().size()) {
        const size_t i = plot_nodes_.size();
        auto* node = plot_layer_->make_child<PlotView>(PLOT_PREFIX + std::to_string(i));
        node->set_position(plots_->plots()[i].position);
        auto* picture = node->make_child<engine::Sprite>("Picture");
        picture->set_centered(false);
        node->make_child<engine::Shape2D>("Sprout")->set_kind(engine::Shape2D::Kind::POLYGON);
        plot_nodes_.push_back(node);
    }
    if (index >= plot_nodes_.size()) return;
    engine::Node2D* node = plot_nodes_[index];
    const PlotLook look = plots_->look(index);
    if (HintBadges* badges = visuals().hint_badges()) {
        // The node outlives its plant, so a plot without a hint has to drop the badge of its last
        // look.
        if (const HintLook* hint = hint_look(look.hint))
            badges->show(*node, hint->glyph, hint->variant, hint->pulse, PLOT_HINT_ANCHOR);
        else
            badges->clear(*node);
    }
    auto* picture = node->get_node_as<engine::Sprite>("Picture");
    auto* sprout = node->get_node_as<engine::Shape2D>("Sprout");
    engine::TextureCache* textures = visuals().art() ? visuals().art()->textures() : nullptr;
    const engine::TextureRegion texture =
        textures && !look.picture.empty() ? textures->get(look.picture) : engine::TextureRegion{};
    // A look carries a picture path or a sprout, or neither for an empty plot, so hiding the
    // picture here leaves room for the sprout shape below.
    picture->set_visible(texture.valid());
    if (texture.valid()) {
        picture->set_texture(texture);
        picture->set_texture_path(look.picture);
        const engine::Vec2 size = texture.size();
        // The picture is not centred, so this offset alone places it: its middle over the plot's
        // point and its foot PICTURE_DROP below. A picture of 64 by 80 gets (-32, -75), and -75 +
        // 80 puts the foot at 5.
        picture->set_offset({-size.x / 2.0f, PICTURE_DROP - size.y});
        picture->set_scale({look.scale, look.scale});
        // Set for living plants too, or the next plant on this node would keep the withered tint.
        picture->set_modulate(look.withered ? DEAD_TINT : engine::Color{});
    }
    sprout->set_visible(look.sprout != Sprout::none);
    switch (look.sprout) {
        case Sprout::ripe_producer:
        case Sprout::ripe_crop:
            // Both ripe kinds share the tall triangle, its tip 28 above the plot's point against
            // 14 for a young plant; the colour alone tells a producer from a crop.
            sprout->points = {{-10, 4}, {10, 4}, {0, -28}};
            sprout->color = look.sprout == Sprout::ripe_producer ? engine::Color{0.95f, 0.78f, 0.3f}
                                                                 : engine::Color{0.4f, 0.85f, 0.3f};
            break;
        case Sprout::young:
            sprout->points = {{-6, 2}, {6, 2}, {0, -14}};
            sprout->color = {0.35f, 0.6f, 0.25f};
            break;
        case Sprout::none:
            break;
    }
}

// Looked up afresh on each call, so no pointer to a piece that was taken away is kept.
std::vector<engine::Node2D*> GardenPatio::placed_hives() const {
    std::vector<engine::Node2D*> hives;
    for (const auto& child : placed_items()->children())
        if (auto* picture = dynamic_cast<ItemPicture*>(child.get());
            picture && picture->item_id == HIVE_ID)
            hives.push_back(picture);
    return hives;
}

void GardenPatio::refresh_hives() {
    HintBadges* badges = visuals().hint_badges();
    if (!badges || !plots_) return;
    // The honey is one stock for the whole garden, so all hives show the same badge or none.
    const bool honey = plots_->hive_has_honey();
    for (engine::Node2D* hive : placed_hives()) {
        if (honey)
            badges->show(*hive, "🍯", "b-coin", true, HIVE_HINT_ANCHOR);
        else
            badges->clear(*hive);
    }
}

bool GardenPatio::near_door(engine::Vec2 point) const {
    const auto* door = get_node_as<engine::Node2D>(DOOR_NODE);
    return door && to_local(door->global_position()).distance_to(point) < DOOR_CLICK_RADIUS;
}

// The box rises from the hive's foot. A hive at (200, 300) takes x from 146 to 254 and y from 202
// to 308, edges included. Where two boxes overlap, the hive placed first in the list answers.
std::optional<engine::Vec2> GardenPatio::hive_at(engine::Vec2 point) const {
    for (engine::Node2D* hive : placed_hives()) {
        const engine::Vec2 at = to_local(hive->global_position());
        if (std::abs(point.x - at.x) <= HIVE_CLICK_HALF_WIDTH &&
            point.y >= at.y - HIVE_CLICK_HEIGHT && point.y <= at.y + HIVE_CLICK_BELOW)
            return at;
    }
    return std::nullopt;
}

bool GardenPatio::covers_press(engine::Vec2 world_point) const {
    if (!plots_) return false;
    const engine::Vec2 point = to_local(world_point);
    // The door comes first.
    if (near_door(point)) return false;
    return plots_->plot_at(point) || hive_at(point);
}

// Needs plots_, which covers_press and automation_call check beforehand. A plot wins over a hive
// at the same point. The target lies below the thing pressed, so a plot at (100, 200) sends the
// avatar to (100, 255).
void GardenPatio::take_press(engine::Vec2 world_point) {
    const engine::Vec2 point = to_local(world_point);
    Pending next;
    if (const std::optional<size_t> plot = plots_->plot_at(point)) {
        next = {plot, plots_->plots()[*plot].position + PLOT_APPROACH_OFFSET};
    } else if (const std::optional<engine::Vec2> hive = hive_at(point)) {
        next = {std::nullopt, *hive + PLOT_APPROACH_OFFSET};
    } else {
        return;
    }
    // A new press replaces the one still waiting. Without an avatar it is stored all the same, and
    // process acts on it at its next run.
    pending_ = next;
    if (Player* avatar = walker()) avatar->move_to(to_global(next.target));
}

Player* GardenPatio::walker() const {
    return dynamic_cast<Player*>(avatar());
}

void GardenPatio::edit_entered() {
    SideRoom::edit_entered();
    // process pauses while editing, so a press kept from before would fire as soon as editing
    // ended.
    pending_.reset();
}

void GardenPatio::process(double dt) {
    SideRoom::process(dt);
    if (!pending_ || !services() || services()->game_state().edit_mode()) return;
    Player* avatar = walker();
    // Copied, then cleared before the action runs, so that a press stored during the action is not
    // wiped and the same press does not fire twice.
    const Pending now = *pending_;
    if (avatar && !exit_reached(*avatar, to_global(now.target))) return;
    pending_.reset();
    // Arrival can be granted short of the target, so the rest of the walk is cut off.
    if (avatar) avatar->stop();
    if (now.plot)
        plots_->interact(*now.plot);
    else
        plots_->show_hive_status();
}

void GardenPatio::open_picker(const std::vector<SeedPouchEntry>& seeds,
                              const std::string& habitat) {
    auto* picker = tree()
                       ? dynamic_cast<SeedChoice*>(tree()->first_node_in_group(SeedChoice::GROUP))
                       : nullptr;
    if (!picker) return;
    // Connected at the first opening only, since the picker found in the group is used again. The
    // signal carries just the seed; GardenPlots remembers which plot it is for.
    if (!picker_connected_) {
        picker_connected_ = true;
        picker->seed_chosen.connect(this, [this](const std::string& seed) {
            if (plots_) plots_->seed_chosen(seed);
        });
    }
    picker->open(seeds, habitat);
}

void GardenPatio::confirm_dig_up(const std::string& question) {
    // Built at the first question and kept, so its signal is connected once and later questions
    // change only the text.
    if (!dig_dialog_) {
        auto* layer = make_child<engine::CanvasLayer>(DIALOG_LAYER_NODE);
        layer->set_layer(DIALOG_LAYER);
        dig_dialog_ = layer->make_child<engine::ConfirmationDialog>("DigUpConfirmation");
        dig_dialog_->set_ok_text("Dig up");
        dig_dialog_->set_cancel_text("Keep it");
        dig_dialog_->set_destructive(true);
        // GardenPlots has already translated the question, so the label must not translate it
        // again.
        dig_dialog_->text_label()->set_auto_translate(false);
        dig_dialog_->text_label()->set_autowrap(true);
        dig_dialog_->confirmed.connect(this, [this] {
            if (plots_) plots_->dig_up_confirmed();
        });
    }
    dig_dialog_->set_text(question);
    dig_dialog_->popup_centered();
}

// Adds to the side room's own test: an avatar that came to rest 80 away counts as arrived, while
// one still walking at 80 does not by this rule. Without it, a walk that ends early would leave
// the pending press waiting.
bool GardenPatio::exit_reached(const Player& avatar, engine::Vec2 target) const {
    const float distance = avatar.global_position().distance_to(target);
    return SideRoom::exit_reached(avatar, target) ||
           (!avatar.is_walking() && distance < SETTLE_RADIUS);
}

const char* GardenPatio::piece_under_press(const engine::InputEvent& event) const {
    return piece_pressed(event, DOOR_NODE, DOOR_CLICK_RADIUS, false) ? DOOR_NODE : nullptr;
}

bool GardenPatio::automation_call(std::string_view action, std::string_view argument) {
    if (action != "press_hive") return SideRoom::automation_call(action, argument);
    const std::vector<engine::Node2D*> hives = placed_hives();
    if (hives.empty() || !plots_) return false;
    // Half the click height puts the point 49 above the hive's foot, well inside its box. It then
    // goes the way of a player's press, so the avatar still has to walk there.
    take_press(hives.front()->global_position() - engine::Vec2{0.0f, HIVE_CLICK_HEIGHT / 2.0f});
    return true;
}

std::optional<std::string> GardenPatio::automation_property(std::string_view name) const {
    // Before the room is dressed, the garden's names go to SideRoom like any other.
    if (plots_) {
        if (name == "plots") return std::to_string(plots_->plots().size());
        if (name == "garden_pending")
            return pending_ ? (pending_->plot ? std::to_string(*pending_->plot) : "hive") : "";
        if (name.starts_with("plot:") || name.starts_with("look:")) {
            // Both prefixes are five characters long, so one cut serves both. Text that is no
            // number reads as 0.
            const size_t index = std::strtoul(std::string(name.substr(5)).c_str(), nullptr, 10);
            if (name.starts_with("plot:")) {
                const std::optional<PlantedEntry> planted = plots_->entry(index);
                return planted ? planted->seed_id : "";
            }
            if (index >= plot_nodes_.size()) return "";
            const auto* picture = plot_nodes_[index]->get_node_as<engine::Sprite>("Picture");
            return picture && picture->is_visible() ? picture->texture_path() : "sprout";
        }
    }
    return SideRoom::automation_property(name);
}

}  // namespace game
