#pragma once
// What a journal page may ask of the book that shows it: the guest on show, and the three
// things a page hands back to the book (choosing a guest, the photo picker, a note).

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace game {

class Journal;

class JournalHost {
  public:
    virtual ~JournalHost() = default;
    // Empty while nobody has been met.
    virtual const std::string& guest_id() const = 0;
    virtual void select_guest(const std::string& id) = 0;
    virtual void open_photo_picker() = 0;
    virtual void show_note(const std::string& title, const std::string& text) = 0;
};

// Runs a page's tap once the frame is done (at once outside a tree): the taps that choose a
// guest or turn a story rebuild the very row or arrow that was tapped.
void after_tap(engine::Node& page, std::function<void()> action);

// The host over the book itself.
class JournalBookHost final : public JournalHost {
  public:
    explicit JournalBookHost(Journal& book) : book_(book) {}
    const std::string& guest_id() const override;
    void select_guest(const std::string& id) override;
    void open_photo_picker() override;
    void show_note(const std::string& title, const std::string& text) override;

  private:
    Journal& book_;
};

}  // namespace game
