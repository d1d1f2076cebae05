/*
 * Checks the exact text of the HUD messages, with one call per game signal. A fake lookup supplies
 * names and labels and a translate function is passed in, so no game state is built here. The
 * first test leaves the text untranslated and walks a table of signals. The second swaps in one
 * Chinese template to pin the order of translating and filling in.
 */
#include "game/ui/hud_toasts.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace game::test {
namespace {

// Answers lookups from fixed data. Unknown guest, item and secret item ids come back unchanged, so
// a test can see an id standing in for a missing name. area_name has no such fallback: whatever is
// not the reading nook is the terrace.
struct FakeFacts : ToastFacts {
    std::string guest_name(std::string_view id) const override {
        const auto it = names.find(std::string(id));
        return it != names.end() ? it->second : std::string(id);
    }
    std::string area_name(std::string_view id) const override {
        return id == "reading_nook" ? "Reading nook" : "Moonlit terrace";
    }
    std::string item_name(std::string_view id) const override {
        return id == "pastry_display" ? "Pastry Display" : std::string(id);
    }
    std::string secret_item_name(std::string_view id) const override {
        return id == "moon_milk" ? "Moon Milk" : std::string(id);
    }
    // An empty optional means there is no label. The table relies on it for "q9" and for clover's
    // favour, where no toast may appear.
    std::optional<std::string> quest_label(std::string_view id) const override {
        if (id == "q1") return "Serve 3 drinks";
        return std::nullopt;
    }
    std::optional<std::string> favour_label(std::string_view id) const override {
        if (id == "bramble") return "Bring a Honey Cake";
        return std::nullopt;
    }
    std::map<std::string, std::string> names{{"bramble", "Bramble"}, {"clover", "Clover"}};
};

std::string same(std::string_view s) {
    return std::string(s);
}

TEST(HudToastsTest, EverySignalHasItsTextWithTheNamesItCarries) {
    FakeFacts facts;
    HudToasts toasts(facts, same);
    struct Case {
        const char* signal;
        std::optional<std::string> text;
        std::optional<std::string> want;
    };
    // The toasts are built while this array is initialised, so the loop below only compares. want
    // is optional too, which lets a std::nullopt row check for "no toast" with the same EXPECT_EQ.
    const Case cases[] = {
        {"exhausted", toasts.exhausted(),
         "😪 You're worn out — stand still a moment to catch your breath"},
        {"milestone_reached", toasts.milestone_reached("bramble", 20),
         "💗 Bramble reached 20 — new request in the Journal!"},
        {"milestone_reached, no record", toasts.milestone_reached("stray_cat", 10),
         "💗 stray_cat reached 10 — new request in the Journal!"},
        {"secret_item_unlocked", toasts.secret_item_unlocked("moon_milk"),
         "📜 Secret recipe unlocked: Moon Milk!"},
        {"secret_item_unlocked, unknown item", toasts.secret_item_unlocked("mystery"),
         "📜 Secret recipe unlocked: mystery!"},
        {"quest_completed", toasts.quest_completed("q1"),
         "✅ Quest done: Serve 3 drinks — claim your reward!"},
        {"quest_completed, not today's", toasts.quest_completed("q9"), std::nullopt},
        {"quest_claimed", toasts.quest_claimed(60), "🪙 Quest reward: +60g"},
        {"favour_accepted", toasts.favour_accepted("bramble"),
         "💌 Bramble asked a favour: Bring a Honey Cake"},
        {"favour_accepted, no favour", toasts.favour_accepted("clover"), std::nullopt},
        {"favour_ready", toasts.favour_ready("clover"),
         "✅ Clover's favour is done — go and tell them"},
        {"favour_completed", toasts.favour_completed("bramble", 40, 5),
         "💗 Bramble is grateful: +40g, +5 friendship"},
        {"favour_expired", toasts.favour_expired("clover"),
         "💌 Clover stopped waiting on that favour — no hard feelings"},
        {"lounge_tip_awarded", toasts.tip_awarded("reading_nook", "bramble", 12),
         "🪙 Bramble left a 12g tip in the Reading nook"},
        {"lounge_tip_skipped, terrace", toasts.tip_skipped("moonlit_terrace", "clover"),
         "💔 Clover saw the empty glasses everywhere — no tip today"},
        {"lounge_tip_skipped, nook", toasts.tip_skipped("reading_nook", "clover"),
         "💔 Clover found the bookshelf a mess — no tip today"},
        {"onboarding_gift_granted", toasts.onboarding_gift_granted("pastry_display"),
         "🎁 A gift for the café: Pastry Display — place it from Decorate!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        EXPECT_EQ(c.text, c.want);
    }
}

TEST(HudToastsTest, TheTemplateIsTranslatedBeforeTheValuesGoIn) {
    FakeFacts facts;
    facts.names["bramble"] = "布兰布尔";
    const Translate zh = [](std::string_view s) -> std::string {
        // The lookup matches the template with its %s and %d slots still in place. If the values
        // went in first, it would miss and the English text would come out.
        if (s == FAVOUR_THANKS_TOAST) return "💗 %s很感激：+%dg，友谊+%d";
        return std::string(s);
    };
    HudToasts toasts(facts, zh);
    // A name holding "%d" must not take a slot meant for the numbers.
    facts.names["clover"] = "Clover %d";
    // The name fills %s, then 40 and 5 fill the two %d slots in order. In the next line the name
    // brings a %d of its own, which has to stay as plain text while 1 and 2 still land in the
    // template's slots.
    EXPECT_EQ(toasts.favour_completed("bramble", 40, 5), "💗 布兰布尔很感激：+40g，友谊+5");
    EXPECT_EQ(toasts.favour_completed("clover", 1, 2), "💗 Clover %d很感激：+1g，友谊+2");
}

}  // namespace
}  // namespace game::test
