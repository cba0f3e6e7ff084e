// The entry dialog of the instances with a fixed copy number: its daily, pavilion and
// sky-tower views, the enter request 20-3, the daily and tower resets (20-42) and the replies
// that keep the page records (20-2, 20-43, 7-64).
#include "client/instances/InstanceEnter.h"

#include "about_equip.pb.h"
#include "about_fight.pb.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/FieldBoss.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/SkyTower.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/HelpPage.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/shop/ShopRefresh.h"
#include "client/story/GuideButtons.h"
#include "client/world/Actors.h"
#include "client/world/MapScene.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kMission = "res/UIEditor/zerarurezudare/mission/";
constexpr const char* kSmallMap = "res/UIEditor/zerarurezudare/Small_Map/";
constexpr const char* kPavilionBanner = "res/UIEditor/zerarurezudare/wuhun/FB_09_3.png";
constexpr const char* kAllClearedFloor = "res/UIEditor/zerarurezudare/mission/TTT_06.png";
constexpr const char* kCellLayout = "背包格子";
// Widths and centres here are handed to rich() for the text lines. kRaise is the distance
// raiseDescription moves the description upwards, and kTowerCellWiden is added to the width of a
// drop cell in the tower view alone.
constexpr float kDescriptionWidth = 299;
constexpr float kResetLineWidth = 200;
constexpr float kResetCountCentre = 97;
constexpr float kTimesLineWidth = 78;
constexpr float kTicketCountCentre = 100;
constexpr float kRaise = 31;
constexpr float kResetIconScale = 0.75f, kTicketScale = 0.7f;
constexpr float kTowerCellWiden = 10;
// The icon a cell of the dialog carries beside its count.
constexpr int kCellIconTag = 1;

// System messages of the dialog.
constexpr int kMsgNeedWave = 380008, kMsgGoldOpen = 380012, kMsgNoItem = 380010;
constexpr int kMsgNoEntries = 380015, kMsgNoTickets = 380014, kMsgTowerNoReset = 380007;
// Base handed to sysMsgIdOfCode together with the code of a refused 20-43, so a refusal gets its
// message id from the reply itself instead of from a constant here.
constexpr int kMsgResetBase = 57000;
constexpr int kMsgSwept = 43000, kMsgSweepFinished = 43003, kMsgSweepNeedTop = 43002;
constexpr int kMsgSweepRefused = 43001;

const std::string kPaleGold(g_rich_color.PaleGold);
// Colours in the "r-g-b-a" text form that run() writes into its prefix. The plain labels take an
// engine::Color3B from g_color instead, so the two kinds are not interchangeable.
const std::string kOrangeRgb = "239-116-3-255", kRedRgb = "253-0-0-255", kGoldRgb = "220-169-64-255";

// Puts a format prefix before the text: run(0, 20, kOrangeRgb, "次") gives
// "</F0,20,239-116-3-255,noneF/>次". The prefix has no closing counterpart, so a line of several
// colours is made by joining several runs, each with its own prefix.
std::string run(int style, int size, std::string_view rgba, const std::string& text) {
    return "</F" + std::to_string(style) + "," + std::to_string(size) + "," + std::string(rgba) +
           ",noneF/>" + text;
}
// An item id in the rich-text notation: 12306 becomes "</I12306I/>". It stands inside the text of
// a run, as in the reset question of dailyReset.
std::string itemLink(int64_t id) { return "</I" + std::to_string(id) + "I/>"; }

// One daily copy. copy is both the number sent in 20-42 and, less one, the index into
// FuBen_Page2_Data. limitField names the mydb_VipConfig_tbl field with the resets allowed a day,
// resetItem is the template id of the item a reset asks for, and getMore is the kind passed to
// g_resourceEnterJumper.
struct Daily {
    const char* type;
    int copy;
    const char* banner;
    const char* caption;
    int64_t resetItem;
    const char* limitField;
    int getMore;
};
const Daily kDailies[] = {
    {"经验副本", 1, "FB_08.png", "pm_18_1.png", 12306, "resetTimeJY", g_BagInfoType.BattleExp},
    {"金币副本", 2, "FB_09.png", "pm_18_2.png", 12307, "resetTimeJG", g_BagInfoType.BattleGold},
    {"宠物副本", 3, "FB_09_2.png", "pm_18_3.png", 12308, "resetTimeCW", g_BagInfoType.BattlePet},
};
// Null means the type is no daily copy. The callers use this to pick between the daily, pavilion
// and tower paths, so a daily type added to the table is picked up by all of them. The pointer is
// into the static table and stays valid for the run.
const Daily* dailyOf(const std::string& type) {
    for (const Daily& d : kDailies) {
        if (type == d.type) return &d;
    }
    return nullptr;
}

