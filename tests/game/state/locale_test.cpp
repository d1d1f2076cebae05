/*
 * Checks how the locale looks up Chinese texts, switches language, stores the choice and copes
 * with a missing or malformed dictionary. The tests write a dictionary into a temporary content
 * folder, start the services on it and work with the Locale reached through them. Starting the
 * services a second time stands for a new launch that finds the same user folder. Stored settings
 * are read back from disk, apart from the services, so what was saved is checked and not what is
 * in memory. The last test replaces the temporary content with the shipped one.
 */
#include "game/state/locale.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/io/config_file.h"
#include "engine/io/content.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/translation.h"
#include "game/cafe/coffee_game.h"
#include "tests/engine/text/fake_measurer.h"
#include "tests/game/boot/services_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game::test {
namespace {

class LocaleTest : public ServicesTest {
  protected:
    void SetUp() override {
        // Two ordinary entries, one with an empty value and one with a number, so the lookup test
        // can cover each kind of value.
        start_with_dictionary(R"({
        "Menu": "菜单",
        "Close": "关闭",
        "Untranslated": "",
        "Tables": 4
    })");
    }

    // The services read the content folder, which goes before the base's members.
    void TearDown() override { services_.reset(); }

    // The dictionary goes to disk before the services start, so that they find it when they load
    // their content.
    void start_with_dictionary(const std::string& text) {
        write(content_dir_.path() / Locale::ZH_DICT_PATH, text);
        start(&content_);
    }
    // The parent folders come first, since an ofstream does not create them and would fail without
    // a sign. Binary mode keeps line ends as given, and the temporary stream is closed before the
    // function returns, so the file is complete for the next reader.
    static void write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::filesystem::path settings_path() const { return user_dir_.path() / Locale::CONFIG_PATH; }
    // Loads the file anew on each call, so a test can compare the state on disk before and after a
    // switch.
    engine::ConfigFile settings() const {
        engine::ConfigFile config;
        config.load(settings_path());
        return config;
    }
    Locale& locale() { return services().locale(); }

    // Must stay above content_, whose initialiser takes this folder's path: members are built in
    // the order they are declared.
    engine::test::TempDir content_dir_;
    engine::Content content_{content_dir_.path()};
};

TEST_F(LocaleTest, LooksUpChineseOnlyWhileItIsOnAndFallsBackToTheSource) {
    EXPECT_FALSE(locale().is_zh());
    EXPECT_EQ(locale().t("Menu"), "Menu");

    locale().set_language("zh");
    ASSERT_TRUE(locale().is_zh());
    EXPECT_STREQ(locale().active_locale(), Locale::ZH_LOCALE);
    // Each pair holds a source text and what t() must return for it. A key without an entry comes
    // back unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Menu", "菜单"},
        {"Close", "关闭"},
        {"No such key", "No such key"},
        {"Untranslated", "Untranslated"},  // an empty value is not registered
        {"Tables", "4"},                   // values are read as text
        {"", ""},
    };
    for (const auto& [source, shown] : cases) EXPECT_EQ(locale().t(source), shown) << source;
}

// The signal fires on each call, even when the language stays the same, so the second "zh" is
// heard again. It carries the language settled on and not the one asked for: "fr" is heard as
// "en", and so is "ZH", because the match minds case.
TEST_F(LocaleTest, AnnouncesEveryCallAndTakesAnythingButZhAsEnglish) {
    std::vector<std::string> heard;
    locale().language_changed.connect([&](const std::string& lang) { heard.push_back(lang); });
    for (const char* lang : {"zh", "zh", "fr", "", "ZH", "en"}) locale().set_language(lang);
    EXPECT_EQ(heard, (std::vector<std::string>{"zh", "zh", "en", "en", "en", "en"}));
}

TEST_F(LocaleTest, SwitchingRebuildsALabelThroughTheToolkitsHook) {
    engine::SceneTree tree;
    engine::test::FakeMeasurer measurer;
    engine::Translation translation;
    auto* gui = tree.root()->make_child<engine::Gui>();
    gui->set_measurer(&measurer);
    gui->set_translation(&translation);
    // Links the locale to the translation the Gui uses, so a later switch reaches the labels
    // without the test touching them.
    locale().attach(translation);
    auto* label = tree.root()->make_child<engine::Label>("Title", "Menu");
    auto* missing = tree.root()->make_child<engine::Label>("Other", "Unknown words");
    EXPECT_EQ(label->shown_text(), "Menu");

    locale().set_language("zh", false);
    EXPECT_EQ(label->shown_text(), "菜单");
    EXPECT_EQ(missing->shown_text(), "Unknown words");

    locale().set_language("en", false);
    EXPECT_EQ(label->shown_text(), "Menu");

    // The hook outlives the services in the app: it must show sources, not reach them.
    locale().set_language("zh", false);
    // Chinese is still on when the services go, so the "Menu" expected next can't come from
    // English having been chosen.
    services_.reset();
    EXPECT_EQ(translation.translate("Menu"), "Menu");
}

