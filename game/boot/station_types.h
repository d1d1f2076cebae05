#pragma once
// The order board's stage node types, so that the board's scene and the station layout
// scenes can place them with their tunable fields as properties.

namespace engine {
class TypeRegistry;
}

namespace game {

void register_station_types(engine::TypeRegistry& types);

}  // namespace game
