/*
 * Handles the server's answers about items, from uses and composing to gifts and buy-back, and
 * sends item requests. loadItemMsgModule stores the handlers under their names, and
 * Item_Msg_Register looks those names up to bind them, so the first has to run before the second.
 * A use request notes its item's template, which lets answer 3-21 start a cooldown even when the
 * item is already gone. Cooldowns are kept as end times in server seconds (g_item_cd) beside their
 * full lengths in seconds (g_item_cd_max). Several handlers only mark a screen as changed, so that
 * many answers in one frame cost one redraw.
 */
#include "client/items/ItemMsg.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "about_logic_1.pb.h"
#include "about_package.pb.h"
#include "about_trade.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/items/BagDialogs.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemRefresh.h"
#include "client/items/ItemScreens.h"
#include "client/items/PackageInfo.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "items";
constexpr const char* kMedicineTable = "mydb_Medicine_tbl";
constexpr const char* kGroupTable = "mydb_cdTeamTime_tbl";
constexpr const char* kSynthesisTable = "mydb_item_synthesis_tbl";
constexpr const char* kGemShortText = "宝石数量不足无法合成下一阶宝石";
constexpr const char* kWhite = "255-255-255-255";
constexpr size_t kIntensifySlots = 16;

// The replies in the order the registrar binds them.
constexpr std::pair<int, int> kReplies[] = {
    {3, 21}, {3, 79}, {4, 105}, {2, 39}, {2, 44}, {4, 37}, {3, 10}, {3, 19},
    {3, 3},  {3, 2},  {3, 1},   {3, 44}, {3, 45}, {4, 113}, {4, 111}, {3, 15},
};

// Item id of each use request sent to the template it named.
std::map<int64_t, int64_t>& usedTemplates() {
    // An entry stays until resetItemMsg, not just until its answer, and a later request for the
    // same item replaces it.
    static std::map<int64_t, int64_t> m;
    return m;
}

void showCode(int base, int64_t code) {
    if (std::optional<int> id = sysMsgIdOfCode(base, code)) pushMsg(*id);
}

const DataTable* table(const char* name) { return findDataTable(name); }

double now() { return static_cast<double>(TimeManager.GetServerTimeSeconds()); }

// The potions of every cooldown group and recovery kind, built once from the medicine table.
void buildPotionGroups() {
    // Both maps are set before the table is looked up: when it is missing they stay empty, but
    // potionCooldowns can still dereference them.
    if (g_item_cd_group && g_item_cd_attrType) return;
    g_item_cd_group.emplace();
    g_item_cd_attrType.emplace();
    const DataTable* medicine = table(kMedicineTable);
    if (!medicine) return;
    for (const auto& [id, row] : medicine->rows) {
        if (row.has("dwCDgroup")) (*g_item_cd_group)[row.integer("dwCDgroup")].push_back(id);
        if (row.has("nAttrType")) (*g_item_cd_attrType)[row.integer("nAttrType")].push_back(id);
    }
}

// The cooldowns a successful use of a potion with medicine row `potion` starts beside its own.
void potionCooldowns(int64_t used, const DataRow& potion) {
    buildPotionGroups();
    const double t = now();
    const DataTable* groups = table(kGroupTable);
    const int64_t group = potion.integer("dwCDgroup");
    if (const DataRow* g = groups && potion.has("dwCDgroup") ? groups->row(group) : nullptr) {
        // nCoolTime and nCD are in milliseconds, the cooldown maps in seconds: 1500 becomes 1.5.
        const double length = static_cast<double>(g->integer("nCoolTime")) / 1000;
        for (int64_t other : (*g_item_cd_group)[group]) {
            // startUseCooldown has already set the used potion's own cooldown, which must not be
            // overwritten by the shared one.
            if (other == used) continue;
            g_item_cd[other] = t + length;
            g_item_cd_max[other] = length;
        }
    }
    if (!potion.has("nAttrType")) return;
    const double length = static_cast<double>(potion.integer("nCD")) / 1000;
    for (int64_t other : (*g_item_cd_attrType)[potion.integer("nAttrType")]) {
        if (other == used) continue;
        auto known = g_item_cd_max.find(other);
        if (known != g_item_cd_max.end() && known->second >= length) continue;
        g_item_cd[other] = t + length;
        g_item_cd_max[other] = length;
    }
}

