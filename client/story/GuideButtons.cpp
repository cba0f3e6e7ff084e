#include "client/story/GuideButtons.h"

#include <map>
#include <utility>

namespace client {
namespace {

std::map<std::pair<std::string, int>, std::function<void()>>& registry() {
    static std::map<std::pair<std::string, int>, std::function<void()>> r;
    return r;
}

std::map<std::pair<std::string, int>, GuideCloneMaker>& cloneMakers() {
    static std::map<std::pair<std::string, int>, GuideCloneMaker> r;
    return r;
}

}  // namespace

void Res_Btns_CallFuns(const std::string& layoutName, int tag, std::function<void()> handler) {
    registry()[{layoutName, tag}] = std::move(handler);
}

std::function<void()> guideButtonHandler(const std::string& layoutName, int tag) {
    auto it = registry().find({layoutName, tag});
    return it == registry().end() ? std::function<void()>() : it->second;
}

void Res_Cell_DrawClone(const std::string& layoutName, int key, GuideCloneMaker maker) {
    cloneMakers()[{layoutName, key}] = std::move(maker);
}

GuideCloneMaker guideCloneMaker(const std::string& layoutName, int key) {
    auto it = cloneMakers().find({layoutName, key});
    return it == cloneMakers().end() ? GuideCloneMaker() : it->second;
}

void resetGuideButtons() {
    registry().clear();
    cloneMakers().clear();
}

}  // namespace client
