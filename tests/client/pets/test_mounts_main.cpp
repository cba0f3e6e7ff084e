// The mount list: the default selection, the flip-in and its automatic raise, the cards'
// lock, glow, riding mark, stars and buttons, the taps, and the summed power and attributes.
#include <gtest/gtest.h>

#include <filesystem>

#include "MountsFixture.h"
#include "client/world/WorldMsgHooks.h"
#include "client/events/FunctionJump.h"
#include "client/frame/Commands.h"
#include "client/effects/FrameTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemDefs.h"
#include "client/pets/MountsCell.h"
#include "client/pets/PetScreens.h"
#include "client/ranks/TitleCell02.h"
#include "engine/input/Input.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::MountsFixture;

// Tags looked up under root_: kClose is tapped, kPower is a text, kAttrList a list view,
// kNameImage and kGrade are images.
constexpr int kClose = 55063, kPower = 38584, kAttrList = 290, kNameImage = 62626, kGrade = 35675;

// Works on one open list at a time. open() sets root_, and cards(), card() and text() search below
// it, so they have to follow an open(). Time moves only through frames(), which lets a test stop
// in the middle of the flip-in or run past it with settle().
class MountsMainTest : public MountsFixture {
protected:
    void SetUp() override {
        MountsFixture::SetUp();
        // The card's glow and selection frame as two one-frame loops.
        const std::string frame = R"({"mw": 64, "mh": 64, "mwc": 1, "mhc": 1,
                                      "group": [{"t": 6, "x": 0, "y": 0, "w": 64, "h": 64}]})";
        // Both effects share the one frame text, and the loader must report two. A fatal failure
        // here keeps googletest from running the test body.
        ASSERT_EQ(loadEffectAniText("{\"Effect_Action/wing_01\": " + frame +
                                        ", \"Effect_Action/wing_02\": " + frame + "}",
                                    "test"),
                  2);
    }
    void TearDown() override {
        clearEffectAniTable();
        MountsFixture::TearDown();
    }
    // Without an id the list picks its own selection: the ridden mount, or else the first in
    // display order. root_ becomes null when a list is already open.
    engine::Node* open(std::optional<int64_t> id = std::nullopt) {
        root_ = UI_Mounts_Main(id);
        if (root_) scene->addChild(root_);
        frames(1);
        return root_;
    }
    // Past the flip-in of three cards and the automatic raise.
    void settle() {
        // 120 frames are two seconds at 60 a second.
        for (int i = 0; i < 120; ++i) frames(1);
    }
    // Walks the tree anew on each call, so cards are found again after a refresh instead of being
    // held across it. The result is in tree order, which the tests compare with the display order.
    std::vector<CMountsCell1*> cards() const {
        std::vector<CMountsCell1*> out;
        collect(root_, out);
        return out;
    }
    // Records a failure naming the id when no card matches, then returns null.
    CMountsCell1* card(int64_t id) const {
        for (CMountsCell1* c : cards()) {
            if (c->mountsData && c->mountsData->rideid == id) return c;
        }
        ADD_FAILURE() << "no card of " << id;
        return nullptr;
    }
    // Depth first, a node before its children, which keeps siblings in the order they were added.
    // The search goes on below a card that was found.
    static void collect(engine::Node* n, std::vector<CMountsCell1*>& out) {
        if (!n) return;
        if (auto* c = dynamic_cast<CMountsCell1*>(n)) out.push_back(c);
        for (const auto& child : n->getChildren()) collect(child.get(), out);
    }
    // A node counts as shown only if it and each of its ancestors are visible; a button whose own
    // flag is set inside a hidden holder is not shown.
    static bool shown(const engine::Node* n) {
        for (; n; n = n->getParent()) {
            if (!n->isVisible()) return false;
        }
        return true;
    }
    std::string text(int tag) const {
        auto* t = dynamic_cast<engine::Text*>(FindWidByTagEx(root_, tag));
        return t ? t->getString() : "<none>";
    }

    engine::Node* root_ = nullptr;
};

