/*
 * Turns a slot name into the page object that fills it, by an exact, case-sensitive match against
 * the known names.
 */
#include "game/ui/journal/journal_guest_decor.h"
#include "game/ui/journal/journal_guest_profile.h"
#include "game/ui/journal/journal_guest_story.h"
#include "game/ui/journal/journal_page.h"
#include "game/ui/journal/journal_plants_page.h"
#include "game/ui/journal/journal_recipes_page.h"
#include "game/ui/journal/journal_skills_page.h"

#include <memory>
#include <string>

namespace game {

// Pages not written yet stay blank: the book shows them and they rebuild nothing.
std::unique_ptr<JournalPage> make_journal_page(const std::string& name, Services& services) {
    // Both names share one class, which is handed the name a second time.
    if (name == "Drinks" || name == "Food")
        return std::make_unique<JournalRecipesPage>(name, services, name);
    if (name == "Plants") return std::make_unique<JournalPlantsPage>(name, services);
    if (name == "Skills") return std::make_unique<JournalSkillsPage>(name, services);
    if (name == "GuestProfile") return std::make_unique<JournalGuestProfile>(services, name);
    if (name == "GuestStory") return std::make_unique<JournalGuestStory>(services, name);
    if (name == "GuestDecor") return std::make_unique<JournalGuestDecor>(services, name);
    // An unknown name still gets a page, never null: the base class, whose refresh does nothing,
    // so callers need no check.
    return std::make_unique<JournalPage>(name);
}

}  // namespace game
