// The target achievements: every goal of mydb_LNmubiao_zi_tbl in one of seven groups, with the
// player's progress and state as the server reports them (9-74 all, 9-76 one, 9-75 a claim),
// the claim request and the rule that lights the red dots. One model, AchieveInfoManage, made
// anew at every login's achievement registration.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "about_quest.pb.h"


namespace client {

inline constexpr const char* kAchieveTable = "mydb_LNmubiao_zi_tbl";
inline constexpr int kAchieveRefusedBase = 63000;

namespace g_AchieveGroup {
inline constexpr int Grow = 1, Power = 2, Limit = 3, Vip = 4, Battle = 5, Advance = 6, Complex = 7;
}
inline constexpr int kAchieveGroups[] = {1, 2, 3, 4, 5, 6, 7};

enum g_AchieveState : int { Incomplete = 0, Accomplish = 1, BeReceived = 2 };

// One target: its row's fields and the player's state of it.
struct Achieve_Data {
    int64_t subId = 0;
    int64_t dwMainId = 0;
    std::string Name;
    std::string Picture;
    std::string Conditions;
    int64_t Treatment = 0;
    // szReward, "id|count"; 0 and 0 when it does not read.
    int64_t rewardId = 0;
    int64_t rewardCount = 0;

    int64_t curNum = 0;
    int state = Incomplete;
};

// The icon of a target's Picture.
std::string achieveIconPath(const Achieve_Data& target);
// The condition, its one number placeholder filled with the progress at Treatment 1.
std::string achieveCondition(const Achieve_Data& target);
// The reward item's name + "*" + count; nothing for an item without a row.
std::optional<std::string> achieveRewardText(const Achieve_Data& target);

class CAchieveInfo {
public:
    // One record per row of the target table, by id.
    CAchieveInfo();

    std::vector<Achieve_Data> achieveInfoList;

    // The list, sorted in place first: claimable, then open, then taken, each by id.
    std::vector<Achieve_Data>& getAchieveInfo();
    // The targets named take their progress and state; unknown ids are ignored with a log line,
    // a state outside 0 to 2 is kept as Incomplete.
    void synDataList(const google::protobuf::RepeatedPtrField<netData::stTarget>& infos);
    void synSingleData(const netData::stTarget& info);
    // The target is taken.
    void synSingleDataById(int64_t subId);
    // The first claimable target in list order (of the group), or nothing.
    std::optional<int64_t> haveAccomplishAchieve() const;
    std::optional<int64_t> haveAccomplishAchieveByGroup(int64_t group) const;

    Achieve_Data* find(int64_t subId);
    const Achieve_Data* find(int64_t subId) const;

private:
    // Where each target stands in the list, made again after every sort.
    void reindex();
    std::unordered_map<int64_t, size_t> index_;
};

extern std::shared_ptr<CAchieveInfo> AchieveInfoManage;

// 9-75: claims a target's reward; nothing for a target without a row.
void sendMsg_AchieveReceive(int64_t subId);

void CallBack_9_74(const netData::stAllTargetInfo& msg);
void CallBack_9_75(const netData::stLNTargetAWard& msg);
void CallBack_9_76(const netData::stUpdateTargetInfo& msg);

// A new model from the table, then the three messages bound.
void Achieve_RegisterMsg();

void declareAchieveFields();
void loadAchieveMsgModule();
void resetAchieveInfo();

}  // namespace client
