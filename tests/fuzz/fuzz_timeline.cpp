// A conversation's timeline file: any bytes, parsed, and when it parses clean, played
// through with every choice tried in turn.

#include "engine/dialogue/timeline_parser.h"
#include "engine/dialogue/timeline_player.h"
#include "tests/fuzz/fuzz_support.h"

#include <span>
#include <string>

namespace {

// Stands in for a file path: the parser is only handed this name, and each error has to carry it
// back.
constexpr const char* SOURCE = "dialogue/fuzz.tl";
// Far more steps than any file of this size can show without going round.
constexpr int MAX_STEPS = 4096;

// Holds for a timeline that parsed without errors, so the caller returns early on any error.
void check_links(const engine::Timeline& timeline) {
    const auto& lines = timeline.lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const engine::TimelineLine& line = lines[i];
        FUZZ_CHECK(line.number >= 1 && line.depth >= 0);
        if (line.kind == engine::LineKind::CHOICE) {
            // Both ends may equal lines.size(), so they are bounds and not lines to read: in a
            // timeline of 5 lines, a choice at index 4 can only have 5 for both.
            FUZZ_CHECK(line.body_end > i && line.body_end <= lines.size());
            FUZZ_CHECK(line.group_end >= line.body_end && line.group_end <= lines.size());
            for (size_t c : timeline.group(i))
                FUZZ_CHECK(lines[c].kind == engine::LineKind::CHOICE);
        }
        if (line.kind == engine::LineKind::JUMP) {
            // The range check has to come first, since the next two checks index lines with the
            // target and a failed check aborts.
            FUZZ_CHECK(line.target < lines.size());
            FUZZ_CHECK(lines[line.target].kind == engine::LineKind::LABEL);
            FUZZ_CHECK(lines[line.target].text == line.text);
        }
    }
}

void play(engine::Timeline timeline) {
    engine::TimelinePlayer player;
    player.start(std::move(timeline));
    // A jump back to an earlier label can go round for ever, so the step limit ends the run, and
    // reaching it is no failure. The step also picks the choice: step 7 with 3 choices takes index
    // 1, and a later visit at another step can take a different one.
    for (int step = 0; step < MAX_STEPS && player.is_running(); ++step) {
        const auto choices = player.choices();
        if (!choices.empty())
            FUZZ_CHECK(player.choose(size_t(step) % choices.size()));
        else if (player.line())
            player.advance();
        else
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::QuietLog quiet;
    const std::span<const std::uint8_t> bytes(data, size);
    engine::TimelineParse parsed = engine::parse_timeline(bytes, SOURCE);
    for (const engine::TimelineError& error : parsed.errors) {
        FUZZ_CHECK(error.source == SOURCE && error.line >= 1);
        FUZZ_CHECK(!error.to_string().empty());
    }
    // CRLF line ends read as LF ones.
    const std::string text(fuzz::as_text(data, size));
    // Text that already has a carriage return is skipped, because adding another would turn "\r\n"
    // into "\r\r\n". Otherwise "a\nb" becomes "a\r\nb".
    if (text.find('\r') == std::string::npos) {
        std::string crlf;
        for (char c : text) {
            if (c == '\n') crlf += '\r';
            crlf += c;
        }
        const engine::TimelineParse again = engine::parse_timeline(crlf, SOURCE);
        FUZZ_CHECK(again.ok() == parsed.ok());
        FUZZ_CHECK(again.timeline.lines.size() == parsed.timeline.lines.size());
    }
    if (!parsed.ok()) return 0;
    check_links(parsed.timeline);
    // The timeline is moved away here, so the link checks have to run before.
    play(std::move(parsed.timeline));
    return 0;
}
