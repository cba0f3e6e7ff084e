// A made-up wing world on the pet fixture: one pet (10101) and five wings, 20101 (three steps,
// ascension rows 0 to 11, its own cap 11), 20202 (two steps), 20303, 20404 (nine attributes)
// and 20505 (one step each); the wing layouts, skill rows at every step, the card and the
// materials, and the wing system messages. The main role is level 130 with 500 yuanbao.
#pragma once

#include <string>

#include "PetFixture.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemBase.h"
#include "client/kit/FullScreen.h"
#include "client/pets/WingScreens.h"
#include "client/skills/SkillTable.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"
#include "../hud/LaidText.h"

namespace testsupport {

// Replaces the base fixture's pet world with wings and puts a real game scene behind it, so wing
// screens can be pushed, tapped and read. SetUp generates the table rows in loops, then rebuilds
// the pet manager, since the base has already built one from its own rows. Tests give the role a
// wing with own(), show a screen with push() and look up widgets by tag under a root. TearDown
// closes the wing screen before the director that holds the scene is reset.
class WingFixture : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        // The director is a singleton that outlives a test, so it is reset before a new scene is
        // run, and the scene pointer is fetched last.
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        game = native::GameDirector::getInstance().get_game_scene();
        for (const char* file : {"wings", "title_cell", "friends_ask", "daohu_tips"}) {
            ASSERT_GE(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file + ".json"), 1)
                << file;
        }
        // The pet's row opens the string, so the lambda below can put a comma in front of each
        // wing it adds.
        std::string rows = R"("1": {"ID": 10101, "StepLevel": 1, "MaxStepLevel": 1, "Type": 1, "Name": "灵狐", "ATTR": "[0,10]"})";
        // Row keys are id * 10 + step, so step 2 of 20101 is row 201012, which stays unique while
        // steps are below 10. The same call gives ModelID 702 and SkillID [920101]. extra is
        // pasted in before the closing brace and must begin with a comma.
        auto wing = [&](int id, int step, int top, const std::string& extra) {
            rows += ",\"" + std::to_string(id * 10 + step) + "\": {\"ID\": " + std::to_string(id) +
                    ", \"StepLevel\": " + std::to_string(step) + ", \"MaxStepLevel\": " + std::to_string(top) +
                    ", \"Type\": 2, \"Name\": \"翼" + std::to_string(id) + "\", \"UIModelID\": " +
                    std::to_string(id * 10 + step) + ", \"ModelID\": 70" + std::to_string(step) +
                    ", \"BigIcon\": \"big" + std::to_string(id) + "\", \"StepICON\": \"st" + std::to_string(step) +
                    "\", \"SkillID\": \"[9" + std::to_string(id) + "]\", \"nMaxYHLevel\": 11" + extra + "}";
        };
        // Attribute 20 first appears at step 2 of this wing, so steps 1 and 2 differ in the number
        // of attributes as well as in their values. Step 3, the top, has MaxBless 0 and no
        // Model_Sword.
        wing(20101, 1, 3, R"(, "ATTR": "[0,60];[1,40]", "Condition": "[1,0,20]", "LevelUpClient": "[16000006,5|11102,3]", "MaxBless": 1000, "Model_Sword": "7001_30|2")");
        wing(20101, 2, 3, R"(, "ATTR": "[0,120];[1,80];[20,250]", "LevelUpClient": "[16000006,5|11102,3]", "MaxBless": 1000, "Model_Sword": "7001_40|2")");
        wing(20101, 3, 3, R"(, "ATTR": "[0,180];[1,120];[20,500]", "LevelUpClient": "[16000006,9|11102,9]", "MaxBless": 0)");
        wing(20202, 1, 2, R"(, "ATTR": "[0,50]", "Condition": "[6,16000006,5]", "TextUI": "描述", "itemSourceString": "出处", "LevelUpClient": "[16000006,1]", "MaxBless": 10)");
        wing(20202, 2, 2, R"(, "ATTR": "[0,90]", "MaxBless": 10)");
        // Model_Sword takes unusual forms in these last wings: "0" without a second part, "ab|1"
        // with letters where 20101 has digits, and no field at all for 20505.
        wing(20303, 1, 1, R"(, "ATTR": "[0,70]", "Model_Sword": "0")");
        wing(20404, 1, 1, R"(, "ATTR": "[0,1];[1,2];[4,3];[7,4];[8,5];[9,6];[10,7];[14,8];[20,9]", "Model_Sword": "ab|1")");
        wing(20505, 1, 1, R"(, "ATTR": "[0,5]")");
        writeTable("mydb_chongwu_tbl", "{" + rows + "}");
        std::string yuhua;
        // Twelve rows, levels 0 to 11. Even levels cost three items and odd ones a single item;
        // the attributes grow with the level, so level 3 gives "0-40|20-400". The last row names
        // level 12 as next, which has no row.
        for (int lv = 0; lv <= 11; ++lv) {
            const std::string items = lv % 2 == 0 ? "16000029-2|16000006-1|11102-1" : "16000029-1";
            // Keys start at 500, so a row has to be found by its petid and yuHuaLevel and not by
            // its key.
            yuhua += (yuhua.empty() ? "" : ",") + std::string("\"") + std::to_string(500 + lv) +
                     "\": {\"petid\": 20101, \"yuHuaLevel\": " + std::to_string(lv) +
                     ", \"nextLevel\": " + std::to_string(lv + 1) + ", \"strItem\": \"" + items +
                     "\", \"strAttr\": \"0-" + std::to_string(10 * (lv + 1)) + "|20-" + std::to_string(100 * (lv + 1)) +
                     "\", \"nYuanbao\": 300}";
        }
        writeTable("mydb_yuhua_tbl", "{" + yuhua + "}");
        std::string skills;
        for (int id : {20101, 20202, 20303, 20404, 20505}) {
            for (int lv = 1; lv <= 3; ++lv) {
                // Step 2 of 20202 exists in the pet table but gets no skill row, which leaves 14
                // rows. The one-step wings do get rows for levels 2 and 3, beyond their own steps.
                if (id == 20202 && lv == 2) continue;
                skills += (skills.empty() ? "" : ",") + std::string("\"") + std::to_string(id * 10 + lv) +
                          "\": {\"nSkillID\": 9" + std::to_string(id) + ", \"nSkillLev\": " + std::to_string(lv) +
                          ", \"SkillNameID\": \"技" + std::to_string(id) + "\", \"DescID\": \"描述" + std::to_string(lv) +
                          "\", \"Skillssmalliconnumber\": " + std::to_string(id) + "}";
            }
        }
        writeTable("mydb_skill_tbl", "{" + skills + "}");
        // The four rows are the item ids that the wing costs above refer to, plus the card
        // 16000030.
        ASSERT_EQ(client::loadItemBaseText(R"({"16000030": {"szName": "翅膀祝福卡", "dwMaterialType": 2},
            "16000006": {"szName": "羽翼之心"}, "16000029": {"szName": "羽化仙羽"}, "11102": {"szName": "进阶羽"}})",
                                           "test"),
                  4);
        // 380192 is the one text with a %s, to be filled with a value when it is shown.
        messageRows({{380109, "已达最高阶"}, {380192, "%s不足"}, {380193, "已至最高羽化"}, {380194, "120级开启"},
                     {380195, "没有祝福卡"}, {380199, "已达上限"}, {133003, "羽化失败"}, {38017, "进阶失败"}});
        // The base SetUp has already used the pet tables with its own rows, so the indexes are
        // dropped before a manager is created from the new ones.
        client::resetPetTableIndexes();
        client::PetDataManage = client::CPetDataManage::create();
        client::PetDataManage->initList();
        // Raises the base fixture's level 30 above the 120 named in message 380194; a test of that
        // limit has to lower it again.
        role().Attribute->Level = 130;
        role().yb = 500;
    }
    void TearDown() override {
        // The screen is closed while the game scene still stands, and thirty frames run before the
        // reset so the close can play out.
        client::CloseUI_WingMain();
        frames(30);
        native::GameDirector::getInstance().reset();
        PetFixture::TearDown();
    }

    // The wing owned at a step, worn or not, with its guid 9000 + the last two digits.
    void own(int64_t id, int step = 1, int worn = 0) {
        // The wing 20101 gets guid 9001 and 20505 gets 9005. worn goes into the record's state,
        // and kind 2 marks it as a wing.
        const auto r = record(id, 9000 + id % 100, step, worn, 2);
        // The record goes straight to the manager without a network message, so handlers bound to
        // the pet messages do not run.
        pets().setPetData(&r);
    }
    // Pushed on the game scene's screen layer, as the client pushes screens.
    static engine::Node* push(engine::Node* root) {
        client::PushUI(root);
        return root;
    }
    // A widget of whatever screen is shown.
    engine::Node* shownWidget(int tag) const { return find(game, tag); }
    // A null root gives null, so the helpers built on this can be called on a screen that did not
    // open.
    static engine::Node* find(engine::Node* root, int tag) { return root ? client::FindWidByTagEx(root, tag) : nullptr; }
    // False means missing as well as hidden; check find() first when the difference matters.
    static bool visible(engine::Node* root, int tag) {
        engine::Node* w = find(root, tag);
        return w && w->isVisible();
    }
    // A missing widget, or one that is not a Text, gives a marker string, so it cannot be mistaken
    // for a label that is empty.
    static std::string text(engine::Node* root, int tag) {
        auto* t = dynamic_cast<engine::Text*>(find(root, tag));
        return t ? t->getString() : "<none>";
    }
    static std::string words(engine::Node* root, int tag) { return laidWords(find(root, tag)); }
    static void tap(engine::Node* node) {
        ASSERT_TRUE(node);
        const engine::Rect box = node->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    // An unknown tag reaches tap as null, which is reported as a failure and sends no touch.
    static void tapOn(engine::Node* root, int tag) { tap(find(root, tag)); }

    // Borrowed from the director, which is reset in TearDown, so it is not to be deleted here or
    // used after that.
    native::GameScene* game = nullptr;
};

}  // namespace testsupport
