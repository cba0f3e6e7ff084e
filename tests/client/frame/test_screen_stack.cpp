// The screen stack: the main screen, pushed screens with their snapshot, the top layer, and
// the global error handler with its once-per-run crash report, posted to a loopback server.
#include <gtest/gtest.h>

#include <cctype>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "client/frame/Layout.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/world/Actors.h"
#include "engine/core/Error.h"
#include "engine/core/MainQueue.h"
#include "engine/net/Http.h"
#include "engine/node/RenderTexture.h"
#include "engine/platform/Platform.h"
#include "native/GameDirector.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TestHttpServer.h"

using namespace client;
using engine::Node;
using engine::Ref;

namespace {

// Drives the screen stack against a real game scene and checks which nodes hang where, then feeds
// the error handler and reads what it posted to a server on the loopback address. Every test
// starts from an empty layout table, a fresh director and the layouts of two startup files,
// because screens, layouts, players and the platform are global state. Reports leave
// asynchronously, so a test reads them through reports(), which lets the requests finish before it
// copies the server's list.
const std::string kRes = std::string(CLIENT_SOURCE_DIR) + "/res/layout/startup/";

// Accepts HTTP requests on 127.0.0.1, answers each with "{}" and keeps what it saw.
class CaptureServer {
public:
    struct Request {
        std::string line;  // "POST /GetIp.php HTTP/1.1"
        std::string contentType;
        std::string body;
    };

    std::string url() const { return server_.url(); }
    // Copies the recorded requests, so a test can go on indexing its list whatever the server
    // receives later. The header is looked up by its lower-case name.
    std::vector<Request> seen() const {
        std::vector<Request> out;
        for (const auto& r : server_.requests()) {
            out.push_back({r.line, r.header("content-type"), r.body});
        }
        return out;
    }

private:
    // The handler ignores the request and gives the same reply for every path, so tests judge the
    // client by what it sent and not by what it got back.
    testsupport::TestHttpServer server_{[](const testsupport::HttpRequest&) { return "{}"; }};
};

// Undoes form encoding so a test can compare readable text. A '+' becomes a space and "%2B"
// becomes the byte 0x2B, which is '+'. A '%' with fewer than two characters after it is copied as
// it stands.
std::string formDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            // One escape gives one byte, so a character of several UTF-8 bytes is put together
            // again from consecutive escapes: "%E5%85%A5" gives the three bytes of one character.
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Skips the two hex digits; the loop's own increment passes the '%'.
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

class ScreenStackTest : public testsupport::EngineFixture {
protected:
    // The game scene has to run before its pointer is taken, and the layout table is cleared
    // before the files go in. A failed ASSERT here makes gtest skip the test body, so no test runs
    // on a half-loaded table.
    void SetUp() override {
        EngineFixture::SetUp();
        clearLayoutTable();
        resetScreenBuilder();
        resetScreenStack();
        readVisibleSize();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        game = native::GameDirector::getInstance().get_game_scene();
        // The result is the number of layouts expected from the file, one from each of the two.
        ASSERT_EQ(loadLayoutFile(kRes + "top_layer.json"), 1);
        ASSERT_EQ(loadLayoutFile(kRes + "notice.json"), 1);
    }
    // Undoes the global changes tests make: players they added, layouts, the screen stack and the
    // platform. The base fixture goes last, mirroring SetUp.
    void TearDown() override {
        resetScreenStack();
        native::GameDirector::getInstance().reset();
        clearLayoutTable();
        resetScreenBuilder();
        Player_RemoveAll();
        engine::setTargetPlatform(engine::TargetPlatform::Windows);
        EngineFixture::TearDown();
    }
    // What the report server received once every request sent so far has completed.
    std::vector<CaptureServer::Request> reports() {
        // The order matters: first the requests in flight finish, then whatever they queued for
        // the main thread runs, and after that the server's list is complete.
        engine::http().waitIdle();
        engine::mainQueue().drain();
        return server.seen();
    }

