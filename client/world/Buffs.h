// The buffs and statuses on actors: each actor's Buff list (Actor_Data), what a status does to
// its carrier (looping effects in front of and behind the body, a tint, a grey frozen body while
// stunned, a floating number and a rising icon when it lands, the flags that stop walking and
// casting), the cleaner that counts the time left down every 0.5 s ("buff自动清理管理器"), and
// the buff list model that the HUD's buff strips read (BuffInfoManage).
//
//     Player_BuffAdd(key, 10300, 1, 5000, caster);   // 5 s of status 10300 level 1
//     Player_BuffSub(key, 10300);
//
// Status rows come from mydb_status_tbl (skills/SkillTable.h). An id that names no actor means
// nothing happens, with a log line; nothing is the main role.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/effects/ActorKey.h"

namespace client {

// The overlay children of the actor node: the effects in front of the body and behind it.
inline constexpr int kBuffFrontTag = 4;
inline constexpr int kBuffFrontOrder = 6;
inline constexpr int kBuffBackTag = 15;
inline constexpr int kBuffBackOrder = 2;
// The status that shows the skill bar's special skill while the main role carries it.
inline constexpr int64_t kSpecialSkillStatus = 10200;
// The special types of statuses that matter here.
inline constexpr int64_t kStatusLimitMove = 1;
inline constexpr int64_t kStatusNotice = 14;
inline constexpr int64_t kStatusStun = 16;
// The shader mode copy that makes the redraw apply the body shader again.
inline constexpr int kShaderModeRedo = -99;
inline constexpr int kStatusNoticeMsg = 200049;

// Adds a status to the actor, or refreshes the entry of the same status id; residual is in
// milliseconds (-1 without expiry), master the caster.
void Player_BuffAdd(const std::optional<ActorKey>& id, int64_t statusid, int64_t lev,
                    double residual, const std::optional<ActorKey>& master = std::nullopt);
// Removes the status from the actor.
void Player_BuffSub(const std::optional<ActorKey>& id, int64_t statusid);
// Rebuilds the actor's overlays and flags from its list, then redraws it.
void Player_BuffRefresh(const std::optional<ActorKey>& id);
// The rising icon "res/img/skill_icon/" + icon + ".png" over the actor; icon 0 shows nothing.
void showBuffLable(int64_t iconId, const std::optional<ActorKey>& id = std::nullopt);

// Starts the cleaner when it does not run yet.
void Buff_StartCleaner();
// Whether the cleaner runs.
bool buffCleanerRuns();
// One tick of the cleaner: elapsed seconds off every entry with expiry, expired ones removed.
void Buff_CleanerTick(double elapsed);
void resetBuffCleaner();

// The buff list model of the HUD's strips, by owner: an actor key, or "主角" for the main role.
class CBuffInfo {
public:
    // Rebuilds the owner's lists from its actor and returns its status row keys in list order
    // (empty when the actor is absent). The icon map then holds this owner's icons only.
    std::vector<int64_t> getBuffList(const std::optional<ActorKey>& id = std::nullopt);
    // The icon path of a row key of the list built last, or nothing.
    std::optional<std::string> getIconByBuff(int64_t rowKey) const;
    // The expiry in server seconds (-1: none), or nothing for a key not in a built list.
    std::optional<double> getResidualTimeByBuff(std::optional<int64_t> rowKey,
                                                const std::optional<ActorKey>& id = std::nullopt) const;
    // Drops the key from the owner's lists (never from the actor) and returns the new list.
    std::vector<int64_t> removBuff(int64_t rowKey, const std::optional<ActorKey>& id = std::nullopt);

    std::map<std::string, std::vector<int64_t>> buffList;
    std::map<std::string, std::map<int64_t, double>> ResidualTimeList;
    std::map<int64_t, std::string> buffIconList;
};
inline constexpr const char* kMainRoleBuffOwner = "主角";
CBuffInfo& BuffInfoManage();
void resetBuffInfo();

}  // namespace client
