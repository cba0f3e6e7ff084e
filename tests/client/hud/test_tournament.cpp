// The battle-server requests and reply, the tournament button's visibility, caption and join
// ring, and the clan help call with its message, refusal and cooldown.
#include <gtest/gtest.h>

#include "HudStripFixture.h"
#include "about_activities_5.pb.h"
#include "about_logic_1.pb.h"
#include "client/duels/DuelCalls.h"
#include "client/duels/DuelScreens.h"
#include "client/duels/TournamentCalls.h"
#include "client/frame/CodePage.h"
#include "client/hud/HudTags.h"
#include "client/hud/Tournament.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/world/GameScene.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;

// Checks the tournament button and the clan help call on a built HUD strip, with sent messages
// read from the captured socket. Stage, match type, round, join flag and cross-server mode are
// client-wide values, so SetUp and TearDown reset the duel state around each test. The button
// tests change these values first and then call PlayerHead_TournamentsIconDisplay, after which the
// button, caption and ring are read.
class TournamentTest : public testsupport::HudStripFixture {
protected:
    void SetUp() override {
        HudStripFixture::SetUp();
        resetDuelCalls();
        role()->Attribute->Level = 80;
        // The name holds a dash and "</", both of which have a meaning in the chat markup, so the
        // help call has to escape it.
        role()->Name = "[s3]李-逍</遥";
        // Map 9121 is of the kind that hides the button; 9122 forbids pathfinding, which makes the
        // help call refuse.
        addMapRows(R"({"9121": {"MapName": "跨服", "nSpecialMark": 21},
                       "9122": {"MapName": "禁寻", "Pathfinding": 0}})");
    }
    void TearDown() override {
        // The help test switches this global on, and it would otherwise outlive the fixture.
        SpanService = false;
        resetDuelCalls();
        HudStripFixture::TearDown();
    }
    engine::Node* button() const { return widget(hudtag::kTournament); }
    std::string caption() const { return laidText(widget(hudtag::kTournamentCaption)); }
};

TEST_F(TournamentTest, TheEntryRequestsAndTheReply) {
    Send_Msg_2_165();
    Send_Msg_2_166();
    ASSERT_EQ(socket.sent().size(), 2u);
    EXPECT_EQ(socket.sent()[0].cmd, make_cmd(2, 165));
    EXPECT_EQ(socket.sent()[1].cmd, make_cmd(2, 166));
    netData::stQueryEnterBS sent;
    ASSERT_TRUE(sent.ParseFromString(socket.sent()[0].body));
    // Zero is also the field's default, so the value alone would not show that the type was really
    // written into the message.
    EXPECT_TRUE(sent.has_ntype());
    EXPECT_EQ(sent.ntype(), 0);

    netData::stQueryEnterBS reply;
    reply.set_nerrorcode(3);
    CallBack_2_165(reply);
    EXPECT_EQ(tournamentMainCloses(), 0) << "a refusal leaves the screen open";
    reply.set_nerrorcode(0);
    CallBack_2_165(reply);
    EXPECT_EQ(tournamentMainCloses(), 1);
    // Both replies are announced, and each id equals 192000 plus the error code: 3 gives 192003, 0
    // gives 192000.
    EXPECT_EQ(shown(), (std::vector<int>{192003, 192000}));
}

TEST_F(TournamentTest, TheButtonFollowsLevelMapStageAndRound) {
    setTournamentsStage(0, 2);
    PlayerHead_TournamentsIconDisplay();
    EXPECT_FALSE(button()->isVisible()) << "not started";
    setTournamentsStage(2, 2);
    setPlayerHeadMatchType(2);
    setPlayerHeadRaceType(2);
    PlayerHead_TournamentsIconDisplay();
    EXPECT_TRUE(button()->isVisible());
    // The caption joins the prefix of match type 2 with the text of round 2.
    EXPECT_EQ(caption(), "小组赛:16强");
    EXPECT_FALSE(button()->getChildByTag(kJoinRingTag));
    setTournamentsCanJoin(true);
    PlayerHead_TournamentsIconDisplay();
    EXPECT_TRUE(button()->getChildByTag(kJoinRingTag));

    // Sign-up shows a caption without a round and does not touch the ring, so the ring stays
    // although joining is now off.
    setPlayerHeadMatchType(1);
    setTournamentsCanJoin(false);
    PlayerHead_TournamentsIconDisplay();
    EXPECT_EQ(caption(), "报名");
    EXPECT_TRUE(button()->getChildByTag(kJoinRingTag)) << "sign-up leaves the ring as it was";

    // Joining is still off from the step before; leaving sign-up is what finally takes the ring
    // away.
    setPlayerHeadMatchType(3);
    setPlayerHeadRaceType(9);
    PlayerHead_TournamentsIconDisplay();
    EXPECT_EQ(caption(), "巅峰赛: ") << "an unknown round is a blank";
    EXPECT_FALSE(button()->getChildByTag(kJoinRingTag));

    role()->Attribute->Level = 79;
    PlayerHead_TournamentsIconDisplay();
    EXPECT_FALSE(button()->isVisible());
    // Back at the lowest level that shows the button, so that only the map can hide it in the next
    // check.
    role()->Attribute->Level = 80;
    GameScene_SetNowMapID(9121);
    PlayerHead_TournamentsIconDisplay();
    EXPECT_FALSE(button()->isVisible()) << "map kind 21";
    EXPECT_EQ(tournamentPrefix(7), " ");
    EXPECT_EQ(tournamentRoundText(5), "总决赛");
}

