// The image cache: the order of background loads, sharing one load, replacing a waiting
// request, detached sprites, the memory limits, failed loads, dropping an actor's sheets, the
// two ways out of the game and the upward flight of a widget.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "client/support/FrameFixture.h"
#include "client/frame/ImageCache.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/login/Channel.h"
#include "client/world/ActorSheets.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "support/ImageHeaders.h"

using namespace client;
using engine::Ref;
using engine::Sprite;

namespace {

using testsupport::pngHeader;

std::string sheet(const std::string& name) { return "res/NewEffect/" + name + "/ALL.png"; }

class ImageCacheTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        previousRoot_ = engine::files().resourceRoot();
        engine::files().setResourceRoot(dir_.string());
    }
    void TearDown() override {
        resetClientState();
        const std::string root = dir_.string();
        engine::textureCache().removeIf(
            [&](const std::string& key) { return key.rfind(root, 0) == 0; });
        engine::files().setResourceRoot(previousRoot_);
        FrameFixture::TearDown();
    }

    // Writes the sheet file of each animation name.
    void sheets(std::initializer_list<std::string> names, uint32_t width = 64) {
        for (const std::string& name : names) {
            std::filesystem::create_directories(dir_ / "res/NewEffect" / name);
            std::ofstream(dir_ / sheet(name), std::ios::binary) << pngHeader(width, 32);
        }
    }
    // A sprite on the scene, as the animation player makes it.
    Ref<Sprite> sprite() {
        Ref<Sprite> s = Sprite::create();
        scene->addChild(s);
        return s;
    }
    // One frame, then the engine's loader has finished: a load started in this frame
    // completes in the next.
    void settle() {
        frames(1);
        engine::textureCache().waitIdle();
    }
    static bool shows(const Ref<Sprite>& s, const std::string& name) {
        return s->getTexture() && s->getTexture()->key().find(sheet(name)) != std::string::npos;
    }

    std::string previousRoot_;
};

TEST_F(ImageCacheTest, UrgentRequestsLoadFirstAndOneLoadRunsAtATime) {
    sheets({"a", "b", "c", "u"});
    Ref<Sprite> a = sprite(), b = sprite(), c = sprite(), u = sprite();
    Load_Img(a, sheet("a"));
    Load_Img(b, sheet("b"));
    Load_Img(c, sheet("c"));
    Load_Img(u, sheet("u"), std::nullopt, false, true);
    settle();
    std::vector<std::string> order;
    for (int i = 0; i < 6; ++i) {
        settle();
        const std::vector<std::pair<Ref<Sprite>, std::string>> requests = {
            {u, "u"}, {a, "a"}, {b, "b"}, {c, "c"}};
        for (const auto& [s, name] : requests) {
            if (shows(s, name) && std::find(order.begin(), order.end(), name) == order.end()) {
                order.push_back(name);
            }
        }
        EXPECT_EQ(order.size(), static_cast<size_t>(std::min(i + 1, 4))) << "after load " << i + 1;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"u", "a", "b", "c"}));
    EXPECT_EQ(get_saved_img_data().size(), 4u);
    EXPECT_EQ(Timer_GetAllInfo().size(), 1u);  // the loader timer, for the rest of the run
}

TEST_F(ImageCacheTest, OneLoadServesEveryWaitingSpriteAndLoadedSheetsApplyAtOnce) {
    sheets({"fire"});
    Ref<Sprite> one = sprite(), two = sprite(), three = sprite();
    Load_Img(one, sheet("fire"), engine::Rect(0, 0, 16, 16), true);
    Load_Img(two, sheet("fire"));
    settle();
    settle();
    EXPECT_TRUE(shows(one, "fire"));
    EXPECT_TRUE(shows(two, "fire"));
    EXPECT_EQ(one->getTextureRect(), engine::Rect(0, 0, 16, 16));
    EXPECT_EQ(one->getBlendFunc(), engine::BlendFunc::additive());
    EXPECT_EQ(two->getBlendFunc(), engine::BlendFunc::alpha());
    EXPECT_EQ(get_saved_img_data().at(sheet("fire")), 2);

    Load_Img(three, sheet("fire"), engine::Rect(16, 0, 16, 16), true);
    EXPECT_TRUE(shows(three, "fire"));
    EXPECT_EQ(three->getTextureRect(), engine::Rect(16, 0, 16, 16));
    EXPECT_EQ(three->getBlendFunc(), engine::BlendFunc::additive());
    EXPECT_EQ(get_saved_img_data().at(sheet("fire")), 3);
}

