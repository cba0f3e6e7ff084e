/*
 * Keeps one open gift box in a single shared state object and shows its stages as list rows with
 * up to four reward cells and a claim button. Opening finds the bag item and the stages first,
 * then opens the slot, fills the state and builds the list from it. A claim tap only sends a
 * request; the row changes when UpdateUI_GetGiftView marks the stage, which closes the screen or
 * schedules a redraw. Filling a row reads the shared progress and box kind, so the state must be
 * set before the list is built.
 */
#include "client/items/GiftView.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "client/effects/NodeLooks.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "client/items/BagDialogs.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemMsg.h"
#include "client/items/ItemStore.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "items";
constexpr const char* kStageTable = "mydb_jianglibaoxiang_tbl";
// Equals the length of kGiftRowHolderTags, which fillRow and flyRewards index up to this limit;
// raising it alone would read past that array.
constexpr size_t kMaxRewards = 4;

struct Gift {
    int64_t templateId = 0;
    int64_t itemId = 0;
    int64_t mask = 0;
    // The progress given on opening. A stage can be claimed once this is at or above the stage's
    // own value.
    int64_t value = 0;
    // Kept in ascending rewardLevel. The list shows stages[i] at position i + 1, and row lookups
    // depend on that.
    std::vector<GiftStage> stages;
    AutoListViewHandler<GiftStage> list;
    // The stages claimed since the frame's last redraw, whose rewards fly at that redraw.
    std::set<int64_t> flying;
};

Gift& gift() {
    static Gift g;
    // The held rows go with the frame's reset and the exit, as the screens' roots do.
    static ReleaseHook hook([] { g.list.release(); });
    return g;
}

ScreenSlot& slot() {
    static ScreenSlot s(kGiftViewLayout, {.logTag = kTag});
    return s;
}

// The first stage's type stands for the whole box, so the title and the requirement texts follow
// one kind. With no stages the result is 0, which equals none of the kinds in g_rewardType.
int boxType() { return gift().stages.empty() ? 0 : gift().stages.front().type; }

// The stack the claims name: the item of the last use request when it is this box in the
// bag, else the first bag record of the box.
std::optional<int64_t> giftItemOf(int64_t templateId) {
    const ItemList records = Item_GetItemByModelID(templateId);
    if (records.empty()) return std::nullopt;
    if (std::optional<int64_t> used = lastUseRequestItem()) {
        for (const Item_Data* r : records) {
            if (r->id == *used) return r->id;
        }
    }
    return records.front()->id;
}

std::vector<GiftStage> stagesOf(int64_t templateId, int64_t mask) {
    std::vector<GiftStage> out;
    const DataTable* table = findDataTable(kStageTable);
    if (!table) {
        engine::logError(kTag, "gift box: ", kStageTable, " is not loaded");
        return out;
    }
    // A box owns several rows, tied to it by nId and not by the row's key, so the whole table is
    // scanned.
    for (const auto& [id, row] : table->rows) {
        if (row.integer("nId") != templateId) continue;
        GiftStage stage;
        stage.rewardLevel = row.integer("rewardLevel");
        stage.type = static_cast<int>(row.integer("type"));
        stage.value = row.integer("value");
        stage.itemAndNum = row.text("itemAndNum");
        // Stage k is claimed when the bit of weight 2^(k-1) is set; any other bit says nothing.
        const int64_t bit = stage.rewardLevel - 1;
        // The range test keeps the shift within 0..62: a rewardLevel below 1 or above 63 reads as
        // unclaimed. With mask 5 (binary 101), stages 1 and 3 are claimed and stage 2 is not.
        stage.claimed = bit >= 0 && bit < 63 && ((mask >> bit) & 1) ? 1 : 0;
        out.push_back(std::move(stage));
    }
    // The stage order is set here and does not depend on the table's order; rows of equal
    // rewardLevel stay in the order they were read.
    std::stable_sort(out.begin(), out.end(), [](const GiftStage& a, const GiftStage& b) {
        return a.rewardLevel < b.rewardLevel;
    });
    return out;
}

