// The member card of the upgrade screen: the five slots of a formation's current level with
// their magic items (inlaid, empty, inlayable from the bag, or locked for a level without
// items), the formation's picture and level badge, two turning rings and the top-level mark.
// The module holds one card at a time: the one built last or handed to a refresh.
#include <string>
#include <vector>

#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/DeployLayout.h"
#include "client/treasure/DeployMsg.h"
#include "client/treasure/DeployParts.h"
#include "client/treasure/DeployScreens.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
constexpr const char* kCellName = "itemCell";
constexpr const char* kInlayName = "inlay";
constexpr const char* kLockName = "slotLock";
constexpr const char* kPictureName = "picture";
constexpr const char* kBadgeName = "badge";
constexpr float kRingTurn1 = 4, kRingTurn2 = 5;

// The card is held by a Ref and so outlives its removal from the screen, while the record is a
// plain pointer that this module doesn't own. Whoever frees or moves the record has to hand over a
// new one or reset this state first.
struct MemberState {
    engine::Ref<engine::Node> card;
    Deploy_Data* record = nullptr;
};

// The hook is a static too, so it is set up once, on the first call, and empties the state when it
// runs.
MemberState& state() {
    static MemberState s;
    static ReleaseHook hook([] { s = MemberState{}; });
    return s;
}

engine::Node* part(engine::Node* card, int tag) {
    return card ? FindWidByTag(card, tag, kDeployMemberLayout) : nullptr;
}

// The picture of a formation: 10001 "zf_11.png", 10002 to 10009 "zf_11_02.png" to
// "zf_11_09.png"; "" for any other.
std::string pictureOf(int64_t sdsId) {
    if (sdsId == 10001) return std::string(kDeployImageDir) + "zf_11.png";
    if (sdsId >= 10002 && sdsId <= 10009) {
        return std::string(kDeployImageDir) + "zf_11_0" + std::to_string(sdsId - 10000) + ".png";
    }
    return {};
}

// The inlay of slot n, with the record the module holds at the time of the tap.
void inlay(int n) {
    const Deploy_Data* record = state().record;
    if (!record || !record->baseInfo) return;
    // A role level equal to the need passes. With a need of 30, level 29 gets the message filled
    // with "30" and nothing is sent, while level 30 sends the request.
    const int64_t need = record->baseInfo->integer("NeedLevel");
    if (need > deployRoleLevel()) {
        deployMsgWith(kDeployInlayLevelMsg, {std::to_string(need)});
        return;
    }
    // Nothing changes on the card here. The slot is redrawn when the 18-19 reply calls for a
    // refresh.
    sendMsg_DeployMosaic(record->SdsID(), n);
}

// A refresh can turn a slot from one kind into another, so filling, locking and emptying all start
// here, and no child of the earlier kind stays behind. The three names are the only link to those
// children.
void clearSlot(engine::Node* frame, engine::Text* name) {
    deployRemoveChild(frame, kCellName);
    deployRemoveChild(frame, kInlayName);
    deployRemoveChild(frame, kLockName);
    if (name) name->setString("");
}

