/*
 * Makes icon widgets for items and decorates existing ones. Stored items and ordinary templates go
 * through a CBagCell, while the reward pseudo-items with negative ids become plain images with a
 * count label of their own. The small form makes no cell at all: it loads the template's icon and
 * attaches its own tap listener. Item_SetSender works on a widget the caller already has, finds
 * its child marks by tag so that repeated calls reuse them, and keeps the shown template's id in
 * the widget's own tag. Callers must therefore leave that tag alone.
 */
#include "client/items/ItemIcons.h"

#include <string>

#include "client/effects/Animation.h"
#include "client/effects/CooldownWipe.h"
#include "client/frame/Colors.h"
#include "client/frame/DebugLog.h"
#include "client/frame/NumberText.h"
#include "client/frame/TimeManager.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "items";
const engine::Vec2 kCellCentre{41, 41};
constexpr const char* kExpImage = "res/UIEditor/varkanshouyou/renwujiequ/img_exp.png";
constexpr const char* kGoldImage = "res/UIEditor/varkanshouyou/renwujiequ/img_jingbi.png";
constexpr const char* kFrameImage = "res/UIEditor/zerarurezudare/beibao/gezi_4.png";
constexpr const char* kFramedIcon = "res/img/icon/12189.png";
constexpr const char* kFallbackIcon = "res/img/icon/12001.png";
constexpr const char* kMarks = "res/UIEditor/zerarurezudare/beibao/";
constexpr int kNumFontSize = 18;
constexpr int kNumZOrder = 2;
// Counts from here on are written by Return_BigNum: 9999 still appears as plain digits, 10000 goes
// through it.
constexpr int64_t kBigNumFrom = 10000;

// Item_SetSender's child tags.
constexpr int kIconTag = 99999;
constexpr int kNumTag = 99998;
constexpr int kOverlayTag = 99997;
constexpr int kBoundTag = 99995;
constexpr int kUsableTag = 99993;
constexpr int kOverlayOwner = 99997;

// The count label of a pseudo-item image: lower-right corner, 4 points in, 3 up.
void addNumLabel(engine::ImageView& image, std::optional<int64_t> count) {
    engine::Ref<engine::Text> label = engine::Text::create("", "Arial", kNumFontSize);
    label->setName("lbl_num");
    const engine::Color3B gold = g_color.PaleGold;
    label->setTextColor({gold.r, gold.g, gold.b, 255});
    label->setAnchorPoint({1, 0});
    label->setPosition(image.getContentSize().width - 4, 3);
    // A missing count, 0 and 1 all hide the label. It is still added, so a lookup of "lbl_num"
    // finds it in any case.
    const bool shown = count && *count > 1;
    label->setVisible(shown);
    if (shown) {
        label->setString(*count >= kBigNumFrom ? Return_BigNum(static_cast<double>(*count))
                                               : std::to_string(*count));
    }
    image.addChild(label.get(), kNumZOrder);
}

// The image of a pseudo-item (-1, -2 or -3), or null for any other id.
engine::Ref<engine::ImageView> pseudoImage(int64_t id, std::optional<int64_t> count) {
    engine::Ref<engine::ImageView> image;
    if (id == kExpPseudoItem) {
        image = engine::ImageView::create(kExpImage);
    } else if (id == kGoldPseudoItem) {
        image = engine::ImageView::create(kGoldImage);
    } else if (id == kFramedPseudoItem) {
        image = engine::ImageView::create(kFrameImage);
        engine::Ref<engine::ImageView> icon = engine::ImageView::create(kFramedIcon);
        icon->setAnchorPoint({0.5f, 0.5f});
        icon->setPosition(kCellCentre);
        image->addChild(icon.get());
    } else {
        return {};
    }
    addNumLabel(*image, count);
    image->setTouchEnabled(false);
    return image;
}