// CGetGiftCell: one stage row from "礼包开启02" with its four reward cells.
engine::Ref<engine::Widget> createRow(const GiftStage&) {
    engine::Ref<engine::Layout> row = LoadUI(kGiftRowLayout);
    if (!row) {
        engine::logError(kTag, "gift box: the row layout \"", kGiftRowLayout, "\" is missing");
        return nullptr;
    }
    row->setContentSize({kGiftRowWidth, kGiftRowHeight});
    // The first holder's size centres the cells of all four holders, so the holders are taken to
    // be equally large.
    engine::Node* first = FindWidByTag(row.get(), kGiftRowHolderTags[0], kGiftRowLayout);
    const engine::Size box = first ? first->getContentSize() : engine::Size{};
    for (int holderTag : kGiftRowHolderTags) {
        engine::Node* holder = FindWidByTag(row.get(), holderTag, kGiftRowLayout);
        if (!holder) continue;
        // The cell is made once with the row. fillRow finds it again through cellIn and rewrites
        // it, so filling a row again adds no second cell.
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setScale(kGiftCellScale);
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setPosition({box.width / 2, box.height / 2});
        holder->addChild(cell.get());
    }
    if (auto* claim = dynamic_cast<engine::Widget*>(
            FindWidByTag(row.get(), kGiftRowClaimTag, kGiftRowLayout))) {
        claim->setTouchEnabled(true);
    }
    return row;
}

// Looks at direct children only. A null holder gives null, so a failed tag lookup can be passed
// straight in.
CBagCell* cellIn(engine::Node* holder) {
    if (!holder) return nullptr;
    for (const auto& child : holder->getChildren()) {
        if (auto* cell = dynamic_cast<CBagCell*>(child.get())) return cell;
    }
    return nullptr;
}

// Sets both the shown and the hidden state of each part, because a row is filled again after a
// claim and must not keep anything from its earlier filling.
engine::Widget* fillRow(engine::Widget* row, const GiftStage& stage) {
    const Gift& g = gift();
    row->setName(std::to_string(stage.rewardLevel));
    const auto rewards = giftRewards(stage.itemAndNum);
    for (size_t i = 0; i < kMaxRewards; ++i) {
        engine::Node* holder = FindWidByTag(row, kGiftRowHolderTags[i], kGiftRowLayout);
        if (!holder) continue;
        CBagCell* cell = cellIn(holder);
        // Holders past the stage's rewards are hidden: with two rewards, the third and fourth go.
        if (i >= rewards.size() || !cell) {
            holder->setVisible(false);
            continue;
        }
        const auto [templateId, count] = rewards[i];
        holder->setVisible(true);
        cell->setItem(templateId);
        cell->setTouchEvent();
        cell->setName(std::to_string(templateId));
        // The number appears only from 2 upwards; a single item shows its icon alone.
        cell->setNumVisible(count > 1);
        if (count > 1 && cell->num()) cell->num()->setString(std::to_string(count));
        cell->setLockVisible(false);
        if (cell->bind()) cell->bind()->setVisible(false);
    }
    if (auto* text = dynamic_cast<engine::Text*>(FindWidByTag(row, kGiftRowTextTag, kGiftRowLayout))) {
        text->setString(giftRequirementText(boxType(), stage.value));
        text->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    auto* claim = dynamic_cast<engine::Widget*>(FindWidByTag(row, kGiftRowClaimTag, kGiftRowLayout));
    engine::Node* stamp = FindWidByTag(row, kGiftRowStampTag, kGiftRowLayout);
    const bool claimed = stage.claimed == 1;
    if (stamp) stamp->setVisible(claimed);
    if (claim) {
        claim->setVisible(!claimed);
        // Progress 30 meets a stage value of 30 but not one of 31. A claimed stage hides the
        // button behind its stamp, while an unclaimed one that is not ready keeps it visible but
        // takes no touch.
        const bool ready = g.value >= stage.value;
        claim->setTouchEnabled(!claimed && ready);
        claim->setEnabled(!claimed && ready);
        if (ready) {
            FUN_Shader_Close(claim);
        } else {
            FUN_Shader_HD(claim);
        }
        // Both numbers are copied into the tap handler, so a later tap does not depend on the
        // stage reference or the shared state still being as they are now.
        const int64_t item = g.itemId;
        const int64_t index = stage.rewardLevel;
        ScreenSlot::bindTap(claim, [item, index] { sendMsg_GetGift(item, index); },
                            {.sound = playButtonSound});
    }
    return row;
}

// The visible reward icons of a row fly to the bag from their cells.
void flyRewards(engine::Widget* row, const GiftStage& stage) {
    const auto rewards = giftRewards(stage.itemAndNum);
    // giftRewards returns at most kMaxRewards pairs, which keeps i inside kGiftRowHolderTags.
    for (size_t i = 0; i < rewards.size(); ++i) {
        engine::Node* holder = FindWidByTag(row, kGiftRowHolderTags[i], kGiftRowLayout);
        CBagCell* cell = cellIn(holder);
        if (!holder || !holder->isVisible() || !cell) continue;
        // The flight needs the template's icon number, so a reward without a template row is
        // passed over and the others still fly.
        const Item_Base_Data* base = findItemBase(rewards[i].first);
        if (!base) continue;
        const engine::Rect box = cell->worldBoundingBox();
        // The flight starts at the cell's centre in world coordinates: a box from x 100 with width
        // 40 starts at x 120.
        DropsManager::get_instance().RewardMoveToBag(
            base->IconID, engine::Vec2{box.minX() + box.size.width / 2,
                                       box.minY() + box.size.height / 2});
    }
}

}  // namespace

