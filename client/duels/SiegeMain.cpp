/*
 * Draws the siege's main screen from one stored record, and marks the players in view by side.
 * Opening is a round trip: UI_WCZB_Main sends 7-36 unless a fresh reply is waiting, and the 7-37
 * handler stores the record, sets the fresh flag and calls UI_WCZB_Main again to build the page. A
 * 60 second timer then redraws the page and decides anew whether the siege is running, which gates
 * the enter button. Apart from the screen, 7-43 recolours name plates and updates kill badges, and
 * 2-41 renames a player.
 */
#include "client/duels/SiegeMain.h"

#include <cmath>
#include <string>

#include "about_fight_2.pb.h"
#include "about_logic_1.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/clan/ClanScreens.h"
#include "client/duels/ArenaData.h"
#include "client/duels/DuelCalls.h"
#include "client/duels/DuelsScreenSlots.h"
#include "client/duels/SiegeRewards.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudCalls.h"
#include "client/hud/HudTags.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/world/ActorEffects.h"
#include "client/world/ActorPlates.h"
#include "client/world/Actors.h"
#include "client/world/PlayerUpdate.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using namespace siege_main;

constexpr const char* kTag = "duels";
constexpr double kRefreshSeconds = 60;
constexpr const char* kBadgeLayouts[3] = {"斩将数守方", "斩将数攻方", "斩将数第三方"};
constexpr float kBadgeX = -154, kBadgeAbove = 13, kTitleLift = 40;

ScreenSlot& page() { return duelsScreen("群雄争霸01"); }

// arming swallows the first opening call after a reset, fresh means that a 7-37 record has not yet
// been used to open the page, and running is the result of the last refresh.
struct Flags {
    bool arming = true;
    bool fresh = false;
    bool running = false;
};
Flags& flags() {
    static Flags f;
    return f;
}
WCZB_DATA& record() {
    static WCZB_DATA r;
    return r;
}

int64_t deviceNow() { return static_cast<int64_t>(std::floor(engine::nowSeconds())); }

void setLabel(int tag, const std::string& text) {
    if (auto* label = page().need<engine::Text>(tag)) label->setString(text);
}

void setImage(int tag, const std::string& file) {
    if (auto* image = page().need<engine::ImageView>(tag)) image->loadTexture(kSiegeFolder + file);
}

// Shows one leader figure with the gold outline and hides the other.
void showFigure(int shownTag, int hiddenTag) {
    if (engine::Node* shown = page().need(shownTag)) {
        shown->setVisible(true);
        FUN_Shader_MiaoBian(shown, 5);
    }
    if (engine::Node* hidden = page().need(hiddenTag)) hidden->setVisible(false);
}

void drawOfficers() {
    // The names are set to the vacant text first, so an officer missing from the new record
    // doesn't leave an old name behind.
    for (int tag : {kLeaderName, kDeputyName, kElderName[0], kElderName[1], kElderName[2], kElderName[3]}) {
        setLabel(tag, kSiegeVacant);
    }
    showFigure(kLeaderFigure1, kLeaderFigure2);
    int elders = 0;
    for (const WCZB_Officer& o : record().infos) {
        switch (o.ClanJob) {
            case 4:
                setLabel(kLeaderName, o.Name);
                if (o.Sex == 0) {
                    setImage(kLeaderFigure2, "qx_001.jpg");
                    showFigure(kLeaderFigure2, kLeaderFigure1);
                } else {
                    setImage(kLeaderFigure1, "qx_00.jpg");
                    showFigure(kLeaderFigure1, kLeaderFigure2);
                }
                break;
            case 3:
                setLabel(kDeputyName, o.Name);
                setImage(kDeputyPortrait, o.Sex == 0 ? "qx_14_5.png" : "qx_15_5.png");
                break;
            case 2:
                // The name and portrait arrays have four entries, so a fifth elder has to stop
                // here, before elders is used as an index.
                if (elders >= 4) {
                    engine::logDebug(kTag, "siege elder ", o.Name, " beyond the fourth is not shown");
                    break;
                }
                setLabel(kElderName[elders], o.Name);
                // The number in the file name is the row plus one: the second elder with Sex 0
                // gets qx_14_2.png. Number 5 is the deputy's.
                setImage(kElderPortrait[elders],
                         (o.Sex == 0 ? "qx_14_" : "qx_15_") + std::to_string(elders + 1) + ".png");
                ++elders;
                break;
            default:
                break;
        }
    }
}