// Starts the cooldown of a used template and, for a potion, of its relatives. The length is the
// template's dwItemCD in seconds unless the medicine row's nCD, in milliseconds, is longer; then
// nCD counts, rounded down to whole seconds. With dwItemCD 5 and nCD 8500, 8.5 exceeds 5 and the
// length becomes 8.
void startUseCooldown(int64_t templateId) {
    const Item_Base_Data* base = findItemBase(templateId);
    if (!base) {
        engine::logWarn(kTag, "3-21: template ", templateId, " has no row; no cooldown");
        return;
    }
    double length = base->dwItemCD;
    g_item_cd_max[templateId] = length;
    const DataTable* medicine = table(kMedicineTable);
    // Only kind 51 is looked up in the medicine table; any other kind keeps dwItemCD and starts no
    // shared cooldowns.
    const DataRow* potion = base->dwType == ITEM_TYPE.ITEM_TYPE_DRUG && medicine
                                ? medicine->row(templateId)
                                : nullptr;
    if (potion) {
        const double own = static_cast<double>(potion->integer("nCD")) / 1000;
        if (own > length) {
            length = std::floor(own);
            g_item_cd_max[templateId] = length;
        }
    }
    g_item_cd[templateId] = now() + length;
    if (potion) potionCooldowns(templateId, *potion);
}

}  // namespace

void CallBack_3_21(const netData::stCretUseItemRet& result) {
    if (result.bterrorcode() != 0) {
        showCode(kUseResultBase, result.bterrorcode());
        return;
    }
    if (const Item_Data* item = Item_GetItem(result.i64id())) {
        startUseCooldown(item->dwBaseID);
        return;
    }
    // Used up before its answer came: the template the request named.
    if (std::optional<int64_t> templateId = lastUsedTemplate(result.i64id())) {
        startUseCooldown(*templateId);
        return;
    }
    engine::logWarn(kTag, "3-21: item ", result.i64id(),
                    " is neither stored nor asked for; no cooldown changes");
}

void CallBack_3_79(const netData::stItemUseCdInfo& list) {
    // From the last entry to the first: the entry nearer the front wins.
    int64_t unknown = 0, firstUnknown = 0;
    for (auto it = list.allucdlist().rbegin(); it != list.allucdlist().rend(); ++it) {
        if (!findItemBase(it->itembaseid())) {
            ++unknown;
            firstUnknown = it->itembaseid();
            continue;
        }
        // The server gives the end time itself, so the current time is not added. g_item_cd_max is
        // not touched and may have no entry for the template.
        g_item_cd[it->itembaseid()] = it->nextusetime();
    }
    // One line for the list, however many entries it leaves out.
    if (unknown) {
        engine::logWarn(kTag, "3-79: ", unknown, " cooldown(s) name a template without a row (the first: ",
                        firstUnknown, "); left out");
    }
    // The cooldown sweeps show at the frame's redraw of the bag screens.
    markScreenChanged("UpdateUI_BagView_Right", UpdateUI_BagView_Right);
    markScreenChanged("UpdateUI_BagWnd_Right", UpdateUI_BagWnd_Right);
}

// Builds rich text in three runs: white for the opening words, the quality's colour for the item
// name, white again for the rest. Each run's colour lasts until the next, so without the last run
// the closing bracket and the count would take the name's colour.
std::string composeSuccessText(const Item_Base_Data& result, int64_t count) {
    auto run = [](std::string_view colour) {
        return "</F1,20," + std::string(colour) + ",noneF/>";
    };
    std::optional<std::string_view> colour = g_rich_quality_color[result.nQuality];
    if (!colour) {
        engine::logWarn(kTag, "compose: template ", result.id, " has quality ", result.nQuality,
                        ", outside 0 to 5; shown white");
        colour = kWhite;
    }
    return run(kWhite) + "合成成功，获得【" + run(*colour) + result.szName + run(kWhite) + "】" +
           std::to_string(count) + "个";
}

// The composed source comes from g_getComposeItemId, not from the answer. On success the source's
// row in the synthesis table names the product, and the product's template gives the text its name
// and quality; if any link is missing, only a log line is written. Whatever the result, the
// screens below are marked for a redraw.
void CallBack_4_105(const netData::stExchangeItemResult& result) {
    const std::optional<int64_t> source = g_getComposeItemId();
    if (result.m_unresult() == 0) {
        const DataTable* synthesis = table(kSynthesisTable);
        const DataRow* recipe = source && synthesis ? synthesis->row(*source) : nullptr;
        const Item_Base_Data* made =
            recipe ? findItemBase(recipe->integer("m_unDestItemID")) : nullptr;
        if (made) {
            pushMsg(kComposeSuccessMsg, composeSuccessText(*made, result.m_unnum()));
        } else {
            engine::logWarn(kTag, "4-105: the composed item of source ",
                            source ? std::to_string(*source) : std::string("(none)"),
                            " is unknown; no text");
        }
    } else if (result.m_unresult() == 11) {
        // Result 11 has two messages. A source of a kind other than ITEM_TYPE_GEMSTONE (97), or
        // one without a row, gets the general one; a gemstone, or no source at all, gets the gem
        // text. Kind 219 (ITEM_TYPE_GEM) counts as general here.
        const Item_Base_Data* base = source ? findItemBase(*source) : nullptr;
        if (source && !(base && base->dwType == ITEM_TYPE.ITEM_TYPE_GEMSTONE)) {
            pushMsg(kComposeShortMsg);
        } else {
            pushMsg(kGemComposeShortMsg, std::string(kGemShortText));
        }
    } else {
        showCode(kComposeResultBase, result.m_unresult());
    }
    // The screens that show the counts redraw once a frame, the dialog with the last count.
    const int64_t remaining = result.m_restnum();
    // The count is captured by value because the redraw runs later, when the message may be gone.
    markScreenChanged("UpdateUI_composeView", [remaining] { UpdateUI_composeView(remaining); });
    for (const char* screen : {"UpdateUI_FaBao_Exchange", "UpdateUI_Gem_Fusion", "UpdateUI_Gem_Bag"}) {
        markScreenChanged(screen, [screen] { runItemHook(screen); });
    }
}

