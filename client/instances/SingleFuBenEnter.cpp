/*
 * Runs the entry screen of a personal instance in its normal and hard modes. Opening stores the
 * normal row, the hard row is that id plus 1, and select() records the chosen one and redraws the
 * details that depend on it. The enter button tries free entries first, then extra entries paid
 * with tickets, and a go-ahead ends in enterNow(), which sends 7-66 and closes the screens.
 * Progress and extra-entry counts come from SingleFuBen, whose callbacks call the redraw functions
 * here; these return at once while the screen is closed.
 */
#include "client/instances/SingleFuBenEnter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "about_equip.pb.h"
#include "about_fight.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/PersonalFigure.h"
#include "client/instances/SingleFuBen.h"
#include "client/instances/SingleFuBenSweep.h"
#include "client/instances/SinglePersonal.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/Dialogs.h"
#include "client/kit/FullScreen.h"
#include "client/kit/HelpPage.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetScreens.h"
#include "client/shop/ShopRefresh.h"
#include "client/shop/ShopScreens.h"
#include "client/story/GuideButtons.h"
#include "client/world/Actors.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kMission = "res/UIEditor/zerarurezudare/mission/";
constexpr int kLevelTooLow = 380129;
// Pushed in place of the VIP prompt when the extra entries are used up and hasHigherVip() is
// false.
constexpr int kNoExtraAtTop = 380094;
// The mall good of the ticket-shortage prompt.
constexpr int64_t kTicketGoods = 20016;
// Marks the figure node under its mode button, so that the next drawing can find and remove it.
constexpr int kFigureTag = 7;
constexpr float kGateWidth = 172, kInfoWidth = 309, kExtraWidth = 558;
constexpr float kTicketScale = 0.7f;
constexpr float kLockSize = 30;
constexpr double kFigureSpeed = 0.6;
constexpr float kLargeFigureDrop = 45;
// The gate label's blink: 255 a second between 10 and 245.
constexpr float kBlinkLow = 10, kBlinkHigh = 245, kBlinkSpeed = 255;
constexpr int kCells = 4;
constexpr const char* kAskExtra =
    "</F01,20,220-169-64-255,noneF/>副本免费次数不足,是否确认消耗1个</F01,20,0-132-255-255,noneF/>"
    "[%s]</F01,20,220-169-64-255,noneF/>使用额外次数进入?";
constexpr const char* kAskVip =
    "</F01,22,220-169-64-255,noneF/>您今日额外次数不足,是否提高VIP等级获取更多的额外次数?";
constexpr const char* kLowScore = "当前角色战斗力低于挑战推荐战斗力，是否继续挑战？";
constexpr const char* kExtraOrange = "239-116-3-255";
constexpr const char* kExtraGold = "220-169-64-255";

// The slot is built on first use and lives until the program ends; opening and closing act on this
// one object.
ScreenSlot& page() {
    static ScreenSlot slot(kSingleEnterLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("entry screen control")});
    return slot;
}

// What was last drawn on a mode button. None matches neither wanted state, so the next
// drawFigure() is sure to draw.
enum class Figure { None, Locked, Open };

struct State {
    // Keeps its value after the screen closes, which is why singleEnterNormalRow() checks that the
    // page is open before giving it out.
    int64_t normal = 0;
    int64_t held = 0;
    // The ask-before-extra-entry flag: true at start, changed only by the prompt's box.
    bool askExtra = true;
    // Index 0 is the normal button and index 1 the hard one.
    std::array<Figure, 2> figures{Figure::None, Figure::None};
    // A float, because one frame moves it by a fraction: 255 * 0.016 is 4.08. It is cast to a
    // whole opacity just when it is applied.
    float blinkOpacity = kBlinkHigh;
    float blinkStep = -kBlinkSpeed;
};
State& state() {
    static State s;
    return s;
}

// The shared selection outlives the screen, so it can be unset before the first select(); the
// normal row stands in then.
int64_t selected() { return singleSelectedRow().value_or(state().normal); }

