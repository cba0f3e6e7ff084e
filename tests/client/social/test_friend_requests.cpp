// Finding players and asking them as friends: the search and its answers, the requested mark
// and its withdrawal; the requests of others: the queue, the badge, answering one, all or
// automatically.
#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "client/kit/RichTextSafety.h"
#include "client/social/FriendsApply.h"
#include "client/social/FriendsSearch.h"
#include "client/social/Relations.h"
#include "client/social/SocialCalls.h"
#include "client/support/LaidText.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Drives the search window by hand: the helpers build the server's answers, the tests pass them
// straight to the callbacks, and what the client sent is read back with sentOf by its two call
// numbers.
class FriendSearchTest : public testsupport::FriendsFixture {
protected:
    engine::Node* open() {
        engine::Node* root = UI_Friends_Search();
        push(root);
        return root;
    }
    // Every field follows from the name's position counted from 1, so expected values can be
    // worked out: the second name gets id 0x200000002, sex 0, level 32 and score 2000. The same
    // name at another position gets another id.
    static netData::stRelationSearchFriendRet found(int error, const std::vector<std::string>& names) {
        netData::stRelationSearchFriendRet m;
        m.set__errortype(error);
        int n = 0;
        for (const std::string& name : names) {
            netData::stFindResult* r = m.add_results();
            r->set_szname(Return_ASC(name));
            r->set_dwonlyid(0x200000000ULL + static_cast<uint64_t>(++n));
            r->set_btsex(n % 2);
            r->set_dwlevel(30 + n);
            r->set_dwcombatscore(1000 * n);
        }
        return m;
    }
    static netData::stRelationAddAnswerQueryRet answer(int code, const std::string& name) {
        netData::stRelationAddAnswerQueryRet m;
        m.set_bterrorcode(code);
        m.set_szname(Return_ASC(name));
        return m;
    }
    // Rows count from 1 while friendsSearchResults() counts from 0: row 2 shows results[1].
    static engine::Node* rowPart(int index, int tag) {
        return FindWidByTag(UI_Friends_add_Items(index, false), tag, kFriendsSearchRowLayout);
    }
    // Also checks that each search carries id 0, so a search goes by name alone. The list holds
    // the searches sent since the test began, oldest first.
    std::vector<std::string> searchedNames() const {
        std::vector<std::string> out;
        for (const auto& m : sentOf<netData::stRelationSearchFriend>(10, 12)) {
            EXPECT_EQ(m.dwonlyid(), 0u);
            out.push_back(Return_UTF8(m.szname()));
        }
        return out;
    }
};

TEST_F(FriendSearchTest, TheButtonsSendTheWholeInputOrAnEmptyNameAndAnEmptyInputSendsNothing) {
    ASSERT_TRUE(open());
    EXPECT_EQ(UI_Friends_Search(), nullptr) << "nothing while open";
    auto* input = dynamic_cast<engine::EditBox*>(widget(kFriendsSearchInput));
    ASSERT_TRUE(input);
    tap(widget(kFriendsSearchButton));
    EXPECT_EQ(shown(), std::vector<int>{380055});
    EXPECT_EQ(sentCount(10, 12), 0u);
    // The outer and the inner spaces must reach the server untouched; nothing is trimmed on the
    // way.
    input->setText(" 张 三 ");
    tap(widget(kFriendsSearchButton));
    // This button sends an empty name although text was put into the input just before.
    tap(widget(kFriendsSearchAll));
    EXPECT_EQ(searchedNames(), (std::vector<std::string>{" 张 三 ", ""}));
}

