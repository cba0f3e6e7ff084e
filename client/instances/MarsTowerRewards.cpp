/*
 * Turns table rows and server replies into three reward screens, each held by a function-local
 * ScreenSlot and opened only while it is not already open. The two lists get a vector built from a
 * data table and a ListItemModule that fills a row from it by 1-based index. Tapping a claim
 * button stores the floor and sends 19-76; a successful 19-77 opens the popup with the items and
 * switches that floor's row to claimed. Both lists are cleared before their page closes.
 */
#include "client/instances/MarsTowerRewards.h"

#include <algorithm>

#include "about_pet_3.pb.h"
#include "client/effects/Animation.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/instances/BossText.h"
#include "client/instances/MarsTower.h"
#include "client/items/ItemIcons.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kLockedMark = "res/UIEditor/zerarurezudare/mission/TTT_13.png";
constexpr const char* kSweepTitle = "res/UIEditor/zerarurezudare/zhanshenta/zs_15_2.png";
constexpr const char* kClaimEffect = "Effect_Action/44072";
constexpr const char* kOtherBand = "res/UIEditor/zerarurezudare/dengru/LOGO 700x350.png";
const char* const kMedals[] = {"res/UIEditor/zerarurezudare/daohu/hu_27.png",
                               "res/UIEditor/zerarurezudare/daohu/hu_27_2.png",
                               "res/UIEditor/zerarurezudare/daohu/hu_27_3.png"};
constexpr int kClaimBase = 184000;
constexpr float kItemGap = 5, kNarrowed = 0.8f;

SlotOptions options(const char* what) {
    return {.logTag = kTag, .missing = SlotMissingLine::isMissing(what), .tap = {.enableTouch = true}};
}
ScreenSlot& floorPage() {
    static ScreenSlot slot(kFloorAwardLayout, options("floor-reward widget"));
    return slot;
}
ScreenSlot& getPage() {
    static ScreenSlot slot(kGetAwardLayout, options("reward popup widget"));
    return slot;
}
ScreenSlot& rankPage() {
    static ScreenSlot slot(kRankAwardLayout, options("rank-reward widget"));
    return slot;
}

// The floor the last claim asked for, whose row the success redraws.
std::optional<int64_t>& claimedFloor() {
    // Empty until a claim is tapped and again after resetMarsTowerRewards; a success arriving
    // while it is empty redraws no row.
    static std::optional<int64_t> floor;
    return floor;
}

engine::Node* part(engine::Node* row, int tag, const char* layout) { return FindWidByTag(row, tag, layout); }

// An item cell with its count as the table writes it.
engine::Ref<engine::ImageView> countedCell(int64_t id, const std::string& count) {
    engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(id);
    if (!cell) return nullptr;
    if (engine::Ref<engine::Text> label = engine::Text::create(count, "Arial", 18)) {
        label->setName("count");
        label->setPosition({cell->getContentSize().width / 2, 0});
        cell->addChild(label.get());
    }
    return cell;
}

// "id<inner>count" pairs joined by outer; malformed pairs are logged and skipped.
std::vector<std::pair<int64_t, std::string>> pairs(const std::string& text, const char* outer, const char* inner) {
    std::vector<std::pair<int64_t, std::string>> out;
    // Empty text and "0" both mean no reward, so neither reaches the malformed-pair warning.
    if (text.empty() || text == "0") return out;
    for (const std::string& piece : Split(text, outer)) {
        const std::vector<std::string> parts = Split(piece, inner);
        // With "|" and "-", "1001-5|1002-10" gives {1001, "5"} and {1002, "10"}; a piece such as
        // "1001" has one part and is skipped. Only the id is parsed, the count stays text.
        const std::optional<int64_t> id = parts.size() == 2 ? bossNumber(parts[0]) : std::nullopt;
        if (!id) {
            engine::logWarn(kTag, "war-god tower: reward \"", piece, "\" is no item and count");
            continue;
        }
        out.emplace_back(*id, parts[1]);
    }
    return out;
}