// One tower difficulty. Its place in kTowers fixes the index used everywhere else: the record in
// FuBen_Page4_Data and the block of table rows, 7000 + 100 * index. Reordering the entries would
// therefore pair names and copy numbers with the wrong records and rows.
struct Tower {
    const char* type;
    int copy;
    const char* resetName;
    const char* checkName;
    const char* limitField;  // "" for the fifth: one reset a day at every VIP level
};
const Tower kTowers[] = {
    {"通天塔", 6, "普通难度", "普通", "nTTT6Time"},
    {"通天塔01", 12, "困难难度", "困难", "nTTT12Time"},
    {"通天塔02", 13, "超难难度", "超难", "nTTT13Time"},
    {"通天塔03", 14, "噩梦难度", "噩梦", "nTTT14Time"},
    {"通天塔04", 16, "修罗难度", "修罗", ""},
};
// The difficulty index (1..5) of a tower type name, or 0.
int towerIndexOf(const std::string& type) {
    for (int k = 0; k < 5; ++k) {
        if (type == kTowers[k].type) return k + 1;
    }
    return 0;
}
// Resets allowed today for a difficulty. index must be 1 to 5: the 0 that towerIndexOf gives for
// other types would read before the table, so callers test for it first.
int64_t towerLimit(int index) {
    const char* field = kTowers[index - 1].limitField;
    return *field ? vipValue(field) : 1;
}
// The record behind a difficulty index of 1 to 5. It is a reference into FuBen_Page4_Data, so what
// the message handlers write through it is what the dialog draws next.
FuBen_PageEntry& towerRecord(int index) {
    return FuBen_Page4_Data()[static_cast<size_t>(index - 1)];
}

// The dialog's one slot, made at the first call. Being open or closed is read from it, not from
// EnterState, which keeps its content after a close.
ScreenSlot& page() {
    static ScreenSlot slot(kEnterLayout, {.logTag = kTag,
                                          .missing = SlotMissingLine::isMissing("entry control")});
    return slot;
}

// What the dialog remembers between calls. type is set at a successful opening and not cleared by
// closing, so a late sweep reply still finds its tower. tickets is the count of the last pavilion
// draw, read again by enterPressed. sweep, sDang and sDangReward are handed to the sweep screen
// through the accessors further down.
struct EnterState {
    std::string type;
    std::function<void()> onClose;
    int64_t tickets = 0;
    SweepChoice sweep;
    SDangInfo sDang;
    std::vector<SDangReward> sDangReward;
};
EnterState& state() {
    static EnterState s;
    return s;
}

engine::Text* label(int tag) { return page().find<engine::Text>(tag); }
// Like the other small helpers here, does nothing when the layout has no node with the tag, so a
// draw goes on with the parts that exist.
void show(int tag, bool shown) {
    if (engine::Node* n = page().find(tag)) n->setVisible(shown);
}
// Without a colour the label keeps the one it has; a caller that switches between two colours, as
// showStatus does, has to pass one in both cases.
void setText(int tag, const std::string& text, std::optional<engine::Color3B> colour = {}) {
    if (engine::Text* t = label(tag)) {
        t->setString(text);
        if (colour) t->setColor(*colour);
    }
}
void setImage(int tag, const std::string& path) {
    if (auto* image = page().find<engine::ImageView>(tag)) image->loadTexture(path);
}
void rich(int tag, const std::string& text, const std::string& align = {},
          std::optional<float> width = std::nullopt) {
    if (engine::Node* n = page().find(tag)) MMR_EditRichText_Plus(n, text, align, 0, std::nullopt, width);
}

// Adds one cell with the item's icon to the drop list. It appends, so UpdateUI_Main_FuBen_Enter
// empties the list before a view is drawn.
void addDrop(const std::string& drop, float widen = 0) {
    auto* list = page().find<engine::ListView>(kEnterDropList);
    if (!list) return;
    char* end = nullptr;
    const long long id = std::strtoll(drop.c_str(), &end, 10);
    // The whole text must be one number. "12001" passes, while an unsplit "12001:12002" stops at
    // the colon and is logged and left out, which is why the pet and tower lists go through
    // splitDropList first.
    if (end == drop.c_str() || *end) {
        engine::logWarn(kTag, "entry dialog: drop \"", drop, "\" is no template id");
        return;
    }
    engine::Ref<engine::Layout> cell = LoadUI(kCellLayout);
    if (!cell) return;
    // The cell takes the size of its first child, the visible box, plus the extra width. The list
    // places items by the size of the outer cell, so the widening spaces the cells apart and
    // leaves the box itself unchanged.
    engine::Node* box = cell->getChildren().empty() ? cell.get() : cell->getChildren().front().get();
    engine::Size size = box->getContentSize();
    size.width += widen;
    cell->setContentSize(size);
    if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(id)) box->addChild(icon.get());
    list->pushBackCustomItem(cell.get());
}

void showMap(int64_t row) {
    setImage(kEnterMap, kSmallMap + std::to_string(Map_GetMapSrc(static_cast<int>(row))) + ".jpg");
}

void showStatus(const FuBen_PageEntry& record) {
    if (record.bCanEnter != 0) {
        setText(kEnterStatus, "可挑战", g_color.Green);
    } else {
        setText(kEnterStatus, "不可挑战", g_color.Red);
    }
}

// "今日还可重置" left "/" limit "次", the left count red when none is left.
std::string resetLine(int64_t limit, int64_t used) {
    const int64_t left = limit - used;
    return run(0, 20, kOrangeRgb, "今日还可重置") +
           run(0, 20, used >= limit ? kRedRgb : kGoldRgb, std::to_string(left)) +
           run(0, 20, kGoldRgb, "/" + std::to_string(limit)) + run(0, 20, kOrangeRgb, "次");
}

void drawDailyResetLine(const Daily& d, const FuBen_PageEntry& record) {
    rich(kEnterResetLine, resetLine(vipValue(d.limitField), record.rePlayTimes), "", kResetLineWidth);
}

