// The combat messages: the fight results the server decides, applied to the actors of the
// world. Other actors' casts (7-11), hits with their numbers, effects, kills and life steal
// (7-9), deaths and revivals (2-70, 2-106, 2-107), statuses (7-12, 7-16, 7-19), moves by skill
// and by relocation (7-17, 2-32, 2-33), resist and immune labels (7-238), heals (7-56), a tower
// boss's element (7-59), wing skill labels (7-89) and the PK value and mode (9-35, 9-34).
//
// The handlers are registered by name when the world's actor module loads and bound with the
// route table's second batch. An actor the message names and the registry lacks ends the
// handler (or skips that hit) with a log line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"

namespace netData {
class stFightSeeCast;
class stFightSeeAttack;
class stCretLifestateChange;
class stBeforeSpaceMove;
class stAfterSpaceMove;
class stFightSeeStatus;
class stTargetStatus;
class stFightStatusDissappear;
class stMomentMoveSkillRet;
class stAddFStatusNotice;
class stBroadCastAddHPMP;
class stNoticeClientBoss5ElementChange;
class stSpecialDot;
class stPlayerDie;
class stBroadDieReliveCD;
class stPKValueChange;
class stQueryChangePKMode_Ret;
}  // namespace netData

namespace client {

// The module whose load registers the combat handlers and the cast and battle display.
inline constexpr const char* kPlayerModule = "src/Main/Player";

// The skill that the main role's own 7-11 plays as well (another actor's plays twice).
inline constexpr int64_t kTwiceCastSkill = 800030;
// The special hit that floats its label over the attacker.
inline constexpr int64_t kSpecialHitLabel = 60008;
// Below this frame rate hits show no effects and numbers.
inline constexpr int kHitEffectFps = 24;
// Entries of one hit are applied this far apart.
inline constexpr double kHitStepSeconds = 0.05;
// The attack notice comes again for one attacker after this long.
inline constexpr double kAttackNoticeSeconds = 60;
inline constexpr int kAttackNoticeMsg = 200036;

// The kind of floating number of a hit's cBalanceType; kHealKind for a heal.
inline constexpr int kHealKind = 1;
int hitKindOf(int64_t balanceType);

void CallBack_7_11(const netData::stFightSeeCast& msg);
void CallBack_7_9(const netData::stFightSeeAttack& msg);
void CallBack_2_70(const netData::stCretLifestateChange& msg);
void CallBack_2_32(const netData::stBeforeSpaceMove& msg);
void CallBack_2_33(const netData::stAfterSpaceMove& msg);
void CallBack_7_12(const netData::stFightSeeStatus& msg);
void CallBack_7_16(const netData::stTargetStatus& msg);
void CallBack_7_19(const netData::stFightStatusDissappear& msg);
void CallBack_7_17(const netData::stMomentMoveSkillRet& msg);
void CallBack_7_238(const netData::stAddFStatusNotice& msg);
void CallBack_7_56(const netData::stBroadCastAddHPMP& msg);
void CallBack_7_59(const netData::stNoticeClientBoss5ElementChange& msg);
void CallBack_7_89(const netData::stSpecialDot& msg);
void CallBack_2_106(const netData::stPlayerDie& msg);
void CallBack_2_107(const netData::stBroadDieReliveCD& msg);
void CallBack_9_35(const netData::stPKValueChange& msg);
void CallBack_9_34(const netData::stQueryChangePKMode_Ret& msg);

// A system message's text with each "%s" or "%d" replaced by the next argument in turn.
std::string sysMsgText(int id, std::initializer_list<std::string> args);

// Registers the handlers above by name.
void loadCombatMsgModule();
// Defines the actor module, whose load registers them.
void defineCombatModule();
// The attack notice's memory and the hit timers as at start.
void resetCombatMsg();

}  // namespace client
