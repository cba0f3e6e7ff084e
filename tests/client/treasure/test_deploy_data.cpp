// The formation manager and messages on the sample formations: the list and its records, the
// server's state, the attributes and power, the skill lists, the inlayable check and red dot,
// the requests and the replies with their messages.
#include <gtest/gtest.h>

#include "client/frame/FrameRedraw.h"
#include "client/items/ItemDefs.h"
#include "client/pets/PetDataManage.h"
#include "client/treasure/DeployFixture.h"
#include "client/treasure/TreasureRefresh.h"

namespace {

using namespace client;

// Plays server messages, bag changes and replies into the formation manager, then reads back its
// records, attribute sums, skill lists and red dots. Requests are read from the test's socket, and
// the numbers of the messages shown to the player from shown(). The records keep their state
// between the messages of one test, so the order of the calls is part of each expectation.
class DeployDataTest : public testsupport::DeployFixture {};

using Flags = std::array<int, 5>;

TEST_F(DeployDataTest, TheListHoldsEveryLevelZeroRowInIdOrderAndKeepsItsRecordsInPlace) {
    std::vector<int64_t> ids;
    for (const Deploy_Data& r : deploy().getAllDeployList()) {
        ids.push_back(r.SdsID());
        EXPECT_EQ(r.nLevel, 0);
        EXPECT_EQ(r.Level(), 0);
        EXPECT_EQ(r.itemPos, (Flags{0, 0, 0, 0, 0}));
        EXPECT_EQ(r.nIfSkillused, 0);
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008,
                                         10009, 10010}));
    // Screens are opened with the address of a record, as in UI_NewDeployUpgrade(&record(10003)),
    // so a server message has to update the record in place. A list rebuilt on a message would
    // leave those pointers dangling.
    const Deploy_Data* first = &deploy().getAllDeployList().front();
    formations({state(10003, 1, 3)});
    EXPECT_EQ(&deploy().getAllDeployList().front(), first) << "the records never move";
    EXPECT_EQ(&record(10003), &deploy().getAllDeployList()[2]);
}

TEST_F(DeployDataTest, TheServerStateTakesTheLevelRowFlagsAndSkill) {
    struct Case {
        int id, level, inlay, skill;
        int64_t rowLevel;
        Flags flags;
    };
    // The inlay number is a bit set with slot 1 in the lowest bit: 21 is 10101 in binary and sets
    // slots 1, 3 and 5; 33 is 100001, where bit 0 sets slot 1 and the sixth bit has no slot. The
    // cases build on one another: the last expects row level 1 because the case before it put
    // 10002 there, while nLevel still takes the server's 7.
    for (const Case& c : {Case{10001, 2, 21, 1, 2, {1, 0, 1, 0, 1}},
                          Case{10001, 2, 33, 0, 2, {1, 0, 0, 0, 0}},
                          Case{10002, 1, 31, 0, 1, {1, 1, 1, 1, 1}},
                          // No row at level 7: the row stays at the last level found.
                          Case{10002, 7, 0, 1, 1, {0, 0, 0, 0, 0}}}) {
        updateOne(state(c.id, c.level, c.inlay, c.skill));
        const Deploy_Data& r = record(c.id);
        EXPECT_EQ(r.nLevel, c.level) << c.id << " " << c.level;
        EXPECT_EQ(r.Level(), c.rowLevel) << c.id << " " << c.level;
        EXPECT_EQ(r.itemPos, c.flags) << "flags " << c.inlay;
        EXPECT_EQ(r.nIfSkillused, c.skill);
    }
    formations({state(99999, 3, 31, 1), state(10004, 1, 2)});
    EXPECT_EQ(record(10004).nLevel, 1) << "an unknown formation is passed over, the next is taken";
    EXPECT_EQ(record(10004).itemPos, (Flags{0, 1, 0, 0, 0}));
    // A null message leaves nothing to compare; returning without a crash is the whole check.
    deploy().syncDeployInfo(nullptr);
}

