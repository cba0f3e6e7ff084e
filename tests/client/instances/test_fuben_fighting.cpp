// The in-instance HUD and its progress messages: the countdown and what a cleared run does,
// the warnings, the exit button, the wave texts, the tower badge, the gold pops, the start
// countdown, and the pavilion's end and result prompt.
#include <gtest/gtest.h>

#include "InstanceFixture.h"
#include "client/support/PngHeader.h"
#include "about_equip.pb.h"
#include "about_equip_2.pb.h"
#include "about_fight_2.pb.h"
#include "about_logic_5.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/Revive.h"
#include "client/instances/DaoJiShi.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/WuHunFBTips.h"
#include "client/mapgrid/MapHeader.h"
#include "client/mapgrid/MapTableSet.h"
#include "client/story/StoryHud.h"
#include "client/story/StoryTalk.h"
#include "client/hud/AutoFight.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "client/world/MapInfo.h"
#include "client/world/World.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;

// Opens the in-instance HUD for one kind of run after another and checks what it shows and sends.
// A test first writes the kind and row into the shared instance record, since the HUD chooses its
// layout and rules from them, then feeds a progress message or pushes the screen, runs frames and
// reads texts by tag. Leaving shows up as a 7-51 request on the socket, which the tests clear
// beforehand to count from zero. The HUD is closed after each test because its node and countdown
// are client-wide. The story map tests add a road, an arrow and automatic fighting.
class FuBenFightingTest : public testsupport::InstanceFixture {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        for (const char* file : {"instance_fight.json", "combo_kill.json"})
            loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file);
        for (const char* table : {"mydb_jingyanFB_tbl", "mydb_jingjieFB_tbl"}) loadDataTable(table);
        loadFuBenFightingModule();
    }
    void TearDown() override {
        // Closed while the base fixture is still up, so that no HUD or countdown reaches the next
        // test.
        CloseUI_FuBen_Fighting();
        InstanceFixture::TearDown();
    }
    // Call it before the message or the push that opens the HUD. The row matters for personal
    // runs; other kinds leave it at 0.
    void enter(const std::string& type, int64_t row = 0) {
        GetFuBen_Data().Types = type;
        GetFuBen_Data().Index = row;
    }
    // The first call opens the HUD and later ones update it. Here now is the number of monsters
    // still left and wave counts the waves done, so a run is cleared at now 0 with wave equal to
    // waves.
    static void progress(int lefttime, int total, int now, int wave, int waves) {
        netData::stPCRightInfo msg;
        msg.set_lefttime(lefttime);
        msg.set_ntotalnum(total);
        msg.set_nnownum(now);
        msg.set_nnowwave(wave);
        msg.set_ntotalwave(waves);
        CallBack_7_67(msg);
    }
    // A world on map 1004 for what the HUD puts on the world layer and the map, with the
    // pictures it shows there.
    void world() {
        ASSERT_TRUE(loadMapInfoTable());
        for (const char* image : {"res/img/kuang.png", "res/img/icon/19101.png", "res/img/10575.png",
                                  "res/UIEditor/zerarurezudare/mission/FB02_07_5.png",
                                  "res/UIEditor/zerarurezudare/mission/FB02_07_4.png",
                                  "res/UIEditor/zerarurezudare/mission/FB02_07_3.png",
                                  "res/UIEditor/zerarurezudare/mission/FB02_07_2.png",
                                  "res/UIEditor/zerarurezudare/mission/FB02_07.png"})
            writePng(image);
        // The role stands at (20, 20). A failed ASSERT in a helper returns from the helper only,
        // and the test goes on.
        ASSERT_TRUE(createWorld(1004, 20, 20, playerActorKey(5)));
        role().Attribute->Level = 30;
    }
    // Only a header is written: 64 by 32 is enough for code that asks the picture's size.
    void writePng(const std::string& path) { testsupport::writePngHeader(update_ / path, 64, 32); }
    // Sixty frames to the second, rounded to the nearest, so a product just under a whole number
    // does not lose a frame: 0.2 s is 12 frames.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    std::string text(int tag) { return texts(under(getFuBenFight_Node(), tag)); }
    // Whether the message shows as a toast within the time.
    bool showsWithin(double s, int id) {
        // Looks after each single frame, since a toast may come and go between two later looks. It
        // runs the full time even once the toast is seen, so the steps after it start from a known
        // moment.
        bool seen = false;
        for (int f = 0; f < static_cast<int>(s * 60); ++f) {
            frames(1);
            for (int shownId : shown()) seen |= shownId == id;
        }
        return seen;
    }
};

