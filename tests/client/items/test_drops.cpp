// Ground drops: what a seen drop becomes, when the main role's reach asks for it, how the
// answers are shown (the pick-up notice, the refusals, the back-off after a failure), the
// free-time countdown, forgetting drops, and the flights into the bag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "about_package.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoState.h"
#include "client/kit/FullScreen.h"
#include "client/kit/Placeholders.h"
#include "client/items/DropsManager.h"
#include "client/items/PackageInfo.h"
#include "client/kit/SysMsg.h"
#include "client/support/WalkWorldFixture.h"
#include "client/world/ActorPass.h"
#include "client/world/AppearMsg.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;

// The main role's key. Its number is the owner id that marks a drop as the role's own, as owner 1
// does in the free-time test.
constexpr const char* kRole = "Player-1";
constexpr int64_t kHelmet = 908005;     // equipment, class 2
constexpr int64_t kScroll = 908004;     // kind 55, class 6
constexpr int64_t kLevelPill = 908015;  // kind 56
constexpr const char* kWhite = "</F00,19,255-255-255-255,noneF/>";

class DropsTest : public testsupport::WalkWorldFixture {
protected:
    DropsTest() : WalkWorldFixture(kRole) {}
    // The modules have to be defined before require() can load them. A bag size of 40 leaves room,
    // since a full bag would refuse every drop but gold with 3002. The manager pointer is taken
    // after the reset so that it refers to the fresh state.
    void SetUp() override {
        WalkWorldFixture::SetUp();
        defineClientModules();
        for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
                                 "src/config/mydb_Sysmsg_tbl", "src/Main/PackageInfo"}) {
            ASSERT_TRUE(require(path)) << path;
        }
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);
        DropsManager::reset();
        drops = &DropsManager::get_instance();
        resetAutoFight();
        resetAutoFightSettings();
        resetSysMsg();
    }
    void TearDown() override {
        resetAutoFightSettings();
        resetAutoFight();
        DropsManager::reset();
        WalkWorldFixture::TearDown();
    }

    // Feeds the 2-213 message as the server would. Owner 0 means that anyone may take the drop,
    // and freeTime is in seconds. The temp id becomes the key "Item-<id>" under which the record
    // and the actor are kept.
    void see(int64_t tmpId, int64_t item, int x, int y, int64_t owner = 0, int freeTime = 0,
             int count = 1) {
        netData::stSeeDropItem m;
        netData::ItemNPCInfo* info = m.mutable_iteminfo();
        info->set_dwtmpid(static_cast<uint32_t>(tmpId));
        info->set_itemid(static_cast<int32_t>(item));
        info->set_x(x);
        info->set_y(y);
        info->set_count(count);
        info->set_ownerid(static_cast<uint32_t>(owner));
        info->set_freetime(freeTime);
        socket.feed(make_cmd(2, 213), m);
    }
    // Feeds the 3-55 result of a pick-up. leftSecs matters for PICKUP_PROTECTED, whose notice
    // prints it.
    void answer(int64_t tmpId, int code, int leftSecs = 0) {
        netData::stPickupItemRet m;
        m.set_itemtmpid(static_cast<uint32_t>(tmpId));
        m.set_errorcode(code);
        m.set_leftsecs(leftSecs);
        socket.feed(make_cmd(3, 55), m);
    }
    // The temp ids of the 3-54 requests sent since the last clear, in order.
    std::vector<int64_t> requested() const {
        std::vector<int64_t> ids;
        for (const auto& sent : socket.sent()) {
            netData::stPickupItem m;
            if (sent.cmd == make_cmd(3, 54) && m.ParseFromString(sent.body))
                ids.push_back(m.itemtmpid());
        }
        return ids;
    }
    static std::vector<int> shown() {
        std::vector<int> out;
        for (const auto& e : sysMsgQueue(2)) out.push_back(e.nMsgId);
        return out;
    }
    // "(not shown)" keeps a message that never came apart from one that was shown without text.
    static std::string shownText(int id) {
        for (const auto& e : sysMsgQueue(2)) {
            if (e.nMsgId == id) return e.sMsg.value_or("");
        }
        return "(not shown)";
    }
    // Runs one pick-up pass by hand, which lets the tests count scans exactly.
    void scan() { collectAward(1); }

    DropsManager* drops = nullptr;
};

