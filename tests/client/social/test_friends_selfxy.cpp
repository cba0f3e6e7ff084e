// The signature editor: the pending signature follows the input, OK refuses an empty one and
// sends the first 20 characters, the editor stays open until the server accepts.
#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "client/social/FriendsSelfXY.h"
#include "engine/ui/EditBox.h"

using namespace client;

namespace {

// Return_UTF8 turns the sent text back into UTF-8, so it can be compared with the literals here.
class FriendsSelfXYTest : public testsupport::FriendsFixture {
protected:
    // ASSERT_TRUE returns from this helper alone, which is why it must return void; after a failed
    // lookup the calling test still runs on.
    static void typeIn(const std::string& text) {
        auto* box = dynamic_cast<engine::EditBox*>(widget(kFriendsSelfXYInput));
        ASSERT_TRUE(box);
        box->setText(text);
    }
    std::vector<std::string> sentSignatures() const {
        std::vector<std::string> out;
        for (const auto& m : sentOf<netData::stRelationChangeAutograph>(10, 51)) {
            EXPECT_EQ(m.errorsignature(), 0);
            out.push_back(Return_UTF8(m.autograph()));
        }
        return out;
    }
};

TEST_F(FriendsSelfXYTest, OkRefusesAnEmptySignatureAndSendsTheFirstTwentyCharacters) {
    push(UI_Friends_SelfXY(""));
    ASSERT_TRUE(GetVisibleUI_Friends_SelfXY().has_value());
    // A second opening while the editor is visible answers null.
    EXPECT_EQ(UI_Friends_SelfXY("又一次"), nullptr);
    tap(widget(kFriendsSelfXYOk));
    EXPECT_EQ(shown(), std::vector<int>{380045});
    EXPECT_TRUE(sentSignatures().empty());

    const std::string twentyFive = "一二三四五六七八九十一二三四五六七八九十一二三四五";
    typeIn(twentyFive);
    // The pending signature is checked after a frame has run, since setText() alone changes the
    // box.
    frames(1, 1.0f / 60);
    EXPECT_EQ(friendsSelfXYPending(), twentyFive);
    tap(widget(kFriendsSelfXYOk));
    ASSERT_EQ(sentSignatures().size(), 1u);
    // substr() counts bytes: each of these characters takes 3 in UTF-8, so 20 characters are the
    // first 60 of 75 bytes.
    EXPECT_EQ(sentSignatures()[0], twentyFive.substr(0, 20 * 3));
    EXPECT_TRUE(GetVisibleUI_Friends_SelfXY().has_value()) << "open until the server accepts";
    typeIn("");
    frames(1, 1.0f / 60);
    tap(widget(kFriendsSelfXYOk));
    EXPECT_EQ(shown().back(), 380045);

    netData::stRelationChangeAutograph accepted;
    accepted.set_errorsignature(0);
    // The accepted text differs from all that was typed, which shows that the role takes the
    // server's answer and not the box.
    accepted.set_autograph(Return_ASC("服务器的"));
    CallBack_10_51(accepted);
    EXPECT_FALSE(GetVisibleUI_Friends_SelfXY().has_value());
    EXPECT_EQ(role()->szSignature, "服务器的");
}

TEST_F(FriendsSelfXYTest, OkWithoutTypingSendsTheSameSignatureAndCloseSendsNothing) {
    push(UI_Friends_SelfXY("剑</F0,1,0-0-0-1,xF/>"));
    frames(1, 1.0f / 60);
    tap(widget(kFriendsSelfXYOk));
    EXPECT_EQ(sentSignatures(), std::vector<std::string>{"剑</F0,1,0-0-0-1,xF/>"}) << "markup kept";
    tap(widget(kFriendsSelfXYClose));
    EXPECT_FALSE(GetVisibleUI_Friends_SelfXY().has_value());
    // Two more frames run so that a send put off to a later frame would be counted too.
    frames(2, 1.0f / 60);
    EXPECT_EQ(sentSignatures().size(), 1u);
}

}  // namespace
