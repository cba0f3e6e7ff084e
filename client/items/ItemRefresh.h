// What the item list messages call in other subsystems after the store changes: the refresh
// of every screen that shows items and of every red dot that depends on the bag, in a fixed
// order per message, and the per-item notices (a treasure's place, a new or removed item's
// better-equipment prompts). Each entry is named after the function it stands for; the
// subsystem that owns it registers the function under that name when it registers. An entry
// that nothing registered does nothing, so the order holds whichever subsystems exist.
//
// A message's store change and its per-item notices run with the message; its sequence runs
// once a frame, after the frame's last item message, so a burst of item messages costs one
// refresh. What a later handler of the same read may read before that frame is told per
// message through kBagContentChanged, so its owner can work it out again when next read.
//
//     registerItemHook("UpdateUI_BagView_Role", [](const ItemHookArgs&) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace client {

// What an entry is told: the item the message concerns (0 for a whole list) and its template
// and location where known.
struct ItemHookArgs {
    int64_t itemId = 0;
    int64_t templateId = 0;
    int location = 0;
};
using ItemHook = std::function<void(const ItemHookArgs&)>;

// Replaces what the entry of that name calls.
void registerItemHook(const std::string& name, ItemHook hook);
// Calls the entry; nothing when none is registered. An entry that throws is logged and the
// caller goes on.
void runItemHook(const std::string& name, const ItemHookArgs& args = {});

// The refresh sequences of the full list (3-3), the update (3-2) and the removal (3-1).
enum class ItemRefresh { List, Update, Delete };
const std::vector<std::string>& itemRefreshOrder(ItemRefresh which);
// Runs the sequence's per-item notice and kBagContentChanged now and marks the sequence for
// the frame's refresh. The frame runs the sequence of the last message's kind, then the
// entries that only the other kinds of the frame's messages have, each entry once.
void runItemRefresh(ItemRefresh which, const ItemHookArgs& args = {});
// The name under which the frame's refresh is marked (FrameRedraw.h).
inline constexpr const char* kItemRefreshMark = "itemRefresh";

// The per-item notices.
inline constexpr const char* kSyncEquipPreciousType = "syncEquipPreciousType";
inline constexpr const char* kIsSuperEquipActiveItem = "isSuperEquipActiveItem";
inline constexpr const char* kEquipRepTipsNN = "equipRepTipsNN";
inline constexpr const char* kZhiBaoCanMosaic = "zhiBaoCanMosaic";
inline constexpr const char* kTipsDelWid = "tipsDelWid";
inline constexpr const char* kZhiBaoTipsDelWid = "zhiBaoTipsDelWid";
// After every item list message's store change, before the frame's refresh: the bag's
// content changed.
inline constexpr const char* kBagContentChanged = "bagContentChanged";

// Every entry as registered now, and all of them put back (tests watch the entries).
std::map<std::string, ItemHook> itemHooks();
void setItemHooks(std::map<std::string, ItemHook> hooks);

}  // namespace client
