// The clan log: its request at each opening, the order of the events (time, then the
// transliterated names, the unnamed last), the rows, the answers kept while closed and the
// buttons.
#include <gtest/gtest.h>

#include <regex>

#include "ClanFixture.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuList.h"
#include "client/clan/JiaZuRiZhi.h"

namespace {

using namespace client;

// Tags of the window's own nodes, looked up under root_. The four buttons among them are tapped in
// the last test.
constexpr int kList = 74102, kClose = 74103, kInfo = 74104, kMembers = 74105, kListButton = 74108;
// Tags inside one log row. They repeat from row to row, so they have to be read through an element
// of rows(), not from root_.
constexpr int kDay = 74121, kText = 74122, kName = 74123, kLevel = 74124;
// 2024-03-01 10:00 and 10:05 UTC; the same local day in any zone within a few hours of UTC.
constexpr int kTen = 1709287200, kTenFive = kTen + 300;

// Events go in through answer() and are checked twice: names() reads the stored data, which exists
// without a window, and rows() reads the widgets under root_, which need an open one.
class ClanLogTest : public clantest::ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        // Both layout files must yield exactly two layouts. A failed ASSERT leaves SetUp before
        // the handler is bound, and gtest then skips the test body.
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/clan_log.json"), 2);
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/clan_list.json"), 2);
        // Ties message 6-119 to its handler, so that events fed to the socket reach the log.
        bindMsg(6, 119, CallBack_6_119);
    }
    // Overwrites root_ with whatever the call returns, which is null while the log is already
    // open. A test that checks a second opening therefore calls UI_JiaZu_RiZhi directly and keeps
    // its root_.
    engine::Node* open() {
        root_ = UI_JiaZu_RiZhi();
        if (root_) PushUI(root_);
        frames(2);
        return root_;
    }
    // Takes tuples of time, text and name, and gives the events level 33. An empty vector still
    // sends a message, one without events.
    void answer(const std::vector<std::tuple<int, std::string, std::string>>& events) {
        netData::stCertSendClanEventsMsgRet msg;
        for (const auto& [time, text, name] : events) {
            netData::stClanEvents2Player* e = msg.add_msg();
            e->set_time(time);
            e->set_szmsg(Return_ASC(text));
            e->set_name(Return_ASC(name));
            e->set_nlevel(33);
        }
        socket.feed(make_cmd(6, 119), msg);
        frames(10);
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const JiaZu_RiZhi_Data& r : jiaZuRiZhiRows()) out.push_back(r.name);
        return out;
    }
    // Gives an empty vector for a list without items and also when no ListView is found under
    // root_.
    std::vector<engine::Widget*> rows() {
        auto* list = dynamic_cast<engine::ListView*>(under(root_, kList));
        return list ? list->getItems() : std::vector<engine::Widget*>{};
    }
    engine::Node* root_ = nullptr;
};

TEST_F(ClanLogTest, EachOpeningAsksOnceAndTheRowsShowNewestFirst) {
    open();
    EXPECT_EQ(socket.count(make_cmd(6, 125)), 1);
    // A second call while the log is open returns null and sends nothing, so the request count
    // stays at 1.
    EXPECT_FALSE(UI_JiaZu_RiZhi());
    EXPECT_EQ(socket.count(make_cmd(6, 125)), 1);
    // The older event is sent first, so finding 李四 (10:05) in row 0 shows that the rows were
    // reordered.
    answer({{kTen, "王五加入了家族", "王五"}, {kTenFive, "<捐献>了金币", "李四"}});
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(deepText(rows()[0], kName), "李四");
    EXPECT_EQ(deepText(rows()[0], kText), "＜捐献＞了金币") << "escaped: the server's text is not markup";
    EXPECT_EQ(deepText(rows()[0], kLevel), "等级:33");
    EXPECT_EQ(deepText(rows()[0], kDay), clanLogDay(kTenFive));
    // The events are five minutes apart and share a day. The second row still prints its day
    // instead of leaving it out.
    EXPECT_EQ(deepText(rows()[1], kDay), deepText(rows()[0], kDay));
    EXPECT_TRUE(std::regex_match(clanLogDay(kTen), std::regex(R"(\d{4}-\d{2}-\d{2})")));
}