// Switches a drawn row to its claimed look without refilling it: the effect is taken off the
// button, the button hidden and the mark shown.
void showClaimed(engine::Node* row) {
    if (engine::Node* claim = part(row, kFloorRowClaim, kFloorAwardRowLayout)) {
        claim->removeChildByTag(kFloorRowClaimEffect);
        claim->setVisible(false);
    }
    if (engine::Node* mark = part(row, kFloorRowMark, kFloorAwardRowLayout)) mark->setVisible(true);
}

// The floor-reward rows.

void fillFloorRow(engine::Widget* row, int index);
// The module is given fillFloorRow, and fillFloorRow reads its entries back through
// floorRows().data(); the declaration above breaks that circle.
ListItemModule& floorRows() {
    static ListItemModule module(kFloorAwardRowLayout, fillFloorRow);
    return module;
}

void fillFloorRow(engine::Widget* row, int index) {
    // Bound while filling, so the 19-77 handler is in place before this row's button can send its
    // claim.
    bindMsg(19, 77, CallBack_19_77, {"CallBack_19_77", "instances"});
    fitRowToBackground(row);
    const auto* data = floorRows().data().get<MarsTower_AwardEntry>();
    // Row indexes count from 1: index 1 reads entry 0, and with 5 entries index 6 returns before
    // any text is set.
    if (!data || index < 1 || index > static_cast<int>(data->size())) return;
    const MarsTower_AwardEntry& e = (*data)[static_cast<size_t>(index - 1)];
    row->setName(std::to_string(e.floor));
    if (auto* number = dynamic_cast<engine::Text*>(part(row, kFloorRowNumber, kFloorAwardRowLayout)))
        number->setString(std::to_string(e.floor));
    auto* claim = dynamic_cast<engine::Widget*>(part(row, kFloorRowClaim, kFloorAwardRowLayout));
    auto* mark = dynamic_cast<engine::ImageView*>(part(row, kFloorRowMark, kFloorAwardRowLayout));
    if (claim) {
        // If the row is filled again, the old effect must go first, or a second one would sit on
        // top of it.
        claim->removeChildByTag(kFloorRowClaimEffect);
        claim->setVisible(e.get == 1);
        if (e.get == 1) {
            if (engine::Ref<engine::Layout> effect =
                    loadAnimation_Plus(kClaimEffect, 0.5, 0.5, -1, {}, AnimationOwner(1))) {
                effect->setTag(kFloorRowClaimEffect);
                effect->setPosition({claim->getContentSize().width / 2, claim->getContentSize().height / 2});
                claim->addChild(effect.get());
            }
            // Copied because the handler runs later, when e may refer to an entry that a refreshed
            // list has replaced.
            const int64_t floor = e.floor;
            ScreenSlot::bindTap(claim, [floor] {
                // Remembered before sending: CallBack_19_77 takes the floor from here, not from
                // the reply.
                claimedFloor() = floor;
                netData::stBattleTowerFloorRwd ask;
                ask.set_nfloor(static_cast<int32_t>(floor));
                send_msg(make_cmd(19, 76), ask);
            }, {.enableTouch = true});
        }
    }
    if (mark) {
        // Button and mark exclude each other: state 1 shows the button, states 2 and 3 the mark.
        mark->setVisible(e.get != 1);
        if (e.get == 3) mark->loadTexture(kLockedMark);
    }
    if (auto* items = dynamic_cast<engine::ListView*>(part(row, kFloorRowItems, kFloorAwardRowLayout))) {
        items->setDirection(engine::ScrollDirection::Horizontal);
        items->setItemsMargin(kItemGap);
        items->removeAllItems();
        for (const auto& [id, count] : pairs(e.floorAward, "|", "-")) {
            if (engine::Ref<engine::ImageView> cell = countedCell(id, count)) {
                cell->setAnchorPoint({0, 0});
                items->pushBackCustomItem(cell.get());
            }
        }
        items->refreshView();
    }
}