// 2-39, 4-37 and 3-10 answer requests that no screen of this client sends; their results are
// shown where a result code has its message, and logged.
void CallBack_2_39(const netData::stEquipIntensifyRet& result) {
    engine::logInfo(kTag, "2-39: intensify result ", result.errorcode());
}

// An update replaces all 16 slots: positions past the end of the list become empty, and levels
// beyond the sixteenth are ignored. Ten levels fill slots 0 to 9 and clear 10 to 15.
void CallBack_2_44(const netData::stEquipIntensifyUpdate& levels) {
    for (size_t slot = 0; slot < kIntensifySlots; ++slot) {
        g_EquipIntensify[slot] =
            slot < static_cast<size_t>(levels.poslevel_size())
                ? std::optional<int64_t>(levels.poslevel(static_cast<int>(slot)))
                : std::nullopt;
    }
}

void CallBack_4_37(const netData::stBulkSaleRet& result) {
    engine::logInfo(kTag, "4-37: bulk sale result ", result.retcode());
}

void CallBack_3_10(const netData::stOneKeyResolveItemRet& result) {
    if (result.errorcode() != 0) {
        showCode(kResolveResultBase, result.errorcode());
        return;
    }
    for (const auto& got : result.items()) {
        engine::logInfo(kTag, "3-10: resolved into ", got.num(), " of ", got.itembaseid());
    }
}

void CallBack_3_44(const netData::stQueryGiftInfo& gift) {
    // Each opening of the gift box closes the open one first, so the frame's last answer alone
    // decides what is open: the box opens once a frame, from that answer.
    markScreenChanged("UI_GetGiftView", [templateId = gift.itemid(), mask = gift.state(), value = gift.nvalue()] {
        PushUI(UI_GetGiftView(templateId, mask, value));
    });
}

void CallBack_3_45(const netData::stGetGiftByIndex& result) {
    if (result.code() == 0) {
        // Applied at once instead of being marked for the frame: each answer carries its own stage
        // index, and keeping only the frame's last would lose the others.
        UpdateUI_GetGiftView(result.index());
    } else {
        showCode(kGiftResultBase, result.code());
    }
}

// The way to the portable shop's list update, handed out by reference so that it can be assigned.
// An empty function means that no shop is listening.
std::function<void(const std::vector<RepurchaseEntry>&)>& updatePShopRoute() {
    static std::function<void(const std::vector<RepurchaseEntry>&)> route;
    return route;
}

void CallBack_4_113(const netData::stQueryGetSelledItemRet& list) {
    std::vector<RepurchaseEntry> entries;
    for (const netData::stSellItem& sold : list.info()) {
        RepurchaseEntry& e = entries.emplace_back();
        const netData::stItem& wire = sold.m_item();
        e.dwBaseID = wire.dwbaseid();
        e.priceType = wire.btitembuyedtype();
        e.nNum = sold.nnum();
        e.salePrice = sold.saleprice();
        // The entry's position in the server's list, counted from 0: the size is already 1 when
        // the first entry gets here.
        e.index = static_cast<int>(entries.size()) - 1;
        e.itemData.id = wire.i64itemid();
        Item_FillFromWire(e.itemData, wire);
    }
    // Without a shop the list is dropped, not kept for one that opens later.
    if (!updatePShopRoute()) {
        engine::logInfo(kTag, "4-113: ", entries.size(), " buy-back entries; no portable shop");
        return;
    }
    // Each list replaces the whole buy-back list: the shop takes the frame's last one once a
    // frame.
    markScreenChanged("UpdateUI_PShop", [entries = std::make_shared<const std::vector<RepurchaseEntry>>(std::move(entries))] {
        // Tested again because the route may have been cleared, by resetItemMsg for instance,
        // between the answer and the redraw.
        if (updatePShopRoute()) updatePShopRoute()(*entries);
    });
}

