// The city siege's main screen: the arming and fresh-data flags, the opening text and the
// running flag, the enter control, the holder and officers, the participation line, the
// midnight re-query, the side colours and badges of 7-43 and the new names of 2-41.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "client/duels/SiegeFixture.h"
#include "client/world/ActorEffects.h"
#include "client/world/ActorPlates.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using namespace siege_main;

class SiegeMainTest : public testsupport::SiegeFixture {
protected:
    // Spends the arming flag as the HUD start does.
    void armed() {
        // The first opening is swallowed and returns null, which spends the flag. Clearing the
        // socket then lets the tests count their commands from zero.
        EXPECT_EQ(UI_WCZB_Main(), nullptr);
        socket.clear();
    }
    // The 7-36 reply fed by holder opens the screen itself, so no second opening call is made. A
    // nextOpen of -1 means the siege is running now and is stored as the current time.
    engine::Node* openWith(int64_t nextOpen, const std::string& clan = "青云", int officers = 0) {
        armed();
        holder(nextOpen, clan, officers);
        EXPECT_TRUE(GetVisibleUI_WCZB_Main());
        return widget(kPanel);
    }
    // A missing widget and one that isn't an image both give an empty name, so a wrong tag shows
    // up as a failed comparison instead of a crash.
    static std::string file(int tag) {
        auto* image = dynamic_cast<engine::ImageView*>(widget(tag));
        return image ? image->getFile() : std::string();
    }
    // The actor is looked up again after adding, and the node and plates go on that record, which
    // is also the one returned. The clan plate, at 148 above the name plate's 120, is left out
    // when the clan is empty, and the badge's height depends on that.
    Actor_Data& addPlayer(int64_t tmpId, const std::string& clan, int64_t title = 0) {
        Actor_Data a;
        a.TmpId = tmpId;
        a.Name = "路人";
        a.ClanName = clan;
        a.TitleID = title;
        Player_AddPlayer(playerActorKey(static_cast<uint32_t>(tmpId)), a);
        Actor_Data* added = Player_GetPlayers(playerActorKey(static_cast<uint32_t>(tmpId)));
        added->Sender = engine::Node::create();
        for (auto [tag, y] : {std::pair{kActorNamePlateTag, 120.0f}, std::pair{kActorClanPlateTag, 148.0f}}) {
            if (tag == kActorClanPlateTag && clan.empty()) continue;
            engine::Ref<engine::Text> plate = engine::Text::create("x", "Arial", 18);
            plate->setTag(tag);
            plate->setPositionY(y);
            added->Sender->addChild(plate.get());
        }
        return *added;
    }
    void fight(int64_t tmpId, int zone, int streak, int kills = 4, int deaths = 2) {
        netData::stBroadcastFightInfo m;
        m.set_dwtmpid(static_cast<uint32_t>(tmpId));
        m.set_nzone(zone);
        m.set_nhitkill(streak);
        m.set_nkill(kills);
        m.set_nkilled(deaths);
        socket.feed(make_cmd(7, 43), m);
    }
};

TEST_F(SiegeMainTest, FirstOpeningIsSwallowedAndItsDataOpensTheNextAtOnce) {
    EXPECT_EQ(UI_WCZB_Main(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(7, 36)), 0);
    // The reply to the HUD's query arrives once the arming is spent: it opens the screen.
    holder(at(3, 5, 20));
    EXPECT_TRUE(GetVisibleUI_WCZB_Main());
    // The opening used up the fresh data, so closing leaves nothing to open from and the next call
    // has to send 7-36.
    CloseUI_WCZB_Main();
    // No fresh data now: the next opening asks first, and the reply opens it.
    EXPECT_EQ(UI_WCZB_Main(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(7, 36)), 1);
    holder(at(3, 5, 20));
    EXPECT_TRUE(GetVisibleUI_WCZB_Main());
    // Still one: the opening caused by the reply uses the reply's data and doesn't ask again.
    EXPECT_EQ(socket.count(make_cmd(7, 36)), 1);
}

