// The VIP screen: the level selection with its gift markers, the need line, the bar's
// smoothing, the claim with its pointer, tip and replies; and the blessing page's blocks.
#include <gtest/gtest.h>

#include <cmath>

#include "ShopFixture.h"
#include "about_logic_2.pb.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/kit/RichText.h"
#include "client/shop/VipBlessing.h"
#include "client/shop/VipInfo.h"
#include "client/skills/SkillTable.h"
#include "client/support/LaidText.h"
#include "client/treasure/WuXingData.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// The tests write a VIP level and experience straight into the role, feed the claimed levels in
// through 2-111 and claim replies through 2-164, then read the built screen back by widget tag.
// The helpers that look into the screen go through root, which open sets, so open must come before
// them. Level and experience are set independently, so a test can choose a pair that gives a round
// fraction. The blessing tests reuse the same fixture and read their own page by its own tags.
constexpr const char* kLayout = "vip界面01";

class VipInfoTest : public shoptest::ShopFixture {
protected:
    VipInfoTest() : ShopFixture({"vip_info.json", "vip_blessing.json", "pay_ui.json"}) {}
    void SetUp() override {
        ShopFixture::SetUp();
        loadDataTable(kVipConfigTable);
        loadDataTable(kStatusTable);
        resetSkillTable();
        keep(kVipClaimRefusedMsg);
        // A new manager for each test, so no state in it carries over; TearDown drops it before
        // the base fixture is torn down.
        WuXingDataManage = std::make_shared<CWuXingData>();
    }
    void TearDown() override {
        WuXingDataManage.reset();
        ShopFixture::TearDown();
    }
    // Level 0 means no preselection. One frame has already run when this returns, so animated
    // values are one step past their start: a checked bar or pointer is near its first position,
    // not on it.
    void open(int64_t level = 0) {
        root = UI_VIP_Info(level);
        PushUI(root);
        frames(1);
    }
    void player(int64_t level, int64_t exp) {
        role()->viplvl = level;
        role()->vipExp = exp;
    }
    // Bit n-1 stands for a claimed gift of level n: 0b1011 means levels 1, 2 and 4 are claimed,
    // which leaves 3 and 5 to mark at VIP level 5. The redraw is run here directly, so the widgets
    // can be checked without calling frames.
    static void mask(int bits) {
        netData::stVipAwardInfo m;
        m.set_nviptime(bits);
        CallBack_2_111(m);
        runMarkedRedraws();
    }
    static void reply(int code) {
        netData::stVipLevelAwardRet m;
        m.set_nret(code);
        CallBack_2_164(m);
        runMarkedRedraws();
    }
    engine::Node* part(int tag) const { return FindWidByTag(root, tag, kLayout); }
    // A list item carries its level as its tag. The result is null when the list is absent or has
    // no such item, so callers that dereference it need the screen open and a level in the list.
    engine::Widget* item(int level) const {
        auto* list = dynamic_cast<engine::ListView*>(part(kVipLevelList));
        if (!list) return nullptr;
        for (engine::Widget* w : list->getItems())
            if (w->getTag() == level) return w;
        return nullptr;
    }
    // Collected in ascending level order, so the result can be compared directly with a written
    // list. A level without an item is left out, like one whose marker is hidden.
    std::vector<int> markers() const {
        std::vector<int> out;
        for (int l = 1; l <= kVipTopLevel; ++l)
            if (engine::Widget* w = item(l); w && FindWidByTag(w, kVipItemMarker, "vip界面02")->isVisible()) out.push_back(l);
        return out;
    }
    // The bar is drawn by horizontal scale: 0 is empty and 1 is full.
    float fill() const { return part(kVipBarFill)->getScaleX(); }
    engine::Node* root = nullptr;
};

