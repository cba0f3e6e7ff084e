// The clan's tabs end to end against the clan-tabs scenario: the leader opens, raises and
// learns a clan skill, reads the log in order, applies for a warehouse item and looks at its
// applicants, exchanges in the shop with its three results, and dissolves the clan from the
// level screen, which closes the clan screens.
#include "about_clan_2.pb.h"
#include "about_clan_3.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuGongFa.h"
#include "client/clan/JiaZuHouse.h"
#include "client/clan/JiaZuInfo.h"
#include "client/clan/JiaZuLevelUp.h"
#include "client/clan/JiaZuMain.h"
#include "client/clan/JiaZuRiZhi.h"
#include "client/clan/JiaZuShop.h"
#include "client/clan/JiaZuSure.h"
#include "client/frame/ScreenBuilder.h"
#include "client/support/NodeText.h"
#include "e2e_fixture.h"
#include "engine/ui/ListView.h"

using namespace client;
using e2e::cmd;

namespace {

// The tab, skill, log, warehouse and shop lists are found on the scene; tags inside a row repeat
// and are looked up under that row.
constexpr int kTabList = 74202, kTabButton = 74301;
constexpr int kSkillList = 74502, kSkillRowBack = 74551, kLearn = 74509, kOpen = 74510;
constexpr int kLogList = 74102, kLogName = 74123;
constexpr int kHouseList = 74602, kApply = 74656, kView = 74657;
constexpr int kTipsOk = 75602;
constexpr int kShopList = 74402;
constexpr int kDissolve = 74167, kSureOk = 73601;

class ClanTabsEndToEndTest : public e2e::ClientPeerTest {
protected:
    // Brings the clan window up with its data complete: members, warehouse and shop items are all
    // there before a tab is tapped, so the tabs' row counts can be relied on.
    void openClan() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("clan-tabs.json"));
        keepShown({147000, 148000, 149000, 149005, 161000, 380143, 92000, 92007});
        // This wait stands before the HUD button is tapped, so the client has to ask for the
        // members on its own after entering the world.
        ASSERT_TRUE(peerGot(cmd(6, 26)));
        ASSERT_TRUE(until([] { return JiaZu_Data().Menber.size() == 5; }));
        ASSERT_NO_FATAL_FAILURE(tapHudClanButton());
        ASSERT_TRUE(until([] { return getJiaZuInfoNode() != nullptr; }));
        ASSERT_TRUE(until([] { return Player_JiaZu_Data().HouseInfo.size() == 3 && getJiaZuItemList().size() == 3; }));
        run(0.3);
    }
    static std::vector<engine::Widget*> items(int listTag) {
        auto* list = dynamic_cast<engine::ListView*>(onScene(listTag));
        return list ? list->getItems() : std::vector<engine::Widget*>{};
    }
    // Tab ids start at 1 and rows at 0: id 3 needs at least three rows and takes the one at index
    // 2. The rows are fetched anew on each poll, so a list still being filled only delays the tap.
    // A fatal failure returns from this helper alone, hence the wrapper at each call.
    void tapTab(int id) {
        engine::Node* button = nullptr;
        ASSERT_TRUE(until([&] {
            const auto tabs = items(kTabList);
            if (static_cast<int>(tabs.size()) < id) return false;
            button = FindWidByTagEx(tabs[static_cast<size_t>(id - 1)], kTabButton);
            return button != nullptr;
        }));
        tap(button);
        run(0.2);
    }
};

