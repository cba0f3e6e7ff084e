/*
 * Checks the warehouse messages without a screen: the requests go out with the right command and
 * fields, and the replies come back as notice numbers. Replies are fed in as serialized bodies,
 * and none of them moves an item in the store.
 */
#include <gtest/gtest.h>

#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemsFixture.h"

namespace client {
namespace {

using namespace testsupport;

class WareHouseMsgTest : public ItemsFixture {};

TEST_F(WareHouseMsgTest, RequestsCarryTheirFieldsAndTheBuyHasNoBody) {
    g_senderMsgOpenWareHouse(0);
    // The ids do not fit in 32 bits, so a narrowing anywhere on the way would change the value
    // read back.
    g_sendMsgItemMoveToWH(5000000000LL);
    g_sendMsgItemMoveToBag(5000000001LL);
    g_sendMsgBuyGridWH();
    EXPECT_EQ(socket.commands(), (std::vector<int>{make_cmd(3, 18), make_cmd(3, 12),
                                                   make_cmd(3, 11), make_cmd(3, 36)}));
    const auto open = socket.last<netData::stQueryOpenStore>(make_cmd(3, 18));
    // Opening type 0 has to be written out: the value alone would read as 0 even if the field had
    // been left unset.
    EXPECT_TRUE(open.has_opentype());
    EXPECT_EQ(open.opentype(), 0);
    EXPECT_EQ(socket.last<netData::stCretStorageItem>(make_cmd(3, 12)).i64id(), 5000000000LL);
    EXPECT_EQ(socket.last<netData::stCretGetBackItem>(make_cmd(3, 11)).i64id(), 5000000001LL);
    EXPECT_TRUE(socket.sent().back().body.empty());
}

TEST_F(WareHouseMsgTest, RepliesShowTheirBasePlusCodeAndChangeNothing) {
    update(wire(1, kScroll, LOC.BAG));
    struct Case {
        int b;
        int code;
        std::vector<int> shown;
    };
    // Each reply has its own base: 3-12 with code 5 shows 142000 + 5. Code 0 shows no notice.
    const Case cases[] = {{20, 1, {141001}}, {12, 5, {142005}}, {11, 1, {143001}},
                          {37, 1, {144001}}, {20, 0, {}},       {12, 0, {}},
                          {37, 0, {}}};
    for (const Case& c : cases) {
        // Clears the notices of the case before, so shown() holds only this one's.
        resetSysMsg();
        std::string body;
        if (c.b == 20) {
            netData::stQueryOpenStoreRet m;
            m.set_thecode(c.code);
            body = m.SerializeAsString();
        } else if (c.b == 12) {
            netData::stCretStorageItem m;
            m.set_thecode(c.code);
            body = m.SerializeAsString();
        } else if (c.b == 11) {
            netData::stCretGetBackItem m;
            m.set_thecode(c.code);
            body = m.SerializeAsString();
        } else {
            // The purchase goes out as 3-36, but its reply comes in as 3-37.
            netData::stBuyStorRet m;
            m.set_thecode(c.code);
            body = m.SerializeAsString();
        }
        socket.feed(make_cmd(3, c.b), body);
        EXPECT_EQ(shown(), c.shown) << "3-" << c.b << " code " << c.code;
    }
    // Even 3-12 with code 0 leaves the item in the bag.
    ASSERT_NE(Item_GetItem(1), nullptr);
    EXPECT_EQ(Item_GetItem(1)->btLocation, LOC.BAG);
    EXPECT_EQ(log.count("the warehouse screen does not open"), 1) << "3-20 with 0 opens it";
}

}  // namespace
}  // namespace client
