// The refine page, its roll dialog with the preview and resolution protocol, and the confirm
// dialog, on the shipped sample tables and layouts.
#include <gtest/gtest.h>

#include "EquipFixture.h"
#include "about_equip_2.pb.h"
#include "client/effects/FrameTables.h"
#include "client/equip/EquipXiLian.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenStack.h"
#include "client/story/GuideButtons.h"
#include "engine/platform/Random.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

using namespace client;
using namespace testsupport;

namespace {

constexpr int64_t kRefineStone = 10110;  // 洗练石, the material of every sample slot
constexpr int64_t kFashion = 908008;
constexpr int kSword = 10, kStaff = 11;
// Buttons of the roll dialog: roll, overwrite the stored level with the rolled one, and close.
constexpr int kRollButton = 2636, kCoverButton = 9584, kRollClose = 41008;
constexpr int kConfirm = 42004, kCancel = 42005, kTextA = 42002, kTextB = 42003;

// Slots count from 1 here, while the messages carry an index from 0. Slot 1's touch widget has a
// tag of its own; the others follow the pattern, so slot 3 is tapped at 40130 and has its title at
// 40131, its text at 40134 and its mark at 40135.
int slotTap(int slot) { return slot == 1 ? 38399 : 40100 + slot * 10; }
int slotTitle(int slot) { return 40100 + slot * 10 + 1; }
int slotDesc(int slot) { return 40100 + slot * 10 + 4; }
int slotMark(int slot) { return 40100 + slot * 10 + 5; }

// One 20-78 request in comparable form. realLogic 0 asks for a roll and 1 resolves one; when
// resolving, doCovert 1 takes the rolled level and 0 keeps the old one.
struct Sent {
    int realLogic, part, index, doCovert;
    bool operator==(const Sent&) const = default;
};
// Lets gtest print the requests in readable form when a comparison fails.
std::ostream& operator<<(std::ostream& o, const Sent& s) {
    return o << "{" << s.realLogic << "," << s.part << "," << s.index << "," << s.doCovert << "}";
}

// Plays both the player and the server. A tap makes the client send 20-78, which sent() reads from
// the fake socket; reply() then feeds a 20-79 answer straight into the callback, and running
// frames plays the animation. Nothing answers on its own, so a stored level changes only when a
// test calls reply() or slotLevels().
class RefineScreensTest : public EquipFixture {
protected:
    void SetUp() override {
        EquipFixture::SetUp();
        for (const char* name : {"UI_Equip_XiLian", "UI_Equip_XiLian1", "UI_Equip_XiLian2"}) {
            ASSERT_TRUE(require(std::string(kScreenModules) + name)) << name;
        }
        mainRole(40);
        // A fixed seed gives each run the same random numbers.
        engine::randomSource().seed(7);
        ASSERT_TRUE(loadEffectAniTable(std::string(CLIENT_SOURCE_DIR) +
                                       "/res/NewEffect/Effect_LL_Ani_3.json"));
    }
    engine::Node* page = nullptr;