TEST_F(ClanTabsEndToEndTest, TheLeaderUsesSkillsLogWarehouseShopAndDissolves) {
    ASSERT_NO_FATAL_FAILURE(openClan());

    ASSERT_NO_FATAL_FAILURE(tapTab(JIAZU_CATEGORY.GongFa));
    ASSERT_TRUE(until([] { return items(kSkillList).size() >= 2; }));
    tap(FindWidByTagEx(items(kSkillList)[1], kSkillRowBack));
    run(0.1);
    // The checks below all read the selected skill, so the selection is confirmed first; otherwise
    // they could describe another row.
    ASSERT_EQ(getSelectItemInfo().nClanGongId, 1002);
    tap(onScene(kOpen));
    ASSERT_TRUE(until([] { return shown(147000) && getSelectItemInfo().Status == ENUM_STATUS.isOpen; }));
    // The same button serves three taps with three outcomes: the first opens the skill with limit
    // 5, the second is refused and leaves 5, the third raises it to 10.
    EXPECT_EQ(getSelectItemInfo().limitLv, 5);
    tap(onScene(kOpen));
    ASSERT_TRUE(until([] { return shown(149005); }));
    EXPECT_EQ(getSelectItemInfo().limitLv, 5);
    tap(onScene(kOpen));
    ASSERT_TRUE(until([] { return shown(149000) && getSelectItemInfo().limitLv == 10; }));
    tap(onScene(kLearn));
    ASSERT_TRUE(until([] { return shown(148000) && getSelectItemInfo().PlayerInfo.PlayerGongFaLv == 1; }));

    ASSERT_NO_FATAL_FAILURE(tapTab(JIAZU_CATEGORY.RiZhi));
    ASSERT_TRUE(until([] { return items(kLogList).size() == 3; }));
    std::vector<std::string> names;
    for (engine::Widget* row : items(kLogList)) names.push_back(testsupport::textUnder(FindWidByTagEx(row, kLogName)));
    // Comparing whole vectors checks the order along with the names.
    EXPECT_EQ(names, (std::vector<std::string>{"副手", "李四", "王五"}));

    ASSERT_NO_FATAL_FAILURE(tapTab(JIAZU_CATEGORY.House));
    ASSERT_TRUE(until([] { return items(kHouseList).size() == 3; }));
    // The apply button only opens a confirmation; the request with the row's bag id goes out after
    // its OK.
    tap(FindWidByTagEx(items(kHouseList)[0], kApply));
    ASSERT_TRUE(until([] { return onScene(kTipsOk) != nullptr; }));
    tap(onScene(kTipsOk));
    ASSERT_TRUE(peerGot(cmd(6, 70)));
    EXPECT_EQ(lastBody<netData::stQueryCBApplyItem>(cmd(6, 70)).nbagid(), 11);
    ASSERT_TRUE(until([] { return shown(161000) && Player_JiaZu_Data().HouseInfo[0].napplynum() == 2; }));
    // The row is looked up again and not kept from the apply step, so the test does not depend on
    // the widget outliving the update of the applicant count.
    tap(FindWidByTagEx(items(kHouseList)[0], kView));
    ASSERT_TRUE(until([] { return jiaZuHouseApplicants().size() == 2 && GetVisibleUI_JiaZu_ApplyList(); }));
    // The applicant window must refer to the same bag id, 11, that the application was sent for.
    EXPECT_EQ(g_getBagIDJiaZuHouseItem(), 11);
    // Closed by hand so that it does not stay over the tabs when the next one is tapped.
    CloseUI_JiaZu_ApplyList();

    ASSERT_NO_FATAL_FAILURE(tapTab(JIAZU_CATEGORY.Shop));
    ASSERT_TRUE(until([] { return items(kShopList).size() == 3; }));
    // The button's tag is taken from the client's own item table and not from a constant here, so
    // the two cannot drift apart.
    engine::Node* exchange = FindWidByTagEx(items(kShopList)[0], JiaZu_ItemModel[1].DuiHuanbg);
    // The ids stand in the order in which the scenario answers. Each is awaited before the next
    // tap, and as all three differ, an earlier message cannot satisfy a later wait.
    for (int id : {380143, 92007, 92000}) {
        tap(exchange);
        ASSERT_TRUE(until([id] { return shown(id); })) << id;
    }
    EXPECT_EQ(lastBody<netData::stQueryClanMall>(cmd(6, 22)).itemid(), 968112);

    // Dissolving comes last because every step above needs the clan and its window.
    ASSERT_NO_FATAL_FAILURE(tapTab(JIAZU_CATEGORY.Build));
    ASSERT_TRUE(until([] { return onScene(kDissolve) != nullptr; }));
    tap(onScene(kDissolve));
    ASSERT_TRUE(until([] { return GetVisibleUI_JiaZu_SURE().has_value(); }));
    tap(onScene(kSureOk));
    ASSERT_TRUE(peerGot(cmd(6, 124)));
    // The window goes only after the request has reached the peer; the level screen that held the
    // button has to be gone with it.
    ASSERT_TRUE(until([] { return getJiaZuMainNode() == nullptr; }));
    EXPECT_FALSE(GetVisibleUI_JiaZu_LevelUp());
}

}  // namespace