TEST_F(SiegeMainTest, SwallowedReplyLeavesItsDataForThePlayersOpening) {
    // The HUD's reply arrives while the arming flag is still set.
    holder(at(3, 5, 20));
    EXPECT_FALSE(GetVisibleUI_WCZB_Main());
    // The reply's own attempt to open spent the arming flag but not the data, so this call opens
    // at once and needs no query.
    engine::Node* root = UI_WCZB_Main();
    ASSERT_TRUE(root);
    EXPECT_EQ(socket.count(make_cmd(7, 36)), 0);
}

TEST_F(SiegeMainTest, OpeningTextByDateAndHour) {
    struct Case {
        int64_t next, now;
        std::string text;
        bool running;
    };
    // The raw rich text, with its font and colour marks; shownText in the other tests gives the
    // words without them.
    const std::string prefix = "</F0,20,246-208-162-255,noneF/>王城争霸时间：</F0,20,239-116-3-255,noneF/>";
    // Running means the same date and the same hour, not that the minute has come: 20:10 already
    // counts for 20:30, while 21:00 doesn't. A past time of the same day still reads as tonight,
    // and another day at the same hour gives the date.
    for (const Case& c : {Case{at(3, 5, 20, 30), at(3, 5, 20, 10), "</F0,20,22-210-53-255,noneF/>活动开启中", true},
                          Case{at(3, 5, 20, 30), at(3, 5, 21, 0), prefix + "今晚 20:30", false},
                          Case{at(3, 5, 21, 0), at(3, 5, 9, 15), prefix + "今晚 21:00", false},
                          Case{at(3, 6, 20, 0), at(3, 5, 20, 0), prefix + "03月06日 20:00", false}}) {
        // Starts as the opposite of the expected value, so a function that left the flag untouched
        // would fail in each case.
        bool running = !c.running;
        EXPECT_EQ(siegeOpeningText(c.next, c.now, running), c.text);
        EXPECT_EQ(running, c.running);
    }
}

TEST_F(SiegeMainTest, RunningSiegeShinesAndEntersTheRunningFight) {
    clock.set(static_cast<double>(at(3, 5, 20, 5)));
    openWith(-1);
    // The -1 was replaced by the clock's time, which puts opening and now in the same hour and so
    // makes the siege run.
    EXPECT_EQ(Get_NextOpenTime(), at(3, 5, 20, 5));
    EXPECT_EQ(shownText(kOpenText), "活动开启中");
    EXPECT_TRUE(widget(kEnter)->getChildByTag(kShine));
    tap(kEnter);
    EXPECT_EQ(socket.count(make_cmd(7, 35)), 1);
    EXPECT_FALSE(GetVisibleUI_WCZB_Main());
}

TEST_F(SiegeMainTest, TheNextHourEndsTheRunningFlagAndEnterOnlySaysSo) {
    clock.set(static_cast<double>(at(3, 5, 20, 59)));
    openWith(-1);
    EXPECT_TRUE(siegeRunning());
    // 244 frames of a quarter second are 61 s, from 20:59:00 to 21:00:01. The stored opening stays
    // 20:59, so only the change of hour ends the running state.
    frames(61 * 4, 0.25f);
    EXPECT_FALSE(siegeRunning());
    EXPECT_EQ(shownText(kOpenText), "王城争霸时间：今晚 20:59");
    EXPECT_FALSE(widget(kEnter)->getChildByTag(kShine));
    // The screen's control remains but sends no 7-35 now; it only shows the message.
    tap(kEnter);
    EXPECT_EQ(socket.count(make_cmd(7, 35)), 0);
    EXPECT_TRUE(sentMsg(kSiegeClosedMsg));
}

TEST_F(SiegeMainTest, NoHolderShowsNobodyAndTheFirstFigure) {
    // Three officers are sent along with an empty clan name; without a holder they are dropped and
    // every place reads as vacant.
    openWith(at(3, 6, 20), "", 3);
    EXPECT_TRUE(Get_WCZBDATA().infos.empty());
    EXPECT_EQ(shownText(kClanLabel), "暂无");
    EXPECT_EQ(shownText(kDaysLabel), "暂无");
    for (int tag : {kLeaderName, kDeputyName, kElderName[0], kElderName[1], kElderName[2], kElderName[3]}) {
        EXPECT_EQ(shownText(tag), kSiegeVacant);
    }
    EXPECT_TRUE(shown(kLeaderFigure1));
    EXPECT_FALSE(shown(kLeaderFigure2));
}

