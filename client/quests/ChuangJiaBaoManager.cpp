#include "client/quests/ChuangJiaBaoManager.h"

#include "about_quest.pb.h"
#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"

namespace client {

namespace {

// Never destroyed: handlers bound to it may run until the program's end.
ChuangJiaBaoManager*& instance() {
    static ChuangJiaBaoManager* p = nullptr;
    return p;
}

}  // namespace

ChuangJiaBaoManager& ChuangJiaBaoManager::get_instance() {
    if (!instance()) instance() = new ChuangJiaBaoManager;
    return *instance();
}

void ChuangJiaBaoManager::reset() {
    if (instance()) LuaDirector::get_instance().unregister_msg(make_cmd(9, 5));
    delete instance();
    instance() = nullptr;
}

ChuangJiaBaoManager::ChuangJiaBaoManager() {
    bindMsg(9, 5, TypedHandler(&ChuangJiaBaoManager::deal_stQuestDialog, this),
            {"ChuangJiaBaoManager::deal_stQuestDialog", "quests"});
}

void ChuangJiaBaoManager::deal_stQuestDialog(const netData::stQuestDialog& dialog) {
    menu_ = collect(Return_UTF8(dialog.menu()));
    ++received_;
}

}  // namespace client
