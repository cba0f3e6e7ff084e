// The server-scripted NPC menu: a 9-5 document opens the window with its content, buttons and
// input box; options close, send 9-15 or both; a second menu refreshes the same window and
// keeps the typed text; documents that are malformed, oversized or not menus leave an open
// window as it was.
#include <gtest/gtest.h>

#include <string>

#include "about_quest.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "client/support/FrameFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

// The three options cover the ways an option can act: the first closes and sends, the second sends
// and stays open, the third closes without sending. The second is written with single quotes so
// that both quoting styles are parsed in one document.
constexpr const char* kThree =
    R"xml(<dialog type="-1"><c>今日可领</c><m>
         <o t="f" p="take(1)" v="领取"/>
         <o t='s' p='look(2)' v='查看'/>
         <o t="f" p="close()" v="离开"/>
       </m></dialog>)xml";

class ScriptedMenuTest : public testsupport::FrameFixture {
protected:
    // The director is reset before a scene is created and run, so no window from an earlier test
    // is left in it. The manager's instance is fetched for its effect alone, so that it exists
    // before the first 9-5 is fed.
    void SetUp() override {
        FrameFixture::SetUp();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        ChuangJiaBaoManager::get_instance();
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        FrameFixture::TearDown();
    }
    // A 9-5 with the document in the server's code page.
    void menu(const std::string& utf8) {
        netData::stQuestDialog d;
        d.set_menu(Return_ASC(utf8));
        socket.feed(make_cmd(9, 5), d);
    }
    static ChuangJiaBaoManager& manager() { return ChuangJiaBaoManager::get_instance(); }
    static ChuangJiaBaoLayer* window() { return manager().dialog(); }
    // Taps the middle of a node through the input system, not by calling its callback, so a node
    // that is covered or cannot be touched would fail the test.
    static void tap(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        engine::input().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    netData::stQuestCallFunc sent() const {
        return socket.last<netData::stQuestCallFunc>(make_cmd(9, 15));
    }
};

TEST_F(ScriptedMenuTest, AMenuOpensItsWindowPlacedForItsOptions) {
    menu(kThree);
    ChuangJiaBaoLayer* w = window();
    ASSERT_NE(w, nullptr);
    const engine::Size size = engine::visibleSize();
    EXPECT_EQ(w->content()->getString(), "今日可领");
    EXPECT_EQ(w->content()->getPosition(), (engine::Vec2{size.width / 2, size.height / 2 + 200}));
    for (int i = 1; i <= 3; ++i) {
        ASSERT_NE(w->option(i), nullptr) << i;
        // The corner at (0, 0) plus half the height is the option's centre. Centres start from 120
        // above the middle of the screen and drop 28 per option: +92, +64 and +36 for the three
        // here. The tolerance absorbs rounding in the transform.
        EXPECT_NEAR(w->option(i)->convertToWorldSpace({0, 0}).y +
                        w->option(i)->getContentSize().height / 2,
                    size.height / 2 + 120 - 28 * i, 0.01)
            << i;
    }
    EXPECT_EQ(w->option(2)->getString(), "查看") << "single-quoted values read the same";
    EXPECT_EQ(w->option(4), nullptr);
    // The input box follows the last option: three options take 84, then comes a gap of 50, so it
    // sits at 120 - 84 - 50 = 14 below the middle.
    EXPECT_EQ(w->input()->getPosition(), (engine::Vec2{size.width / 2, size.height / 2 + 120 - 84 - 50}));
    EXPECT_EQ(w->backdrop()->getOpacity(), 127);
}

TEST_F(ScriptedMenuTest, OptionsCloseSendOrBoth) {
    menu(kThree);
    window()->input()->setText("三号");
    tap(window()->option(2));
    ASSERT_EQ(socket.count(make_cmd(9, 15)), 1);
    EXPECT_EQ(sent().funcname(), "look(2)");
    EXPECT_EQ(sent().szinput(), "三号") << "the typed text goes out as it is";
    ASSERT_NE(window(), nullptr) << "any t but \"f\" keeps the window";

    // This option has t="f" and a real call, so the request must still go out although the window
    // closes with the same tap.
    tap(window()->option(1));
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(sent().funcname(), "take(1)");

    menu(kThree);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->input()->getText(), "") << "a new window, a new input box";
    tap(window()->option(3));
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(9, 15)), 2) << "close() is the client's own";
    // An item with an empty call sends nothing, so the count stays at the two requests made by
    // options 2 and 1.
    manager().on_click_item(7, "");
    EXPECT_EQ(socket.count(make_cmd(9, 15)), 2);
}

