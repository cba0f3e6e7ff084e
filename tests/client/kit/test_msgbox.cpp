// The four message box styles on their layouts: result codes, the check box, the click sound,
// closing before the callback, replacement by a newer box, text width and alignment; and the
// bag-full prompt built on style 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/hud/Settings.h"
#include "client/items/BagFullPrompt.h"
#include "client/items/ItemScreens.h"
#include "client/kit/MsgBox.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/support/FrameFixture.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

// Ends in a slash, since the file names are appended to it directly.
const std::string kRes = std::string(CLIENT_SOURCE_DIR) + "/res/";

// The type is not the style number throughout: type 3 (row 1003) opens style 4 and type 4 (row
// 1004) opens style 3, while 1 and 2 match. The cases below pair ids with styles accordingly.
const char* const kRows = R"({
  "1001": {"CONTENT": "one", "ENUM_TIPS_TYPE": 1, "ROW_WIDTH": 300, "ALIGN": 1},
  "1002": {"CONTENT": "two", "ENUM_TIPS_TYPE": 2, "ROW_WIDTH": 200, "ALIGN": 1},
  "1003": {"CONTENT": "three", "ENUM_TIPS_TYPE": 3, "ROW_WIDTH": 300},
  "1004": {"CONTENT": "four", "ENUM_TIPS_TYPE": 4, "ROW_WIDTH": 300}
})";

// A bag window layout of one root record, standing in for the bag screen's own.
const char* const kBagLayout = R"({"背包新01": {"Mutex": 0, "ShowMode": 1, "StayMmr": 0,
  "SpriteCount": 1, "WithBg": 0, "Sprite": [{"Type": 0, "Name": "Plan_Main", "Tag": 1,
  "SingleID": 1, "Parent": 0, "Visible": "True", "Enable": "True", "ImgPathA": "a.png",
  "ImgPathB": "", "ImgPathC": "", "LayoutMode": 0, "ListViewMode": 0, "Text": " ",
  "Width": 960, "Height": 640, "Zorder": 0, "posX": 0, "posY": 0}]}})";

// What a callback received. Styles 1 and 2 have no check box and leave checked empty; styles 3 and
// 4 pass true or false, so an empty value and false are different answers.
struct Answer {
    int result = -1;
    std::optional<bool> checked;
};