// Like setLabel() and show() below, this skips a control that the layout does not have.
void setRich(int tag, const std::string& text, const std::string& align, float width) {
    if (engine::Node* n = page().find(tag)) MMR_EditRichText_Plus(n, text, align, 0, std::nullopt, width);
}
void setLabel(int tag, const std::string& text) {
    if (auto* label = page().find<engine::Text>(tag)) label->setString(text);
}
void show(int tag, bool shown) {
    if (engine::Node* n = page().find(tag)) n->setVisible(shown);
}

// Writes the VIP-or-level condition for sweeping. When the gate is met the label is hidden and no
// blink timer is started.
void drawGate() {
    const SweepGate gate = sweepGate();
    setRich(kSEGate,
            personalRun(1, 20, g_rich_color.Orange, "VIP" + std::to_string(gate.vip)) +
                personalRun(1, 20, g_rich_color.PaleGold, "或") +
                personalRun(1, 20, g_rich_color.Orange, std::to_string(gate.level) + "级") +
                personalRun(1, 20, g_rich_color.PaleGold, "开启"),
            "居中", kGateWidth);
    engine::Node* label = page().find(kSEGate);
    if (!label) return;
    if (gate.met()) {
        label->setVisible(false);
        return;
    }
    // The timer outlasts this call, so it reaches the label through a handle and ends itself by
    // returning false once the node is gone.
    const engine::NodeHandle handle(label);
    page().timer(
        [handle](double dt) {
            engine::Node* n = handle.get();
            if (!n) return false;
            State& s = state();
            s.blinkOpacity += s.blinkStep * static_cast<float>(dt);
            // The value is set to the end and the direction assigned, not negated, so a long frame
            // cannot leave it out of range. Falling from 20 with a dt of 0.1 gives -5.5, which
            // becomes 10 and then rises. The cast to uint8_t below needs a value within 0 to 255.
            if (s.blinkOpacity <= kBlinkLow) {
                s.blinkOpacity = kBlinkLow;
                s.blinkStep = kBlinkSpeed;
            } else if (s.blinkOpacity >= kBlinkHigh) {
                s.blinkOpacity = kBlinkHigh;
                s.blinkStep = -kBlinkSpeed;
            }
            n->setOpacity(static_cast<uint8_t>(s.blinkOpacity));
            return true;
        },
        "个人副本开启闪烁");
}

std::string recommendation(int64_t row) {
    // Picks one recommendation to show out of the five columns. If none is found, the fight score
    // line is drawn with RecScore itself.
    const auto first = firstRecommended(instanceInteger(row, "RecScore"), instanceInteger(row, "ReAck"),
                                        instanceInteger(row, "ReDef"), instanceInteger(row, "ReDamageUpPercent"),
                                        instanceInteger(row, "ReDamageReducePercent"));
    static constexpr std::array<const char*, 5> kLabels = {"推荐战力:", "推荐攻击:", "推荐防御:",
                                                           "推荐攻击加伤:", "推荐防御减伤:"};
    const int kind = first ? first->kind : 0;
    const int64_t value = first ? first->value : instanceInteger(row, "RecScore");
    // Kinds 3 and 4 are stored in hundredths of a percent: 1500 shows as "15%". The division drops
    // the rest, so 1550 shows as "15%" too. The kind also indexes kLabels and must stay within 0
    // to 4.
    const std::string shown = kind >= 3 ? std::to_string(value / 100) + "%" : std::to_string(value);
    return personalRun(1, 20, g_rich_color.Orange, kLabels[static_cast<size_t>(kind)]) +
           personalRun(1, 20, g_rich_color.PaleGold, shown);
}

void drawInfo(int64_t row) {
    std::string text = recommendation(row) + "\n";
    text += personalRun(1, 20, g_rich_color.Orange, "通关条件:") +
            personalRun(1, 20, g_rich_color.PaleGold, timeLimitText(instanceInteger(row, "TimeLong")) + "内击杀所有怪物") +
            "\n";
    text += personalRun(1, 20, g_rich_color.Orange, "挑战消耗:") +
            personalRun(1, 20, g_rich_color.PaleGold, instanceText(row, "WinStr"));
    setRich(kSEInfo, text, "", kInfoWidth);
}