TEST_F(MountsMainTest, OpensOnTheRiddenMountAndRaisesItAfterTheFlipIn) {
    // Mount 300 is left out and stays unowned. The ridden mount 100 comes last in display order,
    // so selecting it cannot be mistaken for selecting the first card.
    allRides({info(100, 3, 0, 3, {100}), info(200, 1, 0, 1)}, 100);
    ASSERT_TRUE(open());
    EXPECT_FALSE(UI_Mounts_Main()) << "nothing while open";
    EXPECT_EQ(mountsMainSelected(), 100);
    std::vector<int64_t> order;
    for (CMountsCell1* c : cards()) order.push_back(c->mountsData->rideid);
    EXPECT_EQ(order, (std::vector<int64_t>{200, 300, 100})) << "display order";
    for (CMountsCell1* c : cards()) {
        EXPECT_TRUE(c->cover->isVisible()) << "every card starts on its back";
        // getSelect() is -1 until a card has been raised or lowered; after that 1 means raised and
        // 0 lowered.
        EXPECT_EQ(c->getSelect(), -1);
    }
    // 40 frames are about 0.67 s. The first turn ends at 0.3 + 0.5 = 0.8 s, so the cover is
    // already hidden before the turn is over, while the third card still shows its back.
    frames(40);  // the first card turned over, 0.3 s in, for 0.5 s
    EXPECT_FALSE(cards()[0]->cover->isVisible());
    EXPECT_TRUE(cards()[2]->cover->isVisible());
    settle();
    for (CMountsCell1* c : cards()) EXPECT_FALSE(c->cover->isVisible());
    EXPECT_EQ(card(100)->getSelect(), 1);
    EXPECT_EQ(card(200)->getSelect(), 0);
    EXPECT_TRUE(shown(card(100)->btnCheck)) << "an owned mount: the view button";
    EXPECT_FALSE(shown(card(100)->btnEmploy));
    // Star level 3: three small stars; star level 7: one big and two small.
    const std::string big = "res/UIEditor/zerarurezudare/Pet/cw_02_3.png";
    const std::string small = "res/UIEditor/zerarurezudare/Pet/cw_02.png";
    EXPECT_EQ(card(100)->starFiles(), (std::vector<std::string>{small, small, small}));
    // A copy, so changing flylev leaves the manager's record alone. It is taken from an owned
    // mount because an unowned one shows no stars.
    Mounts_Data seven = mount(100);
    seven.flylev = 7;
    card(300)->setStars(seven);
    // 7 = 5 + 1 + 1: the big star stands for five, and the small ones fill up the rest.
    EXPECT_EQ(card(300)->starFiles(), (std::vector<std::string>{big, small, small}));
    // Back to the card's own record, which is unowned, so the holder of the stars is hidden.
    card(300)->setStars(mount(300));
    EXPECT_FALSE(shown(card(300)->starHolder)) << "no stars while unowned";
    EXPECT_TRUE(shown(card(100)->onBattle));
    EXPECT_FALSE(shown(card(200)->onBattle));
    auto* grade = dynamic_cast<engine::ImageView*>(FindWidByTagEx(root_, kGrade));
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->getFile(), "res/UIEditor/zerarurezudare/Pet/10053.png") << "level 3: grade 2";
    EXPECT_FALSE(FindWidByTagEx(root_, 13)) << "no arrows for fewer than five mounts";
    CloseUI_Mounts_Main();
    EXPECT_FALSE(GetVisibleUI_Mounts_Main());
}

TEST_F(MountsMainTest, WithoutARiddenMountTheFirstInDisplayOrderIsSelected) {
    // No list of owned mounts was fed, so nothing is ridden and the choice falls on 200, the first
    // by show order.
    ASSERT_TRUE(open());
    EXPECT_EQ(mountsMainSelected(), 200);
    CloseUI_Mounts_Main();
    // The old root went with the closed list; open() sets the new one.
    root_ = nullptr;
    ASSERT_TRUE(open(300));
    EXPECT_EQ(mountsMainSelected(), 300) << "a given id";
}