TEST_F(FuBenFightingTest, AClearedPersonalRunCutsItsCountdownAndLeavesOnceAtZero) {
    enter(kPersonalType, 1021);
    progress(300, 5, 2, 0, 1);
    ASSERT_NE(getFuBenFight_Node(), nullptr);
    // The message counts finished waves and the HUD shows the current one: 0 done of 1 reads 1/1.
    EXPECT_EQ(text(kFightPersonalWave), "1/1");
    EXPECT_EQ(text(kFightRemaining), "2/5");
    // A personal run gives its time limit in the second value and leaves the first false; other
    // kinds set the first while their HUD is open and give no time.
    EXPECT_EQ(Is_In_FuBen(), (std::pair<bool, std::optional<int64_t>>{false, 300}));
    // The revive dialog of the wired client asks the HUD.
    ASSERT_TRUE(revivePlaces().instance());
    EXPECT_TRUE(revivePlaces().instance()->personal);
    EXPECT_EQ(revivePlaces().instance()->secondsLeft, 300);
    // None left and wave 1 of 1 done: the run is cleared. The 300 s are then cut to at most 60, so
    // the role is not kept waiting.
    progress(300, 5, 0, 1, 1);
    seconds(0.2);
    EXPECT_TRUE(fuBenCleared());
    EXPECT_LE(fuBenCountdown(), 60);
    EXPECT_NE(under(getFuBenFight_Node(), kFightExit)->getChildByTag(kExitPointerTag), nullptr);
    socket.clear();
    // One second more than the cut countdown can last, so zero is surely passed.
    seconds(61);
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1);
    // No reply is fed, so the HUD stays open at zero; further frames must not repeat the request.
    seconds(2);
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1) << "once";
}

TEST_F(FuBenFightingTest, AnUnclearedRunThatRunsOutSendsNothingAndNoSecondOpening) {
    enter(kPersonalType, 1021);
    progress(3, 5, 5, 0, 2);
    // One monster fewer under the same time limit: the HUD takes the update without being built or
    // timed anew. No frame has run, so the countdown is exactly 3.
    progress(3, 5, 4, 0, 2);
    EXPECT_DOUBLE_EQ(fuBenCountdown(), 3) << "the same time limit does not open it again";
    socket.clear();
    // Two seconds past the end. With a wave unfinished the HUD leaves the exit to the server.
    seconds(5);
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 0);
    enter("金币副本");
    CloseUI_FuBen_Fighting();
    EXPECT_EQ(Is_In_FuBen(), (std::pair<bool, std::optional<int64_t>>{false, std::nullopt}));
    // The kind alone does not count as being inside; the open HUD does.
    PushUI(UI_FuBen_Fighting(30));
    EXPECT_EQ(Is_In_FuBen(), (std::pair<bool, std::optional<int64_t>>{true, std::nullopt}));
}