void CallBack_4_111(const netData::stQueryBuySelledItemRet& result) {
    if (result.nresult() != 0) showCode(kBuyBackResultBase, result.nresult());
}

void CallBack_3_15(const netData::stCretSplitItem& result) {
    // Code 0 is passed on too, unlike in CallBack_4_111, so sysMsgIdOfCode decides whether success
    // shows a message.
    showCode(kSplitResultBase, result.nerrorcode());
}

void sendMsg_BatchUseItems(int64_t itemId, int64_t count) {
    netData::stBatchUseItem m;
    m.set_nitemid(itemId);
    m.set_nitemnum(static_cast<int32_t>(count));
    send_msg(make_cmd(3, 63), m);
}

void sendMsg_GetGift(int64_t itemId, int64_t stage) {
    netData::stGetGiftByIndex m;
    m.set_itemid(itemId);
    m.set_index(static_cast<int32_t>(stage));
    send_msg(make_cmd(3, 45), m);
}

void sendMsg_BuyPShopItem(int64_t goodsId, int64_t count) {
    netData::stBuyItemInNpc m;
    m.set_dwgoodsid(static_cast<int32_t>(goodsId));
    m.set_count(static_cast<int32_t>(count));
    send_msg(make_cmd(4, 65), m);
}

void sendMsg_getRepurchaseItemList() {
    netData::stQueryGetSelledItem m;
    send_msg(make_cmd(4, 112), m);
}

void sendMsg_RepurchaseItem(int64_t index) {
    netData::stQueryBuySelledItem m;
    // The field is called nnum but carries the list index, not a count.
    m.set_nnum(static_cast<int32_t>(index));
    send_msg(make_cmd(4, 110), m);
}

void sendMsg_itemSplit(int64_t itemId, int64_t count) {
    netData::stCretSplitItem m;
    m.set_i64id(itemId);
    m.set_ncount(static_cast<int32_t>(count));
    send_msg(make_cmd(3, 15), m);
}

namespace {
// The item of the last use request.
std::optional<int64_t>& lastUseItem() {
    static std::optional<int64_t> id;
    return id;
}
}  // namespace

void sendMsg_UseItem(int64_t itemId) {
    // Noted before sending, while the item is still stored: using up the last one can remove it
    // before the answer comes, and CallBack_3_21 then has only the item id to go by. An item that
    // is not stored adds no note.
    if (const Item_Data* item = Item_GetItem(itemId, true, true)) {
        usedTemplates()[itemId] = item->dwBaseID;
    }
    lastUseItem() = itemId;
    netData::stCretGetUseItem m;
    m.set_i64id(itemId);
    m.set_dwcrettmpid(0);
    send_msg(make_cmd(2, 108), m);
}

std::optional<int64_t> lastUseRequestItem() { return lastUseItem(); }

std::optional<int64_t> lastUsedTemplate(int64_t itemId) {
    auto it = usedTemplates().find(itemId);
    if (it == usedTemplates().end()) return std::nullopt;
    return it->second;
}

void Item_Msg_Register() {
    for (auto [a, b] : kReplies) {
        // The name made from the pair must equal the one given to registerHandler, CallBack_3_21
        // for (3, 21). A new pair in kReplies therefore needs a handler registered under its name.
        const std::string name = handlerName(make_cmd(a, b));
        bindMsg(a, b, findHandler(name), {name, "B:Item_Msg_Register"});
    }
}

void loadItemMsgModule() {
    registerHandler("CallBack_3_21", CallBack_3_21);
    registerHandler("CallBack_3_79", CallBack_3_79);
    registerHandler("CallBack_4_105", CallBack_4_105);
    registerHandler("CallBack_2_39", CallBack_2_39);
    registerHandler("CallBack_2_44", CallBack_2_44);
    registerHandler("CallBack_4_37", CallBack_4_37);
    registerHandler("CallBack_3_10", CallBack_3_10);
    registerHandler("CallBack_3_19", CallBack_3_19);
    registerHandler("CallBack_3_3", CallBack_3_3);
    registerHandler("CallBack_3_2", CallBack_3_2);
    registerHandler("CallBack_3_1", CallBack_3_1);
    registerHandler("CallBack_3_44", CallBack_3_44);
    registerHandler("CallBack_3_45", CallBack_3_45);
    registerHandler("CallBack_4_113", CallBack_4_113);
    registerHandler("CallBack_4_111", CallBack_4_111);
    registerHandler("CallBack_3_15", CallBack_3_15);
    registerRegistrar("Item_Msg_Register", Item_Msg_Register);
}

// Forgets the use requests and the shop route. The cooldown maps and g_EquipIntensify are left as
// they are.
void resetItemMsg() {
    usedTemplates().clear();
    lastUseItem().reset();
    updatePShopRoute() = nullptr;
}

}  // namespace client