void drawRewards(int64_t row, bool cleared) {
    const auto prizes = firstPrizePairs(instanceText(row, "FirstPrize"));
    // All four cells are written each time, because a mode switch reuses them for another row.
    // With two prizes, cells 3 and 4 get template 0 and no count, and their marks are hidden.
    for (int k = 0; k < kCells; ++k) {
        engine::Node* cell = page().find(kSEPrize1 + k);
        const bool filled = static_cast<size_t>(k) < prizes.size();
        putItemCell(cell, filled ? prizes[static_cast<size_t>(k)].first : 0,
                filled ? std::optional(prizes[static_cast<size_t>(k)].second) : std::nullopt);
        if (auto* mark = page().find<engine::ImageView>(kSEPrizeMark1 + k)) {
            mark->setVisible(filled);
            mark->loadTexture(cleared ? kSingleMarkDone : kSingleMarkNotYet);
        }
    }
    const auto drops = splitDropList(instanceText(row, "DropList"));
    for (int k = 0; k < kCells; ++k) {
        const bool filled = static_cast<size_t>(k) < drops.size();
        putItemCell(page().find(kSEDrop1 + k), filled ? dropTemplate(drops[static_cast<size_t>(k)]) : 0,
                std::nullopt);
    }
}

// The figure on one mode button, redrawn only when its state changes.
void drawFigure(int which, int64_t row) {
    const int buttonTag = which == 0 ? kSENormal : kSEHard;
    const int frameTag = which == 0 ? kSENormalFrame : kSEHardFrame;
    const int lockTag = which == 0 ? kSENormalLock : kSEHardLock;
    engine::Node* button = page().find(buttonTag);
    if (!button) return;
    const int64_t limit = instanceInteger(row, "LimitLevel");
    const Figure wanted = mainRoleLevel() < limit ? Figure::Locked : Figure::Open;
    Figure& shown = state().figures[static_cast<size_t>(which)];
    // The rows behind the two buttons stay fixed while the screen is open, so the level check
    // alone decides whether a new drawing is needed. Without this test each mode switch would
    // rebuild both figures.
    if (shown == wanted) return;
    shown = wanted;
    // Each mode has its own owner name, and the pause, play and speed calls below use it to
    // address that button's animation.
    const AnimationOwner owner(which == 0 ? "个人副本普通" : "个人副本困难");
    // The previous figure goes first; otherwise a button that changes from locked to open would
    // carry two.
    button->removeChildByTag(kFigureTag);
    const PersonalFigure made = personalFigure(row, "_run", owner);
    if (made.node) {
        const engine::Size box = button->getContentSize();
        made.node->setPosition(box.width / 2, box.height / 2 - (made.large ? kLargeFigureDrop : 0));
        made.node->setScale(made.scale);
        made.node->setTag(kFigureTag);
        button->addChild(made.node.get());
    }
    engine::Node* frame = page().find(frameTag);
    if (wanted == Figure::Locked) {
        Animation_Plus_Pause(owner);
        // The figure can be missing when personalFigure() makes none, and the frame when the
        // layout lacks it, so the pointers are tested. The cast gives the braced list a single
        // element type.
        for (engine::Node* n : {static_cast<engine::Node*>(made.node.get()), button, frame}) {
            if (n) FUN_Shader_HD(n);
        }
        if (auto* lock = page().find<engine::Text>(lockTag)) {
            lock->setString("需要" + std::to_string(limit) + "级");
            lock->setFontSize(kLockSize);
            lock->setVisible(true);
        }
        return;
    }
    Animation_Plus_Play(owner);
    Animation_Plus_PlaySpeed(owner, kFigureSpeed);
    for (engine::Node* n : {static_cast<engine::Node*>(made.node.get()), button, frame}) {
        if (n) FUN_Shader_Close(n);
    }
    if (which == 1) show(lockTag, false);
}

// Returns a copy, with nullopt for a row that has no record. That differs from an empty record:
// the enter and sweep buttons do nothing without one, while an empty one means no entries used and
// no first clear.
std::optional<SingleFB_Progress> recordOf(int64_t row) {
    const auto& infos = g_Getcpinfos();
    auto it = infos.find(row);
    if (it == infos.end()) return std::nullopt;
    return it->second;
}

