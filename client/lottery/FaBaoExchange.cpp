/*
 * Fills the exchange panel with the talismans that essence buys and sends the player's choice to
 * the server. The table's rows are sorted into three lists, the current sub-tab picks one, and the
 * row module builds the offers from it by entry numbers counted from 1. A tap on exchange or
 * compose remembers the offer's row and column; the refresh after a reply rebuilds the lists and
 * redraws the offer at that place. The panel must be opened first, as the init, update and close
 * functions do nothing while it is closed.
 */
#include "client/lottery/FaBaoExchange.h"

#include <algorithm>
#include <array>

#include "about_activities_4.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/BagDialogs.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/FaBaoDraw.h"
#include "client/lottery/FaBaoLooks.h"
#include "client/lottery/FaBaoLottery.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "lottery";
// These values serve as the tags of the sub-tab buttons, and their order gives the index into the
// offer lists and the labels.
constexpr std::array<int, 3> kSubTabs = {BaoQi, XianQi, ShenQi};

ScreenSlot& page() {
    static ScreenSlot slot("法宝抽奖02", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("talisman exchange widget"),
                                          .tap = {.enableTouch = true}});
    return slot;
}

// The lists are indexed by slotOf, not by the sub-tab's tag. They are empty until
// InitUI_FaBao_Exchange builds them.
struct Exchange {
    std::array<std::vector<TalismanRow>, 3> offers;
    std::pair<int, int> place{0, 0};
};
Exchange& state() {
    static Exchange e;
    return e;
}
// The sub-tab lives for the run.
int& currentSubTab() {
    static int tab = BaoQi;
    return tab;
}

// BaoQi (3) gives 0 and ShenQi (5) gives 2. An unknown sub-tab falls back to 0, so the result can
// index the three lists without a further check.
int slotOf(int subTab) {
    for (size_t i = 0; i < kSubTabs.size(); ++i)
        if (kSubTabs[i] == subTab) return static_cast<int>(i);
    return 0;
}

const std::vector<TalismanRow>& currentOffers() { return state().offers[static_cast<size_t>(slotOf(currentSubTab()))]; }

// The pointer leads into state().offers and is stale once the lists are rebuilt, so draws and taps
// look it up anew instead of keeping it. Entry 1 is the first offer; 0 or a number past the end
// gives null.
const TalismanRow* offerAt(int entry) {
    const auto& offers = currentOffers();
    if (entry < 1 || entry > static_cast<int>(offers.size())) return nullptr;
    return &offers[static_cast<size_t>(entry - 1)];
}

std::array<std::vector<TalismanRow>, 3> buildOffers() {
    std::array<std::vector<TalismanRow>, 3> out;
    for (const TalismanRow& r : talismanRows()) {
        // This check also guards the index below: qualities 2, 3 and 4 become 0, 1 and 2, and
        // another quality would fall outside the array.
        if (r.isExchange != 1 || r.quality < 2 || r.quality > 4) continue;
        out[static_cast<size_t>(r.quality - 2)].push_back(r);
    }
    for (auto& list : out) {
        // Fragments come first, then the item table's quality, then the id. A fragment of quality
        // 4 with id 900 gives (0, 4, 900) and so stands before a whole talisman (1, 2, 100). A row
        // without an item base counts as whole and of quality 0.
        auto key = [](const TalismanRow& r) {
            const Item_Base_Data* base = findItemBase(r.nID);
            const bool fragment = base && base->dwType == ITEM_TYPE.ITEM_TYPE_COMPOSE;
            return std::tuple(fragment ? 0 : 1, base ? base->nQuality : 0, r.nID);
        };
        std::stable_sort(list.begin(), list.end(), [&](const TalismanRow& a, const TalismanRow& b) { return key(a) < key(b); });
    }
    return out;
}

engine::Node* part(engine::Node* offer, int tag) { return FindWidByTag(offer, tag, kFBExchangeRowLayout); }

// Turns the entry into a row and column, both from 1: entry 5 is {3, 1} and entry 6 is {3, 2}.
// UpdateUI_List_FaBao_Exchange_LR reverses it with (row - 1) * 2 + column, so the two must change
// together.
void remember(int entry) { state().place = {(entry + 1) / 2, entry % 2 == 1 ? 1 : 2}; }

void exchange(int entry) {
    const TalismanRow* o = offerAt(entry);
    if (!o) return;
    // With no free cell nothing is sent, and the place remembered from an earlier offer stays as
    // it was.
    if (faBaoFreeCells() <= 0) {
        pushMsg(kFBENoRoomMsg);
        return;
    }
    remember(entry);
    netData::stExchangeFB m;
    m.set__itemid(static_cast<int32_t>(o->nID));
    send_msg(make_cmd(28, 58), &m);
}