TEST_F(TournamentTest, TheButtonTapAsksForTheBracket) {
    setTournamentsStage(3, 5);
    tapTournamentButton();
    EXPECT_EQ(curMatchType(), 3);
    setTournamentsStage(2, 5);
    tapTournamentButton();
    EXPECT_EQ(bracketRequests(), 2);
    // Both taps ask for a bracket, one with 0 and one with the 5 set as the second stage value.
    EXPECT_EQ(log.count("SendMsg_30_4 0"), 1);
    EXPECT_EQ(log.count("SendMsg_30_4 5"), 1);
}

TEST_F(TournamentTest, TheHelpCallSendsTheClanLineAndCoolsDown) {
    UI_Player_Head_SetHelpAble(true);
    ASSERT_TRUE(widget(hudtag::kClanHelp)->isVisible());
    // The button is hidden in between, so the next call has to refuse to show it rather than
    // merely leave it.
    SpanService = true;
    UI_Player_Head_SetHelpAble(false);
    EXPECT_FALSE(widget(hudtag::kClanHelp)->isVisible());
    UI_Player_Head_SetHelpAble(true);
    EXPECT_FALSE(widget(hudtag::kClanHelp)->isVisible()) << "not shown in cross-server mode";
    SpanService = false;
    UI_Player_Head_SetHelpAble(true);

    *role()->LogicPos = {12, 41};
    // The tap helper can raise a fatal failure, which by itself ends only the helper; the wrapper
    // ends the test as well.
    ASSERT_NO_FATAL_FAILURE(testsupport::tapWidget(root_.get(), hudtag::kClanHelp));
    ASSERT_EQ(socket.count(make_cmd(2, 57)), 1);
    netData::stCretChat call;
    ASSERT_TRUE(call.ParseFromString(socket.sent().back().body));
    EXPECT_EQ(call.btchattype(), 5);
    EXPECT_EQ(call.btfamilyinfoid(), 1);
    EXPECT_EQ(call.dwsrconlyid(), 1);
    EXPECT_EQ(call.dwdestonlyid(), 1);
    EXPECT_EQ(Return_UTF8(call.szname()), "[s3]李-逍</遥");
    // The position 12, 41 is written into the link between dashes. The name goes in escaped here,
    // while szname above carries it as it is.
    EXPECT_EQ(Return_UTF8(call.szchatmsg()), "</AEmot_Action/52A/></P1004-12-41-" +
                                                 RichText_Escape("[s3]李-逍</遥") +
                                                 "-helpP/>速来救援！");

    ASSERT_NO_FATAL_FAILURE(testsupport::tapWidget(root_.get(), hudtag::kClanHelp));
    EXPECT_EQ(socket.count(make_cmd(2, 57)), 1) << "within 30 s nothing";
    // 31 frames of one second each take the clock just past the 30 s cooldown.
    frames(31, 1.0f);
    ASSERT_NO_FATAL_FAILURE(testsupport::tapWidget(root_.get(), hudtag::kClanHelp));
    EXPECT_EQ(socket.count(make_cmd(2, 57)), 2);

    GameScene_SetNowMapID(9122);
    // The cooldown is waited out again, so the refusal that follows can come only from the map.
    frames(31, 1.0f);
    ASSERT_NO_FATAL_FAILURE(testsupport::tapWidget(root_.get(), hudtag::kClanHelp));
    EXPECT_EQ(socket.count(make_cmd(2, 57)), 2);
    EXPECT_EQ(shown().back(), 380041);
}

}  // namespace
