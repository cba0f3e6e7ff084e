// The mounts end to end against the mounts scenario: after 2-9 the owned mounts arrive and
// another player rides mount 300 at its star-3 look; the HUD's mount button opens the list on
// the ridden mount; activating mount 100 rides it at once and moves the riding mark; a refused
// activation shows 107001; from the detail the player gets off, feeds (a refusal keeps the exp
// panel open, the success closes it), advances at a gate under the realm rule, raises stars to
// the top with both bursts, and flies with the result popup and a refusal.
#include "about_pet.pb.h"
#include "about_pet_2.pb.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/pets/MountsCell.h"
#include "client/pets/MountsDataManage.h"
#include "client/pets/MountsMsg.h"
#include "client/pets/MountsScreens.h"
#include "client/pets/PetScreens.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"
#include "native/GameDirector.h"

using namespace client;
using e2e::cmd;

namespace {

class MountsEndToEndTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* scene() { return native::GameDirector::getInstance().get_game_scene(); }
    static CMountsCell1* card(int64_t id, engine::Node* n = scene()) {
        if (!n) return nullptr;
        if (auto* c = dynamic_cast<CMountsCell1*>(n); c && c->mountsData && c->mountsData->rideid == id) return c;
        for (const auto& child : n->getChildren()) {
            if (CMountsCell1* found = card(id, child.get())) return found;
        }
        return nullptr;
    }
    // A node named so, anywhere under n.
    static engine::Node* named(const std::string& name, engine::Node* n = scene()) {
        if (!n) return nullptr;
        if (n->getName() == name) return n;
        for (const auto& child : n->getChildren()) {
            if (engine::Node* found = named(name, child.get())) return found;
        }
        return nullptr;
    }
    static MountRecord mount(int64_t id) { return MountsDataManage().getOneMountsData(id); }
    static void hold(int64_t templateId, int64_t count, int64_t id) {
        Item_Data& item = Item_Create(id, templateId);
        item.btLocation = LOC.BAG;
        item.dwCount = count;
    }
    void open(engine::Node* screen) {
        ASSERT_TRUE(screen);
        PushUI(screen);
        run(0.3);
    }
};