void drawShine() {
    engine::Node* enter = page().need(kEnter);
    if (!enter) return;
    engine::Node* shine = enter->getChildByTag(kShine);
    if (!flags().running) {
        if (shine) shine->removeFromParent();
        return;
    }
    // A shine already there is kept, so the refresh each minute neither stacks a second one nor
    // restarts the animation.
    if (shine) return;
    if (engine::Ref<engine::Node> anim = loadAnimation_Plus_s("Effect_Action/qx_01", 0.5, 0.5, -1, {}, AnimationOwner(1))) {
        anim->setPosition(82, 30);
        anim->setTag(kShine);
        enter->addChild(anim.get());
    }
}

void refresh() {
    const WCZB_DATA& r = record();
    if (engine::Node* mark = page().need(kFirstMark)) mark->setVisible(r.first.value_or(0) != 0);
    bool running = false;
    const std::string opening = siegeOpeningText(r.NextOpenTime, deviceNow(), running);
    // The flag has to be stored before drawShine, which reads it, and it is also what enter
    // checks.
    flags().running = running;
    if (engine::Node* text = page().need(kOpenText)) {
        MMR_EditRichText_Plus(text, opening, "", 0, text->getContentSize().height, 400);
    }
    drawShine();
    if (r.ClanName.empty()) {
        setLabel(kClanLabel, "暂无");
        setLabel(kDaysLabel, "暂无");
    } else {
        setLabel(kClanLabel, r.ClanName);
        // Integer division drops the part of a day: 200000 seconds give 55 hours and then 2 days.
        setLabel(kDaysLabel, std::to_string(r.OwnTime / 3600 / 24) + "天");
    }
    drawOfficers();
}

void enter() {
    if (!flags().running) {
        pushMsg(kSiegeClosedMsg);
        return;
    }
    send_msg(make_cmd(7, 35), netData::stCityMasterClanInfo());
    CloseUI_WCZB_Main();
    CloseUI_JiaZu_Main();
}

bool midnightTick() {
    // Returning true keeps the one second timer going; at 00:00:00 it asks for a new record,
    // closes the gift screen and ends with false.
    if (duelsLocalTime("%H:%M:%S", deviceNow()) != "00:00:00") return true;
    Order_WCZB();
    CloseUI_WCZB_Gift();
    return false;
}

Actor_Data* actorWithTmpId(int64_t id) {
    const ActorTable& all = Player_GetAllPlayers();
    // The quick lookup counts only if the actor it returns carries this id; otherwise the table is
    // scanned.
    if (Actor_Data* a = all.firstWithTmpId(id); a && a->TmpId == id) return a;
    for (const auto& [key, a] : all) {
        if (a && a->TmpId == id) return a.get();
    }
    return nullptr;
}

void drawBadge(Actor_Data& actor, const netData::stBroadcastFightInfo& msg) {
    engine::Node* sender = actor.Sender.get();
    if (!sender) return;
    engine::Node* badge = sender->getChildByTag(kActorSiegePanelTag);
    // The badge is built once and then found by its tag, so later messages go straight to the
    // marks and counters. The zone picks the layout just at building, and one outside 1 to 3
    // builds none.
    if (!badge) {
        const int64_t zone = msg.nzone();
        if (zone < 1 || zone > 3) return;
        engine::Ref<engine::Layout> made = LoadUI(kBadgeLayouts[zone - 1]);
        if (!made) return;
        engine::Node* plate = sender->getChildByTag(kActorClanPlateTag);
        if (!plate) plate = sender->getChildByTag(kActorNamePlateTag);
        // The clan plate is preferred as the base, then the name plate, then 0. With a plate at y
        // 100 and a title, the badge sits at 100 + 13 + 40 = 153.
        float y = (plate ? plate->getPositionY() : 0) + kBadgeAbove;
        if (actor.TitleID != 0) y += kTitleLift;
        made->setPosition(kBadgeX, y);
        made->setTag(kActorSiegePanelTag);
        sender->addChild(made.get(), 10000);
        badge = made.get();
    }
    const bool streak = msg.nhitkill() >= 3;
    if (engine::Node* n = FindWidByTagEx(badge, siege_badge::kStreakMark)) n->setVisible(streak);
    if (engine::Node* n = FindWidByTagEx(badge, siege_badge::kPlainMark)) n->setVisible(!streak);
    const std::pair<int, int64_t> counters[] = {
        {siege_badge::kStreak, msg.nhitkill()}, {siege_badge::kKills, msg.nkill()}, {siege_badge::kDeaths, msg.nkilled()}};
    for (auto [tag, value] : counters) {
        if (auto* label = dynamic_cast<engine::Text*>(FindWidByTagEx(badge, tag))) {
            label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
            label->setString(std::to_string(value));
        }
    }
}

}  // namespace

