/*
 * Shows the tip for one god weapon, found by item id, handed in as a record or known only by its
 * template, and handles the reply to taking one off. Opening settles the record, opens the slot,
 * lays a layer beneath that closes the tip on a tap, fills the content and then adds the buttons
 * that suit where the item lies. Filling also resizes and moves the frame, and the button panel is
 * placed from that frame, so the two steps cannot be swapped. The shown data is kept in one
 * optional state from the end of a successful open until close or reset.
 */
#include <algorithm>
#include <string>

#include "about_package.pb.h"
#include "client/equip/EquipManager.h"
#include "client/equip/TipText.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemScreens.h"
#include "client/gems/GodWeapon.h"
#include "client/gems/GemsCommon.h"
#include "client/items/BagCell.h"
#include "client/items/BagDialogs.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/shop/ShopSale.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace client {
namespace {

constexpr const char* kTag = "godweapon";
constexpr const char* kButtonsLayout = "装备展示02";
constexpr int kTakeOffBase = 194000;
constexpr int kGodTipFightCaptionTag = 48433;
constexpr float kListWidth = 440, kListMax = 315, kRowGap = 2, kDescWidth = 444, kLine = 24;
// The nine button places of "装备展示02" in their order: wear, sell, smelt, the unnamed one,
// formation, split, put in, take off, intensify; then the ones this tip only hides.
constexpr int kWear = 22083, kSell = 7384, kSmelt = 23830, kUnnamed = 44612, kFormation = 17197, kSplit = 17769,
              kPutIn = 35747, kTakeOff = 57988, kIntensify = 62226, kReplace = 51033;
constexpr int kPlaces[] = {kWear, kSell, kSmelt, kUnnamed, kFormation, kSplit, kPutIn, kTakeOff, kIntensify};

ScreenSlot& tip() {
    static ScreenSlot slot(kGodTipLayout, {.logTag = kTag,
                                           .missing = SlotMissingLine::layoutHasNo(kGodTipLayout, "widget"),
                                           .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// The record is a copy, so sorting its affixes does not touch the source directly. worn and bag
// come from the record's location and can both be false. fightList gathers the type and value
// pairs that make up the fight value.
struct TipState {
    Item_Data record;
    int64_t templateId = 0;
    bool worn = false, bag = false;
    bool noButtons = false;
    GodAttrList fightList;
    GodTipView view;
    engine::NodeHandle buttons;
};
std::optional<TipState>& state() {
    static std::optional<TipState> s;
    return s;
}

std::string pale(const std::string& t) { return tipRun(g_rich_color.PaleGold, 20, t); }
std::string gold(const std::string& t) { return tipRun(g_rich_color.ShiningGold, 20, t); }

void rich(int tag, const std::string& markup, const std::string& align = "左对齐") {
    labelRich(tip().find(tag), markup, align);
}

// Rows are at least 24 high: text measured at 20 takes 24, and text measured at 50 keeps 50.
void addLine(std::vector<StackedRow>& rows, const std::string& markup) {
    float h = 0;
    engine::Ref<engine::Layout> box = tipTextBox(markup, kListWidth, "居中", &h);
    rows.emplace_back(box, std::max(h, kLine));
}

void addImage(std::vector<StackedRow>& rows, const char* name) {
    engine::Ref<engine::ImageView> image = engine::ImageView::create(std::string(kShenqiArt) + name);
    // Anchored at the middle of its top edge and placed at half the width and at height 30, the
    // picture hangs centred from the top of its 30 high holder.
    image->setAnchorPoint({0.5f, 1});
    engine::Ref<engine::Layout> holder = engine::Layout::create({kListWidth, 30});
    holder->setAnchorPoint({0, 1});
    image->setPosition({kListWidth / 2, 30});
    holder->addChild(image.get());
    rows.emplace_back(holder, 30.0f);
}

// Builds the rows in display order: main attribute, affixes, suit tiers. Without an item row
// nothing is written; without a god-weapon row it stops after the level and stars, and the frame
// keeps its layout size. It shifts nodes relative to where they stand and appends to the lists in
// s, so it is meant to run once for each opened tip.
void fill(TipState& s) {
    const Item_Base_Data* base = findItemBase(s.templateId);
    if (!base) {
        engine::logWarn(kTag, "god weapon template ", s.templateId, " has no item row; the tip stays empty");
        return;
    }
    const int64_t L = getStrLevByBaseID(s.templateId);
    const std::optional<int64_t> P = getPosByBaseID(s.templateId);
    s.view.level = L;
    rich(kGodTipLevelCaptionTag, gold("强化等级："));
    rich(kGodTipLevelTag, gold(std::to_string(L)));
    const GodStars stars = godWeaponStars(L);
    s.view.litStars = stars.lit;
    // stars.band is an index into this array, so it has to stay within 0 to 3; a further band
    // needs a further picture here.
    const char* images[] = {"", "sq_08_7.png", "sq_08_7_2.png", "sq_08_7_3.png"};
    for (int k = 1; k <= 10; ++k) {
        if (auto* star = tip().find<engine::ImageView>(kGodTipStarTag + k)) {
            // With 4 lit stars, 1 to 4 are shown and given the band's picture, and 5 to 10 are
            // hidden.
            star->setVisible(k <= stars.lit);
            if (k <= stars.lit) star->loadTexture(std::string(kShenqiArt) + images[stars.band]);
        }
    }
    const DataRow* gw = godWeaponRow(s.templateId);
    if (!gw) return;
    std::vector<StackedRow> rows;
    addImage(rows, "sq_08_2.png");
    const int64_t type = gw->integer("attr_type_1"), value = gw->integer("attr_value_1");
    const std::optional<std::string> bonusText = P ? getAttrByStrLevAndPos(L, *P) : std::nullopt;
    int64_t bonus = 0;
    if (bonusText) {
        const GodAttrList pairs = parseAttrString(*bonusText);
        // Only the first pair of the bonus text counts. A value of 100 with a bonus of 20 reads
        // 120(20), and the fight list gets the 120 as one figure.
        if (!pairs.empty()) bonus = pairs.front().second;
        s.view.baseLine = godAttrName(type) + "：" + std::to_string(value + bonus) + "(" + std::to_string(bonus) + ")";
        addLine(rows, pale(godAttrName(type) + "：" + std::to_string(value + bonus) + "(") +
                          tipRun(g_rich_color.Green, 20, std::to_string(bonus)) + pale(")"));
    } else {
        s.view.baseLine = godAttrName(type) + "：" + std::to_string(value);
        addLine(rows, pale(s.view.baseLine));
    }
    s.fightList.emplace_back(type, value + bonus);
    if (engine::Node* holder = tip().find(kGodTipIconTag)) {
        holder->removeAllChildren();
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(s.templateId);
        cell->setTouchEnabled(false);
        holder->addChild(cell.get());
    }
    rich(kGodTipNameTag, tipRun(g_rich_quality_color[base->nQuality].value_or(g_rich_color.White), 22,
                                RichText_Escape(base->szName)));
    const std::string desc = base->szDescption;
    // Keeps what stands before the first dash, so "A-B" gives "A". Without a dash, find() returns
    // npos and substr() keeps the whole text.
    s.view.kind = desc.substr(0, desc.find('-'));
    rich(kGodTipTypeTag, pale(RichText_Escape(s.view.kind)));
    const DataTable* lives = findDataTable("mydb_rolllife_tbl");
    const DataRow* life = lives ? lives->row(gw->integer("tansferlevel")) : nullptr;
    s.view.wearLevel = life ? life->text("metempsychosis") : std::string();
    rich(kGodTipWearTag, gold(RichText_Escape(s.view.wearLevel)));
    // The affixes in type order, put back so in the record.
    std::vector<int64_t>& affix = s.record.affix;
    // The first six places hold the affix types and the next six their values, so place i belongs
    // with place i + 6. A shorter list is filled up with zeros, because the loops below read all
    // twelve.
    if (affix.size() < 12) affix.resize(12, 0);
    std::vector<GodAttrPair> pairs;
    for (size_t i = 0; i < 6; ++i) pairs.emplace_back(affix[i], affix[i + 6]);
    // Types and values move together. Types 5, 2, 0, 0, 0, 0 with values 30, 10, 0, 0, 0, 0 become
    // 0, 0, 0, 0, 2, 5 with 0, 0, 0, 0, 10, 30. Being stable, the sort leaves equal types in their
    // former order.
    std::stable_sort(pairs.begin(), pairs.end(), [](const GodAttrPair& a, const GodAttrPair& b) { return a.first < b.first; });
    for (size_t i = 0; i < 6; ++i) {
        affix[i] = pairs[i].first;
        affix[i + 6] = pairs[i].second;
    }
    // Opening a tip therefore also changes the item store: if it holds an item with this id, that
    // item takes the sorted affixes, even when the tip was given its own record.
    if (Item_Data* stored = s.record.id ? Item_GetItem(s.record.id, true, true) : nullptr) stored->affix = affix;
    bool header = false;
    for (const auto& [t, v] : pairs) {
        // Empty affixes are skipped before the header is considered, so a weapon with none gets no
        // header picture either.
        if (v == 0) continue;
        if (!header) addImage(rows, "sq_08_3.png");
        header = true;
        const std::string line = godAttrName(t) + "：" + godAttrValue(t, static_cast<double>(v));
        s.view.affixLines.push_back(line);
        addLine(rows, pale(line));
        s.fightList.emplace_back(t, v);
    }
    if (const std::optional<int64_t> suit = getSuitIdByBaseID(s.templateId)) {
        std::vector<std::pair<int64_t, std::string>> tiers;
        if (const DataTable* t = findDataTable(kGodWeaponSuitAttrTable)) {
            for (const auto& [id, row] : t->rows) {
                if (row.integer("suitID") == *suit) tiers.emplace_back(row.integer("weaponCount"), row.text("attStr"));
            }
        }
        // The table is walked by row, which need not follow the piece count, so the tiers are
        // sorted to list the smaller sets first.
        std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        if (!tiers.empty()) addImage(rows, "sq_08_2_2.png");
        const std::vector<int64_t>& keys = returnSuitKeys();
        for (const auto& [pieces, attr] : tiers) {
            std::string text = "套装" + std::to_string(pieces) + "件：";
            bool first = true;
            for (const auto& [t, v] : parseAttrString(attr)) {
                text += (first ? "" : ",") + godAttrName(t) + godAttrValue(t, static_cast<double>(v));
                first = false;
            }
            // A suit tier's key is the suit id times 1000 plus the piece count: suit 3 with 5
            // pieces is 3005. This must match how returnSuitKeys() forms its keys, or an active
            // tier would be drawn grey.
            const bool active = std::find(keys.begin(), keys.end(), *suit * 1000 + pieces) != keys.end();
            s.view.suitLines.emplace_back(text, active);
            addLine(rows, tipRun(active ? g_rich_color.Green : g_rich_color.Gray, 20, text));
        }
    }
    // The list holds the main attribute with its bonus and the non-zero affixes; the suit tiers
    // are shown but do not enter this value.
    s.view.fight = godFightValue(s.fightList);
    rich(kGodTipFightTag, gold(std::to_string(s.view.fight)));
    // Size: the list as tall as its rows, at most 315 px.
    float total = 0;
    // The gap is counted after the last row too: ten rows of 24 make 260, while thirteen make 338
    // and are cut to 315, with the rest reached by scrolling.
    for (const auto& r : rows) total += r.second + kRowGap;
    const float h = std::min(total, kListMax);
    engine::Node* frame = tip().find(kGodTipFrameTag);
    engine::Node* panel = tip().find(kGodTipPanelTag);
    if (panel) {
        panel->setContentSize({448, h + 20});
        for (auto& row : rows) row.first->setAnchorPoint({0, 1});
        engine::Ref<engine::ScrollView> list = stackedList({kListWidth, h}, rows, kRowGap);
        list->setPosition({4, 10});
        panel->addChild(list.get());
    }
    // The tip closes up around its content: the frame is as tall as the list needs and stays
    // centred; what stands above the list moves down by the height left free, the list's panel
    // and what stands below it keep their places from the frame's bottom.
    const float drop = kListMax - h;
    if (frame) {
        frame->setContentSize({473, h + 332});
        frame->setPosition({frame->getPosition().x, frame->getPosition().y + drop / 2});
        for (const auto& child : frame->getChildren()) {
            const int tag = child->getTag();
            // These stand at or below the list, and child positions count from the frame's bottom,
            // so they need no shift. A new widget placed below the list has to be added here, or
            // it would slide down with the upper ones.
            if (tag == kGodTipPanelTag || tag == kGodTipFightTag || tag == kGodTipDescTag || tag == kGodTipFightCaptionTag) {
                continue;
            }
            child->setPosition({child->getPosition().x, child->getPosition().y - drop});
        }
    }
    if (engine::Node* d = tip().find(kGodTipDescTag)) {
        labelRich(d, pale(RichText_Escape(base->Textbelowtheitem)), "左对齐", kDescWidth);
    }
}

// The tip is closed before the action runs, so actions must carry their own copies of what they
// need and not read the tip's state. The action is held by value and so does not depend on the
// button that started it.
void closeAnd(std::function<void()> after) {
    CloseUI_GodWeaponView();
    if (after) after();
}

// Called after fill(), and only when the tip may have buttons. A bag item can be worn and
// intensified, and sold if its item row allows it; an item lying anywhere else gets only the
// take-off button.
void buttonPanel(TipState& s, engine::Node* root) {
    engine::Ref<engine::Layout> panel = LoadUI(kButtonsLayout);
    if (!panel) {
        engine::logError(kTag, "layout \"", kButtonsLayout, "\" is missing; the god-weapon tip has no buttons");
        return;
    }
    if (engine::Node* b = FindWidByTagEx(panel.get(), kReplace)) b->setVisible(false);
    const Item_Base_Data* base = findItemBase(s.templateId);
    const int64_t id = s.record.id;
    const Item_Data record = s.record;
    std::vector<TipButton> shown;
    if (s.bag && base && base->bCanSale == 1) {
        const int quality = base->nQuality;
        shown.emplace_back(kSell, [id, quality] {
            closeAnd([id, quality] {
                // Quality 3 and above goes through the sell window, while quality 2 and below is
                // sold at once without a further question from the tip.
                if (quality > 2) {
                    PushUI(UI_SellWnd(id));
                } else {
                    g_sendMsgSellItem(id);
                }
            });
        });
    }
    if (s.bag) {
        shown.emplace_back(kWear, [record] { closeAnd([record] { EquipManager::sendEquipOnReq(record); }); });
    } else {
        shown.emplace_back(kTakeOff, [id] {
            closeAnd([id] {
                netData::stTakeOffGodWeapon m;
                m.set_godweapon64id(id);
                send_msg(make_cmd(3, 73), m);
            });
        });
    }
    if (s.bag) shown.emplace_back(kIntensify, [] { closeAnd([] { PushUI(UI_GodWeapon(2)); }); });
    s.view.buttons = fillButtonPlaces(panel.get(), kPlaces, shown);
    engine::Node* frame = tip().find(kGodTipFrameTag);
    panel->setAnchorPoint({0, 0});
    // The panel starts at the frame's right edge, level with its bottom. Without a frame the
    // root's width is used, measured from 0.
    const engine::Vec2 at = frame ? frame->getPosition() : engine::Vec2{0, 0};
    const engine::Size size = frame ? frame->getContentSize() : root->getContentSize();
    panel->setPosition({at.x + size.width, at.y});
    root->addChild(panel.get(), 2);
    s.buttons = engine::NodeHandle(panel.get());
}

}  // namespace

// A record passed in wins over the id. Otherwise the id is tried as an item with the default
// lookup, then with the lookup's second argument set to true, and last as a template; the last two
// hide the buttons whatever the caller asked. Null means that a tip is already open, the id names
// nothing or the slot failed to open.
engine::Node* UI_GodWeaponView(int64_t id, std::optional<bool> noButtons, const Item_Data* record) {
    if (tip().isOpen()) return nullptr;
    TipState s;
    s.noButtons = noButtons.value_or(false);
    if (record) {
        s.record = *record;
    } else if (const Item_Data* found = Item_GetItem(id, std::nullopt, true)) {
        s.record = *found;
    } else if (const Item_Data* anywhere = Item_GetItem(id, true, true)) {
        s.record = *anywhere;
        s.noButtons = true;
    } else if (findItemBase(id)) {
        s.record.dwBaseID = id;
        s.noButtons = true;
    } else {
        engine::logWarn(kTag, "god-weapon tip for ", id, ", which names no item and no template; nothing opens");
        return nullptr;
    }
    s.templateId = s.record.dwBaseID;
    s.worn = s.record.btLocation == LOC.GODWEAPON;
    s.bag = s.record.btLocation == LOC.BAG;
    s.view.worn = s.worn;
    engine::Node* root = tip().open("the god-weapon tip does not open");
    if (!root) return nullptr;
    // The frame takes touches itself because the layer that closes the tip on a tap lies beneath
    // it.
    if (auto* frame = tip().find<engine::Widget>(kGodTipFrameTag)) frame->setTouchEnabled(true);
    // The tap layer under the tip.
    engine::Ref<engine::Layout> layer = engine::Layout::create({10000, 10000});
    layer->setAnchorPoint({0.5f, 0.5f});
    root->setAnchorPoint({0.5f, 0.5f});
    root->setPosition({visibleSize.width / 2, visibleSize.height / 2});
    // The layer becomes a child of the root, so the screen's centre is converted into the root's
    // space. The conversion depends on the root's anchor and position, which are therefore set
    // first.
    layer->setPosition(root->convertToNodeSpace({visibleSize.width / 2, visibleSize.height / 2}));
    ScreenSlot::bindTap(layer.get(), CloseUI_GodWeaponView, {.enableTouch = true});
    root->addChild(layer.get(), -100);
    fill(s);
    if (!s.noButtons) buttonPanel(s, root);
    // Stored only once everything is built; until then godTipView() and godTipButton() find no
    // tip, though the slot is already open.
    state() = std::move(s);
    return root;
}

void InitUI_GodWeaponView() {}
void UpdateUI_GodWeaponView() {}

// Does nothing when no tip is open, so it can be called without checking first.
void CloseUI_GodWeaponView() {
    if (!tip().isOpen()) return;
    state().reset();
    tip().close();
}

void SetVisibleUI_GodWeaponView(bool visible) { tip().setVisible(visible); }
std::optional<bool> GetVisibleUI_GodWeaponView() { return tip().visible(); }

// A failure code shows its message, if it has one, and leaves the store alone. An item the store
// does not hold is logged, and the lists are still redrawn.
void CallBack_3_74(const netData::stTakeOffGodWeaponRet& msg) {
    if (msg.thecode() != 0) {
        if (auto id = sysMsgIdOfCode(kTakeOffBase, msg.thecode())) pushMsg(*id);
        return;
    }
    if (Item_Data* item = Item_GetItem(msg.takeoff64id(), true, true)) {
        // Set before the redraw is requested, because the smelt list takes only items whose
        // location is the bag.
        item->btLocation = LOC.BAG;
    } else {
        engine::logWarn(kTag, "3-74 takes off ", msg.takeoff64id(), ", which the store does not hold");
    }
    // Both god-weapon screens list from the store: a burst of take-offs lists them once a frame,
    // from the last.
    markScreenChanged("CallBack_3_74", [] {
        UpdateUI_GodWeaponIntensifyOfEquipBoth();
        ReloadUI_GodWeaponSmelt();
    });
}

bool isShowPercent(int code) { return code == 1; }
engine::Node* tempTest() { return tip().find(kGodTipPanelTag); }

std::optional<GodTipView> godTipView() {
    if (!state()) return std::nullopt;
    return state()->view;
}
// Gives null when no tip is open, when the panel is gone or was never made, and when the panel has
// no such tag.
engine::Node* godTipButton(int tag) {
    engine::Node* panel = state() ? state()->buttons.get() : nullptr;
    return panel ? FindWidByTagEx(panel, tag) : nullptr;
}
engine::Node* godTipRoot() { return tip().root(); }

void loadGodWeaponViewModule() { bindMsg(3, 74, CallBack_3_74, {"CallBack_3_74", "gems"}); }

// Drops the state only; unlike CloseUI_GodWeaponView() it does not close the slot.
void resetGodWeaponView() { state().reset(); }

}  // namespace client