// Sends nothing itself, but remembers the offer as exchange does, so that the next refresh redraws
// its count and buttons.
void compose(int entry) {
    const TalismanRow* o = offerAt(entry);
    if (!o) return;
    remember(entry);
    PushUI(UI_composeView(o->nID));
}

// Writes the offer's texts and buttons; the cell too when it is made.
void drawOffer(engine::Node* offer, int entry, bool withCell) {
    const TalismanRow* o = offerAt(entry);
    if (!offer || !o) return;
    if (withCell) {
        if (engine::Node* holder = part(offer, kFBERowCell)) {
            // Filling the same offer again would otherwise stack a second cell on the first.
            holder->removeAllChildren();
            engine::Ref<CBagCell> cell = CBagCell::create();
            cell->setItem(o->nID);
            cell->setTouchEvent();
            if (cell->bind()) cell->bind()->setVisible(false);
            holder->addChild(cell.get());
        }
    }
    if (engine::Node* name = part(offer, kFBERowName)) {
        // White stands in where the colour table has no entry for the quality. The name is escaped
        // because faBaoRun puts its text into the rich text unchanged.
        const std::string_view colour =
            g_rich_quality_color[static_cast<int>(o->quality)].value_or(g_rich_color.White);
        MMR_EditRichText_Plus(name, faBaoRun(colour, RichText_Escape(o->szName)));
    }
    if (engine::Node* price = part(offer, kFBERowPrice)) {
        // Essence equal to the price is enough: at a price of 300, holding 300 shows green and 299
        // red.
        const bool dear = o->needEssence > FaBao_Info.fbcream;
        MMR_EditRichText_Plus(price, faBaoRun(dear ? g_rich_color.Red : g_rich_color.Green,
                                              std::to_string(o->needEssence) + "精华"));
    }
    const int64_t held = Item_GetItemNumByModelID(o->nID);
    if (engine::Node* line = part(offer, kFBERowHeld))
        MMR_EditRichText_Plus(line, faBaoRun(g_rich_color.PaleGold, "已经拥有" + std::to_string(held) + "个"));
    // Just one of the two buttons shows. A fragment that needs 10 pieces offers exchange while 9
    // are held and compose from 10 on.
    const bool composes = o->isPatch == 1 && o->needPatchNum <= held;
    auto* exchangeButton = dynamic_cast<engine::Widget*>(part(offer, kFBERowExchange));
    auto* composeButton = dynamic_cast<engine::Widget*>(part(offer, kFBERowCompose));
    if (exchangeButton) {
        exchangeButton->setVisible(!composes);
        // The tap keeps the entry number and not the row, so after a rebuild it acts on the offer
        // that then has this entry.
        ScreenSlot::bindTap(exchangeButton, [entry] { exchange(entry); }, {.enableTouch = true});
    }
    if (composeButton) {
        composeButton->setVisible(composes);
        ScreenSlot::bindTap(composeButton, [entry] { compose(entry); }, {.enableTouch = true});
    }
}

void fillOffer(engine::Widget* offer, int entry) {
    // The second offer of a row stands to its right at the offer spacing.
    if (entry % 2 == 0) {
        offer->setPosition(kFBEOfferSpacing, 0);
        // The second offer is a child of the first, and this name is how the later refills and
        // redraws of the row find it.
        offer->setName(kFBESecondOffer);
    }
    drawOffer(offer, entry, true);
}

ListItemModule& rows() {
    // A new offer is filled with its cell; an update passes false and leaves the existing cell
    // alone, rewriting just the texts and buttons.
    static ListItemModule module(kFBExchangeRowLayout, fillOffer,
                                 [](engine::Widget* offer, int entry) { drawOffer(offer, entry, false); });
    return module;
}

engine::Widget* list() { return page().need<engine::Widget>(kFBEList); }

void makeList() {
    engine::Widget* view = list();
    if (!view) return;
    Cls_MMR_ListView(view);
    MMR_ListView_Plus(view, ListView_List_FaBao_Exchange, 1, ListData(currentOffers()), 0, 2, kFBEOfferSpacing);
}

void drawLooks() {
    for (size_t i = 0; i < kSubTabs.size(); ++i) {
        engine::Node* button = page().need(kSubTabs[i]);
        engine::Node* label = page().need(kFBESubTabLabel[i]);
        // Every sub-tab is painted first and the current one then has its shader closed, so the
        // sub-tab left behind does not keep the current look.
        FUN_Shader_Paint(button);
        FUN_Shader_Paint(label);
        if (kSubTabs[i] == currentSubTab()) {
            FUN_Shader_Close(button);
            FUN_Shader_Close(label);
        }
    }
}

