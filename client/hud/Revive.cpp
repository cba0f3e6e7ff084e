/*
 * Runs the revive dialog, in a newer and an older form that share one State and differ by its
 * older flag. An opening call goes through the place rules first, which may send a revive at once
 * or open nothing; otherwise build() fills the dialog and registers a tick under one name. From
 * then on a tap, the tick reaching zero or, in the newer form, auto-fight sends a revive request
 * and closes the dialog. Closing drops the death record and the tick, and most steps test for an
 * open dialog or a record before they act.
 */
#include "client/hud/Revive.h"

#include <algorithm>
#include <string>

#include "about_equip.pb.h"
#include "about_fight.pb.h"
#include "client/duels/DuelCalls.h"
#include "client/duels/DuelScreens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/hud/AutoFight.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/ActorEffects.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "revive";
constexpr int kCmdRelive = make_cmd(7, 13);
constexpr int kCmdLeaveForbiddenArea = make_cmd(7, 51);
constexpr const char* kSystemKiller = "系统";
constexpr float kLineWrap = 356;
constexpr float kPriceWrap = 999;

// Built on the first call and kept for the run, so opening and closing reuse the same slot object.
ScreenSlot& newSlot() {
    static ScreenSlot slot(kReviveLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::isMissing("widget", engine::LogLevel::Warn),
                            .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& oldSlot() {
    static ScreenSlot slot(kOldReviveLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::isMissing("widget", engine::LogLevel::Warn),
                            .tap = {.enableTouch = true}});
    return slot;
}

// One record serves both dialogs, so an open one has to be closed before build() fills it for the
// next death.
struct State {
    // Selects the slot that slot(), widget() and closeDialog() work on; changing it while a dialog
    // is open would send them to the wrong one.
    bool older = false;
    std::optional<PlayerDieRecord> record;
    int countdown = 0;
    // What a revive on the spot costs now, in yuanbao; 0 means free. drawPriceLine() sets it, and
    // the tap and auto-fight compare it with the player's balance.
    int price = 0;
    // The place rules, fixed when the dialog opens.
    bool siege = false;
    bool masked = false;
    bool newCopy = false;
    // Set by UI_ReviveView_MaskNew() and emptied when the newer dialog closes.
    engine::NodeHandle mask;
    int maskCloses = 0;
};

State& state() {
    static State s;
    return s;
}

ScreenSlot& slot() { return state().older ? oldSlot() : newSlot(); }

// Tests both slots rather than slot(), so the answer does not depend on the older flag.
bool isOpen() { return newSlot().isOpen() || oldSlot().isOpen(); }

engine::Node* widget(int tag) { return slot().find(tag); }

void setShown(int tag, bool shown) {
    if (engine::Node* w = widget(tag)) w->setVisible(shown);
}

const DataRow* currentMapRow() {
    const DataTable* table = findDataTable("mydb_mapinfo_tbl");
    return table ? table->row(GameScene_GetNowMapID()) : nullptr;
}

// A missing table, or a map without a row, reads as 0, so a test for 1 on such a map fails.
int64_t currentMapField(const char* field) {
    const DataRow* row = currentMapRow();
    return row ? row->integer(field) : 0;
}

// A font run of style 1.
std::string run(std::string_view colour, int size, const std::string& text) {
    return "</F1," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

// Sends the request only; closing the dialog is left to the caller, since the place rules also use
// this with no dialog built. A town revive made while auto-fight is on calls AutoFight() as well;
// the other types do not.
void sendRevive(int type) {
    netData::stFightRelive request;
    request.set_relivetype(type);
    send_msg(kCmdRelive, request);
    engine::logInfo(kTag, "revive request ", type);
    if (type == kReviveTown && GetIsAutoFight()) AutoFight();
}

// Decides both the countdown's wording and the request sent when it runs out, which keeps the
// promise on screen and the result the same.
bool revivePointCase() {
    const State& s = state();
    return s.siege || s.masked || s.newCopy;
}

void drawCountdown() {
    engine::Node* line = widget(kReviveCountdownTag);
    if (!line) return;
    const std::string tail = revivePointCase() ? "后自动复活点复活！" : "后自动回城复活！";
    MMR_EditRichText_Plus(line,
                          run(g_rich_color.Green, 22, std::to_string(state().countdown) + "秒") +
                              run(g_rich_color.PaleGold, 22, tail),
                          "居中", std::nullopt, std::nullopt, kLineWrap);
}

void drawKillLine() {
    engine::Node* line = widget(kReviveKillLineTag);
    const State& s = state();
    if (!line || !s.record) return;
    const std::string& name = s.record->szKillName;
    std::string text;
    // Only the newer dialog has the special wording for the system as killer; the older one prints
    // that name like any other.
    if (!s.older && name == kSystemKiller) {
        text = run(g_rich_color.PaleGold, 25, "您穷凶极恶，被") +
               run(g_rich_color.Orange, 25, "天罚") + run(g_rich_color.PaleGold, 25, "击败！");
    } else {
        // The killer's name comes from the death record, so it is escaped to keep markup
        // characters in it from being read as a font run.
        text = run(g_rich_color.PaleGold, 25, "您被") +
               run(g_rich_color.Orange, 25, RichText_Escape(name)) +
               run(g_rich_color.PaleGold, 25, s.older ? "击杀！" : "击败！");
    }
    MMR_EditRichText_Plus(line, text, "居中", std::nullopt, std::nullopt, kLineWrap);
}

// The line exists for the newer dialog alone, and an equipment id of 0 means there is nothing to
// report.
void drawEquipLine() {
    const State& s = state();
    if (s.older || !s.record || s.record->nEquipID == 0) return;
    engine::Node* line = widget(kReviveEquipLineTag);
    if (!line) return;
    const DataTable* items = findDataTable("mydb_item_base_tbl");
    const DataRow* row = items ? items->row(s.record->nEquipID) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "equipment ", s.record->nEquipID, " has no item row; no line");
        return;
    }
    // A quality without a colour of its own falls back to white.
    const std::string_view colour =
        g_rich_quality_color[static_cast<int>(row->integer("dwMaterialType"))].value_or(
            g_rich_color.White);
    MMR_EditRichText_Plus(
        line, run(colour, 25, row->text("szName")) + run(g_rich_color.PaleGold, 25, "强化等级 -1"),
        "居中", std::nullopt, std::nullopt, kLineWrap);
}

