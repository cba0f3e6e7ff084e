/*
 * Draws the page that turns an equipment item into the next one of its line, and runs the exchange
 * with the server. UpdateUI_Equip_Upgrade stores the item, its row and the held material counts in
 * one static state, and pressUpgrade later judges and sends from that state, so a redraw has to
 * come before a press. A successful reply queues the effects for the frame, and the end of the
 * main one asks the hub to redraw. Widgets are looked up by tag at each use, and nearly every
 * helper does nothing when its widget is absent.
 */
#include "client/equip/EquipUpgrade.h"

#include <array>
#include <string>
#include <vector>

#include "about_equip.pb.h"
#include "client/effects/Animation.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipIntensify.h"
#include "client/equip/RedPoints.h"
#include "client/equip/TipText.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemIcons.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/story/GuideButtons.h"
#include "engine/core/Log.h"
#include "engine/node/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "equip";
// Rich text prefixes: each is put directly in front of the text it styles. The third slot holds
// the colour, the same slot that showMaterial fills from g_rich_color.
constexpr const char* kCaptionRun = "</F0,22,246-208-162-255,noneF/>";
constexpr const char* kValueRun = "</F0,22,239-116-3-255,noneF/>";
constexpr const char* kNameRun = "</F0,25,22-210-53-255,noneF/>";
constexpr const char* kOrderCaption = "进阶等级:";
constexpr const char* kIconLoop = "Effect_Action/qh_04";
constexpr const char* kSuccessOnNext = "Effect_Action/qh_01";
constexpr const char* kSuccessOnPage = "Effect_Action/pet_jinjie";
constexpr const char* kSuccessSpark = "Effect_Action/43065";
// Fixed text: putIcon shows it whenever a label is asked for and does not look at the item's
// level.
constexpr const char* kCurrentLabel = "+10";
constexpr const char* kEquipTable = "mydb_item_equip_tbl";
constexpr float kCaptionWidth = 150, kMaterialNameWidth = 130;
// Labels centred on this x.
constexpr float kNextCentre = 131;
constexpr float kIconScale = 0.8f, kMaterialScale = 0.7f;
constexpr float kPageEffectRise = 100, kSparkLeft = 60;
constexpr int kFrontZOrder = 99999;
constexpr int kLabelSize = 20;
constexpr int kLoopForever = -1;

