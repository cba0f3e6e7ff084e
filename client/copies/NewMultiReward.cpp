/*
 * Builds the reward popup from a copy's table row and settles it through one claim routine shared
 * by the button and the countdown. Opening stores the bag flag and copy id, hides the cells, then
 * lays out the prizes, and each item drawn adds its icon and world point to the shared state. The
 * claim reads those lists, so it has to run before the close, which wipes the state. Whichever
 * claim comes first closes the page, and the open check at the head of the routine makes a later
 * one do nothing.
 */
#include "client/copies/NewMultiReward.h"

#include <cmath>
#include <memory>
#include <string>

#include "client/copies/NewCopies.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/StringTools.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "copies";

// "新多人副本11" (the prologue reward screen's widgets and the countdown text).
constexpr int kClaim = 54755, kHeader = 43315, kCountdown = 43316, kFirstCell = 11;
constexpr int kCells = 4;
constexpr float kHeaderWidth = 394, kCountdownWidth = 200;
constexpr float kItemAt = 40;
constexpr int kItemZ = 2;
constexpr double kDesignMiddle = 480, kCellGap = 20;
constexpr const char* kFullBagText = "您的背包已满,以下奖励将发送至邮箱";
constexpr const char* kClearedText = "副本通关,您获得了以下奖励";

ScreenSlot& page() {
    static ScreenSlot slot("新多人副本11", {.logTag = kTag, .missing = SlotMissingLine::isMissing("reward widget"),
                                          .tap = {.enableTouch = true}});
    return slot;
}

// Filled while the popup opens and cleared when it closes. icons and points run in parallel: entry
// i of each belongs to the same drawn item.
struct RewardState {
    bool bagFull = false;
    int copyId = 0;
    std::vector<int> icons;
    std::vector<engine::Vec2> points;
};

RewardState& state() {
    static RewardState s;
    return s;
}

struct Prize {
    int64_t id = 0;
    int64_t count = 0;
};

// The copy's FirstPrize entries "id,count" joined by ":"; "0" or empty gives none, and an entry
// that does not read is logged and left out.
std::vector<Prize> prizesOf(int copyId) {
    std::vector<Prize> out;
    const DataTable* table = findDataTable(kNewCopyTable);
    const DataRow* row = table ? table->row(copyId) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "copy ", copyId, " has no row in ", kNewCopyTable, "; no rewards shown");
        return out;
    }
    const std::string text = row->text("FirstPrize");
    if (text.empty() || text == "0") return out;
    for (const std::string& entry : Split(text, ":")) {
        const std::vector<std::optional<double>> parts = SplitForInt(entry, ",");
        // An entry needs two readable numbers and an id above zero; fields past the second are
        // ignored. "1001,2:x,5:1002,5" yields 1001 with count 2 and 1002 with count 5, and the
        // middle entry is logged.
        if (parts.size() < 2 || !parts[0] || !parts[1] || *parts[0] <= 0) {
            engine::logWarn(kTag, "copy ", copyId, " reward \"", entry, "\" does not read");
            continue;
        }
        out.push_back({static_cast<int64_t>(*parts[0]), static_cast<int64_t>(*parts[1])});
    }
    return out;
}

void drawCountdown(int seconds) {
    if (engine::Node* text = page().find(kCountdown)) {
        MMR_EditRichText_Plus(text,
                              "</F0,20," + std::string(g_rich_color.Green) + ",noneF/>" + std::to_string(seconds) +
                                  "秒</F0,20," + std::string(g_rich_color.PaleGold) + ",noneF/>后自动领取",
                              "居中", std::nullopt, std::nullopt, kCountdownWidth);
    }
}

void claim() {
    if (!page().isOpen()) return;
    if (!state().bagFull) {
        DropsManager::get_instance().RewardMoveToBag(state().icons, state().points);
    } else {
        pushMsg(kRewardFullBagMsg, std::string(kFullBagText));
    }
    // Closing comes last because it empties the icon and point lists passed above.
    CloseUI_UI_NewMulti_Reward();
}

}  // namespace

engine::Node* UI_UI_NewMulti_Reward(bool bBagFull, int nCopyID) {
    // A second call while the popup is up leaves the shown copy and its countdown as they are.
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the new copy reward popup does not open");
    if (!root) return nullptr;
    page().onTap(kClaim, claim);
    state().bagFull = bBagFull;
    state().copyId = nCopyID;
    for (int i = 0; i < kCells; ++i) {
        if (engine::Node* cell = page().need(kFirstCell + i)) {
            // Cells start hidden, and only those that receive an item are shown again. The anchor
            // at half width lets the layout place a cell by its centre x.
            cell->setVisible(false);
            ChangeAnchor(cell, 0.5f, 0);
        }
    }
    // Reads the state and the cells prepared above, so it follows them. It also precedes the zoom,
    // so the world points for the claim are taken before UI_Zoom acts on the root.
    InitUI_UI_NewMulti_Reward();
    UI_Zoom(root, 0.1);
    return root;
}

