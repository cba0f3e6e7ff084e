// What the personal instance's screens share: their rich-text runs, the sweep gate of
// mydb_Global_tbl row 1, the VIP row above the player's, the time limit as words and the
// table texts filled with their values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace client {

struct DataRow;
class ScreenSlot;

inline constexpr int kNoFirstClear = 74002;
inline constexpr int kSweepGateShort = 380098;
inline constexpr int kModeLevelShort = 74000;

// A personal row of mydb_InstanceInfo_tbl, or null.
const DataRow* personalRow(int64_t id);
// One rich-text run: font, size, colour "r-g-b-a", text.
std::string personalRun(int font, int size, std::string_view rgba, const std::string& text);

// An item cell of a template centred in a holder, replacing the one before (child tag 1);
// none for a template of 0 or below.
void putItemCell(engine::Node* holder, int64_t templateId, std::optional<int64_t> count = std::nullopt,
                 float scale = 1);

// Turns a node of an open screen about its middle by degrees a second, every frame, while both
// exist.
void turnWithScreen(ScreenSlot& screen, engine::Node* node, double degreesPerSecond, const std::string& comment);

// A template id of a drop list's entry; 0 (logged) for one that is not a whole number.
int64_t dropTemplate(const std::string& entry);

// The sweep gate: a VIP level or a player level (row 1 of mydb_Global_tbl).
struct SweepGate {
    int64_t vip = 0;
    int64_t level = 0;
    bool met() const;
};
SweepGate sweepGate();
// 380098 filled with the gate's VIP level and level.
void pushSweepGateRefusal();
// 74000 filled with the row's name and level ("<InsName>需要<LimitLevel>级开启").
void pushModeLevelRefusal(int64_t row);
// A system message whose text is its row's filled with the values (never a format string).
void pushMsgFilled(int id, const std::vector<std::string>& values);

// The main role's VIP level (viplvl), a field of its mydb_VipConfig_tbl row (0 without the
// row), and whether the VIP table has the level above it.
int64_t personalVipLevel();
int64_t personalVipValue(const char* field);
bool hasHigherVip();
// A time limit in milliseconds as "1小时1分钟1秒", each part only when it is not 0.
std::string timeLimitText(int64_t milliseconds);

}  // namespace client
