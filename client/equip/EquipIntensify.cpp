/*
 * Draws the intensify view for the hub's selected slot, sends the two intensify requests and
 * applies their reply. A press checks the item's table rows and the shown gold, then only sends;
 * the item's level changes when the reply writes it into the item store. The reply then queues the
 * redraw work: the success animation with the slot-list rebuild, and the red points. The view is
 * drawn again by selecting the item's slot anew, which relies on the last slot-list build to find
 * it. Widgets are fetched by tag at each use, so nothing here holds one between calls.
 */
#include "client/equip/EquipIntensify.h"

#include <cmath>
#include <string>

#include "about_equip.pb.h"
#include "client/effects/Animation.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipUpgrade.h"
#include "client/equip/FvCalc.h"
#include "client/equip/IntensifyIndex.h"
#include "client/equip/RedPoints.h"
#include "client/equip/TipText.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// The item of the frame's last successful reply while the hub is open.
int64_t g_lastIntensified = 0;

constexpr const char* kTag = "equip";
// A stem without its extension: intensifyGradeImage appends either ".png" or an order suffix.
constexpr const char* kGradeImage = "res/UIEditor/zerarurezudare/beibao/qh_02";
constexpr const char* kIconLoop = "Effect_Action/qh_04";
constexpr const char* kSuccessOnFrame = "Effect_Action/qh_02";
constexpr const char* kSuccessOnPage = "Effect_Action/qh_05";
constexpr const char* kNameRun = "</F0,25,22-210-53-255,noneF/>";
constexpr const char* kPaleGoldRun = "</F0,22,246-208-162-255,noneF/>";
constexpr const char* kLevelCaption = "强化等级:";
constexpr float kPageEffectRise = 100;
constexpr int kFrontZOrder = 99999;
constexpr int kLoopForever = -1;

// Without a player role the gold counts as 0, so a positive price is refused instead of failing on
// a null role.
int64_t gold() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->dwGold : 0;
}

engine::Node* hubWidget(int tag) { return equipHubWidget(tag); }

// A widget that is not there is skipped, so the view still fills the rest of the panel.
void richText(int tag, const std::string& markup) {
    if (engine::Node* w = hubWidget(tag)) MMR_EditRichText_Plus(w, markup, "居中");
}

// A value of an attribute code as the view shows it: percent codes in hundredths.
std::string attrValue(int code, double value) {
    // With a percent code a value of 1250 shows as 12.5 followed by the percent sign; with another
    // code the same value shows as 1250.
    if (AffixexToAttrTypeShowPercent.count(code)) return tipNumber(value / 100) + "%";
    return tipNumber(value);
}

// The pointer comes from the last slot-list build, so the callers use it within the press and do
// not keep it.
Item_Data* selectedItem() {
    const std::optional<int> slot = equipHubSelectedSlot();
    return slot ? equipHubSlotItem(*slot) : nullptr;
}

// Changes nothing locally: oneKey is 0 for a single level and 1 for the one-click run, and the new
// level arrives with CallBack_20_37.
void sendIntensify(const Item_Data& item, int oneKey) {
    netData::stIntensifyEquip m;
    m.set_equipguid(item.id);
    m.set_onekey(oneKey);
    send_msg(make_cmd(20, 36), &m);
}

void showItemPicture(const Item_Data& item) {
    engine::Node* frame = hubWidget(kIntenPictureTag);
    if (!frame) return;
    // The old icon goes before the new one is requested, so an item without an icon leaves the
    // frame empty and not with the previous item's picture.
    if (engine::Node* old = frame->getChildByTag(kIntenIconTag)) old->removeFromParent();
    engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(item.dwBaseID);
    if (!icon) return;
    icon->setTag(kIntenIconTag);
    const engine::Size size = frame->getContentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    if (engine::Ref<engine::Node> loop =
            loadAnimation_Plus_s(kIconLoop, 0.5, 0.5, kLoopForever, {}, AnimationOwner(1))) {
        const engine::Size is = icon->getContentSize();
        loop->setPosition(is.width / 2, is.height / 2);
        // The loop hangs on the icon, not on the frame, so removing the icon by its tag takes the
        // loop with it.
        icon->addChild(loop.get(), 1);
    }
    frame->addChild(icon.get());
}

