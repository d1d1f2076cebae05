/*
 * Builds the game in two calls: start_services() hangs the services under the tree's root, and
 * open_world() then loads the world and connects it to them. The world gets its panels and room
 * links while it is still held here, and only then goes into the tree, after which the day loop
 * and the app are pointed at it. Panels added later lie over earlier ones, so the order of the
 * add_panel calls matters. Callbacks and pointers handed out here refer to the app, the services
 * and the time control, which must outlive their use.
 */
#include "game/boot/game_screen.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/platform/app.h"
#include "engine/scene/scene_loader.h"
#include "game/boot/app_time_control.h"
#include "game/boot/service_root.h"
#include "game/cafe/main_room.h"
#include "game/cafe/photo_subjects.h"
#include "game/cafe/side_room.h"
#include "game/day/day_loop.h"
#include "game/progress/photo_system.h"
#include "game/state/locale.h"
#include "game/ui/album.h"
#include "game/ui/arrivals_popup.h"
#include "game/ui/bartender_panel.h"
#include "game/ui/chat_favours.h"
#include "game/ui/coffee_stage.h"
#include "game/ui/customer_chat.h"
#include "game/ui/day_summary.h"
#include "game/ui/dialogue_box.h"
#include "game/ui/edit_panel.h"
#include "game/ui/floor_screen.h"
#include "game/ui/hint_bubble.h"
#include "game/ui/hud.h"
#include "game/ui/item_detail.h"
#include "game/ui/items_panel.h"
#include "game/ui/journal/journal.h"
#include "game/ui/morning_prep.h"
#include "game/ui/order_panel.h"
#include "game/ui/photo_mode.h"
#include "game/ui/prep_stage.h"
#include "game/ui/purchase_popup.h"
#include "game/ui/quest_panel.h"
#include "game/ui/quiz_panel.h"
#include "game/ui/recipe_panel.h"
#include "game/ui/rest_choice.h"
#include "game/ui/seed_picker.h"
#include "game/ui/sense_panel.h"
#include "game/ui/shop.h"
#include "game/ui/storybook.h"
#include "game/ui/travel_panel.h"
#include "game/world/decor_visual.h"
#include "game/world/nav_debug_overlay.h"
#include "game/world/world.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

namespace {

// The game screen's panels, each over its stored layout.
template <class Panel>
Panel* add_panel(engine::Node& panels, Services& services, engine::SceneLoader& loader) {
    // The parent takes ownership and the pointer returned is only borrowed. The cast holds because
    // the child is the Panel made on this very line.
    return static_cast<Panel*>(panels.add_child(std::make_unique<Panel>(
        services, loader.instance_as<engine::Control>(Panel::LAYOUT_PATH))));
}

}  // namespace

Services& start_services(engine::App& app, FallbackFontHost& fonts) {
    ServiceContext context{app.clock(), app.rng(), &app.content(), app.user_dir(), &fonts};
    context.audio = &app.audio();
    // The tree's root owns the services, so the reference returned below lasts as long as that
    // node does.
    auto* services = app.tree().root()->make_child<ServiceRoot>(std::move(context));
    services->locale().attach(app.translation());
    return *services;
}