std::string giftTitleImage(int type) {
    const std::string folder = "res/UIEditor/zerarurezudare/beibao/";
    if (type == g_rewardType.Level) return folder + "lb_02.png";
    if (type == g_rewardType.Jingjie) return folder + "lb_04.png";
    if (type == g_rewardType.Day) return folder + "lb_01.png";
    // InitUI_GetGiftView takes the empty path as a sign to leave the layout's own picture alone.
    return {};
}

std::string giftRequirementText(int type, int64_t value) {
    if (type == g_rewardType.Level) return std::to_string(value) + "级";
    if (type == g_rewardType.Day) return "第" + std::to_string(value) + "天";
    if (type == g_rewardType.Jingjie) {
        if (const DataTable* realms = findDataTable(kRealmTable)) {
            for (const auto& [id, row] : realms->rows) {
                // The fallback of -1 keeps a row without a realm level from matching level 0. The
                // first match wins, and no match gives an empty text.
                if (row.integer("nRealmLevel", -1) == value) return row.text("BigName");
            }
        }
        return {};
    }
    return {};
}

// Splits at '|' and then at ':', so "1001:2|1002:1" gives (1001, 2) and (1002, 1). The order is
// kept, since a pair's index chooses its holder in the row.
std::vector<std::pair<int64_t, int64_t>> giftRewards(const std::string& itemAndNum) {
    std::vector<std::pair<int64_t, int64_t>> out;
    size_t start = 0;
    while (start <= itemAndNum.size() && out.size() < kMaxRewards) {
        // Without a further bar, find returns npos and min turns it into the text's length. The
        // last piece then moves start one past the end, which stops the loop.
        const size_t bar = std::min(itemAndNum.find('|', start), itemAndNum.size());
        const std::string piece = itemAndNum.substr(start, bar - start);
        const size_t colon = piece.find(':');
        if (colon != std::string::npos) {
            char* end = nullptr;
            const long long id = std::strtoll(piece.c_str(), &end, 10);
            const long long count = std::strtoll(piece.c_str() + colon + 1, nullptr, 10);
            // The id must fill everything before the colon and be positive, so "12a:3" is left
            // out, as is "0:3". The count is not checked: text without digits reads as 0.
            if (end == piece.c_str() + colon && id > 0) out.emplace_back(id, count);
        } else if (!piece.empty()) {
            engine::logWarn(kTag, "gift box: reward \"", piece, "\" has no count; skipped");
        }
        start = bar + 1;
    }
    return out;
}

// --- the screen ---

engine::Node* UI_GetGiftView(int64_t giftTemplateId, int64_t claimedMask, int64_t progress) {
    // A box already on screen goes first, so a failed opening leaves no earlier box behind.
    CloseUI_GetGiftView();
    if (giftTemplateId <= 0) {
        engine::logWarn(kTag, "gift box: no template; nothing opened");
        return nullptr;
    }
    const std::optional<int64_t> item = giftItemOf(giftTemplateId);
    if (!item) {
        engine::logWarn(kTag, "gift box: no ", giftTemplateId, " in the bag; nothing opened");
        return nullptr;
    }
    // Read before the slot opens, so a box without stages never puts an empty screen up.
    std::vector<GiftStage> stages = stagesOf(giftTemplateId, claimedMask);
    if (stages.empty()) {
        engine::logWarn(kTag, "gift box: ", giftTemplateId, " has no stages; nothing opened");
        return nullptr;
    }
    engine::Layout* root = slot().open("no gift box");
    if (!root) return nullptr;
    Gift& g = gift();
    // The state is written only once the screen is open, and before InitUI_GetGiftView, whose
    // title and rows are made from it.
    g.templateId = giftTemplateId;
    g.itemId = *item;
    g.mask = claimedMask;
    g.value = progress;
    g.stages = std::move(stages);
    slot().onTap(kGiftCloseTag, CloseUI_GetGiftView, {.sound = playButtonSound});
    InitUI_GetGiftView();
    return root;
}

