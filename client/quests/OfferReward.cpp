/*
 * Keeps the daily bounty's quests and tiers and shows them in two screens, a list of tiers and the
 * detail of one tier. Tiers are built once from the bounty table. Each 9-52 message then updates
 * the kept quests and recounts the tiers, and the result goes to the red dot, the list rows and
 * the open detail. Tapping a tier row opens the detail for that tier's value, and its claim button
 * sends 9-53 with the same value. The reply to 9-53 just shows a message, since claimed flags are
 * taken from the mask in 9-52.
 */
#include "client/quests/OfferReward.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "about_logic_4.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/quests/QuestScreenHooks.h"
#include "client/quests/QuestTables.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
// Source of both the tiers (distinct dwQuality values, rewards, images) and the texts and icons of
// single quests, which are looked up by id.
constexpr const char* kTable = "mydb_WantedQuest_tbl";
constexpr const char* kListLayout = "每日悬赏01";
constexpr const char* kRowLayout = "每日悬赏02";
constexpr const char* kDetailLayout = "每日悬赏03";
constexpr const char* kQuestRowLayout = "每日悬赏04";
constexpr const char* kTierImages = "res/UIEditor/zerarurezudare/xuanshang/";
constexpr const char* kIconFrame = "res/UIEditor/zerarurezudare/beibao/gezi_4.png";
constexpr const char* kIcons = "res/img/icon/";
constexpr const char* kTierEffect = "Effect_Action/xs_01";
constexpr int kScreenOwner = 1;
constexpr int kCmdFamily = 9;
constexpr int kClaimCmd = 53;

// Tier list.
constexpr int kListClose = 19718;
constexpr int kListView = 53497;
constexpr int kListIndicator = 39921;
// Tier row.
constexpr int kRowImage = 64685;
constexpr int kRowClaimed = 53173;
constexpr int kRowComplete = 52915;
constexpr int kRowProgress = 28310;
constexpr int kRowButton = 21711;
// Tier detail.
constexpr int kDetailClose = 39407;
constexpr int kDetailHelp = 745;
constexpr int kDetailClaim = 33489;
constexpr int kDetailClaimLook = 34964;
constexpr int kDetailClaimable = 34055;
constexpr int kDetailClaimed = 770;
constexpr int kFirstRewardSlot = 11;
// With the first slot at 11, the rewards go to tags 11 to 15; a sixth reward of a tier is not
// shown.
constexpr int kRewardSlots = 5;
constexpr int kQuestPlace = 23416;
constexpr float kQuestMargin = 5;
// Quest row.
constexpr int kQuestIconHolder = 4861;
constexpr int kQuestDesc = 61338;
constexpr int kQuestProgress = 6999;
constexpr int kQuestName = 17082;
constexpr int kQuestIconTag = 777;
// The grey tint of a claim button that cannot be used yet (178.5 on each channel).
constexpr engine::Color3B kGreyTint{178, 178, 178};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kRed{252, 0, 0};
constexpr engine::Color3B kGreen{22, 210, 53};
// Where the tier-complete effect plays: the middle of the design area, above the centre.
constexpr float kEffectRaise = 120;

// Everything that resetOfferReward puts back by assigning a fresh State. The screens, the quest
// list widget and the red dot listener are held outside it.
struct State {
    // Set on the first attempt to build the tiers, even when the table is absent, so the attempt
    // and its warning are not repeated before a reset.
    bool tiersBuilt = false;
    std::vector<OfferReward_Tier_Data> tiers;
    std::vector<OfferRewardQuest> quests;
    bool redDot = false;
    // The detail's value and the tiers it was last given (none before the first 9-52).
    int64_t detailValue = 0;
    std::optional<std::vector<OfferReward_Tier_Data>> detailTiers;
};

State& state() {
    static State s;
    return s;
}

// Kept apart from State so that a reset does not drop the registered listener.
std::function<void(bool)>& redDotListener() {
    static std::function<void(bool)> listener;
    return listener;
}

ScreenSlot& listSlot() {
    static ScreenSlot slot(kListLayout, {.logTag = kTag});
    return slot;
}

ScreenSlot& detailSlot() {
    static ScreenSlot slot(kDetailLayout, {.logTag = kTag});
    return slot;
}

// Declared ahead because rowModule needs the function to build its module, while the function's
// body reads its data back from rowModule.
void fillTierRow(engine::Widget* row, int entry);

ListItemModule& rowModule() {
    static ListItemModule module(kRowLayout, fillTierRow);
    return module;
}

