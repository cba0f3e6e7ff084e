// Reading received bodies: a body that does not parse is dropped, never half-read.
#include <gtest/gtest.h>

#include "about_package.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Parse.h"
#include "native/SMessage.h"
#include "support/LogCapture.h"

using namespace client;

namespace {

TEST(ParseBody, ReadsWholeBodiesAndDropsBrokenOnes) {
    testsupport::LogCapture log;
    netData::stCretUpdateItem full;
    full.mutable_item()->set_i64itemid(9007199254740993);  // above 2^53: kept exactly
    full.mutable_item()->set_dwcount(5);
    const std::string bytes = full.SerializeAsString();

    netData::stCretUpdateItem out;
    ASSERT_TRUE(parseBody(MSG(make_cmd(3, 2), bytes), out));
    EXPECT_EQ(out.item().i64itemid(), 9007199254740993);

    // An empty body: every field reads its default.
    ASSERT_TRUE(parseBody(native::SMessage(make_cmd(3, 2), ""), out));
    EXPECT_EQ(out.item().i64itemid(), 0);

    // Cut short: the item's id arrived, its count did not. Nothing of it is kept.
    ASSERT_FALSE(parseBody(MSG(make_cmd(3, 2), bytes.substr(0, bytes.size() - 1)), out));
    EXPECT_FALSE(out.has_item());
    EXPECT_EQ(log.count("message 3-2 dropped"), 1);
}

}  // namespace