TEST_F(DeployDataTest, SlotItemsReadTheBracketedListOrNothing) {
    const DataTable table = readDataTable("t", R"({
        "1": {"SdsItems": "[918001,918002,918003,918004,918005]"},
        "2": {"SdsItems": 0},
        "3": {"SdsItems": "[918001,x1,,918004]"},
        "4": {"SdsItems": "["},
        "5": {"SdsItems": "[]"},
        "6": {}
    })", "t.json");
    // Entries keep their position even when they can't be read: in row 3 both x1 and the empty
    // entry become 0, so 918004 stays the fourth slot. An empty pair of brackets gives no entries
    // at all, not a single 0.
    const std::map<int64_t, std::vector<int64_t>> expected = {
        {1, {918001, 918002, 918003, 918004, 918005}},
        {2, {}},
        {3, {918001, 0, 0, 918004}},
        {4, {}},
        {5, {}},
        {6, {}},
    };
    for (const auto& [id, items] : expected) {
        EXPECT_EQ(deploySlotItems(*table.row(id)), items) << "row " << id;
    }
}

TEST_F(DeployDataTest, AttributesAreTheInlaidItemsPlusEveryItemOfTheLevelsBelow) {
    EXPECT_TRUE(deploy().getAllDeployAttr().empty());
    EXPECT_EQ(deploy().getAllDeployFightV(), 0) << "nothing active, nothing inlaid";

    // 7 is 00111 in binary, slots 1 to 3. At level 0 there is no level below, so the sum is the
    // first three items of level 0 alone.
    formations({state(10001, 0, 7)});
    EXPECT_EQ(deploy().getDeployAttr(record(10001)),
              (DeployAttrs{{AffixexToAttrType.ATAT_DC, 20},
                           {AffixexToAttrType.ATAT_DEF, 15},
                           {AffixexToAttrType.ATAT_AddHP, 300}}));
    // No slot is inlaid now, yet the sums grow, AddHP from 300 to 600: a level already passed
    // counts its whole set, whatever the flags say.
    formations({state(10001, 2, 0)});
    EXPECT_EQ(deploy().getDeployAttr(record(10001)),
              (DeployAttrs{{AffixexToAttrType.ATAT_DC, 20},
                           {AffixexToAttrType.ATAT_DEF, 30},
                           {AffixexToAttrType.ATAT_AddHP, 600},
                           {AffixexToAttrType.ATAT_BighitRate, 24},
                           {AffixexToAttrType.ATAT_NicetyRate, 20},
                           {AffixexToAttrType.ATAT_DamageUpPercent, 150}}))
        << "all five of levels 0 and 1, nothing of level 2";
    // 918012 has no equipment row; 10003's level 3 asks for no items.
    formations({state(10002, 0, 31), state(10003, 3, 31)});
    EXPECT_EQ(deploy().getDeployAttr(record(10002)),
              (DeployAttrs{{AffixexToAttrType.ATAT_BighitRate, 12},
                           {AffixexToAttrType.ATAT_NicetyRate, 10},
                           {AffixexToAttrType.ATAT_DamageUpPercent, 150},
                           {AffixexToAttrType.ATAT_DamageReducePercent, 120},
                           {AffixexToAttrType.ATAT_JuckRate, 8}}));
    // The expected total is added up here from the result of each formation, which checks the
    // manager's own sum. The power is then worked out once from that total, not by adding up a
    // power per formation.
    DeployAttrs total;
    for (const Deploy_Data& r : deploy().getAllDeployList()) {
        for (const auto& [code, value] : deploy().getDeployAttr(r)) total[code] += value;
    }
    EXPECT_EQ(deploy().getAllDeployAttr(), total);
    EXPECT_EQ(deploy().getAllDeployFightV(), CPetDataManage::getPetFight(total));
    EXPECT_GT(deploy().getAllDeployFightV(), 0);
}