// Boxes open on the top layer of a running game scene, so each test needs the scene, the top layer
// layout, the four box layouts and the message rows. The resource root and the recorded audio
// calls are shared by all tests and are set anew each time.
class MsgBoxTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        native::GameDirector::getInstance().run_game_scene();
        ASSERT_EQ(loadLayoutFile(kRes + "layout/startup/top_layer.json"), 1);
        for (int style = 1; style <= 4; ++style) {
            ASSERT_EQ(
                loadLayoutFile(kRes + "layout/main/sys_tips_" + std::to_string(style) + ".json"),
                1);
        }
        ASSERT_GT(loadSysMsgText(kRows, "rows.json"), 0);
        // The click sound, so that playing it can be seen.
        std::filesystem::create_directories(dir_ / "sound");
        // The content is no playable sound. The null audio only records the calls, and clicks()
        // reads them back.
        std::ofstream(dir_ / "sound/button.wav") << "RIFF";
        // Set after the layouts were loaded through their full paths, so that sounds are looked up
        // in the test's own directory.
        engine::files().setResourceRoot(dir_.string());
        engine::nullAudio().clearCalls();
    }
    void TearDown() override {
        resetClientState();
        engine::files().setResourceRoot("");
        native::GameDirector::getInstance().reset();
        FrameFixture::TearDown();
    }

    // The callback keeps a reference to the vector, which must therefore outlive any tap that can
    // run it.
    static SysTipsCallback record(std::vector<Answer>& answers) {
        return [&answers](int result, std::optional<bool> checked) {
            answers.push_back({result, checked});
        };
    }

    // A tap on the middle of the open box's widget with the tag.
    static void tap(int style, int tag) {
        // The tap goes through the input system, not straight to the widget, so a box lying on top
        // can take it. The middle is worked out in the widget's own coordinates and then
        // converted: a 100 x 40 button is touched at (50, 20) from its corner. A failed assertion
        // here leaves only this helper, and the test goes on.
        engine::Node* widget = FindWidByTag(sysTipsBoxRoot(style), tag);
        ASSERT_NE(widget, nullptr) << "style " << style << " tag " << tag;
        const engine::Size size = widget->getContentSize();
        engine::input().tap(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    static int clicks() {
        int n = 0;
        for (const std::string& call : engine::nullAudio().calls()) {
            // rfind with position 0 tests for a prefix. Adding the bool counts just the effect
            // calls that name the button sound, so other audio calls do not matter.
            n += call.rfind("playEffect ", 0) == 0 && call.find("sound/button.wav") != call.npos;
        }
        return n;
    }
};

// The first text piece that a layout put under the box's text widget.
engine::Text* firstPiece(int style, int textTag) {
    // Gives null when the text widget has no rich text container, when the container is empty or
    // when its first child is no Text. Callers assert on the result before reading it. The piece's
    // position is relative to the container, which is why it can be compared with the text's
    // width.
    engine::Node* widget = FindWidByTag(sysTipsBoxRoot(style), textTag);
    engine::Node* container = widget ? widget->getChildByTag(kRichTextContainerTag) : nullptr;
    if (!container || container->getChildren().empty()) return nullptr;
    return dynamic_cast<engine::Text*>(container->getChildren()[0].get());
}

TEST_F(MsgBoxTest, EveryResultControlClosesTheBoxThenReportsItsCode) {
    struct Case {
        int id;
        int style;
        int tag;
        int result;
        bool click;
        std::optional<bool> checked;
    };
    // The widget tags differ from style to style even for the same answer. Styles 3 and 4 are
    // opened here without the tick argument, so they report false.
    const Case cases[] = {
        {1001, 1, 9325, ENUM_TIPS1_CLICK_EVENT.CLOSE, true, std::nullopt},
        {1001, 1, 30062, ENUM_TIPS1_CLICK_EVENT.YES, true, std::nullopt},
        {1002, 2, 39318, ENUM_TIPS2_CLICK_EVENT.CLOSE, true, std::nullopt},
        {1002, 2, 51172, ENUM_TIPS2_CLICK_EVENT.NO, true, std::nullopt},
        {1002, 2, 9175, ENUM_TIPS2_CLICK_EVENT.YES, true, std::nullopt},
        {1004, 3, 32265, ENUM_TIPS3_CLICK_EVENT.YES, true, false},
        {1004, 3, 48510, ENUM_TIPS3_CLICK_EVENT.NO, true, false},
        {1004, 3, 48365, ENUM_TIPS3_CLICK_EVENT.CLOSE, true, false},
        {1003, 4, 61219, ENUM_TIPS4_CLICK_EVENT.YES, true, false},
        {1003, 4, 25611, ENUM_TIPS4_CLICK_EVENT.CLOSE, false, false},  // silent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " tag " << c.tag);
        std::vector<Answer> answers;
        bool closedFirst = false;
        pushMsg(c.id, std::nullopt, [&](int result, std::optional<bool> checked) {
            // Read inside the callback, since after the tap the order could no longer be told. It
            // starts as false, so a callback that never ran fails the check too.
            closedFirst = sysTipsBoxRoot(c.style) == nullptr;
            answers.push_back({result, checked});
        });
        engine::Node* root = sysTipsBoxRoot(c.style);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getParent(), topLayer());
        // The handle can still be asked about the box after the box has gone, which the raw
        // pointer cannot.
        engine::NodeHandle handle(root);
        // Drops the calls of earlier cases and of the opening, leaving just what the tap plays.
        engine::nullAudio().clearCalls();
        tap(c.style, c.tag);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].result, c.result);
        EXPECT_EQ(answers[0].checked, c.checked);
        EXPECT_TRUE(closedFirst);
        EXPECT_FALSE(handle.hasParent());
        EXPECT_EQ(clicks(), c.click ? 1 : 0);
    }
}

