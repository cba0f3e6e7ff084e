// The clan list and tabs drawn by the window backend at the design size: the clan list with a
// royal-city row and a cut notice; the creation dialog with mixed requirement colours; the
// skills tab over a cannotOpen, a canOpen and an isOpen skill; the log; the warehouse with
// counting, distributed and none-left rows; the shop's three panels; the level screen at
// levels 1 and 5.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "about_clan_1.pb.h"
#include "about_clan_2.pb.h"
#include "about_clan_3.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuCreate.h"
#include "client/clan/JiaZuGongFa.h"
#include "client/clan/JiaZuHouse.h"
#include "client/clan/JiaZuList.h"
#include "client/clan/JiaZuRiZhi.h"
#include "client/clan/JiaZuShop.h"
#include "client/frame/CodePage.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "engine/core/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The clan tables and a level-2 clan whose player is an elder with 120 contribution.
class ClanTabsData {
public:
    // The root comes first because the module names are relative to it, and the item table is
    // loaded here as well. The clan values are then written directly into the shared data; a case
    // that needs others, such as the level screen, overwrites them after construction.
    ClanTabsData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_Config_Clan_UpLevel", "src/config/mydb_Sysmsg_tbl",
                                    "src/config/wx2_Config_Clan", "src/config/mydb_gongfa_tbl",
                                    "src/config/mydb_gongfa_lvlimit_tbl", "src/config/mydb_gongfa_uplevel_tbl",
                                    "src/config/mydb_clanmall_tbl"});
        loadItemBaseTable();
        Actor_Data role;
        role.Name = "云中君";
        role.dwGold = 2000000;
        Player_AddPlayer(playerActorKey(1), role, true);
        JiaZuData& r = Player_JiaZu_Data();
        r.stClanDB.dwLevel = 2;
        r.stClanDB.btClanFlag = 3;
        r.dwNowExp64 = 400;
        r.stClanMember.stMemberDB.btClanPower = 2;
        r.stClanMember.stMemberDB.CurrentContribution = 120;
        r.stClanMember.stMemberDB.CurrentPrestige = 60;
    }
    // Drops the textures loaded during the case and leaves the resource root on the res directory.
    ~ClanTabsData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    // Not copyable, so the teardown runs once for each fixture.
    ClanTabsData(const ClanTabsData&) = delete;
    ClanTabsData& operator=(const ClanTabsData&) = delete;
};

// One page of a longer list: the total says 25 while four rows are sent. The numbers grow with the
// row, so a mixed-up column would show: row 3 has level 4, 13 of 30 members and entry level 33.
netData::stCertSendClan2Player clanPage() {
    netData::stCertSendClan2Player page;
    page.set_totalcount(25);
    for (int i = 0; i < 4; ++i) {
        netData::stClanMsgEx* e = page.add_clanmsg();
        // Row 0 alone gets a long notice, the one that is cut; the others have four characters.
        // The notice belongs to the outer message, the remaining fields to the nested one.
        e->set_m_sznotice(Return_ASC(i == 0 ? "本家族诚邀各路英雄豪杰加入，共同修炼问鼎仙途，不问出身只看道心" : "欢迎加入"));
        netData::stClanMsg* c = e->mutable_m_clanmsg();
        // The + binds tighter than the conditional, so the number is added only to the second
        // branch: row 2 becomes 家族2, row 0 stays 青云门.
        c->set_szname(Return_ASC(i == 0 ? "青云门" : "家族" + std::to_string(i)));
        c->set_szmastername(Return_ASC("掌门" + std::to_string(i)));
        c->set_nlevel(1 + i);
        c->set_nnowcount(10 + i);
        c->set_nmaxcount(30);
        c->set_nenterlevel(30 + i);
        c->set_btclanflag(1 + i);
        // Marks row 0 as the royal-city row; the others send 0.
        c->set_nclanglory(i == 0 ? 1 : 0);
    }
    return page;
}

}  // namespace

TEST_F(render_pictures, ClanListWithARoyalCityRowAndACutNotice) {
    rendertest::ScreenFrame frame;
    ClanTabsData data;
    PushUI(UI_JiaZu_Show(nullptr));
    // The page arrives after the list is pushed, so the rows are filled into an open screen.
    CallBack_6_5(clanPage());
    frames(12);
    expectScreen("clan_list", 2);
    CloseUI_JiaZu_Show();
}

TEST_F(render_pictures, ClanCreationWithMixedRequirementColours) {
    rendertest::ScreenFrame frame;
    ClanTabsData data;
    // Seeded before the dialog is built, so whatever it draws from the random source is the same
    // on each run.
    engine::randomSource().seed(3);
    PushUI(UI_JiaZu_Create());
    frames(4);
    expectScreen("clan_create", 2);
    CloseUI_JiaZu_Create();
}

