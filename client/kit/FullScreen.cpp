/*
 * Counts the open full-screen screens, keeps an ordered table of close functions, and turns
 * received items into coloured system messages. The counter and the table are state shared by the
 * whole program. setCloseAllNames has to fill the table before attachCloseAll can succeed, since
 * attaching only searches the names already there. Got items pass through gotItemText to pushMsg,
 * while their problems gather in a GotItemFaults that logFaults writes out in one go.
 */
#include "client/kit/FullScreen.h"

#include <array>
#include <optional>
#include <string>

#include "about_activities_2.pb.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Registry.h"
#include "client/kit/KitServices.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Log.h"

namespace client {
namespace {

int g_fullScreenCount = 0;

constexpr std::string_view kOrange = "</F0,20,239-116-3-255,noneF/>";
// Indexed by quality. The range 0-5 is also spelled out in the texts of logFaults, so a change of
// size has to reach them too.
constexpr std::array<std::string_view, 6> kQualityColors = {
    "</F0,20,255-255-255-255,noneF/>",  // white
    "</F0,20,22-210-53-255,noneF/>",    // green
    "</F0,20,0-132-255-255,noneF/>",    // blue
    "</F0,20,163-53-210-255,noneF/>",   // purple
    "</F0,20,239-116-3-255,noneF/>",    // orange
    "</F0,20,255-0-0-255,noneF/>",      // red
};

std::vector<CloseAllEntry>& closeAllEntries() {
    static std::vector<CloseAllEntry> entries;
    return entries;
}

}  // namespace

void Set_FULLSCREEN_UI_OPEN_MODE(bool open) {
    g_fullScreenCount += open ? 1 : -1;
    // Without the clamp, a surplus close would take the count to -1, and the next opening would
    // bring it only to 0, which reads as no screen open.
    if (g_fullScreenCount <= 0) g_fullScreenCount = 0;
}

void Cls_FULLSCREEN_UI_OPEN_MODE() { g_fullScreenCount = 0; }

bool Get_FULLSCREEN_UI_OPEN_MODE() { return g_fullScreenCount > 0; }

int fullScreenCount() { return g_fullScreenCount; }

const std::vector<CloseAllEntry>& CloseAll_UI_Entries() { return closeAllEntries(); }

void setCloseAllNames(const std::vector<std::string_view>& names) {
    std::vector<CloseAllEntry>& entries = closeAllEntries();
    entries.clear();
    // Only views are stored, so the characters of the names must outlive the table. Setting the
    // names again also drops every function attached before.
    for (std::string_view name : names) entries.push_back({name, nullptr});
}

bool attachCloseAll(std::string_view name, void (*close)()) {
    for (CloseAllEntry& entry : closeAllEntries()) {
        if (entry.name != name) continue;
        // Attaching to the same name again replaces the function. If the table held a name twice,
        // only its first entry would get one.
        entry.close = close;
        return true;
    }
    engine::logError("kit", "close-all has no screen ", name, "; nothing attached");
    return false;
}

void CloseAll_UI_List() {
    // Walks the live table, so a close function must not call setCloseAllNames, which would
    // invalidate the loop.
    for (const CloseAllEntry& entry : CloseAll_UI_Entries()) {
        if (entry.close) entry.close();
    }
}

std::string_view gotItemQualityColor(int quality) {
    // The sign is tested before the cast, as a negative quality would become a huge index.
    if (quality < 0 || quality >= static_cast<int>(kQualityColors.size())) return kQualityColors[0];
    return kQualityColors[static_cast<size_t>(quality)];
}

namespace {

// What a got-item tip of the item is missing, for the log.
struct GotItemFaults {
    size_t noRow = 0, badQuality = 0;
    int64_t firstNoRow = 0, firstBadQuality = 0;
    // The quality of the item in firstBadQuality, not of later ones.
    int quality = 0;
};

// The tip's text; nothing without a row for the item.
std::optional<std::string> gotItemText(int64_t itemId, int64_t count, GotItemFaults& faults) {
    std::string text(kOrange);
    // Gold is answered before the lookup, so it needs no row in the item table.
    if (itemId == kGoldItemID) {
        text += "获得金币+" + std::to_string(count);
        return text;
    }
    const std::optional<ItemLook> item = kitServices().item(itemId);
    if (!item) {
        // The old count is 0 only for the first miss: for missing items 5, 7 and 9, noRow ends at
        // 3 and firstNoRow stays 5.
        if (faults.noRow++ == 0) faults.firstNoRow = itemId;
        return std::nullopt;
    }
    // Such an item is only noted here; it still gets its tip, in the white that
    // gotItemQualityColor falls back to.
    if (item->quality < 0 || item->quality >= static_cast<int>(kQualityColors.size())) {
        if (faults.badQuality++ == 0) {
            faults.firstBadQuality = itemId;
            faults.quality = item->quality;
        }
    }
    text += "获得";
    text += gotItemQualityColor(item->quality);
    text += item->name;
    // Switches back from the quality colour, so that only the name is shown in it.
    text += kOrange;
    text += "×" + std::to_string(count);
    return text;
}

void logFaults(const GotItemFaults& f) {
    if (f.noRow == 1) {
        engine::logWarn("kit", "got item ", f.firstNoRow, " has no row in mydb_item_base_tbl; no tip");
    } else if (f.noRow > 1) {
        engine::logWarn("kit", f.noRow, " got items have no row in mydb_item_base_tbl (the first ", f.firstNoRow,
                        "); no tip for them");
    }
    if (f.badQuality == 1) {
        engine::logWarn("kit", "got item ", f.firstBadQuality, " has quality ", f.quality,
                        " outside 0-5; named in white");
    } else if (f.badQuality > 1) {
        engine::logWarn("kit", f.badQuality, " got items have a quality outside 0-5 (the first ",
                        f.firstBadQuality, ", ", f.quality, "); named in white");
    }
}

}  // namespace

void Tips_GotItems(int64_t itemId, int64_t count) {
    GotItemFaults faults;
    const std::optional<std::string> text = gotItemText(itemId, count, faults);
    logFaults(faults);
    if (text) pushMsg(kGotItemMsgID, *text);
}

// One tip per entry; the entries without a row or with a quality out of range are logged in
// one line each per message, however many there are.
void CallBack_28_179(const netData::stPlayerGotItem& got) {
    GotItemFaults faults;
    for (const netData::ItemInfoGotItem& info : got.infos()) {
        // An entry without a row is skipped and the loop goes on with the rest.
        if (const std::optional<std::string> text = gotItemText(info.itemid(), info.itemnum(), faults)) {
            pushMsg(kGotItemMsgID, *text);
        }
    }
    logFaults(faults);
}

void loadFullScreenModule() {
    registerHandler("CallBack_28_179",
                    TypedHandler(CallBack_28_179).before([] { cclog("收到了获取道具的 28-179"); }));
}

// Resets the counter alone; the close-all names and their attached functions stay.
void resetFullScreen() { g_fullScreenCount = 0; }

}  // namespace client
