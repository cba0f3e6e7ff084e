/*
 * Handles assorted server messages by updating the player's data, showing message boxes or calling
 * the HUD and screen hooks. registerWorldMiscHandlers ties the handlers to their names in the
 * registry, and from then on each runs on its own when its message arrives. Text sent by the
 * server is converted with Return_UTF8 and then passed through RichText_Validate before it is
 * shown. Two pieces of state outlast a message: the count of VIP value messages and the guide's
 * hold on walking. resetWorldMiscMsg sets both back.
 */
#include "client/world/WorldMiscMsg.h"

#include "about_activities.pb.h"
#include "about_activities_3.pb.h"
#include "about_logic_1.pb.h"
#include "about_logic_2.pb.h"
#include "about_logic_4.pb.h"
#include "about_quest.pb.h"
#include "client/effects/Animation.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/world/BattleShow.h"
#include "client/world/GameScene.h"
#include "client/world/LoginHooks.h"
#include "client/world/Movement.h"
#include "client/world/HudHooks.h"
#include "client/world/WorldHooks.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
constexpr const char* kWhite = "</F0,20,255-255-255-255,noneF/>";
constexpr const char* kGreen = "</F0,20,22-210-53-255,noneF/>";
// The guide steps that hold the main role only briefly.
constexpr int64_t kShortHoldFuncA = 10;
// Steps with either of these two function ids use kShortGuideHoldLoops; other steps use
// kGuideHoldLoops.
constexpr int64_t kShortHoldFuncB = 11;
constexpr const char* kCurseEffect = "Skill_Action/43003_bomb";
constexpr int kCurseZOrder = 99;
constexpr int kNumberCritical = 3;
constexpr int kNumberInvincible = 7;
// 26-8's kinds.
constexpr int kNoticeBox = 1;
constexpr int kNoticeChat = 2;
constexpr int kNoticeBoth = 3;
constexpr int64_t kSystemChatType = 3;

// Counts VIP value messages since the last reset; CallBack_28_45 uses it to tell the first one
// from later ones.
int g_vipValueCount = 0;

// A font run: the font tag, then the text it applies to.
std::string run(const char* colour, const std::string& text) { return colour + text; }

// The row's CONTENT with its first "%s" or "%d" replaced by value.
std::string formatContent(int id, const std::string& value) {
    // An unknown id yields an empty text, not a failure.
    const SysMsgRow* row = findSysMsgRow(id);
    std::string text = row ? row->CONTENT : std::string();
    // "%s" is looked for first wherever it stands, and "%d" only when there is none. One mark is
    // replaced and the function returns, so "Level %d" with 60 becomes "Level 60", and a mark
    // inside the inserted value is never expanded.
    for (const char* mark : {"%s", "%d"}) {
        if (const auto at = text.find(mark); at != std::string::npos) {
            text.replace(at, 2, value);
            return text;
        }
    }
    return text;
}

// Stamps the line with the engine clock at the moment of handling, as the notice message's own
// time is not consulted.
void addNoticeChatLine(const std::string& text) {
    worldMessageHooks().systemChatLine(kSystemChatType, kNoticeChatName, text,
                                       engine::clock().epochSeconds());
}

}  // namespace

// Alternates white wording with green values, and each piece carries its own font tag because the
// colour changes at every join. Order: time away, experience, gold.
std::string offlineGainText(int64_t seconds, int64_t exp, int64_t gold) {
    return run(kWhite, "你离线") + run(kGreen, Return_BigTime_All(static_cast<double>(seconds))) +
           run(kWhite, "，这段时间内一共获得") + run(kGreen, std::to_string(exp)) +
           run(kWhite, "经验值和") + run(kGreen, std::to_string(gold)) + run(kWhite, "金币");
}

void CallBack_2_69(const netData::stCretNpcChat& msg) {
    // The message names the speaker by temporary id, while Player_Say needs the actor's own id,
    // hence the lookup. Speech for an actor that is not present is dropped.
    if (const Actor_Data* actor = Player_GetAllPlayers().firstWithTmpId(msg.dwtmpid())) {
        Player_Say(actor->id, RichText_Validate(Return_UTF8(msg.szchatmsg()), kRichTextSpeech));
    }
}

void CallBack_2_26(const netData::stSendEnterMapErrorInfo& msg) {
    // The reincarnation need takes precedence. If a message carries reincarnation level 2 and
    // player level 80, only the first is shown; a reincarnation level of 0 falls through to the
    // player level.
    if (msg.has_dwneedrolllifelv() && msg.dwneedrolllifelv() > 0) {
        const DataTable* table = findDataTable("mydb_rolllife_tbl");
        const DataRow* row = table ? table->row(msg.dwneedrolllifelv()) : nullptr;
        // A missing row ends the handling here, and the player level is not shown in its place.
        if (!row) {
            engine::logWarn(kTag, "2-26: reincarnation level ", msg.dwneedrolllifelv(),
                            " has no mydb_rolllife_tbl row; nothing shown");
            return;
        }
        pushMsg(kNeedRollLifeMsg, formatContent(kNeedRollLifeMsg, row->text("metempsychosis")));
        return;
    }
    if (msg.has_dwneedlevel()) {
        pushMsg(kNeedLevelMsg, formatContent(kNeedLevelMsg, std::to_string(msg.dwneedlevel())));
    }
}