// A child image of widget found by tag, made (at the centre, above the icon) when missing.
engine::ImageView* markOf(engine::ImageView& widget, int tag, int zOrder) {
    if (auto* mark = dynamic_cast<engine::ImageView*>(widget.getChildByTag(tag))) return mark;
    engine::Ref<engine::ImageView> mark = engine::ImageView::create();
    mark->setTag(tag);
    mark->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = widget.getContentSize();
    mark->setPosition(size.width / 2, size.height / 2);
    widget.addChild(mark.get(), zOrder);
    return mark.get();
}

// Shows the quality of a piece of equipment over its icon: a still picture for 1 and 2, an
// animated ring for 3 and 4, nothing for other qualities or for other items. The quality comes
// from the equipment row when the item has one, with the item's own quality as the default.
// Quality 3, for example, loads "Effect_Action/44130".
void setOverlay(engine::ImageView& widget, const Item_Data& item) {
    // The old overlay goes first, whatever its type: a ring left under this tag would not be
    // reused by markOf, and an item without an overlay must not keep the last one's.
    if (engine::Node* old = widget.getChildByTag(kOverlayTag)) old->removeFromParent();
    if (itemClassOfKind(item.kind()) != g_ItemType.Type_Equip) return;
    const int quality = item.E_Attribute ? static_cast<int>(item.E_Attribute->integer(
                                               "Equipmentquality", item.quality()))
                                         : item.quality();
    const engine::Size size = widget.getContentSize();
    if (quality == 1 || quality == 2) {
        engine::ImageView* overlay = markOf(widget, kOverlayTag, 1);
        overlay->loadTexture(std::string(kMarks) + (quality == 1 ? "10901_3.png" : "10901_4.png"));
    } else if (quality == 3 || quality == 4) {
        engine::Ref<engine::Node> ring =
            loadAnimation_Plus_s(quality == 3 ? "Effect_Action/44130" : "Effect_Action/44131",
                                 0.5, 0.5, -1, {}, kOverlayOwner);
        if (!ring) return;
        ring->setTag(kOverlayTag);
        ring->setPosition(size.width / 2, size.height / 2);
        widget.addChild(ring.get(), 1);
    }
}

}  // namespace

engine::Ref<engine::ImageView> Item_GetSender(int64_t id, bool noNumber, bool noCooldown,
                                              bool tappable, bool, bool noLock) {
    cclog("WARNING: 函数Item_GetSender已弃用, 请用CBagCell替代");
    engine::Ref<CBagCell> cell = CBagCell::create();
    if (noCooldown) cell->setCDVisible(false);
    if (noLock) cell->setLockVisible(false);
    cell->setItem(id);
    cell->setAnchorPoint({0, 0});
    if (noNumber) cell->num()->setVisible(false);
    if (tappable) cell->setTouchEvent();
    return cell;
}

engine::Ref<engine::ImageView> Item_GetSender_ModelID(int64_t templateId, bool noTouch,
                                                      std::optional<int64_t> count) {
    cclog("[WARNING:]: 函数Item_GetSender_ModelID已弃用, 请用CBagCell替代");
    // Ids below -3 must be turned away here: pseudoImage returns null for them, and its result is
    // used below without a check.
    if (templateId < kFramedPseudoItem) {
        engine::logWarn(kTag, "icon maker: pseudo-item ", templateId, " is not defined");
        return {};
    }
    if (templateId < 0) {
        engine::Ref<engine::ImageView> image = pseudoImage(templateId, count);
        image->setAnchorPoint({0.5f, 0.5f});
        image->setPosition(kCellCentre);
        return image;
    }
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(templateId);
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setPosition(kCellCentre);
    // A given count is shown whatever its size, 1 included, and always through Return_BigNum; the
    // pseudo-item label hides 1 and writes small numbers out.
    if (count) {
        cell->num()->setVisible(true);
        cell->num()->setString(Return_BigNum(static_cast<double>(*count)));
    }
    if (!noTouch) cell->setTouchEvent();
    return cell;
}

