// The client's own screens drawn by the window backend and compared with the stored pictures:
// the login screen at two visible sizes and with an account typed, the four message box styles,
// a rich-text sample and the one-button notice as the connection failure and the version gate
// show it.
// Each is built through the client's functions on the frame as the headless client tests set
// it up (a device store of the test's own, the shipped layout table, the game scene running);
// the shipped images are absent, so their widgets show as labelled placeholder boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/effects/ShaderRegistry.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Layout.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/frame/Timer.h"
#include "client/kit/Dialogs.h"
#include "client/kit/MsgBox.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/login/LoginScreen.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "native/GameDirector.h"
#include "render/RenderFixture.h"

using namespace client;

namespace {

namespace fs = std::filesystem;

// The client frame over the fixture's engine: the visible size read, the Windows development
// build's globals, an empty device store, both parts of the layout table and the game scene
// running. Everything goes back when it ends.
class ClientFrame {
public:
    explicit ClientFrame(engine::Size visible) {
        engine::setVisibleSize(visible);
        readVisibleSize();
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        engine::keyValueStore().setPath(
            (fs::path(rendertest::scratchFolder()) / ("device-" + test + ".sqlite")).string());
        engine::setTargetPlatform(engine::TargetPlatform::Windows);
        LuaDirector::get_instance().reset();
        resetRegistry();
        debugOverlay().reset();
        loadGlobals();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        EXPECT_GT(loadLayoutPart(1), 0);
        EXPECT_GT(loadLayoutPart(2), 0);
    }
    ~ClientFrame() {
        for (int style = 1; style <= 4; ++style) closeBox(style);
        resetLoginScreen();
        resetSysMsg();
        clearSysMsgTable();
        resetScreenStack();
        releaseScreenSlots();
        resetTimers();
        resetShaderPulse();
        clearLayoutTable();
        resetScreenBuilder();
        native::GameDirector::getInstance().reset();
        LuaDirector::get_instance().reset();
        resetRegistry();
        debugOverlay().reset();
        engine::keyValueStore().close();
        engine::setVisibleSize({960, 640});
        readVisibleSize();
    }
    ClientFrame(const ClientFrame&) = delete;
    ClientFrame& operator=(const ClientFrame&) = delete;

private:
    static void closeBox(int style) {
        switch (style) {
            case 1: CloseUI_SysTipsVorte1(); break;
            case 2: CloseUI_SysTipsVorte2(); break;
            case 3: CloseUI_SysTipsVorte3(); break;
            default: CloseUI_SysTipsVorte4(); break;
        }
    }
};

// One message per box kind; kinds 3 and 4 open styles 4 and 3. The texts mix a coloured run
// into the plain text, as the game's messages do.
const char* const kBoxRows = R"rows({
  "7101": {"CONTENT": "确定要离开队伍吗？", "ENUM_TIPS_TYPE": 1, "ROW_WIDTH": 300, "ALIGN": 1},
  "7102": {"CONTENT": "背包已满，是否</F0,20,255-80-80-255,noneF/>整理背包</F0,20,255-255-255-255,noneF/>？",
           "ENUM_TIPS_TYPE": 2, "ROW_WIDTH": 200, "ALIGN": 1},
  "7103": {"CONTENT": "今日不再提示 (style 4)", "ENUM_TIPS_TYPE": 3, "ROW_WIDTH": 300, "ALIGN": 2},
  "7104": {"CONTENT": "花费/c100元宝/dj复活？", "ENUM_TIPS_TYPE": 4, "ROW_WIDTH": 300, "ALIGN": 1}
})rows";

}  // namespace

TEST_F(render_pictures, LoginScreenAtTheDesignSizeAndWide) {
    struct Case {
        engine::Size visible;
        const char* picture;
    };
    const Case cases[] = {{{960, 640}, "login_960x640"}, {{1136, 640}, "login_1136x640"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        ClientFrame frame(c.visible);
        SetMainUI(UI_Login());
        ASSERT_NE(getLoginMainNode(), nullptr);
        frames(3);  // the screen's initialisation, 0.01 s after it was built
        rendertest::expectPicture(c.picture, renderRunningVisible());
    }
}

// The pixels that differ by more than a rounding between two pictures of one size.
int changedPixels(const rendertest::Image& a, const rendertest::Image& b) {
    int changed = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const engine::Color4B p = a.at(x, y), q = b.at(x, y);
            changed +=
                std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 24;
        }
    }
    return changed;
}