// Built on first use and shared by all functions here, so open, close and lookup act on the same
// slot.
ScreenSlot& page() {
    static ScreenSlot slot(kEquipUpgradeLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kEquipUpgradeLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

// Closing the page does not clear this, so EquipInfo still gives the last item drawn;
// resetEquipUpgrade empties it. The index in owned follows the row: owned[0] counts GradeTool_1
// and owned[1] counts GradeTool_2.
struct PageState {
    std::optional<Item_Data> shown;
    UpgradeRow materials;
    std::array<int64_t, 2> owned{};
    // The page effect and the spark of the last success, which the next success replaces.
    engine::NodeHandle pageEffect, spark;
};
PageState& state() {
    static PageState s;
    return s;
}

engine::Node* widget(int tag) { return page().find(tag); }

void show(int tag, bool shown) {
    if (engine::Node* w = widget(tag)) w->setVisible(shown);
}

void richText(int tag, const std::string& markup, const std::string& align,
              std::optional<float> width = std::nullopt) {
    if (engine::Node* w = widget(tag)) {
        MMR_EditRichText_Plus(w, markup, align, std::nullopt, std::nullopt, width);
    }
}

// Null when the table is not there or has no such row; callers take a null row for the next item
// as "nothing further to become".
const DataRow* equipRow(int64_t templateId) {
    const DataTable* table = findDataTable(kEquipTable);
    return table ? table->row(templateId) : nullptr;
}

// Percent attributes are stored in hundredths of a percent: 250 goes to tipNumber as 2.5 and gets
// a "%", while for other codes 250 is passed on as it is.
std::string value(int code, double v) {
    if (AffixexToAttrTypeShowPercent.count(code)) return tipNumber(v / 100) + "%";
    return tipNumber(v);
}

std::string itemName(int64_t templateId) {
    const Item_Base_Data* base = findItemBase(templateId);
    return base ? base->szName : std::string();
}

// The holder's icon anew: a template's cell, scaled, with the "+10" label and the loop when
// asked; tappable icons open the item tip with the button sound.
void putIcon(int holderTag, int64_t templateId, float scale, bool label, bool loop, bool tappable) {
    engine::Node* holder = widget(holderTag);
    if (!holder) return;
    // The old icon and label go first, so repeated redraws do not pile up. The loop needs no
    // removal of its own, being a child of the icon. If no new icon can be made, the holder stays
    // empty.
    for (int tag : {kUpgradeIconTag, kUpgradeIconLabelTag}) {
        if (engine::Node* old = holder->getChildByTag(tag)) old->removeFromParent();
    }
    engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(templateId, !tappable);
    if (!icon) return;
    icon->setTag(kUpgradeIconTag);
    icon->setScale(scale);
    const engine::Size size = holder->getContentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    holder->addChild(icon.get());
    if (label) {
        engine::Ref<engine::Text> text = engine::Text::create(kCurrentLabel, "Arial", kLabelSize);
        text->setTag(kUpgradeIconLabelTag);
        // Anchored at its own lower right corner, so the label sits in the holder's lower right
        // corner and grows to the left.
        text->setAnchorPoint({1, 0});
        text->setPosition(size.width, 0);
        holder->addChild(text.get(), 2);
    }
    if (loop) {
        if (engine::Ref<engine::Node> anim =
                loadAnimation_Plus_s(kIconLoop, 0.5, 0.5, kLoopForever, {}, AnimationOwner(1))) {
            // The icon's unscaled size is right here: the loop is the icon's child and is scaled
            // along with it.
            const engine::Size is = icon->getContentSize();
            anim->setPosition(is.width / 2, is.height / 2);
            icon->addChild(anim.get(), 1);
        }
    }
}

void orderFrame(int tag, int64_t order) {
    if (auto* frame = dynamic_cast<engine::ImageView*>(widget(tag))) frame->loadTexture(intensifyGradeImage(order));
}

// Besides drawing one material, this records the held count that the ready mark and pressUpgrade
// read, so it must run for both indexes before either is used.
void showMaterial(int index, int64_t tool, int64_t need, int iconTag, int nameTag, int countTag) {
    putIcon(iconTag, tool, kMaterialScale, false, false, false);
    richText(nameTag, kCaptionRun + itemName(tool), "左对齐", kMaterialNameWidth);
    int64_t owned = 0;
    // One material may lie in several stacks, so the counts are added: stacks of 3 and 5 give 8,
    // shown in red against a need of 10 and in white against 8.
    for (const Item_Data* item : Item_GetItemByModelID(tool)) owned += item->dwCount;
    state().owned[index] = owned;
    const std::string ownedColour(owned < need ? g_rich_color.Red : g_rich_color.White);
    richText(countTag,
             "</F0,20," + ownedColour + ",noneF/>" + std::to_string(owned) + "</F0,20," +
                 std::string(g_rich_color.White) + ",noneF/>/" + std::to_string(need),
             "居中");
}

int64_t order(const DataRow* row) { return row ? row->integer("nOrder") : 0; }

// The animation playing, or nothing when it does not play.
engine::NodeHandle playOn(engine::Node* parent, const char* name, engine::Vec2 at, AnimationEnd onEnd = nullptr,
                          int tag = -1) {
    if (!parent) return {};
    engine::Ref<engine::Node> effect =
        loadAnimation_Plus_s(name, 0.5, 0.5, 0, {}, AnimationOwner(1), std::move(onEnd));
    if (!effect) return {};
    effect->setPosition(at);
    if (tag >= 0) effect->setTag(tag);
    parent->addChild(effect.get(), kFrontZOrder);
    return engine::NodeHandle(effect.get());
}

void removeNode(const engine::NodeHandle& h) {
    if (engine::Node* n = h.get()) n->removeFromParent();
}

}  // namespace

const std::optional<Item_Data>& EquipInfo() { return state().shown; }
const UpgradeRow& UpgradeMaterialList() { return state().materials; }

engine::Node* UI_Equip_Upgrade() {
    ScreenSlot& slot = page();
    // Null means either that the page is already open or that it failed to open; the taps below
    // are set only for a newly opened page.
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the upgrade page does not open");
    if (!root) return nullptr;
    slot.onTap(kUpgradeHelpTag, [] { PushUI(UI_Equip_Note(kHubHelpImage)); },
               {.enableTouch = true, .sound = playButtonSound});
    slot.onTap(kUpgradeButtonTag, pressUpgrade, {.enableTouch = true, .sound = playButtonSound});
    for (int source : {kUpgradeSource1Tag, kUpgradeSource2Tag}) {
        slot.onTap(source, [] { g_resourceEnterJumper(g_BagInfoType.EquipUpgrade, CloseUI_Equip_Develop); });
    }
    // One step higher, so the next item's panel is drawn over siblings that shared its order.
    if (engine::Node* next = slot.find(kUpgradeNextTag)) next->setLocalZOrder(next->getLocalZOrder() + 1);
    return root;
}

void InitUI_Equip_Upgrade() {}

void UpdateUI_Equip_Upgrade(const Item_Data& item, const UpgradeRow& row) {
    // With the page closed nothing is stored either, so the state keeps the item of the last real
    // redraw.
    if (!page().isOpen()) return;
    PageState& s = state();
    // Undoes the lock that pressUpgrade puts on the button after sending.
    if (auto* button = page().find<engine::Widget>(kUpgradeButtonTag)) button->setTouchEnabled(true);
    s.shown = item;
    s.materials = row;
    const DataRow* current = equipRow(item.dwBaseID);
    const DataRow* next = equipRow(row.nextitemid);
    richText(kUpgradeOrderCaptionTag, std::string(kCaptionRun) + kOrderCaption, "左对齐", kCaptionWidth);
    // The item's own attributes win over its template's row; with neither, the order is 0.
    const int64_t currentOrder = item.E_Attribute ? item.E_Attribute->integer("nOrder") : order(current);
    richText(kUpgradeOrderTag, kValueRun + std::to_string(currentOrder), "居中");
    // Centred text in a box 262 wide has its middle at 131, the x the labels share.
    if (next) richText(kUpgradeNextOrderTag, kValueRun + std::to_string(order(next)), "居中", 2 * kNextCentre);

    // The row numbers attribute types one lower than the name tables do: TheType_1 of 0 looks up
    // code 1.
    const int code = static_cast<int>(row.TheType_1) + 1;
    auto name = AffixexToAttrTypeStr.find(code);
    richText(kUpgradeAttrCaptionTag,
             kCaptionRun + (name == AffixexToAttrTypeStr.end() ? std::string() : name->second) + ":",
             "左对齐", kCaptionWidth);
    auto field = AffixexToAttrTypeStrEng.find(code);
    const std::string fieldName = field == AffixexToAttrTypeStrEng.end() ? std::string() : field->second;
    const double base = item.E_Attribute && !fieldName.empty() ? item.E_Attribute->number(fieldName)
                                                               : (current ? current->number(fieldName) : 0);
    // The current value includes the row's bonus, the next one is the template's bare value: a
    // base of 100 with TheValue_1 of 20 shows 120 here, beside whatever the next row holds.
    richText(kUpgradeAttrTag, kValueRun + value(code, base + static_cast<double>(row.TheValue_1)), "居中");
    const double nextValue = next && !fieldName.empty() ? next->number(fieldName) : 0;
    if (next) richText(kUpgradeNextAttrTag, kValueRun + value(code, nextValue), "居中", 2 * kNextCentre);

    const std::string itemText = item.E_Attribute ? item.E_Attribute->text("name") : std::string();
    const bool top = next == nullptr;
    show(kUpgradeTopPanelTag, top);
    // Set in both directions on each redraw, because the same open page may go from an item with a
    // successor to one without.
    for (int tag : {kUpgradeCurrentTag, kUpgradeNextTag, kUpgradeNextOrderTag, kUpgradeNextAttrTag,
                    kUpgradeMaterialsTag, kUpgradeSource1Tag, kUpgradeSource2Tag, kUpgradeButtonTag}) {
        show(tag, !top);
    }
    if (top) {
        richText(kUpgradeTopNameTag, kNameRun + itemText, "居中");
        putIcon(kUpgradeTopIconTag, item.dwBaseID, 1, true, true, true);
        orderFrame(kUpgradeTopFrameTag, currentOrder);
        // Past this point next is dereferenced without a check, so the top case has to leave here.
        return;
    }
    richText(kUpgradeCurNameTag, kNameRun + itemText, "居中");
    putIcon(kUpgradeCurIconTag, item.dwBaseID, kIconScale, true, true, true);
    orderFrame(kUpgradeCurFrameTag, currentOrder);
    richText(kUpgradeNextNameTag, kNameRun + next->text("name"), "居中");
    putIcon(kUpgradeNextIconTag, row.nextitemid, kIconScale, false, true, true);
    orderFrame(kUpgradeNextFrameTag, order(next));

    showMaterial(0, row.GradeTool_1, row.GradeToolCount_1, kUpgradeMat1IconTag, kUpgradeMat1NameTag,
                 kUpgradeMat1CountTag);
    showMaterial(1, row.GradeTool_2, row.GradeToolCount_2, kUpgradeMat2IconTag, kUpgradeMat2NameTag,
                 kUpgradeMat2CountTag);
    show(kUpgradeReadyTag, s.owned[0] >= row.GradeToolCount_1 && s.owned[1] >= row.GradeToolCount_2);
}

void CloseUI_Equip_Upgrade() { page().close(); }
void SetVisibleUI_Equip_Upgrade(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Equip_Upgrade() { return page().visible(); }
engine::Node* equipUpgradeWidget(int tag) { return widget(tag); }

void pressUpgrade() {
    PageState& s = state();
    // The stored item outlives the page, so the open check is needed as well as the item check.
    if (!page().isOpen() || !s.shown) return;
    std::vector<std::string> missing;
    // Compares with the counts of the last redraw, not with the bag at this moment. A need of 0 is
    // never short.
    if (s.owned[0] < s.materials.GradeToolCount_1) missing.push_back(itemName(s.materials.GradeTool_1));
    if (s.owned[1] < s.materials.GradeToolCount_2) missing.push_back(itemName(s.materials.GradeTool_2));
    if (!missing.empty()) {
        std::string names = missing[0];
        // Both names go into one placeholder, joined by a comma.
        if (missing.size() > 1) names += "," + missing[1];
        const SysMsgRow* msg = findSysMsgRow(kUpgradeShortMsg);
        pushMsg(kUpgradeShortMsg, fillPlaceholders(msg ? msg->CONTENT : std::string(), {names}));
        return;
    }
    netData::stUpgradeEquip m;
    m.set_guid(s.shown->id);
    send_msg(make_cmd(20, 38), &m);
    // Locked after sending so that a second press does not send the same request again; the next
    // UpdateUI_Equip_Upgrade unlocks it.
    if (auto* button = page().find<engine::Widget>(kUpgradeButtonTag)) button->setTouchEnabled(false);
}

namespace {

// The success's effects, played at the frame: each replaces the one before, so a burst of
// successes shows what its last would.
void playUpgradeSuccess() {
    // A reply after the hub has closed finds no page: nothing plays and nothing redraws; the
    // new item arrives through the item messages all the same.
    engine::Node* holder = widget(kUpgradeNextIconTag);
    if (!holder || !getEquipDevelopNode()) return;
    if (engine::Node* old = holder->getChildByTag(kUpgradeSuccessTag)) old->removeFromParent();
    const engine::Size size = holder->getContentSize();
    const bool played = playOn(holder, kSuccessOnNext, {size.width / 2, size.height / 2},
                               [](const AnimationOwner&, int, int, const std::any&) {
                                   // The hub may have closed while the animation ran, so it is
                                   // looked up again before the redraw.
                                   if (getEquipDevelopNode()) InitRoleEquip(2);
                               },
                               kUpgradeSuccessTag)
                            .alive();
    if (!played) {
        // Without its animation the page is redrawn at once.
        engine::logWarn(kTag, kSuccessOnNext, " does not play; the upgrade page redraws at once");
        InitRoleEquip(2);
    }
    engine::Node* area = equipHubWidget(kHubPageAreaTag);
    if (!area) area = getEquipDevelopNode();
    const engine::Size a = area->getContentSize();
    // One of each at a time, as the animation on the next item.
    PageState& s = state();
    removeNode(s.pageEffect);
    removeNode(s.spark);
    // Centre of the area raised by 100: an area of 600 by 400 puts the effect at (300, 300).
    s.pageEffect = playOn(area, kSuccessOnPage, {a.width / 2, a.height / 2 + kPageEffectRise});
    s.spark = playOn(holder, kSuccessSpark, {-kSparkLeft, size.width / 2});
}

}  // namespace

void CallBack_20_39(const netData::stUpgradeEqupRet& ret) {
    if (ret.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kUpgradeRefusedBase, ret.thecode()));
        return;
    }
    if (widget(kUpgradeNextIconTag) && getEquipDevelopNode()) {
        markScreenChanged("CallBack_20_39", playUpgradeSuccess);
    }
    // Runs on each success, even with the page closed, since the red points do not depend on it.
    UpdateIntensify_RedPoint();
}

void loadEquipUpgradeModule() {
    Res_Btns_CallFuns(kEquipUpgradeLayout, kUpgradeButtonTag, [](engine::Widget*, int) {
        auto* button = page().find<engine::Widget>(kUpgradeButtonTag);
        // This path does not go through the widget's own touch handling, so it checks for itself
        // that the button is shown and not locked by a request already sent. The sound is played
        // by hand for the same reason.
        if (!button || !button->isVisible() || !button->isTouchEnabled()) return;
        playButtonSound();
        pressUpgrade();
    });
}

void resetEquipUpgrade() { state() = PageState{}; }

}  // namespace client
