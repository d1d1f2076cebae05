/*
 * Tests the check of the guests' magic sense on four guests, one complete and three with a
 * different gap each, then on a dictionary that lacks one of the sense's own default texts.
 */
#include "game/tools/sense_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

TEST(SenseCheck, EveryGuestNeedsItsOwnTranslatedWordsForTheSense) {
    // fox is complete, owl has no sense, newt lacks a response and mole's response is missing from
    // the dictionary. The report follows this order.
    const Record guests = Record::parse(R"({"batches": [{"id": "a", "characters": [
        {"id": "fox", "magic_sense": {"impression": "a tail tucked tight",
                                      "correct_response": "sit beside him"}},
        {"id": "owl"},
        {"id": "newt", "magic_sense": {"impression": "a damp worry"}},
        {"id": "mole", "magic_sense": {"impression": "soil under the nails",
                                       "correct_response": "dig in"}}]}]})");
    // Holds both default texts as well, so the first run reports only the guests.
    Record zh = Record::parse(R"({"a tail tucked tight": "尾巴缩得紧紧的",
        "sit beside him": "坐在他身边", "a damp worry": "湿漉漉的担心",
        "soil under the nails": "指甲缝里的泥土", "something just out of reach": "够不着",
        "be present with them": "陪着"})");
    std::vector<std::string> lines;
    int problems = check_senses(guests, zh, lines);
    EXPECT_EQ(problems, static_cast<int>(lines.size()));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "characters.json: owl: has no magic sense, so the sense shows only its "
                         "defaults",
                         "characters.json: newt: magic sense has no correct_response",
                         "characters.json: mole: magic sense correct_response 'dig in' has no "
                         "Chinese translation"}));

    zh.erase("be present with them");
    // The check adds to the list it is given, so the first report has to go.
    lines.clear();
    check_senses(guests, zh, lines);
    // The three guest faults are still reported, and the default's line comes after them, under *
    // because it belongs to no guest.
    EXPECT_EQ(lines.back(),
              "characters.json: *: the sense's default 'be present with them' has no Chinese "
              "translation");
}

}  // namespace
}  // namespace game::test
