// What the clan-boss screens read from the shipped tables: the bosses of a clan level, the
// boss's costs, drops and rank prizes, the monster's look, name, level and attributes, and
// the level row's experience cap and inspiration figures. Every list text of a table has its
// parser here; a malformed piece is skipped with a log line.
//
//     const std::vector<int64_t> bosses = clanBossList();   // the ids of level 5's BOSS
//     const ClanBossItem item = clanBossItem(bosses[0]);    // costs 0 without a row
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Ref.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kClanBossItemTable = "mydb_clanbossitem_tbl";
// The model the boss tab shows while no boss is summoned.
inline constexpr int64_t kClanBossIdleMonster = 70101;
// The clan level whose BOSS field is the boss list, and the highest level a boss needs.
inline constexpr int64_t kClanBossTopLevel = 5;
// The inspiration buff's status.
inline constexpr int64_t kClanBossBuffStatus = 70010;

// The system messages of the clan-boss feature that are not a base plus a code.
inline constexpr int kClanBossOutOfHours = 150004;
inline constexpr int kClanBossLevelTooLow = 151009;
inline constexpr int kClanBossActiveTooLow = 151006;
inline constexpr int kClanBossExpTooLow = 151005;
inline constexpr int kClanBossNoYuanbao = 123001;
inline constexpr int kClanBossFed = 380219;
inline constexpr int kClanBossInspired = 380220;
inline constexpr int kClanBossExplanations[] = {380206, 380207, 380208};

// A BOSS field as its text: a number gives one id, a text its "-" pieces.
std::vector<int64_t> parseClanBossIds(const std::string& text);
// "id-count" pieces joined by "|".
struct ClanBossDrop {
    int64_t templateId = 0;
    int64_t count = 0;
};
std::vector<ClanBossDrop> parseClanBossDrops(const std::string& text);
// Template ids joined by "-".
std::vector<int64_t> parseClanBossRankPrizes(const std::string& text);

// The figures of a clan level's row; 0 with a log line without a row.
struct ClanBossLevelRow {
    std::vector<int64_t> bosses;
    int64_t ExpMax = 0;
    int64_t nClanBossBuffLev = 0;
    int64_t nClanBossBuffCost = 0;
};
ClanBossLevelRow clanBossLevelRow(int64_t level);
// The boss list: the bosses of level 5, in order.
std::vector<int64_t> clanBossList();
// The clan level the boss at position p (from 1) needs: min(p, 5).
inline int64_t clanBossRequiredLevel(int position) {
    return position < kClanBossTopLevel ? position : kClanBossTopLevel;
}

struct ClanBossItem {
    bool found = false;
    int64_t active = 0;
    int64_t BossExperience = 0;
    std::string prizeitem;
    std::string rankprizeitem;
};
// The boss's row of mydb_clanbossitem_tbl; costs 0 and no lists without one.
ClanBossItem clanBossItem(int64_t monsterId);

struct ClanBossMonster {
    bool found = false;
    int64_t ModelID = 0;
    std::string name;  // MonsterName up to its first "_"
    int64_t Level = 0;
    int64_t dwMaxHP = 0, nDC = 0, nDef = 0, nNicetyRate = 0, nJuckRate = 0, bigHitRate = 0,
            RenXingRate = 0, DamageUpPercent = 0, DamageReducePercent = 0;
};
ClanBossMonster clanBossMonster(int64_t monsterId);

// The endless standing animation of the monster's model, anchored at its centre; null (with
// a log line) without a monster row.
engine::Ref<engine::Node> clanBossStand(int64_t monsterId);
// Puts the monster's standing animation into the holder in place of the one shown before.
void clanBossShowStand(engine::Node* holder, int64_t monsterId);
// A plain label's text (a text or a digit label; nothing for another widget).
void clanBossSetText(engine::Node* label, const std::string& text);

}  // namespace client
