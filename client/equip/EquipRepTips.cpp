/*
 * Decides whether a bag item beats the worn piece of its kind and shows a small panel offering to
 * wear it. equipRepTipsBuild turns a reason into checks made at once or later, and each check ends
 * in equipRepOffer, which tests the item, clears weaker prompts of its group, builds the panel and
 * records it. tipsDelWid takes a prompt away, whether a button or the wear reply in EquipManager
 * asks for it. The shared state holds the prompts by item id, the login mark and the timers still
 * to be cancelled on reset.
 */
#include "client/equip/EquipRepTips.h"

#include <map>

#include "client/equip/EquipManager.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemTips.h"
#include "client/kit/RichText.h"
#include "client/world/Actors.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace client {
namespace {

constexpr float kRise = 50, kFade = 1;

// The group and the gain are kept with the panel so that a later offer can be compared without
// working out this item's value again.
struct Prompt {
    engine::NodeHandle node;
    int64_t group = 0;
    double gain = 0;
};

struct State {
    std::map<int64_t, Prompt> prompts;
    bool loginScanned = false;
    std::vector<engine::ScheduleId> pending;
};

State& state() {
    static State s;
    return s;
}

void later(std::function<void()> fn, float seconds) {
    // The timer's id is kept so that resetEquipRepTips can cancel the check; otherwise it could
    // run against the state made after the reset.
    state().pending.push_back(scheduler().scheduleOnce(std::move(fn), seconds));
}

void offerAllInBag() {
    for (const Item_Data* r : Item_GetItemFormBag(LOC.BAG)) {
        if (Item_GetItemTypeById(r->id) == g_ItemType.Type_Equip) equipRepOffer(r->id);
    }
}

}  // namespace

void equipRepTipsNN(ENUM_EQU_REP_SRC, int64_t) {
    // Switched off.
}

// The id is taken by value because the call can come from a button inside the very panel that is
// removed here. The entry is erased even if its node is already gone.
void tipsDelWid(int64_t itemId) {
    auto it = state().prompts.find(itemId);
    if (it == state().prompts.end()) return;
    if (engine::Node* n = it->second.node.get()) n->removeFromParent();
    state().prompts.erase(it);
}

void equipRepTipsBuild(ENUM_EQU_REP_SRC reason, int64_t itemId) {
    switch (reason) {
        case ENUM_EQU_REP_SRC::PickUp:
            // A pick-up before the login scan is set up is dropped, as the scan goes through the
            // whole bag.
            if (state().loginScanned) later([itemId] { equipRepOffer(itemId); }, 1);
            break;
        case ENUM_EQU_REP_SRC::LvUp: offerAllInBag(); break;
        case ENUM_EQU_REP_SRC::Login:
            if (state().loginScanned) break;
            // Set when the scan is scheduled, not when it runs, so pick-ups during its 5 seconds
            // of waiting are checked too and a second login reason does nothing.
            state().loginScanned = true;
            later(offerAllInBag, 5);
            break;
    }
}

bool equipRepOffer(int64_t itemId) {
    const Item_Data* item = Item_GetItem(itemId, std::nullopt, true);
    if (!item || !item->E_Attribute || item->btLocation != LOC.BAG) return false;
    if (item->E_Attribute->integer("nNeedLev") > mainRoleLevel()) return false;
    const double value = EquipManager::getEquipFightVal(*item);
    const Item_Data* worn = EquipManager::findSubItemEquiped(item->kind());
    // A worn value of 300 and an item of 350 give a gain of 50. With nothing worn the whole value
    // is the gain, and then even 0 is offered.
    const double gain = value - (worn ? EquipManager::getEquipFightVal(*worn) : 0);
    if (worn && gain <= 0) return false;
    const int64_t group = item->E_Attribute->integer("nEquipPos");
    // One prompt per slot group: an equal or better one stays, lower ones go.
    for (const auto& [id, p] : state().prompts) {
        if (p.group == group && p.gain >= gain) return false;
    }
    // The ids are gathered first because tipsDelWid erases from the map, which must not happen
    // while the map is being walked.
    std::vector<int64_t> lower;
    for (const auto& [id, p] : state().prompts) {
        if (p.group == group) lower.push_back(id);
    }
    for (int64_t id : lower) tipsDelWid(id);

    engine::Ref<engine::Layout> root = LoadUI(kEquipRepLayout);
    if (!root) {
        engine::logError("equip", "layout \"", kEquipRepLayout, "\" is missing; no prompt");
        return false;
    }
    if (engine::Node* holder = FindWidByTag(root.get(), kEquipRepCell)) {
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(itemId);
        ScreenSlot::bindTap(cell.get(), [itemId] { g_Item_ClickEvent(itemId); });
        holder->addChild(cell.get());
    }
    if (engine::Node* label = FindWidByTag(root.get(), kEquipRepGain)) {
        // The cast cuts off the fraction: a gain of 12.9 reads +12.
        MMR_EditRichText_Plus(label, "</F0,20," + std::string(g_rich_color.Green) + ",noneF/>+" +
                                         std::to_string(static_cast<int64_t>(gain)),
                              "", 0.0f, 24, 120);
    }
    if (engine::Node* arrow = FindWidByTag(root.get(), kEquipRepArrow)) {
        // Up 5 and down 5 cancel out, so the endless repeat does not drift.
        engine::runAction(arrow, engine::RepeatForever(engine::Sequence(
                                     {engine::MoveBy(0.1f, {0, 5}), engine::MoveBy(0.5f, {0, -5})})));
    }
    if (auto* wear = dynamic_cast<engine::Widget*>(FindWidByTag(root.get(), kEquipRepWear))) {
        ScreenSlot::bindTap(wear, [itemId] {
            // The item is looked up again at the tap, since it may have left the store; the prompt
            // goes in either case.
            if (const Item_Data* r = Item_GetItem(itemId, std::nullopt, true)) EquipManager::sendEquipOnReq(*r);
            tipsDelWid(itemId);
        }, {.enableTouch = true});
    }
    if (auto* close = dynamic_cast<engine::Widget*>(FindWidByTag(root.get(), kEquipRepClose))) {
        ScreenSlot::bindTap(close, [itemId] { tipsDelWid(itemId); }, {.enableTouch = true});
    }
    for (const auto& child : root->getChildren()) {
        child->setOpacity(0);
        engine::runAction(child.get(), engine::FadeIn(kFade));
    }
    root->setPosition({visibleSize.width - root->getContentSize().width - 20, 120});
    // The root climbs from 120 to 170 in the same second in which its children fade in.
    engine::runAction(root.get(), engine::MoveBy(kFade, {0, kRise}));
    PushUI(root.get());
    state().prompts[itemId] = {engine::NodeHandle(root.get()), group, gain};
    return true;
}

std::vector<int64_t> equipRepShown() {
    std::vector<int64_t> out;
    for (const auto& [id, p] : state().prompts) out.push_back(id);
    return out;
}

engine::Node* equipRepPrompt(int64_t itemId) {
    auto it = state().prompts.find(itemId);
    return it == state().prompts.end() ? nullptr : it->second.node.get();
}

void resetEquipRepTips() {
    // The timers are cancelled first, because their ids are lost when the state is replaced.
    for (engine::ScheduleId id : state().pending) scheduler().unschedule(id);
    state() = State{};
}

}  // namespace client