// Draws one of three cases. An inlaid item takes no taps, an item missing from the bag answers a
// tap with a message and the jump to its sources, and an item in the bag gets an inlay button over
// a cell that can't be touched. Slot n counts from 1 and goes unchanged into the request.
void fillSlot(engine::Node* frame, engine::Text* name, int n, int64_t templateId, bool inlaid) {
    clearSlot(frame, name);
    // The old content is already gone at this point, so a slot without a frame still has its name
    // emptied.
    if (!frame) return;
    const engine::Size box = frame->getContentSize();
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setName(kCellName);
    cell->setItem(templateId);
    if (cell->bind()) cell->bind()->setVisible(false);
    // Half of the spare space goes on each side: in a frame 100 wide, a cell of 80 would start at
    // 10.
    cell->setPosition((box.width - CBagCell::kSize) / 2, (box.height - CBagCell::kSize) / 2);
    frame->addChild(cell.get());
    const DataRow* equip = deployEquipRow(templateId);
    if (name) {
        name->setString(equip ? equip->text("name") : std::string());
        name->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        // An item without a table row gets an empty name and quality 0. A quality that has no
        // colour in the table falls back to white.
        name->setColor(g_quality_color[static_cast<int>(equip ? equip->integer("Equipmentquality") : 0)]
                           .value_or(g_color.White));
    }
    FUN_Shader_Close(cell.get());
    if (cell->icon()) FUN_Shader_Close(cell->icon());
    if (inlaid) {
        cell->setTouchEnabled(false);
        return;
    }
    FUN_Shader_HD(cell.get());
    if (cell->icon()) FUN_Shader_HD(cell->icon());
    // This replaces the quality colour set above, so it has to come after it.
    if (name) name->setColor(g_color.Gray);
    // The tap is bound before the bag is checked because binding makes the cell touchable. The bag
    // branch below switches touch off again, and in the opposite order the cell would stay
    // tappable under the button.
    ScreenSlot::bindTap(cell.get(), [] {
        pushMsg(kDeployNoItemMsg);
        g_resourceEnterJumper(g_BagInfoType.DeployUpgrade, CloseUI_DeployMain);
    }, {.enableTouch = true});
    if (Item_GetItemNumByModelID(templateId) <= 0) return;
    cell->setTouchEnabled(false);
    engine::Ref<engine::ImageView> button = engine::ImageView::create(kDeployInlayImage);
    button->setName(kInlayName);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(box.width / 2, box.height / 2);
    // One step above the cell, so that the button is drawn over the icon.
    button->setLocalZOrder(cell->getLocalZOrder() + 1);
    frame->addChild(button.get());
    // The lambda keeps the slot number and no record pointer, so a refresh with another record
    // can't leave an old pointer in the button.
    ScreenSlot::bindTap(button.get(), [n] { inlay(n); }, {.enableTouch = true});
}

// Without a frame no lock image is made and no tap is bound, but the name is still emptied.
void lockSlot(engine::Node* frame, engine::Text* name) {
    clearSlot(frame, name);
    if (auto* lock = deployImageIn(frame, kDeployLockImage, kLockName)) {
        ScreenSlot::bindTap(lock, [] { pushMsg(kDeployNoItemsLevelMsg); }, {.enableTouch = true});
    }
}

// Runs when the card is built and again on each refresh that has a record, so it must bear
// repeating: the position is set anew, but a rotation starts only on a ring with no running
// action. Otherwise every refresh would add another rotation and the rings would speed up. The
// card must not be null.
void turnRings(engine::Node* card) {
    engine::Node* picture = part(card, kDeployMemberPicture);
    // The rings centre on the middle of the picture, counted up from its position: y 100 and
    // height 60 give 130. A card without the picture widget uses half its own height.
    const float midY = picture ? picture->getPositionY() + picture->getContentSize().height / 2
                               : card->getContentSize().height / 2;
    // The signs make the rings turn against each other, the first at 360 / 4 = 90 degrees a second
    // and the second at 360 / 5 = 72.
    const struct {
        int tag;
        float seconds, degrees;
    } rings[] = {{kDeployMemberRing1, kRingTurn1, 360}, {kDeployMemberRing2, kRingTurn2, -360}};
    for (const auto& r : rings) {
        engine::Node* ring = part(card, r.tag);
        if (!ring) continue;
        // A node rotates about its anchor, so any other anchor would make the ring swing round
        // instead of turning in place.
        if (ring->getAnchorPoint() != engine::Vec2{0.5f, 0.5f}) ring->setAnchorPoint({0.5f, 0.5f});
        ring->setPosition(card->getContentSize().width / 2, midY);
        if (engine::numberOfRunningActions(ring) == 0) {
            engine::runAction(ring, engine::RepeatForever(engine::RotateBy(r.seconds, r.degrees)));
        }
    }
}

}  // namespace

engine::Node* UI_DeployMember(Deploy_Data* record) {
    engine::Ref<engine::Layout> card = LoadUI(kDeployMemberLayout);
    if (!card) {
        engine::logError(kTag, "layout \"", kDeployMemberLayout, "\" is missing; no member card");
        return nullptr;
    }
    // The card goes into the state first, because both calls below read it from there. That
    // reference also keeps the card alive until the caller has added the returned pointer to a
    // parent.
    state().card = card;
    InitUI_DeployMember();
    UpdateUI_DeployMember(record);
    return card.get();
}