TEST_F(ImageCacheTest, ASecondRequestReplacesAWaitingOneUnlessItIsNextInLine) {
    sheets({"p1", "p2", "p3", "p4", "p5"});
    Ref<Sprite> s1 = sprite(), s2 = sprite(), s3 = sprite();
    Load_Img(s1, sheet("p1"));
    Load_Img(s2, sheet("p2"));
    Load_Img(s3, sheet("p3"));
    Load_Img(s2, sheet("p4"));  // waits in the middle: replaced
    Load_Img(s1, sheet("p5"));  // next in line: a new request
    for (int i = 0; i < 10; ++i) settle();
    EXPECT_TRUE(shows(s1, "p5"));
    EXPECT_TRUE(shows(s2, "p4"));
    EXPECT_TRUE(shows(s3, "p3"));
    const SavedImages& loaded = get_saved_img_data();
    EXPECT_EQ(loaded.count(sheet("p2")), 0u);
    EXPECT_EQ(loaded.at(sheet("p1")), 1);
    EXPECT_EQ(loaded.at(sheet("p4")), 1);
    EXPECT_EQ(loaded.size(), 4u);
}

TEST_F(ImageCacheTest, ASpriteWaitingTwiceHasItsFrontRequestReplacedAlsoAfterACompletion) {
    sheets({"p1", "p2", "p3", "p4", "p5", "p7", "p8"});
    Ref<Sprite> s1 = sprite(), s2 = sprite(), s3 = sprite();
    std::vector<std::string> order;  // sheets in the order they loaded, one per frame at most
    auto record = [&] {
        for (const auto& [path, count] : get_saved_img_data()) {
            if (std::find(order.begin(), order.end(), path) == order.end()) order.push_back(path);
        }
    };
    Load_Img(s1, sheet("p1"));
    Load_Img(s1, sheet("p2"));  // s1's request is next in line: a second one, at the front
    Load_Img(s2, sheet("p3"), std::nullopt, false, true);
    Load_Img(s1, sheet("p4"));  // replaces s1's front request, not the one behind s2's
    Load_Img(s3, sheet("p5"), std::nullopt, false, true);
    settle();
    settle();
    record();
    ASSERT_EQ(order, std::vector<std::string>{sheet("p5")});
    Load_Img(s1, sheet("p7"));  // the queue has changed: still s1's front request
    Load_Img(s2, sheet("p8"));  // s2's one request is next in line: a new one at the front
    for (int i = 0; i < 8; ++i) {
        settle();
        record();
    }
    EXPECT_EQ(order, (std::vector<std::string>{sheet("p5"), sheet("p3"), sheet("p1"), sheet("p7"),
                                               sheet("p8")}));
    EXPECT_TRUE(shows(s1, "p7"));
    EXPECT_TRUE(shows(s2, "p8"));
    EXPECT_TRUE(shows(s3, "p5"));
}

TEST_F(ImageCacheTest, ASpriteThatLeftItsParentIsReleasedUnservedAtTheNextCompletion) {
    sheets({"a", "b"});
    Ref<Sprite> kept = sprite();
    engine::NodeHandle gone;
    {
        Ref<Sprite> leaving = sprite();
        gone = engine::NodeHandle(leaving.get());
        Load_Img(leaving, sheet("b"));
        Load_Img(kept, sheet("a"));
        leaving->removeFromParent();
    }
    EXPECT_TRUE(gone.alive());  // held by its request
    settle();
    settle();
    EXPECT_FALSE(gone.alive());
    EXPECT_FALSE(kept->getTexture());
    EXPECT_EQ(get_saved_img_data().at(sheet("b")), 0);  // loaded, for nobody
    settle();
    EXPECT_TRUE(shows(kept, "a"));
}

TEST_F(ImageCacheTest, HighMemoryPurgesUnusedTextures) {
    sheets({"a", "b", "spare"});
    std::string summary = "1,215040";  // 210 MB
    setTextureSummarySource([&] { return summary; });
    Timer_Refresh();
    ASSERT_EQ(Get_Video_Menmory(), 210);
    ASSERT_TRUE(engine::textureCache().addImage(sheet("spare")));
    Ref<Sprite> urgent = sprite(), normal = sprite();
    Load_Img(urgent, sheet("a"), std::nullopt, false, true);
    EXPECT_TRUE(engine::textureCache().find(sheet("spare")));
    Load_Img(normal, sheet("b"));
    EXPECT_FALSE(engine::textureCache().find(sheet("spare")));
}