void drawPriceLine() {
    State& s = state();
    // Cleared before the early return: with no record, or with free_revive_cnt at 1 or more, the
    // price stays 0 and the line's text is left untouched.
    s.price = 0;
    if (!s.record || s.record->free_revive_cnt >= 1) return;
    const int64_t level = mainRoleLevel();
    // Set before the widget lookup, so the price holds for the tap and auto-fight even if the
    // layout lacks the line. A role under kReviveFreeBelowLevel pays 0, one exactly at that level
    // pays kRevivePrice, and a siege makes it 0 at any level.
    s.price = (level < kReviveFreeBelowLevel || s.siege) ? 0 : kRevivePrice;
    engine::Node* line = widget(kRevivePriceLineTag);
    if (!line) return;
    const std::string text =
        s.price > 0 ? run(g_rich_color.BightOrange, 22, "原地复活") +
                          run(g_rich_color.Orange, 22, "需要消耗") +
                          run(g_rich_color.BightOrange, 22, std::to_string(kRevivePrice) + "元宝")
                    : run(g_rich_color.PaleBrown, 22, "本次") + run(g_rich_color.Green, 22, "免费");
    MMR_EditRichText_Plus(line, text, {}, std::nullopt, std::nullopt, kPriceWrap);
}

std::string waitText() { return "还需等待" + std::to_string(state().countdown) + "秒"; }

