/*
 * Keeps the spot of both treasure maps and runs the two screens around them. A first tap on use
 * sends the bag item's id with command 2-108. The message 28-32 then fills the slot, plays the
 * found animation and reveals the coordinates, after which use walks to the spot and the fly
 * button sends 2-141. Both ways record the selected map and close the screen. 28-132 opens the
 * reward popup, whose countdown or close button sends the found icons flying to the bag. Slots
 * outlive the screen, so a known spot is drawn again at the next opening.
 */
#include "client/activities/TreasureMap.h"

#include <string>
#include <vector>

#include "about_activities_2.pb.h"
#include "about_logic_1.pb.h"
#include "client/activities/TreasureDig.h"
#include "client/activities/WelfareCells.h"
#include "client/effects/Animation.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/quests/FlyTo.h"
#include "client/quests/QuestCalls.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {

// Compared with the bag at the next opening of the screen. An empty value means the bag held no
// such map, so going from none to some counts as a change just as a new id does.
std::optional<int64_t> Last_Item64IdNumPuTong;
std::optional<int64_t> Last_Item64IdNumGaoJi;

namespace {

constexpr const char* kTag = "treasure-dig";
constexpr const char* kMapLayout = "寻宝01";
constexpr const char* kRewardLayout = "寻宝03";
// "寻宝01": the close button and per slot (base 100 and 200) the icon holder, count, marker,
// found cell, fly button, coordinates and use button.
constexpr int kMapClose = 2;
constexpr int kSlotIcon = 1, kSlotCount = 2, kSlotMarker = 3, kSlotFound = 4, kSlotFly = 5, kSlotCoords = 6,
              kSlotUse = 7;
constexpr const char* kFoundLook = "res/UIEditor/zerarurezudare/xubao/xb_05_2.png";
constexpr const char* kFoundAnimation = "Effect_Action/xubao_01";
constexpr float kCoordsWrap = 200;
constexpr int kIconTag = 1;
// "寻宝03": close, countdown, cells.
constexpr int kRewardClose = 2, kRewardCountdown = 3, kRewardPanel = 4, kRewardCellFirst = 11;
constexpr int kRewardCells = 6;
constexpr float kRewardGap = 10;
constexpr int kRewardSeconds = 5;

// A function-local static is built on the first call, so no other file's start-up order matters.
ScreenSlot& mapScreen() {
    static ScreenSlot slot(kMapLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("treasure-map widget")});
    return slot;
}
ScreenSlot& rewardScreen() {
    static ScreenSlot slot(kRewardLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("treasure reward widget")});
    return slot;
}

// What must outlast a single call, for both screens. Arrays are indexed by slot number minus one,
// so slot 2 sits at index 1.
struct Treasure {
    std::array<WaBao_Slot, 2> slots{};
    int64_t selected = 0;
    // The slot whose found animation plays.
    std::array<bool, 2> playing{};
    // The reward popup's icons and their start points, and its seconds left.
    std::vector<int> icons;
    // Runs parallel to the icons: entry n is the start point of icon n, so the two are filled and
    // emptied together.
    std::vector<engine::Vec2> points;
    int secondsLeft = 0;
};
Treasure& state() {
    static Treasure t;
    return t;
}

// Anything but 1 gives the advanced map, so callers pass 1 or 2 and nothing else.
constexpr int64_t templateOf(int slot) { return slot == 1 ? kOrdinaryMap : kAdvancedMap; }
// Slot 2 with the use button's part 7 gives the widget tag 207.
int widgetOf(int slot, int part) { return slot * 100 + part; }

// The quests' fly reply walks to the spot of the selected map when the fly is refused.
void handFlyToQuests() {
    TreasureFly fly;
    fly.itemId = state().selected;
    // Both spots go along whichever map is selected. This runs after a selection and again after
    // 28-32 wrote a spot, so the quests do not keep old coordinates.
    for (int n = 0; n < 2; ++n) fly.points[n] = {state().slots[n].MapId, state().slots[n].nx, state().slots[n].ny};
    setTreasureFly(fly);
}

