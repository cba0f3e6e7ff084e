// The skill bar's tests: the fights' world (CombatFixture) with the stage rows, the unlock row
// and the group cooldowns loaded, the two layouts of the bar, and the bar built and pushed with
// the main role at a chosen level and skill list.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/effects/CooldownWipe.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/kit/SysMsg.h"
#include "client/skills/ActiveWeapon.h"
#include "client/skills/SkillBar.h"
#include "client/skills/WeaponChange.h"
#include "client/world/CombatFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "native/GameDirector.h"

namespace testsupport {

class SkillBarFixture : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        client::loadDataTable(client::kSkillLearnTable);
        client::loadDataTable("mydb_FunctionOpen_tbl");
        client::loadDataTable("mydb_cdTeamTime_tbl");
        const std::string layouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        ASSERT_EQ(client::loadLayoutFile(layouts + "skill_bar.json"), 1);
        ASSERT_EQ(client::loadLayoutFile(layouts + "weapon_change.json"), 1);
        role().Attribute->Level = 40;
    }
    void TearDown() override {
        client::resetClientState();
        native::GameDirector::getInstance().reset();
        CombatFixture::TearDown();
    }

    static client::Actor_Data& role() { return *client::Player_GetPlayers(); }
    // The skill list, as 2-6 would leave it.
    static void learn(std::vector<client::Actor_Skill_Data> skills) {
        role().Attribute->Skill = std::move(skills);
    }
    static client::Actor_Skill_Data skill(int64_t id, int64_t level, int64_t leftMs = 0,
                                          int cdType = 0) {
        return client::Actor_Skill_Data{
            .nID = id, .nLevel = level, .leftMs = leftMs, .CDType = cdType};
    }
    // The four sword skills and the staff's first.
    static std::vector<client::Actor_Skill_Data> swordAndStaff() {
        return {skill(100100, 1), skill(100200, 1), skill(100300, 1), skill(100400, 1),
                skill(200100, 1)};
    }

    // Builds and pushes the bar.
    engine::Node* openBar() {
        engine::Node* root = client::UI_Main_Skill();
        EXPECT_NE(root, nullptr);
        client::PushUI(root);
        frames(1);
        return root;
    }
    static engine::Node* widget(int tag) {
        engine::Node* root = client::Get_MainSkill_MainNode();
        return root ? client::FindWidByTag(root, tag, "主界面_技能") : nullptr;
    }
    static engine::Node* slotButton(int slot) {
        static const int tags[] = {0, client::kSkillButton1Tag, client::kSkillButton2Tag,
                                   client::kSkillButton3Tag, client::kSkillButton4Tag};
        return widget(tags[slot]);
    }
    // The picture a slot button or the switch button shows.
    static std::string picture(engine::Node* node) {
        if (auto* button = dynamic_cast<engine::Button*>(node)) return button->getNormalFile();
        if (auto* image = dynamic_cast<engine::ImageView*>(node)) return image->getFile();
        return {};
    }
    static bool locked(engine::Node* node) {
        return node->getChildByTag(client::kSlotLockTag) != nullptr;
    }

    // The ids of the tips waiting at position 2, where the bar's messages show, oldest first
    // (nothing pumps them away until the next frame).
    static std::vector<int> shownMessages() {
        std::vector<int> ids;
        for (const auto& e : client::sysMsgQueue(2)) ids.push_back(e.nMsgId);
        return ids;
    }
    static std::optional<std::string> lastMessageText() {
        const auto queue = client::sysMsgQueue(2);
        if (queue.empty()) return std::nullopt;
        return queue.back().sMsg;
    }
    static bool shown(int id) {
        const std::vector<int> ids = shownMessages();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    // A whole touch on the centre of a widget: began, then ended there.
    static void touch(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
        engine::input().tap(at);
    }
};

}  // namespace testsupport