// Without a main role the balance counts as 0, so any price above 0 is refused.
int64_t yuanbao() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->yb : 0;
}

// Goes by the older flag, and the function it picks returns early if its slot is already closed,
// so a repeated call does no harm.
void closeDialog() {
    if (state().older) {
        CloseUI_ReviveView();
    } else {
        CloseUI_ReviveViewNew();
    }
}

// The checks run from place to price, and the first that fails shows its own message and leaves
// the dialog open with the countdown running. Only when all of them pass is the request sent and
// the dialog closed.
void tapHere() {
    State& s = state();
    if (!isOpen() || !s.record) return;
    if (s.siege) {
        pushMsg(kReviveWaitMsg, waitText());
        return;
    }
    // A btCanReliveNow of 1 is what refuses the revive here; 0 lets it through.
    if (currentMapField("btCanReliveNow") == 1) {
        pushMsg(kReviveRefusedMsg);
        return;
    }
    if (s.record->iMapReviveTime > 0) {
        pushMsg(kReviveWaitMsg);
        return;
    }
    // A balance equal to the price is enough. With less, the purchase tip opens and no request
    // goes out.
    if (s.price > yuanbao()) {
        PushUI(UI_DaoHu_BuyTips_NoYb());
        return;
    }
    if (s.price > 0) engine::logInfo(kTag, "paid revive: ", s.price, " yuanbao");
    sendRevive(kReviveHere);
    closeDialog();
}

// Only the masked case holds the player back here; a siege does not block the town button.
void tapTown() {
    if (!isOpen()) return;
    if (state().masked) {
        pushMsg(kReviveWaitMsg, waitText());
        return;
    }
    sendRevive(kReviveTown);
    closeDialog();
}

void playButtonWav() { playEffect("sound/button.wav"); }

void bindButton(int tag, void (*action)()) {
    slot().onTap(tag, action, {.enableTouch = true, .sound = playButtonWav});
}

void tick() {
    State& s = state();
    if (!isOpen() || !s.record) return;
    // The map's own wait runs down beside the countdown and stops at 0; tapHere() and auto-fight
    // read it from this record.
    s.record->iMapReviveTime = std::max<int64_t>(0, s.record->iMapReviveTime - 1);
    --s.countdown;
    drawCountdown();
    // A countdown of 3 shows 2, then 1, then 0, and the third tick sends the request. A start at 0
    // or 1 ends on the first tick.
    if (s.countdown < 1) {
        sendRevive(revivePointCase() ? kRevivePoint : kReviveTown);
        closeDialog();
    }
}

// Steps shared by both dialogs once the place rules have let them open.
engine::Node* build(const PlayerDieRecord& record, bool older, int countdown) {
    State& s = state();
    s.record = record;
    // Has to come before slot() is used, as the flag decides which layout opens and which one the
    // buttons are bound on.
    s.older = older;
    engine::Node* root = slot().open("no revive dialog");
    if (!root) return nullptr;
    bindButton(kReviveHereTag, tapHere);
    bindButton(kReviveTownTag, tapTown);
    // The three place flags are read once here and kept, and must be set before the draw calls
    // below: the countdown's wording needs all of them and the price needs siege.
    s.siege = is_ON_WCZB();
    s.newCopy = !older && currentMapField("nSpecialMark") == kNewCopyMapMark;
    s.masked = g_GetMaskName();
    // The rules apply in order and each overwrites the countdown passed in, so with several true
    // the last wins: masked over new copy over siege.
    if (s.siege) {
        countdown = kReviveCountdownSiege;
        for (int tag : {kReviveSiegeHidden1Tag, kRevivePriceLineTag, kReviveSiegeHidden2Tag}) {
            setShown(tag, false);
        }
        for (int tag : {kReviveSiegeShown1Tag, kReviveSiegeShown2Tag}) setShown(tag, true);
    }
    if (s.newCopy) {
        countdown = kReviveCountdownNewCopy;
        setShown(kReviveTownTag, false);
        if (engine::Node* here = widget(kReviveHereTag)) here->setPositionX(kNewCopyHereButtonX);
    }
    if (s.masked) countdown = kReviveCountdownMasked;
    s.countdown = countdown;
    s.price = 0;
    drawCountdown();
    if (s.masked) {
        setShown(kReviveMaskHiddenTag, false);
        setShown(kReviveMaskShownTag, true);
    }
    // Both dialogs use the same tick name, so either close function, or the reset, removes it.
    TimeManager.AddSchedulerFunction(kReviveTickName, tick);
    drawKillLine();
    drawEquipLine();
    drawPriceLine();
    return root;
}