TEST_F(DeployDataTest, AMagicItemGivesItsTwentyFieldsAboveZero) {
    const DataTable* equip = findDataTable("mydb_item_equip_tbl");
    ASSERT_TRUE(equip);
    EXPECT_EQ(deploy().getMagicItemAttr(equip->row(918011)),
              (DeployAttrs{{AffixexToAttrType.ATAT_AddHPPercent, 150},
                           {AffixexToAttrType.ATAT_MoveSpeed, 5}}));
    EXPECT_TRUE(deploy().getMagicItemAttr(nullptr).empty());
    // Percent attributes are held in hundredths of a percent, so 150 prints as 1.5%. A flat
    // attribute prints the same 150 unchanged.
    EXPECT_EQ(deployAttrLine(AffixexToAttrType.ATAT_DCPERCENT, 150),
              AffixexToAttrTypeStr.at(AffixexToAttrType.ATAT_DCPERCENT) + "：1.5%");
    EXPECT_EQ(deployAttrLine(AffixexToAttrType.ATAT_DC, 150),
              AffixexToAttrTypeStr.at(AffixexToAttrType.ATAT_DC) + "：150");
}

TEST_F(DeployDataTest, TheSkillListGivesObtainedAndNotObtainedEntries) {
    // 10001 at level 3: its skill 904131 has no row there, so no entry.
    formations({state(10001, 3), state(10002, 2, 0, 1), state(10005, 10, 0, 1)});
    const std::vector<Deploy_Skill_Data> list = deploy().getAllDeploSkillList();
    // Ten formations give nine entries, because 10001 drops out. An index in this list is
    // therefore not an index in the formation list: entry 0 belongs to 10002 and entry 1 to 10003.
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list[0].skillID, 904132);
    EXPECT_EQ(list[0].level, 2);
    EXPECT_EQ(list[0].Condition, "已获取该技能");
    EXPECT_EQ(list[0].DescID, "阵法技能：全队防御提高10%");
    EXPECT_EQ(list[0].iconID, 904132);
    // 10003 has not been activated here. Its entry is still listed, with level 0 and a condition
    // that tells how to obtain the skill.
    EXPECT_EQ(list[1].skillID, 904133);
    EXPECT_EQ(list[1].level, 0);
    EXPECT_EQ(list[1].Name, "鹤翼阵势");
    EXPECT_EQ(list[1].Condition, "激活阵法鹤翼阵");

    // The battle skills come as skill id to level, the records below in list order. Both hold
    // 10002 and 10005, whose states carry skill 1; 10001 was sent without it and is in neither.
    const std::map<int64_t, int64_t> battle = deploy().getOnBattleSkillList();
    EXPECT_EQ(battle, (std::map<int64_t, int64_t>{{904132, 2}, {904135, 10}}));
    std::vector<int64_t> set;
    for (const Deploy_Data* r : deploy().getOnBattleDeployInfoList()) set.push_back(r->SdsID());
    EXPECT_EQ(set, (std::vector<int64_t>{10002, 10005}));
}

TEST_F(DeployDataTest, AFormationIsInlayableWithAnEmptySlotWhoseItemTheBagHolds) {
    EXPECT_FALSE(deploy().ishaveUpdateItem(10004));
    // 10004 at level 1 asks for 918011 first and needs level 40: the level plays no part.
    formations({state(10004, 1, 0)});
    bagOf({918011});
    EXPECT_TRUE(deploy().ishaveUpdateItem(10004));
    // Inlay 1 is the lowest bit, slot 1. The bag still holds 918011, but the slot that asks for it
    // is filled.
    formations({state(10004, 1, 1)});
    EXPECT_FALSE(deploy().ishaveUpdateItem(10004)) << "that slot is inlaid";
    formations({state(10003, 3)});
    EXPECT_FALSE(deploy().ishaveUpdateItem(10003)) << "a level without items";
    EXPECT_FALSE(deploy().ishaveUpdateItem(4242));
}

