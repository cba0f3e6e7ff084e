// Founding a clan ("帮派界面03"): what founding costs, coloured by whether the player meets it,
// the clan name (at most 6 characters), the flag colour picked on a rotating strip of ten slots
// and the request 6-2. The dialog is pushed over the clan list; the server decides, and the
// clan result 6-1 of kind 1 closes it (CloseUI_JiaZu_Create, ClanScreens.h).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

// The five flag orders, one chosen at random at every opening.
inline constexpr std::array<std::array<int, 5>, 5> kClanFlagOrders = {{
    {2, 4, 1, 3, 5},
    {3, 5, 1, 4, 2},
    {4, 1, 2, 3, 5},
    {5, 2, 4, 3, 1},
    {1, 5, 3, 4, 2},
}};
inline constexpr int kClanFlagSlots = 10;
inline constexpr float kClanFlagSpacing = 120;
inline constexpr float kClanFlagStripWidth = 1195;
inline constexpr float kClanFlagStep = 15;

struct JiaZuCreateState {
    std::string name;
    std::array<int, 5> flagOrder = kClanFlagOrders[0];
    int selectedSlot = 2;
    float offset = 0;
    // Pixels of the running rotation still to go; positive: to the right.
    float rotationLeft = 0;
};
const JiaZuCreateState& jiaZuCreateState();
// The colour code of a slot 1..10 under the order in force.
int clanFlagCodeOfSlot(int slot);

engine::Node* UI_JiaZu_Create();
void InitUI_JiaZu_Create();
void UpdateUI_JiaZu_Create();
void SetVisibleUI_JiaZu_Create(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_Create();
// The strip's two copies (first, second) while the dialog is open, else null.
engine::Node* jiaZuCreateStrip(int copy);

void resetJiaZuCreate();

}  // namespace client
