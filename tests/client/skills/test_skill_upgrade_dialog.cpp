// The older skill upgrade dialog: made only once its module has loaded, the skills of the
// role's class, each skill's levels, needs and refusals, the list and the panel, the upgrade
// request and the refresh after the reply, which the test binds to 7-64 itself (the command is
// the sky-tower sweep's in the running game).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SkillBarFixture.h"
#include "about_fight.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/skills/SkillUpgradeDialog.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::SkillBarFixture;

// Tests the older upgrade dialog from its manager down to the widgets. Loading the module creates
// the one manager, which works out each skill's needs and refusals from the upgrade table, the
// role's learned skills, its level and its bound gold. The dialog shows those results, and its
// confirm button sends the request for the chosen skill. A reply makes the dialog read the role's
// skills again, so the tests change the role first and feed the reply afterwards.
const int kRequestCmd = make_cmd(kUpgradeSkillA, kUpgradeSkillB);
const int kReplyCmd = make_cmd(kUpgradeSkillA, kUpgradeSkillRetB);

class SkillUpgradeDialogTest : public SkillBarFixture {
protected:
    void SetUp() override {
        SkillBarFixture::SetUp();
        const std::string layouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        ASSERT_EQ(loadLayoutFile(layouts + "skill_upgrade_old.json"), 2);
        loadDataTable(kSkillUpgradeTable);
        // 420001 one step before its step-up level, 420002 at its last level, 420003 not
        // learned.
        learn({skill(420001, 9), skill(420002, 2)});
        // Level 60 and 5000 gold are above the needs of 420001, level 50 and 1000 gold, so a
        // refusal appears only where a test lowers one of them.
        role().Attribute->Level = 60;
        Player_Data.dwBindGold = 5000;
    }
    SkillUpgradeManager* manager() {
        // The modules have to be defined before require can find this one, and the instance is
        // null until it has loaded.
        defineClientModules();
        EXPECT_TRUE(require(kSkillUpgradeModule));
        SkillUpgradeManager* m = SkillUpgradeManager::get_instance();
        // EXPECT is used because an ASSERT can only stand in a function that returns void. The
        // pointer may therefore still be null for the caller.
        EXPECT_NE(m, nullptr);
        return m;
    }
    static engine::Node* dialogWidget(SkillUpgradeManager* m, int tag) {
        // Works only while the dialog is open, since the layer pointer is null before it opens and
        // after it closes.
        return FindWidByTagEx(m->main_skill_info_layer()->root(), tag);
    }
    static std::string text(engine::Node* node) {
        auto* label = dynamic_cast<engine::Text*>(node);
        // A missing label gives a text of its own, so the later check for an empty level need
        // cannot pass on a wrong tag.
        return label ? label->getString() : std::string("<no label>");
    }
};

TEST_F(SkillUpgradeDialogTest, NothingIsMadeBeforeTheModuleLoads) {
    EXPECT_EQ(SkillUpgradeManager::get_instance(), nullptr);
    // Taken before the module loads, so the test holds whether or not another handler is already
    // bound to the command.
    const bool bound = LuaDirector::get_instance().has_registerd(kReplyCmd);
    SkillUpgradeManager* m = manager();
    EXPECT_EQ(SkillUpgradeManager::get_instance(), m) << "one manager a run";
    EXPECT_EQ(LuaDirector::get_instance().has_registerd(kReplyCmd), bound)
        << "the manager leaves 7-64 to the sky-tower sweep";
}

TEST_F(SkillUpgradeDialogTest, TheListIsTheClassRowOfTheHighestPlayerLevel) {
    SkillUpgradeManager* m = manager();
    struct Case {
        int64_t job;
        std::vector<int64_t> skills;
    };
    // Learning plays no part here: 420003 is listed for classes 1 and 2 although the role does not
    // have it. A class without a row gets an empty list.
    for (const Case& c : {Case{1, {420001, 420002, 420003}}, Case{2, {420003}}, Case{3, {}}}) {
        setMainRoleJob(c.job);
        EXPECT_EQ(m->get_all_my_skill_can_learn(), c.skills) << "class " << c.job;
    }
}

TEST_F(SkillUpgradeDialogTest, EachSkillCarriesItsNeedsAndRefusal) {
    SkillUpgradeManager* m = manager();
    OneSkillInfo step = m->get_cur_one_skill_info(420001);
    EXPECT_TRUE(step.has_this_skill);
    EXPECT_TRUE(step.can_upgrade);
    EXPECT_TRUE(step.can_advance) << "level 9 to 10 is a step up";
    EXPECT_EQ(step.upgrade_lv_need, 50);
    EXPECT_EQ(step.upgrade_gold_need, 1000);
    EXPECT_EQ(step.unlock_level, 1);
    // The text before the upgrade describes the level the role has now, 9, and the text after it
    // describes level 10.
    EXPECT_NE(step.skill_update_before_des.find("本级效果"), std::string::npos);
    EXPECT_NE(step.skill_update_before_des.find(" LV9\n"), std::string::npos);
    EXPECT_NE(step.skill_update_before_des.find("技能冷却: 7秒\n"), std::string::npos);
    EXPECT_NE(step.skill_update_after_des.find("下级效果"), std::string::npos);
    EXPECT_NE(step.skill_update_after_des.find("裂空斩第10级"), std::string::npos);

    struct Case {
        int64_t gold;
        int64_t level;
        int reason;
    };
    // Gold is tested before level: with 999 gold and level 10 both needs fail, yet the reason is
    // 1. Both limits are inclusive, so 1000 gold at level 50 passes, while 1000 gold at level 49
    // gives reason 2.
    for (const Case& c : {Case{999, 60, 1}, Case{999, 10, 1}, Case{1000, 49, 2}, Case{1000, 50, 0}}) {
        Player_Data.dwBindGold = c.gold;
        role().Attribute->Level = c.level;
        // Asked for anew in each case, because the result is a copy that does not follow later
        // changes of gold or level.
        const OneSkillInfo info = m->get_cur_one_skill_info(420001);
        EXPECT_EQ(info.failed_to_upgrade_reason, c.reason) << c.gold << " gold, level " << c.level;
        EXPECT_EQ(info.can_upgrade, c.reason == 0);
        EXPECT_EQ(info.can_advance, c.reason == 0);
    }

    const OneSkillInfo last = m->get_cur_one_skill_info(420002);
    EXPECT_TRUE(last.is_final_skill_lv);
    // With nothing to describe, the text keeps its default value.
    EXPECT_EQ(last.skill_update_after_des, "之后") << "no next level row";

    const OneSkillInfo locked = m->get_cur_one_skill_info(420003);
    EXPECT_FALSE(locked.has_this_skill);
    EXPECT_EQ(locked.unlock_level, 30) << "the lowest PlayerLevel of the rows that list it";
    // A skill not yet learned is described by its level 1 row.
    EXPECT_EQ(locked.template_info->integer("Level"), 1);
    // An id that no row lists gets this very high level, so it never looks unlocked.
    EXPECT_EQ(m->get_cur_one_skill_info(999999).unlock_level, 9999999);
}

