// The clan log ("帮派界面10", rows "帮派界面11"): the clan's recent events as the server words
// them, newest first. Every opening asks for the log again (6-125); the rows of the last
// answer with events live for the run. UI_JiaZu_RiZhi and CloseUI_JiaZu_RiZhi are declared in
// ClanScreens.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/clan/ClanScreens.h"
#include "client/kit/ListViewPlus.h"

namespace netData {
class stCertSendClanEventsMsgRet;
}  // namespace netData

namespace client {

inline constexpr const char* kJiaZuRiZhiModule = "res/UIEditor/Code/JiaZu_RiZhi";

// One event; texts in UTF-8.
struct JiaZu_RiZhi_Data {
    int64_t time = 0;  // epoch seconds
    std::string szMSG;
    std::string name;
    int nLevel = 0;
};
const std::vector<JiaZu_RiZhi_Data>& jiaZuRiZhiRows();

// Later events first; at equal times the transliterated names ascending byte-wise, the rows
// whose name transliterates to nothing after the named ones in the order received.
void Sort_RiZhi_Data();
// The same order on any rows (the benchmarks and the tests).
void sortClanLog(std::vector<JiaZu_RiZhi_Data>& rows);
// The day of an epoch second in the device's time zone, "%Y-%m-%d".
std::string clanLogDay(int64_t time);

void InitUI_JiaZu_RiZhi();
void UpdateUI_JiaZu_RiZhi();
void SetVisibleUI_JiaZu_RiZhi(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_RiZhi();
ListView_ItemFUNs ListView_JiaZu_RiZhi_Item();
// The row module's four functions, as the list calls them.
engine::Widget* UI_JiaZu_RiZhi_Item(int index, bool circular);
void CloseUI_JiaZu_RiZhi_Item();
void SetDataUI_JiaZu_RiZhi_Item(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                std::optional<float> spacing);
bool UpdateUI_JiaZu_RiZhi_Item(int index);
// 6-119: the events.
void CallBack_6_119(const netData::stCertSendClanEventsMsgRet& msg);

void loadJiaZuRiZhiModule();
void resetJiaZuRiZhi();

}  // namespace client