TEST_F(MsgBoxTest, TheCheckBoxFollowsItsTouchesSilently) {
    // Style 3 opened ticked, NO touched without touching the box: 2 and true.
    std::vector<Answer> answers;
    // The last argument opens the box ticked; without it the box opens unticked.
    pushMsg(1004, std::nullopt, record(answers), true);
    EXPECT_TRUE(FindWidByTag(sysTipsBoxRoot(3), 55014)->isVisible());
    tap(3, 48510);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, 2);
    EXPECT_EQ(answers[0].checked, true);

    // Style 4 opened unticked: the frame ticks, the tick unticks, neither plays a sound.
    pushMsg(1003, std::nullopt, record(answers));
    // The tick is a widget of its own, and its visibility is the state on screen. sysTipsChecked
    // must agree with it after every touch.
    engine::Node* tick = FindWidByTag(sysTipsBoxRoot(4), 18189);
    EXPECT_FALSE(tick->isVisible());
    engine::nullAudio().clearCalls();
    tap(4, 59015);
    EXPECT_TRUE(tick->isVisible());
    EXPECT_TRUE(sysTipsChecked(4));
    tap(4, 18189);
    EXPECT_FALSE(tick->isVisible());
    EXPECT_FALSE(sysTipsChecked(4));
    // The third touch (on, off, on) leaves the box ticked, so the answer below must be true
    // although the box was opened unticked.
    tap(4, 59015);
    EXPECT_EQ(clicks(), 0);
    tap(4, 61219);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].result, ENUM_TIPS4_CLICK_EVENT.YES);
    EXPECT_EQ(answers[1].checked, ENUM_TIPS4_CHECK_BOX_VISIBLE.YES);
    EXPECT_EQ(clicks(), 1);

    // The state is not kept: the next box starts from its own argument.
    pushMsg(1003, std::nullopt, record(answers));
    // The box before was closed ticked; this one is opened without the argument and must not take
    // that over.
    EXPECT_FALSE(sysTipsChecked(4));
    EXPECT_FALSE(FindWidByTag(sysTipsBoxRoot(4), 18189)->isVisible());
}

TEST_F(MsgBoxTest, ANewerBoxOfAStyleReplacesTheOpenOneAndItsCallback) {
    std::vector<Answer> first, second;
    pushMsg(1002, std::nullopt, record(first));
    engine::NodeHandle older(sysTipsBoxRoot(2));
    pushMsg(1002, "later", record(second));
    // The older box may be destroyed or merely detached; either way it must no longer be on the
    // top layer.
    EXPECT_FALSE(older.alive() && older.hasParent());
    // Another style opens beside it, on top: its dimming keeps touches from the older box.
    pushMsg(1001);
    ASSERT_NE(sysTipsBoxRoot(1), nullptr);
    ASSERT_NE(sysTipsBoxRoot(2), nullptr);
    // Aimed at the YES button of style 2, but style 1 covers it, so the box must stay open and
    // second must stay empty. The same tap works further down, once style 1 is closed.
    tap(2, 9175);
    EXPECT_NE(sysTipsBoxRoot(2), nullptr);
    // Without a callback the box simply closes.
    tap(1, 30062);
    EXPECT_EQ(sysTipsBoxRoot(1), nullptr);
    tap(2, 9175);
    // The replaced box's callback is dropped without being called, not answered with a close code.
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].result, ENUM_TIPS2_CLICK_EVENT.YES);
}

TEST_F(MsgBoxTest, ACallbackThatShowsTheSameStyleGetsABoxOfItsOwn) {
    std::vector<Answer> answers;
    // This works because a box is closed before its callback runs. Were it closed afterwards, the
    // close would take away the box that the callback has just opened.
    pushMsg(1002, std::nullopt,
            [&](int, std::optional<bool>) { pushMsg(1002, "again", record(answers)); });
    engine::NodeHandle first(sysTipsBoxRoot(2));
    tap(2, 51172);
    engine::Node* second = sysTipsBoxRoot(2);
    ASSERT_NE(second, nullptr);
    // Compared through the handle, because a new node could be given the address of a destroyed
    // one and a saved pointer would then look equal.
    EXPECT_NE(second, first.get());
    EXPECT_EQ(second->getParent(), topLayer());
    tap(2, 39318);
    // The first callback records nothing itself, so the single answer comes from the second box.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, ENUM_TIPS2_CLICK_EVENT.CLOSE);
}

