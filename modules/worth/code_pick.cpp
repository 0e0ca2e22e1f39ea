/*
 * Filters the template down to its coded entries, shows them in a pick list and hands back the
 * chosen entry's full text.
 */
#include "modules/worth/code_pick.h"

#include <vector>

#include "common/pick_list.h"
#include "formats/asset_liability_disk.h"
#include "modules/worth/form.h"

namespace modules::worth {

std::optional<std::string> pickEntry(common::Session& s, const formats::AssetTemplate& t, const std::string& code) {
  std::vector<std::string> list;
  for (const std::string& entry : t.entries)
    if (formats::isCodedEntry(entry)) list.push_back(entry);
  std::vector<std::string> lines;
  int at = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    lines.push_back(" " + padded(list[i], 44) + " ");
    // The bar opens on the entry with the typed code: "1010" finds "1010 Cash on Hand". An empty
    // or unknown code leaves it on the first entry.
    if (list[i].substr(0, 4) == code) at = int(i);
  }
  const std::optional<int> chosen = common::pickFromList(s, lines, at, {4, 20, 48, 18, "CHOOSE THE ITEM'S CODE"});
  if (!chosen) return std::nullopt;
  return list[std::size_t(*chosen)];
}

}  // namespace modules::worth