    // The page shown with the sword (and what else is given) worn and stones in the bag.
    void openPage(int64_t stones = 20, bool withFashion = false, bool withStaff = false) {
        // The sword comes first in the page's list unless the fashion is worn too, and the first
        // entry is the one selected on opening. Tests that expect kSword in their requests depend
        // on this.
        std::vector<std::tuple<int64_t, int64_t, int>> items = {{801, kFrostSword, 10}};
        if (withStaff) items.push_back({802, kPineStaff, 11});
        if (withFashion) items.push_back({803, kFashion, 9});
        worn(items);
        if (stones > 0) {
            bag({{901, kRefineStone}});
            // The count is set after the bag is filled, because the item must exist before it can
            // be looked up. With 0 stones there is no stack at all.
            setCount(901, stones);
        }
        page = UI_Equip_XiLian();
        ASSERT_NE(page, nullptr);
        PushUI(page);
        SetVisibleUI_Equip_XiLian(true);
        frames(1);
    }
    void setCount(int64_t id, int64_t count) { Item_GetItem(id, true)->dwCount = count; }
    // Keeps the root for reading texts later; the pointer is good only until the dialog closes, so
    // the tapping helpers look the root up afresh.
    engine::Node* roll() { return roll_ = rollRoot(); }
    static engine::Node* rollRoot() {
        // The dialog is reached through its roll button, which is null while the dialog is closed.
        // The climb stops one level below the topmost node, and that child is the dialog's root.
        engine::Widget* w = GetXilianWid_Equip_XiLian1();
        if (!w) return nullptr;
        engine::Node* n = w;
        while (n->getParent() && n->getParent()->getParent()) n = n->getParent();
        return n;
    }
    void tapSlot(int slot) {
        tapNode(FindWidByTag(page, slotTap(slot)));
        frames(1);
    }
    void tapRoll(int tag) {
        tapNode(FindWidByTag(rollRoot(), tag));
        frames(1);
    }
    // Gives the refine requests since the last call and empties the socket, other commands
    // included. A bare sent() in a test therefore throws away the roll request, so that the next
    // check sees only the resolution.
    std::vector<Sent> sent() {
        std::vector<Sent> out;
        for (const auto& s : socket.sent()) {
            if (s.cmd != make_cmd(20, 78)) continue;
            netData::stQueryXilian m;
            m.ParseFromString(s.body);
            out.push_back({m._reallogic(), m._part(), m._index(), m._docovert()});
        }
        socket.clear();
        return out;
    }
    // A preview answer has realLogic 0 and carries the rolled level in newLev; a resolution answer
    // has realLogic 1, with doConvert telling whether the old level was replaced. The defaults
    // mean slot 1 of the sword.
    void reply(int code, int realLogic, int newLev, int doConvert, int index = 0,
               int part = kSword) {
        netData::stQueryXilianRet m;
        m.set__code(code);
        m.set__reallogic(realLogic);
        m.set__newlev(newLev);
        m.set__doconvert(doConvert);
        m.set__index(index);
        m.set__part(part);
        CallBack_20_79(m);
    }
    // Roll slot `slot` (its dialog pointed) to a level and let the animation end.
    void rollTo(int level) {
        // No roll that needs a decision may be pending here, or the button opens the confirm
        // dialog in place of sending. The 40 frames outlast the animation, and the request stays
        // in the socket for the test to drain.
        tapRoll(kRollButton);
        reply(0, 0, level, 0);
        frames(40);
    }
    std::string text(int tag) { return textOf(FindWidByTag(page, tag)); }
    // The confirm dialog is recognised by its confirm button among the game's children; null means
    // that it is not open.
    engine::Node* confirmRoot() {
        for (const auto& child : game->getChildren()) {
            if (FindWidByTag(child.get(), kConfirm)) return child.get();
        }
        return nullptr;
    }
    engine::Node* roll_ = nullptr;
};

TEST_F(RefineScreensTest, ListsWornEquipmentByKindHighestFirstAndDrawsOpenAndClosedSlots) {
    openPage(20, true, true);
    auto* list = dynamic_cast<engine::ListView*>(FindWidByTag(page, 40001));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 3u);
    EXPECT_EQ(list->getItem(0)->getName(), "803") << "the fashion (kind 21) first";
    EXPECT_EQ(list->getItem(1)->getName(), "801");
    EXPECT_EQ(list->getItem(2)->getName(), "802");
    EXPECT_NE(list->getItem(0)->getChildByName("xilian_select"), nullptr);

    // The fashion has no part: six closed, untouchable slots naming no order.
    for (int s = 1; s <= 6; ++s) {
        EXPECT_FALSE(
            dynamic_cast<engine::Widget*>(FindWidByTag(page, slotTap(s)))->isTouchEnabled())
            << s;
        EXPECT_EQ(text(slotDesc(s)), "") << s;
    }
    // Six slots are drawn without a part, yet the log holds a single line.
    EXPECT_EQ(log.count("has no refine slots"), 1) << "told once";