TEST_F(ImageCacheTest, WithoutAMemoryFigureNormalRequestsStopAbove250Sheets) {
    setTextureSummarySource([] { return std::string("no figure"); });
    Timer_Refresh();
    ASSERT_EQ(Get_Video_Menmory(), -1);
    std::vector<Ref<Sprite>> held;
    for (int i = 0; i < 251; ++i) {
        const std::string name = "s" + std::to_string(i);
        sheets({name}, 8);
        held.push_back(sprite());
        Load_Img(held.back(), sheet(name));
    }
    for (int i = 0; i < 255 && get_saved_img_data().size() < 251; ++i) settle();
    ASSERT_EQ(get_saved_img_data().size(), 251u);

    sheets({"late", "main"});
    Ref<Sprite> refused = sprite(), urgent = sprite();
    Load_Img(refused, sheet("late"));
    Load_Img(urgent, sheet("main"), std::nullopt, false, true);
    for (int i = 0; i < 4; ++i) settle();
    EXPECT_FALSE(refused->getTexture());
    EXPECT_TRUE(shows(urgent, "main"));
    EXPECT_EQ(get_saved_img_data().count(sheet("late")), 0u);
}

TEST_F(ImageCacheTest, AFailedLoadReleasesItsSpritesAndIsTriedAgainLater) {
    sheets({"old", "good"});
    Ref<Sprite> first = sprite(), second = sprite(), other = sprite();
    first->setTexture(sheet("old"));
    Load_Img(first, sheet("missing"));
    Load_Img(second, sheet("missing"));
    Load_Img(other, sheet("good"));
    for (int i = 0; i < 4; ++i) settle();
    EXPECT_TRUE(shows(first, "old"));
    EXPECT_FALSE(second->getTexture());
    EXPECT_TRUE(shows(other, "good"));  // the loader went on
    EXPECT_EQ(get_saved_img_data().count(sheet("missing")), 0u);
    EXPECT_EQ(first->referenceCount(), 2);  // the scene and this test: the request let go

    Load_Img(second, sheet("missing"));
    for (int i = 0; i < 3; ++i) settle();
    EXPECT_EQ(log.count("did not load"), 1);  // one line per path

    sheets({"missing"});
    Load_Img(second, sheet("missing"));
    for (int i = 0; i < 3; ++i) settle();
    EXPECT_TRUE(shows(second, "missing"));
    EXPECT_EQ(get_saved_img_data().at(sheet("missing")), 1);
}

// An actor with its weapon and clothes animations.
Actor_Data wearing(const std::string& name, int weapon, int clothes) {
    Actor_Data actor;
    actor.Name = name;
    actor.WuQi_Ani_ID = weapon;
    actor.YiFu_Ani_ID = clothes;
    return actor;
}

TEST_F(ImageCacheTest, AnActorsSheetsGoUnlessSomeoneElseWearsThem) {
    sheets({"300_run", "400_run", "200_run", "500_run", "spare"});
    Ref<Sprite> showing = sprite();
    for (const char* name : {"300_run", "400_run", "200_run", "500_run"}) {
        Load_Img(name == std::string("400_run") ? showing.get() : sprite().get(), sheet(name));
    }
    for (int i = 0; i < 6; ++i) settle();
    ASSERT_EQ(get_saved_img_data().size(), 4u);
    Player_AddPlayer(1, wearing("主角", 100, 200), true);
    Player_AddPlayer(2, wearing("甲", 300, 400));
    Player_AddPlayer(3, wearing("乙", 300, 0));
    Player_AddPlayer(4, wearing("丙", 500, 200));

    Del_Player_Texture(99);  // nobody
    EXPECT_EQ(get_saved_img_data().size(), 4u);
    // The weapon 300 is worn by 乙 too; the clothes 400 go.
    Del_Player_Texture(2);
    EXPECT_EQ(get_saved_img_data().count(sheet("400_run")), 0u);
    EXPECT_EQ(get_saved_img_data().count(sheet("300_run")), 1u);
    EXPECT_FALSE(engine::textureCache().find(sheet("400_run")));
    EXPECT_TRUE(shows(showing, "400_run"));
    // The clothes 200 are the main role's; the weapon 500 goes.
    Del_Player_Texture(4);
    EXPECT_EQ(get_saved_img_data().count(sheet("200_run")), 1u);
    EXPECT_EQ(get_saved_img_data().count(sheet("500_run")), 0u);
    Player_Delete(ActorKey(2));
    Del_Player_Texture(3);
    EXPECT_EQ(get_saved_img_data().count(sheet("300_run")), 0u);

    ASSERT_TRUE(engine::textureCache().addImage(sheet("spare")));
    Clean_UnUse_Texture();
    EXPECT_TRUE(get_saved_img_data().empty());
    EXPECT_FALSE(engine::textureCache().find(sheet("spare")));
    EXPECT_TRUE(engine::textureCache().find(sheet("200_run")));  // still shown
}