// Shows the value at the present level and the gain of the next one. The rows hold totals per
// level, so the gain is a difference: with a base of 100, a current row of 30 and a next row of
// 45, it shows 130 and 15. At level 0, or without a current row, the same next row gives 100 and
// 45.
void showAttribute(const Item_Data& item, const IntensifyEntry& next, const IntensifyEntry* current) {
    // The row's type is one below the attribute code that the name, field and percent tables are
    // keyed by.
    const int code = static_cast<int>(next.row.integer("TheType_1")) + 1;
    auto name = AffixexToAttrTypeStr.find(code);
    richText(kIntenAttrCaptionTag, kPaleGoldRun + (name == AffixexToAttrTypeStr.end() ? "" : name->second) + ":");
    double base = 0;
    auto field = AffixexToAttrTypeStrEng.find(code);
    if (field != AffixexToAttrTypeStrEng.end() && item.E_Attribute) base = item.E_Attribute->number(field->second);
    const bool fromZero = item.intenLev == 0 || !current;
    const double now = base + (fromZero ? 0 : static_cast<double>(current->row.integer("TheValue_1")));
    const double step = static_cast<double>(next.row.integer("TheValue_1")) -
                        (fromZero ? 0 : static_cast<double>(current->row.integer("TheValue_1")));
    richText(kIntenAttrTag, kPaleGoldRun + attrValue(code, now));
    if (auto* label = dynamic_cast<engine::Text*>(hubWidget(kIntenAttrStepTag))) {
        label->setString(attrValue(code, step));
    }
}

void showCosts(const IntensifyEntry& next, const IntensifyEntry* current) {
    const int64_t have = gold();
    const int64_t cost = next.row.integer("costgold");
    // Gold equal to the cost is enough, the same test as in pressIntensify, so the colour and the
    // button agree at the boundary.
    const bool enough = have >= cost;
    const std::string colour(enough ? g_rich_color.BightOrange : g_rich_color.Red);
    richText(kIntenGoldTag, "</F0,20," + colour + ",noneF/>" + std::to_string(have) +
                                "</F0,20,255-173-0-255,noneF/>/" + std::to_string(cost));
    // The one-click price is the current level's row, for the mark and the button alike.
    const int64_t oneKey = current ? current->row.integer("OneKeyGold") : 0;
    if (auto* label = dynamic_cast<engine::Text*>(hubWidget(kIntenOneKeyCostTag))) {
        label->setString(std::to_string(oneKey));
        label->setColor(have < oneKey ? g_color.LightRed : g_color.PaleGold);
    }
    if (engine::Node* mark = hubWidget(kIntenReadyTag)) mark->setVisible(enough);
    // The one-click mark needs both prices covered: with 500 gold, a cost of 300 and a one-click
    // price of 800, the single mark shows and this one stays hidden.
    if (engine::Node* mark = hubWidget(kIntenOneKeyReadyTag)) mark->setVisible(enough && have >= oneKey);
}

// The slot that shows the item of the id, by the last slot-list build.
std::optional<int> slotOfItem(int64_t id) {
    // An item that no slot shows, for example one taken off since, yields nothing, and reselect
    // then leaves the selection alone.
    for (const HubSlot& s : equipHubSlots()) {
        const Item_Data* item = equipHubSlotItem(s.fn);
        if (item && item->id == id) return s.fn;
    }
    return std::nullopt;
}

void reselect(int64_t id) {
    if (!getEquipDevelopNode()) return;
    // Forced, because the slot is usually the selected one already and would otherwise keep
    // showing the old level and costs.
    if (const std::optional<int> fn = slotOfItem(id)) update_SelectEquip(*fn, true);
}

// Needs an open hub, which its caller tests. The slot list is rebuilt at once, while the intensify
// view waits for the frame animation's callback.
void playSuccess(int64_t id) {
    if (engine::Node* frame = hubWidget(kIntenPictureTag)) {
        if (engine::Node* old = frame->getChildByTag(kIntenSuccessTag)) old->removeFromParent();
        // The callback keeps the id and not an item pointer, since the item or the hub may be gone
        // when it runs; reselect looks both up again.
        engine::Ref<engine::Node> effect = loadAnimation_Plus_s(
            kSuccessOnFrame, 0.5, 0.5, 0, {}, AnimationOwner(1),
            [id](const AnimationOwner&, int, int, const std::any&) { reselect(id); });
        if (!effect) {
            // Without its animation the view is redrawn at once.
            engine::logWarn(kTag, kSuccessOnFrame, " does not play; the intensify view redraws at once");
            // The rebuild must come before reselect, which searches the slot list for the item.
            InitRoleEquip(0);
            reselect(id);
        }
        if (effect) {
            const engine::Size size = frame->getContentSize();
            effect->setPosition(size.width / 2, size.height / 2);
            effect->setTag(kIntenSuccessTag);
            frame->addChild(effect.get(), kFrontZOrder);
        }
    }
    engine::Node* area = hubWidget(kHubPageAreaTag);
    if (!area) area = getEquipDevelopNode();
    if (engine::Ref<engine::Node> effect = loadAnimation_Plus_s(kSuccessOnPage, 0.5, 0.5, 0, {}, AnimationOwner(1))) {
        const engine::Size size = area->getContentSize();
        effect->setPosition(size.width / 2, size.height / 2 + kPageEffectRise);
        area->addChild(effect.get(), kFrontZOrder);
    }
    InitRoleEquip(0);
}

}  // namespace