void select(int slot) {
    state().selected = templateOf(slot);
    handFlyToQuests();
}

void setUseTouch(int slot, bool on) {
    if (auto* use = mapScreen().find<engine::Widget>(widgetOf(slot, kSlotUse))) {
        use->setTouchEnabled(on);
        use->setEnabled(on);
    }
}

void drawFoundLook(int slot) {
    setImage(mapScreen().need(widgetOf(slot, kSlotMarker)), kFoundLook);
    if (engine::Node* found = mapScreen().need(widgetOf(slot, kSlotFound))) {
        // The found cell is drawn both when the screen opens on a known spot and when 28-32
        // arrives. Removing the earlier icon by its tag keeps icons from piling up.
        removeCell(found, kIconTag);
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(templateOf(slot), true)) {
            icon->setTag(kIconTag);
            found->addChild(icon.get());
        }
    }
}

// Reads the slot at the time of the call, so coordinates replaced while the animation ran come out
// in their newest form.
void drawSpotPanel(int slot) {
    const WaBao_Slot& s = state().slots[static_cast<size_t>(slot - 1)];
    show(mapScreen().need(widgetOf(slot, kSlotFly)), true);
    engine::Node* coords = mapScreen().need(widgetOf(slot, kSlotCoords));
    show(coords, true);
    const MapInfo_Data* map = findMapInfo(static_cast<int>(s.MapId));
    // A map id without a table entry leaves the name empty and still shows the numbers, such as "
    // X: 12 Y: 34".
    const std::string text = (map ? map->MapName : std::string()) + " X: " + std::to_string(s.nx) +
                             " Y: " + std::to_string(s.ny);
    MMR_EditRichText_Plus(coords, run(g_rich_color.Green, text), "居中", std::nullopt, std::nullopt, kCoordsWrap);
}

// One button serves two steps, told apart by the slot's state: 0 asks for the spot and leaves the
// screen open, 1 walks there and closes it. The bag is checked before either, so a known spot
// without a map item does not start a walk.
void useTapped(int slot) {
    const int64_t templateId = templateOf(slot);
    if (Item_GetItemNumByModelID(templateId) == 0) {
        pushMsg(kNoMapItemMsg);
        return;
    }
    const WaBao_Slot& s = state().slots[static_cast<size_t>(slot - 1)];
    if (s.state == 0) {
        const std::optional<int64_t> item = Item_GetItem64ID(templateId);
        if (!item) {
            pushMsg(kNoMapItemMsg);
            return;
        }
        netData::stCretGetUseItem m;
        m.set_i64id(*item);
        m.set_dwcrettmpid(0);
        send_msg(make_cmd(2, 108), m);
        return;
    }
    select(slot);
    // Set before the walk begins because the walk's move marker reads and clears this flag.
    setFindWaBaoRoad(true);
    const ActorKey role = Player_GetMainRole();
    Player_RunMap_To(GameScene_GetNowMapID(), static_cast<int>(s.MapId), role, s.nx, s.ny);
    Player_Action_List(role, kDigAction);
    CloseUI_FindTreasure();
}

void flyTapped(int slot) {
    const WaBao_Slot& s = state().slots[static_cast<size_t>(slot - 1)];
    select(slot);
    // The touch and fly marks are set before the request goes out, so they are in place by the
    // time its reply is handled.
    setTouchNpcOrMonster(TouchDig);
    setFlyFindTreasure(QuestFlyTreasure);
    Send_Message_2_141(s.MapId, 0, s.nx, s.ny, 1);
    // True when the spot lies on another map than the one the role is on now.
    setbTransOtherMap(s.MapId != GameScene_GetNowMapID());
    CloseUI_FindTreasure();
}