// The rank-reward rows.

void fillRankRow(engine::Widget* row, int index);
ListItemModule& rankRows() {
    static ListItemModule module(kRankAwardRowLayout, fillRankRow);
    return module;
}

// A missing label is skipped. The x scale is written on each update, so a label that showed "100"
// at 0.8 returns to 1 when refilled with "20".
void setLabel(engine::Node* row, int tag, const std::string& text, bool shown = true) {
    auto* label = dynamic_cast<engine::Text*>(part(row, tag, kRankAwardRowLayout));
    if (!label) return;
    label->setVisible(shown);
    label->setString(text);
    // Three digits and more are narrowed to fit their place.
    label->setScaleX(text.size() >= 3 ? kNarrowed : 1.0f);
}

// Ranks 1 to 3 get a medal and a single number; other rows get a common picture and either one
// number or a range. Both branches set the picture, all three labels and the range widget, so a
// refilled row keeps nothing from its previous band.
void fillRankRow(engine::Widget* row, int index) {
    fitRowToBackground(row);
    const auto* data = rankRows().data().get<MarsTower_RankAwardEntry>();
    if (!data || index < 1 || index > static_cast<int>(data->size())) return;
    const MarsTower_RankAwardEntry& e = (*data)[static_cast<size_t>(index - 1)];
    auto* medal = dynamic_cast<engine::ImageView*>(part(row, kRankRowMedal, kRankAwardRowLayout));
    engine::Node* range = part(row, kRankRowRange, kRankAwardRowLayout);
    // Only rankMin is tested, and these bounds also keep the index into kMedals within 0 to 2.
    if (e.rankMin >= 1 && e.rankMin <= 3) {
        if (medal) medal->loadTexture(kMedals[e.rankMin - 1]);
        setLabel(row, kRankRowNumber, std::to_string(e.rankMin));
        setLabel(row, kRankRowMin, "", false);
        setLabel(row, kRankRowMax, "", false);
        if (range) range->setVisible(false);
    } else {
        if (medal) medal->loadTexture(kOtherBand);
        // A band of 4 to 10 shows "4" and "10" with the range widget and hides the single number;
        // 11 to 11 shows only "11".
        const bool band = e.rankMin != e.rankMax;
        setLabel(row, kRankRowNumber, std::to_string(e.rankMin), !band);
        setLabel(row, kRankRowMin, std::to_string(e.rankMin), band);
        setLabel(row, kRankRowMax, std::to_string(e.rankMax), band);
        if (range) range->setVisible(band);
    }
    // Rank rewards use other separators than floor rewards: "1001,5;1002,10" is two items.
    const auto items = pairs(e.rankAward, ";", ",");
    if (static_cast<int>(items.size()) > kRankRowSlots)
        engine::logWarn(kTag, "war-god tower: rank band ", e.rankMin, " has ", items.size(), " rewards; ",
                        kRankRowSlots, " shown");
    for (int k = 0; k < kRankRowSlots; ++k) {
        engine::Node* slot = part(row, kRankRowSlot1 + k, kRankAwardRowLayout);
        if (!slot) continue;
        // The old cell is removed before the count check, so a row refilled for a band with fewer
        // rewards shows no leftovers.
        slot->removeChildByTag(1);
        if (k >= static_cast<int>(items.size())) continue;
        if (engine::Ref<engine::ImageView> cell = countedCell(items[static_cast<size_t>(k)].first, items[static_cast<size_t>(k)].second)) {
            cell->setTag(1);
            slot->addChild(cell.get());
        }
    }
}

}  // namespace