TEST_F(ClanLogTest, EqualTimesGoByTransliterationWithTheUnnamedLastInTheirOrder) {
    // Traced: e is newest and leads. At 10:00 the names abc, li si, wang wu give f, c, a. The
    // unnamed b and d follow in the order they came in.
    std::vector<JiaZu_RiZhi_Data> log = {{kTen, "a", "王五", 1}, {kTen, "b", "", 1},   {kTen, "c", "李四", 1},
                                         {kTen, "d", "", 2},     {kTenFive, "e", "zz", 1}, {kTen, "f", "abc", 1}};
    sortClanLog(log);
    std::vector<std::string> order;
    for (const auto& r : log) order.push_back(r.szMSG);
    EXPECT_EQ(order, (std::vector<std::string>{"e", "f", "c", "a", "b", "d"}));
}

TEST_F(ClanLogTest, AnswersReplaceTheListOnlyWithEventsAndDrawOnlyWhileOpen) {
    answer({{kTen, "x", "甲"}, {kTen, "y", "乙"}, {kTen, "z", "丙"}});
    EXPECT_EQ(jiaZuRiZhiRows().size(), 3u) << "kept while closed";
    open();
    EXPECT_TRUE(rows().empty()) << "nothing drawn until the answer";
    answer({{kTenFive, "y", "王五"}, {kTen, "x", "李四"}});
    // Two names are left of the earlier three, so an answer replaces the list and does not add to
    // it. 王五 leads by its later time although 李四 comes first by transliteration: time outranks the
    // name.
    EXPECT_EQ(names(), (std::vector<std::string>{"王五", "李四"}));
    // An answer without events leaves both the stored list and the drawn rows as they were.
    answer({});
    EXPECT_EQ(names(), (std::vector<std::string>{"王五", "李四"}));
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(ClanLogTest, AReadOfAnswersDrawsTheLastSortedAndAClosedLogDrawsNothing) {
    open();
    // Events built here share time and text, so the name alone decides their order.
    auto message = [](const std::vector<std::string>& names) {
        netData::stCertSendClanEventsMsgRet msg;
        for (const std::string& name : names) {
            netData::stClanEvents2Player* e = msg.add_msg();
            e->set_time(kTen);
            e->set_szmsg(Return_ASC("捐献"));
            e->set_name(Return_ASC(name));
        }
        return msg;
    };
    // Both answers arrive before any frame runs. They hold three events each, so the size cannot
    // tell which one was kept; the names can. The repeated 王五 must stay as two rows.
    socket.feed(make_cmd(6, 119), message({"甲", "乙", "丙"}));
    socket.feed(make_cmd(6, 119), message({"王五", "李四", "王五"}));
    frames(10);
    EXPECT_EQ(names(), (std::vector<std::string>{"李四", "王五", "王五"}));
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(deepText(rows()[0], kName), "李四");
    EXPECT_EQ(deepText(rows()[2], kName), "王五");
    // Calls the handler directly and closes without a frame in between, so the log closes before
    // this answer could be drawn in a frame.
    CallBack_6_119(message({"甲"}));
    CloseUI_JiaZu_RiZhi();
    open();
    EXPECT_TRUE(rows().empty()) << "the answer before the closing is not drawn into the next opening";
}

TEST_F(ClanLogTest, TheButtonsCloseOrStayAsTheirScreensOpen) {
    open();
    tap(under(root_, kListButton));
    EXPECT_TRUE(GetVisibleUI_JiaZu_Show());
    // The list button leaves the log open behind the list, so root_ stays usable for the next tap.
    // The info and member buttons close the log, and open() must fetch a new root_ after them.
    EXPECT_TRUE(GetVisibleUI_JiaZu_RiZhi());
    CloseUI_JiaZu_Show();
    tap(under(root_, kInfo));
    EXPECT_EQ(socket.count(make_cmd(6, 28)), 1);
    EXPECT_TRUE(getJiaZuInfoNode());
    EXPECT_FALSE(GetVisibleUI_JiaZu_RiZhi());
    CloseUI_JiaZu_Info();
    open();
    tap(under(root_, kMembers));
    EXPECT_TRUE(getJiaZuMenberNode());
    EXPECT_FALSE(GetVisibleUI_JiaZu_RiZhi());
    open();
    tap(under(root_, kClose));
    EXPECT_FALSE(GetVisibleUI_JiaZu_RiZhi());
    // One request for each of the three open() calls above; the taps add none.
    EXPECT_EQ(socket.count(make_cmd(6, 125)), 3);
}

}  // namespace
