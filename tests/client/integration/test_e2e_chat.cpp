// The chat end to end against the scripted peer: the lines of every channel and the
// announcements arrive and are filed, the near line pops its bubble over its speaker, the
// HUD's chat button opens the window on the all tab, a typed line with an emoticon, an item
// link and the own position goes out on the tab's channel and comes back into the lists, the
// level, clan and cooldown rules refuse, the settings hide and restore a channel, and the
// close-all closes the window.
#include <set>
#include <string>

#include "about_logic_1.pb.h"
#include "client/effects/AmbientSpeech.h"
#include "client/frame/CodePage.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/ReminderSlots.h"
#include "client/kit/FullScreen.h"
#include "client/kit/SysMsg.h"
#include "client/social/ChatFiling.h"
#include "client/social/ChatMain.h"
#include "client/social/ChatSetting.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"

using namespace client;
using e2e::cmd;

namespace {

class ChatE2eTest : public e2e::ClientPeerTest {
protected:
    static engine::ListView* lines() {
        return dynamic_cast<engine::ListView*>(onScene(kChatListTag));
    }
    static engine::EditBox* input() { return dynamic_cast<engine::EditBox*>(onScene(kChatInputTag)); }
    // Notes the system messages waiting or shown now; whether one was ever noted.
    void note() {
        for (const auto& m : sysMsgRecentList()) seen_.insert(m._nMsgId);
        for (int position = 1; position <= 6; ++position)
            for (const auto& m : sysMsgQueue(position)) seen_.insert(m.nMsgId);
    }
    bool seen(int id) {
        note();
        return seen_.count(id) != 0;
    }
    std::set<int> seen_;
};

TEST_F(ChatE2eTest, LinesAnnouncementsTheWindowTheSendAndItsEcho) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("chat.json"));
    // The welcome line, the three system lines and the two announcements in chat.
    ASSERT_TRUE(until([this] {
        note();
        return chatSystemList().size() >= 6 && seen(200);
    }, 10));
    EXPECT_EQ(chatNearList().size(), 2u);
    EXPECT_EQ(chatFamilyList().size(), 1u);
    ASSERT_EQ(chatWorldList().size(), 2u);
    EXPECT_EQ(chatWorldList().front().szChatMsg.find("</Tres"), std::string::npos);
    Actor_Data* speaker = Player_GetPlayers(ActorKey("Player-90301"));
    ASSERT_TRUE(speaker && speaker->Sender);
    EXPECT_TRUE(speaker->Sender->getChildByTag(kSpeechBubbleTag)) << "the near line's bubble";
    EXPECT_TRUE(seen(kChatPopupMsg));
    EXPECT_TRUE(seen(345003)) << "the HUD notice of channel 78";
    EXPECT_TRUE(seen(1)) << "the boss on the board";
    EXPECT_TRUE(peerGot(cmd(30, 10))) << "kind 263 asks to join";
    ASSERT_EQ(reminderQueues().boss.size(), 1u) << "the field boss came and fell";
    EXPECT_EQ(reminderQueues().boss.front().type, kWastelandBoss);

    tap(onScene(hudtag::kChat));
    ASSERT_TRUE(GetVisibleUI_Chat_Main());
    EXPECT_EQ(chatCurrentTab(), kTabAll);
    ASSERT_TRUE(lines());
    EXPECT_EQ(lines()->getItemCount(), chatCombinedList().size() - 1) << "all but the private line";

    Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role);
    role->Attribute->Level = 79;
    type(input(), "看");
    run(0.1);
    tap(onScene(kChatSendTag));
    EXPECT_TRUE(seen(kChatLevelMsg));
    role->Attribute->Level = 80;
    Add_Img_Ani_Chat_Main(5);
    Add_Item_Chat_Main(908001, "小还丹");
    run(0.1);
    EXPECT_EQ(chatConvertedText(), "看</AEmot_Action/05A/></I908001I/>");
    const size_t before = chatWorldList().size();
    tap(onScene(kChatSendTag));
    ASSERT_TRUE(peerGot(cmd(2, 57)));
    netData::stCretChat sent;
    ASSERT_TRUE(sent.ParseFromString(peer_->messages(cmd(2, 57)).back().body));
    EXPECT_EQ(sent.btchattype(), 7);
    EXPECT_EQ(Return_UTF8(sent.szchatmsg()), "看</AEmot_Action/05A/></I908001I/>");
    ASSERT_TRUE(until([&] { return chatWorldList().size() > before; }, 10)) << "the echo";
    EXPECT_EQ(chatWorldList().front().szChatMsg, "看</AEmot_Action/05A/></I908001I/>");
    EXPECT_EQ(input()->getText(), "");

    tap(onScene(kChatPositionTag));
    EXPECT_TRUE(seen(kChatBusyMsg)) << "the world cooldown runs";
    role->ClanName = "";
    tap(onScene(kChatTabTags[kTabFamily - 1]));
    type(input(), "家族");
    run(0.1);
    tap(onScene(kChatSendTag));
    EXPECT_TRUE(seen(kChatNoClanMsg));

    tap(onScene(kChatTabTags[kTabAll - 1]));
    const size_t shownRows = lines()->getItemCount();
    Pass_Info_Setting.World = true;
    UpdateUI_Chat_Main(true);
    EXPECT_EQ(lines()->getItemCount(), shownRows - chatWorldList().size());
    Pass_Info_Setting.World = false;
    UpdateUI_Chat_Main(true);
    EXPECT_EQ(lines()->getItemCount(), std::min(shownRows, kChatPoolSize));

    CloseAll_UI_List();
    EXPECT_FALSE(GetVisibleUI_Chat_Main());
}

}  // namespace
