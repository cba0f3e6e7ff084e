// The HUD strip end to end against the scripted peer: the chat lines the server sends are
// checked and filed for the chat strip in arrival order (a notice of another type is not), the
// battle-server entry is refused and then accepted with its messages, and the clan help call
// reaches the server as a clan line with the position link and the escaped role name.
#include <algorithm>
#include <string>

#include "about_logic_1.pb.h"
#include "client/duels/TournamentCalls.h"
#include "client/frame/CodePage.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/ChatStrip.h"
#include "client/hud/HudCalls.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/Tournament.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/social/ChatFiling.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

class HudStripE2eTest : public e2e::ClientPeerTest {
protected:
    // Every system message seen so far (waiting or shown), each once, in the order seen.
    const std::vector<int>& shownMessages() {
        auto note = [this](int id) {
            if (std::find(seen_.begin(), seen_.end(), id) == seen_.end()) seen_.push_back(id);
        };
        for (const auto& m : sysMsgRecentList()) note(m._nMsgId);
        for (int position = 1; position <= 6; ++position) {
            for (const auto& m : sysMsgQueue(position)) note(m.nMsgId);
        }
        return seen_;
    }
    // Whether a tip on the top layer shows that text; a tip stays there for its still phase,
    // so a frame-by-frame look cannot miss one that left its queue in the frame it came.
    static bool tipShows(engine::Node* node, const std::string& text) {
        if (!node) return false;
        if (auto* label = dynamic_cast<engine::Text*>(node)) {
            if (label->getString().find(text) != std::string::npos) return true;
        }
        for (const auto& child : node->getChildren()) {
            if (tipShows(child.get(), text)) return true;
        }
        return false;
    }
    std::vector<int> seen_;
};

TEST_F(HudStripE2eTest, ChatLinesEntryRepliesAndTheHelpCall) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("hud-strip.json"));
    // The peer's four lines and the HUD's own; waiting for all five, as they come by the socket.
    ASSERT_TRUE(until([] { return chatCombinedList().size() >= 5; }, 10));
    // The type-4 notice comes last, as the HUD's notice (345003): waiting or on screen.
    ASSERT_TRUE(until(
        [this] {
            const std::vector<int>& seen = shownMessages();
            return std::find(seen.begin(), seen.end(), 345003) != seen.end() ||
                   tipShows(topLayer(), "别处的公告");
        },
        10));
    run(1);

    // The newest first: private, system, clan, world, and the HUD's welcome line from its
    // build; the type-4 notice is no chat line: it shows as the HUD's notice.
    const std::vector<Chat_Msg_Data>& lines = chatCombinedList();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].szName, "路人甲");
    EXPECT_EQ(lines[3].btVipLv, 3);
    EXPECT_EQ(lines[2].szChatMsg, RichText_Validate("看</Tres/img/a.pngT/>图", kRichTextChat));
    EXPECT_EQ(lines[1].szChatMsg, "活动开始</Tres/img/icon/3621.pngT/>") << "a notice may";
    EXPECT_EQ(lines[0].Type, 1);

    // The HUD strip on a root of the test's own, as the frame builds it.
    engine::Ref<engine::Layout> root = engine::Layout::create({960, 640});
    engine::Ref<engine::Layout> holder = engine::Layout::create({283, 46});
    root->addChild(holder.get(), 0, hudtag::kChatHolder);
    PushUI(root.get());
    setPlayerHeadNode(root.get());
    attachHudStrip(root.get());
    ASSERT_TRUE(hudChatStripNode()) << "the waiting lines start the strip";

    const size_t before = shownMessages().size();
    Send_Msg_2_165();
    ASSERT_TRUE(until([&] { return shownMessages().size() > before; }, 10));
    EXPECT_EQ(tournamentMainCloses(), 0) << "a refusal leaves the tournament screen open";
    Send_Msg_2_165();
    ASSERT_TRUE(
        until([this] { return shownMessages().size() > 0 && tournamentMainCloses() == 1; }, 10));
    std::vector<int> shown = shownMessages();
    std::vector<int> replies(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end());
    std::erase(replies, 345003);
    EXPECT_EQ(replies, (std::vector<int>{192003, 192000}));

    UI_Player_Head_SetHelpAble(true);
    ASSERT_TRUE(hudWidget(hudtag::kClanHelp)->isVisible());
    tapHelpButton();  // the world's joystick lies over the button's corner of the stand-in
    ASSERT_TRUE(peerGot(cmd(2, 57)));
    netData::stCretChat call;
    ASSERT_TRUE(call.ParseFromString(peer_->messages(cmd(2, 57)).front().body));
    const Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role);
    EXPECT_EQ(call.btchattype(), 5);
    EXPECT_EQ(Return_UTF8(call.szname()), role->Name);
    EXPECT_EQ(Return_UTF8(call.szchatmsg()),
              "</AEmot_Action/52A/></P" + std::to_string(GameScene_GetNowMapID()) + "-" +
                  std::to_string(role->LogicPos->x) + "-" + std::to_string(role->LogicPos->y) +
                  "-" + RichText_Escape(role->Name) + "-helpP/>速来救援！");
    root->removeFromParent();
    setPlayerHeadNode(nullptr);
}

}  // namespace