TEST_F(render_pictures, ClanSkillsOverTheThreeStatuses) {
    rendertest::ScreenFrame frame;
    ClanTabsData data;
    // Only the isOpen skill is set by hand, at 5 for the clan, with the player at 2 on the next
    // line. The other two statuses are not assigned here.
    Player_JiaZu_Data().GongFaInfo = {{1001, 5, ENUM_STATUS.isOpen}};
    temp_PlayerGongFa() = {{1001, 2}};
    PushUI(UI_JiaZu_GongFa());
    frames(12);
    expectScreen("clan_skills", 2);
    CloseUI_JiaZu_GongFa();
}

TEST_F(render_pictures, ClanLogNewestFirst) {
    const char* zone = std::getenv("TZ");
    // Copied before setenv can invalidate the pointer. The log shows times, so the zone is fixed
    // to UTC while the picture is drawn.
    const std::string savedZone = zone ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    rendertest::ScreenFrame frame;
    ClanTabsData data;
    PushUI(UI_JiaZu_RiZhi());
    netData::stCertSendClanEventsMsgRet msg;
    // The entries are out of order on purpose of the case: in UTC they read 10:00, 10:05 and
    // 10:00, so newest first has to move the middle one to the top, and the other two tie.
    // std::tuple deduces const char* for the texts, so literals of different lengths fit in one
    // list.
    for (auto [time, text, name] : {std::tuple{1709287200, "王五加入了家族", "王五"},
                                    std::tuple{1709287500, "副手捐献了10000金币", "副手"},
                                    std::tuple{1709287200, "李四加入了家族", "李四"}}) {
        netData::stClanEvents2Player* e = msg.add_msg();
        e->set_time(time);
        e->set_szmsg(Return_ASC(text));
        e->set_name(Return_ASC(name));
        e->set_nlevel(30);
    }
    CallBack_6_119(msg);
    frames(8);
    expectScreen("clan_log", 2);
    CloseUI_JiaZu_RiZhi();
    // Restores the variable or its absence, then reloads the zone for later cases.
    if (zone) {
        setenv("TZ", savedZone.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(render_pictures, ClanWarehouseWithCountingDistributedAndNoneLeftRows) {
    rendertest::ScreenFrame frame;
    ClanTabsData data;
    netData::stSendCBBagInfo goods;
    // Taken from the engine's clock so that the goods are stamped 3600 seconds before the present,
    // whatever the time of the run.
    const int64_t now = engine::clock().epochSeconds();
    // One row for each state: 2 left and not distributed, 1 already distributed, and 0 left. The
    // applicant number is the bag id plus one, so the rows show 2, 3 and 4.
    for (auto [bag, item, count, alloc] : {std::tuple{1, 968121, 2, false}, std::tuple{2, 968122, 1, true},
                                           std::tuple{3, 968123, 0, false}}) {
        netData::stClanBossItem* g = goods.add_iteminfo();
        g->set_nbagid(bag);
        g->set_nitemid(item);
        g->set_ncount(count);
        g->set_napplynum(bag + 1);
        g->set_balloc(alloc);
        g->set_dwtime(static_cast<uint64_t>(now - 3600));
    }
    // Handled before the warehouse is pushed, unlike the clan list, so the goods are already there
    // when the screen is built.
    CallBack_6_73(goods);
    PushUI(UI_JiaZu_House());
    frames(70);
    expectScreen("clan_warehouse", 2);
    CloseUI_JiaZu_House();
}

TEST_F(render_pictures, ClanShopThreePanels) {
    rendertest::ScreenFrame frame;
    ClanTabsData data;
    // Reports a count of 1 for item 968116 and nothing for the other goods. It is delivered before
    // the shop is built.
    netData::stClanMallCount counts;
    netData::MallCountData* d = counts.add_infos();
    d->set_itemid(968116);
    d->set_count(1);
    CallBack_6_49(counts);
    PushUI(UI_JiaZu_Shop());
    frames(12);
    expectScreen("clan_shop", 2);
    CloseUI_JiaZu_Shop();
}

TEST_F(render_pictures, ClanLevelScreenAtLevelsOneAndFive) {
    rendertest::ScreenFrame frame;
    ClanTabsData data;
    // Each round sets the level before building a new screen and closes it afterwards, so the
    // level 5 picture takes nothing from the level 1 screen. The experience is 300 in both,
    // replacing the constructor's 400.
    for (auto [level, name] : {std::pair{1, "clan_level_1"}, std::pair{5, "clan_level_5"}}) {
        Player_JiaZu_Data().stClanDB.dwLevel = level;
        Player_JiaZu_Data().dwNowExp64 = 300;
        PushUI(UI_JiaZu_LevelUp());
        frames(4);
        expectScreen(name, 2);
        CloseUI_JiaZu_LevelUp();
    }
}
