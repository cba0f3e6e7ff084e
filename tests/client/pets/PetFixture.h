// A fresh client with a small made-up pet world: two pets (10101 with two steps, spirit rows
// and pills; 10103 with one step and no caps) and two wings (20101 with ascension rows,
// 20202 without), the pet manager built from them, a main role and the pet messages bound.
// The table's row keys are not the pet ids: rows are found by their ID and StepLevel.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetHudHooks.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/social/Announcements.h"
#include "client/support/FrameFixture.h"
#include "client/world/Actors.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"

namespace testsupport {

// Sets up the client state that pet tests share and offers helpers to feed it and read it back.
// SetUp writes the tables into an update folder under dir_, builds the pet manager from them, adds
// the main role and then binds the messages. Tests change the state through holdInBag, record and
// tap, and observe it through pet, dots and the recent system messages. A derived fixture that
// writes other pet tables has to create the manager again afterwards. TearDown takes back the
// global hooks and folders.
class PetFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        update_ = dir_ / "update";
        // The folders must exist before the first writeTable, because opening an output file does
        // not create its directories.
        std::filesystem::create_directories(update_ / "res" / "config");
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        engine::files().setUpdateFolder(update_.string());
        // Declared before the tables are written, since writeTable also loads each one by name.
        client::declarePetTables();
        // The two steps of 20101 are rows 4 and 6, so neighbouring rows cannot be assumed.
        // Condition comes as a list string, as the number 0 or not at all, and 20202 has no
        // CultAttr either.
        writeTable("mydb_chongwu_tbl", R"({
            "1": {"ID": 10101, "StepLevel": 1, "MaxStepLevel": 2, "Type": 1, "Name": "灵狐",
                  "ATTR": "[0,120];[1,80];[4,900]", "CultAttr": "[0,50];[1,40];[4,300];[14,200]",
                  "Condition": "[1,0,10];[6,11201,5]", "LevelUpClient": "[11101,2]",
                  "itemSourceString": "商城购买", "SkillID": "[43051]"},
            "2": {"ID": 10101, "StepLevel": 2, "MaxStepLevel": 2, "Type": 1, "Name": "灵狐",
                  "ATTR": "[0,200];[1,100];[4,1200]", "CultAttr": "[0,80];[1,60];[4,500];[14,300]",
                  "nRealmLv": 3, "LevelUpClient": "[11101,3]", "SkillID": "[43051]"},
            "3": {"ID": 10103, "StepLevel": 1, "MaxStepLevel": 1, "Type": 1, "Name": "赤焰虎",
                  "ATTR": "[4,1]", "CultAttr": "[4,5]", "Condition": 0},
            "4": {"ID": 20101, "StepLevel": 1, "MaxStepLevel": 2, "Type": 2, "Name": "流光翼",
                  "ATTR": "[4,1]", "CultAttr": "[0,100]", "Condition": "[8,0,5000]",
                  "SkillID": "[904121]"},
            "5": {"ID": 20202, "StepLevel": 1, "MaxStepLevel": 1, "Type": 2, "Name": "紫电翼",
                  "ATTR": "[0,10]", "SkillID": "[904122]"},
            "6": {"ID": 20101, "StepLevel": 2, "MaxStepLevel": 2, "Type": 2, "Name": "流光翼",
                  "ATTR": "[4,3];[0,5]", "CultAttr": "[0,100]", "SkillID": "[904121]"}})");
        // Row key 1 holds soullevel 0. The row of level 1 has no strAttr, and that of level 2, the
        // last, names no items.
        writeTable("mydb_lingxiu_tbl", R"({
            "1": {"petid": 10101, "soullevel": 0, "itemid": 11103, "itemcount": 1,
                  "itemid2": 11104, "itemcount2": 1, "strAttr": "0-10|4-100"},
            "2": {"petid": 10101, "soullevel": 1, "itemid": 11103, "itemcount": 2,
                  "itemid2": 11104, "itemcount2": 1},
            "3": {"petid": 10101, "soullevel": 2, "strAttr": "0-30"}})");
        writeTable("mydb_PetCul_tbl", R"({
            "1": {"nPetId": 10101, "type": 1, "nItem": "[11109,1]"},
            "2": {"nPetId": 10101, "type": 2, "nItem": "[11110,1]"}})");
        // Attribute 0 stands twice in the first strAttr, with 50 and with 10. The last row points
        // to level 2, which has no row here.
        writeTable("mydb_yuhua_tbl", R"({
            "1": {"petid": 20101, "yuHuaLevel": 0, "nextLevel": 1, "strItem": "11105-2|11106-1",
                  "strAttr": "0-50|1-30|0-10"},
            "2": {"petid": 20101, "yuHuaLevel": 1, "nextLevel": 2, "strItem": "11105-3",
                  "strAttr": "0-80"}})");
        // The manager comes after the tables because initList builds its pets from them.
        client::PetDataManage = client::CPetDataManage::create();
        client::PetDataManage->initList();
        client::Actor_Data role;
        role.Name = "我";
        role.Attribute->Level = 30;
        client::Player_AddPlayer(client::playerActorKey(5), role, true);
        // Both hooks write to the same map, so a bar number and a function tag that are equal
        // share one entry and the later call wins. The lambdas hold this fixture's address, which
        // is why TearDown has to replace them.
        client::petHudHooks().setTipsBar = [this](int n, bool on) { dots[n] = on; };
        client::petHudHooks().functionTipsShow = [this](int tag, bool on) { dots[tag] = on; };
        client::loadPetMsgModule();
        client::loadAnnouncements();
        // The registrar is looked up by name, so the module load above comes first; the function
        // it returns is called at once.
        client::findRegistrar("Pet_RegisterMsg")();
    }
    void TearDown() override {
        // Assigning a default PetHudHooks drops the lambdas before the fixture they point to is
        // destroyed.
        client::petHudHooks() = client::PetHudHooks();
        engine::files().setUpdateFolder({});
        engine::files().setResourceRoot({});
        FrameFixture::TearDown();
    }

    void writeTable(const std::string& table, const std::string& json) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before loadDataTable reads it. Opening it truncates, so a second call for a
        // table replaces its rows.
        std::ofstream(update_ / "res" / "config" / (table + ".json")) << json;
        client::loadDataTable(table);
    }
    // A stack of items of a template in the bag.
    void holdInBag(int64_t templateId, int64_t count) {
        // Every call takes a new item id, so holding the same template twice makes two stacks and
        // does not raise the first one's count.
        client::Item_Data& item = client::Item_Create(nextItem_++, templateId);
        item.btLocation = 3;
        item.dwCount = count;
    }
    // A tap at the middle of a node.
    static void tap(engine::Node* node) {
        // In a helper, ASSERT_TRUE returns from the helper alone: a null node is reported and no
        // tap is sent, but the calling test goes on.
        ASSERT_TRUE(node);
        const engine::Rect box = node->worldBoundingBox();
        // The box is in world coordinates, so the node's parents are accounted for. A box from x
        // 100 with width 40 is tapped at x 120.
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    client::Actor_Data& role() const { return *client::Player_GetPlayers(); }
    client::CPetDataManage& pets() const { return *client::PetDataManage; }
    client::Pet_Data& pet(int64_t id) const {
        client::Pet_Data* p = client::PetDataManage->getPetById(id);
        EXPECT_TRUE(p) << id;
        return *p;
    }
    // kind 1 is a pet and 2 a wing, as in the Type column of the pet table. The pet number is
    // narrowed to 32 bits, while the guid keeps its 64.
    static netData::stPetInstanceData record(int64_t id, int64_t guid, int step, int state,
                                             int kind = 1) {
        netData::stPetInstanceData r;
        r.set__type(kind);
        r.set__state(state);
        r.set__level(step);
        r.set__petnumber(static_cast<int32_t>(id));
        r.set__i64guid(guid);
        return r;
    }
    // System message rows of these ids (text "%s" where a value is filled in), kept in the
    // recent list for a second after they show.
    static void messageRows(const std::vector<std::pair<int, std::string>>& rows) {
        std::string json = "{";
        for (const auto& [id, text] : rows) {
            // The size is 1 while json holds just the opening brace, so the first row gets no
            // comma. The text is pasted in unescaped, so a quote or backslash in it must already
            // be escaped by the caller.
            json += (json.size() > 1 ? "," : "") + std::string("\"") + std::to_string(id) +
                    "\": {\"CONTENT\": \"" + text +
                    "\", \"ENUM_TIPS_TYPE\": 5, \"ENUM_TIPS_POS\": 2, \"frequency\": 1}";
        }
        ASSERT_EQ(client::loadSysMsgText(json + "}", "test"), static_cast<int>(rows.size()));
    }
    // The shown texts, in order.
    static std::vector<std::string> shownTexts() {
        std::vector<std::string> out;
        // A message without a text is listed by its number, so id 38015 gives "#38015" and the
        // order stays complete.
        for (const auto& r : client::sysMsgRecentList()) out.push_back(r._sMsg.value_or("#" + std::to_string(r._nMsgId)));
        return out;
    }
    // The ids of the system messages shown, in order.
    static std::vector<int> shown() {
        std::vector<int> out;
        for (const auto& r : client::sysMsgRecentList()) out.push_back(r._nMsgId);
        return out;
    }
    // The id of the last system message shown.
    static std::optional<int> lastMsg() {
        const auto& recent = client::sysMsgRecentList();
        // back() on an empty list is undefined, so a test that showed no message gets nullopt
        // instead.
        if (recent.empty()) return std::nullopt;
        return recent.back()._nMsgId;
    }

    std::filesystem::path update_;
    // A number missing here had no hook call. Reading with [] adds it as false, so use find or
    // count to tell "never set" from "switched off".
    std::map<int, bool> dots;
    int64_t nextItem_ = 900000001;
};

}  // namespace testsupport