TEST_F(SkillUpgradeDialogTest, TheDialogSendsTheUpgradeAndRefreshesOnTheReply) {
    SkillUpgradeManager* m = manager();
    ASSERT_NE(m, nullptr);
    // Loading the manager binds no handler for the reply, so without this line the message fed
    // below would not reach it.
    g_register_msg(kReplyCmd, &SkillUpgradeManager::deal_stUpgradeSkillRet, m);
    m->open_main_skill_layer_dialog();
    ASSERT_NE(m->main_skill_info_layer(), nullptr);
    auto* list = dynamic_cast<engine::ListView*>(dialogWidget(m, kUpgradeListTag));
    ASSERT_NE(list, nullptr);
    // One item for each skill of the class, with the locked one included.
    ASSERT_EQ(list->getItemCount(), 3u);
    EXPECT_EQ(text(dialogWidget(m, kUpgradeBindGoldTag)), "5000");
    EXPECT_EQ(text(dialogWidget(m, kUpgradeLevelNeedTag)), "50级");
    EXPECT_EQ(text(dialogWidget(m, kUpgradeGoldNeedTag)), "1000");
    EXPECT_TRUE(dialogWidget(m, kAdvancePictureTag)->isVisible()) << "a step up";
    EXPECT_FALSE(dialogWidget(m, kUpgradePictureTag)->isVisible());
    // The first skill is chosen as soon as the dialog opens, which is why the panel above already
    // shows its needs.
    EXPECT_TRUE(FindWidByTagEx(list->getItem(0), kUpgradeItemFrameTag)->isVisible());
    EXPECT_EQ(text(FindWidByTagEx(list->getItem(0), kUpgradeItemLevelTag)), "LV.9");

    // The skill not learned carries its unlock hint and cannot be chosen.
    engine::Node* lockedIcon = FindWidByTagEx(list->getItem(2), kUpgradeItemIconTag);
    std::vector<std::string> hints;
    // The hint is a child of the icon without a tag used here, so the texts of the children are
    // collected and searched.
    for (const auto& child : lockedIcon->getChildren()) hints.push_back(text(child.get()));
    EXPECT_NE(std::find(hints.begin(), hints.end(), "30级解锁"), hints.end());
    // Selection counts from 1 while getItem counts from 0, so 3 is the locked item read above with
    // index 2. The choice stays at 1.
    m->main_skill_info_layer()->on_sel_one_skill(3);
    EXPECT_EQ(m->main_skill_info_layer()->get_cur_select_index(), 1);

    // The final level is refused without a request; the first skill's upgrade is sent.
    m->main_skill_info_layer()->on_sel_one_skill(2);
    // At the last level there is no next row to take a need from, so the field is emptied instead
    // of keeping the previous skill's 50级.
    EXPECT_EQ(text(dialogWidget(m, kUpgradeLevelNeedTag)), "");
    m->main_skill_info_layer()->on_click_upgrade();
    EXPECT_EQ(socket.count(kRequestCmd), 0);
    m->main_skill_info_layer()->on_sel_one_skill(1);
    touch(dialogWidget(m, kUpgradeConfirmTag));
    EXPECT_EQ(socket.last<netData::stUpgradeSkill>(kRequestCmd).skillid(), 420001);

    // The reply refreshes from the role's skills.
    learn({skill(420001, 10), skill(420002, 2)});
    netData::stUpgradeSkillRet reply;
    reply.set_code(netData::stUpgradeSkillRet::EC_SUCC);
    socket.feed(kReplyCmd, reply);
    // The item is looked up again through the same list, which the refresh fills without replacing
    // it.
    EXPECT_EQ(text(FindWidByTagEx(list->getItem(0), kUpgradeItemLevelTag)), "LV.10");
    EXPECT_TRUE(m->get_all_my_skills_info()[0].is_final_skill_lv);

    // Without enough gold nothing is sent.
    socket.clear();
    Player_Data.dwBindGold = 0;
    // Level 3 is not the last level, so the refusal that follows can only come from the missing
    // gold.
    learn({skill(420001, 3)});
    // The layer must take in the new level and gold before the click.
    m->update_skill_info_layer();
    m->on_click_upgrade(1);
    EXPECT_TRUE(socket.sent().empty());

    touch(dialogWidget(m, kUpgradeCloseTag));
    EXPECT_EQ(m->main_skill_info_layer(), nullptr);
}

}  // namespace