TEST_F(DeployDataTest, TheRedDotFollowsTheBagAndTheFreeDraws) {
    formations({state(10004, 1, 0)});
    EXPECT_TRUE(menuDots.empty()) << "formation messages do not recompute it";
    bagOf({918011});
    // A bag change reaches the dots through the marked redraws, so the test runs them before it
    // reads the dots.
    runMarkedRedraws();
    EXPECT_TRUE(menuDots[kDeployMenuDot]);
    EXPECT_TRUE(buttonDots[kDeployHudButton]);
    // 700000 is the id of the entry bagOf put in the bag, not the item number 918011. Both dots
    // stand at true at this point, so reading false below takes a fresh write.
    remove(700000, LOC.BAG);
    runMarkedRedraws();
    EXPECT_FALSE(menuDots[kDeployMenuDot]);
    EXPECT_FALSE(buttonDots[kDeployHudButton]);
    // With the item gone no formation can raise the dot, so the free draw alone has to.
    // g_tipIsVisible recomputes it directly, without a marked redraw.
    FaBao_Info.freecdtime = 0;
    FaBao_Info.todayfreetime = 1;
    g_tipIsVisible(false);
    EXPECT_TRUE(buttonDots[kDeployHudButton]) << "a free bronze draw";
}

TEST_F(DeployDataTest, RequestsCarryTheFormationAndSlot) {
    sendMsg_DeployGetInfo();
    EXPECT_EQ(socket.count(make_cmd(18, 17)), 1);
    sendMsg_DeployMosaic(10002, 4);
    const auto inlay = socket.last<netData::stInlayMagicItem>(make_cmd(18, 19));
    EXPECT_EQ(inlay.nid(), 10002);
    EXPECT_EQ(inlay.npos(), 4);
    EXPECT_FALSE(inlay.has_code());
    sendMsg_DeployUpdate(10003);
    EXPECT_EQ(socket.last<netData::stUpgradeStragatem>(make_cmd(18, 20)).nid(), 10003);
    sendMsg_DeploySetBattle(10005, 0);
    const auto battle = socket.last<netData::stSetActiveSkill>(make_cmd(18, 21));
    EXPECT_EQ(battle.nids(), 10005);
    EXPECT_EQ(battle.ntype(), 0);
    // An unset number reads as its default 0, so the check above would also pass if the type had
    // never been written. Presence proves that taking off is sent as an explicit 0.
    EXPECT_TRUE(battle.has_ntype());
}

TEST_F(DeployDataTest, RepliesShowTheirMessagesAndMarkOnlyWhatSucceeded) {
    // Messages count slots from 1, so slot 3 sets itemPos[2].
    inlayReply(10002, 3, 0);
    EXPECT_EQ(record(10002).itemPos, (Flags{0, 0, 1, 0, 0}));
    // A non-zero code writes no flag, and these two replies leave a single message between them.
    // Slot 9 comes with code 0, so the done message is shown although the five flags have no place
    // for it.
    inlayReply(10002, 4, 5);
    inlayReply(10002, 4, 2);
    inlayReply(10002, 9, 0);
    EXPECT_EQ(record(10002).itemPos, (Flags{0, 0, 1, 0, 0})) << "refused, silent or no such slot";
    EXPECT_EQ(shown(), (std::vector<int>{kDeployInlayDoneMsg, 46002, kDeployInlayDoneMsg}));

    upgradeReply(10002, 0);
    EXPECT_EQ(record(10002).nLevel, 0) << "the new level comes by 18-22";
    upgradeReply(10002, 3);
    battleReply(10002, 1, 1);
    EXPECT_EQ(record(10002).nIfSkillused, 0);
    battleReply(10002, 1, 0);
    EXPECT_EQ(record(10002).nIfSkillused, 1);
    battleReply(10002, 0, 0);
    EXPECT_EQ(record(10002).nIfSkillused, 0);
    // shown() keeps what it returned before, so the list goes on from the three messages above.
    // The successful upgrade and battle replies add nothing; the refusals with codes 3 and 1 add
    // 47003 and 48001.
    EXPECT_EQ(shown(), (std::vector<int>{kDeployInlayDoneMsg, 46002, kDeployInlayDoneMsg, 47003, 48001}));
}

}  // namespace