// Fills the daily view from the table row record.indexID and the record's counters. The reset
// line, item cell and button are made visible last, after their content is set.
void drawDaily(const Daily& d, FuBen_PageEntry& record) {
    setImage(kEnterBanner, std::string(kMission) + d.banner);
    setImage(kEnterCaption, std::string(kMission) + d.caption);
    showMap(record.indexID);
    // The pet record holds its drops as one joined text, so "12001:12002" has to be split into two
    // ids here. The other two dailies hold one id per entry and are used as they are.
    const std::vector<std::string> drops =
        d.copy == 3 && !record.DropItems.empty() ? splitDropList(record.DropItems.front())
                                                 : record.DropItems;
    for (const std::string& drop : drops) addDrop(drop);
    setText(kEnterScore, std::to_string(instanceInteger(record.indexID, "RecScore")), g_color.PaleGold);
    rich(kEnterDescription, instanceText(record.indexID, "Dstr"), "", kDescriptionWidth);
    showStatus(record);
    drawDailyResetLine(d, record);
    if (engine::Node* cell = page().find(kEnterResetCell)) {
        // The icon is added under a fixed tag, so a redraw removes the former one instead of
        // stacking a second on top.
        cell->removeChildByTag(kCellIconTag);
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(d.resetItem)) {
            icon->setScale(kResetIconScale);
            icon->setTag(kCellIconTag);
            cell->addChild(icon.get());
        }
    }
    const int64_t held = Item_GetItemNumByModelID(d.resetItem);
    // A reset asks for one item, hence the fixed "/1". The held count is red at 0; having none
    // does not hide the button, as the count is tested again when the reset is confirmed.
    rich(kEnterResetCount,
         run(0, 20, held > 0 ? kPaleGold : "255-0-0-255", std::to_string(held)) +
             run(0, 20, kPaleGold, "/1"),
         "居中", kResetCountCentre);
    for (int tag : {kEnterResetLine, kEnterResetCell, kEnterResetButton}) show(tag, true);
}

void raiseDescription() {
    if (engine::Node* d = page().find(kEnterDescription)) d->setPositionY(d->getPositionY() + kRaise);
}

// Fills the pavilion view. It has no recommended score or status line, so those nodes are hidden
// and the entries and ticket nodes shown in their place.
void drawPavilion(FuBen_PageEntry& record) {
    setImage(kEnterBanner, kPavilionBanner);
    showMap(record.indexID);
    rich(kEnterDescription, instanceText(record.indexID, "Dstr"), "", kDescriptionWidth);
    // The drops are taken from the first-prize text once and then kept in the record, so later
    // openings reuse them. The text carries counts as well, "id,count:id,count", of which the ids
    // alone are wanted here.
    if (record.DropItems.empty()) record.DropItems = firstPrizeIds(instanceText(kPavilionRow, "FirstPrize"));
    for (const std::string& drop : record.DropItems) addDrop(drop);
    for (int tag : {kEnterTimesLine, kEnterTimesCaption, kEnterTicketCell}) show(tag, true);
    for (int tag : {kEnterStatus, kEnterScore, kEnterScoreCaption}) show(tag, false);
    raiseDescription();
    // The record counts entries used, the line shows entries left: 1 used of 3 gives "2 / 3". At 0
    // or below a red 0 is shown, so a negative number never appears.
    const int64_t left = record.nAllEnterTimes - record.nNowEnterTimes;
    rich(kEnterTimesLine,
         (left <= 0 ? run(0, 22, g_rich_color.Red, "0") : run(0, 22, g_rich_color.White, std::to_string(left))) +
             run(0, 22, g_rich_color.White, " / " + std::to_string(record.nAllEnterTimes)),
         "", kTimesLineWidth);
    const int64_t ticket = instanceInteger(kPavilionRow, "needItemId");
    const int64_t need = instanceInteger(kPavilionRow, "needItemNum");
    if (engine::Node* cell = page().find(kEnterTicketCell)) {
        cell->removeChildByTag(kCellIconTag);
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(ticket)) {
            icon->setScale(kTicketScale);
            icon->setTag(kCellIconTag);
            const engine::Size box = cell->getContentSize();
            icon->setPosition(box.width / 2, box.height / 2);
            cell->addChild(icon.get());
        }
    }
    // Tickets can lie in several bag entries, so their counts are summed: stacks of 3 and 2 give
    // 5. The sum is kept in state().tickets, and enterPressed compares that value with the need,
    // which means it tests the count of the last draw and not the bag at the time of the tap.
    int64_t held = 0;
    for (const Item_Data* item : Item_GetItemByModelID(ticket)) held += item->dwCount;
    state().tickets = held;
    rich(kEnterTicketCount,
         run(0, 22, held < need ? g_rich_color.Red : g_rich_color.White, std::to_string(held)) +
             run(0, 22, g_rich_color.White, " / " + std::to_string(need)),
         "居中", kTicketCountCentre);
}

// --- the tower view's actions -------------------------------------------------------------

void towerReset(int index) {
    const FuBen_PageEntry& record = towerRecord(index);
    if (towerLimit(index) <= record.rePlayTimes) {
        pushMsg(kMsgTowerNoReset, "您今日重置次数不足，请明日再来");
        return;
    }
    // Copied out so the confirm callback holds the plain number. It runs later, when state().type
    // may name another instance.
    const int copy = kTowers[index - 1].copy;
    PushUI(UI_FuBen_Trips(run(0, 22, kPaleGold, "确认使用重置") +
                              run(0, 22, "0-255-0-255", kTowers[index - 1].resetName) +
                              run(0, 22, kPaleGold, "通天塔进度？\n") +
                              run(0, 22, kRedRgb, "重置后副本将从第一层开始挑战"),
                          [copy] {
                              netData::stQueryResetIns ask;
                              ask.set_btcopytype(copy);
                              send_msg(make_cmd(20, 42), ask);
                          },
                          nullptr));
}