void CallBack_2_11(const netData::stVipLevelYB& msg) {
    // The role is updated before the hooks run, so whatever they read from it is already the new
    // level. Without a role the hooks are still called.
    if (Actor_Data* role = Player_GetPlayers()) role->viplvl = msg.dwviplevel();
    worldHudHooks().updatePlayerHead();
    worldMessageHooks().vipTracker();
}

void CallBack_9_36() {}

// The finished text and the raw experience and gold are both handed over, so the HUD need not
// parse numbers out of the markup.
void CallBack_2_130(const netData::stSendOffLineEXP& msg) {
    worldMsgHudHooks().offLineGain(offlineGainText(msg.tmdifference(), msg.tmaddexp(), msg.tmaddgold()),
                                   msg.tmaddexp(), msg.tmaddgold());
}

void CallBack_2_117(const netData::stNoticeGJTime& msg) {
    worldMessageHooks().idleMapTime(msg.timeleft());
}

void CallBack_2_120(const netData::stQueryEnterGJMapRet& msg) {
    // Code 0 shows nothing. Other codes are turned into a system message id counted from
    // kIdleMapEntryBase, and a code without an id stays silent.
    if (msg.code() == 0) return;
    if (const std::optional<int> id = sysMsgIdOfCode(kIdleMapEntryBase, msg.code())) pushMsg(*id);
}

void CallBack_26_8(const netData::stSendNoticeMsgToPlayer& msg) {
    const int kind = msg.bynttypebylink();
    // This filter is needed because the two tests below are negative: without it an unknown kind
    // such as 7 would pass both and appear in the box and in the chat.
    if (kind != kNoticeBox && kind != kNoticeChat && kind != kNoticeBoth) return;
    const std::string text = RichText_Validate(Return_UTF8(msg.szbuf()), kRichTextNotice);
    // Kind 1 skips this line and kind 2 skips the next, so kind 3 reaches both with the same
    // validated text.
    if (kind != kNoticeBox) addNoticeChatLine(text);
    if (kind != kNoticeChat) pushMsg(kNoticeBoxMsg, text);
}

namespace {

// The forced guide's hold on the role's walking: its timer and the frame its last call falls in.
struct GuideHold {
    // Stays 0 until a first hold is made. The id may outlive its timer, so it is checked against
    // the running timers before endFrame is trusted.
    int timer = 0;
    uint64_t endFrame = 0;
};
GuideHold& guideHold() {
    static GuideHold hold;
    return hold;
}

}  // namespace

// Stops the player's own activity and then starts the guide step: walking is held by a timer, auto
// fighting ends and the open screens are closed. On the story map none of this happens and the
// step is dropped.
void CallBack_9_51(const netData::stFuncGuideStep& msg) {
    if (IsInJuQingFuBen()) {
        cclog("收到强引导消息，但剧情副本内屏蔽强引导");
        engine::logInfo(kTag, "9-51: forced guide step ignored on the story map");
        return;
    }
    const bool brief = msg.funcid() == kShortHoldFuncA || msg.funcid() == kShortHoldFuncB;
    const int loops = brief ? kShortGuideHoldLoops : kGuideHoldLoops;
    // One hold timer at a time: a step's hold takes the running one's place only when it ends
    // later, so a burst of steps holds the role as long as its longest hold, with one timer.
    GuideHold& hold = guideHold();
    // The hold is measured in frames, so its end is the present frame plus the number of loops.
    const uint64_t end = engine::Director::instance().frameCount() + static_cast<uint64_t>(loops);
    // Suppose the long hold is 300 loops and the short one 60. A long step at frame 1000 ends at
    // 1300; a short one at 1100 would end at 1160 and changes nothing, while one at 1280 would end
    // at 1340 and takes over. An equal end keeps the running timer. If the recorded timer is no
    // longer listed, a new one is made whatever endFrame says.
    if (!Timer_GetAllInfo().count(hold.timer) || end > hold.endFrame) {
        Timer_Delete(hold.timer);
        // The callback stops the role again on every loop, so a walk begun during the hold does
        // not last.
        hold.timer = Timer_Create([] { Player_StopMove(std::nullopt, 0); }, std::nullopt,
                                  static_cast<double>(loops), std::string(kHoldForGuide));
        hold.endFrame = end;
    }
    worldHudHooks().stopAutoFight();
    // Comes before the guide hook, so that a screen opened by the step is not closed by this call.
    CloseAll_UI_List();
    worldMessageHooks().guideStep(msg.funcid(), msg.step());
}

void CallBack_2_62() { PushUI(worldMessageHooks().notEnoughYuanbao()); }

void CallBack_1_51() { PushUI(loginHooks().banNotice()); }

void CallBack_2_214() { worldMsgHudHooks().bubblePoint(); }

