// The gem state, its sums and the four gem messages.
#include <gtest/gtest.h>

#include "GemFixture.h"
#include "client/kit/SysMsg.h"

using namespace testsupport;
using client::GemAttrList;

namespace {

// Feeds gem state messages into the client's gem data and checks what is kept, the attribute sums
// and power worked out from it, and the requests and messages around inlaying and removing. A full
// state replaces the positions, and a single change alters one socket and the set id; both drop
// entries outside the valid range. Positions and sockets count from 0 in messages and storage, but
// from 1 when asking whether a socket is open. The sums are built from the stored gems plus the
// set's own attributes. Requests note the gem and position, and the reply messages take the gem's
// name from that note.
class GemData : public GemFixture {};

TEST_F(GemData, EveryLoginStartsEmptyAndAReaderKeepsItsObject) {
    state(1, {{0, {kAtk1, 0, 0, 0}}});
    // Holding the shared pointer keeps the old object alive. Registering again puts a new one in
    // the global instead of clearing the old, so this reader still sees its gem.
    std::shared_ptr<client::CGemData> kept = client::GemDataManage;
    client::findRegistrar("Gem_RegisterMsg")();
    EXPECT_NE(kept.get(), client::GemDataManage.get());
    EXPECT_TRUE(kept->getPlayerIsPutGem());
    EXPECT_FALSE(gems().getPlayerIsPutGem());
    EXPECT_EQ(gems().getGemSetID(), 0);
    EXPECT_TRUE(gems().getGemOnePutInfo(0).empty());
    EXPECT_EQ(gems().getGemTotalFight(), 0);
}

TEST_F(GemData, TheStateKeepsTheServersOrderAndLeavesOutBadPositions) {
    state(2, {{3, {kAtk1, kHp1, 0, kKing1, kAtk2}}, {12, {kAtk1}}, {-1, {kAtk1}}, {0, {0, kAtk2}}});
    const auto& info = gems().getGemPutOnInfo();
    // Four entries are sent, but positions 12 and -1 are dropped. Position 3 stays ahead of 0, as
    // sent, without sorting.
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].nPart, 3);
    EXPECT_EQ(info[1].nPart, 0);
    // A position has exactly four sockets: the fifth gem sent for position 3 is cut off, and the
    // two values for position 0 are padded with zeros.
    EXPECT_EQ(gems().getGemOnePutInfo(3), (std::vector<int64_t>{kAtk1, kHp1, 0, kKing1}));
    EXPECT_EQ(gems().getGemOnePutInfo(0), (std::vector<int64_t>{0, kAtk2, 0, 0}));
    EXPECT_TRUE(gems().getGemOnePutInfo(5).empty());
    EXPECT_EQ(gems().getGemSetID(), 2);
    // A missing body leaves everything as it was.
    gems().setGemInfo(nullptr, nullptr);
    EXPECT_EQ(gems().getGemPutOnInfo().size(), 2u);
}

TEST_F(GemData, SocketsOpenAtTheirLevelReadAtEveryCall) {
    // Socket 4 of the helmet opens at 60; socket 3 of the bracelet at 70.
    client::Player_GetPlayers()->Attribute->Level = 59;
    // The result is the level still required, or 0 when the socket is open. Level 59 gives 60, and
    // level 60 itself gives 0.
    EXPECT_EQ(gems().getGemPosIsOpen(1, 4), 60);
    EXPECT_EQ(gems().getGemPosIsOpen(1, 3), 0);
    EXPECT_EQ(gems().getGemPosIsOpen(10, 3), 70);
    client::Player_GetPlayers()->Attribute->Level = 60;
    EXPECT_EQ(gems().getGemPosIsOpen(1, 4), 0);
    // A socket without its row counts as open.
    EXPECT_EQ(gems().getGemPosIsOpen(11, 1), 0);
}

TEST_F(GemData, SumsAddGemsSetAndKingsAndThePowerWeighsThem) {
    state(1, {{0, {kAtk1, kHp1, 0, kKing1}}, {4, {kAtk1, 0, 0, kKing2}}});
    // Both kAtk1 gems give 30, so code 1 sums to 60. Code 32 is 1200: 500 from kKing1 and 700 from
    // kKing2. The list is ordered by code.
    EXPECT_EQ(gems().getGemBasePro(), (GemAttrList{{1, 60}, {5, 200}, {32, 1200}, {33, 100}, {34, 300}}));
    // Set 1 adds attack and defence percent; no gem carries defence percent.
    EXPECT_EQ(gems().getGemSetPro(), (GemAttrList{{21, 100}, {31, 100}}));
    EXPECT_EQ(gems().getGemAllPro(),
              (GemAttrList{{1, 60}, {5, 200}, {21, 100}, {31, 100}, {32, 1200}, {33, 100}, {34, 300}}));
    // 1.85 x 60 + 0.16 x 200 + 4.8 x (100 + 100) + 3.4 x (1200 + 300) = 111 + 32 + 960 + 5100.
    EXPECT_EQ(gems().getGemTotalFight(), 6203);
    // One position's list leaves the set's attributes out, so codes 21 and 31 are missing. Code 33
    // is listed but carries no weight in the power: 1.85 x 30 + 3.4 x (700 + 300) = 3455.5.
    EXPECT_EQ(gems().getOnePosGemPro(4), (GemAttrList{{1, 30}, {32, 700}, {33, 100}, {34, 300}}));
    EXPECT_EQ(gems().getOenPosGemFight(4), 3456);  // 55.5 + 3400, rounded up
    // The king fields sum under their names; PlayerAddDamagePer reaches neither list nor power.
    EXPECT_EQ(gems().getKingGemPro(), (client::GemKingList{{"CriticalStrikeDamage", 1200},
                                                           {"CriticalStrikeDamageReduce", 300},
                                                           {"PlayerAddDamagePer", 200},
                                                           {"nAddDamageForMonster", 100},
                                                           {"nDamageReducePercentForPlayer", 100}}));
    EXPECT_TRUE(gems().getPlayerIsPutGem());
}

