// The rules popup of the multiplayer copies (layout "道湖争锋03", the duel help popup's), which
// the copy list and the war-god tower open with their help text: the text shown as one row
// ("道湖争锋19") of the popup's list, kept in the one-row table T_Dsc.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/copies/CopyScreens.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kNewMultiplyInfoLayout = "道湖争锋03";
// The duel help layout's list, which carries the text, and its close button.
inline constexpr int kNewMultiplyInfoText = 302, kNewMultiplyInfoClose = 301;

// The one row of the popup's list: the text it shows.
struct NewMultiplyRuleRow {
    std::string myrank;
};
// T_Dsc: one row, its text empty at start-up; the popup's close leaves the last text.
const std::vector<NewMultiplyRuleRow>& newMultiplyRuleTable();

void InitUI_NewMultiply_Info(const std::string& text);
void CloseUI_NewMultiply_Info();
void UpdateUI_NewMultiply_Info();
void SetVisibleUI_NewMultiply_Info(bool shown);
std::optional<bool> GetVisibleUI_NewMultiply_Info();
engine::Node* getNewMultiplyInfoNode();

// The list's row module: clones of "道湖争锋19", one per row, cached until the list is cleared.
ListView_ItemFUNs ListView_NewMultiply_RuleItem();
engine::Widget* UI_NewMultiply_RuleItem(int index, bool circular);
void CloseUI_NewMultiply_RuleItem();
void SetDataUI_NewMultiply_RuleItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                    std::optional<float> spacing);
bool UpdateUI_NewMultiply_RuleItem(int index);
void InitUI_NewMultiply_RuleItem(int index);

void resetNewMultiplyInfo();

}  // namespace client