// The question shown when all floors are done but a reset is left. Agreeing leads to towerReset,
// which tests the limit again and asks its own question, so two confirmations come before the
// request is sent.
void towerResetOffer(int index) {
    PushUI(UI_FuBen_Trips(run(0, 22, kPaleGold, "当前通天塔") +
                              run(0, 22, "0-255-0-255", kTowers[index - 1].resetName) +
                              run(0, 22, kPaleGold, "次数不足？是否重置该难度\n"),
                          [index] { towerReset(index); }, nullptr));
}

// Compares the player with the first recommended value above 0 and asks before entering when the
// player is well below it. Without any such value, or when close enough, 20-3 goes out at once.
void powerCheck(int index) {
    const FuBen_PageEntry& record = towerRecord(index);
    const Actor_Data* me = Player_GetPlayers();
    // Stands in when there is no main role or it has no attributes, so the comparison below works
    // on default values instead of following a null pointer.
    const Actor_Attribute none;
    const Actor_Attribute& a = me && me->Attribute ? *me->Attribute : none;
    const std::optional<Recommended> first = firstRecommended(record);
    if (!first) {
        Send_Msg_20_3();
        return;
    }
    // Both arrays follow the order of Recommended::kind (0 to 4). A change to the order in
    // firstRecommended has to be made in both, or the question would name one value and compare
    // another.
    static const char* const kWords[] = {"战力", "攻击", "防御", "攻击百分比", "防御百分比"};
    const int64_t own[] = {a.FightScore, a.nDC, a.nDef, a.nDCPercent, a.nDefPercent};
    const double mine = static_cast<double>(own[first->kind]);
    // The gap is measured against the player's own value. With 10000 owned, a recommended 10600 is
    // 0.06 above and asks, while 10400 is 0.04 above and enters directly. An own value of 0 counts
    // as short and is tested first, which avoids dividing by it.
    const bool short_ = mine == 0 || (static_cast<double>(first->value) - mine) / mine > 0.05;
    if (!short_) {
        Send_Msg_20_3();
        return;
    }
    const std::string k = kWords[first->kind];
    PushUI(UI_FuBen_Trips(
        run(0, 20, kPaleGold, "您当前的" + k + "与系统推荐的" + k + "相差悬殊,确定要前往挑战?\n") +
            run(0, 20, g_rich_color.Green,
                std::string(kTowers[index - 1].checkName) + "第" +
                    std::to_string(record.nNowFloors + 1) + "层\n") +
            run(0, 20, kPaleGold, "系统推荐" + k + ":") +
            run(0, 20, g_rich_color.Orange, std::to_string(first->value)),
        Send_Msg_20_3, nullptr));
}

// A finished tower with a reset left offers the reset instead of an entry. With no reset left the
// press goes on to powerCheck like any other, and the server's reply decides.
void towerEnter(int index) {
    const FuBen_PageEntry& record = towerRecord(index);
    if (towerLimit(index) - record.rePlayTimes > 0 && record.nNowFloors >= kTowerFloors) {
        towerResetOffer(index);
        return;
    }
    powerCheck(index);
}

// Opens the sweep screen when the best floor has reached the top. The checks run in order: a run
// already at floor 20 either gets the reset offer or, with no reset left and the copy closed, the
// finished message; after that a best floor below 20 is refused.
void sweepPressed() {
    const int index = towerIndexOf(state().type);
    if (index == 0) return;
    const FuBen_PageEntry& record = towerRecord(index);
    // The choice is stored before the checks, so towerSweepChoice and CallBack_7_64 see the last
    // difficulty pressed even when the sweep screen was not opened by this press.
    state().sweep = {record.CopyNum, index};
    if (record.nNowFloors == kTowerFloors) {
        if (towerLimit(index) - record.rePlayTimes > 0) {
            towerResetOffer(index);
        } else if (record.bCanEnter == 0) {
            pushMsg(kMsgSweepFinished);
        }
        return;
    }
    if (record.nTopFloor < kTowerFloors) {
        pushMsg(kMsgSweepNeedTop);
        return;
    }
    PushUI(UI_TTT_SDang(record.CopyNum, index));
    First_In = true;
}

void drawTowerResetLine(int index) {
    rich(kEnterTowerResetLine, resetLine(towerLimit(index), towerRecord(index).rePlayTimes), "",
         kResetLineWidth);
}

// --- the daily actions ---------------------------------------------------------------------