TEST_F(MsgBoxTest, TextWidthAndAlignmentComeFromTheRowExceptForStyleTwo) {
    // Style 2 lays its text 358 px wide whatever the row's ROW_WIDTH (200 here).
    pushMsg(1002, "mid");
    engine::Text* piece = firstPiece(2, 15321);
    ASSERT_NE(piece, nullptr);
    // The row centres its text, so the middle of the piece lies at 358 / 2 = 179. With the row's
    // own width of 200 it would lie at 100.
    EXPECT_FLOAT_EQ(piece->getPositionX() + piece->getContentSize().width / 2, 179);

    struct Case {
        int align;
        const char* word;
        float left;  // where a short line starts in a 300 px text
    };
    pushMsg(1001, "x");
    // Measured once and used for all cases, as each shows the same "x". If it were 10 pixels wide,
    // it would start at 145 when centred and at 290 when aligned right.
    const float w = firstPiece(1, 39379)->getContentSize().width;
    // 0 and 7 have no word and fall back to the left edge, the same place as the explicit left
    // alignment 2.
    const Case cases[] = {{0, "", 0},
                          {2, "左对齐", 0},
                          {7, "", 0},
                          {1, "居中", (300 - w) / 2},
                          {3, "右对齐", 300 - w}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        EXPECT_EQ(sysTipsAlignWord(c.align), c.word);
        // Changes the loaded row in place. The alignment is applied when the text is laid out, so
        // the box must be pushed again, and the piece looked up again, since the new box replaces
        // the old one.
        editSysMsgRow(1001)->ALIGN = c.align;
        pushMsg(1001, "x");
        piece = firstPiece(1, 39379);
        ASSERT_NE(piece, nullptr);
        EXPECT_FLOAT_EQ(piece->getPositionX(), c.left);
    }
}

TEST_F(MsgBoxTest, ABoxWhoseLayoutIsMissingIsNotShown) {
    clearLayoutTable();
    // Clearing removed every layout that SetUp loaded. The top layer is put back so that only the
    // box layouts are lacking.
    ASSERT_EQ(loadLayoutFile(kRes + "layout/startup/top_layer.json"), 1);
    std::vector<Answer> answers;
    EXPECT_EQ(UI_SysTipsVorte3(1004, record(answers), true), nullptr);
    pushMsg(1001, std::nullopt, record(answers));
    EXPECT_EQ(sysTipsBoxRoot(1), nullptr);
    EXPECT_EQ(log.count("msgbox: box 1: layout \"系统提示02\" is missing"), 1);
    // A box that could not be shown reports nothing: its callback is not called, not even with a
    // close code.
    EXPECT_TRUE(answers.empty());
}

TEST_F(MsgBoxTest, TheBagFullPromptOpensTheBagUnlessTheAnswerIsNo) {
    // The prompt takes its text from the kBagFullMsg row of the shipped table, and the check below
    // compares the box with that row.
    ASSERT_TRUE(loadSysMsgTable(kRes + "config/mydb_Sysmsg_tbl.json"));
    ASSERT_EQ(loadLayoutText(kBagLayout, "bag.json"), 1);
    native::GameScene* scene = native::GameDirector::getInstance().get_game_scene();
    struct Case {
        int tag;
        bool bag;
    };
    // Tag 51172 is NO, 9175 is YES and 39318 is CLOSE. Closing the prompt opens the bag just as
    // YES does; only NO keeps it shut.
    for (const Case& c : {Case{51172, false}, Case{9175, true}, Case{39318, true}}) {
        SCOPED_TRACE(c.tag);
        // Removes the bag window that the case before may have opened, so that a new one shows up
        // as one more child of the scene.
        CloseUI_BagWnd();
        g_MsgBox_BagIsFull();
        // Counted with the prompt already open. The box is a child of the top layer, not of the
        // scene, so its closing does not lower the count and a difference of one can only be the
        // bag window.
        const size_t screens = scene->getChildrenCount();
        ASSERT_NE(firstPiece(2, 15321), nullptr);
        EXPECT_EQ(firstPiece(2, 15321)->getString(), findSysMsgRow(kBagFullMsg)->CONTENT);
        tap(2, c.tag);
        EXPECT_EQ(sysTipsBoxRoot(2), nullptr);
        EXPECT_EQ(scene->getChildrenCount(), screens + (c.bag ? 1 : 0));
    }
}

}  // namespace