TEST_F(MountsMainTest, ATapDuringTheFlipInWinsAndTheSelectedCardToggles) {
    ASSERT_TRUE(open());
    // 75 frames are 1.25 s, between the end of the last turn and the automatic raise.
    frames(75);  // every card turned, the automatic raise not yet due
    tap(card(100)->imgIcon);
    EXPECT_EQ(mountsMainSelected(), 100);
    settle();
    EXPECT_EQ(card(100)->getSelect(), 1);
    // Card 200 was the default selection but was not raised, so it need not have reached 0; the
    // test asks only that it is not 1.
    EXPECT_NE(card(200)->getSelect(), 1) << "no automatic raise after the player chose";
    EXPECT_TRUE(card(100)->bg->getChildByTag(902)) << "the selection frame";
    // A second tap on the selected card lowers it, which takes away its frame and its button; a
    // third tap raises it again.
    tap(card(100)->imgIcon);
    frames(12);
    EXPECT_EQ(card(100)->getSelect(), 0);
    EXPECT_FALSE(card(100)->bg->getChildByTag(902));
    EXPECT_FALSE(shown(card(100)->btnEmploy));
    tap(card(100)->imgIcon);
    frames(20);
    EXPECT_EQ(card(100)->getSelect(), 1);
    EXPECT_EQ(mountsMainSelected(), 100);
    // Mount 100 needs no material: activatable, so its glow and the activate button.
    EXPECT_TRUE(shown(card(100)->btnEmploy));
    // The glow is looked for as the child tagged 901 of onBattle. Mount 100 is not ridden here, so
    // the test asks for the child's presence, not for its visibility.
    EXPECT_TRUE(card(100)->onBattle->getChildByTag(901));
    EXPECT_FALSE(shown(card(100)->imgLock));
    tap(card(100)->btnEmploy);
    EXPECT_EQ(socket.last<netData::stActiveRide>(make_cmd(19, 33)).rideid(), 100);
}

TEST_F(MountsMainTest, ALockedMountShowsTheViewButtonAndRepliesRedrawTheCards) {
    ASSERT_TRUE(open());
    settle();
    CMountsCell1* locked = card(200);
    // Activating mount 200 takes two of item 11301, and the bag holds none.
    EXPECT_TRUE(shown(locked->imgLock)) << "neither owned nor activatable";
    EXPECT_EQ(locked->getSelect(), 1);
    EXPECT_TRUE(shown(locked->btnCheck));
    // Activation and ride replies refresh the list.
    netData::stActiveRideRet ret;
    *ret.mutable_theinfo() = info(200, 1, 0, 1);
    // The reply sets no code, which reads as 0 and counts as success, so the mount becomes owned.
    socket.feed(make_cmd(19, 34), ret);
    frames(1);
    // The card is looked up again, because the refresh may have built new ones.
    EXPECT_FALSE(shown(card(200)->imgLock));
    EXPECT_TRUE(shown(card(200)->starHolder));
    netData::stRideStatusChange_Ret ride;
    ride.set_rideid(200);
    ride.set_ridestatus(1);
    socket.feed(make_cmd(19, 36), ride);
    frames(1);
    EXPECT_TRUE(shown(card(200)->onBattle));
    // The power was 0 while nothing was owned; mount 200 now adds its share.
    EXPECT_NE(text(kPower), "0");
    // The view button opens the detail of that mount and closes the list.
    tap(card(200)->btnCheck);
    EXPECT_EQ(mountsDetailShown(), 200);
    EXPECT_FALSE(GetVisibleUI_Mounts_Main());
}