using QuestList = AutoListViewHandler<OfferRewardQuest>;
// Null while no quest list exists. UpdateUI_OfferReward_Tar takes null as the sign to build one,
// so closing the detail has to reset it.
std::unique_ptr<QuestList>& questList() {
    static std::unique_ptr<QuestList> list;
    return list;
}

// Tests one bit by remainder, for a value that is a power of two. Mask 6 with value 2 gives 6 % 4
// = 2, which is at least 2, so the bit is set; with value 1 it gives 6 % 2 = 0, so it is not. A
// value of zero or less yields false before any division.
bool hasBit(int64_t mask, int64_t value) { return value > 0 && mask % (2 * value) >= value; }

// The bit for the tier at zero-based position k. The one is 64 bits wide so that shifts past 31
// work; callers must bound k themselves.
int64_t tierBit(size_t k) { return int64_t{1} << k; }

void setVisible(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A null node or one that is not a Text is skipped, because the cast then yields null. Without a
// colour the label keeps the one it has.
void setText(engine::Node* node, const std::string& text, std::optional<engine::Color3B> colour = {}) {
    auto* label = dynamic_cast<engine::Text*>(node);
    if (!label) return;
    label->setString(text);
    if (colour) label->setColor(*colour);
}

std::string fontRun(std::string_view colour) {
    return "</F01,20," + std::string(colour) + ",noneF/>";
}

// Stores the value before telling the listener, so a listener that asks getOfferRewardRedDot sees
// the new state. The listener is called on every update, also when the value has not changed.
void setRedDot(bool on) {
    state().redDot = on;
    if (redDotListener()) redDotListener()(on);
}

// Counts every tier again from the kept quests and the claimed mask.
void recount(int64_t claimedMask) {
    State& s = state();
    for (size_t k = 0; k < s.tiers.size(); ++k) {
        OfferReward_Tier_Data& tier = s.tiers[k];
        // Bit k of the mask belongs to the tier at position k of the sorted list: mask 5 marks the
        // first and third tiers as claimed. The bound is tested first, so no shift goes beyond the
        // mask's 32 bits.
        tier.bGet = k < 32 && (claimedMask & tierBit(k)) != 0;
        // Both counts start from zero because the loop below adds to them; otherwise each message
        // would add to the last one's totals.
        tier.dwCurrTimes = 0;
        tier.dwTotalTimes = 0;
    }
    for (const OfferRewardQuest& quest : s.quests) {
        // A quest can count for several tiers: dwQuality 5 adds it to the first and third. This
        // goes by position while tierQuests tests the tier's value, and the two agree as long as
        // the sorted values run 1, 2, 4 and so on. The limit of 62 keeps the shift within a signed
        // 64-bit number.
        for (size_t k = 0; k < s.tiers.size() && k < 62; ++k) {
            if ((quest.dwQuality & tierBit(k)) == 0) continue;
            ++s.tiers[k].dwTotalTimes;
            if (quest.done()) ++s.tiers[k].dwCurrTimes;
        }
    }
}

// The counts here are numbers of quests, not of repetitions within a quest: a tier with three
// quests needs all three done. Once claimed, a tier no longer qualifies.
bool claimable(const OfferReward_Tier_Data& tier) {
    return !tier.bGet && tier.dwCurrTimes >= tier.dwTotalTimes;
}

void playTierEffect() {
    engine::Node* overlay = questScreenHooks().effectOverlay();
    if (!overlay) return;
    engine::Ref<engine::Node> effect = loadAnimation_Plus_s(
        std::string(kTierEffect), std::nullopt, std::nullopt, 0.0, {},
        AnimationOwner(int64_t{kScreenOwner}));
    if (!effect) return;
    // Half the visible width less the side margin: the middle of the 960-wide design area.
    const float margin = (visibleSize.width - 960) / 2;
    // The two halves of the width cancel, so x comes out as 480 on any screen: at width 1136 the
    // margin is 88 and 568 - 88 = 480. The height does follow the screen: 640 gives 320 + 120 =
    // 440.
    effect->setPosition(visibleSize.width / 2 - margin, visibleSize.height / 2 + kEffectRaise);
    overlay->addChild(effect.get());
}

// ---- tier rows ----

void fillTierRow(engine::Widget* row, int entry) {
    // Rows draw from the data last handed to the row module, not from state(), so new tiers must
    // be given to the module before a row is updated.
    const std::vector<OfferReward_Tier_Data>* tiers =
        rowModule().data().get<OfferReward_Tier_Data>();
    // Entries count from 1, hence the subtraction below. An entry past the end leaves the row as
    // it is.
    if (!tiers || entry < 1 || entry > static_cast<int>(tiers->size())) return;
    const OfferReward_Tier_Data& tier = (*tiers)[static_cast<size_t>(entry - 1)];
    if (auto* image = dynamic_cast<engine::ImageView*>(FindWidByTagEx(row, kRowImage))) {
        image->loadTexture(kTierImages + tier.rewardIcon + ".png");
    }
    // Requiring a count above zero keeps a tier without counted quests, as before the first 9-52,
    // out of the complete look; it shows progress 0/0 instead. Claimed, complete and progress
    // exclude one another.
    const bool complete = !tier.bGet && tier.dwCurrTimes > 0 && tier.dwCurrTimes == tier.dwTotalTimes;
    setVisible(FindWidByTagEx(row, kRowClaimed), tier.bGet);
    setVisible(FindWidByTagEx(row, kRowComplete), complete);
    engine::Node* progress = FindWidByTagEx(row, kRowProgress);
    setVisible(progress, !tier.bGet && !complete);
    if (progress && !tier.bGet && !complete) {
        MMR_EditRichText_Plus(progress,
                              fontRun(g_rich_color.PaleGold) + "当前进度" +
                                  fontRun(g_rich_color.Red) + "(" +
                                  std::to_string(tier.dwCurrTimes) + "/" +
                                  std::to_string(tier.dwTotalTimes) + ")",
                              "居中");
    }
    if (auto* button = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kRowButton))) {
        // Copied into the tap handler by value, because the tier reference points into a list that
        // the next data update may replace.
        const int64_t value = tier.dwQuality;
        button->setName(std::to_string(value));
        ScreenSlot::bindTap(button, [value] { PushUI(UI_OfferReward_Tar(value)); },
                            {.enableTouch = true});
    }
}

