// The realm talents: the points spent on the sword (weapon1) and staff (weapon2) branches and
// the unspent ones, as 2-29 last reported them; the talent screen ("境界界面01") that spends
// them and the reset screen ("境界界面03") that resets them for 100 yuanbao.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace netData {
class stSendPlayerRealmProperty;
class stQueryResetRealmSkillPointRet;
}  // namespace netData

namespace client {

struct RealmTalentPoints {
    int64_t weapon1 = 0, weapon2 = 0, canUse = 0;
};
const RealmTalentPoints& realmTalentPoints();
// The unspent points (0 before any report).
int64_t get_LeftTianFuDian();

engine::Node* UI_TianFu();
void InitUI_TianFu();
void UpdateUI_TianFu();
void CloseUI_TianFu();
void SetVisibleUI_TianFu(bool visible);
std::optional<bool> GetVisibleUI_TianFu();

engine::Node* UI_Rebuild_TianFu();
void CloseUI_Rebuild_TianFu();
void SetVisibleUI_Rebuild_TianFu(bool visible);
std::optional<bool> GetVisibleUI_Rebuild_TianFu();

void CallBack_2_29(const netData::stSendPlayerRealmProperty& points);
void CallBack_2_147(const netData::stQueryResetRealmSkillPointRet& ret);

void loadRealmTalentModule();
void resetRealmTalent();

}  // namespace client