void dailyReset() {
    const Daily* d = dailyOf(state().type);
    if (!d) return;
    const FuBen_PageEntry& record = FuBen_Page2_Data()[static_cast<size_t>(d->copy - 1)];
    // The gold copy is tested by whether it can still be entered, since CallBack_20_2 stores no
    // wave for it. The experience and pet copies are tested by the waves done: at 0 there is
    // nothing to reset.
    if (d->copy == 2) {
        if (record.bCanEnter != 0) {
            pushMsg(kMsgGoldOpen);
            return;
        }
    } else if (record.nowLvl == 0) {
        pushMsg(kMsgNeedWave, "副本至少完成1波挑战才能被重置");
        return;
    }
    const int64_t limit = vipValue(d->limitField);
    if (limit <= record.rePlayTimes) {
        const Actor_Data* me = Player_GetPlayers();
        if ((me ? me->VIPLevel : 0) >= highestVipLevel()) {
            pushMsg(kMsgNeedWave);
        } else {
            PushUI(UI_FuBen_Trips(
                run(0, 22, kPaleGold, "您今日重置次数不足，是否提高VIP等级获取更多重置次数？"),
                [] { PushUI(UI_VIP_Info()); }, nullptr));
        }
        return;
    }
    std::string text = run(0, 22, kPaleGold, "确认使用" + itemLink(d->resetItem) + "重置副本进度？");
    // The line about starting again from the first wave is left out for the gold copy, the one
    // daily here that is not measured in waves.
    if (d->copy != 2) text += run(0, 22, kRedRgb, "\n重置后副本将从第1波开始");
    text += run(0, 22, "199-91-9-255", "\n今日还可重置" + std::to_string(limit - record.rePlayTimes) + "次");
    const int64_t item = d->resetItem;
    const int copy = d->copy;
    // item and copy are captured by value, so the answer applies to the copy that was asked about.
    // The item is counted at this moment because the bag can change while the question is open.
    PushUI(UI_FuBen_Trips(text, [item, copy] {
        if (Item_GetItemNumByModelID(item) < 1) {
            pushMsg(kMsgNoItem, "您背包" + itemLink(item) + "不足，无法重置");
            return;
        }
        netData::stQueryResetIns ask;
        ask.set_btcopytype(copy);
        send_msg(make_cmd(20, 42), ask);
    }, nullptr));
}

void directReset() {
    netData::stQueryResetIns ask;
    const std::string& type = state().type;
    if (type == "金币副本") ask.set_btcopytype(2);
    if (type == "经验副本") ask.set_btcopytype(1);
    if (type == "宠物副本") ask.set_btcopytype(3);
    if (type == "通天塔") ask.set_btcopytype(6);
    send_msg(make_cmd(20, 42), ask);
}

// The one path for the enter button. Pavilion entries and tickets are tested here, towers go
// through towerEnter, and the dailies send 20-3 without a further test on this side.
void enterPressed() {
    // Played here and not through the tap options, because this function is also registered by
    // loadMainFuBenEnterModule and both ways should sound the same. Adding a sound option in
    // bindButtons would play it twice.
    playButtonSound();
    const std::string& type = state().type;
    if (type == kPavilionType) {
        const FuBen_PageEntry& record = FuBen_Page5_Data().front();
        if (record.nAllEnterTimes - record.nNowEnterTimes <= 0) {
            pushMsg(kMsgNoEntries);
            return;
        }
        if (state().tickets < instanceInteger(kPavilionRow, "needItemNum")) {
            pushMsg(kMsgNoTickets);
            return;
        }
    }
    if (const int index = towerIndexOf(type)) {
        towerEnter(index);
        return;
    }
    Send_Msg_20_3();
}

// Called at each successful opening. The callbacks read state().type when tapped, so one set of
// bindings serves all three views; a button that does not fit the shown type finds no daily or
// tower and does nothing in those handlers that look one up.
void bindButtons() {
    ScreenSlot& p = page();
    p.onTap(kEnterButton, [] { enterPressed(); });
    p.onTap(kEnterClose, CloseUI_Main_FuBen_Enter, {.sound = playButtonSound});
    p.onTap(kEnterResetButton, dailyReset, {.sound = playButtonSound});
    p.onTap(kEnterDirectReset, directReset, {.sound = playButtonSound});
    p.onTap(kEnterGetMore, [] {
        if (const Daily* d = dailyOf(state().type)) g_resourceEnterJumper(d->getMore, CloseUI_Main_FuBen_Enter);
    });
    p.onTap(kEnterSoulTicket, [] { g_resourceEnterJumper(g_BagInfoType.BattleSoul, CloseUI_Main_FuBen_Enter); });
    p.onTap(kEnterStrategy, [] { PushUI(UI_GongLue("通天塔副本")); });
    p.onTap(kEnterTowerReset, [] {
        if (const int index = towerIndexOf(state().type)) towerReset(index);
    });
    p.onTap(kEnterSweep, sweepPressed, {.sound = playButtonSound});
    p.onTap(kEnterRewardList, [] { PushUI(UI_TTT_ReWard(state().type)); }, {.sound = playButtonSound});
}

// Copies the recommended values of the next floor into the tower record, where powerCheck reads
// them. At 20 floors there is no next one and the record keeps what it had.
void drawRecommendedFor(FuBen_PageEntry& record, int index, int64_t floors) {
    if (floors >= kTowerFloors) return;
    // The rows of a difficulty form a block of 100. For difficulty 2 with 4 floors done, 7000 +
    // 200 + 4 + 1 gives row 7205, the fifth floor.
    const int64_t row = 7000 + 100 * index + floors + 1;
    const DataTable* table = findDataTable(kInstanceTable);
    // Tested before reading, because instanceInteger gives 0 for a missing row and the zeros would
    // replace the former recommended values and switch off the question of powerCheck.
    if (!table || !table->row(row)) {
        engine::logWarn(kTag, "20-2: no ", kInstanceTable, " row ", row, " for the next floor");
        return;
    }
    record.RecScore = instanceInteger(row, "RecScore");
    record.ReAck = instanceInteger(row, "ReAck");
    record.ReDef = instanceInteger(row, "ReDef");
    record.ReDamageUpPercent = instanceInteger(row, "ReDamageUpPercent");
    record.ReDamageReducePercent = instanceInteger(row, "ReDamageReducePercent");
}

}  // namespace

bool First_In = false;