// ---- tier detail ----

void fillQuestIcon(engine::Widget* row, const DataRow& table) {
    auto* holder = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kQuestIconHolder));
    if (!holder) return;
    // A row can be filled again on refresh, so the icon from the previous fill is taken out by its
    // tag first; otherwise frames would pile up.
    holder->removeChildByTag(kQuestIconTag);
    engine::Ref<engine::ImageView> frame = engine::ImageView::create(kIconFrame);
    if (!frame) return;
    const engine::Size size = holder->getContentSize();
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(size.width / 2, size.height / 2);
    frame->setTag(kQuestIconTag);
    engine::Ref<engine::ImageView> icon =
        engine::ImageView::create(kIcons + std::to_string(table.integer("EventIcon")) + ".png");
    // When the icon image cannot be created, the empty frame is still shown. The icon is a child
    // of the frame, so its position is measured within the frame.
    if (icon) {
        const engine::Size f = frame->getContentSize();
        icon->setAnchorPoint({0.5f, 0.5f});
        icon->setPosition(f.width / 2, f.height / 2);
        frame->addChild(icon.get());
    }
    holder->addChild(frame.get());
}

engine::Widget* fillQuestRow(engine::Widget* row, const OfferRewardQuest& quest) {
    const DataRow* table = questRow(kTable, quest.dwID);
    // A quest the table does not know still returns its row, with the layout's own texts, and the
    // rest of the list is unaffected.
    if (!table) {
        engine::logWarn(kTag, "daily bounty quest ", quest.dwID, " has no row in ", kTable,
                        "; its row stays as loaded");
        return row;
    }
    fillQuestIcon(row, *table);
    if (engine::Node* desc = FindWidByTagEx(row, kQuestDesc)) {
        MMR_EditRichText_Plus(desc, table->text("szDescption"), "左对齐");
    }
    setText(FindWidByTagEx(row, kQuestName), table->text("ThingsName"));
    const bool done = quest.dwCurrTimes >= quest.dwTotalTimes;
    setText(FindWidByTagEx(row, kQuestProgress),
            std::to_string(quest.dwCurrTimes) + "/" + std::to_string(quest.dwTotalTimes),
            done ? kGreen : kRed);
    return row;
}

// The quest is not needed here: all rows start from the same layout, and fillQuestRow puts the
// quest's data in.
engine::Ref<engine::Widget> makeQuestRow(const OfferRewardQuest&) {
    return engine::Ref<engine::Widget>(LoadUI(kQuestRowLayout).get());
}

