// The older, page-per-formation form of the upgrade screen, which nothing opens: the layout
// "阵法面板02" with one page per formation in a page carousel, each page a member card whose
// slots name their items in their quality colour, and the list-cell form of that card.
#include <string>
#include <vector>

#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/TouchHelpers.h"
#include "client/treasure/AutoPageView.h"
#include "client/treasure/DeployLayout.h"
#include "client/treasure/DeployParts.h"
#include "client/treasure/DeployScreens.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {


// The slot is built on the first call and is the same one afterwards, so opening, updating and
// closing all work on one screen.
ScreenSlot& page() {
    static ScreenSlot slot(kDeployUpgradeLayout, deploySlotOptions(kDeployUpgradeLayout));
    return slot;
}

struct OldState {
    AutoPageView pages;
};

// The hook is declared after the state and is therefore destroyed before it; its lambda needs no
// capture because the state is static.
OldState& state() {
    static OldState s;
    static ReleaseHook hook([] { s.pages.release(); });
    return s;
}

// Page numbers start at 1: item 1 is list[0], while 0 or size + 1 gives null. The pointer reaches
// into the manager's own vector, so use it at once and look it up again by number later.
Deploy_Data* recordAt(int item) {
    if (!DeployInfoManage || item < 1) return nullptr;
    std::vector<Deploy_Data>& list = DeployInfoManage->getAllDeployList();
    return item <= static_cast<int>(list.size()) ? &list[static_cast<size_t>(item - 1)] : nullptr;
}

// A card's slots named in rich text of their items' quality colours, and its level badge.
void fillCard(engine::Node* card, const Deploy_Data& record) {
    const std::vector<int64_t> items = deploySlotItems(*record.baseInfo);
    for (int n = 1; n <= kDeploySlots; ++n) {
        engine::Node* label = FindWidByTag(card, kDeployMemberName + n, kDeployMemberLayout);
        const size_t at = static_cast<size_t>(n - 1);
        std::string text;
        // A slot past the end of the items, an id of 0 or an item without a table row leaves the
        // text empty. The label is still written below, which clears the name a reused card showed
        // before.
        if (at < items.size() && items[at] != 0) {
            if (const DataRow* equip = deployEquipRow(items[at])) {
                const auto colour = g_rich_quality_color[static_cast<int>(equip->integer("Equipmentquality"))];
                text = deployRun(colour.value_or(g_rich_color.White), equip->text("name"), 18);
            }
        }
        deployRich(label, text, "居中", 130);
    }
    engine::Node* badge = FindWidByTag(card, kDeployMemberBadge, kDeployMemberLayout);
    const int64_t level = record.Level();
    // The old badge goes on every fill, before the new image is chosen, so refilling a card never
    // stacks badges and a level without an image leaves none.
    deployRemoveChild(badge ? badge->getParent() : nullptr, "badge");
    const std::string image = deployBadgeImage(level);
    if (badge && !image.empty()) deployImageOver(badge, image, "badge");
}

// Declared ahead because cells() hands this function to the module while its body reads cells() in
// turn.
void fillListCell(engine::Widget* cell, int index);

ListItemModule& cells() {
    static ListItemModule module(kDeployMemberLayout, fillListCell);
    return module;
}

void fillListCell(engine::Widget* cell, int index) {
    const std::vector<Deploy_Data*>* records = cells().data().get<Deploy_Data*>();
    if (!records || index < 1 || index > static_cast<int>(records->size())) return;
    fillCard(cell, *(*records)[static_cast<size_t>(index - 1)]);
}

}  // namespace

engine::Node* UI_DeployUpgrade(Deploy_Data* record) {
    if (page().isOpen() || !record || !DeployInfoManage) return nullptr;
    engine::Node* root = page().open("the older formation upgrade screen does not open");
    if (!root) return nullptr;
    page().onTap(kDeployUpClose, CloseUI_DeployUpgrade, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kDeployUpPrev, [] { state().pages.move_back_page(); });
    page().onTap(kDeployUpNext, [] { state().pages.move_next_page(); });
    std::vector<Deploy_Data>& list = DeployInfoManage->getAllDeployList();
    int start = 1;
    for (size_t i = 0; i < list.size(); ++i) {
        // The match is by address, so record must be an element of the manager's list; a copy
        // matches nothing and the carousel starts on page 1. An element at list[2] gives start 3.
        if (&list[i] == record) start = static_cast<int>(i) + 1;
    }
    OldState& s = state();
    // Each page finds its record by number when it is filled, instead of keeping a pointer from
    // the time of opening.
    s.pages.fillPage = [](engine::Widget* card, int item) {
        if (const Deploy_Data* r = recordAt(item)) fillCard(card, *r);
    };
    s.pages.refresh = UpdateUI_DeployUpgrade;
    // The Ref keeps the loaded card alive through init, which receives only a raw pointer.
    engine::Ref<engine::Layout> first = LoadUI(kDeployMemberLayout);
    if (auto* holder = page().need<engine::Widget>(kDeployUpCardList); holder && first) {
        holder->setVisible(false);
        s.pages.init(holder, first.get(), start, static_cast<int>(list.size()));
    }
    UpdateUI_DeployUpgrade();
    return root;
}

void UpdateUI_DeployUpgrade() {
    if (!page().isOpen() || !DeployInfoManage) return;
    const Deploy_Data* record = recordAt(state().pages.getNowPageIndex());
    // The total power belongs to no single page, so it is written before the record check and
    // stays current even when the page number matches no record.
    if (auto* power = page().need<engine::Text>(kDeployUpPower)) {
        power->setString(std::to_string(DeployInfoManage->getAllDeployFightV()));
    }
    if (!record) return;
    std::string lines;
    for (const auto& [code, value] : DeployInfoManage->getDeployAttr(*record)) {
        // The break goes before every line but the first, so two attributes read "a\nb" with no
        // empty line at either end.
        lines += (lines.empty() ? "" : "\n") + deployAttrLine(code, value);
    }
    deployRich(page().need(kDeployUpSkillDesc), deployRun(g_rich_color.PaleGold, lines, 20), "", 184);
}

void CloseUI_DeployUpgrade() {
    if (!page().isOpen()) return;
    // The pages are released while the screen is still open, before the close. A second call
    // returns at the check above.
    state().pages.release();
    page().close();
}

int deployUpgradeOldIndex() { return state().pages.getNowPageIndex(); }

AutoPageView& deployUpgradeOldPages() { return state().pages; }

ListView_ItemFUNs ListView_List_Deploy_Upgrad() { return cells().functions(); }

void resetDeployUpgradeOldState() { state().pages.release(); }

}  // namespace client