void CallBack_2_215(const netData::stOnlineExpTab& msg) {
    // A minute value of -1 is a marker, not a time: it goes to the update call, whereas other
    // values go to bubblePoint1. The gear experience is passed along in both cases.
    if (msg.oeminute() == -1) {
        worldMsgHudHooks().updateBubblePoint1(-1, msg.gearexp());
        return;
    }
    worldMsgHudHooks().bubblePoint1(msg.oeminute(), msg.gearexp());
}

// Plays the curse effect on the struck actor and shows the damage number. An unknown actor ends
// the handling, but an actor without a Sender node only loses the effect and the number still
// appears.
void CallBack_2_96(const netData::stCurse& msg) {
    Actor_Data* actor = Player_GetPlayers(static_cast<int64_t>(msg.tempid()));
    if (!actor) return;
    if (actor->Sender) {
        engine::Ref<engine::Node> play = loadAnimation_Plus_s(
            std::string(kCurseEffect), 0.5, 0.5, 0, {}, AnimationOwner(actor->id),
            [](const AnimationOwner&, int, int, const std::any& user) {
                // The pointer form of any_cast gives null when the user value is of another type,
                // and the handle gives null once its node is gone, so the effect is removed only
                // if it still exists.
                if (const auto* handle = std::any_cast<engine::NodeHandle>(&user)) {
                    if (engine::Node* n = handle->get()) n->removeFromParent();
                }
            });
        if (play) {
            actor->Sender->addChild(play.get(), kCurseZOrder);
            // The red tint goes on the first child, not on the effect node itself; the emptiness
            // test is needed because front() on an empty list is undefined.
            if (!play->getChildren().empty()) play->getChildren().front()->setColor(engine::Color3B{255, 0, 0});
        }
    }
    // Damage of 0 is drawn in the invincible style, any other amount in the critical style.
    worldHudHooks().numDisplay(std::nullopt, engine::Vec2(0, 1), msg.damage() == 0 ? kNumberInvincible : kNumberCritical,
                                  msg.damage(), false);
}

void CallBack_23_3(const netData::stCheckActiveCodeReply& msg) {
    WorldMsgHudHooks& hud = worldMsgHudHooks();
    // Only result 0 carries a gift number; 1, 2 and 8 report failure with their own wording and
    // gift 0. Other results show nothing.
    switch (msg.m_ucresult()) {
    case 0: hud.activationTips(true, msg.m_ucgift(), std::string()); break;
    case 1: hud.activationTips(false, 0, "激活码输入错误，请检查后再输入"); break;
    case 2: hud.activationTips(false, 0, "激活码已被使用，换一个试试吧"); break;
    case 8: hud.activationTips(false, 0, "该类礼包已领取过，不可重复领取"); break;
    default: break;
    }
}

void CallBack_28_45(const netData::stVipActivityValue& msg) {
    if (Actor_Data* role = Player_GetPlayers()) role->vipExp = msg.totalvalue();
    // The first message after a reset only stores the value. The counter goes up after this test,
    // so the second message is the first to bring up the VIP screen.
    if (g_vipValueCount > 0) {
        // The VIP screen is built once a frame, however many value changes arrive.
        markScreenChanged("UI_VIP_Info", [] {
            PushUI(worldMessageHooks().vipScreen());
            worldMessageHooks().closeBagWindow();
        });
    }
    ++g_vipValueCount;
}

void CallBack_28_64(const netData::stActiveWaveNotice& msg) {
    worldMessageHooks().nextWave(msg.nwave());
}

int vipActivityValueCount() { return g_vipValueCount; }

// The registry knows a handler by its text name, so a new handler above also needs a line here,
// with the message's two numbers in the name.
void registerWorldMiscHandlers() {
    registerHandler("CallBack_2_69", CallBack_2_69);
    registerHandler("CallBack_2_26", CallBack_2_26);
    registerHandler("CallBack_2_11", CallBack_2_11);
    registerHandler("CallBack_9_36", CallBack_9_36);
    registerHandler("CallBack_2_130", CallBack_2_130);
    registerHandler("CallBack_2_117", CallBack_2_117);
    registerHandler("CallBack_2_120", CallBack_2_120);
    registerHandler("CallBack_26_8", CallBack_26_8);
    registerHandler("CallBack_9_51", CallBack_9_51);
    registerHandler("CallBack_2_62", CallBack_2_62);
    registerHandler("CallBack_1_51", CallBack_1_51);
    registerHandler("CallBack_2_214", CallBack_2_214);
    registerHandler("CallBack_2_215", CallBack_2_215);
    registerHandler("CallBack_2_96", CallBack_2_96);
    registerHandler("CallBack_23_3", CallBack_23_3);
    registerHandler("CallBack_28_45", CallBack_28_45);
    registerHandler("CallBack_28_64", CallBack_28_64);
}

void resetWorldMiscMsg() {
    // From here the next VIP value counts as the first again and opens no screen.
    g_vipValueCount = 0;
    guideHold() = {};
}

}  // namespace client
