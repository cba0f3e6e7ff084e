/*
 * Finds bag treasures that beat the one worn in the same element and offers them in popups. A
 * pick-up checks one item at once, while a level-up or login schedules a rescan of the whole bag a
 * second later; both fill the candidate list in state() and post it to the reminder hook.
 * faBaoRepTipsNN takes an item out of the candidates and opens its popup, which its buttons close
 * through zhiBaoTipsDelWid. Candidates, popups and timers share one State, which keeps item ids
 * rather than item pointers, since an item can leave the bag while a popup is open.
 */
#include "client/treasure/BetterTreasure.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>

#include "client/effects/ScreenTweens.h"
#include "client/equip/EquipManager.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/items/ItemDefs.h"
#include "client/treasure/GrowthParts.h"
#include "client/treasure/WuXingData.h"
#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
constexpr double kRescanDelay = 1;
constexpr float kFadeSeconds = 1;
constexpr float kRise = 50;

// The power is a copy taken at the check, so it does not follow later changes of the item.
struct Candidate {
    int64_t id = 0;
    int element = 0;
    int64_t power = 0;
};

// The root reference keeps the node alive for as long as the raw root pointer in record may be
// read.
struct Popup {
    BetterTreasurePopup record;
    engine::Ref<engine::Node> root;
};

struct State {
    std::vector<Candidate> candidates;
    std::map<int64_t, Popup> popups;
    std::vector<int> timers;
    // The rescan asked for in the frame of that number, which later asks of the frame share.
    int frameRescan = 0;
    uint64_t rescanFrame = 0;
};

// The popups' roots are held here: they go with the frame's reset and the exit.
State& state() {
    static State s;
    static ReleaseHook hook([] { s.popups.clear(); });
    return s;
}

void post(int64_t id, bool on) {
    if (const auto& hook = betterTreasureReminderPost()) hook(id, on, false);
}

void clearReminders() {
    if (const auto& hook = betterTreasureReminderPost()) hook(1, false, true);
}

// The value comes as text. from_chars reads the leading digits and leaves value untouched on
// failure, so "1250" gives 1250 and an empty or non-numeric text counts as power 0.
int64_t powerOf(int64_t itemId) {
    const CWuXingData* d = WuXingDataManage.get();
    if (!d) return 0;
    const std::string text = d->getOneWuXingZBAtkValue(itemId);
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool isTreasure(const Item_Data& item) { return item.kind() == ITEM_TYPE.ITEM_TYPE_PRECIOUS; }

// The element of a treasure's level row; nothing without a row.
std::optional<int> elementOf(const Item_Data& item) {
    const CWuXingData* d = WuXingDataManage.get();
    const DataRow* row = d ? d->getEquipPreciousByIdAndLev(item.dwBaseID, item.EatLevel) : nullptr;
    if (!row) return std::nullopt;
    // The -1 default turns away a row without a type. The range matters beyond this check:
    // replacePopup uses the element as an index into the worn slots.
    const int64_t element = row->integer("type", -1);
    if (element < 0 || element >= g_PreciousType.PT_MAX) return std::nullopt;
    return static_cast<int>(element);
}

const Item_Data* wornOf(int element) {
    const CWuXingData* d = WuXingDataManage.get();
    return d ? d->getZhiBaoByType(element) : nullptr;
}

void evaluate(const Item_Data* item) {
    if (!item || !isTreasure(*item)) return;
    const std::optional<int> element = elementOf(*item);
    if (!element) return;
    const int64_t power = powerOf(item->id);
    // Only a strictly higher power passes. With 500 worn, another 500 is skipped and 520 goes on;
    // with nothing worn, even a power of 0 passes.
    if (const Item_Data* worn = wornOf(*element); worn && power <= powerOf(worn->id)) return;
    std::vector<Candidate>& set = state().candidates;
    // When items of 520 and 610 share an element, 610 is the one left, whichever comes first in
    // the bag. On a tie the earlier one stays.
    const auto same = std::find_if(set.begin(), set.end(), [&](const Candidate& c) { return c.element == *element; });
    if (same == set.end()) {
        set.push_back({item->id, *element, power});
    } else if (power > same->power) {
        *same = {item->id, *element, power};
    }
}

void postCandidates() {
    // Sorts a copy, so the posts go out in element order while the stored list keeps its own.
    std::vector<Candidate> sorted = state().candidates;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Candidate& a, const Candidate& b) { return a.element < b.element; });
    for (const Candidate& c : sorted) post(c.id, true);
    if (sorted.empty()) clearReminders();
}

