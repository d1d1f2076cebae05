#pragma once
// The toasts the display raises from the services' news: one text per signal, built
// from the facts it names. A signal about something no longer there gives no toast.

#include "game/state/text_fill.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class Services;

inline constexpr const char* EXHAUSTED_TOAST =
    "😪 You're worn out — stand still a moment to catch your breath";
inline constexpr const char* MILESTONE_TOAST = "💗 %s reached %d — new request in the Journal!";
inline constexpr const char* SECRET_RECIPE_TOAST = "📜 Secret recipe unlocked: %s!";
inline constexpr const char* QUEST_DONE_TOAST = "✅ Quest done: %s — claim your reward!";
inline constexpr const char* QUEST_REWARD_TOAST = "🪙 Quest reward: +%dg";
inline constexpr const char* FAVOUR_ASKED_TOAST = "💌 %s asked a favour: %s";
inline constexpr const char* FAVOUR_READY_TOAST = "✅ %s's favour is done — go and tell them";
inline constexpr const char* FAVOUR_THANKS_TOAST = "💗 %s is grateful: +%dg, +%d friendship";
inline constexpr const char* FAVOUR_EXPIRED_TOAST =
    "💌 %s stopped waiting on that favour — no hard feelings";
inline constexpr const char* TIP_TOAST = "🪙 %s left a %dg tip in the %s";
inline constexpr const char* TIP_SKIPPED_TERRACE_TOAST =
    "💔 %s saw the empty glasses everywhere — no tip today";
inline constexpr const char* TIP_SKIPPED_NOOK_TOAST =
    "💔 %s found the bookshelf a mess — no tip today";
inline constexpr const char* ONBOARDING_GIFT_TOAST =
    "🎁 A gift for the café: %s — place it from Decorate!";

// What the texts name, looked up when the signal comes; every name is already translated.
class ToastFacts {
  public:
    virtual ~ToastFacts() = default;
    // The guest's name, else its id.
    virtual std::string guest_name(std::string_view guest_id) const = 0;
    virtual std::string area_name(std::string_view area_id) const = 0;
    virtual std::string item_name(std::string_view item_id) const = 0;
    // The secret item's name, else its id.
    virtual std::string secret_item_name(std::string_view item_id) const = 0;
    // Nothing for a quest not in today's list.
    virtual std::optional<std::string> quest_label(std::string_view quest_id) const = 0;
    // Nothing for a guest without an active favour.
    virtual std::optional<std::string> favour_label(std::string_view guest_id) const = 0;
};

// The facts as the running game's services hold them.
class ServiceToastFacts : public ToastFacts {
  public:
    explicit ServiceToastFacts(const Services& services);
    std::string guest_name(std::string_view guest_id) const override;
    std::string area_name(std::string_view area_id) const override;
    std::string item_name(std::string_view item_id) const override;
    std::string secret_item_name(std::string_view item_id) const override;
    std::optional<std::string> quest_label(std::string_view quest_id) const override;
    std::optional<std::string> favour_label(std::string_view guest_id) const override;

  private:
    const Services& services_;
};

class HudToasts {
  public:
    HudToasts(const ToastFacts& facts, Translate tr) : facts_(facts), tr_(std::move(tr)) {}

    std::string exhausted() const;
    std::string milestone_reached(std::string_view guest_id, int threshold) const;
    std::string secret_item_unlocked(std::string_view item_id) const;
    std::optional<std::string> quest_completed(std::string_view quest_id) const;
    std::string quest_claimed(int reward) const;
    std::optional<std::string> favour_accepted(std::string_view guest_id) const;
    std::string favour_ready(std::string_view guest_id) const;
    std::string favour_completed(std::string_view guest_id, int gold, int points) const;
    std::string favour_expired(std::string_view guest_id) const;
    std::string tip_awarded(std::string_view area_id, std::string_view guest_id, int amount) const;
    std::string tip_skipped(std::string_view area_id, std::string_view guest_id) const;
    std::string onboarding_gift_granted(std::string_view item_id) const;

  private:
    std::string said(const char* pattern, std::initializer_list<std::string> values) const;

    const ToastFacts& facts_;
    Translate tr_;
};

}  // namespace game
