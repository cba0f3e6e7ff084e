/*
 * Packs treasure requests into protobuf messages and applies the replies to the item store and the
 * treasure manager. Handlers are first registered by name, and the registrar later looks them up
 * and binds them to their message numbers, so loadWuXingMsgModule has to run before
 * WuXing_RegisterMsg. Requests change nothing locally; the state moves only when a reply arrives.
 * A reply handler updates the data first and then marks screens by name for a redraw, so the
 * redraw reads the new data.
 */
#include "client/treasure/WuXingMsg.h"

#include <optional>
#include <string>

#include "about_equip_2.pb.h"
#include "about_equip_3.pb.h"
#include "about_package.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/items/ItemDefs.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/treasure/BetterTreasure.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/TreasureTabs.h"
#include "client/treasure/WuXingData.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
constexpr const char* kRegistrar = "WuXing_RegisterMsg";

// Message numbers the registrar binds, as main and sub number. A pair added here also needs its
// handler registered in loadWuXingMsgModule under the name handlerName gives it.
constexpr std::pair<int, int> kReplies[] = {{18, 27}, {18, 30}, {18, 34}, {18, 36},
                                            {18, 25}, {18, 37}, {18, 44}, {18, 10},
                                            {18, 12}, {18, 50}, {3, 72}};

// The manager, or null with a log line (a reply before any login).
CWuXingData* manager(const char* what) {
    if (!WuXingDataManage) engine::logWarn(kTag, what, " before the treasure data exists");
    return WuXingDataManage.get();
}

// Some callers pass code 0 too; the lookup decides whether there is a message, and an empty result
// shows nothing.
void showCode(int base, int64_t code) {
    if (const std::optional<int> id = sysMsgIdOfCode(base, code)) pushMsg(*id);
}

// The reply's treasure record into the store and into the slot of its element.
void storeAndSync(const netData::stItem& item, const char* what) {
    Item_CreateByObj(&item);
    if (CWuXingData* data = manager(what)) {
        data->syncEquipPreciousType(LOC.PRECIOUS, item.i64itemid());
    }
}

}  // namespace

// Replaces the manager at each call, so raw pointers taken from the old one must not be kept
// across logins. It is created before the handlers are bound, so replies that arrive through them
// find it.
void WuXing_RegisterMsg() {
    WuXingDataManage = std::make_shared<CWuXingData>();
    WuXingDataManage->init();
    for (auto [a, b] : kReplies) {
        const std::string name = handlerName(make_cmd(a, b));
        bindMsg(a, b, findHandler(name), {name, std::string("B:") + kRegistrar});
    }
}

void sendMsg_equipPreciousSwallow(int64_t srcItemId, const std::vector<int64_t>& ids) {
    netData::stQueryPreciousEat m;
    // The message field is unsigned; the cast keeps all 64 bits of the id.
    m.set_srcitem(static_cast<uint64_t>(srcItemId));
    for (int64_t id : ids) m.add_destitem(static_cast<uint64_t>(id));
    send_msg(make_cmd(18, 24), m);
}

// The amount is not compared with the essence held; the request goes out as given and the outcome
// comes with reply 18-12.
void sendMsg_equipSwallowByJingHUn(int64_t srcItemId, uint32_t addExp) {
    netData::stQueryPreciousUpgrade m;
    m.set_srcitem(srcItemId);
    m.set_addexp(addExp);
    send_msg(make_cmd(18, 11), m);
}

// The ids are added one by one in the caller's order, with no check for duplicates or an empty
// list.
void sendMsg_equipPreciousEvo(int64_t srcItemId, const std::vector<int64_t>& materialIds) {
    netData::stQueryPreciousEvo m;
    m.set_srcitem(static_cast<uint64_t>(srcItemId));
    for (int64_t id : materialIds) m.add_destitem(static_cast<uint64_t>(id));
    send_msg(make_cmd(18, 33), m);
}