// Opens the dialog for a type that has a page record; returns the root, or null when it is already
// open, the type is unknown, its function is locked or the layout fails. The order matters: the
// type is stored before InitUI_Main_FuBen_Enter, which draws from it, and only after the screen
// has opened, so a refused opening leaves the former type in place.
engine::Node* UI_Main_FuBen_Enter(const std::string& typeName, std::function<void()> onClose) {
    engine::logDebug(kTag, "UI_Main_FuBen_Enter ", typeName);
    EnterState& s = state();
    // Stored before the open test, so a call made while the dialog is open returns null but still
    // replaces the callback that closing will run.
    s.onClose = std::move(onClose);
    if (page().isOpen()) return nullptr;
    if (!pageRecordOf(typeName)) {
        engine::logWarn(kTag, "entry dialog: no instance \"", typeName, "\"");
        return nullptr;
    }
    // The unlock function of each type. functionOpenOrSay shows the message for a locked one, so
    // nothing more is said here. The tower types are not listed and are not tested at this point.
    static const std::pair<const char*, int> kLocks[] = {
        {"经验副本", 10}, {"金币副本", 12}, {"宠物副本", 14}, {"藏宝阁", 27}};
    for (const auto& [name, function] : kLocks) {
        if (typeName == name && !functionOpenOrSay(function)) return nullptr;
    }
    engine::Node* root = page().open("the entry dialog does not open");
    if (!root) return nullptr;
    bindButtons();
    s.type = typeName;
    InitUI_Main_FuBen_Enter();
    UI_ShowMode_1(root);
    return root;
}

void InitUI_Main_FuBen_Enter() {
    openingSoundLater(page());
    if (auto* list = page().find<engine::ListView>(kEnterDropList)) list->setDirection(engine::ScrollDirection::Horizontal);
    show(kEnterFloorImage, false);
    UpdateUI_Main_FuBen_Enter();
}

// Redraws the view for the stored type and may be called by other screens, since it returns at
// once when the dialog is closed. Emptying the drop list comes first because the three views
// append to it.
void UpdateUI_Main_FuBen_Enter() {
    if (!page().isOpen()) return;
    if (auto* list = page().find<engine::ListView>(kEnterDropList)) list->removeAllItems();
    const std::string& type = state().type;
    FuBen_PageEntry* record = pageRecordOf(type);
    if (!record) return;
    if (const Daily* d = dailyOf(type)) {
        drawDaily(*d, *record);
    } else if (type == kPavilionType) {
        drawPavilion(*record);
    } else if (const int index = towerIndexOf(type)) {
        TTT_FuBenEnter(index);
        show(kEnterStrategy, true);
    }
}

// Starts the hiding and then runs the opener's callback. The slot is closed from the hide
// callback, so the opener's callback must not count on the dialog being gone already.
void CloseUI_Main_FuBen_Enter() {
    engine::Node* root = page().root();
    if (!root) return;
    const engine::NodeHandle handle(root);
    UI_HideMode_1(root, [handle] {
        // The root leaves once, and only if it is still this opening's.
        if (page().root() && page().root() == handle.get()) {
            page().root()->removeAllChildren();
            page().close();
        }
    });
    // A copy is called, not the stored function. The callback may open the dialog again, which
    // assigns state().onClose, and replacing a function while it runs would destroy what it is
    // using.
    if (const std::function<void()> onClose = state().onClose) onClose();
}

const std::string& mainFuBenEnterType() { return state().type; }
engine::Node* getMainFuBenEnterNode() { return page().root(); }

// Asks to enter the instance of the stored type. A type without a copy number is logged and
// nothing is sent. The item jump windows are closed after sending, so in the refused case they
// stay as they are.
void Send_Msg_20_3() {
    const std::optional<int> copy = copyNumberOf(state().type);
    if (!copy) {
        engine::logWarn(kTag, "20-3: \"", state().type, "\" has no copy number");
        return;
    }
    netData::stQueryCopyEnter ask;
    ask.set_btcopynum(*copy);
    send_msg(make_cmd(20, 3), ask);
    CloseUI_BagInfoJumper(true);
    CloseUI_BagInfoJumper2(true);
    CloseUI_BagInfoJumper3(true);
}

void CheckPer_20_3() {
    for (int copy : {1, 2, 3}) {
        netData::stQueryCopyEnter ask;
        ask.set_btcopynum(copy);
        send_msg(make_cmd(20, 3), ask);
    }
}

void ZShen_FuBen_Enter() {
    if (!page().isOpen()) return;
    const FuBen_PageEntry& record = FuBen_Page6_Data().front();
    rich(kEnterDescription, record.Rule, "", kDescriptionWidth);
    for (const std::string& drop : record.DropItems) addDrop(drop);
    for (int tag : {kEnterStatus, kEnterScore, kEnterScoreCaption}) show(tag, false);
    setText(kEnterFloorNumber, "当前层:1111");
    setText(kEnterTimesLine, "最高层:2222");
    setImage(kEnterMap, std::string(kSmallMap) + "6001" + ".jpg");
    for (int tag : {kEnterSweep, kEnterTowerReset}) show(tag, true);
    setText(kEnterTowerResetLine, "今日还可重置0/0次");
}

// Hands out the daily reset for use by another screen. The function takes no argument and works on
// the type stored here at the time it is called; for a type that is no daily it does nothing.
DailyResetAction g_getFunReFresh() { return dailyReset; }

