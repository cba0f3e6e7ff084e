// The fight-value manager and the fight-score popup. When the server reports a new fight score
// for the main role (after the 0.5 s wait of the ability messages), the HUD head shows it at
// once and, when the score changed from a positive one, a popup near the bottom centre rolls
// the new total digit by digit, makes it shine, shows the gain or loss beside an up or down
// arrow, lets both rise and closes. The digits it showed last per position are kept for the
// run: the next popup rolls from them.
//
// The manager also keeps a test pane (a rolling FNum on a transparent background) that only
// testShowPop shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/equip/FvWidgets.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr float kFvPopupY = 160, kFvPopupRise = 100, kFvPopupWatch = 0.05f,
                       kFvPopupLimit = 5;

struct FightValManager {
    // The test pane and its number (once; a second call keeps the first pane).
    static void init();
    static engine::Node* pane();
    static FNum* fvn();
    // The new score: the HUD head, then the popup when the record held a positive, different
    // score (the record still holds the previous one).
    static void updateFightPower(int64_t score);
    // The pane shows |delta| for 1.9 s; nothing for 0.
    static void changePopup(int64_t delta);
    static void testShowPop();
    // Set by the role panel each time it refreshes; nothing reads it.
    static bool bagOpened;

    // The last score handed over and how many there were (tests).
    static int64_t shownScore();
    static int updates();
    static void resetUpdates();
};

// The popup of a total and its change; a shown popup is replaced.
void CreateBattleValueView(int64_t total, int64_t delta);
// Removes the popup; nothing when none is shown.
void CloseBattleValueView();

// What the popup shows (tests and pictures): its root, title, cells, arrow and delta.
struct BattleValueView {
    engine::Node* root = nullptr;
    engine::Node* title = nullptr;
    std::vector<DigitCell*> cells;
    engine::Node* arrow = nullptr;
    engine::Node* delta = nullptr;
    std::string arrowImage, deltaText;
    bool watching = false;
};
BattleValueView battleValueView();
// The popup's remembered digits per position (all 0 at load).
const std::array<int, RollingNumber::MAX_BIT>& battleValueDigits();
void resetBattleValueView();

}  // namespace client