    tapNode(list->getItem(1));
    frames(1);
    EXPECT_EQ(list->getItem(0)->getChildByName("xilian_select"), nullptr);
    EXPECT_NE(list->getItem(1)->getChildByName("xilian_select"), nullptr);
    EXPECT_EQ(textOf(FindWidByTag(page, 40004)), "青霜剑");
    EXPECT_EQ(text(slotTitle(1)), "天枢 LV.1") << "no stored level reads as 1";
    EXPECT_EQ(text(slotDesc(1)), "攻击 + 1");
    // Order 4 opens four slots; the fifth opens at order 5, the sixth at 6.
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(FindWidByTag(page, slotTap(4)))->isTouchEnabled());
    // A closed slot still shows its name and level but takes no touch, and its text names the
    // order that opens it.
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(FindWidByTag(page, slotTap(5)))->isTouchEnabled());
    EXPECT_EQ(text(slotTitle(5)), "玉衡 LV.1");
    EXPECT_EQ(text(slotDesc(5)), "对应装备5阶后开启");
    EXPECT_EQ(text(slotDesc(6)), "对应装备6阶后开启");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(FindWidByTag(page, 40002))->getFile(),
              "res/UIEditor/zerarurezudare/beibao/qh_02_4.png");
}

TEST_F(RefineScreensTest, PercentCodesShowThePercentSignAfterTheNameAndAHundredthOfTheValue) {
    // Opened by hand and not through openPage, which would put the sword on and select it. Index 3
    // in the next line is slot 4.
    worn({{802, kPineStaff2, 11}});
    slotLevels({{kStaff, 3, 4}});
    page = UI_Equip_XiLian();
    PushUI(page);
    SetVisibleUI_Equip_XiLian(true);
    EXPECT_EQ(text(slotTitle(4)), "天权 LV.4");
    // A percent attribute is divided by 100 for display, so the 2 shown here stands for a value of
    // 200.
    EXPECT_EQ(text(slotDesc(4)), "伤害加成% + 2");
}

TEST_F(RefineScreensTest, RollPreviewAnimatesToTheRolledLevelAndOverwriteCommitsIt) {
    openPage();
    tapSlot(1);
    ASSERT_NE(roll(), nullptr);
    EXPECT_TRUE(FindWidByTag(page, slotMark(1))->isVisible());
    EXPECT_EQ(textOf(FindWidByTag(roll_, 41002)), "天枢 LV.1");
    // The count in the bag stands before the slash and the cost of one roll after it.
    EXPECT_EQ(textOf(FindWidByTag(roll_, 41005)), "洗练石  20/1");
    EXPECT_FALSE(GetFUgaiWid_Equip_XiLian1()->isTouchEnabled()) << "no roll has finished yet";

    tapRoll(kRollButton);
    EXPECT_EQ(sent(), (std::vector<Sent>{{0, kSword, 0, 0}}));
    EXPECT_FALSE(GetXilianWid_Equip_XiLian1()->isTouchEnabled()) << "locked while rolling";
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(FindWidByTag(roll_, 99999))->isTouchEnabled());

    reply(0, 0, 7, 0);
    // The roll counts as pending as soon as the preview arrives, not only when the animation has
    // ended.
    EXPECT_TRUE(xiLianRollState().pending);
    frames(10);
    EXPECT_NE(xiLianRollState().animationTimer, 0) << "still animating";
    frames(30);
    EXPECT_EQ(xiLianRollState().animationTimer, 0);
    // Whatever levels the animation ran through, it must end on the one the server sent.
    EXPECT_EQ(xiLianShownLevel(), 7);
    EXPECT_EQ(textOf(FindWidByTag(roll_, 41002)), "天枢 LV.7");
    EXPECT_EQ(textOf(FindWidByTag(roll_, 41003)), "攻击 + 7");
    EXPECT_TRUE(GetXilianWid_Equip_XiLian1()->isTouchEnabled());
    EXPECT_TRUE(GetFUgaiWid_Equip_XiLian1()->isTouchEnabled());
    EXPECT_NE(FindWidByTag(roll_, 41003)->getChildByName("xilian_effect"), nullptr);

    tapRoll(kCoverButton);
    // Level 7 beats the stored 1, so nothing can be lost and the request goes out without a
    // confirm dialog.
    EXPECT_EQ(sent(), (std::vector<Sent>{{1, kSword, 0, 1}}));
    EXPECT_EQ(GetXilianWid_Equip_XiLian1(), nullptr) << "closed";
    EXPECT_FALSE(FindWidByTag(page, slotMark(1))->isVisible());

    // The dialog is already closed, but the level is stored only now, when the server accepts the
    // overwrite.
    reply(0, 1, 7, 1, 0, kSword);
    EXPECT_EQ(EquipXiLianLev().at(1001), 7);
    EXPECT_EQ(text(slotTitle(1)), "天枢 LV.7");
    EXPECT_EQ(shown(), (std::vector<int>{53000}));
    EXPECT_EQ(sent(), (std::vector<Sent>{})) << "nothing resolved twice";
}

