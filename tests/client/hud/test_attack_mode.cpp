// The PK button's picture and the PK-mode chooser: its gate, its rows sliding in and out, what
// a row tap asks for or refuses, the auto-close, and a slide-out that never removes a newer
// chooser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_quest.pb.h"
#include "client/hud/AttackMode.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/kit/SysMsg.h"
#include "client/support/FrameFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

using namespace client;

namespace {

// Drives the chooser as a player would: UI_Attack_Mode stands for a tap on the PK button, and real
// taps go to the rows through the input layer. The fixture's frames move the slides and delayed
// removals on, 60 frames to a second. Results are read from three places: the requests the fake
// socket counted under this command, the recent system messages, and attackModeChooser, which is
// null when no chooser is up. Tests change the role's level, clan or mode and the current map to
// reach each branch.
const int kAsk = make_cmd(9, 33);

class AttackModeTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        std::string rows = "{";
        for (int id : {200046, 380149, 380006, 320002}) {
            // The text starts as "{", so a size above 1 means a row is already there and a comma
            // must come before the next one.
            if (rows.size() > 1) rows += ",";
            rows +=
                "\"" + std::to_string(id) +
                R"(": {"CONTENT": "m", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 2, "frequency": 1})";
        }
        ASSERT_EQ(loadSysMsgText(rows + "}", "test"), 4);
        // Two maps: 1004 with mark 0, where modes can be changed, and 93201 with mark 33, where
        // the chooser's rows are refused.
        ASSERT_EQ(loadMapInfoText(R"({"1004": {"MapName": "村", "nSpecialMark": 0},
                                      "93201": {"MapName": "擂台", "nSpecialMark": 33}})",
                                  "test"),
                  2);
        GameScene_SetNowMapID(1004);
        Actor_Data role;
        // 60 is the lowest level that opens the chooser, so tests pass the gate unless they lower
        // it.
        role.Attribute->Level = 60;
        Player_AddPlayer(playerActorKey(1), role, true);
    }
    void TearDown() override {
        engine::files().setResourceRoot({});
        FrameFixture::TearDown();
    }
    static Actor_Data& role() { return *Player_GetPlayers(); }
    static std::vector<int> shown() {
        std::vector<int> ids;
        for (const auto& m : sysMsgRecentList()) ids.push_back(m._nMsgId);
        return ids;
    }
    // Opens the chooser on the scene and lets the rows arrive.
    engine::Ref<engine::Node> open() {
        // The reference keeps the chooser alive after it leaves the scene, so a test can still
        // read its rows and its parent. It is null when the call built nothing.
        engine::Ref<engine::Node> chooser = UI_Attack_Mode();
        if (!chooser) return nullptr;
        scene->addChild(chooser);
        frames(60);
        return chooser;
    }
    // Aims at where the row is now, so the rows must have finished sliding in, as they have after
    // open.
    void tapRow(engine::Node* chooser, int row) {
        const engine::Rect box = chooser->getChildByTag(row)->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
};

TEST_F(AttackModeTest, BelowLevel60ThereIsNoChooser) {
    role().Attribute->Level = 59;
    EXPECT_EQ(UI_Attack_Mode(), nullptr);
    EXPECT_EQ(shown(), std::vector<int>{200046});
    EXPECT_EQ(attackModeChooser(), nullptr);
}

TEST_F(AttackModeTest, FourRowsSlideInBelowTheTopLeftCorner) {
    engine::Ref<engine::Node> chooser = open();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->getPosition().y, engine::visibleSize().height - 121);
    std::vector<float> ys;
    for (int n = 1; n <= kPKRows; ++n) {
        engine::Node* row = chooser->getChildByTag(n);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->getPosition().x, row->getContentSize().width / 2 + 70) << "row " << n;
        ys.push_back(row->getPosition().y);
    }
    // Rows are 61 apart. There are five tags but four heights: the hidden team row shares 122 with
    // a neighbour, so the visible rows show no gap.
    EXPECT_EQ(ys, (std::vector<float>{244, 183, 122, 122, 61}));
    EXPECT_FALSE(chooser->getChildByTag(kPKTeamRow)->isVisible()) << "team mode is not offered";
}

TEST_F(AttackModeTest, ARowTapAsksForItsModeAndSlidesTheChooserAway) {
    engine::Ref<engine::Node> chooser = open();
    ASSERT_TRUE(chooser);
    tapRow(chooser, 5);
    // Checked before any frame runs: the request goes out with the tap itself, not after the
    // slide.
    ASSERT_EQ(socket.count(kAsk), 1);
    EXPECT_EQ(socket.last<netData::stQueryChangePKMode>(kAsk).pkmode(), 4);
    frames(30);  // 0.2 s, then the rows leave
    frames(60);
    // The chooser is already off the scene here; only the test's own reference lets its row be
    // read.
    EXPECT_EQ(chooser->getChildByTag(1)->getPosition().x, kPKRowHidden);
    EXPECT_EQ(attackModeChooser(), nullptr);
    EXPECT_EQ(chooser->getParent(), nullptr);
}