std::vector<OfferRewardQuest> tierQuests(int64_t value) {
    std::vector<OfferRewardQuest> out;
    for (const OfferRewardQuest& q : state().quests) {
        if (hasBit(q.dwQuality, value)) out.push_back(q);
    }
    auto order = [](const OfferRewardQuest& q) {
        const DataRow* row = questRow(kTable, q.dwID);
        // Quests without a table row get the largest possible key and so go last. The sort is
        // stable, so quests with equal sortId stay in the order in which they are kept.
        return row ? row->integer("sortId") : std::numeric_limits<int64_t>::max();
    };
    std::ranges::stable_sort(out, {}, order);
    return out;
}

void showClaimState(bool claimed, bool allDone) {
    ScreenSlot& d = detailSlot();
    auto* claim = d.find<engine::Widget>(kDetailClaim);
    engine::Node* look = d.find(kDetailClaimLook);
    setVisible(d.find(kDetailClaimed), claimed);
    // A claimed tier shows the claimed mark in place of the button, so the touch and tint steps
    // below do not matter and are left out.
    if (claimed) {
        setVisible(claim, false);
        setVisible(d.find(kDetailClaimable), false);
        return;
    }
    setVisible(claim, true);
    setVisible(d.find(kDetailClaimable), allDone);
    if (claim) claim->setTouchEnabled(allDone);
    // The cast gives both entries one type, as the braced list requires. Button and look change
    // together, and the bright branch undoes the grey one, since the last quest may be finished
    // while the detail is open.
    for (engine::Node* node : {static_cast<engine::Node*>(claim), look}) {
        if (!node) continue;
        if (allDone) {
            FUN_Shader_Close(node);
            node->setColor(kWhite);
        } else {
            FUN_Shader_HD(node);
            node->setColor(kGreyTint);
        }
    }
}

// Adds reward cells without removing earlier ones, so it belongs to opening the detail and not to
// its refresh, where cells would stack up.
void showDetailRewards(int64_t value) {
    const DataTable* table = findDataTable(kTable);
    if (!table) return;
    for (const auto& [id, row] : table->rows) {
        if (row.integer("dwQuality") != value) continue;
        const std::vector<RewardItem> items =
            parseRewardText(rewardText(row, "chItem"), RewardForm::Memoir);
        for (size_t i = 0; i < items.size() && i < kRewardSlots; ++i) {
            auto* slot = detailSlot().find<engine::Widget>(kFirstRewardSlot + static_cast<int>(i));
            if (!slot) continue;
            engine::Ref<engine::Widget> cell =
                questScreenHooks().rewardCell(items[i].itemId, items[i].count);
            if (!cell) continue;
            const engine::Size size = slot->getContentSize();
            cell->setAnchorPoint({0.5f, 0.5f});
            cell->setPosition(size.width / 2, size.height / 2);
            slot->addChild(cell.get());
        }
        // The first table row with this tier value supplies the rewards; further rows of the same
        // tier are not read.
        return;
    }
}

}  // namespace

QuestScreenHooks& questScreenHooks() {
    static QuestScreenHooks hooks;
    return hooks;
}

// Hands out the live list. A change made through it does not reach the tier counts or the red dot
// until the next 9-52 recounts them.
std::vector<OfferRewardQuest>& g_GetOR_QualityData() { return state().quests; }
const std::vector<OfferReward_Tier_Data>& offerRewardTiers() { return state().tiers; }

void buildOfferRewardTiers() {
    State& s = state();
    if (s.tiersBuilt) return;
    s.tiersBuilt = true;
    const DataTable* table = findDataTable(kTable);
    if (!table) {
        engine::logWarn(kTag, kTable, " is not loaded; the daily bounty has no tiers");
        return;
    }
    for (const auto& [id, row] : table->rows) {
        const int64_t value = row.integer("dwQuality");
        if (value == 0) continue;
        // Many quest rows can share one tier value. The first in table order creates the tier and
        // sets its rewards and image; later ones are passed over.
        if (std::ranges::any_of(s.tiers, [value](const auto& t) { return t.dwQuality == value; })) {
            continue;
        }
        OfferReward_Tier_Data tier;
        tier.dwQuality = value;
        tier.chItem = rewardText(row, "chItem");
        tier.rewardIcon = row.text("rewardIcon");
        s.tiers.push_back(std::move(tier));
    }
    // The order carries meaning: recount matches mask bits to tiers by position, so values read as
    // 4, 1, 2 must end up as 1, 2, 4.
    std::ranges::sort(s.tiers, {}, &OfferReward_Tier_Data::dwQuality);
}