TEST_F(RefineScreensTest, MissingMaterialAndTopLevelRefuseWithTheirMessages) {
    openPage(0, false, true);
    tapSlot(1);
    tapRoll(kRollButton);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(shown(), (std::vector<int>{53011}));
    EXPECT_EQ(shownText(53011), "洗练石不足，无法洗练");
    CloseUI_Equip_XiLian1();

    // The staff's third slot tops out at 5 (its MaxLev): the badge, and 53003 on the tap.
    slotLevels({{kStaff, 2, 5}});
    auto* list = dynamic_cast<engine::ListView*>(FindWidByTag(page, 40001));
    tapNode(list->getItem(1));
    frames(1);
    EXPECT_NE(FindWidByTag(page, slotTap(3))->getChildByName("xilian_max"), nullptr);
    EXPECT_EQ(FindWidByTag(page, slotTap(1))->getChildByName("xilian_max"), nullptr);
    tapSlot(3);
    // The refusal comes before the dialog is built, unlike the missing stones above, which are
    // noticed only on the roll button.
    EXPECT_EQ(GetXilianWid_Equip_XiLian1(), nullptr);
    EXPECT_EQ(shown().back(), 53003);
}

TEST_F(RefineScreensTest, TheAnimationOfAShortSlotDrawsNoLevelAboveItsMaxLev) {
    worn({{802, kPineStaff, 11}});
    bag({{901, kRefineStone}});
    setCount(901, 30);
    page = UI_Equip_XiLian();
    PushUI(page);
    SetVisibleUI_Equip_XiLian(true);
    tapSlot(3);
    tapRoll(kRollButton);
    reply(0, 0, 4, 0, 2, kStaff);
    int64_t highest = 0;
    // The level shown is sampled after each frame, since one drawn above the limit for a single
    // frame would be gone by the end. The result 4 is below the limit of 5, so the final level
    // cannot break the check by itself.
    for (int i = 0; i < 29; ++i) {
        frames(1);
        highest = std::max(highest, xiLianShownLevel());
    }
    EXPECT_LE(highest, 5);
    frames(5);
    EXPECT_EQ(xiLianShownLevel(), 4);
}

