// The gift list page "签到03" of the welfare hall's tabs 2 to 5 (login days, online time,
// daily charge, level), rows "签到04"; the masks of those kinds and the countdown to the next
// online gift, which outlive the page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/activities/WelfareState.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

struct DataRow;

// One row of the page: a reward row of the table or a daily-charge gift.
using GiftRow = std::variant<const DataRow*, DailyCharge_Row>;

engine::Node* UI_Encouragement_Part();
void InitUI_Encouragement_Part();
void UpdateUI_Encouragement_Part();
void CloseUI_Encouragement_Part();
void SetVisibleUI_Encouragement_Part(bool visible);
std::optional<bool> GetVisibleUI_Encouragement_Part();

// Shows the rows of hall tab 2 to 5 and scrolls to row target (1 when out of range).
void setEncouragementSelectTag(int tab, const std::vector<GiftRow>& rows, int target);
void update_OnlineListPanel(uint32_t reached, uint32_t claimed, int64_t seconds, std::optional<int> tab);
void update_LoginListPanel(uint32_t reached, uint32_t claimed, int64_t loginDays, std::optional<int> tab);
void update_LevelListPanel(uint32_t reached, uint32_t claimed, std::optional<int> tab);
void update_ChargeListPanel(const std::vector<DailyCharge_Row>& rows);
// Restarts the countdown to the next online gift from the seconds online today.
void g_OnlineTime(int64_t seconds);

// "累积在线" text of an online gift's seconds: days, hours, minutes, seconds, a unit taken only
// when strictly exceeded.
std::string onlineDuration(int64_t seconds);
// The countdown as HH:MM:SS, hours uncapped.
std::string countdownText(int64_t seconds);

// The page's state, for the hall and tests.
struct GiftPageState {
    std::vector<GiftRow> rows;
    std::optional<int64_t> lastKind;
    std::vector<int64_t> onlineReached, onlineClaimed, loginReached, loginClaimed, levelReached, levelClaimed;
    int64_t seconds = 0;
    int64_t loginDays = 0;
    int nextOnline = 1;
    int64_t remaining = 0;
    int timer = 0;
};
const GiftPageState& giftPageState();
// The page's held row of entry n (from 1), or null.
engine::Widget* giftRow(int entry);
void resetGiftList();

}  // namespace client
