// What the skill bar's extra buttons ask of the rest of the client: the HUD's auto-fight and
// the auto-run drivers of the instance HUDs, the world's walk, pause and afterimages, the
// casting's ground marker and aimed-cast state, and the screens the side panel and the call
// icons open. The HUD, which may reach all of them, installs the answers when it registers;
// until then each does nothing (and the questions answer "no").
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
#include "client/kit/ListViewPlus.h"

namespace client {

struct SkillButtonHooks {
    // Auto-fight: whether it runs, and the toggle (a leash scale, or the plain rectangle).
    std::function<bool()> isAutoFight = [] { return false; };
    std::function<void(std::optional<double> leashScale)> toggleAutoFight = [](std::optional<double>) {};
    // The six auto-run drivers of the instance, story and copy HUDs, each told the new state,
    // in the order setBTmp, setSpecialMark, setJuQingSpecialMark, setJuQinfTmp, setbTemp,
    // setbNewFuBenSpecialMark.
    std::function<void(bool autoFight)> autoRunDrivers = [](bool) {};

    // The world: the 2 s pause of the automatic attack, the main role's afterimages, the walk
    // that passes NPCs and stops a cell short, followed by the talk on arrival.
    std::function<void()> setUnFightMode = [] {};
    std::function<void(double seconds)> startAfterimages = [](double) {};
    std::function<void()> stopAfterimages = [] {};
    std::function<void(int64_t x, int64_t y)> walkToNpc = [](int64_t, int64_t) {};

    // The casting: the ground marker of a skill row shown and hidden, the aimed-cast state
    // cleared.
    std::function<void(int64_t rowKey)> showSkillArea = [](int64_t) {};
    std::function<void()> hideSkillArea = [] {};
    std::function<void()> cancelAimedCast = [] {};

    // The call icons: the two-button question (rich text, what a confirm runs), the screens
    // it opens, the dreamland attempts left and the cross-server mode.
    std::function<void(const std::string& richText, std::function<void()> onOk)> askFuBenTrips =
        [](const std::string&, std::function<void()>) {};
    std::function<void()> openPetPractice = [] {};
    std::function<void()> openDreamland = [] {};
    std::function<int()> dreamlandLeftTimes = [] { return 0; };
    std::function<bool()> crossServer = [] { return false; };

    // The side panel: the older bag view (with its item tip) closed, the quest tracker shown
    // or hidden, the wasteland exit question, the boss rows of the list.
    std::function<void()> closeOldBagView = [] {};
    std::function<void(bool visible)> missionListVisible = [](bool) {};
    std::function<void()> askWastelandExit = [] {};
    // The row module of the boss list (its rows read the list's YZ_BossEntry entries) and
    // the redraw of one built row; without a module the list is not built.
    ListFunction bossListItem;
    std::function<void(int row)> redrawBossRow = [](int) {};

    // The folded function menu opening (true) or closing (false): the boss-room panel slides
    // out and hides its toggle, or shows the toggle again.
    std::function<void(bool opening)> bossInfoMoveRight = [](bool) {};

    // The bag and the equipment development hub.
    std::function<void()> openBag = [] {};
    std::function<void()> openEquipDevelop = [] {};
};

SkillButtonHooks& skillButtonHooks();

// hidden while the bar is open (online). Unset: nothing.
struct QuickSwitchHudHooks {
    std::function<void(bool)> shopIcon;
    std::function<void(bool)> firstPayIcon;
};
QuickSwitchHudHooks& quickSwitchHudHooks();

}  // namespace client