TEST_F(GemData, SetsAreFoundByTheirIdAndSetZeroAddsNothing) {
    ASSERT_NE(gems().getGemSetInfo(3), nullptr);
    EXPECT_EQ(gems().getGemSetInfo(3)->integer("nNum"), 12);
    EXPECT_EQ(gems().getGemSetInfo(99), nullptr);
    // Set 0 stands for no set, so a gem alone brings no set attributes.
    state(0, {{0, {kAtk1, 0, 0, 0}}});
    EXPECT_TRUE(gems().getGemSetPro().empty());
    // A template without a gem row counts as a gem without attributes.
    EXPECT_TRUE(client::CGemData::getGemPro(kSword).empty());
    EXPECT_FALSE(client::gemRowInfo(kSword).bKing);
}

TEST_F(GemData, OneSocketChangesAndAPositionWithoutEntryIsAdded) {
    state(0, {{2, {kAtk1, 0, 0, 0}}});
    one(1, 2, 1, kHp1);
    EXPECT_EQ(gems().getGemOnePutInfo(2), (std::vector<int64_t>{kAtk1, kHp1, 0, 0}));
    EXPECT_EQ(gems().getGemSetID(), 1);
    one(1, 7, 3, kKing1);
    // The new entry for position 7 starts with four empty sockets, and only socket 3 is filled.
    EXPECT_EQ(gems().getGemOnePutInfo(7), (std::vector<int64_t>{0, 0, 0, kKing1}));
    // Out of range: left out whole.
    one(4, 10, 0, kAtk1);
    one(4, 2, 4, kAtk1);
    // Both rejected messages carried set 4. That the id is still 1 shows that the range check
    // comes before anything is stored.
    EXPECT_EQ(gems().getGemSetID(), 1);
    EXPECT_EQ(gems().getGemPutOnInfo().size(), 2u);
}

TEST_F(GemData, TheInlayRequestCarriesTheStoresIdAndNotesTheGem) {
    // The id needs more than 32 bits, so a request that narrowed it would fail the comparison. The
    // gem must be in the bag for its template to be found from that id.
    gemBag({{0x7000000100000005LL, kAtk2, 1, 1}});
    state(3, {});
    client::g_sendMsgGemPutOn(0x7000000100000005LL, 6, 2);
    const auto sent = socket.last<netData::stQueryInlayGem>(client::make_cmd(18, 46));
    EXPECT_EQ(sent.ngemstone64id(), 0x7000000100000005LL);
    EXPECT_EQ(sent.npart(), 6);
    EXPECT_EQ(sent.nindex(), 2);
    EXPECT_EQ(client::gemRequestMemory().templateId, kAtk2);
    // The set id is noted as it stands when the request goes out, here 3 from the state just fed.
    EXPECT_EQ(client::gemRequestMemory().setId, 3);
    EXPECT_EQ(client::gemRequestMemory().position, 6);
    client::g_sendMsgGemCastOff(4, 3);
    const auto off = socket.last<netData::stQueryRemoveGem>(client::make_cmd(18, 47));
    EXPECT_EQ(off.npart(), 4);
    EXPECT_EQ(off.nindex(), 3);
    // A removal overwrites the noted position with its own.
    EXPECT_EQ(client::gemRequestMemory().position, 4);
    // The template of the last inlay stays noted.
    EXPECT_EQ(client::gemRequestMemory().templateId, kAtk2);
}

TEST_F(GemData, RepliesShowTheirMessages) {
    gemBag({{501, kAtk2, 1, 1}});
    // This request notes kAtk2, which is where the success message gets the gem's name.
    client::g_sendMsgGemPutOn(501, 0, 0);
    inlayReply(0);
    EXPECT_EQ(shownText(client::kGemInlaidMsg), "成功镶嵌</F01,20,68-138-202-255,noneF/>二级攻击宝石");
    inlayReply(2);
    removeReply(1);
    // A removal with no noted template names no gem.
    removeReply(0);
    // The refusals have their own messages: code 2 on an inlay shows 155002 and code 1 on a
    // removal shows 156001.
    EXPECT_EQ(shown(), (std::vector<int>{client::kGemInlaidMsg, 155002, 156001, client::kGemRemovedMsg}));
    // Without a noted template the name is left out and the colour falls back to 255 in all four
    // channels.
    EXPECT_EQ(shownText(client::kGemRemovedMsg), "成功卸下</F01,20,255-255-255-255,noneF/>");
}

}  // namespace
