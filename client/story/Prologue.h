// The prologue's driver on the story map 8500: the state every scene shares (one set per run,
// never reset in play), the step protocol 9-90 to 9-93, the start or resume on arrival, the
// way back to the normal game, and the services the scenes use (touch blocker, HUD
// visibility, skill-bar hide slots, delayed calls, temporary looks).
//
//     CG_start();                          // the world, at the end of every map set to 8500
//     delayRunFunc(0.7, [] { ... });       // once, after 0.7 s of frame time
//     setTouchBlocker(true);               // a scene takes the player's touches away
//     startHideSlot(3);                    // skill button 4 stays hidden until released
//     savePoint(1);                        // 9-91, then 9-92 picks the next scene
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "about_quest_1.pb.h"
#include "client/mapgrid/WalkGrid.h"
#include "client/story/StoryCalls.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr int kPrologueHideSlots = 6;

// The module state of the prologue.
struct PrologueState {
    std::optional<int> step;  // the Step of the latest 9-90
    bool started = false;     // the start latch
    int scene = 0;
    int record = 0;
    bool resume1 = false;
    bool resume2 = false;
    bool skipped = false;
    bool petFollow = true;
    bool monsterAi = false;
    std::optional<MapCell> storedCell;
    engine::Ref<engine::Node> touchBlocker;
    engine::Ref<engine::Node> skipOverlay;
    int hideTimers[kPrologueHideSlots] = {};
    size_t offlineMark = 0;  // the offline queue's length when the prologue switched it on
};
PrologueState& prologue();

// The scene number, the record step and the stored cell.
int returnLocalStep();
void setRecord(int n);
std::optional<MapCell> returnTmpPos();

// A new layer of the visible size, anchored at (0, 0), that swallows every touch; the caller
// shows and owns it.
engine::Ref<engine::Node> ReturnTouchEnabledFalseLayer();
// Calls fn once, on the first frame on which the sum of speed x frame time is greater than
// seconds (0: the first frame). There is no cancel.
void delayRunFunc(double seconds, std::function<void()> fn, double speed = 1);

void CallBack_9_90(const netData::stNewPlotStep& msg);
void CallBack_9_92(const netData::stNotifySavePlotStepRet& msg);
// The temporary looks of the main role, by its sex.
void changePlayerClothes();
// Deletes hide timer n (0 to 5), forgets it and shows its element again.
void deleteTimerForJuqing(int n);
// Starts hide slot n: its element is hidden again every frame while the map is 8500.
void startHideSlot(int n);

// The prologue's own touch blocker: on pushes one (at most one) on top, off removes it.
void setTouchBlocker(bool on);
// The HUD head, the skill bar and the quest tracker panel shown or hidden.
void setHudVisible(bool visible);
// The HUD widgets the prologue hides and locks on arrival, and gives back at the end; absent
// widgets are skipped.
void lockHudButtons(bool locked);
// The offline flag of the prologue's windows. Off again, the messages that arrived meanwhile
// go to their handlers in arrival order.
void setOfflineMode(bool on);
// A save point: the record step, then 9-91 with it.
void savePoint(int n);
// Removes the skip overlay of scenes 7 and 9, if there is one.
void removeSkipOverlay();

// What the prologue module does when it loads: binds 9-90 and 9-92.
void loadGameBackStory();
// Back to a fresh run (tests).
void resetPrologue();

}  // namespace client
