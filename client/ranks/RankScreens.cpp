/*
 * Passes three queries about achievements and titles on to their shared models, and answers
 * nothing while the model behind a query does not exist.
 */
#include "client/ranks/RankScreens.h"

#include "client/ranks/AchieveInfo.h"
#include "client/ranks/TitleInfo.h"

namespace client {

std::optional<int64_t> haveAccomplishAchieve() {
    return AchieveInfoManage ? AchieveInfoManage->haveAccomplishAchieve() : std::nullopt;
}
std::optional<int64_t> getCanGetTitle() {
    return TitleInfoManage ? TitleInfoManage->getCanGetTitle() : std::nullopt;
}
std::optional<int64_t> getActiviedTitle() {
    return TitleInfoManage ? TitleInfoManage->getActiviedTitle() : std::nullopt;
}

}  // namespace client