TEST_F(RefineScreensTest, TheConfirmDialogGuardsTheChoicesThatCouldLoseARoll) {
    openPage();
    slotLevels({{kSword, 0, 5}});
    // The page was drawn before this level arrived, so it is refreshed before the slot is tapped.
    UpdateUI_Equip_XiLian();

    // Overwrite-lower: A with its own picture; cancel keeps the old level.
    tapSlot(1);
    // 3 is below the stored 5, so overwriting would lose levels and has to be confirmed.
    rollTo(3);
    sent();
    tapRoll(kCoverButton);
    engine::Node* c = confirmRoot();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(FindWidByTag(c, kTextA)->isVisible());
    EXPECT_FALSE(FindWidByTag(c, kTextB)->isVisible());
    // The roll stops being pending when the question opens. The answer alone resolves it, and
    // closing the roll dialog later sends no second resolution.
    EXPECT_FALSE(xiLianRollState().pending);
    EXPECT_EQ(UI_Equip_XiLian2(kSword, 1), nullptr) << "never two at once";
    tapNode(FindWidByTag(c, kCancel));
    frames(1);
    EXPECT_EQ(sent(), (std::vector<Sent>{{1, kSword, 0, 0}}));
    EXPECT_NE(GetXilianWid_Equip_XiLian1(), nullptr) << "the roll dialog stays";

    // ... confirm writes the lower level and closes both.
    rollTo(2);
    sent();
    tapRoll(kCoverButton);
    tapNode(FindWidByTag(confirmRoot(), kConfirm));
    frames(1);
    EXPECT_EQ(sent(), (std::vector<Sent>{{1, kSword, 0, 1}}));
    EXPECT_EQ(confirmRoot(), nullptr);
    EXPECT_EQ(GetXilianWid_Equip_XiLian1(), nullptr);

    // Close with a higher roll pending: B; confirm keeps the old level.
    tapSlot(1);
    rollTo(8);
    sent();
    tapRoll(kRollClose);
    c = confirmRoot();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(FindWidByTag(c, kTextA)->isVisible());
    EXPECT_TRUE(FindWidByTag(c, kTextB)->isVisible());
    tapNode(FindWidByTag(c, kConfirm));
    frames(1);
    // Confirming here gives up the 8: the request keeps the old level although the roll was
    // better.
    EXPECT_EQ(sent(), (std::vector<Sent>{{1, kSword, 0, 0}}));
    EXPECT_EQ(GetXilianWid_Equip_XiLian1(), nullptr);

    // Roll again over a pending 10: A with xl_14_1; confirm keeps the old and rolls.
    tapSlot(1);
    rollTo(10);
    sent();
    tapRoll(kRollButton);
    c = confirmRoot();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(FindWidByTag(c, kTextA))->getFile(),
              "res/UIEditor/zerarurezudare/beibao/xl_14_1.png");
    EXPECT_TRUE(sent().empty());
    tapNode(FindWidByTag(c, kConfirm));
    frames(1);
    // One tap sends two requests, and their order matters: the pending roll is resolved first, and
    // only then is the next one asked for.
    EXPECT_EQ(sent(), (std::vector<Sent>{{1, kSword, 0, 0}, {0, kSword, 0, 0}}));
    EXPECT_EQ(confirmRoot(), nullptr);
}

TEST_F(RefineScreensTest, PointingAnotherSlotOrItemResolvesThePendingRollAtOnce) {
    openPage(20, false, true);
    auto* list = dynamic_cast<engine::ListView*>(FindWidByTag(page, 40001));
    tapSlot(1);
    rollTo(6);
    sent();
    tapSlot(3);
    // The roll of 6 is compared with the stored 1 and the better level is chosen for the player.
    EXPECT_EQ(sent(), (std::vector<Sent>{{1, kSword, 0, 1}})) << "higher: overwritten, no dialog";
    EXPECT_EQ(confirmRoot(), nullptr);
    EXPECT_TRUE(FindWidByTag(page, slotMark(3))->isVisible());
    EXPECT_FALSE(FindWidByTag(page, slotMark(1))->isVisible());

    slotLevels({{kSword, 2, 4}});
    // Points the open dialog at part 10, slot 3, level 4. The last argument is the attribute key,
    // made of part 10, slot 03, order 04 and level 04.
    UpdateUI_Equip_XiLian1(kSword, 3, 4, 10030404);
    tapRoll(kRollButton);
    reply(0, 0, 2, 0, 2);
    frames(40);
    sent();
    // Moving back to slot 1 resolves the roll of 2 on slot 3. It is below the stored 4, so the old
    // level is kept, and the request names index 2, the slot that was left.
    UpdateUI_Equip_XiLian1(kSword, 1, 1, 10010401);
    EXPECT_EQ(sent(), (std::vector<Sent>{{1, kSword, 2, 0}})) << "lower: kept";

    // Another item selected while a higher roll is pending overwrites it at once.
    rollTo(9);
    sent();
    tapNode(list->getItem(1));
    frames(1);
    EXPECT_EQ(sent(), (std::vector<Sent>{{1, kSword, 0, 1}}));
    EXPECT_EQ(GetXilianWid_Equip_XiLian1(), nullptr);
}