// Stores the progress the server reports, choosing the record by label. It draws nothing, so an
// open dialog shows the new values at its next update.
void CallBack_20_2(const netData::stOpenCopyPanel_Ret& msg) {
    for (const netData::CopyInfoExt& info : msg.stinfos()) {
        const int label = info.btlable();
        // For the experience and pet copies the floor field holds the waves done. Label 2 matches
        // neither this nor the pavilion case; it resolves to a type name that is no tower and is
        // skipped below.
        if (label == 1 || label == 3) {
            FuBen_Page2_Data()[static_cast<size_t>(label - 1)].nowLvl = info.nnowfloors();
        } else if (label == 15) {
            // For the pavilion the same two fields carry entries, not floors: used today and
            // allowed today.
            FuBen_PageEntry& pavilion = FuBen_Page5_Data().front();
            pavilion.nNowEnterTimes = info.nnowfloors();
            pavilion.nAllEnterTimes = info.ntotalfloors();
        } else if (const std::optional<std::string> type = copyTypeName(label)) {
            const int index = towerIndexOf(*type);
            if (index == 0) continue;
            FuBen_PageEntry& tower = towerRecord(index);
            tower.nNowFloors = info.nnowfloors();
            tower.nTotalFloors = info.ntotalfloors();
            tower.nTopFloor = info.ntopfloor();
            tower.NanDu = index;
            // Called after the floors are stored because the recommended values belong to the
            // floor after the last one done.
            drawRecommendedFor(tower, index, tower.nNowFloors);
        }
    }
}

// A code other than 0 shows its message and changes nothing. On success the status is asked for
// again, and an open dialog redraws its reset line; a pavilion view has none and is left alone.
void CallBack_20_43(const netData::stQueryResetInsRet& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kMsgResetBase, msg.thecode()));
        return;
    }
    Check_FuBen_IS_Able();
    if (!page().isOpen()) return;
    const std::string& type = state().type;
    if (const Daily* d = dailyOf(type)) {
        drawDailyResetLine(*d, FuBen_Page2_Data()[static_cast<size_t>(d->copy - 1)]);
    } else if (const int index = towerIndexOf(type)) {
        drawTowerResetLine(index);
        showStatus(towerRecord(index));
    }
}

// Draws the view of one difficulty. An index outside 1 to 5 is refused here because towerRecord
// does not check it.
void TTT_FuBenEnter(int index) {
    if (!page().isOpen() || index < 1 || index > 5) return;
    FuBen_PageEntry& record = towerRecord(index);
    if (record.nTopFloor < kTowerFloors) {
        show(kEnterAllCleared, false);
        show(kEnterFloorImage, true);
        // The first-clear prize follows the best floor ever reached, not the current run: a best
        // floor of 6 in difficulty 1 shows floor 7 and reads row 7107, even if the run was reset
        // to the start.
        const int64_t next = record.nTopFloor + 1;
        setText(kEnterFloorNumber, std::to_string(next));
        const auto pairs = firstPrizePairs(instanceText(7000 + 100 * index + next, "FirstPrize"));
        // Walks the slots and not the pairs, so slots without a prize are emptied and hidden. With
        // two pairs, the first two slots get icons and the rest disappear, whatever they held
        // before.
        for (size_t k = 0; k < std::size(kEnterFirstSlots); ++k) {
            engine::Node* slot = page().find(kEnterFirstSlots[k]);
            if (!slot) continue;
            slot->removeAllChildren();
            // Pairs beyond the five slots are not shown.
            slot->setVisible(k < pairs.size());
            if (k >= pairs.size()) continue;
            if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(pairs[k].first, false, pairs[k].second))
                slot->addChild(icon.get());
        }
        show(kEnterFirstCaption, true);
    } else {
        setImage(kEnterFloorImage, kAllClearedFloor);
        show(kEnterAllCleared, true);
        setText(kEnterFloorNumber, "");
        for (int tag : kEnterFirstSlots) show(tag, false);
        show(kEnterFirstCaption, false);
    }
    show(kEnterFloorNumber, true);
    show(kEnterRewardList, true);
    setImage(kEnterTowerFrame, std::string(kMission) + "FB02_05.png");
    setImage(kEnterTowerFrame2, std::string(kMission) + "FB02_04_2.png");
    show(kEnterScore, false);
    show(kEnterScoreCaption, false);
    raiseDescription();
    const std::string pale(g_rich_color.PaleGold);
    rich(kEnterDescription,
         run(0, 20, pale, "1.层数未通关可重复进入挑战。\n2.在规定时间内没击杀全部怪物即算挑战失败。\n"
                          "3.每一层首次通关可领取该层“首通奖励”。\n4.副本重置后将从第1层开始挑战，每日") +
             run(0, 20, g_rich_color.Green, "0点") + run(0, 20, pale, "获得1次重置机会。\n"),
         "", kDescriptionWidth);
    setImage(kEnterBanner, std::string(kMission) + "TTT_07.png");
    showMap(record.indexID);
    for (int tag : {kEnterTowerReset, kEnterTowerResetFrame, kEnterTowerResetLine}) show(tag, true);
    drawTowerResetLine(index);
    // Read from the first floor's row of the difficulty, 7201 for difficulty 2, and split into
    // single ids. This replaces the one joined text the record holds after loading, which addDrop
    // would refuse.
    record.DropItems = splitDropList(instanceText(7001 + 100 * index, "DropList"));
    for (const std::string& drop : record.DropItems) addDrop(drop, kTowerCellWiden);
    showStatus(record);
    show(kEnterDirectReset, false);
    show(kEnterSweep, true);
}

