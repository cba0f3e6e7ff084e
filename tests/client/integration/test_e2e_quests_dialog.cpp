// The NPC quest dialog against the peer: a click on an NPC asks for its dialog (4-40), the
// peer's NPC dialog reply (9-17) opens the hand-in dialog with the quest's rewards, and the
// dialog hands the quest in by itself (9-15, the reply's function token as it came) after 10 s.
#include <gtest/gtest.h>

#include "about_quest.pb.h"
#include "client/frame/Binding.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/NpcQuestDialog.h"
#include "client/world/Actors.h"
#include "client/world/NpcClick.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class QuestsDialogTest : public e2e::ClientPeerTest {};

TEST_F(QuestsDialogTest, TheNpcsDialogReplyOpensTheDialogWhichHandsInAfterTenSeconds) {
    startPeer("quests-dialog.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(inTheWorld());
    const Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role);
    const ActorKey npc("NPC-9049");
    Player_Create(npc, 314901, CellPos{role->LogicPos->x + 1, role->LogicPos->y});
    NPC_ClickEvent(npc, false);
    ASSERT_TRUE(peerGot(cmd(4, 40)));
    ASSERT_TRUE(until([] { return getNewMissionNode() == 1; }, 10));
    EXPECT_EQ(getReWardIconID(), (std::vector<int64_t>{18001, 18002, 18003, 18004, 12021, 19103}));
    run(8);
    EXPECT_TRUE(peer_->messages(cmd(9, 15)).empty()) << "not before the countdown ends";
    ASSERT_TRUE(peerGot(cmd(9, 15), 1, 4));
    netData::stQuestCallFunc call;
    ASSERT_TRUE(call.ParseFromString(peer_->messages(cmd(9, 15))[0].body));
    EXPECT_EQ(call.funcname(), "Quest_Finish_4901");
    EXPECT_EQ(getNewMissionNode(), 0);
    ASSERT_TRUE(until([this] { return peer_->ended(); }, 20));
}

}  // namespace