TEST_F(RefineScreensTest, ClosingDuringTheAnimationSendsNothingAndALatePreviewDrawsNothing) {
    openPage();
    tapSlot(1);
    tapRoll(kRollButton);
    reply(0, 0, 5, 0);
    frames(5);
    sent();
    tapRoll(kRollClose);
    // Closing before the animation ends drops the roll without a resolution, whereas closing after
    // it would have to settle the roll.
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(xiLianRollState().pending);
    EXPECT_EQ(GetXilianWid_Equip_XiLian1(), nullptr);

    // Closed while waiting for the preview: the late reply only leaves a pending roll, which
    // the next closing resolves.
    tapSlot(1);
    tapRoll(kRollButton);
    SetVisibleUI_Equip_XiLian(false);
    sent();
    reply(0, 0, 4, 0);
    // With the page hidden there is nothing to draw on, so the preview starts no animation timer.
    EXPECT_EQ(xiLianRollState().animationTimer, 0);
    EXPECT_TRUE(xiLianRollState().pending);
    CloseUI_Equip_XiLian1();
    // 4 is above the stored 1, so the closing resolves the roll by overwriting.
    EXPECT_EQ(sent(), (std::vector<Sent>{{1, kSword, 0, 1}}));
}

TEST_F(RefineScreensTest, RefusalsUnlockAndABadSlotOrPartChangesNoLevel) {
    openPage();
    tapSlot(1);
    tapRoll(kRollButton);
    // Any code other than 0 used here is a refusal. The button was locked by the tap, and without
    // this unlocking the player could not roll again.
    reply(4, 0, 0, 0);
    EXPECT_TRUE(GetXilianWid_Equip_XiLian1()->isTouchEnabled()) << "a refused preview unlocks";
    EXPECT_TRUE(shown().empty()) << "and shows nothing";

    rollTo(6);
    // A refused overwrite is reported with 53002, while the refused keep-old answer below stays
    // silent, so the list of messages does not grow.
    reply(2, 1, 0, 1);
    EXPECT_EQ(shown(), (std::vector<int>{53002}));
    EXPECT_TRUE(xiLianRollState().pending) << "a refused resolution leaves the roll pending";
    reply(2, 1, 0, 0);
    EXPECT_EQ(shown().size(), 1u) << "keep-old refusals show nothing";

    const auto before = EquipXiLianLev();
    // Index 6 would be a seventh slot, and part 15 in the next call is outside the known parts.
    // Both answers claim success with level 9, yet neither may reach the level table.
    reply(0, 1, 9, 1, 6, kSword);
    reply(0, 1, 9, 1, 0, 15);
    EXPECT_EQ(EquipXiLianLev(), before);
    EXPECT_EQ(log.count("lies outside the parts or slots"), 2);
    EXPECT_EQ(shown().back(), 53000) << "the message shows all the same";
}

TEST_F(RefineScreensTest, TheGuideFindsTheSlotTapTheButtonsAndTheCloneOfTheSlotFrame) {
    // The maker can be fetched while the page is closed; it is calling it that gives an empty
    // result.
    EXPECT_FALSE(guideCloneMaker(kXiLianPageLayout, 31702)().has_value()) << "page closed";
    openPage();
    // The guide runs a button's handler directly, without a touch, and this must open the dialog
    // just as a tap on slot 1 does.
    guideButtonHandler(kXiLianPageLayout, 38399)(nullptr, 0);
    ASSERT_NE(GetXilianWid_Equip_XiLian1(), nullptr);
    guideButtonHandler(kXiLianRollLayout, 2636)(nullptr, 0);
    EXPECT_EQ(sent(), (std::vector<Sent>{{0, kSword, 0, 0}}));
    EXPECT_TRUE(static_cast<bool>(guideButtonHandler(kXiLianRollLayout, 9584)));
    const auto clone = guideCloneMaker(kXiLianPageLayout, 31702)();
    ASSERT_TRUE(clone.has_value());
    // The clone is only a picture of the slot frame, so it is disabled and does not act as a
    // second slot button.
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(clone->node.get())->isEnabled());
    EXPECT_TRUE(static_cast<bool>(findHandler("CallBack_20_79")));
}

}  // namespace