void InitUI_UI_NewMulti_Reward() {
    if (!page().isOpen()) return;
    RewardState& s = state();
    std::vector<Prize> prizes = prizesOf(s.copyId);
    // Trimmed before the centres are computed, so a longer list is laid out as a row of four.
    if (prizes.size() > kCells) {
        engine::logInfo(kTag, "copy ", s.copyId, " lists ", prizes.size(), " rewards; the popup shows four");
        prizes.resize(kCells);
    }
    if (engine::Node* header = page().find(kHeader)) {
        MMR_EditRichText_Plus(header,
                              "</F0,22," + std::string(g_rich_color.Green) + ",noneF/>" +
                                  (s.bagFull ? kFullBagText : kClearedText),
                              "居中", std::nullopt, std::nullopt, kHeaderWidth);
    }
    engine::Node* first = page().find(kFirstCell);
    if (first && !prizes.empty()) {
        const std::vector<double> centres =
            newMultiRewardCentres(static_cast<int>(prizes.size()), first->getContentSize().width);
        const float y = first->getPosition().y;
        // The centres are in design coordinates, and this moves them to the middle of the visible
        // area. A visible width of 1136 gives 568 - 480 = 88, so a centre at 480 lands on 568.
        const float offset = visibleSize.width / 2 - static_cast<float>(kDesignMiddle);
        for (size_t i = 0; i < prizes.size(); ++i) {
            engine::Node* cell = page().find(kFirstCell + static_cast<int>(i));
            engine::Node* parent = cell ? cell->getParent() : nullptr;
            if (!parent) continue;
            // The centre is in the root's space but a position is in the parent's, so x is
            // converted through world space; y stays the first cell's own.
            const engine::Vec2 world =
                page().root()->convertToWorldSpace({static_cast<float>(centres[i]) + offset, 0});
            cell->setPosition(parent->convertToNodeSpace(world).x, y);
            engine::Ref<engine::ImageView> item = Item_GetSender_ModelID(prizes[i].id, true, prizes[i].count);
            // A prize without an item keeps its cell hidden and adds nothing to either list; its
            // place in the row stays blank.
            if (!item) continue;
            item->setPosition(kItemAt, kItemAt);
            cell->addChild(item.get(), kItemZ);
            const Item_Base_Data* base = findItemBase(prizes[i].id);
            // An item with no base row still adds an icon, 0, which keeps icons in step with
            // points.
            s.icons.push_back(base ? base->IconID : 0);
            // Read only after the cell is moved and the item attached, since the world position
            // depends on both.
            engine::Vec2 at = item->convertToWorldSpaceAR({0, 0});
            at.y += item->getContentSize().width / 2;
            s.points.push_back(at);
            cell->setVisible(true);
        }
    }
    // Shared with the timer's closure because the count must outlive this function and keep its
    // value between ticks. Starting from 20, the first tick draws 19, and the twentieth draws 0
    // and claims.
    auto left = std::make_shared<int>(kRewardClaimSeconds);
    drawCountdown(*left);
    page().timer(
        [left](double) {
            // The button may already have closed the popup; returning false ends the timer without
            // a claim.
            if (!page().isOpen()) return false;
            *left -= 1;
            drawCountdown(std::max(*left, 0));
            if (*left > 0) return true;
            claim();
            return false;
        },
        1.0, std::nullopt, "新多人副本奖励领取倒计时");
}

void CloseUI_UI_NewMulti_Reward() {
    if (!page().isOpen()) return;
    state() = RewardState();
    page().close();
}

void UpdateUI_UI_NewMulti_Reward() {}
void SetVisibleUI_UI_NewMulti_Reward(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_UI_NewMulti_Reward() { return page().visible(); }
engine::Node* getNewMultiRewardNode() { return page().root(); }

std::vector<double> newMultiRewardCentres(int n, double w) {
    std::vector<double> out;
    if (n <= 0) return out;
    const double step = w + kCellGap;
    // An odd count puts its middle cell on 480: n = 3 and w = 80 give a step of 100 and centres
    // 380, 480 and 580.
    const double first = n % 2 == 1 ? kDesignMiddle - std::floor(n / 2.0) * step
                                    : kDesignMiddle - w / 2 - (n / 2.0 - 1) * step;
    for (int i = 0; i < n; ++i) out.push_back(first + i * step);
    return out;
}

const std::vector<int>& newMultiRewardIcons() { return state().icons; }
const std::vector<engine::Vec2>& newMultiRewardPoints() { return state().points; }

// Drops the stored state without closing the page.
void resetNewMultiReward() { state() = RewardState(); }

}  // namespace client