void sendMsg_equipUpLevStong(int64_t srcItemId) {
    netData::stQueryPreciousAdvanced m;
    m.set_srcitem(srcItemId);
    send_msg(make_cmd(18, 43), m);
}

// An empty list would still be sent; the extraction tab stops earlier, showing its own message
// when nothing is chosen.
void sendMsg_equipExtraction(const std::vector<int64_t>& ids) {
    netData::stQueryExtraction m;
    for (int64_t id : ids) m.add_itemid64(id);
    send_msg(make_cmd(18, 9), m);
}

void sendMsg_equipSublimation(int64_t mainId, const std::vector<int64_t>& materialIds,
                              const std::vector<int>& lockTypes) {
    netData::stQueryPreciousSublime m;
    m.set_srcitemid64(mainId);
    for (int64_t id : materialIds) m.add_needitemsid64(id);
    // Reads past the end as -1, so a short list is fine: {2} sends 2, -1, -1. Entries after the
    // third are ignored.
    auto lock = [&](size_t i) { return i < lockTypes.size() ? lockTypes[i] : -1; };
    m.set_nlockattr1id(lock(0));
    m.set_nlockattr2id(lock(1));
    m.set_nlockattr3id(lock(2));
    send_msg(make_cmd(18, 49), m);
}

// Sends the wish only. Reply 18-36 answers with a code, while the attached state itself changes
// when the mask of 18-37 arrives.
void sendMsg_FuTi(int element, int putOn) {
    netData::stQueryEvoSkill m;
    m.set_type(element);
    m.set_puton(putOn);
    send_msg(make_cmd(18, 35), m);
}

// The slot is left as it is until reply 3-72 confirms the take-off.
void sendMsg_equipPutOffZB(int64_t itemId) {
    netData::stTakeOffPrecious m;
    m.set_precious64id(itemId);
    send_msg(make_cmd(3, 71), m);
}

// This reply is handled without a result code: a record, if present, is stored and synced, and
// both swallow screens are redrawn either way.
void CallBack_18_25(const netData::stQueryPreciousEat_Ret& reply) {
    cclog("treasure swallow reply");
    if (reply.has_itemdata()) storeAndSync(reply.itemdata(), "a swallow reply");
    // A burst of replies redraws the two screens once, at the frame, from the last state.
    markScreenChanged("UpdateUI_WuXing_Swallow_Item", [] { UpdateUI_WuXing_Swallow_Item(); });
    markScreenChanged("UpdateUI_WuXing_Swallow", UpdateUI_WuXing_Swallow);
    // Runs at once and not with the deferred redraw, so it has to follow the store update above.
    zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.Login);
}

void CallBack_18_34(const netData::stQueryPreciousEvo_Ret& reply) {
    cclog("treasure evolution reply: code " + std::to_string(reply.thecode()));
    // Both conditions count: a failed reply, or one without a record, leaves the store alone. The
    // message and the redraw below follow in every case.
    if (reply.thecode() == 0 && reply.has_itemdata()) Item_CreateByObj(&reply.itemdata());
    showCode(kPreciousEvoBase, reply.thecode());
    markScreenChanged("UpdateUI_WuXing_Evolution", [] { UpdateUI_WuXing_Evolution(); });
    zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.Login);
}

void CallBack_18_36(const netData::stQueryEvoSkill_Ret& reply) {
    cclog("treasure attach reply: code " + std::to_string(reply.thecode()));
    // Success needs no action here, because the attached state comes separately in the mask.
    if (reply.thecode() != 0) showCode(kPreciousAttachBase, reply.thecode());
}

void CallBack_18_37(const netData::stEvoSkillValue& reply) {
    cclog("treasure attach mask " + std::to_string(reply.value()));
    // Without a manager the mask is dropped after a log line, but the property screen is still
    // marked.
    if (CWuXingData* data = manager("an attach mask")) {
        data->setAttachedStatus(Get_Bin(reply.value(), 5));
    }
    markScreenChanged("UpdateUI_WuXing_Property", UpdateUI_WuXing_Property);
}