TEST_F(AttackModeTest, RefusedRowsSayWhyAndSendNothing) {
    struct Case {
        const char* name;
        int row;
        int map;
        int64_t clan;
        std::vector<int> message;
        int sent;
    };
    const std::vector<Case> cases = {
        {"clan mode without a clan", kPKClanRow, 1004, 0, {380006}, 0},
        {"clan mode with a clan", kPKClanRow, 1004, 7, {}, 1},
        {"a map that fixes the mode", 1, 93201, 7, {380149}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the chooser and messages of the case before; otherwise the next UI_Attack_Mode
        // would act as a second tap and return null.
        resetAttackMode();
        resetSysMsg();
        GameScene_SetNowMapID(c.map);
        role().ClanID = c.clan;
        role().ClanName = c.clan ? "家族" : "";
        // The socket's count runs on through all the cases, so each one is measured from its own
        // start.
        const int before = socket.count(kAsk);
        engine::Ref<engine::Node> chooser = open();
        ASSERT_TRUE(chooser);
        tapRow(chooser, c.row);
        EXPECT_EQ(socket.count(kAsk), before + c.sent);
        if (c.sent) {
            EXPECT_EQ(socket.last<netData::stQueryChangePKMode>(kAsk).pkmode(), 3);
        }
        EXPECT_EQ(shown(), c.message);
        clock.advance(2);
    }
}

TEST_F(AttackModeTest, ASecondPKTapSlidesItOutAndItClosesBy10s) {
    ASSERT_TRUE(open());
    EXPECT_EQ(UI_Attack_Mode(), nullptr) << "the second tap builds nothing";
    // Removal falls due 1 s after the slide-out begins, which is 60 frames; one more gets past it.
    frames(61);
    EXPECT_EQ(attackModeChooser(), nullptr);

    ASSERT_TRUE(open());
    // open already used 1 s, so this is 9 s of life and the chooser must still be up. The next 2 s
    // reach 11 s, past the 10 s limit, and the last 61 frames cover the slide-out and removal.
    frames(60 * 8);
    EXPECT_NE(attackModeChooser(), nullptr);
    frames(60 * 2);
    frames(61);
    EXPECT_EQ(attackModeChooser(), nullptr) << "closed by itself";
}

TEST_F(AttackModeTest, AnOlderSlideOutNeverRemovesANewChooser) {
    // Holding the first chooser to the end also means the second cannot be given the same address,
    // so the pointer comparison below tells them apart.
    engine::Ref<engine::Node> first = open();
    ASSERT_TRUE(first);
    EXPECT_EQ(UI_Attack_Mode(), nullptr);  // slide-out, removal in 1 s
    frames(30);
    EXPECT_EQ(UI_Attack_Mode(), nullptr);  // a second slide-out of the same chooser, in 1 s
    // Counted from the first slide-out, removals are due at frames 60 and 90. This reaches frame
    // 63, so the first has run and the second is still pending; open then runs to frame 123 and
    // passes it with the new chooser on the scene.
    frames(33);
    EXPECT_EQ(attackModeChooser(), nullptr);
    engine::Ref<engine::Node> second = open();  // 1 s later the second removal falls due
    ASSERT_TRUE(second);
    EXPECT_EQ(attackModeChooser(), second.get());
    EXPECT_EQ(second->getParent(), scene.get());
}

TEST_F(AttackModeTest, ThePKButtonShowsTheModeAndKeepsItsPictureForAnUnknownOne) {
    engine::Ref<engine::Layout> hud = engine::Layout::create({100, 100});
    engine::Ref<engine::Button> button = engine::Button::create();
    button->setTag(hudtag::kPkMode);
    hud->addChild(button.get());
    setPlayerHeadNode(hud.get());
    const std::vector<std::pair<int64_t, std::string>> modes = {
        {0, "0002_cz.png"},   {1, "0002_cz_5.png"}, {2, "0002_cz_4.png"},
        {3, "0002_cz_3.png"}, {4, "0002_cz_2.png"}, {9, "0002_cz_2.png"},
    };
    for (const auto& [mode, file] : modes) {
        role().btPKModel = mode;
        Update_PKModel();
        EXPECT_EQ(button->getNormalFile(), kPKImageFolder + file) << "mode " << mode;
    }
    // Cleared before the local hud reference ends, so the head node does not outlive the widget it
    // points to.
    setPlayerHeadNode(nullptr);
}

}  // namespace