// Reached from the close button, the countdown and the public closer. The open check makes a
// second call do nothing, so the icons fly once.
void closeReward() {
    Treasure& t = state();
    if (!rewardScreen().isOpen()) return;
    // The lists are taken out before the popup closes and used after it. The points are world
    // positions, so they stay usable once the cells are gone. The explicit clears matter because a
    // moved-from vector is not promised to be empty.
    std::vector<int> icons = std::move(t.icons);
    std::vector<engine::Vec2> points = std::move(t.points);
    t.icons.clear();
    t.points.clear();
    rewardScreen().close();
    if (!icons.empty()) DropsManager::get_instance().RewardMoveToBag(icons, points);
}

struct Found {
    int64_t id = 0, count = 0;
};
// "10016,2;10110,3" gives two entries. The text is split at the semicolons here, so
// readRewardPairs sees one pair at a time and drops an unreadable one with its own log line.
std::vector<Found> readFound(const std::string& text) {
    std::vector<Found> out;
    for (const std::string& entry : Split(text, ";")) {
        if (entry.empty()) continue;
        const std::vector<RewardPair> pair = readRewardPairs(entry, ',', ';', "28-132");
        if (pair.empty()) continue;
        // Tested after the entry was read, so unreadable entries do not use up a cell. The seventh
        // good pair ends the loop, which keeps the result within the popup's six cells.
        if (out.size() == static_cast<size_t>(kRewardCells)) {
            engine::logWarn(kTag, "28-132 names more than ", kRewardCells, " items; the rest are left out");
            break;
        }
        out.push_back({pair.front().id, pair.front().count});
    }
    return out;
}

}  // namespace

const std::array<WaBao_Slot, 2>& getWaBao() { return state().slots; }

// Changes the state alone; the map id and coordinates of the slot stay as they were.
void setWaBaoState(int slot, int value) {
    if (slot != 1 && slot != 2) {
        engine::logWarn(kTag, "treasure map: no dig slot ", slot);
        return;
    }
    state().slots[static_cast<size_t>(slot - 1)].state = value;
}

int64_t getSelectTreasureID() { return state().selected; }

std::optional<int> treasureSlotOf(int64_t templateId) {
    if (templateId == kOrdinaryMap) return 1;
    if (templateId == kAdvancedMap) return 2;
    return std::nullopt;
}

engine::Node* getFindTreasureNode() { return mapScreen().root(); }

// A dig screen whose progress panel is hidden does not count as busy; an open map screen does.
bool treasureMapBusy() {
    engine::Node* dig = getBeginWaBaoNode();
    engine::Node* panel = dig ? FindWidByTag(dig, kDigProgressPanel, "寻宝02") : nullptr;
    return getFindTreasureNode() || (panel && panel->isVisible());
}

engine::Node* UI_FindTreasure() {
    engine::logDebug("activities", "UI_FindTreasure");
    if (mapScreen().isOpen()) return nullptr;
    Treasure& t = state();
    // A slot whose map item is another than last time starts over.
    const std::optional<int64_t> now[2] = {Item_GetItem64ID(kOrdinaryMap), Item_GetItem64ID(kAdvancedMap)};
    // A slot's spot belongs to one particular bag item. If item 501 was used and the bag now gives
    // 502, the state falls back to 0 and use asks for a spot again.
    if (now[0] != Last_Item64IdNumPuTong) t.slots[0].state = 0;
    if (now[1] != Last_Item64IdNumGaoJi) t.slots[1].state = 0;
    // Stored before the screen opens, so a failed opening still counts as the last look at the
    // bag.
    Last_Item64IdNumPuTong = now[0];
    Last_Item64IdNumGaoJi = now[1];
    engine::Layout* root = mapScreen().open("the treasure-map screen does not open");
    if (!root) return nullptr;
    // Closing the screen can cut an animation off with its flag still set. Left that way, the next
    // 28-32 would switch the use button off and return before anything switches it on again.
    t.playing = {};
    mapScreen().onTap(kMapClose, CloseUI_FindTreasure, {.enableTouch = true});
    for (int slot = 1; slot <= 2; ++slot) {
        mapScreen().onTap(widgetOf(slot, kSlotUse), [slot] { useTapped(slot); }, {.enableTouch = true});
        mapScreen().onTap(widgetOf(slot, kSlotFly), [slot] { flyTapped(slot); }, {.enableTouch = true});
        if (engine::Node* holder = mapScreen().need(widgetOf(slot, kSlotIcon))) {
            if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(templateOf(slot), true)) {
                icon->setTag(kIconTag);
                holder->addChild(icon.get());
            }
        }
        const int64_t count = Item_GetItemNumByModelID(templateOf(slot));
        if (auto* label = mapScreen().need<engine::Text>(widgetOf(slot, kSlotCount))) {
            label->setString(std::to_string(count));
            label->setColor(count == 0 ? g_color.Red : g_color.White);
        }
        const bool known = t.slots[static_cast<size_t>(slot - 1)].state == 1;
        // Fly button and coordinates start hidden, and drawSpotPanel brings them back for a slot
        // whose spot is known.
        show(mapScreen().find(widgetOf(slot, kSlotFly)), false);
        show(mapScreen().find(widgetOf(slot, kSlotCoords)), false);
        if (known) {
            drawFoundLook(slot);
            drawSpotPanel(slot);
            setUseTouch(slot, true);
        }
    }
    return root;
}

