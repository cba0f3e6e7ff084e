// The instance fixture with the personal instances' screens: their layouts, the sweep gate of
// mydb_Global_tbl, the mall's ticket row, and helpers that fill the progress, the bag and the
// day's extra entries.
#pragma once

#include <string>

#include "InstanceFixture.h"
#include "about_fight.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/SingleFuBen.h"
#include "client/instances/SingleFuBenEnter.h"
#include "client/items/ItemStore.h"
#include "client/kit/Dialogs.h"

namespace testsupport {

class PersonalFixture : public InstanceFixture {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        for (const char* file : {"personal_instances.json", "confirm_once.json"})
            client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file);
        for (const char* table : {"mydb_Global_tbl", "mydb_ShopMall_tbl"}) client::loadDataTable(table);
        client::loadSingleFuBenEnterModule();
    }

    // 7-65 with records {row, first clear, entries used}.
    static void progress(std::initializer_list<std::tuple<int, bool, int>> rows, int bought = 0) {
        netData::stPersonalCpinfo msg;
        msg.set_bticketcnt(bought);
        for (const auto& [row, first, used] : rows) {
            auto* info = msg.add_cpinfos();
            info->set_cpno(row);
            info->set_firstp(first ? 1 : 0);
            info->set_ccnt(used);
        }
        client::CallBack_7_65(msg);
    }
    void holdInBag(int64_t templateId, int64_t count) {
        client::Item_Data& item = client::Item_Create(nextItem_++, templateId);
        item.btLocation = 3;
        item.dwCount = count;
    }
    // The confirm-layout prompts pushed over the screens (the roots over their OK buttons).
    static std::vector<engine::Node*> prompts() {
        std::vector<engine::Node*> out;
        collect(native::GameDirector::getInstance().get_game_scene(), out);
        return out;
    }
    static void collect(engine::Node* node, std::vector<engine::Node*>& out) {
        if (!node) return;
        if (node->getTag() == kPromptOk && node->getParent() && node->getParent()->getParent()) {
            out.push_back(node->getParent()->getParent());
        }
        for (const auto& child : node->getChildren()) collect(child.get(), out);
    }
    // The last toast asked for (none: an empty entry).
    static client::SysMsg_QueueEntry lastMsg() {
        const auto queue = client::sysMsgQueue(2);
        return queue.empty() ? client::SysMsg_QueueEntry{} : queue.back();
    }
    static std::string promptText(engine::Node* prompt) { return texts(under(prompt, kPromptText)); }

    static constexpr int kPromptOk = 8299, kPromptCancel = 49733, kPromptBox = 14261;
    static constexpr int kPromptMark = 37910, kPromptText = 17120;
    static constexpr int64_t kTicket = 5301365;
    int64_t nextItem_ = 80001;
};

}  // namespace testsupport
