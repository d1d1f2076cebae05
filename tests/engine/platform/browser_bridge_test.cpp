/*
 * Checks the text of the scripts handed to the page, the reading of poll results, and the refusals
 * outside a browser. The script builders and the poll reader are static functions working on
 * strings, so they are tested here without a page.
 */
#include <gtest/gtest.h>

#include "engine/platform/browser_bridge.h"

namespace engine {
namespace {

// A name or text from the player stays inside its string literal.
TEST(BrowserBridge, PageScriptsQuoteEveryValue) {
    std::string name = "day-3\";alert(1);//.bwick";
    std::string text = "BWICK1:abc\n</script>\"'";
    std::string script = BrowserBridge::download_script(name, text, "text/plain");
    EXPECT_NE(script.find(R"("day-3\";alert(1);//.bwick")"), std::string::npos) << script;
    EXPECT_NE(script.find(R"("BWICK1:abc\n</script>\"'")"), std::string::npos) << script;
    // An unescaped quote would end the literal early and let the rest run as code; a raw newline
    // would break it.
    EXPECT_EQ(script.find("day-3\";alert"), std::string::npos);
    EXPECT_EQ(script.find('\n'), std::string::npos);

    std::string pick = BrowserBridge::pick_script({".bwick", ".txt", "text/plain"});
    EXPECT_NE(pick.find(R"(i.accept=".bwick,.txt,text/plain")"), std::string::npos) << pick;
    EXPECT_NE(pick.find("window.__bwick_pick=null"), std::string::npos);
}

TEST(BrowserBridge, BrokenUtf8IsReplacedNotThrown) {
    std::string script = BrowserBridge::download_script("a\xff.bwick", "\xc3", "text/plain");
    // FF cannot occur in UTF-8 and a lone C3 lacks its second byte; the bytes sought are U+FFFD.
    EXPECT_NE(script.find("\xef\xbf\xbd"), std::string::npos);
}

TEST(BrowserBridge, PollAnswers) {
    const struct {
        const char* result;
        std::optional<std::string> answer;
    } cases[] = {
        {"", std::nullopt},    // still null: keep polling
        {"=", std::string()},  // cancelled or unreadable
        {"=BWICK1:abc=", std::string("BWICK1:abc=")},
        {"BWICK1:abc", std::nullopt},
    };
    // A leading equals sign marks a finished pick and only that one is removed, so a trailing one
    // survives.
    for (const auto& c : cases) EXPECT_EQ(BrowserBridge::read_poll_answer(c.result), c.answer);
}

TEST(BrowserBridge, OffersNothingOutsideABrowser) {
    BrowserBridge bridge;
    EXPECT_FALSE(BrowserBridge::available());
    EXPECT_FALSE(bridge.offer_download("a.bwick", "x"));
    EXPECT_FALSE(bridge.start_pick({".bwick"}));
    EXPECT_FALSE(bridge.poll_pick());
}

}  // namespace
}  // namespace engine
