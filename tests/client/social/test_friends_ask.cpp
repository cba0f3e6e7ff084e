// The confirm with its do-not-ask-again toggle: a ticked kind acts at once from then on (OK or
// cancel), a second tick clears it, kinds stay apart (a number and a text alike), and a
// question asked while one is open is dropped.
#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "client/social/FriendsAsk.h"

using namespace client;

namespace {

class FriendsAskTest : public testsupport::FriendsFixture {
protected:
    void ask(const FriendsAskKind& kind, int value) {
        push(UI_Friends_Ask("问题", [this, value] { ran.push_back(value); }, kind));
    }
    static bool open() { return GetVisibleUI_Friends_Ask().has_value(); }
    static bool ticked() { return widget(kFriendsAskTick) && widget(kFriendsAskTick)->isVisible(); }
    std::vector<int> ran;
};

TEST_F(FriendsAskTest, ATickedKindActsAtOnceWhetherOkOrCancelClosedIt) {
    ask(int64_t{1}, 1);
    ASSERT_TRUE(open());
    EXPECT_FALSE(ticked());
    tap(widget(kFriendsAskBox));
    EXPECT_TRUE(ticked());
    EXPECT_TRUE(friendsAskSkips(int64_t{1})) << "the flag changes at once";
    tap(widget(kFriendsAskOk));
    EXPECT_FALSE(open());
    EXPECT_EQ(ran, std::vector<int>{1});
    ask(int64_t{1}, 2);
    EXPECT_FALSE(open());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    ask(std::string("YHFLY"), 3);
    tap(widget(kFriendsAskBox));
    tap(widget(kFriendsAskCancel));
    EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "cancel runs nothing";
    ask(std::string("YHFLY"), 4);
    EXPECT_EQ(ran.back(), 4);

    for (const FriendsAskKind& other : {FriendsAskKind(int64_t{2}), FriendsAskKind(std::string("1"))}) {
        ask(other, 5);
        EXPECT_TRUE(open()) << "kind 1's flag is its own";
        CloseUI_Friends_Ask();
    }
}

TEST_F(FriendsAskTest, ASecondTickClearsTheFlagAndAQuestionWhileOpenIsDropped) {
    ask(int64_t{2}, 1);
    tap(widget(kFriendsAskBox));
    tap(widget(kFriendsAskBox));
    EXPECT_FALSE(ticked());
    EXPECT_FALSE(friendsAskSkips(int64_t{2}));
    ask(int64_t{7}, 2);
    tap(widget(kFriendsAskOk));
    EXPECT_EQ(ran, std::vector<int>{1}) << "the open dialog kept its own action";
    ask(int64_t{2}, 3);
    EXPECT_TRUE(open());
}

}  // namespace