TEST_F(MountsMainTest, PowerAndAttributeLinesSumTheOwnedMounts) {
    ASSERT_TRUE(open());
    EXPECT_EQ(text(kPower), "0");
    auto* lines = dynamic_cast<engine::ListView*>(FindWidByTagEx(root_, kAttrList));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->getItemCount(), 0u);
    CloseUI_Mounts_Main();
    allRides({info(100, 1, 0, 1)}, 0);
    // Mount 200 is selected while only 100 is owned, so a power taken from the selection would
    // differ from the total.
    ASSERT_TRUE(open(200));
    EXPECT_EQ(text(kPower), std::to_string(mounts().getTotalFight())) << "whichever is selected";
    // Fetched again, since the earlier pointer belonged to the list closed above.
    lines = dynamic_cast<engine::ListView*>(FindWidByTagEx(root_, kAttrList));
    std::vector<std::string> texts;
    for (engine::Widget* w : lines->getItems()) {
        if (auto* line = dynamic_cast<CTitleCell02*>(w)) texts.push_back(line->attrString());
    }
    // One line for each attribute code of mount 100 at level 1: 1, 2, 5, 6, 15 and 16. Index 4 is
    // therefore code 15, whose value 30 reads as 30 ÷ 100 = 0.3%.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[4], AffixexToAttrTypeStr.at(15) + "：0.3%") << "percent codes in hundredths";
    auto* name = dynamic_cast<engine::ImageView*>(FindWidByTagEx(root_, kNameImage));
    // The name picture follows the selected mount 200, unlike the sums, which follow the owned
    // ones.
    EXPECT_EQ(name->getFile(), "res/UIEditor/zerarurezudare/wing/zq_200.png");
    tap(FindWidByTagEx(root_, kClose));
    EXPECT_FALSE(GetVisibleUI_Mounts_Main());
}

}  // namespace

namespace {

using namespace client;

TEST_F(MountsMainTest, TheJumpOfFunction57OpensTheList) {
    // The function in the unlock table and open.
    worldMsgHudHooks().functionLock = [](int) { return FunctionLock{.listed = true}; };
    g_OpenFunctionByFunID(kJumpMounts);
    // The hooks are shared by the whole program, so the listed lock is replaced by a default one
    // before the checks.
    worldMsgHudHooks().functionLock = [](int) { return FunctionLock{}; };
    EXPECT_TRUE(GetVisibleUI_Mounts_Main());
}

// The shipped sample tables: seven mounts in their show order, the star looks the world draws.
TEST_F(MountsMainTest, TheShippedSamplesBuildTheSevenMounts) {
    // Removes the fixture's own tables from the update folder and loads again, so that the shipped
    // ones are read.
    for (const char* t : {kRideAttrTable, kRideFlyTable}) {
        std::filesystem::remove(update_ / "res" / "config" / (std::string(t) + ".json"));
        loadDataTable(t);
    }
    clearItemBaseTable();
    ASSERT_TRUE(loadItemBaseTable(std::string(CLIENT_SOURCE_DIR) + "/res/config/mydb_item_base_tbl.json"));
    // A manager builds its list once, so the reloaded tables show only after the registrar has put
    // a new manager in place.
    findRegistrar("Mounts_RegisterMsg")();
    std::vector<int64_t> ids;
    for (const MountRecord& r : mounts().getAllMountsData()) ids.push_back(r->rideid);
    EXPECT_EQ(ids, (std::vector<int64_t>{100, 300, 200, 500, 400, 700, 600}));
    EXPECT_TRUE(mount(100).canEmploy) << "no material needed";
    EXPECT_EQ(CMountsData::getMountsMaxLev(mount(100)), 60);
    EXPECT_EQ(mounts().getMountsExteId(300, 3), 301);
    EXPECT_EQ(mounts().getMountsExteId(100, 5), 500) << "the world's row keeps its look";
    // Mount 300 has no look for star level 5, and the answer is then 0.
    EXPECT_EQ(mounts().getMountsExteId(300, 5), 0);
    EXPECT_EQ(CMountsData::getMountsExpItem().size(), 4u);
    // The walk starts at the mount's level 1 and stops at the first gate it meets, level 10.
    EXPECT_EQ(CMountsData::getMountsGateLev(mount(100)), 10);
}

}  // namespace