TEST_F(FriendSearchTest, AnswersFillTheListOnlyWhileOpenAndAnErrorCodeShowsItsMessage) {
    CallBack_10_13(found(0, {"甲"}));
    EXPECT_TRUE(friendsSearchResults().empty()) << "ignored while closed";
    ASSERT_TRUE(open());
    // Code 2 still fills the list, as code 0 does further down; code 1 is the one that shows a
    // message instead.
    CallBack_10_13(found(2, {"甲", "乙", "丙"}));
    frames(5);
    ASSERT_EQ(friendsSearchResults().size(), 3u);
    EXPECT_EQ(friendsSearchResults()[1].szName, "乙");
    EXPECT_EQ(friendsSearchResults()[1].dwOnlyId, 0x200000002ULL);
    // The second result has level 30 + 2 = 32 and score 1000 * 2 = 2000. The line break leaves no
    // character in the joined words, so the score follows the level directly.
    EXPECT_EQ(RichText_Unescape(testsupport::laidWords(rowPart(2, kFriendsSearchRowText))),
              "乙 LV:32战斗力: 2000")
        << "the score on its own line";
    // Sex is the position modulo 2: row 1 has 1 and row 2 has 0, which covers both icons.
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(rowPart(1, kFriendsSearchRowSex))->getFile(), kFriendSexIcon1);
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(rowPart(2, kFriendsSearchRowSex))->getFile(), kFriendSexIconOther);
    // The name in this answer must not land in the list: the error empties the results, and 丁 is
    // not taken in.
    CallBack_10_13(found(1, {"丁"}));
    EXPECT_EQ(shown(), std::vector<int>{99001});
    EXPECT_TRUE(friendsSearchResults().empty());
    EXPECT_TRUE(UI_Friends_add_Items(1, false)) << "the rows on screen stay until the next rebuild";
    CloseUI_Friends_Search();
    ASSERT_TRUE(open());
    EXPECT_TRUE(friendsSearchResults().empty()) << "each opening starts empty";
}

// The mark is kept by name, apart from the results. Asking sets it, each new answer reads it into
// hadAdd, and a 10-7 answer with code 6 takes it away while code 0 leaves it.
TEST_F(FriendSearchTest, AskingFromARowMarksTheNameUntilTheServerCallsTheRequestOff) {
    ASSERT_TRUE(open());
    CallBack_10_13(found(0, {"甲", "乙"}));
    frames(5);
    EXPECT_TRUE(rowPart(2, kFriendsSearchRowAdd)->isVisible());
    tap(rowPart(2, kFriendsSearchRowAdd));
    const auto adds = sentOf<netData::stRelationAdd>(10, 3);
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].bttype(), LIST_FRIEND);
    EXPECT_EQ(Return_UTF8(adds[0].szname()), "乙");
    EXPECT_EQ(adds[0].dwonlyid(), 0x200000002ULL);
    EXPECT_EQ(adds[0].btpop(), 0);
    // The row swaps its add button for the done mark when it is redrawn, so some frames must pass
    // first.
    frames(5);
    EXPECT_FALSE(rowPart(2, kFriendsSearchRowAdd)->isVisible());
    EXPECT_TRUE(rowPart(2, kFriendsSearchRowDone)->isVisible());
    EXPECT_FALSE(rowPart(1, kFriendsSearchRowDone)->isVisible());

    // Goes through the asking function directly with another list type, which must leave the set
    // of marked names alone.
    Applay_Add_Relationship("甲", 0, LIST_BLOCK);
    EXPECT_FALSE(friendsRequestedNames().contains("甲")) << "only friend requests are marked";

    // 乙 now stands first and so carries id 0x200000001 instead of the 0x200000002 it was asked
    // with. The mark is still found, because it is matched by name and not by id.
    CallBack_10_13(found(0, {"乙"}));
    EXPECT_TRUE(friendsSearchResults()[0].hadAdd) << "the mark lasts into later searches";
    CallBack_10_7(answer(0, "乙"));
    EXPECT_TRUE(friendsRequestedNames().contains("乙"));
    CallBack_10_7(answer(6, "乙"));
    // The message shown is 65000 plus the answer's code: 65000 for code 0, 65006 for code 6.
    EXPECT_EQ(shown(), (std::vector<int>{65000, 65006}));
    // A fresh answer is needed here, so that hadAdd is worked out from the names still marked.
    CallBack_10_13(found(0, {"乙"}));
    EXPECT_FALSE(friendsSearchResults()[0].hadAdd);
}

using FriendRequestTest = testsupport::FriendsFixture;

