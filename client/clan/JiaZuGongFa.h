// The clan skills tab ("帮派界面24", rows "帮派界面25"): the clan opens a skill and raises its
// level cap with clan activity, each member learns it up to the cap with prestige. The
// entries are rebuilt from the three skill tables and the clan record at every opening, with
// what this run learned (temp_PlayerGongFa) and raised (temp_GongFaLv) laid over them.
// UI_JiaZu_GongFa and CloseUI_JiaZu_GongFa are declared in ClanScreens.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/clan/ClanScreens.h"
#include "client/kit/ListViewPlus.h"

namespace netData {
class stOpenClanGongFaRet;
class stUpGongFaLevelRet;
class stUpGongFaLvlimitRet;
class stClanGongFaInfos;
}  // namespace netData

namespace client {

inline constexpr const char* kJiaZuGongFaModule = "res/UIEditor/Code/JiaZu_GongFa";
inline constexpr const char* kGongFaTable = "mydb_gongfa_tbl";
inline constexpr const char* kGongFaLimitTable = "mydb_gongfa_lvlimit_tbl";
inline constexpr const char* kGongFaLevelTable = "mydb_gongfa_uplevel_tbl";
// The level row keyed so stands for the top level: no attribute, "MAX" for the costs.
inline constexpr int64_t kGongFaMaxRow = 201;

struct JiaZu_GongFaItem {
    int nClanGongId = 0;
    int nClanLevel = 0;
    int64_t nSpendHuoyue = 0;
    std::string nDescribe;
    int nPhotograph = 0;
    int index = 0;
    int Status = 0;
    int limitLv = 0;
    struct {
        int PlayerGongFaLv = 0;
    } PlayerInfo;
    int64_t NextLvNeedHuoYue = 0;
};

struct GongFaLevel {
    int nGongFaId = 0;
    int nGongFaLv = 0;
};
struct GongFaLimit {
    int nGongFaId = 0;
    int nNewGongLvLimit = 0;
};
std::vector<GongFaLevel>& temp_PlayerGongFa();
std::vector<GongFaLimit>& temp_GongFaLv();
const std::vector<JiaZu_GongFaItem>& jiaZuGongFaItems();

void setSelectItemIndex(const JiaZu_GongFaItem& entry);
const JiaZu_GongFaItem& getSelectItemInfo();

// The skill pictures by table position 1..10; empty past them.
std::string GongFaItem_Path(int position);
// "code-value" of strAttri; nothing (and a log line) for a malformed text.
struct GongFaAttribute {
    int code = 0;
    int64_t value = 0;
};
std::optional<GongFaAttribute> parseGongFaAttribute(const std::string& text);
// The attribute line: the name at code + 1, "增加" and the value (codes 18, 20 and 30 in
// hundredths, with "%").
std::string gongFaAttributeLine(const GongFaAttribute& attribute);

// The position of a skill in mydb_gongfa_tbl (from 1; 0 when absent).
int Fun_retGongFaIndex(int skillId);
int Return_IndexGongFa(int skillId);
// The position of a cap in mydb_gongfa_lvlimit_tbl (from 1), −1 when absent.
int Fun_retGongFalvlimitIndex(int cap);
// The key of the mydb_gongfa_uplevel_tbl row of the skill at the level.
std::optional<int64_t> Return_IndexPlayerGongFa(int skillId, int level);

void InitUI_JiaZu_GongFa();
void UpdateUI_JiaZu_GongFa();
void SetVisibleUI_JiaZu_GongFa(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_GongFa();
void Update_GongFaUI(int status);
void Update_PlayerGongFa_Info(int skillId);
ListView_ItemFUNs ListView_JiaZu_GongFa_Item();
// The row module's four functions, as the list calls them.
engine::Widget* UI_JiaZu_GongFa_Item(int index, bool circular);
void CloseUI_JiaZu_GongFa_Item();
void SetDataUI_JiaZu_GongFa_Item(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                 std::optional<float> spacing);
// Redraws the row of the entry and the detail panel; false when the row has not been made.
bool UpdateUI_JiaZu_GongFa_Item(int index);

void SendMsg_6_155(int skillId);
void Send_Msg_6_157(int skillId);
void SendMsg_6_159(int skillId);
void CallBack_6_156(const netData::stOpenClanGongFaRet& ret);
void CallBack_6_158(const netData::stUpGongFaLevelRet& ret);
void CallBack_6_160(const netData::stUpGongFaLvlimitRet& ret);
void CallBack_6_161(const netData::stClanGongFaInfos& infos);

// What the module does when it loads: registers its four handlers.
void loadJiaZuGongFaModule();
void resetJiaZuGongFa();

}  // namespace client