void drawDetails(int64_t row) {
    // A missing record is drawn as not cleared.
    const bool cleared = recordOf(row).value_or(SingleFB_Progress{}).firstP;
    drawInfo(row);
    drawRewards(row, cleared);
    drawFigure(0, state().normal);
    drawFigure(1, state().normal + 1);
    putItemCell(page().find(kSETicketCell), instanceInteger(row, "needItemId"), std::nullopt, kTicketScale);
    show(kSEFirstMarker, !cleared);
    redrawSingleEnterExtraLine();
    UpdateUI_Single_FuBen_Enter();
}

void select(int64_t row) {
    // Stored before anything is drawn, because UpdateUI_Single_FuBen_Enter() finds its row through
    // selected().
    setSingleSelectedRow(row);
    show(kSENormalFrame, row == state().normal);
    show(kSEHardFrame, row != state().normal);
    drawDetails(row);
}

void closeEnteringScreens() {
    CloseUI_Single_FuBen_Enter();
    CloseUI_PetDetail();
    CloseUI_PetMain();
    CloseUI_BagInfoJumper(true);
    CloseUI_BagInfoJumper2(true);
    CloseUI_BagInfoJumper3(true);
}

void enterNow(int64_t row) {
    netData::stEnterPerCopy msg;
    msg.set_cpno(static_cast<int32_t>(row));
    send_msg(make_cmd(7, 66), msg);
    // getSingleFBFirstPass() later looks up the first clear under this row, so it is set with each
    // 7-66 sent.
    setSingleLastEntered(row);
    closeEnteringScreens();
}

// Enters, asking first when the fight score is well below the recommended one.
void enterAdvised(int64_t row) {
    const double score = static_cast<double>(GetFightValue_TypeSystem(0));
    const double recommended = static_cast<double>(instanceInteger(row, "RecScore"));
    // The margin is a tenth of the player's own score, not of the recommended one. With a score of
    // 1000, a recommendation of 1101 asks first and one of 1100 enters at once.
    if (recommended - score > 0.1 * score) {
        PushUI(UI_FuBen_Trips(personalRun(1, 22, g_rich_color.ShiningGold, kLowScore),
                              [row] { enterNow(row); }, nullptr));
        return;
    }
    enterNow(row);
}

void askTicketShort(int64_t row) {
    engine::Ref<engine::Node> root = LoadUI(kSingleTicketShortLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kSingleTicketShortLayout, "\" is missing; no ticket prompt");
        return;
    }
    const engine::NodeHandle handle(root.get());
    // Goes through the handle, so it does nothing if the prompt has already been removed.
    const auto dismiss = [handle] {
        if (engine::Node* open = handle.get()) open->removeFromParent();
    };
    if (auto* text = dynamic_cast<engine::Text*>(FindWidByTag(root.get(), kSTSText))) {
        text->setString(std::to_string(instanceInteger(row, "needItemNum")));
    }
    putItemCell(FindWidByTag(root.get(), kSTSCell), instanceInteger(row, "needItemId"), std::nullopt, kTicketScale);
    if (auto* ok = dynamic_cast<engine::Widget*>(FindWidByTag(root.get(), kSTSOk))) {
        ScreenSlot::bindTap(ok, [dismiss] {
            PushUI(UI_ConvenienceBuy(g_shopType.SHOP, kTicketGoods));
            dismiss();
        }, {.enableTouch = true, .sound = playButtonSound});
    }
    if (auto* cancel = dynamic_cast<engine::Widget*>(FindWidByTag(root.get(), kSTSCancel))) {
        ScreenSlot::bindTap(cancel, dismiss, {.enableTouch = true, .sound = playButtonSound});
    }
    PushUI(root.get());
}