WCZB_DATA& Get_WCZBDATA() { return record(); }
int64_t Get_NextOpenTime() { return record().NextOpenTime; }
void Set_WCZB_GIFT_GET() { record().CanRecive = 0; }
void Set_WCZB_NEXT() { flags().fresh = false; }
bool siegeRunning() { return flags().running; }

std::string siegeOpeningText(int64_t nextOpen, int64_t now, bool& running) {
    const std::string day = duelsLocalTime("%m-%d", nextOpen);
    const bool today = day == duelsLocalTime("%m-%d", now);
    // Day and hour both have to match. For an opening at 20:00, a call at 20:45 that day finds it
    // running, while one at 19:59 gives the text "今晚 20:00".
    running = today && duelsLocalTime("%H", nextOpen) == duelsLocalTime("%H", now);
    if (running) return "</F0,20,22-210-53-255,noneF/>活动开启中";
    const std::string prefix = "</F0,20,246-208-162-255,noneF/>王城争霸时间：</F0,20,239-116-3-255,noneF/>";
    return prefix + duelsLocalTime(today ? "今晚 %H:%M" : "%m月%d日 %H:%M", nextOpen);
}

std::string siegeJoinLine(int64_t seconds) {
    const std::string time = Return_BigTime_All(static_cast<double>(seconds));
    // 900 itself qualifies and 899 doesn't. The 15 minutes in the other text are written out, so
    // they have to change together with kSiegeQualifies.
    if (seconds >= kSiegeQualifies) return "/dj本次参与时间:/h" + time + "/lv(满足获得奖励条件)";
    return "/dj本次参与时间:/h" + time + "/dj(需满/lan15分钟/dj才能获得奖励)";
}

SiegeColour siegeSideColour(int64_t zone) {
    switch (zone) {
        case 1: return {g_color.BightOrange.r, g_color.BightOrange.g, g_color.BightOrange.b};
        case 2: return {0, 132, 255};
        case 3: return {g_color.Yellow.r, g_color.Yellow.g, g_color.Yellow.b};
        default: return {g_color.White.r, g_color.White.g, g_color.White.b};
    }
}

engine::Node* UI_WCZB_Main() {
    if (page().isOpen()) return nullptr;
    // After a reset the first call does nothing but clear this flag; it neither opens the page nor
    // sends a request.
    if (flags().arming) {
        flags().arming = false;
        return nullptr;
    }
    if (!flags().fresh) {
        Order_WCZB();
        return nullptr;
    }
    // Using the record up makes the next opening ask again, unless another 7-37 arrives first.
    flags().fresh = false;
    engine::Layout* root = page().open("the siege screen does not open");
    if (!root) return nullptr;
    page().onTap(kClose, CloseUI_WCZB_Main);
    for (int tag : {kLeaderFigure1, kLeaderFigure2, kWeapon1, kWeapon2}) {
        page().onTap(tag, [] { PushUI(UI_WCZB_Weapon()); });
    }
    page().onTap(kRole, [] { PushUI(UI_WCZB_Role()); });
    page().onTap(kGift, [] { PushUI(UI_WCZB_Gift()); });
    page().onTap(kEnter, enter);
    page().timer(midnightTick, 1.0, std::nullopt, "重置王城争霸", ScreenSlot::TimerEnd::NextTick);
    InitUI_WCZB_Main();
    return root;
}

void InitUI_WCZB_Main() {
    refresh();
    page().timer(refresh, kRefreshSeconds, std::nullopt, "群雄争霸", ScreenSlot::TimerEnd::NextTick);
    // The join line is drawn here and not in refresh, so the timed redraw leaves it as it was.
    if (engine::Node* line = page().need(kJoinLine)) {
        MMR_EditRichText_Plus(line, siegeJoinLine(record().dwCityJoinTime), "居中", 0, line->getContentSize().height,
                              550);
    }
}