    // Not owned: it points at the scene of the director's current run and is fetched anew in each
    // SetUp.
    native::GameScene* game = nullptr;
    testsupport::LogCapture log;
    CaptureServer server;
};

// A null node leaves no trace. PushTopUI in particular must not create the top layer for it, which
// is why topLayer() is checked as well as the child count.
TEST_F(ScreenStackTest, AbsentNodesAreIgnored) {
    SetMainUI(nullptr);
    PushUI(nullptr, true);
    PushTopUI(nullptr);
    EXPECT_EQ(game->getChildrenCount(), 0u);
    EXPECT_EQ(topLayer(), nullptr);
}

TEST_F(ScreenStackTest, ScreensAreDirectChildrenOfTheGameScene) {
    Ref<engine::Layout> login = LoadUI("abc");
    SetMainUI(login.get());
    EXPECT_EQ(game->getMainUI(), login.get());
    Ref<engine::Layout> pushed = LoadUI("通用提示");
    PushUI(pushed.get());
    EXPECT_EQ(pushed->getParent(), game);
    // The pushed screen joins the main screen and does not replace it, so both are counted.
    EXPECT_EQ(game->getChildrenCount(), 2u);
}

TEST_F(ScreenStackTest, ASnapshotGoesIntoTheDimmingLayerOnlyWhenAskedWithTrue) {
    // A size whose half is easy to recognise: the centre of 1136 x 640 is (568, 320), the position
    // expected of the picture below.
    engine::setVisibleSize({1136, 640});
    // The client keeps its own copy of the visible size, so it must be read again after the
    // engine's value changes.
    readVisibleSize();
    Ref<engine::Layout> screen = LoadUI("通用提示");
    // The dimming layer is found by its tag, 99999, and the snapshot becomes its child.
    Node* dim = screen->getChildByTag(99999);
    ASSERT_NE(dim, nullptr);
    PushUI(screen.get(), true);
    ASSERT_EQ(dim->getChildrenCount(), 1u);
    auto* picture = dynamic_cast<engine::RenderTexture*>(dim->getChildren()[0].get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->captureCount(), 1);
    // What was captured is the whole game scene, not the screen being pushed.
    EXPECT_EQ(picture->lastCapture()->nodeId, game->id());
    EXPECT_EQ(picture->getContentSize(), engine::windowSize());
    EXPECT_EQ(picture->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(picture->getPosition(), (engine::Vec2{568, 320}));
    // 128 of 255 is about half opacity.
    EXPECT_EQ(picture->getOpacity(), 128);
    EXPECT_EQ(screen->getParent(), game);

    // Any other second value takes no snapshot.
    Ref<engine::Layout> other = LoadUI("通用提示");
    // The type matters as well as the value: the integer 1 and a lambda without captures would
    // both convert to true for a plain bool parameter, yet neither may trigger a snapshot.
    PushUI(other.get(), 1);
    PushUI(other.get(), [] {});
    // The same screen has now been pushed three times; it must still end up as a child of the game
    // scene, with its dimming layer empty.
    PushUI(other.get());
    EXPECT_EQ(other->getChildByTag(99999)->getChildrenCount(), 0u);
    EXPECT_EQ(other->getParent(), game);

    // A screen without a dimming layer is pushed without one.
    Ref<engine::Layout> plain = LoadUI("abc");
    const size_t before = plain->getChildrenCount();
    // Asking for a snapshot without a node tagged 99999 must neither fail nor add a child to hold
    // the picture.
    PushUI(plain.get(), true);
    EXPECT_EQ(plain->getChildrenCount(), before);
    EXPECT_EQ(plain->getParent(), game);
    engine::setVisibleSize({960, 640});
}

TEST_F(ScreenStackTest, TheTopLayerIsMadeOnceAndKeepsItsChildrenInCallOrder) {
    Ref<Node> a = Node::create(), b = Node::create(), c = Node::create();
    // A z-order unlike its neighbours' shows that pushing neither sorts by z-order nor overwrites
    // it: b stays second in the list and keeps its 7.
    b->setLocalZOrder(7);
    PushTopUI(a.get());
    Node* layer = topLayer();
    ASSERT_NE(layer, nullptr);
    PushTopUI(b.get());
    PushTopUI(c.get());
    EXPECT_EQ(topLayer(), layer);
    EXPECT_EQ(layer->getParent(), game);
    EXPECT_EQ(layer->getLocalZOrder(), 1);
    ASSERT_EQ(layer->getChildrenCount(), 3u);
    EXPECT_EQ(layer->getChildren()[0].get(), a.get());
    EXPECT_EQ(layer->getChildren()[1].get(), b.get());
    EXPECT_EQ(layer->getChildren()[2].get(), c.get());
    EXPECT_EQ(b->getLocalZOrder(), 7);
    // With touch off on the layer itself, covering the scene does not make it a touch target.
    EXPECT_FALSE(static_cast<engine::Widget*>(layer)->isTouchEnabled());
    // The three nodes hang under the layer, so the scene has one child and not three.
    EXPECT_EQ(game->getChildrenCount(), 1u);

    EXPECT_EQ(UI_Spc_Msg(), nullptr);  // it exists already
    // Initialising raises the existing layer from z-order 1 to 99999 and makes no second one.
    InitUI_Spc_Msg();
    EXPECT_EQ(layer->getLocalZOrder(), 99999);
    SetVisibleUI_Spc_Msg(false);
    EXPECT_EQ(GetVisibleUI_Spc_Msg(), std::optional<bool>(false));

    // Closing detaches the children along with the layer. Node a lives on through the test's own
    // Ref and can be pushed again below, which creates a new layer.
    CloseUI_Spc_Msg();
    EXPECT_EQ(topLayer(), nullptr);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(game->getChildrenCount(), 0u);
    // An empty optional means there is no layer, which differs from false, a layer that is hidden.
    EXPECT_FALSE(GetVisibleUI_Spc_Msg().has_value());
    PushTopUI(a.get());
    EXPECT_NE(topLayer(), nullptr);
    EXPECT_EQ(a->getParent(), topLayer());
}

TEST_F(ScreenStackTest, WithoutItsLayoutThereIsNoTopLayer) {
    // Drops the layouts SetUp loaded, so the first push has nothing to build the layer from. The
    // node then stays without a parent and one log line names the missing layout.
    clearLayoutTable();
    Ref<Node> a = Node::create();
    PushTopUI(a.get());
    EXPECT_EQ(topLayer(), nullptr);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(log.count("the top layer's layout \"abc\" is missing"), 1);
}

TEST_F(ScreenStackTest, OneCrashReportPerRunAndEveryErrorOnTheConsole) {
    // A platform that sends reports, as the Windows build sends none.
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    setServiceHost(server.url());
    __G__TRACKBACK__("boom", "frame 1\nframe 2");
    __G__TRACKBACK__("again", "frame 3");
    // Each error writes four lines: two dashed rules, the message and the trace. Two errors make
    // eight lines, four of them rules.
    EXPECT_EQ(log.count("script: [Error:1]"), 8);
    EXPECT_EQ(log.count("script: [Error:1]" + std::string(40, '-')), 4);
    EXPECT_EQ(log.count("[Error:1]SCRIPT ERROR: boom"), 1);
    // The trace is logged as one entry with its line break inside, not one entry per frame.
    EXPECT_EQ(log.count("[Error:1]frame 1\nframe 2"), 1);
    EXPECT_EQ(log.count("[Error:1]SCRIPT ERROR: again"), 1);
    EXPECT_TRUE(crashReportSent());

    auto seen = reports();
    // The second error reached the console but not the server: one report per run, and it carries
    // the first error.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].line, "POST /GetIp.php HTTP/1.1");
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    const std::string prefix = "RoleName=";
    ASSERT_EQ(seen[0].body.compare(0, prefix.size(), prefix), 0);
    // No player was added, so this fixed text stands in the brackets where the role name would be.
    // Message and trace follow, joined by a line break.
    EXPECT_EQ(formDecode(seen[0].body.substr(prefix.size())),
              "[未登入游戏就挂了]:boom\nframe 1\nframe 2");
}

TEST_F(ScreenStackTest, TheRoleNameAndTheTraceCannotAddFormFields) {
    engine::setTargetPlatform(engine::TargetPlatform::IPhone);
    setServiceHost(server.url());
    Actor_Data role;
    // Holds the characters with a meaning in a form body: '&' splits fields, '=' ends a name, '+'
    // reads as a space and '%' starts an escape.
    role.Name = "A&B=C+D%";
    Player_AddPlayer(7, role, true);
    __G__TRACKBACK__("x&RoleName=y", "100%");
    auto seen = reports();
    ASSERT_EQ(seen.size(), 1u);
    const std::string& body = seen[0].body;
    EXPECT_EQ(body.find('&'), std::string::npos);
    EXPECT_EQ(body.find('+'), std::string::npos);
    // The first '=' sits at index 8, right behind the field name. With no '&' anywhere, the body
    // is one field whatever the name and trace contain.
    EXPECT_EQ(body.find('='), std::string("RoleName").size());
    // The value starts at index 9, after "RoleName=". It must decode to exactly what went in.
    EXPECT_EQ(formDecode(body.substr(9)), "[A&B=C+D%]:x&RoleName=y\n100%");
}

TEST_F(ScreenStackTest, TheWindowsBuildNeverSendsAReport) {
    engine::setTargetPlatform(engine::TargetPlatform::Windows);
    setServiceHost(server.url());
    // Connects the handler to the engine, so the throw inside guarded() below ends in the same
    // four console lines as a direct call.
    installErrorHandler();
    // An error that reaches the engine's boundary comes here.
    engine::guarded("test", [] { throw engine::ScriptError("bad value"); });
    EXPECT_EQ(log.count("script: [Error:1]"), 4);
    EXPECT_EQ(log.count("bad value"), 1);
    EXPECT_FALSE(crashReportSent());
    EXPECT_TRUE(reports().empty());
}

TEST_F(ScreenStackTest, TheEarlyBreadcrumbLeavesTheWholeTextOnce) {
    std::vector<std::string> calls;
    // Stands in for the phone side and records each call as class.method:text. It also runs the
    // callback with no values, which the caller has to tolerate.
    setIosStaticCall([&](const std::string& cls, const std::string& method, const BridgeArgs& a) {
        calls.push_back(cls + "." + method + ":" + a.values.at("log"));
        EXPECT_EQ(a.values.size(), 1u);
        EXPECT_TRUE(a.callback);
        a.callback({});
        return BridgeResult{true, 0};
    });
    // Long enough to show that the text is neither cut nor split over several calls.
    const std::string text(5000, 'x');
    _ios_bug_report(text);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "AppController.leaveBreadcrumbWithString:" + text);
    // Removes the fake, which holds a reference to the local list, and doubles as the case of a
    // build without a phone side.
    setIosStaticCall(nullptr);
    _ios_bug_report("no phone side: nothing happens");
}

TEST_F(ScreenStackTest, FormEncodingKeepsOnlyTheUnreservedCharacters) {
    EXPECT_EQ(formEncode("aZ09-_.~"), "aZ09-_.~");
    // Space becomes %20 and not '+', hex digits are upper case, and a small byte such as the line
    // break keeps its leading zero: %0A.
    EXPECT_EQ(formEncode("a b&c=d+e%\n"), "a%20b%26c%3Dd%2Be%25%0A");
    // Encoding works per byte, so one character of three UTF-8 bytes gives three escapes.
    EXPECT_EQ(formEncode("入"), "%E5%85%A5");
}

}  // namespace