// Order 1 gives the plain stem "qh_02.png" and order 3 gives "qh_02_3.png"; an order of 0 is
// logged and drawn as order 1.
std::string intensifyGradeImage(int64_t order) {
    if (order < 1) {
        engine::logWarn(kTag, "an equipment order of ", order, " has no grade picture; order 1 shows");
        order = 1;
    }
    if (order == 1) return std::string(kGradeImage) + ".png";
    return std::string(kGradeImage) + "_" + std::to_string(order) + ".png";
}

void showIntensifyView(const Item_Data& item) {
    // The next level's row is tested before any widget is touched, so an item without one leaves
    // the panel as it was.
    const IntensifyEntry* next = intensifyEntry(item.dwBaseID, item.intenLev + 1);
    if (!next) return;
    const IntensifyEntry* current = intensifyEntry(item.dwBaseID, item.intenLev);
    if (engine::Node* panel = hubWidget(kHubIntensifyPanelTag)) panel->setVisible(true);
    SetVisibleUI_Equip_Upgrade(false);
    if (engine::Node* once = hubWidget(kIntenFirstViewTag)) once->setVisible(false);
    showItemPicture(item);
    const std::string name = item.E_Attribute ? item.E_Attribute->text("name") : std::string();
    richText(kIntenNameTag, kNameRun + name);
    if (auto* grade = dynamic_cast<engine::ImageView*>(hubWidget(kIntenGradeTag))) {
        const double order = item.E_Attribute ? item.E_Attribute->number("nOrder", 1) : 1;
        // The order is read as a double, so a fraction such as 2.5 is caught here and shown as
        // order 1, not cut down to 2 by the cast.
        if (order != std::floor(order)) {
            engine::logWarn(kTag, "equipment ", item.dwBaseID, " has the order ", order,
                            ", no whole number; order 1 shows");
        }
        grade->loadTexture(intensifyGradeImage(order == std::floor(order) ? static_cast<int64_t>(order) : 1));
    }
    richText(kIntenLevelCaptionTag, std::string(kPaleGoldRun) + kLevelCaption);
    richText(kIntenLevelTag, kPaleGoldRun + std::to_string(item.intenLev));
    if (auto* step = dynamic_cast<engine::Text*>(hubWidget(kIntenLevelStepTag))) step->setString("1");
    showAttribute(item, *next, current);
    showCosts(*next, current);
}

// Looks everything up again at the press, because the selection, level and gold may have changed
// since the view was drawn.
void pressIntensify() {
    const Item_Data* item = selectedItem();
    if (!item) return;
    const IntensifyEntry* next = intensifyEntry(item->dwBaseID, item->intenLev + 1);
    if (!next) return;
    if (gold() >= next->row.integer("costgold")) {
        sendIntensify(*item, 0);
    } else {
        pushMsg(kIntensifyNoGoldMsg);
    }
}

void pressOneKeyIntensify() {
    const Item_Data* item = selectedItem();
    if (!item) return;
    if (!intensifyEntry(item->dwBaseID, item->intenLev + 1)) return;
    const IntensifyEntry* current = intensifyEntry(item->dwBaseID, item->intenLev);
    // A level without a row of its own has a one-click price of 0, matching what showCosts
    // displays.
    const int64_t price = current ? current->row.integer("OneKeyGold") : 0;
    if (gold() >= price) {
        sendIntensify(*item, 1);
    } else {
        pushMsg(kIntensifyNoGoldMsg);
    }
}

void CallBack_20_37(const netData::stIntensifyEquipRet& ret) {
    if (ret.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kIntensifyRefusedBase, ret.thecode()));
        return;
    }
    // The store is updated for each reply, even with the hub closed; only the drawing is put off.
    if (Item_Data* item = Item_GetItem(ret.equipguid(), std::nullopt, true)) {
        item->intenLev = ret.level();
    } else {
        engine::logWarn(kTag, "20-37: the store holds no item ", ret.equipguid());
    }
    // The animations, the slot list and the red points show the store as the frame's last reply
    // left it: a burst of replies plays and rebuilds them once a frame, for its last item.
    if (getEquipDevelopNode()) {
        g_lastIntensified = ret.equipguid();
        // The item id is read when the redraw runs, not when it is queued. If items 7 and 9 are
        // answered in one frame, both levels are stored and the animation plays for 9. The hub is
        // tested again because it may close in between.
        markScreenChanged("CallBack_20_37", [] {
            if (getEquipDevelopNode()) playSuccess(g_lastIntensified);
        });
    }
    markScreenChanged("CallBack_20_37 red points", [] {
        UpdateUpgrade_RedPoint();
        UpdateIntensify_RedPoint();
    });
}

// Rounds once, after summing: 10.4 and 20.3 give 31, where rounding each piece would give 32. With
// nothing worn the result is 0.
int64_t g_GetEquipFightValue() {
    double sum = 0;
    for (const Item_Data* item : Item_GetEquips(LOC.EQUIP)) sum += FvCalc::Val(*item, true);
    return static_cast<int64_t>(std::ceil(sum));
}

}  // namespace client