void drawEssence() {
    if (auto* label = page().need<engine::Text>(kFBEEssence)) label->setString(std::to_string(FaBao_Info.fbcream));
}

}  // namespace

engine::Node* UI_FaBao_Exchange() {
    // Null means that the panel is already open or that its layout failed to open; in both cases
    // nothing is bound or filled.
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the exchange panel does not open");
    if (!root) return nullptr;
    for (int tab : kSubTabs) page().onTap(tab, [tab] { UpdateUI_FaBao_Exchange(tab); });
    // Passes this panel's own tab, 3, as the tab that the lottery screen leaves for melting.
    page().onTap(kFBEToMelting, [] { UpdateUI_FaBao_Lottery(3); });
    InitUI_FaBao_Exchange();
    return root;
}

void InitUI_FaBao_Exchange() {
    if (!page().isOpen()) return;
    state().offers = buildOffers();
    state().place = {0, 0};
    makeList();
    drawLooks();
    drawEssence();
}

void UpdateUI_FaBao_Exchange(std::optional<int> subTab) {
    if (!page().isOpen()) return;
    if (!subTab) {
        // The sub-tab and the list view stay. The module gets the rebuilt offers before the redraw
        // below looks up its entry.
        state().offers = buildOffers();
        rows().setData(ListData(currentOffers()));
        drawLooks();
        const auto [row, column] = state().place;
        // Row 0 means that no offer has been acted on since the panel was filled, so there is none
        // to redraw.
        if (row > 0) UpdateUI_List_FaBao_Exchange_LR(row, column);
        drawEssence();
        return;
    }
    // An unknown sub-tab is refused before the list is cleared, so the shown one stays intact.
    if (std::find(kSubTabs.begin(), kSubTabs.end(), *subTab) == kSubTabs.end()) return;
    if (engine::Widget* view = list()) Cls_MMR_ListView(view);
    // Must come before makeList and drawLooks, which both read the current sub-tab.
    currentSubTab() = *subTab;
    makeList();
    drawLooks();
    drawEssence();
}

void CloseUI_FaBao_Exchange() {
    if (!page().isOpen()) return;
    if (engine::Widget* view = list()) Cls_MMR_ListView(view);
    page().close();
}

void SetVisibleUI_FaBao_Exchange(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_FaBao_Exchange() { return page().visible(); }
int faBaoExchangeSubTab() { return currentSubTab(); }

// Builds from the table and not from the panel's state, so it also answers while the panel is
// closed. An unknown sub-tab gives the BaoQi list.
std::vector<TalismanRow> faBaoExchangeOffers(int subTab) {
    return buildOffers()[static_cast<size_t>(slotOf(subTab))];
}

void resetFaBaoExchange() {
    currentSubTab() = BaoQi;
    state() = Exchange{};
}

ListView_ItemFUNs ListView_List_FaBao_Exchange() { return rows().functions(); }
engine::Widget* UI_List_FaBao_Exchange(int index, bool wrap) { return rows().create(index, wrap); }
// Refills a cached row, cells included: row 3 holds entries 5 and 6. A last row with a single
// offer has no second child and skips that step.
void InitUI_List_FaBao_Exchange(int index) {
    engine::Widget* row = rows().cachedRow(index);
    if (!row) return;
    fillOffer(row, (index - 1) * 2 + 1);
    if (auto* second = dynamic_cast<engine::Widget*>(row->getChildByName(kFBESecondOffer)))
        fillOffer(second, (index - 1) * 2 + 2);
}
bool UpdateUI_List_FaBao_Exchange(int index) { return rows().update(index); }
// Redraws one offer without its cell. False means that the row is not cached or has no second
// offer.
bool UpdateUI_List_FaBao_Exchange_LR(int index, int column) {
    engine::Widget* row = rows().cachedRow(index);
    if (!row) return false;
    engine::Node* offer = column == 2 ? row->getChildByName(kFBESecondOffer) : row;
    if (!offer) return false;
    drawOffer(offer, (index - 1) * 2 + column, false);
    return true;
}
void SetDataUI_List_FaBao_Exchange(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                   std::optional<float> spacing) {
    rows().setData(data, mode, perRow, spacing);
}
void CloseUI_List_FaBao_Exchange() { rows().close(); }
std::pair<int, int> g_FaBaoExchange_List_index() { return state().place; }

engine::Node* faBaoExchangeRoot() { return page().root(); }

}  // namespace client