void rescan() {
    // Emptied first because evaluate only adds or replaces: a treasure that was worn, or is no
    // longer in the bag, would otherwise stay a candidate.
    state().candidates.clear();
    clearReminders();
    for (const Item_Data* item : Item_GetAllItems()) evaluate(item);
    postCandidates();
}

void checkOne(std::optional<int64_t> itemId) {
    State& s = state();
    const Item_Data* item = itemId ? Item_GetItem(*itemId, std::nullopt, true) : nullptr;
    if (!item) {
        if (itemId) {
            // An id without an item may still be a candidate from an earlier check, so it is taken
            // out.
            std::erase_if(s.candidates, [&](const Candidate& c) { return c.id == *itemId; });
        }
        return;
    }
    if (!isTreasure(*item)) return;
    // The old posts are withdrawn before evaluate runs, since it may overwrite a candidate, and
    // the replaced id would then be lost.
    for (const Candidate& c : s.candidates) post(c.id, false);
    evaluate(item);
    postCandidates();
}

void dropCandidate(int64_t id) {
    std::erase_if(state().candidates, [id](const Candidate& c) { return c.id == id; });
}

// Matches on the id alone, whatever the item's kind; openPopup checks the kind itself. Null when
// the item has left the bag.
const Item_Data* bagTreasure(int64_t id) {
    for (Item_Data* item : Item_GetAllItems()) {
        if (item->id == id) return item;
    }
    return nullptr;
}

void setText(engine::Node* root, int tag, const std::string& text, std::optional<engine::Color3B> colour = {}) {
    // A widget that is missing or is no Text is skipped, so the rest of the popup still gets
    // filled.
    if (auto* label = dynamic_cast<engine::Text*>(FindWidByTagEx(root, tag))) {
        label->setString(text);
        if (colour) label->setColor(*colour);
    }
}

void wear(int64_t id) {
    // The button holds only the id, so the item is looked up at the tap; the bag may have changed
    // while the popup stood open.
    const Item_Data* item = bagTreasure(id);
    if (!item) {
        engine::logDebug(kTag, "the better treasure ", id, " has left the bag; nothing to wear");
        return;
    }
    EquipManager::sendEquipOnReq(*item);
    zhiBaoTipsDelWid(id);
}

engine::Color3B qualityColour(int64_t quality) {
    // Entries sit one above the quality, so quality 0 reads entry 1. An entry without a colour
    // gives white.
    return g_quality_color[static_cast<int>(quality) + 1].value_or(g_color.White);
}

void fadeIn(engine::Node* node, bool tree) {
    node->setOpacity(0);
    engine::runAction(node, engine::FadeIn(kFadeSeconds));
    if (!tree) return;
    for (const auto& child : node->getChildren()) fadeIn(child.get(), true);
}

// Frame, decorations, headings, cells and buttons fade in from transparent over a second; the
// frame and decorations rise 50 px meanwhile; the power lines show at once.
void openingEffect(engine::Node* root, std::initializer_list<int> fading, std::initializer_list<int> rising) {
    // The first tag of rising names the frame, so that list must never be empty. Tags missing from
    // the layout are passed over.
    for (int tag : fading) {
        engine::Node* node = FindWidByTagEx(root, tag);
        if (!node) continue;
        // The frame alone (its children include the power lines); the others with their trees.
        const bool alone = node == FindWidByTagEx(root, *rising.begin());
        fadeIn(node, !alone);
    }
    for (int tag : rising) {
        engine::Node* node = FindWidByTagEx(root, tag);
        if (!node) continue;
        // Moved down first, so that the rise ends at the layout's own place: a frame at y 300
        // starts at 250 and is back at 300 after a second.
        node->setPositionY(node->getPositionY() - kRise);
        engine::runAction(node, engine::MoveBy(kFadeSeconds, {0, kRise}));
    }
}