// The place rules before any dialog: an immediate town revive, nothing, or the countdown to
// start from.
std::optional<int> placeCountdown(bool older) {
    // The default applies unless a personal instance ends sooner: with 5 seconds left and a larger
    // default the countdown starts at 5, and a negative remainder becomes 0.
    int countdown = kReviveCountdown;
    RevivePlaces& places = revivePlaces();
    if (const std::optional<ReviveInstance> inst = places.instance()) {
        // A shared instance gives no choice: the town revive goes out at once and no dialog opens.
        if (!inst->personal) {
            sendRevive(kReviveTown);
            return std::nullopt;
        }
        if (inst->secondsLeft < kReviveCountdown) {
            countdown = static_cast<int>(std::max<int64_t>(0, inst->secondsLeft));
        }
    }
    if (places.realmTrial()) {
        sendRevive(kReviveTown);
        return std::nullopt;
    }
    // In this state neither a request nor a dialog follows.
    if (GetUI_LeiTai_Battle_State()) return std::nullopt;
    // These three places force a town revive for the newer dialog only; the older one opens there
    // as usual.
    if (!older && (places.dreamland() || places.clanBoss() || places.marsTower())) {
        sendRevive(kReviveTown);
        return std::nullopt;
    }
    return countdown;
}

}  // namespace

// Handed out by reference so that callers can replace the place checks.
RevivePlaces& revivePlaces() {
    static RevivePlaces places;
    return places;
}

namespace {
// The places as the wiring installed them, which the state reset brings back.
RevivePlaces& wiredPlaces() {
    static RevivePlaces places;
    return places;
}
}  // namespace

// Copies the checks as they stand, so call it after they are installed; later changes to
// revivePlaces() last until resetRevive().
void keepWiredRevivePlaces() { wiredPlaces() = revivePlaces(); }

engine::Node* UI_ReviveViewNew(const PlayerDieRecord& record) {
    const std::optional<int> countdown = placeCountdown(false);
    if (!countdown) return nullptr;
    // Closed before build() sets the older flag again, because closeDialog() still needs the old
    // value to find the open dialog.
    if (isOpen()) closeDialog();
    const int map = GameScene_GetNowMapID();
    // Both ends of the floor range count. No dialog opens on these floors: with the panel up the
    // leave request is sent, otherwise the death is only logged.
    if (map >= kForbiddenFloorFirst && map <= kForbiddenFloorLast) {
        if (revivePlaces().forbiddenAreaPanel()) {
            send_msg(kCmdLeaveForbiddenArea, netData::InsStatus());
        } else {
            engine::logInfo(kTag, "death on forbidden-area floor ", map,
                            " with the fight panel closed: nothing to do");
        }
        return nullptr;
    }
    if (map == kOldCopyMap) {
        revivePlaces().oldCopyDeathTips(record.szKillName);
        return nullptr;
    }
    return build(record, false, *countdown);
}

// Redraws the texts from the stored record and works out the price again; the countdown is left
// alone.
void InitUI_ReviveViewNew() {
    drawKillLine();
    drawEquipLine();
    drawPriceLine();
}

void UpdateUI_ReviveViewNew() { drawCountdown(); }

