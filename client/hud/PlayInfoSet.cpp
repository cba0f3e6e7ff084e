/*
 * Keeps the switches in two places: the values in force, and a working copy for the open screen. A
 * tap flips one member of the working copy and redraws its tick; confirming copies it over the
 * values in force, applies them to the actors, stores the keys and closes, while closing alone
 * drops it. One table pairs each box with its storage key and member, so loading, drawing, tapping
 * and saving all walk the same rows.
 */
#include "client/hud/PlayInfoSet.h"

#include <array>

#include "client/frame/ScreenSlot.h"
#include "client/frame/Storage.h"
#include "client/hud/AutoFightPanel.h"
#include "client/hud/Settings.h"
#include "client/world/Actors.h"

namespace client {
namespace {

using namespace playinfoset;

constexpr float kTickX = 4, kTickY = 5;
constexpr int kPlayerType = 1;
constexpr int kNamePlate = 8, kClanPlate = 7, kTitleLayer = 18;

// One switch: its box, its key and its member, in the order of g_GetPlayInfoSetings.
struct Switch {
    int box;
    const char* key;
    // A pointer to member, so one loop can read and write whichever switch the row stands for.
    bool PlayInfoSetings::*flag;
};
constexpr std::array<Switch, 5> kSwitches{{
    {kBasicInfo, "BasicSet_bBasicInfo", &PlayInfoSetings::basicInfo},
    {kClanInfo, "BasicSet_bJiaZuInfo", &PlayInfoSetings::clanInfo},
    {kPetOwner, "BasicSet_bPetBelong", &PlayInfoSetings::petBelong},
    {kPetInfo, "BasicSet_bPetInfo", &PlayInfoSetings::petInfo},
    {kTitle, "BasicSet_bPlayerTitle", &PlayInfoSetings::playerTitle},
}};

PlayInfoSetings g_flags;
std::optional<PlayInfoSetings> g_working;

ScreenSlot& screen() {
    static ScreenSlot slot(kPlayInfoSetLayout,
                           {.logTag = "settings",
                            .missing = SlotMissingLine::layoutHasNo(kPlayInfoSetLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

void drawTick(const Switch& sw) {
    if (!g_working) return;
    showCheckTick(screen().find(sw.box), (*g_working).*sw.flag, engine::Vec2(kTickX, kTickY));
}

void confirm() {
    if (!g_working) return;
    // The copy has to be taken before the close at the end, which empties g_working.
    g_flags = *g_working;
    applyPlayInfoSetings(g_flags);
    for (const Switch& sw : kSwitches) Save_Local_Data(kAccountScope, sw.key, storedBool(g_flags.*sw.flag));
    CloseUI_PlayInfoSet();
}

}  // namespace

void g_InitPlayInfoSeting() {
    for (const Switch& sw : kSwitches) {
        // Only the exact text "false" has an effect: a missing key or other text leaves the switch
        // as it is, and nothing here turns one on.
        if (Load_Local_Data(kAccountScope, sw.key) == "false") g_flags.*sw.flag = false;
    }
}

PlayInfoSetings g_GetPlayInfoSetings() { return g_flags; }

engine::Node* UI_PlayInfoSet() {
    if (screen().isOpen()) return nullptr;
    engine::Node* root = screen().open("no name-plate screen");
    if (!root) return nullptr;
    for (const Switch& sw : kSwitches) {
        // The handler outlives this call, yet may hold sw by reference because the rows live in
        // the static table.
        screen().onTap(sw.box, [&sw] {
            if (!g_working) return;
            (*g_working).*sw.flag = !((*g_working).*sw.flag);
            drawTick(sw);
        });
    }
    screen().onTap(kOk, confirm);
    screen().onTap(kCancel, CloseUI_PlayInfoSet);
    InitUI_PlayInfoSet();
    return root;
}

void InitUI_PlayInfoSet() {
    if (!screen().isOpen()) return;
    // Starts from the values in force, so calling this again on an open screen discards flips not
    // yet confirmed.
    g_working = g_flags;
    for (const Switch& sw : kSwitches) drawTick(sw);
}

void UpdateUI_PlayInfoSet() {}

void CloseUI_PlayInfoSet() {
    if (!screen().isOpen()) return;
    g_working.reset();
    screen().close();
}

void SetVisibleUI_PlayInfoSet(bool visible) { screen().setVisible(visible); }
std::optional<bool> GetVisibleUI_PlayInfoSet() { return screen().visible(); }

std::optional<PlayInfoSetings> playInfoWorkingCopy() { return g_working; }

void applyPlayInfoSetings(const PlayInfoSetings& s) {
    const ActorKey main = Player_GetMainRole();
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (!actor) continue;
        if (actor->Type == kPlayerType && key != main) {
            // Layers 7 and 8 obey different switches for players and pets: with clanInfo off and
            // petBelong on, layer 7 is hidden on another player but shown on that player's pet.
            showActorLayer(*actor, kNamePlate, s.basicInfo);
            showActorLayer(*actor, kClanPlate, s.clanInfo);
            showActorLayer(*actor, kTitleLayer, s.playerTitle);
        } else if (isOthersPet(*actor)) {
            showActorLayer(*actor, kClanPlate, s.petBelong);
            showActorLayer(*actor, kNamePlate, s.petInfo);
        }
    }
}

void resetPlayInfoSet() {
    screen().release();
    g_working.reset();
    // Takes the member defaults, all on; the stored keys stay as they are.
    g_flags = {};
}

}  // namespace client
