// Edge cases of single messages: full 64-bit ids, code-page bytes kept, empty bodies read as
// defaults, nested messages reached through their parent.
#include <gtest/gtest.h>

#include "about_login.pb.h"
#include "about_package.pb.h"

// Each test serializes a message, parses the bytes into a second object and checks that one, so a
// value must survive the wire and not just the setter. The first two pass a received value on into
// the next request, which covers two trips.
TEST(MessageEdges, ItemIdAbove2To53KeepsItsExactValueFromBagListToWearRequest) {
    // Doubles near 2^60 lie 256 apart, so a detour through one would give 2^60 + 12288.
    const int64_t id = (int64_t{1} << 60) + 12345;  // not representable as a double
    netData::stCretItems list;
    list.add_items()->set_i64itemid(id);
    netData::stCretItems received;
    ASSERT_TRUE(received.ParseFromString(list.SerializeAsString()));
    netData::stCretWearItem wear;
    wear.set_i64wearid(received.items(0).i64itemid());
    netData::stCretWearItem atServer;
    ASSERT_TRUE(atServer.ParseFromString(wear.SerializeAsString()));
    EXPECT_EQ(atServer.i64wearid(), id);
}

// The byte 0xFF never occurs in UTF-8.
TEST(MessageEdges, RoleNameBytesInTheServerCodePageTravelBackUnchanged) {
    const std::string gbkName = "\xD5\xC5\xC8\xFD\xFF";  // not valid UTF-8
    netData::stUserLoginRet ret;
    ret.add_players()->set_szname(gbkName);
    netData::stUserLoginRet got;
    ASSERT_TRUE(got.ParseFromString(ret.SerializeAsString()));
    netData::stUserSelPlayer choose;
    choose.set_szname(got.players(0).szname());
    netData::stUserSelPlayer atServer;
    ASSERT_TRUE(atServer.ParseFromString(choose.SerializeAsString()));
    EXPECT_EQ(atServer.szname(), gbkName);
}

// Parsing fails when a required field is missing, so success on zero bytes also shows there is
// none.
TEST(MessageEdges, EmptyBodyReadsDefaultsAndAbsentNestedReadsEmpty) {
    netData::stCretUpdateItem upd;
    ASSERT_TRUE(upd.ParseFromString(""));
    EXPECT_FALSE(upd.has_item());
    EXPECT_EQ(upd.item().i64itemid(), 0);
    netData::stUserLoginRet ret;
    ASSERT_TRUE(ret.ParseFromString(""));
    EXPECT_EQ(ret.nerrorcode(), 0);
    EXPECT_EQ(ret.players_size(), 0);
}

TEST(MessageEdges, NestedTokenIsFilledThroughItsParent) {
    netData::stUserReLoginGameSvr relogin;
    relogin.mutable_token()->set_createtime(7);
    // Above 2147483647, the signed 32-bit maximum.
    relogin.mutable_token()->set_dwtmpid(4000000000u);
    netData::stUserReLoginGameSvr got;
    ASSERT_TRUE(got.ParseFromString(relogin.SerializeAsString()));
    EXPECT_EQ(got.token().createtime(), 7);
    EXPECT_EQ(got.token().dwtmpid(), 4000000000u);
    EXPECT_FALSE(got.has_dwuseronlyid());
}