World* open_world(engine::App& app, Services& services, AppTimeControl& time) {
    engine::SceneLoader loader(app.types(), app.content());
    std::unique_ptr<World> world = loader.instance_as<World>(World::SCENE_PATH);
    // Leaves before anything is attached, so a failed load changes neither the tree nor the day
    // loop.
    if (!world) {
        engine::log_error("Launcher",
                          std::string("cannot build the world from ") + World::SCENE_PATH);
        return nullptr;
    }
    engine::Node& panels = world->panels();
    // The HUD goes on a layer of its own, not among the panels.
    add_panel<HUD>(world->hud_layer(), services, loader);
    add_panel<TravelPanel>(panels, services, loader);
    add_panel<SeedPicker>(panels, services, loader);
    add_panel<EditPanel>(panels, services, loader);
    // Kept because the coffee layout, the prep grips and the station scenes are all given to this
    // panel below.
    auto* order = add_panel<OrderPanel>(panels, services, loader);
    // The stored layout is optional: it is looked up first, and without it the order panel keeps
    // what it has.
    if (app.content().exists(CoffeeStage::LAYOUT_SCENE))
        order->set_coffee_layout(loader.instance_as<engine::Control>(CoffeeStage::LAYOUT_SCENE));
    // The loaded stage serves only as a source of grips; it is destroyed at the end of this
    // statement, and the order panel keeps its own stage.
    if (app.content().exists(PrepStage::SCENE))
        if (std::unique_ptr<PrepStage> tuned = loader.instance_as<PrepStage>(PrepStage::SCENE))
            order->prep_stage()->take_grips(*tuned);
    order->set_station_scenes(
        [&app](std::string_view path) -> std::optional<engine::StoredScene> {
            // Most stations keep the default place and have no scene.
            if (!app.content().exists(path)) return std::nullopt;
            // Makes a new loader for each call, because the one above is a local that is gone once
            // this function returns.
            return engine::SceneLoader(app.types(), app.content()).stored(path);
        },
        &app.types());
    add_panel<MorningPrep>(panels, services, loader);
    add_panel<ArrivalsPopup>(panels, services, loader);
    add_panel<DaySummary>(panels, services, loader);
    add_panel<QuestPanel>(panels, services, loader);
    add_panel<SensePanel>(panels, services, loader);
    add_panel<RestChoice>(panels, services, loader);
    add_panel<QuizPanel>(panels, services, loader);
    add_panel<Journal>(panels, services, loader);
    add_panel<BartenderPanel>(panels, services, loader);
    // The album lies over photo mode, which opens it.
    add_panel<PhotoMode>(panels, services, loader)->watch_frames(app.frame_drawn);
    add_panel<Album>(panels, services, loader);
    add_panel<ItemsPanel>(panels, services, loader);
    // Opened only by scripts and tests.
    add_panel<RecipePanel>(panels, services, loader);
    add_panel<Storybook>(panels, services, loader);
    add_panel<Shop>(panels, services, loader);
    // The popup and the card lie over the boards that open them.
    add_panel<PurchasePopup>(panels, services, loader);
    add_panel<ItemDetail>(panels, services, loader);
    // Takes no stored layout. It owns the adapter through which it reaches the favours.
    panels.add_child(std::make_unique<CustomerChat>(
        services, std::make_unique<FavourServiceChat>(services.favour_system())));
    // Without a start room of this type the floor screen and the room links are left out, and the
    // rest is still built.
    if (auto* room = world->current_scene()->get_node_as<MainRoom>(World::START_ROOM)) {
        auto* screen = panels.make_child<FloorScreen>(*room);
        // One floor screen fills all four roles the room asks for, and two for each side room.
        room->attach_screen({screen, screen, screen, screen});
        // Looks at the scene's direct children only; the cast gives null for those that are not
        // side rooms, and they are passed over.
        for (const auto& child : world->current_scene()->children())
            if (auto* side = dynamic_cast<SideRoom*>(child.get()))
                side->attach_screen(screen, screen);
    }
    // Last, so a conversation shows over every panel.
    panels.add_child(std::make_unique<DialogueBox>(services));
    DayLoop& day = services.day_loop();
    // Passes an address, so the caller must keep the time control alive for as long as the day
    // loop uses it.
    day.set_time_control(&time);
    day.attach_lifecycle(app.lifecycle());
    // Ownership moves to the tree here and world is null from now on; the code below must use
    // root.
    auto* root = static_cast<World*>(app.tree().root()->add_child(std::move(world)));
    if (DecorVisual* pictures = root->decor_visual())
        pictures->set_hint_badges(&HintBubble::badges());
    // A developer playing sees the walkable region; headless runs only when asked.
    if (root->nav_debug() && !app.headless()) root->nav_debug()->set_visible(true);
    // Done after the move, so the day loop and the app get a world that is already in the tree.
    day.set_world(root);
    app.set_scene_root(root);
    engine::SceneTree& tree = app.tree();
    // These run when the photo system calls them, so each picture reads the frame, the guests and
    // the area of that moment. They hold the app and the tree by reference.
    services.photo_system().set_scene({
        [&app] { return app.capture_frame(); },
        [&tree](engine::Rect2 rect) { return guests_in_rect(tree, rect); },
        [&tree] { return shown_area(tree); },
    });
    return root;
}

}  // namespace game