// Builds one entry per table floor that has a reward, in table order. The height test comes first:
// with returnRewardFloor() at 20, floor 25 is state 3 whatever marsTowerClaimed says, while floor
// 20 is 2 if claimed and 1 if not.
std::vector<MarsTower_AwardEntry> initAwardInfo() {
    std::vector<MarsTower_AwardEntry> out;
    const DataTable* table = findDataTable(kMarsTowerTable);
    if (!table) return out;
    for (const auto& [floor, row] : table->rows) {
        const std::string award = row.text("FloorReward");
        if (award.empty() || award == "0") continue;
        const int get = floor > returnRewardFloor() ? 3 : (marsTowerClaimed(floor) == 1 ? 2 : 1);
        out.push_back({floor, award, get});
    }
    return out;
}

// Null means either that the list is already open or that the page could not be opened; otherwise
// texts and rows are filled before the root is returned.
engine::Node* UI_MarsTowerFloorAwardView() {
    if (floorPage().isOpen()) return nullptr;
    engine::Node* root = floorPage().open("no floor-reward list");
    if (!root) return nullptr;
    floorPage().onTap(kFloorAwardClose, CloseUI_MarsTowerFloorAwardView);
    InitUI_MarsTowerFloorAwardView();
    return root;
}

void InitUI_MarsTowerFloorAwardView() {
    if (!floorPage().isOpen()) return;
    if (auto* line = floorPage().find<engine::Text>(kFloorAwardLine)) line->setString("可领取最高通关层数以下所有层的奖励，");
    if (auto* best = floorPage().find<engine::Text>(kFloorAwardBest)) {
        const int64_t top = getTopFloor();
        best->setString("当前最高通关层数：" + (top != 0 ? std::to_string(top) : std::string("暂无")));
    }
    if (auto* list = floorPage().need<engine::Widget>(kFloorAwardList))
        MMR_ListView_Plus(list, ListView_MarsTowerFloorAwardItem, 1, ListData(initAwardInfo()), 0, 1, 0.0f);
}

// Rebuilds the entries from the table and the current claim state, so floors claimed or reached
// since opening change their state.
void UpdateUI_MarsTowerFloorAwardView() {
    if (!floorPage().isOpen()) return;
    if (auto* list = floorPage().find<engine::Widget>(kFloorAwardList)) MMR_ListView_Update(list, ListData(initAwardInfo()));
    if (auto* best = floorPage().find<engine::Text>(kFloorAwardBest)) {
        const int64_t top = getTopFloor();
        best->setString("当前最高通关层数：" + (top != 0 ? std::to_string(top) : std::string("暂无")));
    }
}

// The list view is cleared while the page can still find its widget, so this must come before
// close().
void CloseUI_MarsTowerFloorAwardView() {
    if (!floorPage().isOpen()) return;
    if (auto* list = floorPage().find<engine::Widget>(kFloorAwardList)) Cls_MMR_ListView(list);
    floorPage().close();
}

void SetVisibleUI_MarsTowerFloorAwardView(bool visible) { floorPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_MarsTowerFloorAwardView() { return floorPage().visible(); }
engine::Node* getMarsTowerFloorAwardNode() { return floorPage().root(); }
ListView_ItemFUNs ListView_MarsTowerFloorAwardItem() { return floorRows().functions(); }

// A nonzero code shows a message and stops, so no popup opens and no row changes. On success the
// popup gets the items, the tower screen is updated, and then the claimed floor's row is redrawn.
void CallBack_19_77(const netData::stBattleTowerFloorRwdRet& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kClaimBase, msg.thecode()));
        return;
    }
    MarsTowerItems items;
    for (const auto& item : msg.itemrwd()) items.emplace_back(item.itemid(), item.itemcount());
    PushUI(UI_MarsTowerGetFloorAward(items, false));
    UpdateUI_MarsTower();
    if (!claimedFloor()) return;
    const auto* data = floorRows().data().get<MarsTower_AwardEntry>();
    for (int k = 0; data && k < static_cast<int>(data->size()); ++k) {
        if ((*data)[static_cast<size_t>(k)].floor != *claimedFloor()) continue;
        // Entry k is row k + 1; a row that is not cached has nothing drawn to change.
        if (engine::Widget* row = floorRows().cachedRow(k + 1)) showClaimed(row);
    }
}