engine::Ref<engine::ImageView> Item_GetSender_ModelID_XIAOXIAO(int64_t templateId, bool noTouch,
                                                               std::optional<int64_t> count) {
    engine::Ref<engine::ImageView> image;
    // Only -1 and -2 take the pseudo-item path; -3 goes to the template lookup like any other id
    // and gives nothing when it has no row.
    if (templateId == kExpPseudoItem || templateId == kGoldPseudoItem) {
        image = pseudoImage(templateId, count);
    } else {
        const Item_Base_Data* base = findItemBase(templateId);
        if (!base) {
            cclog("error:道具" + std::to_string(templateId) + "在表mydb_item_base_tbl中不存在");
            return {};
        }
        const std::string icon = itemIconPath(base->IconID);
        image = engine::ImageView::create(engine::files().exists(icon) ? icon : std::string(kFallbackIcon));
        addNumLabel(*image, count);
        if (!noTouch) {
            image->setTouchEnabled(true);
            // The listener keeps its own copy of the id, so it needs neither base nor the caller
            // later. Only the end of a touch opens the tip, not its start or a move.
            image->addTouchEventListener([templateId](engine::Widget*, int phase) {
                if (phase == engine::kTouchEnded) Item_ClickEvent_Model(templateId);
            });
        }
    }
    image->setName("sender");
    image->setPosition(0, 0);
    return image;
}

void Item_SetSender(engine::ImageView* widget, int64_t id) {
    if (!widget) return;
    const Item_Data* item = Item_GetItem(id, true);
    if (!item) return;
    const Item_Base_Data* base = item->Attribute();
    if (widget->getTag() != item->dwBaseID) {
        // The icon child is made even when the template has no row, which gives the cooldown look
        // below a node to find under kIconTag.
        engine::ImageView* icon = markOf(*widget, kIconTag, 0);
        if (base) icon->loadTexture(itemIconPath(base->IconID));
        setOverlay(*widget, *item);
        widget->setTag(static_cast<int>(item->dwBaseID));
    }
    engine::ImageView* bound = markOf(*widget, kBoundTag, 3);
    bound->loadTexture(std::string(kMarks) + "13176.png");
    bound->setVisible(item->btBinding == 1);
    const int kind = item->kind();
    // Usable means a script id other than 0 or a kind from 51 to 60, which takes in ITEM_TYPE_DRUG
    // (51) and ITEM_TYPE_GOLDBRICK (58). A template without a row is never usable.
    const bool usable = base && (base->dwScriptid != 0 || (kind >= 51 && kind <= 60));
    engine::ImageView* use = markOf(*widget, kUsableTag, 3);
    use->loadTexture(std::string(kMarks) + "13176_2.png");
    use->setVisible(usable);
    auto* num = dynamic_cast<engine::Text*>(widget->getChildByTag(kNumTag));
    if (!num) {
        engine::Ref<engine::Text> made = engine::Text::create("", "Arial", kNumFontSize);
        made->setTag(kNumTag);
        made->setAnchorPoint({1, 0});
        made->setPosition(widget->getContentSize().width - 4, 3);
        widget->addChild(made.get(), kNumZOrder);
        num = made.get();
    }
    num->setVisible(item->dwCount > 1);
    num->setString(std::to_string(item->dwCount));
    // The cooldown look over the icon while the template cools down.
    const int64_t now = TimeManager.GetServerTimeSeconds();
    // g_item_cd holds the end time in server seconds: with an end of 1030 at 1000, 30 seconds
    // remain. at() throws for a template without an entry, so it must stay behind the
    // itemIsCoolingDown check.
    if (itemIsCoolingDown(item->dwBaseID, now)) {
        const double remaining = g_item_cd.at(item->dwBaseID) - static_cast<double>(now);
        auto full = g_item_cd_max.find(item->dwBaseID);
        // The full length can be missing, since a cooldown list from the server (3-79) sets end
        // times only. A missing or zero length is passed on as no value.
        FUN_Shader_CD(widget->getChildByTag(kIconTag), remaining,
                      full != g_item_cd_max.end() && full->second > 0
                          ? std::optional<double>(full->second)
                          : std::nullopt,
                      false, true);
    }
}

}  // namespace client