void CloseUI_FindTreasure() { mapScreen().close(); }

// The message names a bag item, not a slot, so the item is looked up and its template decides the
// slot. An item that is gone or of another template changes nothing.
void CallBack_28_32(const netData::stSendTreasureInfo& msg) {
    const Item_Data* item = Item_GetItem(msg.tempid(), std::nullopt, true);
    const std::optional<int> slot = item ? treasureSlotOf(item->dwBaseID) : std::nullopt;
    if (!slot) {
        engine::logWarn(kTag, "28-32 names the item ", msg.tempid(), ", which is no treasure map of the bag; ignored");
        return;
    }
    WaBao_Slot& s = state().slots[static_cast<size_t>(*slot - 1)];
    s = {msg.nmapid(), msg.nx(), msg.ny(), 1};
    // Done before the open check: the spot is kept and handed on even when the screen was closed
    // in the meantime.
    handFlyToQuests();
    if (!mapScreen().isOpen()) return;
    const int n = *slot;
    // Use stays off until the animation ends, so a tap cannot start the walk and close the screen
    // before the spot is shown.
    setUseTouch(n, false);
    drawFoundLook(n);
    // A second message during the animation starts no second one. The running one ends in
    // drawSpotPanel, which reads the slot just written.
    if (state().playing[static_cast<size_t>(n - 1)]) return;
    engine::Node* found = mapScreen().need(widgetOf(n, kSlotFound));
    // Captures the slot number alone and looks the widgets up again, since the screen may have
    // closed by then. The flag is cleared in that case too.
    auto done = [n](const AnimationOwner&, int, int, const std::any&) {
        state().playing[static_cast<size_t>(n - 1)] = false;
        if (!mapScreen().isOpen()) return;
        drawSpotPanel(n);
        setUseTouch(n, true);
    };
    engine::Ref<engine::Node> ani =
        found ? loadAnimation_Plus_s(kFoundAnimation, 0.5, 0.5, 1, {}, AnimationOwner(1), done) : nullptr;
    // Without the holder or the animation the ending runs at once; otherwise the use button would
    // stay disabled.
    if (!ani) {
        done(AnimationOwner(1), 0, 0, {});
        return;
    }
    state().playing[static_cast<size_t>(n - 1)] = true;
    const engine::Size size = found->getContentSize();
    ani->setPosition(size.width / 2, size.height / 2);
    found->addChild(ani.get(), 10);
}