// The refresh timer redraws; nothing else asks for it.
void UpdateUI_WCZB_Main() {}

void CloseUI_WCZB_Main() {
    // This has to come before close, while the page still has the figures that showFigure
    // outlined.
    for (int tag : {kLeaderFigure1, kLeaderFigure2}) {
        if (engine::Node* figure = page().find(tag)) FUN_Shader_Close(figure);
    }
    page().close();
}
void SetVisibleUI_WCZB_Main(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_WCZB_Main() { return page().visible(); }

void Order_WCZB() { send_msg(make_cmd(7, 36), netData::stCityMasterClanInfo()); }

void CallBack_7_37(const netData::stOpenCityMasterUIRet& msg) {
    // Both the flag and the record have to be in place before the UI_WCZB_Main call below: without
    // the flag it would send 7-36 again instead of opening. If the page is already open, the new
    // record shows at its next timed refresh.
    flags().fresh = true;
    WCZB_DATA r;
    r.first = msg.first();
    r.CanRecive = msg.canrecive();
    // JoinTime is kept in whole hours, unlike OwnTime and dwCityJoinTime, which stay in seconds.
    r.JoinTime = msg.jointime() / 3600;
    r.OwnTime = msg.owntime();
    // A value of -1 becomes the current time, so siegeOpeningText finds the same day and hour and
    // reports the siege as running; received at 20:10, it does so until the hour ends.
    r.NextOpenTime = msg.nextopentime() == -1 ? deviceNow() : msg.nextopentime();
    r.PrizeGold = msg.prizegold();
    r.OpenserDay = static_cast<int64_t>(msg.openserday()) + 1;
    r.ClanName = Return_UTF8_Name(msg.clanname());
    if (!r.ClanName.empty()) {
        for (const auto& o : msg.infos()) r.infos.push_back({o.sex(), o.clanjob(), Return_UTF8_Name(o.name())});
    }
    r.dwCityJoinTime = msg.dwcityjointime();
    record() = std::move(r);
    PushUI(UI_WCZB_Main());
    // The activity button's red dot and the daily panel are drawn once a frame, from the
    // frame's last record: each draw walks the daily activities and their stored visits.
    markScreenChanged("WCZB_ActivityDot", [] {
        Function_Tips_Show(hudtag::kDaily, CheckRedDot());
        updateAcitivityElementPanel();
    });
}

void CallBack_7_43(const netData::stBroadcastFightInfo& msg) {
    Actor_Data* actor = actorWithTmpId(msg.dwtmpid());
    if (!actor) {
        engine::logDebug(kTag, "7-43 for ", msg.dwtmpid(), ", who is not in view");
        return;
    }
    const SiegeColour c = siegeSideColour(msg.nzone());
    if (engine::Node* sender = actor->Sender.get()) {
        for (int tag : {kActorNamePlateTag, kActorClanPlateTag}) {
            if (auto* plate = dynamic_cast<engine::Text*>(sender->getChildByTag(tag))) {
                plate->setTextColor({c.r, c.g, c.b, 255});
            }
        }
    }
    actor->nZone = msg.nzone();
    drawBadge(*actor, msg);
}

void CallBack_2_41(const netData::stCretChangeName& msg) {
    const std::string id = std::to_string(msg.dwtmpid());
    for (const auto& [key, a] : Player_GetAllPlayers()) {
        if (!a || std::to_string(a->TmpId) != id) continue;
        a->Name = Return_UTF8_Name(msg.szshowname());
        a->ClanName = Return_UTF8_Name(msg.szclanname());
        // The loop ends right after this call, so a change it makes to the table can't upset the
        // iteration.
        Player_Update(key);
        return;
    }
}

void registerSiegeMainHandlers() {
    registerHandler("CallBack_7_37", CallBack_7_37);
    registerHandler("CallBack_7_43", CallBack_7_43);
    registerHandler("CallBack_2_41", CallBack_2_41);
}

// Goes back to the start record and flags, with arming set, so the next opening call is swallowed
// again. An open page isn't closed here.
void resetSiegeMain() {
    record() = WCZB_DATA();
    flags() = Flags();
}

}  // namespace client