TEST_F(FuBenFightingTest, TheWarningsGoByKind) {
    struct Case {
        const char* type;
        bool warns, goldPointer;
    };
    for (const Case& c : {Case{"经验副本", true, false}, Case{"藏宝阁", false, false},
                          Case{"金币副本", false, true}}) {
        SCOPED_TRACE(c.type);
        enter(c.type);
        // From 22 s, the first 2.5 s bring the countdown to 19.5 and the next 5.5 to 14, which
        // takes it through the moments when the warning and the pointer appear.
        PushUI(UI_FuBen_Fighting(22));
        EXPECT_EQ(showsWithin(2.5, 330000), c.warns);
        seconds(5.5);
        engine::Node* frame = under(getFuBenFight_Node(), kFightCountFrame);
        // The frame has one child of its own, so a count above one means that a warning or a
        // pointer was added.
        EXPECT_EQ(frame->getChildrenCount() > 1, c.warns || c.goldPointer);
        CloseUI_FuBen_Fighting();
    }
}

TEST_F(FuBenFightingTest, TheExitButtonAsksByKindAndLeaves) {
    enter("金币副本");
    PushUI(UI_FuBen_Fighting(100));
    frames(1);
    tap(under(getFuBenFight_Node(), kFightExit));
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_EQ(lastFuBenTrips()->text, FB_str_EXIT[1]);
    socket.clear();
    fuBenTripsPress(true);
    // The whole list is compared, so confirming must send the leave request and nothing else.
    EXPECT_EQ(socket.commands(), (std::vector<int>{make_cmd(7, 51)}));
    CloseUI_FuBen_Fighting();

    enter(kPersonalType, 1022);
    // Two of two waves done and none left. A cleared run has nothing to lose, so its exit skips
    // the question that the gold run asked.
    progress(100, 3, 0, 2, 2);
    frames(1);
    socket.clear();
    tap(under(getFuBenFight_Node(), kFightExit));
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1) << "cleared: at once";
    EXPECT_EQ(lastSingleFuBenEnter(), (SingleFuBenEnterCall{1021, true}));
}

TEST_F(FuBenFightingTest, WaveMessagesFillTheirTextsAndTheStartCountdownSkipsTheFirst) {
    // The start countdown puts its images on the world layer, so a world has to exist before the
    // message.
    world();
    enter("经验副本");
    netData::stExpCopyRightInfo wave;
    wave.set_ncurwave(12);
    wave.set_ntotalwave(12);
    wave.set_ncurtotalexp(777);
    wave.set_dwlasttime(90);
    CallBack_20_14(wave);
    // The current wave sent as 12 is shown as 10, while the total keeps its 12. The record and
    // reward texts follow the wave, not the experience of 777 in the message.
    EXPECT_EQ(text(kFightWave), "10/12");
    EXPECT_EQ(text(kFightRecScore), "10000");
    EXPECT_EQ(text(kFightWaveReward), "50000");
    EXPECT_DOUBLE_EQ(fuBenCountdown(), 90);
    EXPECT_FALSE(daoJiShiRunning()) << "the first after the opening";
    // The HUD is already open now, so this second message is the one that may start the countdown.
    wave.set_ncurwave(0);
    CallBack_20_14(wave);
    EXPECT_EQ(text(kFightRecScore), "0");
    EXPECT_TRUE(daoJiShiRunning());
    seconds(5.2);
    EXPECT_FALSE(daoJiShiRunning()) << "five images, one second each";
    // The argument starts the images without waiting for a wave message.
    ShowDaoJiShi_5(true);
    EXPECT_TRUE(daoJiShiRunning()) << "forced";
    CloseDaoJiShi_5();
    EXPECT_FALSE(daoJiShiRunning());

    // The next message is of another sort and must open a HUD of its own with its own time.
    CloseUI_FuBen_Fighting();
    netData::stSendStateInfo state;
    state.set_nawardnum(5);
    state.set_nwave(2);
    state.set_ntotalwave(3);
    state.set_ntime(40);
    CallBack_20_25(state);
    EXPECT_EQ(text(kFightWaveReward), "20灵石");
    // Wave 4 of 3 is past the end, so its time of 10 is not taken and the 40 from the first
    // message stands.
    state.set_nwave(4);
    state.set_ntime(10);
    CallBack_20_25(state);
    EXPECT_DOUBLE_EQ(fuBenCountdown(), 40) << "past the last wave only the leave hint";
}