engine::Node* UI_MarsTowerGetFloorAward(const MarsTowerItems& items, bool fromSweep) {
    if (getPage().isOpen()) return nullptr;
    engine::Node* root = getPage().open("no obtained-rewards popup");
    if (!root) return nullptr;
    getPage().onTap(kGetAwardClose, CloseUI_MarsTowerGetFloorAward);
    if (fromSweep) {
        if (auto* title = getPage().find<engine::ImageView>(kGetAwardTitle)) title->loadTexture(kSweepTitle);
    }
    if (static_cast<int>(items.size()) > kGetAwardSlots)
        engine::logWarn(kTag, "war-god tower: ", items.size(), " rewards for ", kGetAwardSlots, " slots");
    for (int k = 0; k < kGetAwardSlots && k < static_cast<int>(items.size()); ++k) {
        const auto& [id, count] = items[static_cast<size_t>(k)];
        engine::Node* slot = getPage().find(kGetAwardSlot1 + k);
        // An item without a positive id and count still uses up its slot: if the second of three
        // has count 0, the second slot stays empty and the third item goes in the third.
        if (!slot || id <= 0 || count <= 0) continue;
        if (engine::Ref<engine::ImageView> cell = countedCell(id, Return_BigNum(static_cast<double>(count)))) {
            cell->setTag(1);
            slot->addChild(cell.get());
        }
    }
    return root;
}

void CloseUI_MarsTowerGetFloorAward() { getPage().close(); }
engine::Node* getMarsTowerGetAwardNode() { return getPage().root(); }

// The table's row order need not follow the ranks, so bands are sorted by rankMin; the sort is
// stable, so bands with equal rankMin keep their table order.
std::vector<MarsTower_RankAwardEntry> initRankAwardData() {
    std::vector<MarsTower_RankAwardEntry> out;
    const DataTable* table = findDataTable(kRankAwardTable);
    if (!table) return out;
    for (const auto& [id, row] : table->rows)
        out.push_back({row.integer("RankMin"), row.integer("RankMax"), row.text("RankReward")});
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.rankMin < b.rankMin; });
    return out;
}

engine::Node* UI_MarsTowerRankAward() {
    if (rankPage().isOpen()) return nullptr;
    engine::Node* root = rankPage().open("no rank-reward list");
    if (!root) return nullptr;
    rankPage().onTap(kRankAwardClose, CloseUI_MarsTowerRankAward);
    if (auto* line = rankPage().find<engine::Text>(kRankAwardLine)) line->setString("排名奖励在每周六晚24点自动通过邮件发放");
    if (auto* list = rankPage().need<engine::Widget>(kRankAwardList))
        MMR_ListView_Plus(list, ListView_MarsTowerRankAwardItem, 1, ListData(initRankAwardData()), 0, 1, 0.0f);
    return root;
}

void CloseUI_MarsTowerRankAward() {
    if (!rankPage().isOpen()) return;
    if (auto* list = rankPage().find<engine::Widget>(kRankAwardList)) Cls_MMR_ListView(list);
    rankPage().close();
}

void SetVisibleUI_MarsTowerRankAward(bool visible) { rankPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_MarsTowerRankAward() { return rankPage().visible(); }
engine::Node* getMarsTowerRankAwardNode() { return rankPage().root(); }
ListView_ItemFUNs ListView_MarsTowerRankAwardItem() { return rankRows().functions(); }

// These names and types must agree with what initRankAwardData reads: the two ranks as integers,
// the reward as text for pairs to split.
void declareMarsTowerRankTable() {
    declareTableFields(kRankAwardTable, {{"RankMin", FieldType::Integer},
                                         {"RankMax", FieldType::Integer},
                                         {"RankReward", FieldType::Text}});
}

void resetMarsTowerRewards() { claimedFloor().reset(); }

}  // namespace client