TEST_F(SiegeMainTest, FullOfficerSetShowsTheFirstFourElders) {
    // Leader (sex 0), deputy (sex 1), five elders and an elite.
    openWith(at(3, 6, 20), "青云", 8);
    EXPECT_EQ(shownText(kClanLabel), "青云");
    EXPECT_EQ(shownText(kDaysLabel), "3天");
    EXPECT_EQ(shownText(kLeaderName), "官1");
    // A leader of sex 0 shows figure 2 and hides figure 1, the reverse of what the screen shows
    // with no holder.
    EXPECT_TRUE(shown(kLeaderFigure2));
    EXPECT_FALSE(shown(kLeaderFigure1));
    EXPECT_EQ(file(kLeaderFigure2), std::string(kSiegeFolder) + "qx_001.jpg");
    EXPECT_EQ(shownText(kDeputyName), "官2");
    EXPECT_EQ(file(kDeputyPortrait), std::string(kSiegeFolder) + "qx_15_5.png");
    // Names count through the whole officer list: 官1 and 官2 are leader and deputy, so elder i is
    // 官(i + 3). The four places end at 官6, and the fifth elder, 官7, isn't shown.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shownText(kElderName[i]), "官" + std::to_string(i + 3));
    EXPECT_EQ(file(kElderPortrait[0]), std::string(kSiegeFolder) + "qx_14_1.png");
    EXPECT_EQ(file(kElderPortrait[1]), std::string(kSiegeFolder) + "qx_15_2.png");
}

TEST_F(SiegeMainTest, ParticipationLineAsksForFifteenMinutesBelowNineHundred) {
    // 899 s is 14 * 60 + 59, one second short. The limit itself already qualifies, as 900 s gives
    // the other ending.
    EXPECT_EQ(siegeJoinLine(899), "/dj本次参与时间:/h14分59秒/dj(需满/lan15分钟/dj才能获得奖励)");
    EXPECT_EQ(siegeJoinLine(900), "/dj本次参与时间:/h15分0秒/lv(满足获得奖励条件)");
    openWith(at(3, 6, 20));
    EXPECT_EQ(shownText(kJoinLine), "本次参与时间:14分59秒(需满15分钟才能获得奖励)");
}

TEST_F(SiegeMainTest, MidnightAsksAgainAndClosesTheGift) {
    // Starts at 23:59:57.5. The first four frames reach 58.5 s, still before midnight, and the
    // next eight end half a second after it.
    clock.set(static_cast<double>(at(3, 5, 23, 59)) + 57.5);
    openWith(at(3, 6, 20));
    PushUI(UI_WCZB_Gift());
    frames(4, 0.25f);
    EXPECT_TRUE(GetVisibleUI_WCZB_Gift());
    EXPECT_EQ(socket.count(make_cmd(7, 36)), 0);
    frames(8, 0.25f);
    EXPECT_EQ(socket.count(make_cmd(7, 36)), 1);
    EXPECT_FALSE(GetVisibleUI_WCZB_Gift());
    // Two more seconds in the new day must not ask again: the query goes out once per midnight,
    // not on each tick after it.
    frames(8, 0.25f);
    EXPECT_EQ(socket.count(make_cmd(7, 36)), 1);
}