void towerResetSucceededPrompt() {
    PushUI(UI_FuBen_Trips(run(0, 22, kPaleGold, "当前通天塔\n重置成功后将从第一层开始挑战"),
                          nullptr, nullptr));
}

const SweepChoice& towerSweepChoice() { return state().sweep; }

// References into the dialog's state. resetMainFuBenEnter assigns a fresh state to the same
// object, so a reference stays valid across a reset but its content is emptied.
SDangInfo& Table_SDang_Info() { return state().sDang; }
std::vector<SDangReward>& Table_SDang_Reward() { return state().sDangReward; }

// Appends the items to out in the order gold, spirit stones, equipment, others, and keeps the
// received order inside a group. Equipment, gold, unknown therefore comes out as gold, equipment,
// unknown. out is not cleared here; CallBack_7_64 does that before the call.
void Table_Reward_Sort(std::vector<SDangReward>& out, const std::vector<SDangReward>& items) {
    if (items.empty()) return;
    static const char* const kGroups[] = {"金币", "灵石", "装备"};
    std::vector<SDangReward> groups[4];
    for (const SDangReward& item : items) {
        const Item_Base_Data* base = findItemBase(item.itemID);
        // The last group is the default: it takes items of other kinds and items without a base
        // record, so nothing received is dropped from the list.
        size_t g = 3;
        for (size_t k = 0; base && k < 3; ++k) {
            if (base->Proptypedescription == kGroups[k]) g = k;
        }
        groups[g].push_back(item);
    }
    for (const auto& group : groups) out.insert(out.end(), group.begin(), group.end());
}

// Handles the sweep reply by code: 0 is a swept floor, 3 a finished sweep, 1 and 2 are refusals.
// Other codes change nothing.
void CallBack_7_64(const netData::stTowerofBabelSweepRet& msg) {
    EnterState& s = state();
    switch (msg.retcode()) {
        case 0: {
            pushMsg(kMsgSwept);
            // Box and rewards are replaced before the sweep screen is opened or redrawn below,
            // since the accessors above hand out exactly these objects.
            s.sDang = {msg.bycopynum(), msg.layerno(), msg.ncopyexp()};
            s.sDangReward.clear();
            std::vector<SDangReward> items;
            for (const auto& item : msg.iteminfo()) items.push_back({item.itemid(), item.itemnum()});
            Table_Reward_Sort(s.sDangReward, items);
            if (!getSDangMainNode()) {
                int index = s.sweep.index;
                if (index == 0) {
                    // Before any sweep press: the difficulty of the reply's copy.
                    const std::optional<std::string> type = copyTypeName(msg.bycopynum());
                    index = type ? towerIndexOf(*type) : 0;
                    if (index == 0) {
                        engine::logWarn(kTag, "7-64: copy ", msg.bycopynum(), " is no tower difficulty");
                        return;
                    }
                }
                PushUI(UI_TTT_SDang(msg.bycopynum(), index));
            } else if (sDangLook() != SDangLook::Idle || msg.layerno() == 19) {
                setSDangLook(SDangLook::Running);
                InitUI_TTT_SDang();
            } else {
                // Stopped meanwhile: the box and its rewards, the idle look kept.
                InitUI_TTT_SDang();
            }
            // Layers count from 0 here, so 19 is the twentieth and last floor. The record is set
            // to the values of a finished tower at once, without waiting for a 20-2; the type
            // outlives the dialog, so this also happens when it is closed, and just the label
            // needs an open page.
            if (msg.layerno() == 19) {
                if (getSDangMainNode()) {
                    setSDangLook(SDangLook::Finished);
                    SetSDMsgTips(1);
                }
                if (const int index = towerIndexOf(s.type)) {
                    FuBen_PageEntry& record = towerRecord(index);
                    record.nNowFloors = kTowerFloors;
                    record.bCanEnter = 0;
                    if (page().isOpen()) setText(kEnterStatus, "不可挑战", g_color.Red);
                }
            }
            return;
        }
        case 3:
            if (!getSDangMainNode()) return;
            setSDangLook(SDangLook::Finished);
            SetSDMsgTips(1);
            pushMsg(kMsgSweepFinished);
            return;
        case 1:
            s.sDang.bycopynum = msg.bycopynum();
            // A refused sweep puts the box back to layer 0 even when the sweep screen is closed,
            // so a later opening does not start from the former layer. The message and the button
            // action need the screen.
            s.sDang.layerNo = 0;
            if (getSDangMainNode()) {
                pushMsg(kMsgSweepRefused);
                Click_SDang_Btn();
            }
            return;
        case 2:
            if (!getSDangMainNode()) return;
            Click_SDang_Btn();
            pushMsg(kMsgSweepNeedTop);
            return;
        default: return;
    }
}

// Registers the enter button's action by layout and button as well as the reply handlers by name.
// It uses enterPressed itself, so a press arriving this way passes the same pavilion and tower
// checks as a tap.
void loadMainFuBenEnterModule() {
    Res_Btns_CallFuns(kEnterLayout, kEnterButton, [](engine::Widget*, int) { enterPressed(); });
    registerHandler("CallBack_20_2", CallBack_20_2);
    registerHandler("CallBack_20_43", CallBack_20_43);
    registerHandler("CallBack_7_64", CallBack_7_64);
}

// Returns the stored state to its initial values: type, callback, ticket count, sweep choice and
// rewards. It does not close the dialog, and the page records belong to InstanceData and are not
// touched.
void resetMainFuBenEnter() {
    state() = EnterState();
    First_In = false;
}

}  // namespace client
