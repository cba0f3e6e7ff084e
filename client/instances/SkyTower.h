// The sky tower's floor panel, rewards list, first-clear timing and sweep screen as the entry
// dialog, the sweep reply and the fight HUD reach them.
// Least form: none of these screens is built: the constructors open nothing (so the floor
// panel and the sweep screen are never open), the first-clear timing only keeps its numbers
// and the sweep screen's look is only kept.
#pragma once

#include <string>

#include "engine/node/Node.h"

namespace client {

// The floor panel: open, close, its root, and its slide mark (true at start).
engine::Node* UI_TTT_Fight();
void CloseUI_TTT_Fight();
engine::Node* getTTTFight_Node();
extern bool b_Extend;

// The first-clear timing: the floor's time, and the seconds left at 20-12.
void set_TTTAllTime(double seconds);
void set_tttLeftTime(double seconds);
double tttAllTime();
double tttLeftTime();
// The rewards list of a tower type name.
engine::Node* UI_TTT_ReWard(const std::string& typeName);

// The sweep screen of a difficulty copy number and index, its root while open, the box of the
// floor just swept added (and the next request), the stopped state, and back to idle.
engine::Node* getSDangMainNode();
engine::Node* UI_TTT_SDang(int copyNum, int difficultyIndex);
void InitUI_TTT_SDang();
void SetSDMsgTips(int flag);
void Click_SDang_Btn();
enum class SDangLook { Idle, Running, Finished };
SDangLook sDangLook();
void setSDangLook(SDangLook look);

void resetSkyTower();

}  // namespace client