TEST_F(FuBenFightingTest, TheTowerFloorFillsItsRecordAndItsBadge) {
    enter("通天塔01");
    // Each pair gives a floor and the end of its badge's file name; a floor without a name must
    // have no badge at all.
    for (const auto& [floor, kindImage] :
         {std::pair{1, std::string("FB01_02_2_10.png")}, {2, std::string("FB01_02_2_15.png")}, {3, std::string()}}) {
        netData::stTDEveFloorMSG msg;
        msg.set_btfloor(floor);
        msg.set_nlefttime(180);
        msg.set_szplayername("</F0,20,255-0-0-255,noneF/>");
        CallBack_20_10(msg);
        EXPECT_EQ(getTTT_degree(), 1);
        EXPECT_EQ(getTTTFightData().Floor, floor);
        EXPECT_EQ(getTTTFightData().BaZhu, "</F0,20,255-0-0-255,noneF/>") << "kept as plain text";
        EXPECT_EQ(text(kFightWave), std::to_string(floor) + "/20");
        auto* badge = dynamic_cast<engine::ImageView*>(
            under(getFuBenFight_Node(), kFightInfo)->getChildByTag(kTowerBadgeTag));
        if (kindImage.empty()) {
            EXPECT_EQ(badge, nullptr) << "a trader floor";
        } else {
            ASSERT_NE(badge, nullptr);
            EXPECT_NE(badge->getFile().find(kindImage), std::string::npos);
        }
        // Closed in each round, so the next floor's message builds the HUD again and no badge is
        // left over from this one.
        CloseUI_FuBen_Fighting();
    }
    EXPECT_EQ(getTTT_degree(), 1) << "kept after the close";
}

TEST_F(FuBenFightingTest, ASlainGoldMonsterPopsItsGoldTimesTheStreak) {
    world();
    GameScene_SetNowMapID(kGoldInstanceMap);
    // The gold map gets a grid made in memory, 100 by 80 cells, under the id set just above.
    auto grid = std::make_shared<Map_Info_Data>();
    grid->Width = 100;
    grid->Height = 80;
    Map_Info_System().put(kGoldInstanceMap, grid);
    enter(kGoldInstanceType);
    netData::stSendGoldCloneMonGoldMsg gold;
    auto* info = gold.add_infos();
    info->set_dwmonsterid(1402);
    info->set_gold(40);
    CallBack_20_85(gold);
    // The gold of a kill is kept by the monster's table id, so the monster below must carry 1402
    // as well.
    EXPECT_EQ(goldPerMonster().at(1402), 40);
    Actor_Data monster;
    monster.Type = 3;
    monster.TableModelID = 1402;
    monster.Attribute->HP = 100;
    *monster.LogicPos = {10, 20};
    Player_AddPlayer(ActorKey("Monster-9"), monster);
    netData::stSendGoldCloneKillTop top;
    top.set_dwlefttime(100);
    CallBack_20_19(top);
    netData::stSendGoldCloneInsMsg streak;
    streak.set_dwkillnum(250);
    streak.set_nbufftime(5);
    streak.set_dwawardsnum(-300);
    CallBack_20_17(streak);
    // The monster is in the world with 100 HP for ten frames first, so the HUD can see it alive
    // before it dies.
    frames(10);
    Player_GetPlayers(ActorKey("Monster-9"))->Attribute->HP = 0;
    seconds(0.5);
    const std::string popped = texts(game_Map_Return());
    // 40 gold for one kill times 3 for a streak of 250 makes 120. The pop is looked for on the
    // map, where the monster stood, not in the HUD.
    EXPECT_NE(popped.find("金币x120"), std::string::npos) << popped;
}

