// A label keeps its minimum size between layouts and measures again exactly when what the
// size depends on changes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/translation.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// Counts the glyphs measured, so a layout shows.
class CountingMeasurer : public FakeMeasurer {
  public:
    // Counts the call and passes it on unchanged, so sizes equal those of the plain fake and a
    // rising counter is proof of a new measurement.
    float advance(const RunStyle& style, char32_t prev, char32_t cp, char32_t next) override {
        ++advances;
        return FakeMeasurer::advance(style, prev, cp, next);
    }
    int advances = 0;
};

class LabelSizeTest : public UiTest {
  protected:
    LabelSizeTest() {
        gui->set_measurer(&counting);
        gui->set_translation(&translation);
    }
    // The gui belongs to the base fixture and outlives this class's members, so it must let go of
    // both before they are destroyed. The base's own measurer goes back in.
    ~LabelSizeTest() override {
        gui->set_translation(nullptr);
        gui->set_measurer(&measurer);
    }

    CountingMeasurer counting;
    Translation translation;
};

// One case: a change to make to a label that has already been measured, and whether the next size
// query must measure again.
struct Change {
    const char* name;
    std::function<void(Label&, Translation&)> apply;
    bool measures_again;
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

class LabelSizeChanges : public LabelSizeTest, public testing::WithParamInterface<Change> {};

// The first query measures and the second must be answered from the kept size. After the change
// the counter has to move exactly when the case says so, which catches a stale size as well as
// needless work.
TEST_P(LabelSizeChanges, MeasureAgainOnlyWhenTheSizeMayChange) {
    const Change& change = GetParam();
    auto* label = add<Label>("Line", "Tea for two");
    label->set_size({300, 40});
    const Vec2 before = label->get_minimum_size();
    const int first = counting.advances;
    ASSERT_GT(first, 0);
    EXPECT_EQ(label->get_minimum_size(), before);
    EXPECT_EQ(counting.advances, first) << "asked again unchanged";

    change.apply(*label, translation);
    const Vec2 after = label->get_minimum_size();
    EXPECT_EQ(counting.advances > first, change.measures_again);

    // A label made afresh in the same state measures the same.
    auto* fresh = add<Label>("Fresh", label->text());
    // The fresh label is built after the counter check because measuring it adds to the same
    // counter.
    fresh->set_autowrap(label->autowrap());
    fresh->set_max_lines(label->max_lines());
    fresh->set_size(label->size());
    fresh->set_font_size_override(label->font_size());
    EXPECT_EQ(after, fresh->get_minimum_size());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LabelSizeChanges,
    testing::Values(
        Change{"text", [](Label& l, Translation&) { l.set_text("Tea for three, please"); }, true},
        Change{"font_size", [](Label& l, Translation&) { l.set_font_size_override(24); }, true},
        Change{"language",
               [](Label&, Translation& t) {
                   // Translates just the label's own line; other strings come back as they are.
                   t.set_lookup([](std::string_view s) {
                       return s == "Tea for two" ? std::string("两人份的茶") : std::string(s);
                   });
               },
               true},
        Change{"wrap",
               [](Label& l, Translation&) {
                   // "Tea for two" is 176 px at 16 px a letter and fits in 300, so the width is
                   // cut to 60 as well to make the wrap change the size.
                   l.set_autowrap(true);
                   l.set_size({60, 40});
               },
               true},
        Change{"max_lines", [](Label& l, Translation&) { l.set_max_lines(1); }, true},
        Change{"width_unwrapped",
               [](Label& l, Translation&) {
                   // Without wrapping the width has no part in the minimum, so the kept size still
                   // holds.
                   l.set_size({80, 40});
               },
               false},
        Change{"same_text", [](Label& l, Translation&) { l.set_text("Tea for two"); }, false}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(LabelSizeTest, AWrappedLabelMeasuresItsLinesAtEachNewWidth) {
    auto* label = add<Label>("Note", "one two three four five six");
    label->set_autowrap(true);
    // The 27 characters come to 432 px, so even 300 takes more than one line; the test needs 60 to
    // take more still.
    label->set_size({300, 10});
    const float one_line = label->get_minimum_size().y;
    label->set_size({60, 10});
    const float narrow = label->get_minimum_size().y;
    EXPECT_GT(narrow, one_line);
    // Back at the first width the first height must return, not the one kept from 60.
    label->set_size({300, 10});
    EXPECT_EQ(label->get_minimum_size().y, one_line);
}

TEST_F(LabelSizeTest, ANewMeasurerOrNoneMeasuresAgain) {
    auto* label = add<Label>("Line", "Scones");
    const Vec2 counted = label->get_minimum_size();
    FakeMeasurer other;
    gui->set_measurer(&other);
    // The sizes agree because both measurers give the same widths, so the unmoved counter is what
    // shows that the old one is no longer asked.
    const int before = counting.advances;
    EXPECT_EQ(label->get_minimum_size(), counted);
    EXPECT_EQ(counting.advances, before);
    // With no measurer the minimum is zero, not the last known size. It also detaches the local
    // measurer before that goes out of scope.
    gui->set_measurer(nullptr);
    EXPECT_EQ(label->get_minimum_size(), Vec2{});
}

}  // namespace
}  // namespace engine::test