TEST_F(SiegeMainTest, SideColoursAndBadgesByZone) {
    struct Case {
        int zone;
        engine::Color4B colour;
        bool badge;
    };
    int64_t id = 100;
    for (const Case& c : {Case{1, {255, 173, 0, 255}, true}, Case{2, {0, 132, 255, 255}, true},
                          Case{3, {248, 238, 104, 255}, true}, Case{4, {255, 255, 255, 255}, false}}) {
        // Each case gets an actor of its own, because a badge keeps the background of the first
        // zone it was made for.
        Actor_Data& a = addPlayer(++id, "铁血");
        fight(id, c.zone, 1);
        for (int tag : {kActorNamePlateTag, kActorClanPlateTag}) {
            const auto* plate = dynamic_cast<engine::Text*>(a.Sender->getChildByTag(tag));
            EXPECT_EQ(plate->getTextColor().r, c.colour.r) << c.zone;
            EXPECT_EQ(plate->getTextColor().g, c.colour.g) << c.zone;
            EXPECT_EQ(plate->getTextColor().b, c.colour.b) << c.zone;
        }
        EXPECT_EQ(a.nZone, c.zone);
        engine::Node* badge = a.Sender->getChildByTag(kActorSiegePanelTag);
        EXPECT_EQ(badge != nullptr, c.badge) << c.zone;
        if (!badge) continue;
        EXPECT_FLOAT_EQ(badge->getPositionX(), -154);
        // The badge stands 13 above the highest plate, here the clan plate at 148.
        EXPECT_FLOAT_EQ(badge->getPositionY(), 148 + 13);
    }
}

TEST_F(SiegeMainTest, BadgeKeepsItsFirstLayoutAndShowsTheStreak) {
    Actor_Data& a = addPlayer(7, "", 902001);
    fight(7, 1, 2, 5, 1);
    engine::Node* badge = a.Sender->getChildByTag(kActorSiegePanelTag);
    ASSERT_TRUE(badge);
    // Above the name plate without a clan plate, 40 higher with a title.
    EXPECT_FLOAT_EQ(badge->getPositionY(), 120 + 13 + 40);
    EXPECT_TRUE(FindWidByTagEx(badge, siege_badge::kPlainMark)->isVisible());
    EXPECT_FALSE(FindWidByTagEx(badge, siege_badge::kStreakMark)->isVisible());
    // Zone 2 after zone 1 keeps the same badge node and its first background, while the counts and
    // marks are renewed. A streak of 2 showed the plain mark; 3 brings the streak mark instead.
    fight(7, 2, 3, 6, 1);
    EXPECT_EQ(a.Sender->getChildByTag(kActorSiegePanelTag), badge);
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(badge->getChildren()[0].get())->getFile(),
              std::string(kSiegeFolder) + "qx_badge_1.png");
    EXPECT_TRUE(FindWidByTagEx(badge, siege_badge::kStreakMark)->isVisible());
    EXPECT_FALSE(FindWidByTagEx(badge, siege_badge::kPlainMark)->isVisible());
    EXPECT_EQ(testsupport::textUnder(FindWidByTagEx(badge, siege_badge::kStreak)), "3");
    EXPECT_EQ(testsupport::textUnder(FindWidByTagEx(badge, siege_badge::kKills)), "6");
    EXPECT_EQ(testsupport::textUnder(FindWidByTagEx(badge, siege_badge::kDeaths)), "1");
    const auto* name = dynamic_cast<engine::Text*>(a.Sender->getChildByTag(kActorNamePlateTag));
    // The name plate does follow the new zone, unlike the background: blue is 255 for zone 2 and 0
    // for zone 1.
    EXPECT_EQ(name->getTextColor().b, 255);
    // Somebody not in view: dropped.
    fight(999, 1, 1);
}

TEST_F(SiegeMainTest, NewNameGoesToTheFirstActorWithTheId) {
    addPlayer(55, "铁血");
    netData::stCretChangeName m;
    m.set_dwtmpid(55);
    m.set_szshowname(Return_ASC("新名"));
    m.set_szclanname(Return_ASC("新族"));
    socket.feed(make_cmd(2, 41), m);
    const Actor_Data* a = Player_GetPlayers(playerActorKey(55));
    EXPECT_EQ(a->Name, "新名");
    EXPECT_EQ(a->ClanName, "新族");
    // Nobody has this id. There is nothing to compare afterwards; the message only has to pass
    // without a crash.
    m.set_dwtmpid(56);
    socket.feed(make_cmd(2, 41), m);
}

}  // namespace