TEST_F(FuBenFightingTest, ThePavilionEndsClearedAndItsPromptLeavesOnceAfterTenSeconds) {
    enter(kPavilionType);
    netData::stWuhunCopyInfo info;
    info.set_lefttime(120);
    CallBack_20_80(info);
    EXPECT_DOUBLE_EQ(fuBenCountdown(), 120);
    // The same message with no time left ends the run instead of starting a countdown.
    info.set_lefttime(0);
    info.set_whnum(66);
    CallBack_20_80(info);
    EXPECT_TRUE(ComCangBao());
    EXPECT_EQ(shown().back(), 380013);

    FuBen_Page5_Data()[0].nAllEnterTimes = 3;
    netData::stWHCopyResult result;
    result.set_code(0);
    result.set_whnum(66);
    result.set_cnum(3);
    CallBack_20_83(result);
    frames(1);
    ASSERT_TRUE(GetVisibleUI_WuHunFB_Tips());
    socket.clear();
    seconds(3);
    // Showing the prompt again after 3 s must not restart its ten seconds: 3 + 7.5 = 10.5 is past
    // the first end, while a restart would run to 13 and send nothing yet.
    SetVisibleUI_WuHunFB_Tips(true);
    seconds(7.5);
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1);
    // No value means that the prompt is gone, which differs from a prompt that is there but
    // hidden.
    EXPECT_FALSE(GetVisibleUI_WuHunFB_Tips().has_value());
}

// A personal instance on the story map 6202 (road 14,40 : 16,42 : 20,44; its opening story row
// 111 points the arrow at the same cells).
class StoryMapRunTest : public FuBenFightingTest {
protected:
    void SetUp() override {
        FuBenFightingTest::SetUp();
        for (const char* table : {"mydb_Juqing_tbl", "mydb_mapinfo_tbl", "mydb_CGgroup_tbl"}) loadDataTable(table);
        ASSERT_TRUE(loadMapInfoTable());
        // The arrow is built from this picture, so the file has to be there before the HUD opens.
        writePng("res/img/Ani/direction.png");
    }
    // Sets the world, a living role and the personal record, in that order, and leaves the HUD to
    // the first progress call.
    void onMap(int map, int x = 20, int y = 20) {
        ASSERT_TRUE(createWorld(map, x, y, playerActorKey(5)));
        role().Attribute->Level = 30;
        role().Attribute->HP = 1000;
        enter(kPersonalType, 1021);
    }
    engine::Node* roleNode() { return role().Sender.get(); }
    engine::Node* arrow() { return roleNode()->getChildByTag(kStoryArrowTag); }
    // The current and the target cell are the same, so the monster stands still. Its point is the
    // middle of a 64-pixel cell: (12, 44) gives (800, 2848).
    void monsterAt(int x, int y) {
        Actor_Data monster;
        monster.Type = kActorMonster;
        monster.Attribute->HP = 100;
        *monster.LogicPos = *monster.TagLogicPos = {x, y};
        *monster.PointPos = {x * 64 + 32.0, y * 64 + 32.0};
        Player_AddPlayer(ActorKey("Monster-77"), monster);
    }
};