// Decides in a fixed order: free entry, extra entry, tickets, then the question about spending
// them. Each step relies on the earlier ones having failed or passed, so an entry that is still
// free never reaches the ticket checks.
void enterPressed() {
    const int64_t row = selected();
    const auto record = recordOf(row);
    if (!record) return;
    // With nStoryTime 3 and ccnt 2 one free entry is left; at ccnt 3 the extra entries take over.
    if (instanceInteger(row, "nStoryTime") > record->ccnt) {
        enterAdvised(row);
        return;
    }
    const auto [used, max] = g_GetSingleTicket();
    // Extra entries are checked before tickets, so a player who has none left is not sent to buy
    // tickets that could not be used today.
    if (max <= used) {
        if (!hasHigherVip()) {
            pushMsg(kNoExtraAtTop);
            return;
        }
        PushUI(UI_TipsOnceAsk(kAskVip, [] { PushUI(UI_VIP_Info()); }, {.sound = true}).get());
        return;
    }
    const int64_t ticket = instanceInteger(row, "needItemId");
    if (singleHeld(ticket) < instanceInteger(row, "needItemNum")) {
        askTicketShort(row);
        return;
    }
    // Once the box has switched the question off, the score check in enterAdvised() still applies.
    if (!state().askExtra) {
        enterAdvised(row);
        return;
    }
    const Item_Base_Data* base = findItemBase(ticket);
    PushUI(UI_TipsOnceAsk(fillPlaceholders(kAskExtra, {base ? base->szName : std::to_string(ticket)}),
                          [row] { enterAdvised(row); },
                          {.box = [] {
                               // The flag means "ask", the box means "do not ask again", so the
                               // returned tick is its opposite. The first tap turns askExtra from
                               // true to false and returns true. The change holds even if the
                               // prompt is then cancelled.
                               state().askExtra = !state().askExtra;
                               return !state().askExtra;
                           }})
               .get());
}

void sweepPressed() {
    const int64_t row = selected();
    // Before the first 7-65 the row has no record and the button does nothing.
    const auto record = recordOf(row);
    if (!record) return;
    // The gate comes before the first clear, so a player who meets neither is told about the gate.
    if (!sweepGate().met()) {
        pushSweepGateRefusal();
        return;
    }
    if (!record->firstP) {
        pushMsg(kNoFirstClear);
        return;
    }
    PushUI(UI_Single_FuBenSweep(row));
}

void modePressed(bool hard) {
    const int64_t row = hard ? state().normal + 1 : state().normal;
    // A locked hard button does nothing when pressed; its lock label already names the level
    // needed.
    if (hard && instanceInteger(row, "LimitLevel") > mainRoleLevel()) return;
    // Pressing the mode that is already selected would just redraw the same details.
    if (row == selected()) return;
    select(row);
}

void backPressed() {
    CloseUI_Single_FuBen_Enter();
    // The main instance screen is closed and pushed anew, so it is built again instead of being
    // uncovered as it was.
    CloseUI_Main_FuBen(true);
    PushUI(UI_Main_FuBen(1, true, nullptr));
}

void bindButtons() {
    ScreenSlot& s = page();
    const SlotTap sound{.enableTouch = true, .sound = playButtonSound};
    const SlotTap quiet{.enableTouch = true};
    s.onTap(kSEHelp, [] { PushUI(UI_GongLue(kPersonalType)); }, quiet);
    s.onTap(kSESweep, sweepPressed, quiet);
    s.onTap(kSEHard, [] { modePressed(true); }, quiet);
    s.onTap(kSENormal, [] { modePressed(false); }, quiet);
    s.onTap(kSEBack, backPressed, sound);
    s.onTap(kSETicketSource, [] {
        g_resourceEnterJumper(g_BagInfoType.BattleSingle, CloseUI_Single_FuBen_Enter);
    }, sound);
    s.onTap(kSEEnter, enterPressed, sound);
}

}  // namespace