engine::Ref<engine::Node> replacePopup(const Item_Data& item, int element, int64_t power) {
    engine::Ref<engine::Layout> root = LoadUI(kReplacePopupLayout);
    if (!root) return nullptr;
    const CWuXingData* d = WuXingDataManage.get();
    const DataRow* row = d ? d->getEquipPreciousByIdAndLev(item.dwBaseID, item.EatLevel) : nullptr;
    putGrowthCell(FindWidByTagEx(root.get(), kReplaceNewCell), item.id);
    setText(root.get(), kReplaceNewName, row ? row->text("szName") : "", qualityColour(row ? row->integer("quality") : 0));
    setText(root.get(), kReplaceNewPower, "战斗力:" + std::to_string(power));
    const Item_Data* worn = wornOf(element);
    if (worn && d) {
        // The worn side takes its name and quality from the worn slot, not from a table row. The
        // index is in range because elementOf has checked it.
        const WuXing_Slot_Data& slot = d->getPutOnInfo()[static_cast<size_t>(element)];
        putGrowthCell(FindWidByTagEx(root.get(), kReplaceWornCell), worn->id);
        setText(root.get(), kReplaceWornName, slot._name, qualityColour(slot._quality));
        setText(root.get(), kReplaceWornPower, "战斗力:" + std::to_string(powerOf(worn->id)));
    }
    // The tap handlers live on after this call and the item record may not, so they capture the
    // id.
    const int64_t id = item.id;
    if (auto* w = dynamic_cast<engine::Widget*>(FindWidByTagEx(root.get(), kReplaceWear))) {
        ScreenSlot::bindTap(w, [id] { wear(id); }, {.enableTouch = true});
    }
    if (auto* c = dynamic_cast<engine::Widget*>(FindWidByTagEx(root.get(), kReplaceClose))) {
        ScreenSlot::bindTap(c, [id] { zhiBaoTipsDelWid(id); }, {.enableTouch = true});
    }
    openingEffect(root.get(),
                  {kReplaceFrame, kReplaceDeco, kReplaceNewHead, kReplaceWornHead, kReplaceNewCell,
                   kReplaceWornCell, kReplaceWear, kReplaceClose},
                  {kReplaceFrame});
    return root;
}

engine::Ref<engine::Node> emptyPopup(const Item_Data& item, int64_t power) {
    engine::Ref<engine::Layout> root = LoadUI(kEmptyPopupLayout);
    if (!root) return nullptr;
    const CWuXingData* d = WuXingDataManage.get();
    const DataRow* row = d ? d->getEquipPreciousByIdAndLev(item.dwBaseID, item.EatLevel) : nullptr;
    putGrowthCell(FindWidByTagEx(root.get(), kEmptyCell), item.id);
    setText(root.get(), kEmptyName, row ? row->text("szName") : "", qualityColour(row ? row->integer("quality") : 0));
    setText(root.get(), kEmptyPower, "战斗力:" + std::to_string(power));
    const int64_t id = item.id;
    if (auto* w = dynamic_cast<engine::Widget*>(FindWidByTagEx(root.get(), kEmptyWear))) {
        ScreenSlot::bindTap(w, [id] { wear(id); }, {.enableTouch = true});
    }
    if (auto* c = dynamic_cast<engine::Widget*>(FindWidByTagEx(root.get(), kEmptyClose))) {
        ScreenSlot::bindTap(c, [id] { zhiBaoTipsDelWid(id); }, {.enableTouch = true});
    }
    openingEffect(root.get(), {kEmptyFrame, kEmptyDeco, kEmptyCell, kEmptyWear, kEmptyClose}, {kEmptyFrame});
    return root;
}

void openPopup(int64_t itemId) {
    const Item_Data* item = bagTreasure(itemId);
    if (!item || !isTreasure(*item)) return;
    const std::optional<int> element = elementOf(*item);
    if (!element) return;
    // The tests of evaluate are made again here, because the bag or the worn treasure may have
    // changed since the item was posted.
    const int64_t power = powerOf(item->id);
    const Item_Data* worn = wornOf(*element);
    if (worn && power <= powerOf(worn->id)) return;
    // Ids are collected first because zhiBaoTipsDelWid erases from the very map this loop walks.
    // An open popup of equal power counts as stronger: with 500 open, a new 480 or 500 stops here,
    // while 520 closes the old popup and opens its own.
    std::vector<int64_t> weaker;
    bool stronger = false;
    for (const auto& [id, popup] : state().popups) {
        if (popup.record.nEquipPos != *element) continue;
        if (popup.record.nThisCombatNumber < power) {
            weaker.push_back(id);
        } else {
            stronger = true;
        }
    }
    for (int64_t id : weaker) zhiBaoTipsDelWid(id);
    if (stronger) return;
    engine::Ref<engine::Node> root = worn ? replacePopup(*item, *element, power) : emptyPopup(*item, power);
    if (!root) {
        engine::logError(kTag, "the better-treasure popup's layout is missing; no popup");
        return;
    }
    Popup popup;
    popup.root = root;
    popup.record.id = item->id;
    popup.record.nEquipPos = *element;
    popup.record.nThisCombatNumber = power;
    (worn ? popup.record._uEquipItem : popup.record._bEquipItem) = root.get();
    // Recorded before PushUI, so the popup can already be found and closed by its id once it
    // shows.
    state().popups[item->id] = popup;
    PushUI(root.get());
}

}  // namespace