TEST_F(MountsEndToEndTest, ActivateRideFeedAdvanceStarAndFly) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("mounts.json"));
    keepShown({107001, 108004, 134003, 380198});
    ASSERT_TRUE(until([] { return mount(300) && mount(300)->isEmployed; }));
    EXPECT_EQ(mount(300)->state, 300);
    EXPECT_EQ(mount(400)->flylev, 3);
    EXPECT_FALSE(mount(100)->isEmployed);
    ASSERT_TRUE(until([] {
        const Actor_Data* rider = Player_GetPlayers("Player-80051");
        return rider && rider->FLY_ID != 0;
    })) << "the other player's mount";
    EXPECT_EQ(Player_GetPlayers("Player-80051")->FLY_ID, 301) << "mount 300 at its star-3 look";

    // The HUD's mount button opens the list on the ridden mount, raised after the flip-in.
    engine::Node* head = getPlayerHeadNode();
    FindWidByTagEx(head, hudtag::kFunctionMenuPanel)->setVisible(true);
    engine::Node* button = FindWidByTagEx(head, hudtag::kWarMount);
    ASSERT_TRUE(button);
    button->setVisible(true);
    run(0.2);
    tap(button);
    ASSERT_TRUE(GetVisibleUI_Mounts_Main().has_value());
    run(3.5);  // seven cards turned 0.3 s apart, then the raise 0.45 s later
    EXPECT_EQ(mountsMainSelected(), 300);
    ASSERT_TRUE(card(300));
    EXPECT_EQ(card(300)->getSelect(), 1);

    // Mount 100: its card, then activate; the reply rides it at once.
    tap(card(100)->imgIcon);
    run(0.5);
    ASSERT_TRUE(card(100)->btnEmploy->isVisible());
    tap(card(100)->btnEmploy);
    ASSERT_TRUE(peerGot(cmd(19, 33)));
    EXPECT_EQ(lastBody<netData::stActiveRide>(cmd(19, 33)).rideid(), 100);
    ASSERT_TRUE(peerGot(cmd(19, 35)));
    const auto ride = lastBody<netData::stRideStatusChange>(cmd(19, 35));
    EXPECT_EQ(ride.rideid(), 100);
    EXPECT_EQ(ride.ridestatus(), 1);
    ASSERT_TRUE(until([] { return mount(100)->state == 100; }));
    EXPECT_EQ(mount(300)->state, 0);
    run(0.2);
    EXPECT_TRUE(card(100)->onBattle->isVisible()) << "the riding mark moved";
    EXPECT_FALSE(card(300)->onBattle->isVisible());
    g_sendMsgGetMounts(200);
    ASSERT_TRUE(until([] { return mount(200)->isEmployed; }));
    EXPECT_EQ(peer_->messages(cmd(19, 35)).size(), 1u) << "only mount 100 is ridden on activation";
    g_sendMsgGetMounts(500);
    ASSERT_TRUE(until([] { return shown(107001); }));

    // The detail of mount 100: get off, then feed.
    run(0.5);
    tap(card(100)->btnCheck);
    ASSERT_EQ(mountsDetailShown(), 100);
    EXPECT_FALSE(GetVisibleUI_Mounts_Main().has_value()) << "the list closed";
    run(0.3);
    tap(onScene(29742));
    ASSERT_TRUE(until([] { return mount(100)->state == 0; }));
    EXPECT_EQ(lastBody<netData::stRideStatusChange>(cmd(19, 35)).ridestatus(), 0);
    run(0.2);
    EXPECT_TRUE(onScene(41139)->isVisible()) << "the ride button again";

    hold(11502, 20, 960000000001);
    tap(onScene(17307));
    ASSERT_TRUE(GetVisibleUI_Mounts_UpLevel().has_value());
    run(0.3);
    engine::Node* slot = named("11502");
    ASSERT_TRUE(slot) << "the cell of the second exp item";
    tap(slot);
    ASSERT_TRUE(GetVisibleUI_Mounts_UseExpItem().has_value());
    run(0.3);
    tap(onScene(38435));  // +10
    EXPECT_EQ(mountsUseExpAmount(), 11);
    tap(onScene(61218));
    ASSERT_TRUE(peerGot(cmd(19, 37)));
    const auto eat = lastBody<netData::stQueryRideEat>(cmd(19, 37));
    EXPECT_EQ(eat.rideid(), 100);
    EXPECT_EQ(eat.itemid(), 11502);
    EXPECT_EQ(eat.count(), 11);
    ASSERT_TRUE(until([] { return shown(108004); }));
    EXPECT_TRUE(GetVisibleUI_Mounts_UseExpItem().has_value()) << "a refusal keeps it open";
    tap(onScene(61218));
    ASSERT_TRUE(until([] { return mount(100)->ridelev == 2; }));
    EXPECT_FALSE(GetVisibleUI_Mounts_UseExpItem().has_value());
    EXPECT_TRUE(GetVisibleUI_Mounts_UpLevel().has_value());
    CloseUI_Mounts_Detail();
    EXPECT_FALSE(GetVisibleUI_Mounts_UpLevel().has_value());

    // Mount 300 on its gate: the advance under the realm rule.
    open(UI_Mounts_Detail(mount(300)));
    ASSERT_TRUE(onScene(43597)->isVisible());
    tap(onScene(43597));
    ASSERT_TRUE(GetVisibleUI_Mounts_UpLevStrong().has_value());
    run(0.3);
    Player_GetPlayers()->nRealmLvl = 1;
    tap(onScene(25298));
    ASSERT_TRUE(until([] { return shown(380198); })) << "realm 2 is needed";
    EXPECT_TRUE(peer_->messages(cmd(19, 39)).empty());
    Player_GetPlayers()->nRealmLvl = 2;
    tap(onScene(25298));
    ASSERT_TRUE(until([] { return mount(300)->ridelev == 21; }));
    EXPECT_FALSE(GetVisibleUI_Mounts_UpLevStrong().has_value());
    CloseUI_Mounts_Detail();

    // Mount 400: two star-ups to its top star, the panel's burst, then the detail's.
    hold(11534, 20, 960000000002);
    open(UI_Mounts_Detail(mount(400)));
    tap(onScene(60380));
    ASSERT_TRUE(GetVisibleUI_Mounts_UpStar().has_value());
    run(0.3);
    tap(onScene(47964));
    ASSERT_TRUE(until([] { return mount(400)->flylev == 4; }));
    EXPECT_TRUE(onScene(27279)->getChildByTag(kMountsBurstTag)) << "the panel's burst";
    run(1.2);
    tap(onScene(47964));
    ASSERT_TRUE(until([] { return mount(400)->flylev == 5; }));
    EXPECT_FALSE(GetVisibleUI_Mounts_UpStar().has_value()) << "the top star closes the panel";
    EXPECT_TRUE(onScene(35001)->getChildByTag(kMountsBurstTag)) << "the detail's burst";
    CloseUI_Mounts_Detail();

    // Flight of mount 300: the result popup, then a refusal.
    hold(17000, 5, 960000000003);
    open(UI_Mounts_Fly(mount(300)));
    tap(onScene(2876));
    ASSERT_TRUE(peerGot(cmd(19, 57)));
    EXPECT_EQ(lastBody<netData::stQueryFlyAttrRide>(cmd(19, 57)).usesuper(), 0);
    ASSERT_TRUE(until([] { return GetVisibleUI_Mounts_FlyOver().has_value(); }));
    EXPECT_EQ(mount(300)->flyvalue[0], 200);
    CloseUI_Mounts_FlyOver();
    run(1.1);
    tap(onScene(2876));
    ASSERT_TRUE(until([] { return shown(134003); }));
    EXPECT_FALSE(GetVisibleUI_Mounts_FlyOver().has_value());
    CloseUI_Mounts_Fly();
}

}  // namespace