// Returns null while a popup is already showing, leaving its cells and countdown untouched. A text
// without readable items still opens the popup, with its cells hidden.
engine::Node* UI_UI_Treasure_Reward(const std::string& itemsText) {
    if (rewardScreen().isOpen()) return nullptr;
    engine::Layout* root = rewardScreen().open("the treasure reward popup does not open");
    if (!root) return nullptr;
    Treasure& t = state();
    t.icons.clear();
    t.points.clear();
    rewardScreen().onTap(kRewardClose, closeReward, {.enableTouch = true});
    std::vector<engine::Node*> cells;
    for (int n = 0; n < kRewardCells; ++n) {
        engine::Node* cell = rewardScreen().need(kRewardCellFirst + n);
        show(cell, false);
        // A missing cell is stored as null so that index n keeps matching item n.
        cells.push_back(cell);
    }
    const std::vector<Found> found = readFound(itemsText);
    const float cellWidth = cells[0] ? cells[0]->getContentSize().width : 82;
    const float pitch = cellWidth + kRewardGap;
    // Three items in cells 82 wide give a pitch of 92 and a row of 266, as the last gap is taken
    // off. The cells then go to middle - 133, - 41 and + 51. No items must give 0 rather than
    // minus one gap.
    const float rowWidth = found.empty() ? 0 : pitch * static_cast<float>(found.size()) - kRewardGap;
    engine::Node* panel = rewardScreen().find(kRewardPanel);
    const float middle = panel ? panel->getContentSize().width / 2 : visibleSize.width / 2;
    for (size_t n = 0; n < found.size(); ++n) {
        engine::Node* cell = cells[n];
        if (!cell) continue;
        cell->setPositionX(middle - rowWidth / 2 + pitch * static_cast<float>(n));
        show(cell, true);
        removeCell(cell, kIconTag);
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(found[n].id, true, found[n].count)) {
            icon->setTag(kIconTag);
            cell->addChild(icon.get());
        }
        const Item_Base_Data* base = findItemBase(found[n].id);
        // An item without a base entry keeps its cell but gets no flight to the bag. Skipping both
        // pushes keeps icons and points the same length.
        if (!base) continue;
        const engine::Size size = cell->getContentSize();
        engine::Vec2 at = cell->convertToWorldSpace({size.width / 2, size.height / 2});
        at.y += size.width / 2;
        t.icons.push_back(base->IconID);
        t.points.push_back(at);
    }
    // Comes after the start points were taken, so these are measured before the zoom touches the
    // panel.
    if (panel) UI_Zoom(panel, 0.1);
    t.secondsLeft = kRewardSeconds;
    setText(rewardScreen().need(kRewardCountdown), std::to_string(t.secondsLeft) + "秒");
    // Shows 5 at once and counts down each second; the fifth tick reaches 0 and closes the popup.
    // If the player closed it earlier, the next tick finds it closed and ends the timer.
    rewardScreen().timer(
        []() -> bool {
            if (!rewardScreen().isOpen()) return false;
            Treasure& q = state();
            --q.secondsLeft;
            setText(rewardScreen().find(kRewardCountdown), std::to_string(q.secondsLeft) + "秒");
            if (q.secondsLeft <= 0) {
                closeReward();
                return false;
            }
            return true;
        },
        1.0, std::nullopt, "寻宝奖励倒计时");
    return root;
}

void CloseUI_UI_Treasure_Reward() { closeReward(); }
std::optional<bool> GetVisibleUI_UI_Treasure_Reward() { return rewardScreen().visible(); }

void CallBack_28_132(const netData::stSendTreasureItems& msg) {
    if (engine::Node* root = UI_UI_Treasure_Reward(msg.items())) PushUI(root);
}

// Forgets spots, selection and remembered items but closes no screen. The state is overwritten in
// place, so a reference from getWaBao stays valid and then reads zeros.
void resetTreasureMap() {
    state() = Treasure();
    Last_Item64IdNumPuTong.reset();
    Last_Item64IdNumGaoJi.reset();
}

void registerTreasureMapHandlers() {
    registerHandler("CallBack_28_32", CallBack_28_32);
    registerHandler("CallBack_28_132", CallBack_28_132);
}

}  // namespace client