std::function<void(int64_t itemId)>& betterTreasureReminderGone() {
    static std::function<void(int64_t)> hook;
    return hook;
}

std::function<void(int64_t itemId, bool on, bool clearAll)>& betterTreasureReminderPost() {
    static std::function<void(int64_t, bool, bool)> hook;
    return hook;
}

// itemId matters only for a pick-up; the other two sources look at the whole bag.
void zhiBaoCanMosaic(int source, std::optional<int64_t> itemId) {
    if (source == ENUM_FABAO_REP_SRC.PickUp) {
        checkOne(itemId);
        return;
    }
    if (source != ENUM_FABAO_REP_SRC.LvUp && source != ENUM_FABAO_REP_SRC.Login) {
        engine::logWarn(kTag, "better-treasure check of unknown source ", source);
        return;
    }
    // A rescan a second after each call. Rescans asked for in one frame fall due in one later
    // frame, one after another, each a whole rebuild from the same bag: one of them gives the
    // picture of all, so a burst of item updates in one read schedules one rescan.
    State& s = state();
    const uint64_t frame = engine::Director::instance().frameCount();
    const TimerTable& live = Timer_GetAllInfo();
    // The look into the live timers is needed too: if the shared timer was deleted within the
    // frame, relying on it would lose the rescan.
    if (s.frameRescan != 0 && s.rescanFrame == frame && live.count(s.frameRescan)) return;
    // Ids of timers that are no longer live are dropped, so the list does not grow with each
    // rescan.
    std::erase_if(s.timers, [&live](int id) { return !live.count(id); });
    s.frameRescan = Timer_Create([](double) { rescan(); }, kRescanDelay, 0, "至宝提示");
    s.rescanFrame = frame;
    s.timers.push_back(s.frameRescan);
}

void faBaoRepTipsNN(int64_t itemId) {
    if (const auto& gone = betterTreasureReminderGone()) gone(itemId);
    // Dropped before the popup opens: closing a weaker popup there posts the remaining candidates
    // again, and this item would be among them.
    dropCandidate(itemId);
    openPopup(itemId);
}

void zhiBaoTipsDelWid(int64_t itemId) {
    State& s = state();
    const auto it = s.popups.find(itemId);
    if (it == s.popups.end()) return;
    dropCandidate(itemId);
    for (const Candidate& c : s.candidates) post(c.id, true);
    // This reference keeps the node alive across the erase. The entry goes before the node, so a
    // second call for the same id finds nothing and returns.
    const engine::Ref<engine::Node> root = it->second.root;
    s.popups.erase(it);
    if (root) root->removeFromParent();
}

std::vector<int64_t> betterTreasureCandidates() {
    std::vector<Candidate> sorted = state().candidates;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Candidate& a, const Candidate& b) { return a.element < b.element; });
    std::vector<int64_t> out;
    for (const Candidate& c : sorted) out.push_back(c.id);
    return out;
}

// The popups come in order of item id, the map's key. The root pointers in the copies are borrowed
// and should be used only while the popups are open.
std::vector<BetterTreasurePopup> betterTreasurePopups() {
    std::vector<BetterTreasurePopup> out;
    for (const auto& [id, popup] : state().popups) out.push_back(popup.record);
    return out;
}

void resetBetterTreasure() {
    State& s = state();
    // Timers go first, so that no pending rescan can fill the fresh state. The two reminder hooks
    // live outside State and stay set.
    for (int id : s.timers) Timer_Delete(id);
    for (auto& [id, popup] : s.popups) {
        if (popup.root) popup.root->removeFromParent();
    }
    s = State{};
}

}  // namespace client
