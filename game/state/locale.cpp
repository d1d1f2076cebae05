/*
 * Keeps the current language, looks up Chinese texts and remembers the choice. At start the
 * dictionary is loaded first and the stored language applied after it, so the first announcement
 * already finds the translations. Each switch goes through set_language, which updates the
 * language, optionally writes the settings file, then tells the attached toolkit hook and the
 * signal's listeners. Without a dictionary, lookups return the source text.
 */
#include "game/state/locale.h"

#include "engine/core/log.h"
#include "engine/io/config_file.h"
#include "engine/io/content.h"
#include "engine/io/json_util.h"
#include "engine/ui/translation.h"
#include "game/state/services.h"

#include <filesystem>
#include <system_error>

namespace game {

namespace {

constexpr const char* LOG = "Locale";
constexpr const char* SECTION = "general";
constexpr const char* KEY = "language";

// Texts as they stand; numbers and booleans by their spelling; anything else has no text.
std::optional<std::string> entry_text(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return engine::dump_json(value, ' ', -1);
    return std::nullopt;
}

}  // namespace

void Locale::start() {
    register_dictionary();
    // Not persisted, since the value has just been read from the same file.
    set_language(stored_language(), false);
}

void Locale::register_dictionary() {
    // Without content at hand (tools, tests) there is nothing to register.
    const engine::Content* content = services().content();
    if (!content) return;
    const std::optional<std::string> text = content->read_text(ZH_DICT_PATH);
    if (!text) {
        engine::log_warn(LOG, std::string("missing ") + ZH_DICT_PATH + " — Chinese disabled");
        return;
    }
    const auto parsed = engine::parse_json(*text);
    if (!parsed || !parsed->is_object()) {
        engine::log_warn(LOG, std::string("could not parse ") + ZH_DICT_PATH);
        return;
    }
    Dictionary dictionary;
    for (const auto& [source, value] : parsed->items()) {
        auto translated = entry_text(value);
        // An empty translation is left out, so t() shows the source text instead of a blank.
        if (translated && !translated->empty()) dictionary.emplace(source, std::move(*translated));
    }
    zh_ = std::move(dictionary);
}

std::string Locale::stored_language() const {
    engine::ConfigFile config;
    const std::filesystem::path path = services().user_dir().file(CONFIG_PATH);
    if (path.empty() || !config.load(path)) return "en";
    return config.get_string(SECTION, KEY, "en");
}

// Reads the file afresh so that keys written by the settings panel stay.
void Locale::store_language() const {
    const engine::UserDir& dir = services().user_dir();
    const std::filesystem::path path = dir.file(CONFIG_PATH);
    if (path.empty()) return;
    engine::ConfigFile config;
    std::error_code ec;
    // Load also fails when there is no file yet; that case goes on and creates one. The warning is
    // for a file that exists but cannot be read.
    if (!config.load(path) && std::filesystem::exists(path, ec)) {
        // Writing now would replace every other setting with nothing.
        engine::log_warn(LOG,
                         std::string("could not read ") + CONFIG_PATH + "; language not stored");
        return;
    }
    config.set_string(SECTION, KEY, language_);
    dir.ensure_exists();
    config.save(path);
}

void Locale::set_language(std::string_view lang, bool persist) {
    // The match is exact, so even "zh_CN" selects English. The language is set before the
    // announcements because listeners may call t() while handling them.
    language_ = lang == "zh" ? "zh" : "en";
    if (persist) store_language();
    if (translation_) translation_->notify_changed();
    language_changed.emit(language_);
}

std::string Locale::t(std::string_view source) const {
    if (!is_zh() || !zh_) return std::string(source);
    // The map's std::less<> comparator allows a search by string_view without building a string.
    const auto it = zh_->find(source);
    return it == zh_->end() ? std::string(source) : it->second;
}

void Locale::attach(engine::Translation& translation) {
    // The pointer is not owned; the Translation must still exist whenever set_language runs.
    translation_ = &translation;
    translation.set_lookup([this, life = life_token()](std::string_view source) {
        // The token is tested before anything touches the captured this, as the hook may be called
        // after the service is destroyed.
        return life.expired() ? std::string(source) : t(source);
    });
}

}  // namespace game