bool getOfferRewardRedDot() { return state().redDot; }
std::function<void(bool on)>& offerRewardRedDotListener() { return redDotListener(); }

void CallBack_9_52(const netData::stWantedQuestInfo& msg) {
    State& s = state();
    buildOfferRewardTiers();
    std::vector<OfferRewardQuest> incoming;
    for (const netData::stWantedSataus& e : msg.info()) {
        incoming.push_back({e.dwid(), e.dwquality(), e.dwcurrtimes(), e.dwtotaltimes()});
    }
    // Several entries replace the whole list, while a single entry updates or adds just that
    // quest. With no entries the quests stay, and the claimed mask is still applied below.
    if (incoming.size() > 1) {
        s.quests = incoming;
    } else if (incoming.size() == 1) {
        auto it = std::ranges::find(s.quests, incoming[0].dwID, &OfferRewardQuest::dwID);
        if (it != s.quests.end()) {
            *it = incoming[0];
        } else {
            s.quests.push_back(incoming[0]);
        }
    }
    // The cast keeps the low 32 bits as a non-negative number, so a value of -1 reaches recount as
    // 4294967295, with all 32 bits set.
    recount(static_cast<uint32_t>(msg.rewardinfo()));
    setRedDot(std::ranges::any_of(s.tiers, claimable));
    // The effect is tied to an update of one quest, so a full list with finished tiers does not
    // set it off. The comparison is for equality, so a quest that belongs to several tiers matches
    // none of their single values.
    if (incoming.size() == 1) {
        const int64_t mask = incoming[0].dwQuality;
        for (const OfferReward_Tier_Data& tier : s.tiers) {
            if (tier.dwQuality == mask && claimable(tier)) {
                playTierEffect();
                break;
            }
        }
    }
    // The row module must have the new tiers before the loop below, because the rows are refilled
    // from the module's data.
    SetDataUI_OfferReward_Element(s.tiers);
    if (listSlot().isOpen()) {
        for (int i = 1; i <= static_cast<int>(s.tiers.size()); ++i) UpdateUI_OfferReward_Element(i);
    }
    // Called even while the detail is closed: the tiers are stored there, and the next opening
    // shows them without waiting for another message.
    UpdateUI_OfferReward_Tar(s.tiers);
}

void CallBack_9_53(const netData::stWantedQuestReward& msg) {
    pushMsg(sysMsgIdOfCode(kOfferRewardClaimMsgBase, msg.errorcode()));
}

// Sends the tier's dwQuality value, not its position in the list. The request carries it as 32
// bits, so the value has to fit.
void SendMsg_9_53(int64_t tierValue) {
    netData::stWantedQuestReward request;
    request.set_dwquality(static_cast<int32_t>(tierValue));
    request.set_errorcode(0);
    send_msg(make_cmd(kCmdFamily, kClaimCmd), request);
}

// ---- tier list ----

