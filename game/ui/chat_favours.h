#pragma once
// What the chat menu asks of the favours: a ready favour to hand in with its label and
// thanks, today's offer with its request line, and accepting it. Texts come translated.

#include <string>
#include <string_view>

namespace game {

class FavourSystem;

class ChatFavours {
  public:
    virtual ~ChatFavours() = default;

    virtual bool has_ready_favour(std::string_view character_id) const = 0;
    virtual std::string hand_in_label(std::string_view character_id) const = 0;
    virtual std::string thanks_line(std::string_view character_id) const = 0;
    // Pays the ready favour; false when nothing was handed in.
    virtual bool complete(std::string_view character_id) = 0;
    // Today's offer, rolled once a day.
    virtual bool has_offer(std::string_view character_id) = 0;
    virtual std::string request_line(std::string_view character_id) = 0;
    virtual bool accept(std::string_view character_id) = 0;
};

// The chat menu's view of the favour service.
class FavourServiceChat : public ChatFavours {
  public:
    explicit FavourServiceChat(FavourSystem& favours) : favours_(favours) {}

    bool has_ready_favour(std::string_view character_id) const override;
    std::string hand_in_label(std::string_view character_id) const override;
    std::string thanks_line(std::string_view character_id) const override;
    bool complete(std::string_view character_id) override;
    bool has_offer(std::string_view character_id) override;
    std::string request_line(std::string_view character_id) override;
    bool accept(std::string_view character_id) override;

  private:
    FavourSystem& favours_;
};

}  // namespace game
