// The warehouse's applicant and distribution lists, the allocation request and its reply,
// and the tips dialog.
#include <gtest/gtest.h>

#include "ClanFixture.h"

namespace {

using namespace client;

// These tags are looked up in the layouts at run time. kApplyRows and kDisRows must name list
// views, because rows() casts what it finds to one.
constexpr int kOneKey = 74902, kApplyRows = 74903, kDisRows = 74802, kDisLeft = 74803;
constexpr int kRowName = 75002, kRowPosition = 75003, kRowValue = 75004, kRowKind = 75005, kRowAlloc = 75006;
constexpr int kTipsText = 75601, kTipsOk = 75602, kTipsCancel = 75603;

// Covers three cases in one reply: a name with a server prefix, a type of 9 that has no text, and
// a record whose nnum is left unset. Names go in through Return_ASC, so a name read back from a
// sent message needs Return_UTF8 before it can be compared.
JiaZuApplyRows applicants() {
    JiaZuApplyRows rows(3);
    rows[0].set_szname(Return_ASC("[S2]老友"));
    rows[0].set_ntype(1);
    rows[0].set_nnum(2);
    rows[1].set_szname(Return_ASC("路人"));
    rows[1].set_ntype(9);
    rows[2].set_szname(Return_ASC("掌门"));
    rows[2].set_ntype(2);
    return rows;
}

class ClanHouseListsTest : public clantest::ClanFixture {
protected:
    // An absent tag, a node that is not a list view and an empty list all give an empty vector, so
    // a test that indexes the result checks its size first.
    std::vector<engine::Widget*> rows(engine::Node* root, int tag) {
        auto* list = dynamic_cast<engine::ListView*>(under(root, tag));
        return list ? list->getItems() : std::vector<engine::Widget*>{};
    }
};

TEST_F(ClanHouseListsTest, ALeaderAllocatesWhileItemsAreLeft) {
    // The applicants' records hold neither position nor the value 77. The screen has to join them
    // to this member list by full name, so "[S2]老友" here must match applicants() exactly, prefix
    // included.
    feedMembers({{clantest::kMe, 4}, {"[S2]老友", 2, true, 77}, {"掌门", 3}});
    engine::Node* root = UI_JiaZu_ApplyList(applicants());
    PushUI(root);
    frames(3);
    EXPECT_TRUE(rows(root, kApplyRows).empty()) << "filled by the first 6-75 only";
    UpdateUI_JiaZu_ApplyList(applicants(), 0);
    frames(4);
    auto list = rows(root, kApplyRows);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(deepText(list[0], kRowName), "老友");
    EXPECT_EQ(deepText(list[0], kRowPosition), "长老");
    EXPECT_EQ(deepText(list[0], kRowValue), "77");
    EXPECT_EQ(deepText(list[1], kRowPosition), "") << "not a member";
    EXPECT_FALSE(deep(list[0], kRowAlloc)->isVisible()) << "nothing left";
    EXPECT_TRUE(under(root, kOneKey)->isVisible());

    // The same screen takes a second update, now with two items left, which brings the row buttons
    // out. The rows are fetched again afterwards instead of using pointers from the earlier fill.
    UpdateUI_JiaZu_ApplyList(applicants(), 2);
    frames(4);
    list = rows(root, kApplyRows);
    EXPECT_EQ(g_getJiaZuItemLeftNum(), 2);
    ASSERT_TRUE(deep(list[0], kRowAlloc)->isVisible());
    EXPECT_FALSE(deep(list[0], kRowKind)->isVisible());
    // The row shows "老友", but the request must carry the full name with its prefix, so the button
    // cannot take the name from the label.
    tap(deep(list[0], kRowAlloc));
    auto sent = socket.last<netData::stQueryAllocCBItem>(make_cmd(6, 71));
    EXPECT_EQ(Return_UTF8(sent.szname()), "[S2]老友");
    EXPECT_FALSE(sent.bonekey());
    tap(under(root, kOneKey));
    sent = socket.last<netData::stQueryAllocCBItem>(make_cmd(6, 71));
    // A request for everyone names nobody: the name is a single space and bonekey is what tells it
    // from a request for one row.
    EXPECT_EQ(sent.szname(), " ");
    EXPECT_TRUE(sent.bonekey());
    CloseUI_JiaZu_ApplyList();
    EXPECT_EQ(g_getJiaZuItemLeftNum(), 0);
}

TEST_F(ClanHouseListsTest, AMemberBelowLeaderGetsNoAllocationControls) {
    feedMembers({{clantest::kMe, 3}, {"掌门", 4}});
    engine::Node* root = UI_JiaZu_ApplyList({});
    PushUI(root);
    // Five items are left, so the hidden controls can only come from position 3 and not from an
    // empty stock.
    UpdateUI_JiaZu_ApplyList(applicants(), 5);
    frames(4);
    EXPECT_FALSE(under(root, kOneKey)->isVisible());
    for (engine::Widget* row : rows(root, kApplyRows)) EXPECT_FALSE(deep(row, kRowAlloc)->isVisible());
}

TEST_F(ClanHouseListsTest, TheDistributionListShowsPiecesKindsAndWhatIsLeft) {
    feedMembers({{clantest::kMe, 4}});
    engine::Node* root = UI_JiaZu_DisList({});
    PushUI(root);
    UpdateUI_JiaZu_DisList(applicants(), 3);
    frames(4);
    const auto list = rows(root, kDisRows);
    ASSERT_EQ(list.size(), 3u);
    // Here the value column shows the record's own nnum of 2, while the applicant list fills the
    // same tag from the member entry.
    EXPECT_EQ(deepText(list[0], kRowValue), "2");
    EXPECT_EQ(deepText(list[0], kRowKind), "族长分配");
    EXPECT_EQ(deepText(list[1], kRowKind), "") << "a kind outside 0 to 3";
    EXPECT_EQ(textOf(root, kDisLeft), "物品当前剩余数量:3");
    EXPECT_EQ(jiaZuAllocKindText(3), "未获取");
}

TEST_F(ClanHouseListsTest, AllocationRepliesAreShownExceptCodeFour) {
    netData::stQueryAllocCBItem reply;
    // Code 4 goes first, while no message has been shown yet; after code 0 the last id would no
    // longer be empty.
    reply.set_thecode(4);
    socket.feed(make_cmd(6, 71), reply);
    EXPECT_EQ(lastMsgId(), std::nullopt);
    reply.set_thecode(0);
    socket.feed(make_cmd(6, 71), reply);
    EXPECT_EQ(lastMsgId(), 160000);
}

TEST_F(ClanHouseListsTest, TheTipsDialogRunsItsFunctionOnOkAndKeepsTheFirstCall) {
    int oks = 0;
    engine::Node* root = UI_JiaZu_ApplyTips("申请需要100贡献", [&] { ++oks; });
    PushUI(root);
    // The second call returns null and its function fails the test if it is ever run, which proves
    // that the open dialog keeps its own text and function.
    EXPECT_EQ(UI_JiaZu_ApplyTips("别的", [] { FAIL(); }), nullptr);
    EXPECT_EQ(textOf(root, kTipsText), "申请需要100贡献");
    tap(under(root, kTipsOk));
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(GetVisibleUI_JiaZu_ApplyTips());
    // Once closed, the dialog can be opened again. Cancel then closes it without running the
    // function, so the count stays at 1.
    root = UI_JiaZu_ApplyTips("再问", [&] { ++oks; });
    PushUI(root);
    tap(under(root, kTipsCancel));
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(GetVisibleUI_JiaZu_ApplyTips());
}

}  // namespace