TEST_F(VipInfoTest, TheSelectionFollowsThePreselectionTheMarkersAndTheNextLevel) {
    struct Case {
        int64_t level, exp;
        int mask;
        int64_t preselect;
        int64_t selected;
        std::vector<int> markers;
        const char* need;
    };
    // The order of choice is the preselection, then the lowest marked level, then the level after
    // the player's own, which stays at 13 at the top. In the fourth row level 7 wins over marked
    // level 1 because it was preselected. The need line subtracts experience from the selected
    // level's total: 60 - 10 = 50 for level 1, and 6480 - 300 = 6180 for level 6.
    const Case cases[] = {
        {0, 10, 0, 0, 1, {}, "继续充值50元宝，可升级至至尊1。(1元=10元宝)"},
        {5, 3280, 0b1011, 0, 3, {3, 5}, "已达成该至尊等级"},
        {13, 1000000, 0x1FFF, 0, 13, {}, "已达成该至尊等级"},
        {7, 10000, 0, 7, 7, {1, 2, 3, 4, 5, 6, 7}, "已达成该至尊等级"},
        {2, 300, 0b11, 6, 6, {}, "继续充值6180元宝，可升级至至尊6。(1元=10元宝)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Level and claimed bits are in place before the screen is built, so its first selection
        // already sees them.
        player(c.level, c.exp);
        mask(c.mask);
        open(c.preselect);
        EXPECT_EQ(vipSelectedLevel(), c.selected);
        EXPECT_EQ(markers(), c.markers);
        EXPECT_EQ(testsupport::laidWords(part(kVipNeedLine)), c.need);
        EXPECT_TRUE(FindWidByTag(item(static_cast<int>(c.selected)), kVipItemHighlight, "vip界面02")->isVisible());
    }
    // The preselection is used once: the next refresh selects by the rule.
    UpdateUI_VIP_Info();
    EXPECT_EQ(vipSelectedLevel(), 3) << "viplvl 2 with levels 1 and 2 claimed: the next level";
    player(7, 10000);
    mask(0);
    EXPECT_EQ(vipSelectedLevel(), 1) << "the lowest marked level";
}

TEST_F(VipInfoTest, TheLevelShowsItsGiftPrivilegesAndTheHeadAndAnItemTapMovesTheSelection) {
    player(4, 2000);
    open();
    EXPECT_EQ(vipSelectedLevel(), 1);
    // Null when gift slot n holds no cell. The slot is looked up at each call, so the same lambda
    // serves after the selection has moved.
    auto cellOf = [&](int n) {
        return dynamic_cast<CBagCell*>(part(kVipGiftBase + n)->getChildByTag(kVipGiftCellTag));
    };
    ASSERT_TRUE(cellOf(1));
    EXPECT_FALSE(cellOf(2)) << "level 1's gift has one item";
    EXPECT_EQ(dynamic_cast<engine::Text*>(part(kVipLevelNumber))->getString(), "4");
    EXPECT_EQ(testsupport::laidWords(part(kVipLevelText)), "至尊4");
    tap(FindWidByTag(item(5), kVipItemFace, "vip界面02"));
    frames(1);
    EXPECT_EQ(vipSelectedLevel(), 5);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(cellOf(n)) << n;
    EXPECT_FALSE(cellOf(4));
    EXPECT_EQ(cellOf(3)->num()->getString(), "15") << "the count as the gift text writes it";
    EXPECT_FALSE(FindWidByTag(item(1), kVipItemHighlight, "vip界面02")->isVisible());
    auto* privileges = dynamic_cast<engine::ListView*>(part(kVipPrivileges));
    ASSERT_EQ(privileges->getItemCount(), 1u);
    EXPECT_NE(testsupport::laidWords(privileges->getItem(0)).find("至尊5特权"), std::string::npos);
    // Level 5 takes 3280 in total and the role has 2000, which leaves 1280.
    EXPECT_EQ(testsupport::laidWords(part(kVipNeedLine)), "继续充值1280元宝，可升级至至尊5。(1元=10元宝)");
}

TEST_F(VipInfoTest, ABarOpensFromEmptyOnceAndLaterOpeningsStartWhereTheLastLeftOff) {
    player(5, 3240);  // 3240 of 6480: half
    open();
    EXPECT_LT(fill(), 0.1f) << "the first opening fills from empty";
    frames(120);
    EXPECT_NEAR(fill(), 0.5f, 0.01f);
    EXPECT_TRUE(part(kVipSpark)->isVisible());
    CloseUI_VIP_Info();
    open();
    EXPECT_NEAR(fill(), 0.5f, 0.01f) << "no jump at a later opening";
    // More experience: the shown fill moves towards it without jumping.
    role()->vipExp = 4860;
    frames(1);
    // The target is now 4860 / 6480 = 0.75; after one frame the fill must still be close to the
    // old 0.5.
    EXPECT_LT(fill(), 0.6f);
    frames(120);
    EXPECT_NEAR(fill(), 0.75f, 0.01f);
    // At the top with the need met the bar is full.
    player(13, 2000000);
    // Only three frames run here, one in open and two below, and the fill must be exactly full.
    // The fill stops at 1 while the text keeps the real numbers, 2000000 of 1000000.
    open();
    frames(2);
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    EXPECT_EQ(testsupport::laidWords(part(kVipBarText)), "2000000/1000000");
}

TEST_F(VipInfoTest, AReachedGiftHasAPointerAndItsClaimSendsAndFliesLastItemFirst) {
    player(5, 3280);
    mask(0b1011);
    open();
    ASSERT_EQ(vipSelectedLevel(), 3);
    auto* claim = dynamic_cast<engine::Widget*>(part(kVipClaim));
    ASSERT_TRUE(claim);
    engine::Node* pointer = claim->getChildByTag(kVipPointerTag);
    ASSERT_TRUE(pointer);
    EXPECT_TRUE(claim->getChildByTag(kVipClaimGlowTag));
    EXPECT_NEAR(pointer->getRotation(), 18, 0.5) << "a tenth of the remaining 180 degrees a frame";
    // The rotation left shrinks by a tenth a frame, so after 61 frames about 180 * 0.9^61 = 0.3
    // degrees remain, well within the 2 allowed below.
    frames(60);
    EXPECT_GT(pointer->getRotation(), 178);
    const float y1 = pointer->getPositionY();
    frames(5);
    EXPECT_NE(pointer->getPositionY(), y1) << "then it bobs";

    // Taken before the claim, in the order the items are expected to leave: slot 2, then slot 1.
    std::vector<engine::Vec2> from = {centreOf(part(kVipGiftBase + 2)), centreOf(part(kVipGiftBase + 1))};
    tap(claim);
    frames(1);
    ASSERT_EQ(socket.count(make_cmd(2, 163)), 1);
    EXPECT_EQ(socket.last<netData::stVipLevelAward>(make_cmd(2, 163)).index(), 3);
    // Counted just before the reply, so that what the reply adds to the scene can be told from
    // what was already there.
    const size_t before = sceneChildren();
    reply(0);
    EXPECT_EQ(flyingFrom(before), from) << "level 3's two items, last first";
    EXPECT_EQ(markers(), (std::vector<int>{3, 5})) << "the marker waits for 2-111";
    // Bit 2 is now set as well, so level 3 counts as claimed and the selection moves on to 5, the
    // only marker left.
    mask(0b1111);
    EXPECT_EQ(markers(), (std::vector<int>{5}));
    EXPECT_EQ(vipSelectedLevel(), 5);

    reply(1);
    EXPECT_TRUE(showed(kVipClaimRefusedMsg));
    const size_t later = sceneChildren();
    reply(2);
    EXPECT_EQ(sceneChildren(), later) << "code 2 shows nothing";
}

TEST_F(VipInfoTest, AClaimAboveTheLevelShowsItsTipWhileHeldAndSendsNothing) {
    player(2, 300);
    mask(0b11);
    open(6);
    auto* claim = dynamic_cast<engine::Widget*>(part(kVipClaim));
    EXPECT_FALSE(claim->getChildByTag(kVipPointerTag));
    // 255 * 0.7 = 178.5, cut to 178.
    EXPECT_EQ(claim->getColor().r, 178) << "grey at 70 %";
    const engine::Vec2 at = centreOf(claim);
    // The touch is begun and ended in two calls because the tip exists only in between; a tap
    // would end it before it could be checked.
    engine::input().touchBegan(1, at);
    frames(1);
    engine::Node* tip = claim->getChildByTag(kVipHeldTipTag);
    ASSERT_TRUE(tip);
    EXPECT_EQ(testsupport::laidWords(tip), "再充值6180元宝，可以领取至尊6的奖励");
    engine::input().touchEnded(1, at);
    frames(1);
    EXPECT_FALSE(claim->getChildByTag(kVipHeldTipTag));
    EXPECT_EQ(socket.count(make_cmd(2, 163)), 0);
    // A claimed level's button takes no touch.
    tap(FindWidByTag(item(1), kVipItemFace, "vip界面02"));
    frames(1);
    EXPECT_FALSE(claim->isTouchEnabled());
}

TEST_F(VipInfoTest, TheOlderChargePageOpensOnceWithItsSoundAndCloses) {
    engine::Ref<engine::Node> charge(Charge_Page());  // held past its removal
    ASSERT_TRUE(charge);
    PushUI(charge.get());
    // While a charge page is open a second call builds nothing and returns null, so callers must
    // check the result.
    EXPECT_EQ(Charge_Page(), nullptr);
    frames(30);
    tap(FindWidByTag(charge.get(), 2, "VIP界面04"));
    frames(1);
    EXPECT_EQ(charge->getParent(), nullptr) << "its close button removes it";
    engine::Node* again = Charge_Page();
    EXPECT_TRUE(again) << "and it opens again";
    PushUI(again);
}

// Adds nothing of its own: the base already loads the blessing layout, and the name only groups
// the tests.
class VipBlessingTest : public VipInfoTest {};

TEST_F(VipBlessingTest, ThePageShowsActivationAttributesAndBonusesOfItsLevel) {
    struct Case {
        int64_t viplvl, level;
        const char* activation;
        std::vector<std::string> attrs;  // empty: no attribute block header or lines
        std::vector<std::string> bonus;
    };
    // The page counts as activated when the player's VIP level reaches the page's level: 0 against
    // 1 is not, 10 against 8 is. The empty lists in the level 8 row are not expectations, since
    // that level has its own checks in the loop.
    const Case cases[] = {
        {0, 1, "未激活", {"+5%"}, {"提升至尊等级后可获取"}},
        {10, 8, "已激活", {}, {}},
        {13, 13, "已激活", {}, {"提升至尊等级后可获取"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        player(c.viplvl, 0);
        engine::Node* page = UI_VIP_Blessing(c.level);
        ASSERT_TRUE(page);
        PushUI(page);
        EXPECT_EQ(UI_VIP_Blessing(c.level + 1), nullptr) << "an open page keeps its level";
        EXPECT_EQ(vipBlessingLevel(), c.level);
        EXPECT_EQ(testsupport::laidWords(FindWidByTag(page, kBlessActivation, "vip界面04")), c.activation);
        auto* list = dynamic_cast<engine::ListView*>(FindWidByTag(page, kBlessList, "vip界面04"));
        ASSERT_EQ(list->getItemCount(), 2u);
        // Keeps only the children that hold laid rich text, so a block's header is not counted as
        // a line.
        auto lines = [](engine::Widget* box) {
            std::vector<std::string> out;
            for (const auto& child : box->getChildren())
                if (child->getChildByTag(kRichTextContainerTag)) out.push_back(testsupport::laidWords(child.get()));
            return out;
        };
        const std::vector<std::string> attrs = lines(list->getItem(0));
        const std::vector<std::string> bonus = lines(list->getItem(1));
        if (c.level == 8) {
            // Ascending codes: outer attack, hit points, then the attack percent.
            ASSERT_EQ(attrs.size(), 3u);
            // Cutting from the plus sign checks the value and leaves the attribute's name out. A
            // line without a plus sign would make substr throw.
            EXPECT_EQ(attrs[0].substr(attrs[0].find("+")), "+800");
            EXPECT_EQ(attrs[1].substr(attrs[1].find("+")), "+4000");
            EXPECT_EQ(attrs[2].substr(attrs[2].find("+")), "+8%");
            ASSERT_EQ(bonus.size(), 3u) << "monsters, elites and bosses";
            EXPECT_EQ(bonus[0].substr(bonus[0].find("+")), "+4%");
            EXPECT_EQ(bonus[2].substr(bonus[2].find("+")), "+1.6%");
        } else {
            EXPECT_EQ(attrs.size(), c.attrs.size());
            if (!c.attrs.empty()) {
                EXPECT_EQ(attrs[0].substr(attrs[0].find("+")), "+5%");
            }
            EXPECT_EQ(bonus, c.bonus);
        }
        // The greater-than binds before the equality: a block must have more children than lines
        // exactly when it has lines. At level 13 there are no lines, so the block must be empty.
        EXPECT_EQ(list->getItem(0)->getChildrenCount() > attrs.size(), !attrs.empty()) << "a header with lines only";
        // A tap anywhere closes the page.
        engine::input().tap({5, 5});
        frames(1);
        EXPECT_FALSE(GetVisibleUI_VIP_Blessing());
    }
}

TEST_F(VipBlessingTest, TheVipScreensBlessingButtonOpensTheSelectedLevel) {
    player(1, 60);
    // The player is at level 1 but level 9 is preselected, so this tells the selected level from
    // the player's own.
    open(9);
    tap(part(kVipBlessing));
    frames(1);
    EXPECT_TRUE(GetVisibleUI_VIP_Blessing());
    EXPECT_EQ(vipBlessingLevel(), 9);
    CloseUI_VIP_Blessing();
}

}  // namespace
