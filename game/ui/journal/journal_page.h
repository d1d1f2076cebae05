#pragma once
// One page object of the journal: it stands in its scene slot (keeping what the scene
// placed there, the halves `Left` and `Right` among them) and rebuilds its content
// whenever the book refreshes it. A page that draws nothing of its own keeps the base
// `refresh` and is only shown.

#include "engine/ui/control.h"

#include <memory>
#include <string>

namespace game {

class Journal;

class JournalPage : public engine::Control {
  public:
    explicit JournalPage(std::string name) : Control(std::move(name)) {}

    // Rebuilds the page from the current game state; reads the shown guest from the book.
    virtual void refresh(Journal& journal) { (void)journal; }

    // Takes the slot's place, size and children as its own and marks those children as
    // the scene's, so a rebuild keeps them. Then the halves get their standard pages.
    void take_slot(engine::Control& slot);

    // The scene's halves, made when the slot had none; null on a page without halves.
    engine::Control* left() const { return left_; }
    engine::Control* right() const { return right_; }

  protected:
    // Pages that lay out on two halves ask for them when they take their slot.
    virtual bool has_halves() const { return true; }
    // Called once the slot's parts are in place.
    virtual void slot_taken() {}

  private:
    engine::Control* left_ = nullptr;
    engine::Control* right_ = nullptr;
};

// The page object for a slot name: the book's pages by name, a blank page for the rest.
std::unique_ptr<JournalPage> make_journal_page(const std::string& name, class Services& services);

}  // namespace game