void InitUI_GetGiftView() {
    Gift& g = gift();
    // Rows of an earlier build are let go first, so this can run again on an open screen.
    g.list.release();
    const std::string title = giftTitleImage(boxType());
    if (auto* image = slot().need<engine::ImageView>(kGiftTitleTag); image && !title.empty()) {
        image->loadTexture(title);
    }
    auto* holder = slot().need<engine::Widget>(kGiftListTag);
    // Without the list holder the screen stays open with its title and close button, but has no
    // rows.
    if (!holder) return;
    g.list.set_items_margin(1);
    g.list.init(holder, engine::ScrollDirection::Vertical, fillRow, createRow, g.stages);
}

void UpdateUI_GetGiftView(int64_t stage) {
    if (!slot().isOpen()) return;
    Gift& g = gift();
    // A stage number that matches no row marks nothing, yet the redraw below is still scheduled.
    for (GiftStage& s : g.stages) {
        if (s.rewardLevel == stage) s.claimed = 1;
    }
    // Closing comes before anything is queued, so the rewards of the last open stage do not fly.
    if (std::all_of(g.stages.begin(), g.stages.end(),
                    [](const GiftStage& s) { return s.claimed == 1; })) {
        CloseUI_GetGiftView();
        return;
    }
    // The rows redraw once a frame, and the rewards of each stage claimed since fly from
    // them then, once a stage.
    g.flying.insert(stage);
    markScreenChanged("UpdateUI_GetGiftView", [] {
        Gift& g = gift();
        std::set<int64_t> flying;
        // The shared set is emptied before the open check, so the same claim cannot fly again at a
        // later redraw, even when this one returns early.
        flying.swap(g.flying);
        if (!slot().isOpen()) return;
        // Refresh comes before the flight because flyRewards goes by the holder visibility that
        // fillRow sets.
        g.list.refresh_all_item(g.stages);
        for (size_t i = 0; i < g.stages.size(); ++i) {
            if (!flying.count(g.stages[i].rewardLevel)) continue;
            // List positions start at 1, so stages[0] is item 1. A stage without an active row has
            // no cells to fly from and is skipped.
            if (engine::Widget* row = g.list.get_active_item(static_cast<int>(i) + 1)) {
                flyRewards(row, g.stages[i]);
            }
        }
    });
}

// Does nothing when already closed, so opening and resetting can call it freely. The list lets its
// rows go before the slot closes the screen that holds them.
void CloseUI_GetGiftView() {
    if (!slot().isOpen()) return;
    gift().list.release();
    slot().close();
    gift().stages.clear();
    gift().flying.clear();
}

void SetVisibleUI_GetGiftView(bool shown) { slot().setVisible(shown); }
std::optional<bool> GetVisibleUI_GetGiftView() { return slot().visible(); }
engine::Node* GetGiftView_Root() { return slot().root(); }
const std::vector<GiftStage>& giftViewStages() { return gift().stages; }
std::optional<int64_t> giftViewItemId() {
    // Closing leaves the item id in the state, so this check keeps the id of a closed box from
    // being reported.
    if (!slot().isOpen()) return std::nullopt;
    return gift().itemId;
}

engine::Widget* giftViewRow(int64_t stage) {
    if (!slot().isOpen()) return nullptr;
    const auto& stages = gift().stages;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (stages[i].rewardLevel == stage) {
            return gift().list.get_active_item(static_cast<int>(i) + 1);
        }
    }
    return nullptr;
}

void resetGiftView() {
    CloseUI_GetGiftView();
    // CloseUI_GetGiftView returns early on a closed screen, so the list is released here in either
    // case. The numbers, which closing leaves alone, go back to 0.
    gift().list.release();
    gift().templateId = gift().itemId = gift().mask = gift().value = 0;
}

}  // namespace client