TEST_F(DropsTest, ASeenDropIsKeptAndBecomesANamedActor) {
    see(7, kHelmet, 11, 40, 0, 30, 2);
    ASSERT_TRUE(drops->all_drops_info.count("Item-7"));
    const DropItemDes& d = drops->all_drops_info.at("Item-7");
    EXPECT_EQ(d.itemid, kHelmet);
    EXPECT_EQ(d.count, 2);
    EXPECT_EQ(d.nFreeTime, 30);
    const Actor_Data* a = Player_GetPlayers("Item-7");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Type, kActorItem);
    EXPECT_EQ(a->TableModelID, kHelmet);
    // The drop's picture hangs in the child tagged 1 of the actor's node. The icon is the last
    // child there, and the name plate is a child of the icon.
    engine::Node* layer = a->Sender->getChildByTag(1);
    ASSERT_TRUE(layer);
    ASSERT_FALSE(layer->getChildren().empty()) << "the icon";
    engine::Node* icon = layer->getChildren().back().get();
    EXPECT_FLOAT_EQ(icon->getScale(), 0.6f);
    bool named = false;
    for (const auto& child : icon->getChildren()) {
        if (auto* text = dynamic_cast<engine::Text*>(child.get()))
            named = text->getString() == "青铜盔";
    }
    EXPECT_TRUE(named) << "the name plate shows the template's name";

    // The same temp id gives the same key, so both the record and the actor have to take over the
    // new item.
    see(7, kScroll, 12, 40);
    EXPECT_EQ(drops->all_drops_info.at("Item-7").itemid, kScroll) << "a new 2-213 replaces it";
    EXPECT_EQ(Player_GetPlayers("Item-7")->TableModelID, kScroll);
}