TEST_F(FriendRequestTest, RequestsQueueOncePerNameAndAcceptAllAnswersThemInOrder) {
    for (const char* name : {"甲", "乙", "丙", "乙"}) CallBack_10_5(request(name));
    EXPECT_EQ(badges, (std::vector<int>{1, 2, 3})) << "a name already queued changes nothing";
    CallBack_10_5(request("丁", LIST_BLOCK));
    EXPECT_EQ(friendsApplyQueue().size(), 4u) << "queued but not counted";
    // Still three reports: a request of another type does not even repeat the old number to the
    // badge.
    EXPECT_EQ(badges.size(), 3u);

    engine::Node* root = UI_Friends_ApplyWd();
    ASSERT_TRUE(root);
    push(root);
    frames(5);
    auto* name = dynamic_cast<engine::Text*>(
        FindWidByTag(UI_Friends_ApplyWd_Items(2, false), kFriendsApplyRowName, kFriendsApplyRowLayout));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getString(), "乙");
    tap(widget(kFriendsApplyAcceptAll));
    // Arrival order, with 乙 answered once although it asked twice, and 丁 included although the
    // badge did not count it.
    EXPECT_EQ(answers(), (std::vector<std::pair<std::string, bool>>{
                             {"甲", true}, {"乙", true}, {"丙", true}, {"丁", true}}));
    const auto sent = sentOf<netData::stRelationAddAnswerQuery>(10, 6);
    EXPECT_EQ(sent[3].type(), LIST_BLOCK) << "answered with its own type";
    // Relies on request() giving the same id whenever it is called with the same name.
    EXPECT_EQ(sent[0].dwonlyid(), request("甲").dwonlyid());
    EXPECT_TRUE(friendsApplyQueue().empty());
    EXPECT_EQ(badges.back(), 0);
    EXPECT_TRUE(GetVisibleUI_Friends_ApplyWd().has_value()) << "the window stays open";
}

TEST_F(FriendRequestTest, AnsweringOneKeepsTheOthersInOrderAndRefuseAllCloses) {
    for (const char* name : {"甲", "乙", "丙"}) CallBack_10_5(request(name));
    push(UI_Friends_ApplyWd());
    frames(5);
    // Row 2 is 乙, the middle one, so a removal that disturbed the order or took a neighbour would
    // show in the two names left.
    tap(FindWidByTag(UI_Friends_ApplyWd_Items(2, false), kFriendsApplyRowAccept, kFriendsApplyRowLayout));
    ASSERT_EQ(friendsApplyQueue().size(), 2u);
    EXPECT_EQ(friendsApplyQueue()[0].szInvitorName, "甲");
    EXPECT_EQ(friendsApplyQueue()[1].szInvitorName, "丙");
    EXPECT_EQ(badges.back(), 2);
    // Refusing by name looks the name up in the queue first. The one answer counted below is the
    // earlier acceptance of 乙.
    Refuse_AddFriends_formList("无此人");
    EXPECT_EQ(answers().size(), 1u) << "a name not queued is not answered";
    tap(widget(kFriendsApplyRefuseAll));
    // The answers add up over the test: the single acceptance comes first, then the refusals in
    // queue order.
    EXPECT_EQ(answers(), (std::vector<std::pair<std::string, bool>>{{"乙", true}, {"甲", false}, {"丙", false}}));
    EXPECT_FALSE(GetVisibleUI_Friends_ApplyWd().has_value());
    EXPECT_EQ(badges.back(), 0);
}

// Auto-accept acts at three moments: when it is ticked, when a request arrives and when the window
// is opened. It works without the window too.
TEST_F(FriendRequestTest, AutoAcceptAnswersTheQueueTheNewcomersAndEveryOpening) {
    for (const char* name : {"甲", "乙"}) CallBack_10_5(request(name));
    push(UI_Friends_ApplyWd());
    tap(widget(kFriendsApplyAuto));
    EXPECT_TRUE(friendsApplyAutoAccept());
    EXPECT_TRUE(widget(kFriendsApplyAutoTick)->isVisible());
    // Ticking answers the two waiting requests at once, with no further tap.
    EXPECT_EQ(answers().size(), 2u);
    CallBack_10_5(request("丙"));
    EXPECT_EQ(answers().back(), (std::pair<std::string, bool>{"丙", true}));
    EXPECT_TRUE(friendsApplyQueue().empty());
    EXPECT_TRUE(GetVisibleUI_Friends_ApplyWd().has_value()) << "an open window stays open, empty";

    tap(widget(kFriendsApplyClose));
    EXPECT_FALSE(GetVisibleUI_Friends_ApplyWd().has_value());
    CallBack_10_5(request("丁"));
    // Two from the queue, 丙 with the window open and 丁 with it closed make four.
    EXPECT_EQ(answers().size(), 4u);
    EXPECT_FALSE(GetVisibleUI_Friends_ApplyWd().has_value()) << "a closed window stays closed";
    EXPECT_EQ(badges.back(), 0);
    EXPECT_EQ(UI_Friends_ApplyWd(), nullptr) << "opening with auto-accept on closes at once";
    EXPECT_FALSE(GetVisibleUI_Friends_ApplyWd().has_value());
}

}  // namespace
