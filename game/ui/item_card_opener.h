#pragma once
// What a panel needs of the item card (the first member of the group "item_detail"): to
// open it on an item. A member that does not offer it is simply not opened.

#include <string>

namespace game {

inline constexpr const char* ITEM_DETAIL_GROUP = "item_detail";

class ItemCardOpener {
  public:
    virtual ~ItemCardOpener() = default;
    virtual void open(const std::string& item_id) = 0;
};

}  // namespace game
