#pragma once
// The game's two halves that every way of running it builds: the global services, and
// the game screen over the story in the save system's current slot.

namespace engine {
class App;
}

namespace game {

class AppTimeControl;
class FallbackFontHost;
class Services;
class World;

// The global services stand before any screen, so the first one already finds them.
Services& start_services(engine::App& app, FallbackFontHost& fonts);

// The world with the display, the game screen's panels (the travel board, the order board,
// the menu board, the day cards, the quest board, the sense dialog, the rest card, the quiz,
// the shop, the chat menu and the dialogue box) and the main room's link to them; the day loop
// runs on the app from here on. Null, logged, when the world cannot be built.
World* open_world(engine::App& app, Services& services, AppTimeControl& time);

}  // namespace game