TEST_F(render_pictures, LoginScreenShowsTheTypedAccount) {
    ClientFrame frame({960, 640});
    SetMainUI(UI_Login());
    ASSERT_NE(getLoginMainNode(), nullptr);
    frames(3);
    const rendertest::Image before = renderRunningVisible();
    auto* box =
        FindWidByTag<engine::EditBox>(getLoginMainNode(), kLoginAccountBoxTag, kLoginLayout);
    ASSERT_NE(box, nullptr);
    box->openKeyboard();
    engine::input().injectText("tester2024");
    frames(2);  // the screen copies the box's text into its account label
    const rendertest::Image typed = renderRunningVisible();
    // The edit box itself is transparent: what shows of the account is the label's letters.
    EXPECT_GT(changedPixels(before, typed), 150) << "the typed account does not show";
    rendertest::expectPicture("login_account_960x640", typed);
}

TEST_F(render_pictures, EachMessageBoxStyle) {
    struct Case {
        int id;
        int style;
        bool ticked;
        const char* picture;
    };
    const Case cases[] = {{7101, 1, false, "msgbox_style1"},
                          {7102, 2, false, "msgbox_style2"},
                          {7104, 3, true, "msgbox_style3"},
                          {7103, 4, false, "msgbox_style4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        ClientFrame frame({960, 640});
        ASSERT_GT(loadSysMsgText(kBoxRows, "box rows"), 0);
        pushMsg(c.id, std::nullopt, nullptr, c.ticked);
        ASSERT_NE(sysTipsBoxRoot(c.style), nullptr);
        frames(1);
        rendertest::expectPicture(c.picture, renderRunningVisible());
    }
}

// The one-button notice with its two users' texts: the lines hang in the text label above the
// OK button.
TEST_F(render_pictures, TheNoticeOfTheConnectionFailureAndOfTheVersionGate) {
    struct Case {
        const char* text;
        const char* picture;
    };
    const Case cases[] = {{kNetErrorText, "notice_connection_failure"},
                          {kVersionGateText, "notice_version_gate"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        ClientFrame frame({960, 640});
        defineSystemToolsModule();
        ASSERT_TRUE(require(kRichTextModule));
        engine::Node* notice = UI_Tips_SingleOK(c.text);
        ASSERT_NE(notice, nullptr);
        PushUI(notice);
        frames(1);
        rendertest::expectPicture(c.picture, renderRunningVisible());
        CloseUI_Tips_SingleOK();
    }
}

TEST_F(render_pictures, RichTextWithRunsShorthandsAndALink) {
    ClientFrame frame({960, 640});
    engine::Node* root = engine::Director::instance().runningScene();
    engine::Ref<engine::Layout> panel = engine::Layout::create(engine::Size(420, 200));
    panel->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
    panel->setBackGroundColor({24, 28, 44});
    panel->setPosition(20, 20);
    root->addChild(panel.get());

    // Two font runs of different sizes and colours, wrapped at the panel's edge; a shorthand
    // run; a function link; a newline.
    const std::string text =
        "</F0,26,255-200-40-255,noneF/>金色大字 Big gold "
        "</F0,16,120-220-255-255,noneF/>small light blue text that runs on and wraps at the "
        "panel's edge /h红色提示 </S招魂幡-立即加入-3|云中君S/>\n"
        "</F0,18,255-255-255-255,noneF/>第二行 the second line";
    const auto layout = MMR_EditRichText_Plus(panel.get(), text, "", 10, 190, 400);
    ASSERT_TRUE(layout);
    EXPECT_GT(layout->height, 60);

    // A line centred under a widget of its own.
    engine::Ref<engine::Layout> strip = engine::Layout::create(engine::Size(420, 40));
    strip->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
    strip->setBackGroundColor({50, 30, 30});
    strip->setPosition(20, 240);
    root->addChild(strip.get());
    ASSERT_TRUE(MMR_EditRichText_Plus(strip.get(), "/lv居中的一行 centred", "居中", 0, 32));
    frames(1);
    rendertest::expectPicture("rich_text", renderRunningVisible());
}
