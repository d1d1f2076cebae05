#pragma once
// The game's language, English or Simplified Chinese. English shows the source texts
// as the game passes them; Chinese looks them up in the dictionary registered at start.
// The choice is remembered in the settings file and every switch is announced.

#include "engine/core/signal.h"
#include "game/state/global_service.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Translation;
}

namespace game {

class Locale : public GlobalService {
  public:
    static constexpr const char* ZH_DICT_PATH = "data/i18n/zh_CN.json";
    static constexpr const char* ZH_LOCALE = "zh_CN";
    static constexpr const char* CONFIG_PATH = "settings.cfg";

    explicit Locale(Services& services) : GlobalService(services, "Locale") {}

    // "zh" turns Chinese on; any other value means English. Announces even an
    // unchanged language, so listeners may use it to rebuild.
    void set_language(std::string_view lang, bool persist = true);
    bool is_zh() const { return language_ == "zh"; }
    const std::string& language() const { return language_; }
    // ZH_LOCALE while Chinese is on, else "en".
    const char* active_locale() const { return is_zh() ? ZH_LOCALE : "en"; }
    bool has_dictionary() const { return zh_.has_value(); }
    // The dictionary's non-empty text for a source while Chinese is on, else the source.
    std::string t(std::string_view source) const;

    // Makes the toolkit's translation hook look texts up here and rebuild its controls
    // on every switch. The hook falls back to source texts once this service is gone.
    void attach(engine::Translation& translation);

    engine::Signal<const std::string&> language_changed;

  protected:
    void start() override;

  private:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    void register_dictionary();
    std::string stored_language() const;
    void store_language() const;

    std::string language_ = "en";
    std::optional<Dictionary> zh_;
    engine::Translation* translation_ = nullptr;
};

}  // namespace game