void CallBack_18_44(const netData::stPreciousAdvancedRet& reply) {
    cclog("treasure advance reply: code " + std::to_string(reply.code()));
    // The record goes to the slot as well as the store, so a worn treasure shows its new order; a
    // failed reply skips both.
    if (reply.code() == 0 && reply.has_itemdata()) storeAndSync(reply.itemdata(), "an advance reply");
    showCode(kPreciousAdvanceBase, reply.code());
    markScreenChanged("UpdateUI_WuXing_Evolution", [] { UpdateUI_WuXing_Evolution(); });
    zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.Login);
}

void CallBack_18_10(const netData::stExtractionRet& reply) {
    cclog("treasure extraction reply: code " + std::to_string(reply.code()));
    if (reply.code() == 0) {
        // g_updateExtractionList rebuilds the list and redraws the rest of the screen.
        markScreenChanged("g_updateExtractionList", g_updateExtractionList);
    }
    // Outside the success branch, so a failure reports its code while the list and the player's
    // choices stay untouched.
    showCode(kPreciousExtractBase, reply.code());
}

// Only a success redraws the swallow screen, through its level-up refresh; a failure just shows
// its message.
void CallBack_18_12(const netData::stPreciousUpgradeRet& reply) {
    cclog("treasure level-up reply: code " + std::to_string(reply.code()));
    if (reply.code() == 0) {
        if (reply.has_itemdata()) storeAndSync(reply.itemdata(), "a level-up reply");
        markScreenChanged("UpdateUI_WuXing_Swallow_UP", UpdateUI_WuXing_Swallow_UP);
    }
    showCode(kPreciousLevelUpBase, reply.code());
}

void CallBack_18_50(const netData::stPreciousSublimeRet& reply) {
    cclog("treasure sublimation reply: code " + std::to_string(reply.code()));
    // Success clears the main treasure of the sublimation by passing no id; after a failure the
    // selection stays for another try.
    if (reply.code() == 0) g_SetSunMainId(std::nullopt);
    showCode(kPreciousSublimeBase, reply.code());
}

void CallBack_3_72(const netData::stTakeOffPreciousRet& reply) {
    cclog("treasure take-off reply: code " + std::to_string(reply.thecode()));
    // A failure returns early, before the slot or the property screen is touched.
    if (reply.thecode() != 0) {
        showCode(kPreciousTakeOffBase, reply.thecode());
        return;
    }
    // The slot is changed from the id in the reply before the property screen is marked, so the
    // redraw shows the result.
    if (CWuXingData* data = manager("a take-off reply")) data->setOneZhiBaoInfo(reply.takeoff64id());
    markScreenChanged("UpdateUI_WuXing_Property", UpdateUI_WuXing_Property);
}

// The names must match what handlerName builds from the message numbers, as the registrar finds
// handlers by that string alone. Nothing is bound to a message here; that happens when the
// registrar runs.
void loadWuXingMsgModule() {
    registerHandler("CallBack_18_27", CallBack_18_27);
    registerHandler("CallBack_18_28", CallBack_18_28);
    registerHandler("CallBack_18_30", CallBack_18_30);
    registerHandler("CallBack_18_34", CallBack_18_34);
    registerHandler("CallBack_18_36", CallBack_18_36);
    registerHandler("CallBack_18_25", CallBack_18_25);
    registerHandler("CallBack_18_37", CallBack_18_37);
    registerHandler("CallBack_18_44", CallBack_18_44);
    registerHandler("CallBack_18_10", CallBack_18_10);
    registerHandler("CallBack_18_12", CallBack_18_12);
    registerHandler("CallBack_18_50", CallBack_18_50);
    registerHandler("CallBack_3_72", CallBack_3_72);
    registerRegistrar(kRegistrar, WuXing_RegisterMsg);
}

}  // namespace client