// The role stands at (10, 40), and a drop is in reach when its column and row distances add up to
// at most 1. (11, 40) gives 1 and is asked for; the diagonal (11, 41) and the far (10, 42) both
// give 2 and are not.
TEST_F(DropsTest, OnlyDropsOnTheRolesCellOrASideCellAreRequested) {
    see(1, kScroll, 10, 40);  // own cell
    see(2, kScroll, 11, 40);  // beside
    see(3, kScroll, 11, 41);  // diagonal
    see(4, kScroll, 10, 42);  // two cells away
    scan();
    EXPECT_EQ(requested(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(drops->send_record.keys(), (std::vector<ActorKey>{"Item-1", "Item-2"}));
    socket.clear();
    scan();
    EXPECT_EQ(requested(), (std::vector<int64_t>{1, 2})) << "asked again on every scan";
    EXPECT_EQ(drops->send_record.size(), 2u) << "each key once";
}

TEST_F(DropsTest, AutoFightRequestsOnlyWhatItsFilterAcceptsUntilPausedOrStopped) {
    see(1, kScroll, 11, 40);
    // Turns the scroll's class off in the auto-fight filter before auto-fight starts.
    pickupSwitches()[Auto_QT] = 0;  // the scroll's class
    AutoFight();
    scan();
    EXPECT_TRUE(requested().empty());
    // While auto-fight is paused its filter no longer applies, so the same drop is requested
    // although its switch is still off.
    InterruptAutoAttack(true);  // a manual move pauses it
    scan();
    EXPECT_EQ(requested(), (std::vector<int64_t>{1}));
}

TEST_F(DropsTest, AFullBagStillRequestsGoldAndRefusesTheRestOnEveryScan) {
    // With no slots at all the bag counts as full even though it holds nothing.
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 0);
    see(1, kGoldItemID, 10, 40);
    see(2, kScroll, 11, 40);
    scan();
    scan();
    // Two scans give two requests for the gold and two 3002 notices for the scroll, so neither is
    // limited to once.
    EXPECT_EQ(requested(), (std::vector<int64_t>{1, 1}));
    EXPECT_EQ(shown(), (std::vector<int>{3002, 3002}));
    EXPECT_TRUE(drops->send_record.contains("Item-2")) << "taken up though not requested";
}

TEST_F(DropsTest, AFailureHoldsTheDropBackForFourScans) {
    see(5, kScroll, 11, 40);
    scan();
    answer(5, netData::stPickupItemRet::PICKUP_ERR4);
    // The back-off list is keyed by the numeric temp id, not by the "Item-5" key of the other
    // tables.
    EXPECT_TRUE(drops->pick_up_error_list.count(5));
    socket.clear();
    // Each scan uses up one step of the back-off. The fourth removes the entry but still sends
    // nothing, so the next request comes with the fifth.
    for (int i = 0; i < 4; ++i) scan();
    EXPECT_TRUE(requested().empty());
    EXPECT_FALSE(drops->pick_up_error_list.count(5));
    scan();
    EXPECT_EQ(requested(), (std::vector<int64_t>{5})) << "the fifth scan asks again";
}

TEST_F(DropsTest, ASuccessShowsTheColouredNoticeForgetsTheDropAndIgnoresLateAnswers) {
    see(8, kHelmet, 11, 40, 0, 0, 3);
    scan();
    answer(8, netData::stPickupItemRet::PICKUP_SUCC);
    EXPECT_FALSE(drops->all_drops_info.count("Item-8"));
    EXPECT_FALSE(drops->send_record.contains("Item-8"));
    // A success removes the record and the request mark, but the actor is left for the server's
    // own removal message.
    EXPECT_TRUE(Player_GetPlayers("Item-8")) << "the actor stays until 2-3";
    EXPECT_EQ(shownText(200005), std::string(kWhite) + "你拾取了【</F00,19,163-53-210-255,noneF/>" +
                                     "青铜盔" + kWhite + "】");
    resetSysMsg();
    socket.clear();
    // With the record gone, a repeated success and a protection answer must both pass without a
    // notice.
    answer(8, netData::stPickupItemRet::PICKUP_SUCC);
    answer(8, netData::stPickupItemRet::PICKUP_PROTECTED, 5);
    // The actor still stands beside the role; without a record the scan must not ask for it again.
    scan();
    EXPECT_TRUE(shown().empty()) << "late answers for a forgotten drop";
    EXPECT_TRUE(requested().empty()) << "its actor is no longer asked for";

    see(9, kLevelPill, 11, 40);
    // No scan came before this answer: a result is handled as long as the drop's record exists,
    // whether or not a request was sent.
    answer(9, netData::stPickupItemRet::PICKUP_SUCC);
    EXPECT_TRUE(shown().empty()) << "a level drop is taken silently";
    EXPECT_FALSE(drops->all_drops_info.count("Item-9"));
}

TEST_F(DropsTest, RefusalsShowTheirMessages) {
    see(1, kScroll, 11, 40);
    // A refusal keeps the drop's record, which is why the second answer for the same id is still
    // shown.
    answer(1, netData::stPickupItemRet::PICKUP_PUSHBAGFULL);
    answer(1, netData::stPickupItemRet::PICKUP_PROTECTED, 12);
    EXPECT_EQ(shown(), (std::vector<int>{3002, 380168}));
    EXPECT_EQ(shownText(380168), "该物品处于保护中，12秒后可拾取");
}

TEST_F(DropsTest, SomeoneElsesDropsShow3001OncePerKeyWhileTheirActorsExist) {
    see(1, kScroll, 11, 40);
    see(2, kScroll, 10, 40);
    scan();
    answer(1, netData::stPickupItemRet::PICKUP_NOTBELONG);
    EXPECT_EQ(shown(), (std::vector<int>{3001}));
    answer(2, netData::stPickupItemRet::PICKUP_NOTBELONG);
    EXPECT_EQ(shown(), (std::vector<int>{3001, 3001}));
    // Both keys have been told already, so these two refusals add nothing and the queue stays at
    // two.
    answer(1, netData::stPickupItemRet::PICKUP_NOTBELONG);
    answer(2, netData::stPickupItemRet::PICKUP_NOTBELONG);
    EXPECT_EQ(shown().size(), 2u) << "one 3001 per key, not per refusal";
    EXPECT_EQ(drops->cannot_pick_up_1.keys(), (std::vector<ActorKey>{"Item-1", "Item-2"}));

    // Deleting the actor ends the key's "already told" state. The drop seen next under the same
    // temp id counts as new, and its refusal brings the third notice.
    Player_Delete(ActorKey("Item-1"));
    see(1, kScroll, 11, 40);
    scan();
    answer(1, netData::stPickupItemRet::PICKUP_NOTBELONG);
    EXPECT_EQ(shown().size(), 3u) << "a new actor of the key is told again";
}

TEST_F(DropsTest, FreeTimeCountsDownOnlyForOtherPlayersDrops) {
    see(1, kScroll, 20, 20, 99, 10);  // another player's
    see(2, kScroll, 20, 21, 1, 10);   // the main role's
    see(3, kScroll, 20, 22, 0, 10);   // anyone's
    // 30 frames of 0.1 s make 3 s, so 10 falls to about 7. The tolerance covers the rounding of
    // thirty float steps; the two drops that do not count down must stay exactly 10.
    frames(30, 0.1f);
    EXPECT_NEAR(drops->all_drops_info.at("Item-1").nFreeTime, 7, 0.05);
    EXPECT_EQ(drops->all_drops_info.at("Item-2").nFreeTime, 10);
    EXPECT_EQ(drops->all_drops_info.at("Item-3").nFreeTime, 10);
}

TEST_F(DropsTest, RemovalAndTheMapSwitchForgetDrops) {
    see(31, kScroll, 11, 40);
    see(2, kScroll, 10, 40);
    scan();
    // The removal message has to clear the record, the actor and the request mark together, or a
    // later scan could still find a trace of the drop.
    netData::stMapRemoveCret gone;
    gone.set_dwtmpid(31);
    CallBack_2_3_MapRemove(gone);
    EXPECT_FALSE(drops->all_drops_info.count("Item-31"));
    EXPECT_FALSE(Player_GetPlayers("Item-31"));
    EXPECT_FALSE(drops->send_record.contains("Item-31"));
    // Empties the records at once, as on a map switch. Drop 2 had been requested before, so its
    // answer arrives for an unknown id and is ignored.
    drops->delete_itemList();
    EXPECT_TRUE(drops->all_drops_info.empty());
    resetSysMsg();
    answer(2, netData::stPickupItemRet::PICKUP_SUCC);
    EXPECT_TRUE(shown().empty()) << "a result from before the map change";
}

// The name gets the quality's colour only when 【 stands before it and 】 after it. Rows without
// brackets, with 】 first, or with 【 never closed keep it white. The last row puts two stray bytes
// before 【 that equal the first two bytes of its UTF-8 form, so the search must still find the
// real bracket after that false start.
TEST(DropText, TheNameIsColouredOnlyBetweenBracketsInOrder) {
    const struct {
        const char* row;
        const char* name;
        std::string out;
    } cases[] = {
        {"得到【%s】x%d", "剑",
         std::string(kWhite) + "得到【" + "</F00,19,22-210-53-255,noneF/>" + "剑" + kWhite +
             "】x1"},
        {"得到%s", "剑", std::string(kWhite) + "得到剑"},
        {"】得到【%s", "剑", std::string(kWhite) + "】得到【剑"},
        {"得到【%s", "剑", std::string(kWhite) + "得到【剑"},
        {"得到\xE3\x80【%s】", "剑",
         std::string(kWhite) + "得到\xE3\x80【" + "</F00,19,22-210-53-255,noneF/>剑" + kWhite +
             "】"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dropPickupNotice(c.row, c.name, 1, 1), c.out) << c.row;
    }
    // Quality 9 has no colour, so the white tag is written again before the name and the text
    // remains well formed.
    EXPECT_EQ(dropPickupNotice("【%s】", "x", 1, 9),
              std::string(kWhite) + "【" + kWhite + "x" + kWhite + "】")
        << "an unknown quality stays white";
    // A name that looks like a format tag must not reach the output unchanged, or the text parser
    // would read it as one.
    EXPECT_EQ(dropPickupNotice("%s", "</F00F/>", 1, 0).find("</F00F/>"), std::string::npos)
        << "markup in a name is not markup";
}

TEST_F(DropsTest, IconsFlyToTheBagOneAfterAnother) {
    engine::Ref<engine::Layout> bar = engine::Layout::create();
    engine::Ref<engine::Layout> bag = engine::Layout::create(engine::Size{40, 40});
    // The tag by which the bag button is found under the main skill node. Its position, (800, 20),
    // is where the icons head.
    bag->setTag(15480);
    bag->setPosition(800, 20);
    bar->addChild(bag.get());
    engine::Director::instance().runningScene()->addChild(bar.get());
    setMainSkillNode(bar.get());
    engine::Node* stage = engine::Director::instance().runningScene();
    // The scene already has children, so every count below is relative to this one.
    const size_t before = stage->getChildren().size();

    // Without a start point the icons begin at the middle of the visible width. All five nodes
    // exist from the start and differ in when they leave.
    drops->RewardMoveToBag(std::vector<int>{1, 2, 3, 4, 5}, {});
    std::vector<engine::Node*> icons;
    for (size_t i = before; i < stage->getChildrenCount(); ++i)
        icons.push_back(stage->getChildren()[i].get());
    ASSERT_EQ(icons.size(), 5u) << "made at once";
    const engine::Size visible = engine::visibleSize();
    for (engine::Node* icon : icons) {
        EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
        EXPECT_FLOAT_EQ(icon->getPosition().x, visible.width / 2);
    }
    frames(18);  // 0.3 s: only the first has left
    EXPECT_NE(icons[0]->getPosition().x, visible.width / 2);
    // The third icon is still waiting at its start while the first is on its way.
    EXPECT_FLOAT_EQ(icons[2]->getPosition().x, visible.width / 2);
    frames(42);  // 1 s: the first is gone
    // 18 + 42 frames make one second. The first icon has arrived and removed itself, which leaves
    // four.
    EXPECT_EQ(stage->getChildren().size(), before + 4);
    frames(120);
    EXPECT_EQ(stage->getChildren().size(), before) << "every icon gone";

    // The overload for a single icon takes its own start point and does not wait: after 6 frames,
    // 0.1 s, the icon has already moved right of x = 100 towards the bag.
    drops->RewardMoveToBag(3, engine::Vec2{100, 100});
    ASSERT_EQ(stage->getChildren().size(), before + 1);
    frames(6);
    EXPECT_GT(stage->getChildren().back()->getPosition().x, 100) << "one icon flies at once";
    // Icon 0 creates no node. The one extra child counted here is the icon from the call before,
    // still in flight.
    drops->RewardMoveToBag(0, engine::Vec2{100, 100});
    EXPECT_EQ(stage->getChildren().size(), before + 1) << "no icon, nothing";
}

}  // namespace