void CloseUI_ReviveViewNew() {
    // Returning early when closed protects the record and the tick, which may belong to the older
    // dialog.
    if (!newSlot().isOpen()) return;
    newSlot().close();
    state().record.reset();
    CloseUI_ReviveView_MaskNew();
    TimeManager.RemoveSchedulerFunction(kReviveTickName);
}

// Returns true once a revive on the spot is sent, false while something blocks it and the dialog
// stays open, and nothing when the newer dialog is not up or the revive point was used instead.
std::optional<bool> AutoFight_RelifeNew() {
    State& s = state();
    if (!isOpen() || s.older || !s.record) return std::nullopt;
    if (currentMapField("btCanReliveNow") == 1) return false;
    if (s.record->iMapReviveTime > 0) return false;
    // Reached only after the map's refusal and wait checks, so those hold back the revive point
    // too.
    if (s.siege || s.masked) {
        sendRevive(kRevivePoint);
        CloseUI_ReviveViewNew();
        return std::nullopt;
    }
    if (s.price > yuanbao()) return false;
    if (s.price > 0) engine::logInfo(kTag, "auto-revive paid: ", s.price, " yuanbao");
    sendRevive(kReviveHere);
    CloseUI_ReviveViewNew();
    return true;
}

void UI_ReviveView_MaskNew() {
    engine::Ref<engine::Node> mask = engine::Node::create();
    mask->setContentSize({10000, 10000});
    mask->setAnchorPoint({0.5f, 0.5f});
    state().mask = engine::NodeHandle(mask.get());
    // The negative order puts the mask behind the dialog's other children. It is attached to the
    // newer dialog only, and only if that has a root.
    if (engine::Node* root = newSlot().root()) root->addChild(mask.get(), -1);
}

void CloseUI_ReviveView_MaskNew() {
    if (engine::Node* mask = state().mask.get()) mask->removeFromParent();
    state().mask = {};
}

// Covers a revival the dialog did not bring about itself: it closes whichever form is open and
// sends no request.
void ReviveView_MainRoleAlive() {
    if (!isOpen()) return;
    engine::logInfo(kTag, "the main role lives again; the revive dialog closes");
    closeDialog();
}

// Skips the forbidden-area and old-copy checks of the newer dialog; past the place rules it goes
// straight to build().
engine::Node* UI_ReviveView(const PlayerDieRecord& record) {
    const std::optional<int> countdown = placeCountdown(true);
    if (!countdown) return nullptr;
    if (isOpen()) closeDialog();
    return build(record, true, *countdown);
}

void InitUI_ReviveView() {
    drawKillLine();
    drawPriceLine();
}

void UpdateUI_ReviveView() { drawCountdown(); }

void CloseUI_ReviveView() {
    if (!oldSlot().isOpen()) return;
    oldSlot().close();
    state().record.reset();
    TimeManager.RemoveSchedulerFunction(kReviveTickName);
}

void UI_ReviveView_Mask() {}

// The older dialog never makes a mask, so there is nothing to remove; the calls are counted.
void CloseUI_ReviveView_Mask() { ++state().maskCloses; }

// With the older dialog auto-fight gets no answer and nothing is sent.
std::optional<bool> AutoFight_Relife() { return std::nullopt; }

engine::Node* reviveViewRoot() { return newSlot().isOpen() ? newSlot().root() : oldSlot().root(); }
std::optional<PlayerDieRecord> reviveViewRecord() { return state().record; }
int reviveCountdown() { return state().countdown; }
int revivePrice() { return state().price; }
int reviveMaskCloses() { return state().maskCloses; }

// Closes both slots directly, whatever the older flag says, then replaces the state. The place
// checks return to the copy kept by keepWiredRevivePlaces(), or to default ones if none was kept.
void resetRevive() {
    TimeManager.RemoveSchedulerFunction(kReviveTickName);
    newSlot().close();
    oldSlot().close();
    state() = State();
    revivePlaces() = wiredPlaces();
}

}  // namespace client
