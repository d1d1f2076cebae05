#pragma once
// The bar data's part of the content check: what the shelves pour is the catalogue's
// liquor, so that the shop stocks it; every recipe names items the board can press in the
// phase that takes them; every item is drawn by a known shape; and every name, step and
// glass a player reads has its Chinese text. Each problem is a "cocktails.json: id:
// problem" line.

#include "game/state/item_catalogue.h"

#include <string>
#include <vector>

namespace game {

// Appends one line per problem; answers how many it found (0 means clean). `dictionary`
// is the Chinese dictionary.
int check_cocktails(const Record& data, const ItemCatalogue& catalogue, const Record& dictionary,
                    std::vector<std::string>& lines);
// Reads the bar data and the dictionary through `content`; a missing bar file is one problem.
int check_cocktails(const ContentAccess& content, const ItemCatalogue& catalogue,
                    std::vector<std::string>& lines);

}  // namespace game
