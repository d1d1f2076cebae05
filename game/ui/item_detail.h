#pragma once
// The item card: one catalogue item's picture, kind pills and facts, over whichever list
// opened it (the items board, the shop, the journal's gifts). Built over
// "scenes/ui/item_detail.json"; it joins the group "item_detail", starts hidden, changes
// nothing and leaves `interaction_active` to the panel beneath. The close button or a
// press on the dimmed backdrop hides it.

#include "game/ui/item_card_opener.h"
#include "game/ui/item_facts.h"
#include "game/ui/layout_panel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class FlowContainer;
class Label;
class ModalLayer;
class ScrollContainer;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace game {

class Services;

class ItemDetail : public LayoutPanel, public ItemCardOpener {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/item_detail.json";
    static constexpr const char* GROUP = ITEM_DETAIL_GROUP;
    static constexpr float LABEL_WIDTH = 96.0f;

    ItemDetail(Services& services, std::unique_ptr<engine::Control> layout);
    ~ItemDetail() override;

    // An id no catalogue list holds opens nothing.
    void open(const std::string& item_id) override;
    void close();
    bool is_open() const;

    const std::optional<ItemFacts>& facts() const { return facts_; }
    engine::Label* title() const { return title_; }
    engine::TextureRect* picture() const { return picture_; }
    engine::FlowContainer* pills() const { return pills_; }
    engine::VBoxContainer* rows() const { return rows_; }
    engine::Button* close_button() const { return close_; }

    // Scripts open the card with "open" and an item id.
    bool automation_call(std::string_view action, std::string_view argument) override;

  private:
    void find_parts(LayoutParts& parts) override;
    void show_picture(const std::string& id);
    void build();

    Services& services_;
    engine::ModalLayer* layer_ = nullptr;
    engine::Control* plate_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::TextureRect* picture_ = nullptr;
    engine::FlowContainer* pills_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::VBoxContainer* rows_ = nullptr;
    engine::Button* close_ = nullptr;
    std::optional<ItemFacts> facts_;
};

}  // namespace game