TEST_F(StoryMapRunTest, TheArrowPointsAtTheWaveCellAndTheQuestArrowComesBackAtClose) {
    onMap(6202);
    engine::Ref<engine::Sprite> quest = engine::Sprite::create();
    // Plays the quest arrow that is already on the role when the HUD opens; the HUD has to hide it
    // so that two arrows do not show at once.
    quest->setTag(666);
    roleNode()->addChild(quest.get());
    progress(300, 5, 5, 0, 3);
    ASSERT_NE(getFuBenFight_Node(), nullptr);
    EXPECT_FALSE(quest->isVisible());
    ASSERT_NE(arrow(), nullptr);
    // The direction is worked out in the frame step, so until then the arrow would point nowhere
    // useful.
    EXPECT_FALSE(arrow()->isVisible()) << "hidden until the first frame";
    EXPECT_FLOAT_EQ(arrow()->getPositionY(), 30);
    EXPECT_FLOAT_EQ(arrow()->getAnchorPoint().y, 0.26f);
    frames(1);
    EXPECT_TRUE(arrow()->isVisible()) << "wave 0's cell (14, 40) is far";
    const double toWave0 = arrow()->getRotation();
    // The number of waves done picks the road cell: 0 gives (14, 40), 1 gives (16, 42).
    progress(300, 5, 5, 1, 3);
    frames(1);
    EXPECT_NE(arrow()->getRotation(), toWave0) << "turned to wave 1's cell";
    *role().LogicPos = {14, 44};
    frames(1);
    // From (14, 44) the cell is two away on each axis. So close by, the arrow has nothing to add.
    EXPECT_FALSE(arrow()->isVisible()) << "within four cells of (16, 42)";
    progress(300, 5, 0, 3, 3);
    frames(1);
    EXPECT_EQ(arrow(), nullptr) << "the last wave is done";
    CloseUI_FuBen_Fighting();
    // The quest arrow's return is tied to closing the HUD.
    EXPECT_TRUE(quest->isVisible());
}

TEST_F(StoryMapRunTest, AutoFightWaitsForTheStoryThenFightsNearMonstersAndWalksTheRoad) {
    onMap(6202, 10, 40);
    progress(300, 5, 5, 0, 3);
    EXPECT_TRUE(g_isCGPlaying()) << "the opening story plays";
    // A full second with the story flag set, to show that the start really waits and is not just
    // slow.
    seconds(1);
    EXPECT_FALSE(GetIsAutoFight());
    // Clearing the flag is how the test ends the story; the HUD looks at it again in its own
    // steps.
    g_setIsCGPlaying(false);
    seconds(0.3);
    ASSERT_TRUE(GetIsAutoFight()) << "Botting 1 starts it once the story has ended";
    EXPECT_EQ(autoFightLeash(), 4);
    // No monster near: the role stops fighting and walks to wave 0's road cell.
    seconds(0.6);
    EXPECT_FALSE(GetIsAutoFight());
    ASSERT_FALSE(role().A_Star->empty());
    // The front of the path is its goal, not the next step from (10, 40).
    EXPECT_EQ(role().A_Star->front(), (MapCell{14, 40}));
    // A monster within twelve cells starts the fight again.
    monsterAt(12, 44);
    // Seen from (10, 40) the monster is 2 cells off in x and 4 in y, well within the twelve.
    seconds(0.6);
    EXPECT_TRUE(GetIsAutoFight());
    CloseUI_FuBen_Fighting();
    // The monster is still near, so the fight can end only through the closed HUD.
    seconds(0.6);
    EXPECT_FALSE(GetIsAutoFight()) << "the closed HUD stops it";
}

TEST_F(StoryMapRunTest, AMapWithoutItsStoryRowKeepsTheArrowHiddenAndARoadOfOneCellGivesNoWalk) {
    onMap(6203, 10, 40);
    progress(300, 5, 5, 0, 3);
    ASSERT_NE(arrow(), nullptr);
    frames(2);
    // Without a story row there is no cell to point at. The arrow node exists but stays hidden
    // through the frames that would have turned it.
    EXPECT_FALSE(arrow()->isVisible());
    EXPECT_TRUE(GetIsAutoFight()) << "the personal HUD starts it once";
    seconds(0.6);
    // No monster is near, so the walk step ends the fight as on the other map, but it finds no
    // road to follow.
    EXPECT_FALSE(GetIsAutoFight()) << "the walk step stops it";
    EXPECT_TRUE(role().A_Star->empty()) << "one road cell is no road";
    seconds(1);
    // One more second covers several further steps, so the fight does not come back later either.
    EXPECT_FALSE(GetIsAutoFight()) << "Botting 0 starts nothing";
}

}  // namespace
