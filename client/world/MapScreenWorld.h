// The map screen's world page: the picture of one of the eleven worlds with a button for each
// of its areas. A press draws the button at half size; any end of it asks the server to fly
// the player to the area (2-63, fly type 4), the area's default map remembered for the reply's
// walk fallback. Areas of every world but world 9 carry the reincarnation level they need;
// the area that holds the current map carries the player's bobbing head.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace client {

class ScreenSlot;

struct MapAreaButton {
    int areaId;
    int buttonTag;
};

struct MapWorldPage {
    int worldId;
    int panelTag;
    const char* background;  // under res/UIEditor/zerarurezudare/
    std::span<const MapAreaButton> areas;
};

namespace mapworld {
inline constexpr MapAreaButton kWorld1[] = {{153, 44875}, {154, 10917}, {155, 40547}, {156, 58067}, {157, 31988}};
inline constexpr MapAreaButton kWorld2[] = {{148, 35036}, {149, 42946}, {150, 13965}, {151, 429}, {152, 4941}};
inline constexpr MapAreaButton kWorld3[] = {{143, 13494}, {144, 8982}, {145, 43805}, {146, 14296}, {147, 37129}};
inline constexpr MapAreaButton kWorld4[] = {{138, 37331}, {139, 3406}, {140, 25438}, {141, 842}, {142, 38413}};
inline constexpr MapAreaButton kWorld5[] = {{133, 12881}, {134, 45724}, {135, 36484}, {136, 39946}, {137, 54004}};
inline constexpr MapAreaButton kWorld6[] = {{128, 61556}, {129, 3435}, {130, 44252}, {131, 60722}, {132, 26116}};
inline constexpr MapAreaButton kWorld7[] = {{123, 55956}, {124, 11371}, {125, 24844}, {126, 55339}, {127, 21598}};
inline constexpr MapAreaButton kWorld8[] = {{118, 1392}, {119, 4141}, {120, 48509}, {121, 61333}, {122, 5223}};
inline constexpr MapAreaButton kWorld9[] = {
    {101, 29677}, {102, 60846}, {103, 59267}, {104, 19147}, {105, 20700}, {106, 35543},
    {107, 35542}, {108, 57430}, {109, 7419},  {110, 32713}, {111, 50576}, {112, 33771},
    {113, 7514},  {114, 48172}, {115, 25572}, {116, 35161}, {117, 42502}};
inline constexpr MapAreaButton kWorld10[] = {{158, 3357}, {159, 54186}, {160, 58665}, {161, 56718}, {162, 1410}};
inline constexpr MapAreaButton kWorld11[] = {{163, 48477}, {164, 56756}, {165, 62967}, {166, 42698}, {167, 52644}};
}  // namespace mapworld

inline constexpr std::array<MapWorldPage, 11> kMapWorldPages{{
    {1, 28106, "zhuanshen/zs_16_1.png", mapworld::kWorld1},
    {2, 41763, "zhuanshen/zs_16_2.png", mapworld::kWorld2},
    {3, 26407, "zhuanshen/zs_16_3.png", mapworld::kWorld3},
    {4, 47141, "zhuanshen/zs_16_4.png", mapworld::kWorld4},
    {5, 27922, "zhuanshen/zs_16_5.png", mapworld::kWorld5},
    {6, 25357, "zhuanshen/zs_16_6.png", mapworld::kWorld6},
    {7, 43094, "zhuanshen/zs_16_7.png", mapworld::kWorld7},
    {8, 35568, "zhuanshen/zs_16_8.png", mapworld::kWorld8},
    {9, 29991, "map/dt_02_3.png", mapworld::kWorld9},
    {10, 49393, "zhuanshen/zs_16_0.png", mapworld::kWorld10},
    {11, 35736, "zhuanshen/zs_16_0_0.png", mapworld::kWorld11},
}};

// The head icon's tag on its area button, and the button drawn above its siblings whenever
// the head is placed.
inline constexpr int kMapHeadIconTag = 8;
inline constexpr int kMapRaisedAreaTag = 54186;

// The page of a world id; null for an id off the table.
const MapWorldPage* mapWorldPage(int worldId);

// Binds the area buttons of the world page id and puts the badges on them (every opening).
void addTouchEventToEveryMap();
// The reincarnation badge of one area on its button; nothing without a button.
void addRollLifeLevelLimit(engine::Widget* button, int areaId);
// The head icon on the area of the shown world that holds the current map, once per opening.
void InitPlayerIcon();
// The area flight: refused while stunned (200048), else auto-fight off, the fly flag 1, the
// area's default map selected and 2-63 with fly type 4.
void mapAreaFlight(int areaId);

// What the page shows (tests): the head icon and its bobbing timer (0 for none).
engine::Node* mapWorldHeadIcon();
int mapWorldHeadTimer();

// The screen's parts of the page: the background and buttons at opening, the VIP picture and
// the head when the page is shown, the pulse ended when it hides, all let go at closing.
void openWorldPage();
void showWorldPageParts();
void hideWorldPageParts();
void closeWorldPage();
// The page's state forgotten without touching timers or nodes (the frame's reset).
void forgetWorldPage();

// What the screen's two parts share: its slot, the fly request 2-63 and auto-fight stopped.
ScreenSlot& mapScreenSlot();
void mapScreenSendFly(int kind, int64_t value);
void mapScreenAutoFightOff();

}  // namespace client