void InitUI_DeployMember() {
    if (state().card) turnRings(state().card.get());
}

// A null card means the card already held. The record is stored before the checks, so a null
// record leaves the drawing as it was but makes later inlay taps do nothing.
void UpdateUI_DeployMember(Deploy_Data* record, engine::Node* card) {
    MemberState& s = state();
    if (card) s.card = card;
    s.record = record;
    engine::Node* root = s.card.get();
    if (!root || !record || !record->baseInfo) return;
    const DataRow& row = *record->baseInfo;
    const std::vector<int64_t> items = deploySlotItems(row);
    // True when the field exists and holds the number 0 instead of a list: its text is empty and
    // its integer is 0. The default of -1 keeps a field that yields no integer from counting as 0.
    const bool noItems = row.has("SdsItems") && row.text("SdsItems").empty() && row.integer("SdsItems", -1) == 0;
    for (int n = 1; n <= kDeploySlots; ++n) {
        engine::Node* frame = part(root, kDeployMemberSlot + n);
        auto* name = dynamic_cast<engine::Text*>(part(root, kDeployMemberName + n));
        if (noItems) {
            lockSlot(frame, name);
            continue;
        }
        const size_t at = static_cast<size_t>(n - 1);
        // A short list or a 0 entry leaves the slot empty without a lock. A list of three items
        // fills slots 1 to 3 and clears 4 and 5.
        if (at >= items.size() || items[at] == 0) {
            clearSlot(frame, name);
            continue;
        }
        // The item list and itemPos share the index from 0, so slot 3 reads entry 2 of both.
        fillSlot(frame, name, n, items[at], record->itemPos[at] == 1);
    }
    if (items.size() > static_cast<size_t>(kDeploySlots)) {
        engine::logWarn(kTag, "formation row ", row.id, " lists more than five items; the rest are not shown");
    }
    turnRings(root);
    const std::string picture = pictureOf(record->SdsID());
    engine::Node* pictureWidget = part(root, kDeployMemberPicture);
    // The layout's own picture is hidden even when the formation has none, and the image of an
    // earlier refresh is removed separately, so an unknown id shows no picture instead of a wrong
    // one. The badge below works the same way.
    if (pictureWidget) pictureWidget->setVisible(false);
    deployRemoveChild(pictureWidget ? pictureWidget->getParent() : nullptr, kPictureName);
    if (!picture.empty()) deployImageOver(pictureWidget, picture, kPictureName);
    const std::string badge = deployBadgeImage(record->Level());
    engine::Node* badgeWidget = part(root, kDeployMemberBadge);
    if (badgeWidget) badgeWidget->setVisible(false);
    deployRemoveChild(badgeWidget ? badgeWidget->getParent() : nullptr, kBadgeName);
    if (!badge.empty()) deployImageOver(badgeWidget, badge, kBadgeName);
    if (engine::Node* top = part(root, kDeployMemberTop)) top->setVisible(deployNextRow(*record) == nullptr);
}

// The card leaves its parent before the state drops its reference. A second call finds no card and
// changes nothing.
void CloseUI_DeployMember() {
    MemberState& s = state();
    if (s.card) s.card->removeFromParent();
    s = MemberState{};
}

void SetVisibleUI_DeployMember(bool visible) {
    if (state().card) state().card->setVisible(visible);
}

// An empty result means that there is no card, which callers can tell from a card that is hidden.
std::optional<bool> GetVisibleUI_DeployMember() {
    if (!state().card) return std::nullopt;
    return state().card->isVisible();
}

void setDeployInlayTouch(engine::Node* card, bool touchable) {
    for (int n = 1; n <= kDeploySlots; ++n) {
        engine::Node* frame = part(card, kDeployMemberSlot + n);
        if (!frame || !frame->getChildByName(kCellName)) return;
        // An inlaid item, or one that is not in the bag, has a cell but no button and is passed
        // over.
        if (auto* button = dynamic_cast<engine::Widget*>(frame->getChildByName(kInlayName))) {
            button->setTouchEnabled(touchable);
        }
    }
}

// Drops the references without taking the card off its parent, unlike CloseUI_DeployMember.
void resetDeployMemberState() { state() = MemberState{}; }

}  // namespace client