engine::Node* UI_Single_FuBen_Enter(int64_t mapId, bool hard) {
    // Runs before the checks below, so the call is noted even when the screen does not open.
    noteSingleFuBenEnter(mapId, hard);
    // mapId has to be the normal row's id; the hard mode is asked for with the flag and becomes
    // mapId + 1.
    if (page().isOpen() || !personalRow(mapId)) return nullptr;
    const int64_t row = hard ? mapId + 1 : mapId;
    const int64_t limit = instanceInteger(row, "LimitLevel");
    // Tested before the page opens, so a refusal leaves no screen behind and the full-screen mode
    // unchanged.
    if (limit > mainRoleLevel()) {
        pushMsgFilled(kLevelTooLow, {instanceText(row, "InsName"), std::to_string(limit)});
        return nullptr;
    }
    engine::Node* root = page().open("the personal entry screen does not open");
    if (!root) return nullptr;
    bindButtons();
    // InitUI_Single_FuBen_Enter() and the drawing below it read this row, so it is set before the
    // call.
    state().normal = mapId;
    // The newly opened page has no figures yet. With the states of the last opening left in place,
    // drawFigure() would take them for drawn and leave the buttons empty.
    state().figures = {Figure::None, Figure::None};
    InitUI_Single_FuBen_Enter(hard);
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_Single_FuBen_Enter(bool hard) {
    if (!page().isOpen()) return;
    State& s = state();
    openingSoundLater(page());
    s.blinkOpacity = kBlinkHigh;
    s.blinkStep = -kBlinkSpeed;
    drawGate();
    // Draws the details through select(), which also overwrites a selection left from an earlier
    // opening.
    select(hard ? s.normal + 1 : s.normal);
    const auto& infos = g_Getcpinfos();
    for (const auto& [row, tag] : {std::pair{s.normal, kSENormalCount}, std::pair{s.normal + 1, kSEHardCount}}) {
        // Shown as left over total: nStoryTime 3 with ccnt 1 gives "2/3", and without a record
        // "3/3".
        const int64_t total = instanceInteger(row, "nStoryTime");
        auto it = infos.find(row);
        setLabel(tag, std::to_string(total - (it == infos.end() ? 0 : it->second.ccnt)) + "/" +
                          std::to_string(total));
    }
    if (auto* picture = page().find<engine::ImageView>(kSEPicture)) {
        picture->loadTexture(std::string(kMission) + std::to_string(s.normal) + ".png");
    }
    // Without a record the enter and sweep buttons do nothing, so the data is requested with 20-1.
    if (!recordOf(selected())) send_msg(make_cmd(20, 1), netData::stOpenCopyPanel());
}

void UpdateUI_Single_FuBen_Enter() {
    if (!page().isOpen()) return;
    const int64_t row = selected();
    State& s = state();
    // Counted afresh from the bag on each call, so callers need not pass what changed.
    s.held = singleHeld(instanceInteger(row, "needItemId"));
    setLabel(kSETicketCount, std::to_string(s.held) + " / " + std::to_string(instanceInteger(row, "needItemNum")));
}

void redrawSingleEnterExtraLine() {
    if (!page().isOpen()) return;
    const auto [used, max] = g_GetSingleTicket();
    std::string line = personalRun(1, 20, kExtraOrange, "今日还可额外进入") +
                       personalRun(1, 20, used >= max ? g_rich_color.Red : g_rich_color.ShiningGold,
                                   std::to_string(max - used)) +
                       personalRun(1, 20, kExtraGold, "/" + std::to_string(max));
    if (hasHigherVip()) {
        line += personalRun(1, 20, kExtraOrange, "次,提升") + personalRun(1, 20, kExtraGold, "VIP等级") +
                personalRun(1, 20, kExtraOrange, "可获取更多次数");
    } else {
        line += personalRun(1, 20, kExtraOrange, "次");
    }
    setRich(kSEExtra, line, "", kExtraWidth);
}

void CloseUI_Single_FuBen_Enter() {
    // Several paths call this without knowing whether the screen is open. The check keeps the
    // full-screen mode from being switched off when this screen did not switch it on.
    if (!page().isOpen()) return;
    page().close();
    Set_FULLSCREEN_UI_OPEN_MODE(false);
}
void SetVisibleUI_Single_FuBen_Enter(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Single_FuBen_Enter() { return page().visible(); }
engine::Node* getSingleFuBenEnterNode() { return page().root(); }
std::optional<int64_t> singleEnterNormalRow() {
    if (!page().isOpen()) return std::nullopt;
    return state().normal;
}

void loadSingleFuBenEnterModule() {
    Res_Btns_CallFuns(kSingleEnterLayout, kSEEnter, [](engine::Widget*, int phase) {
        // Phase 2 is the end of a touch, so this handler runs the same checks as a tap on the
        // button itself.
        if (phase == 2) enterPressed();
    });
}

// Also turns the question before an extra entry back on, since askExtra starts as true.
void resetSingleFuBenEnterScreen() { state() = State(); }

}  // namespace client