TEST_F(ScriptedMenuTest, ASecondMenuRefreshesTheWindowKeepingTheTypedText) {
    menu(kThree);
    ChuangJiaBaoLayer* w = window();
    w->input()->setText("abc");
    menu(R"xml(<dialog type="-1"><c>第二页</c><m><o t="s" p="next()" v="下一步"/></m></dialog>)xml");
    // The same pointer proves that the window was refreshed and not rebuilt, which is what lets
    // the typed text survive.
    ASSERT_EQ(window(), w);
    EXPECT_EQ(w->content()->getString(), "第二页");
    EXPECT_EQ(w->option(2), nullptr);
    EXPECT_EQ(w->input()->getText(), "abc");
    const engine::Size size = engine::visibleSize();
    // With one option the box moves up to 120 - 28 - 50 = 42 above the middle, so the layout is
    // worked out again on a refresh.
    EXPECT_EQ(w->input()->getPosition().y, size.height / 2 + 120 - 28 - 50);

    menu(R"xml(<dialog type="-1"><c></c><m></m></dialog>)xml");
    EXPECT_EQ(w->content()->getString(), "");
    EXPECT_EQ(w->option(1), nullptr);
    // Without options the starting offset of 120 is dropped as well: the box is 50 below the
    // middle, not 70 above it as the formula with zero options would give.
    EXPECT_EQ(w->input()->getPosition().y, size.height / 2 - 50) << "no options";

    menu(R"xml(<dialog type="-1"><c>x</c><m><o t="s" p="a()"/></m></dialog>)xml");
    ASSERT_NE(w->option(1), nullptr);
    EXPECT_EQ(w->option(1)->getString(), "") << "an option without a label shows empty";
}

TEST_F(ScriptedMenuTest, BadOrOtherDocumentsLeaveTheWindowAsItWas) {
    menu(kThree);
    ChuangJiaBaoLayer* w = window();
    // Three well-formed documents that are too large in different ways: 33 options, a label of 257
    // characters and a content of 70000. The test shows that these sizes are refused, not where
    // the exact limits lie.
    std::string many = R"xml(<dialog type="-1"><c>x</c><m>)xml";
    for (int i = 0; i < 33; ++i) many += R"xml(<o t="s" p="a()" v="b"/>)xml";
    many += "</m></dialog>";
    const std::string longLabel = R"xml(<dialog type="-1"><c>x</c><m><o t="s" p="a()" v=")xml" +
                                  std::string(257, 'x') + R"xml("/></m></dialog>)xml";
    const std::string big = R"xml(<dialog type="-1"><c>)xml" + std::string(70000, 'x') + "</c></dialog>";
    // In order: a wrong end tag, a document cut short, text before the root, an unknown type, no
    // type at all, and a type 1 document. The last one is valid but is an offer and not a menu.
    const char* bad[] = {
        R"xml(<dialog type="-1"><c>x</b><m></m></dialog>)xml",
        R"xml(<dialog type="-1"><c>x</c><m>)xml",
        R"xml(text<dialog type="-1"><c>x</c></dialog>)xml",
        R"xml(<dialog type="2"><c>x</c></dialog>)xml",
        R"xml(<dialog><c>x</c></dialog>)xml",
        R"xml(<dialog type="1"><a/><b><q t="t" p="p" v="v"/><r name="n" qd="q" en="e" al="a"/></b></dialog>)xml",
    };
    for (const std::string& doc : {many, longLabel, big}) menu(doc);
    for (const char* doc : bad) menu(doc);
    ASSERT_EQ(window(), w);
    EXPECT_EQ(manager().data().options.size(), 3U);
    EXPECT_EQ(w->content()->getString(), "今日可领");
    // The type 1 document is taken in as the mission offer, its q attributes first and then those
    // of r, while the open menu keeps its own data. The two kinds must not share storage.
    EXPECT_EQ(manager().getMissionData(), (ChuangJiaBaoOffer{"t", "p", "v", "n", "q", "e", "a"}));
    tap(w->option(2));
    EXPECT_EQ(sent().funcname(), "look(2)") << "the options still act";
    // This is a lower bound and not an exact count, since nine documents were fed and the offer
    // among them is accepted.
    EXPECT_GE(log.count("dropped"), 5);
}

}  // namespace