TEST_F(LocaleTest, RemembersTheChoiceAndKeepsTheOtherSettings) {
    // Written after SetUp has started the services, so set_language must add its key to the file
    // as it stands now. Saving only what was loaded at the start would lose both other sections.
    write(settings_path(), "[audio]\nmaster = 0.3\n[display]\nportrait = true\n");
    locale().set_language("zh");
    engine::ConfigFile stored = settings();
    EXPECT_EQ(stored.get_string("general", "language"), "zh");
    EXPECT_DOUBLE_EQ(stored.get_float("audio", "master"), 0.3);
    EXPECT_TRUE(stored.get_bool("display", "portrait"));

    // The second start reads the stored language, and Chinese is on without a call to
    // set_language.
    start(&content_);
    EXPECT_TRUE(locale().is_zh());
    EXPECT_EQ(locale().t("Close"), "关闭");

    // A switch that is not to be kept leaves the file as it was.
    locale().set_language("en", false);
    EXPECT_EQ(settings().get_string("general", "language"), "zh");
}

TEST_F(LocaleTest, StartsInEnglishForAMissingFileOrAnUnknownLanguage) {
    // Starting the services must not create a settings file by itself.
    EXPECT_FALSE(std::filesystem::exists(settings_path()));
    EXPECT_FALSE(locale().is_zh());

    write(settings_path(), "[general]\nlanguage = \"fr\"\n");
    start(&content_);
    EXPECT_FALSE(locale().is_zh());
    EXPECT_EQ(locale().language(), "en");
}

TEST_F(LocaleTest, AMissingOrBrokenDictionaryLeavesChineseChoosableButEnglish) {
    struct Case {
        const char* dictionary;  // null: no file
        const char* warning;
    };
    // No file at all, JSON that breaks off, and valid JSON whose top level is an array and not an
    // object. The last two give the same warning.
    const Case cases[] = {
        {nullptr, "Locale: missing data/i18n/zh_CN.json — Chinese disabled"},
        {"{\"Menu\": ", "Locale: could not parse data/i18n/zh_CN.json"},
        {"[\"Menu\", \"菜单\"]", "Locale: could not parse data/i18n/zh_CN.json"},
    };
    for (const Case& c : cases) {
        // SetUp and earlier rounds leave a dictionary behind, and the null case needs the file
        // gone.
        std::filesystem::remove(content_dir_.path() / Locale::ZH_DICT_PATH);
        // Capturing begins before the start, because the warning is logged while the services
        // start.
        engine::LogCapture log;
        if (c.dictionary)
            start_with_dictionary(c.dictionary);
        else
            start(&content_);
        EXPECT_TRUE(log.contains(c.warning)) << c.warning;
        EXPECT_FALSE(locale().has_dictionary());
        locale().set_language("zh");
        // is_zh() tells which language is chosen, not whether there are texts for it, so it is
        // true even here.
        EXPECT_TRUE(locale().is_zh());
        EXPECT_EQ(locale().t("Menu"), "Menu");
    }
}

// Texts shown by code that is not laid out in a scene: the coffee game's latte art and
// the in-game file picker's question before a file is replaced.
TEST_F(LocaleTest, TheShippedDictionaryHasTheLatteArtAndTheFilePickersQuestion) {
    // BW_CONTENT_DIR must name the content folder when this test runs.
    engine::Content shipped{std::getenv("BW_CONTENT_DIR")};
    start(&shipped);
    locale().set_language("zh");
    std::vector<std::string> sources;
    for (const ArtPattern& pattern : CoffeeGame::PATTERNS) sources.emplace_back(pattern.name);
    for (const char* text :
         {"Replace the file?", "Replace", "“%s” is already in this folder. Replace it?"})
        sources.emplace_back(text);
    // t() returns its argument when there is no entry, so a result that differs proves the entry
    // exists. A translation equal to its source would fail here too.
    for (const std::string& source : sources) EXPECT_NE(locale().t(source), source) << source;
    // shipped is a local and is gone before TearDown runs, so the services that read from it are
    // dropped first.
    services_.reset();
}

}  // namespace
}  // namespace game::test