TEST_F(ImageCacheTest, LeavingTheGameByPlatformAndChannel) {
    struct Case {
        const char* name;
        engine::TargetPlatform platform;
        const char* channel;
        bool exitGame;  // else WaitExitGame
        std::vector<std::string> iosCalls;
        std::vector<std::string> androidCalls;
        bool ended;
    };
    using P = engine::TargetPlatform;
    const Case cases[] = {
        {"wait, android", P::Android, "UC", false, {}, {}, true},
        {"wait, iphone", P::IPhone, "LJ", false, {"AppController.lengJingLogout"}, {}, false},
        {"wait, ipad, channel 39",
         P::IPad,
         "39",
         false,
         {"AppController.lengJingLogout"},
         {},
         false},
        {"exit, android 39", P::Android, "39", true, {}, {"SDK_EXITGAME(7)"}, true},
        {"exit, android UC", P::Android, "UC", true, {}, {}, true},
        {"exit, iphone", P::IPhone, "LJ", true, {"AppController.lengJingLogout"}, {}, true},
        {"exit, windows 39", P::Windows, "39", true, {}, {"SDK_EXITGAME(7)"}, true},
    };
    // Channel 39 names the zone of the chosen server when it leaves.
    SDK_NEED_INFO_DATA.zoneId = "7";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Director::instance().runWithScene(engine::Scene::create());
        engine::setTargetPlatform(c.platform);
        Game_SDK = c.channel;
        std::vector<std::string> ios, android;
        setIosStaticCall(
            [&](const std::string& cls, const std::string& method, const BridgeArgs& args) {
                EXPECT_TRUE(args.callback);
                ios.push_back(cls + "." + method);
                return BridgeResult{true, 0};
            });
        setAndroidStaticCall([&](const std::string& method, const std::vector<std::string>& args) {
            android.push_back(method + "(" + (args.empty() ? "" : args[0]) + ")");
            return BridgeResult{true, 0};
        });
        c.exitGame ? ExitGame() : WaitExitGame();
        EXPECT_EQ(ios, c.iosCalls);
        EXPECT_EQ(android, c.androidCalls);
        EXPECT_EQ(engine::Director::instance().hasEnded(), c.ended);
    }
    // A failed channel exit is logged; the game is still left.
    engine::Director::instance().runWithScene(engine::Scene::create());
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    Game_SDK = "39";
    setAndroidStaticCall(nullptr);
    ExitGame();
    EXPECT_EQ(log.count("设置退出游戏错误"), 1);
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    resetChannelBridge();
}

TEST_F(ImageCacheTest, AWidgetFliesUpToItsTargetAndThenCallsDone) {
    Ref<engine::Node> layer = engine::Node::create();
    layer->setPosition(50, 0);
    scene->addChild(layer);
    Ref<engine::Node> icon = engine::Node::create(), head = engine::Node::create();
    layer->addChild(icon);
    scene->addChild(head);
    icon->setPosition(50, 100);   // world (100, 100)
    head->setPosition(100, 300);  // goal (135, 310)
    int done = 0;
    Tools_MoveWidToWid_REV(icon, head, [&] { ++done; });
    EXPECT_EQ(icon->referenceCount(), 3);  // the layer, this test and the flight
    frames(1);
    const engine::Vec2 first = layer->convertToWorldSpace(icon->getPosition());
    EXPECT_NEAR((first - engine::Vec2(100, 100)).length(), 25, 1e-3);
    EXPECT_NEAR(first.x - 100, 25 * 35 / std::sqrt(35.0 * 35 + 210 * 210), 1e-3);
    frames(7);
    EXPECT_EQ(done, 0);
    frames(1);  // 9 steps of 25 pass the goal's height
    EXPECT_EQ(done, 1);
    EXPECT_EQ(icon->referenceCount(), 2);
    frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Timer_GetAllInfo().empty());

    // A goal below the start ends on the first frame; one at the start ends at once.
    head->setPosition(0, 0);
    Tools_MoveWidToWid_REV(icon, head, [&] { ++done; });
    EXPECT_EQ(done, 1);
    frames(1);
    EXPECT_EQ(done, 2);
    icon->setPosition(10, 20);  // world (60, 20)
    head->setPosition(25, 10);
    Tools_MoveWidToWid_REV(icon, head, [&] { ++done; });
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(Timer_GetAllInfo().empty());

    // A goal below and nearer than one step is passed on the first frame, which still ends
    // the flight; a goal almost level with the start ends it once the way is covered.
    head->setPosition(25, 0);  // goal (60, 10), 10 below
    Tools_MoveWidToWid_REV(icon, head, [&] { ++done; });
    frames(1);
    EXPECT_EQ(done, 4);
    EXPECT_TRUE(Timer_GetAllInfo().empty());
    icon->setPosition(0, 300);  // world (50, 300)
    head->setPosition(1000, 290.00002f);
    Tools_MoveWidToWid_REV(icon, head, [&] { ++done; });
    frames(39);  // 985 units to go
    EXPECT_EQ(done, 4);
    frames(1);
    EXPECT_EQ(done, 5);
    EXPECT_TRUE(Timer_GetAllInfo().empty());
}

}  // namespace
