// The pet fixture with the growth screens' layouts, the shipped item rows and a pet table made
// for them: 10101 at steps 1 and 4 to 6 (top 6) with four attributes, a percent one among them,
// and a second material in LevelUpItem; 10103 at steps 1 and 2 with three attributes, a single
// LevelUpItem pair and a skill without rows; skill 43051 at levels 1, 4 and 6.
#pragma once

#include <string>

#include "PetFixture.h"
#include "client/frame/Colors.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/kit/RichText.h"
#include "client/skills/SkillTable.h"
#include "client/support/NodeText.h"
#include "engine/ui/Text.h"

namespace testsupport {

class PetGrowthFixture : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        for (const char* file : {"pet_cells.json", "pet_detail.json", "pet_growth.json", "item_cell.json"}) {
            ASSERT_GE(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 1) << file;
        }
        ASSERT_TRUE(client::loadItemBaseTable(std::string(CLIENT_SOURCE_DIR) + "/res/config/mydb_item_base_tbl.json"));
        writeTable("mydb_chongwu_tbl", R"({
            "1": {"ID": 10101, "StepLevel": 1, "MaxStepLevel": 6, "Type": 1, "Name": "灵狐", "HeadID": 6101,
                  "ATTR": "[0,100];[1,80];[4,900];[14,100]", "CultAttr": "[0,50];[1,40];[4,300];[14,200]",
                  "LevelUpClient": "[11101,1]", "LevelUpItem": "[11101,1]", "SkillID": "[43051]"},
            "2": {"ID": 10101, "StepLevel": 4, "MaxStepLevel": 6, "Type": 1, "Name": "灵狐", "HeadID": 6101,
                  "ATTR": "[0,120];[1,80];[4,900];[14,100]", "CultAttr": "[0,60];[1,40];[4,300];[14,200]",
                  "LevelUpClient": "[11101,5]", "LevelUpItem": "[11111,5|11112,2]", "SkillID": "[43051]"},
            "3": {"ID": 10101, "StepLevel": 5, "MaxStepLevel": 6, "Type": 1, "Name": "灵狐", "HeadID": 6101,
                  "ATTR": "[0,200];[4,1200];[14,250];[20,150]", "CultAttr": "[0,80];[1,60];[4,500];[14,300]",
                  "LevelUpClient": "[11101,6]", "LevelUpItem": "[11101,6]", "SkillID": "[43051]"},
            "4": {"ID": 10101, "StepLevel": 6, "MaxStepLevel": 6, "Type": 1, "Name": "灵狐", "HeadID": 6101,
                  "ATTR": "[0,300];[4,1500];[14,300];[20,200]", "SkillID": "[43051]"},
            "5": {"ID": 10103, "StepLevel": 1, "MaxStepLevel": 2, "Type": 1, "Name": "赤焰虎", "HeadID": 6103,
                  "ATTR": "[0,50];[1,40];[4,500]", "CultAttr": "[0,10];[1,10];[4,100]",
                  "LevelUpClient": "[11101,2]", "LevelUpItem": "[11111,3]", "SkillID": "[43099]"},
            "6": {"ID": 10103, "StepLevel": 2, "MaxStepLevel": 2, "Type": 1, "Name": "赤焰虎", "HeadID": 6103,
                  "ATTR": "[0,60];[1,50];[4,600]", "SkillID": "[43099]"}})");
        writeTable("mydb_skill_tbl", R"({
            "1": {"nSkillID": 43051, "nSkillLev": 1, "SkillNameID": "灵狐扑击", "Skillssmalliconnumber": 301},
            "2": {"nSkillID": 43051, "nSkillLev": 4, "SkillNameID": "灵狐扑击", "Skillssmalliconnumber": 304},
            "3": {"nSkillID": 43051, "nSkillLev": 6, "SkillNameID": "灵狐扑击", "Skillssmalliconnumber": 306}})");
        client::PetDataManage = client::CPetDataManage::create();
        client::PetDataManage->initList();
        messageRows({{38015, "材料不足"}, {38024, "已达上限"}});
    }
    // Pet id recruited at the step (its guid 9000 + id) through a 19-3.
    client::Pet_Data& owned(int64_t id, int step) {
        netData::stUpdatePetsInfo msg;
        *msg.add__updates() = record(id, 9000 + id, step, 0);
        socket.feed(client::make_cmd(19, 3), msg);
        return pet(id);
    }
    // A screen root added to the scene as a pushed screen would be (null stays null).
    engine::Node* push(engine::Node* root) {
        if (root) scene->addChild(root);
        frames(1);
        return root;
    }
    static engine::Node* at(engine::Node* root, int tag) { return root ? client::FindWidByTagEx(root, tag) : nullptr; }
    static std::string textAt(engine::Node* root, int tag) { return textUnder(at(root, tag)); }
    // The colour of the first label under node that shows text: a label's own colour, a
    // rich-text run's text colour.
    static std::optional<engine::Color3B> colourOf(const engine::Node* node, const std::string& text) {
        if (!node) return std::nullopt;
        if (const auto* label = dynamic_cast<const engine::Text*>(node); label && label->getString() == text) {
            const engine::Color4B run = label->getTextColor();
            if (run.r != 255 || run.g != 255 || run.b != 255) return engine::Color3B{run.r, run.g, run.b};
            return label->getColor();
        }
        for (const auto& child : node->getChildren()) {
            if (auto c = colourOf(child.get(), text)) return c;
        }
        return std::nullopt;
    }
    static bool shown(engine::Node* root, int tag) {
        engine::Node* n = at(root, tag);
        return n && n->isVisible();
    }
};

}  // namespace testsupport
