#include "game/ui/journal/journal_page.h"
#include "game/ui/journal/journal_recipes_page.h"
#include "game/ui/journal/journal_skills_page.h"

#include <memory>
#include <string>

namespace game {

// Pages not written yet stay blank: the book shows them and they rebuild nothing.
std::unique_ptr<JournalPage> make_journal_page(const std::string& name, Services& services) {
    if (name == "Drinks" || name == "Food")
        return std::make_unique<JournalRecipesPage>(name, services, name);
    if (name == "Skills") return std::make_unique<JournalSkillsPage>(name, services);
    return std::make_unique<JournalPage>(name);
}

}  // namespace game
