// The main role's numbers as the server sends them: value changes (2-5), PK state (2-65), the
// character base that completes the entry into the world (2-64), abilities (2-59), health
// (2-52), the skill list (2-6), learned skills (7-1), refused casts (7-237), cleared cooldowns
// (7-8) and a cast's cooldown with its group (7-10). Each handler writes the actor record and
// asks the screens that show the numbers to refresh.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace netData {
class stCretValueChange;
class stCretCharModel;
class stCretCharBase;
class stCertAbility;
class stHealthChange;
class stSkillInfoClient;
class stSkillLearnRet;
class stFightSkillCoolDown;
}  // namespace netData

namespace client {

// The codes of 2-5 (ValueChangeType).
inline constexpr int VCT_NOWEXP = 1;
inline constexpr int VCT_NOWGOLD = 3;
inline constexpr int VCT_YB = 5;
inline constexpr int VCT_BINDYB = 6;
inline constexpr int VCT_LEVEL = 8;
inline constexpr int VCT_WUHUNCOUNT = 11;
inline constexpr int VCT_SPIRITSTONE = 12;
inline constexpr int VCT_PRECIOUSEXP = 13;
// The rune currency; the world stores nothing for it and hands it to the listeners.
inline constexpr int VCT_SOULBLOOD = 10;

// A feature that keeps a value of 2-5 the world does not store listens for it: called with the
// type and the final value of every 2-5, after the world's own handling. One listener per
// name; a later one of the same name replaces it. The rune words install theirs.
using ValueChangeListener = std::function<void(int type, int64_t finalValue)>;
void setValueChangeListener(const std::string& name, ValueChangeListener listener);

// Levels from which the experience gain no longer plays the level-up effect.
inline constexpr int64_t kLevelUpEffectCap = 400;
// The five bond skills, which belong to the pet (nSkillBelong 10).
inline constexpr int64_t kFirstBondSkill = 50000;
inline constexpr int64_t kLastBondSkill = 50004;
inline constexpr int64_t kBondSkillBelong = 10;
// The level from which the clan quests open (the level-up asks for them).
inline constexpr int64_t kClanQuestLevel = 60;
// The delay of the fight-value update after the last ability message of a burst.
inline constexpr double kFightScoreDelay = 0.5;

void CallBack_2_5_ChangeValue(const netData::stCretValueChange& msg);
void CallBack_2_65(const netData::stCretCharModel& msg);
void CallBack_2_64(const netData::stCretCharBase& base);
void CallBack_2_59_ChangeAbility(const netData::stCertAbility& msg);
void CallBack_2_52(const netData::stHealthChange& msg);
void CallBack_2_6(const netData::stSkillInfoClient& msg);
void CallBack_7_1(const netData::stSkillLearnRet& msg);
void CallBack_7_237();
// Bound to 7-8: every cooldown of the main role cleared.
void CallBack_7_7();
void CallBack_7_10(const netData::stFightSkillCoolDown& msg);

// The merge time of the last 2-64 (seconds since the epoch), 0 before the first.
int64_t Get_MerageZoneTime();
// mydb_exp_tbl's experience need of a level, nothing without a row or with a need of 0 or less.
std::optional<int64_t> expNeedOfLevel(int64_t level);

// Registers the handlers by name (the world's message module does it when it loads).
void registerValueHandlers();
void resetValueMsg();

}  // namespace client
