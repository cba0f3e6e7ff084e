// The fashion state, its merges, fight values and activation marks, the fashion requests and
// the nine replies.
#include <gtest/gtest.h>

#include "about_pet_2.pb.h"
#include "about_pet_3.pb.h"
#include "FashionFixture.h"
#include "client/gems/GemScreens.h"
#include "client/gems/SuperEquipData.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetDataManage.h"
#include "support/LogCapture.h"

using namespace testsupport;
using client::SuperEquipRecord;

namespace {

class FashionData : public FashionFixture {};

TEST_F(FashionData, EveryLoginKnowsEveryFashionInactiveAndAReaderKeepsItsObject) {
    all({{1, {{0, 1, 2, 0}}, std::nullopt}}, 10, 1);
    std::shared_ptr<client::CSuperEquipData> kept = client::SuperEquipDataManage;
    client::findRegistrar("SuperEquip_RegisterMsg")();
    EXPECT_NE(kept.get(), client::SuperEquipDataManage.get());
    EXPECT_TRUE(kept->getSuperEquipOnlyInfo(1)->IsObtain);

    const auto& list = data().getSuperEquipList();
    ASSERT_EQ(list.size(), 6u);
    for (size_t i = 0; i < list.size(); ++i) {
        const SuperEquipRecord& r = list[i];
        EXPECT_EQ(r.idNum, static_cast<int64_t>(i + 1));
        EXPECT_FALSE(r.IsObtain || r.IsCanObtain || r.LYReplace);
        EXPECT_TRUE(r.LYList.empty() && r.LYAttr.empty());
        EXPECT_EQ(r.TotalExp, 0);
        EXPECT_EQ(r.NowId, 0);
        // Before the first merge the model id is the table's raw text.
        EXPECT_FALSE(r.modelId());
    }
    EXPECT_EQ(std::get<std::string>(rec(2).ModelId), "204033|204034");
    EXPECT_EQ(rec(1).Name, "青衫");
    EXPECT_EQ(rec(2).MaxLYNum, 6);
    // "[0,100];[4,500];[0,150]": the later group of type 0 overwrites the first.
    EXPECT_EQ(rec(1).BaseAttr, (std::map<int, double>{{1, 150}, {5, 500}}));
    ASSERT_TRUE(rec(2).ActiveId);
    EXPECT_EQ(rec(2).ActiveId->id, kShardChiYan);
    EXPECT_EQ(rec(2).ActiveId->num, 2);
    EXPECT_FALSE(rec(4).ActiveId);
    // One entry per kind-6 fashion in table order, doubles kept.
    EXPECT_EQ(data().ActiveList, (std::vector<int64_t>{kShardQingShan, kShardChiYan, kShardQingShan, 16000164}));
    EXPECT_EQ(data().getSuperEquipTotalExp(), 0);
}

TEST_F(FashionData, TheFullMergeMatchesByFashionIdAndMergesSlotsByIndex) {
    // Fashion 1: two slots and a pending attribute; fashion 2 without slots; 3 not listed.
    all({{1, {{0, 1, 2, 0}, {4, 3, 0, 2}}, Slot{0, 5, 0, 0}}, {2, {}, std::nullopt}}, 1234, 2);
    EXPECT_TRUE(rec(1).IsObtain);
    EXPECT_TRUE(rec(2).IsObtain);
    EXPECT_FALSE(rec(3).IsObtain);
    EXPECT_TRUE(rec(2).LYList.empty());
    EXPECT_EQ(rec(1).modelId(), 203033);
    EXPECT_EQ(rec(6).modelId(), 203041);
    EXPECT_EQ(data().getSuperEquipInfoByModleId(204033), &rec(2));
    ASSERT_EQ(rec(1).LYAttr.size(), 2u);
    const client::SuperEquipLYAttr& a = rec(1).LYAttr[0];
    // Type 0 quality 1 level 2: upValue 10 x 2 x 3, needExp 50 x 2 x 3.
    EXPECT_FALSE(a.empty);
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(a.value, 60);
    EXPECT_EQ(a.exp, 300);
    EXPECT_EQ(rec(1).LYAttr[1].id, 5);
    EXPECT_EQ(rec(1).LYAttr[1].value, 400);
    ASSERT_TRUE(rec(1).LYReplace);
    EXPECT_EQ(rec(1).LYReplace->id, 1);
    EXPECT_EQ(rec(1).LYReplace->quality, 5);
    EXPECT_EQ(rec(1).LYReplace->value, 60);
    EXPECT_EQ(rec(1).LYReplace->exp, 300);
    EXPECT_EQ(rec(1).LYReplace->maxLv, 50);
    EXPECT_EQ(data().getSuperEquipTotalExp(), 1234);
    EXPECT_EQ(rec(5).NowId, 2);

    // Index 2 again replaces in both lists; index 1 is appended (arrival order); an entry
    // without a pending attribute keeps the one known.
    all({{1, {{4, 3, 1, 2}, {0, 0, 0, 1}}, std::nullopt}}, 50, 0);
    EXPECT_EQ(indices(rec(1)), (std::vector<int64_t>{0, 2, 1}));
    ASSERT_EQ(rec(1).LYAttr.size(), 3u);
    EXPECT_EQ(rec(1).LYAttr[1].level, 1);
    EXPECT_EQ(rec(1).LYAttr[1].value, 800);
    EXPECT_EQ(rec(1).LYAttr[2].index, 1);
    EXPECT_TRUE(rec(1).LYReplace);
    EXPECT_EQ(rec(3).TotalExp, 50);
    EXPECT_EQ(rec(3).NowId, 0);
}

TEST_F(FashionData, ARoleOfTheOtherSexSeesTheSecondModelIds) {
    client::Player_GetPlayers()->sex = 2;
    all({}, 0, 0);
    EXPECT_EQ(rec(1).modelId(), 203034);
    EXPECT_EQ(rec(2).modelId(), 204034);
    EXPECT_EQ(client::CSuperEquipData::setSuperEquipOnlyID(2), 204034);
    EXPECT_FALSE(client::CSuperEquipData::setSuperEquipOnlyID(99));
}

TEST_F(FashionData, FightValuesTakeTheLaterAuraOfACodeAndAddTheBase) {
    // Two attack auras (10 and 20): only the later counts, then base attack 150 is added.
    all({{1, {{0, 0, 0, 0}, {0, 1, 0, 1}}, std::nullopt}}, 0, 0);
    const std::map<int, double> expected{{1, 170}, {5, 500}};
    EXPECT_EQ(client::CSuperEquipData::getSuperEquipTotalOnlyFight(rec(1)),
              client::CPetDataManage::getPetFight(&expected));
    // An inactive fashion is valued by its base attributes; an unknown id gives 0.
    const std::map<int, double> base3{{1, 80}};
    EXPECT_EQ(data().getSuperEquipFightByModelId(3), client::CPetDataManage::getPetFight(&base3));
    EXPECT_GT(data().getSuperEquipFightByModelId(3), 0);
    EXPECT_EQ(data().getSuperEquipFightByModelId(99), 0);
}

TEST_F(FashionData, ASlotWithoutItsRowIsBlankAndAddsNothing) {
    // Type 14 stops at level 10; quality 9 is no quality. The blank slots and the fashions
    // without a record are told in one line each, naming the first.
    LogCapture lines;
    all({{1, {{14, 3, 11, 0}, {0, 9, 0, 1}}, Slot{14, 3, 0, 0}}, {98, {}, std::nullopt}, {99, {}, std::nullopt}},
        0, 0);
    EXPECT_EQ(lines.count("2 aura slots without an aura row (the first type 14 quality 3 level 11)"), 1);
    EXPECT_EQ(lines.count("2 fashions without a record (the first 98)"), 1);
    EXPECT_EQ(lines.count("aura row"), 1);
    ASSERT_EQ(rec(1).LYAttr.size(), 2u);
    EXPECT_TRUE(rec(1).LYAttr[0].empty);
    EXPECT_TRUE(rec(1).LYAttr[1].empty);
    EXPECT_EQ(rec(1).LYList.size(), 2u);
    const std::map<int, double> base{{1, 150}, {5, 500}};
    EXPECT_EQ(data().getSuperEquipFightByModelId(1), client::CPetDataManage::getPetFight(&base));
    // The pair below 50 has its own maximum.
    EXPECT_EQ(rec(1).LYReplace->maxLv, 10);
    EXPECT_EQ(client::CSuperEquipData::getSuperEquipMaxLvPro(7, 0), 0);
    EXPECT_EQ(client::superEquipQualityName(9), "");
    EXPECT_EQ(client::superEquipQualityColor(9), "255-255-255-255");
    EXPECT_EQ(client::superEquipQualityName(5), "逆天");
    EXPECT_EQ(client::superEquipQualityColor(4), "239-116-3-255");
    // A later slot of the blank one's index still replaces it.
    all({{1, {{14, 3, 10, 0}}, std::nullopt}}, 0, 0);
    EXPECT_FALSE(rec(1).LYAttr[0].empty);
    EXPECT_EQ(rec(1).LYAttr[0].value, 1100);
}

TEST_F(FashionData, RollsAnswerTheOldestRollAndReportTheRecycledAttribute) {
    all({{1, {}, std::nullopt}, {2, {}, std::nullopt}}, 0, 0);
    client::g_msgGetSuEquipLYPro(1);
    EXPECT_EQ(socket.last<netData::stYunLingShiZh>(client::make_cmd(19, 61)).shizhid(), 1);
    rollReply(0, 0, 2, 700);
    ASSERT_TRUE(rec(1).LYReplace);
    EXPECT_EQ(rec(1).LYReplace->exp, 150);  // level-0 needExp of type 0 quality 2
    EXPECT_EQ(rec(2).TotalExp, 700);
    EXPECT_TRUE(shown().empty());

    // A second roll reports the first as recycled with its level-0 needExp.
    client::g_msgGetSuEquipLYPro(1);
    rollReply(0, 4, 5, 850);
    EXPECT_EQ(shownText(client::kFashionRecycledMsg), "回收属性成功，蕴灵经验+150");
    EXPECT_EQ(rec(1).LYReplace->id, 5);
    EXPECT_EQ(rec(1).LYReplace->quality, 5);

    // Two rolls in flight: each reply takes the oldest, a refusal too.
    client::g_msgGetSuEquipLYPro(2);
    client::g_msgGetSuEquipLYPro(1);
    client::g_msgGetSuEquipLYPro(2);
    EXPECT_EQ(client::superEquipPendingRolls(), (std::vector<int64_t>{2, 1, 2}));
    rollReply(0, 0, 0, 900);
    rollReply(2, 0, 0, 900);
    EXPECT_EQ(rec(2).LYReplace->quality, 0);
    EXPECT_EQ(rec(1).LYReplace->quality, 5);
    EXPECT_EQ(client::superEquipPendingRolls(), (std::vector<int64_t>{2}));
    EXPECT_EQ(shown().back(), 166002);
    // A new login forgets the rolls in flight.
    client::findRegistrar("SuperEquip_RegisterMsg")();
    EXPECT_TRUE(client::superEquipPendingRolls().empty());
}

TEST_F(FashionData, PlaceRecycleAndLevelUpMergeOneSlotAndStoreTheExperience) {
    all({{1, {{0, 1, 0, 0}}, Slot{4, 2, 0, 0}}}, 500, 0);
    netData::stReplaceAttriRet place;
    place.set_thecode(0);
    place.set_shizhid(1);
    fill(place.mutable_ylattriinfo(), {4, 2, 0, 1});
    place.set_exp(480);
    socket.feed(client::make_cmd(19, 64), place);
    EXPECT_EQ(indices(rec(1)), (std::vector<int64_t>{0, 1}));
    EXPECT_FALSE(rec(1).LYReplace);
    EXPECT_EQ(data().getSuperEquipTotalExp(), 480);

    // A recycle without a known pending attribute shows nothing but stores the experience.
    netData::stQueryRecoverRet recover;
    recover.set_thecode(0);
    recover.set_shizhid(1);
    recover.set_exp(600);
    socket.feed(client::make_cmd(19, 69), recover);
    EXPECT_EQ(data().getSuperEquipTotalExp(), 600);
    EXPECT_EQ(shown(), (std::vector<int>{client::kFashionPlaceBase}));
    // With one, its recycle value is reported and it is cleared.
    data().setSuperEquipLYReplace(client::CSuperEquipData::pendingOf(0, 3), 1);
    recover.set_exp(800);
    socket.feed(client::make_cmd(19, 69), recover);
    EXPECT_EQ(shownText(client::kFashionRecycledMsg), "回收属性成功，蕴灵经验+200");
    EXPECT_FALSE(rec(1).LYReplace);
    EXPECT_FALSE(data().getSuperEquipRedStatus());

    netData::stShiZhYLUpLvRet up;
    up.set_thecode(0);
    fill(up.mutable_ylattriinfo(), {0, 1, 1, 0});
    up.set_shizhid(1);
    up.set_exp(int64_t{3000000000});
    socket.feed(client::make_cmd(19, 73), up);
    EXPECT_EQ(rec(1).LYAttr[0].level, 1);
    EXPECT_EQ(data().getSuperEquipTotalExp(), 3000000000);
    EXPECT_EQ(shown().back(), client::kFashionLevelUpBase);
}

TEST_F(FashionData, RefusalsShowBasePlusCodeAndChangeNothing) {
    all({{1, {{0, 1, 0, 0}}, Slot{4, 2, 0, 0}}}, 500, 1);
    netData::stReplaceAttriRet place;
    place.set_thecode(3);
    place.set_shizhid(1);
    fill(place.mutable_ylattriinfo(), {4, 2, 0, 1});
    place.set_exp(1);
    socket.feed(client::make_cmd(19, 64), place);
    netData::stShiZhYLUpLvRet up;
    up.set_thecode(client::SuperEquipUpLvCode.EC_EXP);
    fill(up.mutable_ylattriinfo(), {0, 1, 1, 0});
    up.set_shizhid(1);
    socket.feed(client::make_cmd(19, 73), up);
    netData::stQueryActiveShiZh_Ret active;
    active.set_thecode(2);
    active.set_shizhid(3);
    socket.feed(client::make_cmd(19, 60), active);
    EXPECT_EQ(shown(), (std::vector<int>{167003, 170003, 165002}));
    netData::stShiZhDressRet dress;
    dress.set_thecode(4);
    dress.set_shizhid(2);
    socket.feed(client::make_cmd(19, 75), dress);
    netData::stShiZhDecomposeRet decompose;
    decompose.set_thecode(1);
    socket.feed(client::make_cmd(19, 71), decompose);
    EXPECT_EQ(shown().back(), 169001);
    EXPECT_EQ(indices(rec(1)), (std::vector<int64_t>{0}));
    EXPECT_EQ(rec(1).LYAttr[0].level, 0);
    EXPECT_TRUE(rec(1).LYReplace);
    EXPECT_EQ(data().getSuperEquipTotalExp(), 500);
    EXPECT_FALSE(rec(3).IsObtain);
    EXPECT_EQ(rec(1).NowId, 1);

    // The successes.
    active.set_thecode(0);
    socket.feed(client::make_cmd(19, 60), active);
    EXPECT_TRUE(rec(3).IsObtain);
    dress.set_thecode(0);
    socket.feed(client::make_cmd(19, 75), dress);
    EXPECT_EQ(rec(6).NowId, 2);
}

TEST_F(FashionData, ActivationMarksFollowTheAnswerAndTheBag) {
    netData::stQueryCanActiveRet can;
    can.add_info()->set_shizhid(5);
    can.add_info()->set_shizhid(77);
    socket.feed(client::make_cmd(19, 67), can);
    EXPECT_TRUE(rec(5).IsCanObtain);
    EXPECT_TRUE(data().getSuperEquipRedStatus());
    EXPECT_TRUE(client::getSuperEquipRedStatus());
    EXPECT_TRUE(data().getSuperEquipCanActive());
    // An answer without it never clears it.
    socket.feed(client::make_cmd(19, 67), netData::stQueryCanActiveRet{});
    EXPECT_TRUE(rec(5).IsCanObtain);

    // The bag: one shard marks fashions 1 and 3; fashion 3, already active, is never marked.
    all({{3, {}, std::nullopt}}, 0, 0);
    bag({{9001, kShardQingShan}});
    EXPECT_TRUE(rec(1).IsCanObtain);
    EXPECT_FALSE(rec(3).IsCanObtain);
    EXPECT_GE(headChecks, 1);
    // One of the two shards fashion 2 needs does not mark it; more than it needs does.
    update(inBag(9002, kShardChiYan, 3, 1));
    EXPECT_FALSE(rec(2).IsCanObtain);
    update(inBag(9002, kShardChiYan, 3, 5));
    EXPECT_TRUE(rec(2).IsCanObtain);
    // A removal clears the mark after the item has left the bag.
    const int before = headChecks;
    remove(9001, client::LOC.BAG);
    EXPECT_FALSE(rec(1).IsCanObtain);
    EXPECT_GT(headChecks, before);
    // Items that activate nothing leave the head alone.
    const int unchanged = headChecks;
    data().isSuperEquipActiveItem(16000180);
    EXPECT_EQ(headChecks, unchanged);
}

TEST_F(FashionData, TheRequestsCarryTheirFields) {
    client::g_getSuperEquipObtainStaus();
    EXPECT_EQ(socket.count(client::make_cmd(19, 66)), 1);
    client::g_msgSuperEquipObtain(4);
    EXPECT_EQ(socket.last<netData::stQueryActiveShiZh>(client::make_cmd(19, 59)).shizhid(), 4);
    client::g_msgSuperEquipPutOn(2, 3, true);
    const auto put = socket.last<netData::stReplaceAttri>(client::make_cmd(19, 63));
    EXPECT_EQ(put.shizhid(), 2);
    EXPECT_EQ(put.attriindex(), 3);
    EXPECT_TRUE(put.breplace());
    client::g_msgSuperEquipLYProRevoke(5);
    EXPECT_EQ(socket.last<netData::stQueryRecover>(client::make_cmd(19, 68)).shizhid(), 5);
    client::g_msgSuperEquipFenJie({{16000171, 4}, {16000172, 2}});
    const auto fen = socket.last<netData::stShiZhDecompose>(client::make_cmd(19, 70));
    EXPECT_EQ(std::vector<int>(fen.itemid().begin(), fen.itemid().end()), (std::vector<int>{16000171, 16000172}));
    EXPECT_EQ(std::vector<int>(fen.itemcnt().begin(), fen.itemcnt().end()), (std::vector<int>{4, 2}));
    client::g_msgSuperEquipUpPro(1, 2);
    const auto up = socket.last<netData::stShiZhYLUpLv>(client::make_cmd(19, 72));
    EXPECT_EQ(up.shizhid(), 1);
    EXPECT_EQ(up.attriindex(), 2);
    client::g_msgSuperEquipCD(2, false);
    const auto dress = socket.last<netData::stShiZhDress>(client::make_cmd(19, 74));
    EXPECT_EQ(dress.shizhid(), 2);
    EXPECT_FALSE(dress.bdress());
}

}  // namespace