engine::Node* UI_OfferReward() {
    if (const std::optional<int> msg = questScreenHooks().lockedMessage(kOfferRewardFunction)) {
        pushMsg(*msg);
        return nullptr;
    }
    if (listSlot().isOpen()) return nullptr;
    engine::Node* root = listSlot().open("no daily bounty list");
    // Leaving here keeps the full-screen mode off when the layout fails to open, so the mode is
    // switched on just for a screen that CloseUI_OfferReward can later switch off.
    if (!root) return nullptr;
    listSlot().onTap(kListClose, CloseUI_OfferReward, {.enableTouch = true});
    InitUI_OfferReward();
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_OfferReward() {
    // The list may be opened before any 9-52 has arrived; the tiers then come from the table
    // alone, with all counts at zero.
    buildOfferRewardTiers();
    auto* list = listSlot().need<engine::Widget>(kListView);
    if (!list) return;
    MMR_ListView_Plus(list, ListView_OfferReward_Element, 0, ListData(state().tiers), 0, 1, 0,
                      listSlot().find(kListIndicator));
}

void UpdateUI_OfferReward() {}

void CloseUI_OfferReward() {
    if (!listSlot().isOpen()) return;
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    // The list is cleared while its widget can still be found; after the slot closes, the lookup
    // by tag would have nothing to search.
    if (auto* list = listSlot().find<engine::Widget>(kListView)) Cls_MMR_ListView(list);
    listSlot().close();
}

void SetVisibleUI_OfferReward(bool visible) { listSlot().setVisible(visible); }
std::optional<bool> GetVisibleUI_OfferReward() { return listSlot().visible(); }

ListView_ItemFUNs ListView_OfferReward_Element() { return rowModule().functions(); }

engine::Widget* UI_OfferReward_Element(int index, bool circular) {
    return rowModule().create(index, circular);
}

// Refills a row in place if the module has it cached; for an index without a row nothing happens.
void InitUI_OfferReward_Element(int index) {
    if (engine::Widget* row = rowModule().cachedRow(index)) fillTierRow(row, index);
}

bool UpdateUI_OfferReward_Element(int index) { return rowModule().update(index); }

void SetDataUI_OfferReward_Element(const std::vector<OfferReward_Tier_Data>& tiers,
                                   std::optional<int> mode, std::optional<int> perItem,
                                   std::optional<float> spacing) {
    rowModule().setData(ListData(tiers), mode, perItem, spacing);
}

void CloseUI_OfferReward_Element() { rowModule().close(); }

// ---- tier detail ----

engine::Node* UI_OfferReward_Tar(int64_t tierValue) {
    if (detailSlot().isOpen()) return nullptr;
    engine::Node* root = detailSlot().open("no daily bounty detail");
    if (!root) return nullptr;
    detailSlot().onTap(kDetailClose, CloseUI_OfferReward_Tar, {.enableTouch = true});
    detailSlot().onTap(kDetailHelp, [] { PushUI(questScreenHooks().bountyTips()); },
                       {.enableTouch = true});
    detailSlot().onTap(kDetailClaim, [] { SendMsg_9_53(state().detailValue); });
    // Must be set before the fill below, which picks the quests, the claimed flag and the rewards
    // by this value. The claim button reads it at the moment of the tap.
    state().detailValue = tierValue;
    InitUI_OfferReward_Tar();
    return root;
}

void InitUI_OfferReward_Tar() {
    UpdateUI_OfferReward_Tar();
    showDetailRewards(state().detailValue);
}

void UpdateUI_OfferReward_Tar(std::optional<std::vector<OfferReward_Tier_Data>> tiers) {
    State& s = state();
    // Stored before the check for an open screen, so tiers that arrive while the detail is closed
    // are kept. A call without tiers redraws from the last ones given.
    if (tiers) s.detailTiers = std::move(tiers);
    if (!detailSlot().isOpen() || !s.detailTiers) return;
    const int64_t value = s.detailValue;
    auto tier = std::ranges::find(*s.detailTiers, value, &OfferReward_Tier_Data::dwQuality);
    const bool claimed = tier != s.detailTiers->end() && tier->bGet;
    std::vector<OfferRewardQuest> quests = tierQuests(value);
    // Counted before the list is moved into the view below, after which its contents can no longer
    // be relied on.
    const size_t done = static_cast<size_t>(std::ranges::count_if(quests, &OfferRewardQuest::done));
    const bool allDone = quests.size() <= done;
    std::unique_ptr<QuestList>& list = questList();
    // An existing list just gets the new quests; it is built on the first fill after opening. If
    // the detail opens before any tiers are known, the build waits for the first 9-52.
    if (list) {
        list->refresh_all_item(std::move(quests));
    } else if (auto* place = detailSlot().need<engine::Widget>(kQuestPlace)) {
        list = std::make_unique<QuestList>();
        list->set_items_margin(kQuestMargin);
        list->init(place, engine::ScrollDirection::Vertical, fillQuestRow, makeQuestRow,
                   std::move(quests));
    }
    showClaimState(claimed, allDone);
}

void CloseUI_OfferReward_Tar() {
    if (!detailSlot().isOpen()) return;
    // The list is released while the detail's widgets still exist, then reset so that the next
    // opening builds a new one on its own widget.
    if (questList()) {
        questList()->release();
        questList().reset();
    }
    detailSlot().close();
}

engine::Widget* offerRewardTarQuestRow(int entry) {
    return questList() ? questList()->get_active_item(entry) : nullptr;
}

void SetVisibleUI_OfferReward_Tar(bool visible) { detailSlot().setVisible(visible); }
std::optional<bool> GetVisibleUI_OfferReward_Tar() { return detailSlot().visible(); }

void loadOfferRewardModule() {
    registerHandler("CallBack_9_52", CallBack_9_52);
    registerHandler("CallBack_9_53", CallBack_9_53);
}

// Clearing the state also clears tiersBuilt, so the tiers are read from the table again at next
// use. The red dot goes off without a call to the listener, and the two screens are not closed
// here.
void resetOfferReward() {
    if (questList()) {
        questList()->release();
        questList().reset();
    }
    state() = {};
}

}  // namespace client
