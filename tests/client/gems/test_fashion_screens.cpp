// The fashion screen, its rows and its panel; the older fashion list.
#include <gtest/gtest.h>

#include "FashionFixture.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemScreens.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/items/BagInfoJumper.h"
#include "client/support/LaidText.h"
#include "client/support/TapWidget.h"
#include "engine/ui/ImageView.h"

using namespace testsupport;
using namespace client;

namespace {

// Opens the fashion screen and the older fashion list over fed records, taps their rows and
// buttons, and checks the selection, the panel and the requests sent. The records have to be
// installed before a screen opens, because opening picks the selected fashion from them. The
// selection is global: it outlives the screen and is held as a model id such as 203033, while
// requests and replies use the small fashion id such as 1. Replies for activation are fed to the
// socket and reach the widgets with the next frame. Tear-down closes both screens, since a second
// opening of the fashion screen returns null.
class FashionScreens : public FashionFixture {
protected:
    void SetUp() override {
        FashionFixture::SetUp();
        // When this fails, gtest skips the test body and goes straight to TearDown.
        ASSERT_TRUE(require("src/config/mydb_Sysmsg_tbl"));
    }
    void TearDown() override {
        CloseUI_SuperEquip_Main();
        CloseUI_SuperEauip_Main();
        FashionFixture::TearDown();
    }
    // Fashions 1 and 2 active, fashion 2 worn unless told otherwise.
    void twoActive(int worn = 2) { all({{1, {{0, 1, 2, 0}}, std::nullopt}, {2, {}, std::nullopt}}, 40, worn); }
    // Returns null when the screen is already open; otherwise the root is pushed and ten frames
    // pass before the caller reads it.
    engine::Node* open() {
        engine::Node* root = UI_SuperEquip_Main();
        if (root) PushUI(root);
        frames(10);
        return root;
    }
    // Index 1 is the first fashion. Asking again for a row that exists gives back the same widget,
    // which the activation test relies on.
    static engine::Widget* row(int index) { return ListView_SuperEquip_Members().CreateFUN(index, false); }
    static engine::Node* in(engine::Node* node, int tag) { return FindWidByTagEx(node, tag); }
    // A missing widget and a hidden one both give false.
    static bool shown(engine::Node* node, int tag) {
        engine::Node* n = FindWidByTagEx(node, tag);
        return n && n->isVisible();
    }
};

TEST_F(FashionScreens, OpensOnTheWornFashionElseTheLowestAndAskWhatCanBeActivated) {
    twoActive();
    engine::Node* screen = open();
    ASSERT_TRUE(screen);
    // Opening sends the query for what can be activated, once. The refused second opening below
    // must not add another.
    EXPECT_EQ(socket.count(make_cmd(19, 66)), 1);
    EXPECT_EQ(UI_SuperEquip_Main(), nullptr) << "a second opening does nothing";
    EXPECT_EQ(socket.count(make_cmd(19, 66)), 1);
    // Fashion 2 is worn, so its model id is selected ahead of that of fashion 1.
    EXPECT_EQ(g_getNowSuperEquipId(), 204033);
    auto* picture = dynamic_cast<engine::ImageView*>(in(screen, kFashionPictureTag));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getFile(), "res/img/flag/203033.png") << "204033 shows 203033's picture";
    EXPECT_TRUE(shown(screen, kFashionTakeOffTag));
    EXPECT_FALSE(shown(screen, kFashionWearTag));
    // The way to get a fashion and its condition concern inactive fashions only, so they stay
    // hidden for an active one.
    EXPECT_FALSE(shown(screen, kFashionSourceTag));
    EXPECT_FALSE(shown(screen, kFashionCondTag));
    EXPECT_FALSE(shown(screen, kFashionCondFrameTag));
    tapWidget(screen, kFashionTakeOffTag);
    const auto off = socket.last<netData::stShiZhDress>(make_cmd(19, 74));
    // The request names fashion 2 by its fashion id, although the selection is held as 204033.
    EXPECT_EQ(off.shizhid(), 2);
    EXPECT_FALSE(off.bdress());

    CloseUI_SuperEquip_Main();
    EXPECT_EQ(g_getNowSuperEquipId(), 204033) << "the selection outlives the screen";
    twoActive(0);
    screen = open();
    // The earlier selection 204033 is still stored when the screen opens, but opening chooses
    // afresh: with nothing worn it takes the lowest fashion, number 1.
    EXPECT_EQ(g_getNowSuperEquipId(), 203033);
    EXPECT_TRUE(shown(screen, kFashionWearTag));
    EXPECT_FALSE(shown(screen, kFashionTakeOffTag));
    tapWidget(screen, kFashionWearTag);
    const auto on = socket.last<netData::stShiZhDress>(make_cmd(19, 74));
    EXPECT_EQ(on.shizhid(), 1);
    EXPECT_TRUE(on.bdress());
}

TEST_F(FashionScreens, ARowTapSelectsAndAnInactiveFashionShowsItsConditionAndSource) {
    twoActive();
    engine::Node* screen = open();
    // Fashion 3 is not among the records fed by twoActive(), yet it has a row, in its inactive
    // form.
    ASSERT_TRUE(row(3));
    tapWidget(row(3), kFashionRowTouchTag);
    EXPECT_EQ(g_getNowSuperEquipId(), 203035);
    EXPECT_TRUE(shown(screen, kFashionCondTag));
    EXPECT_TRUE(shown(screen, kFashionCondFrameTag));
    EXPECT_TRUE(shown(screen, kFashionSourceTag));
    EXPECT_FALSE(shown(screen, kFashionWearTag));
    EXPECT_FALSE(shown(screen, kFashionTakeOffTag));
    EXPECT_EQ(laidWords(in(screen, kFashionCondTag)), "集齐1个青衫碎片可激活");
    EXPECT_TRUE(shown(row(3), kFashionRowSelectTag));
    // The selected mark and the worn mark are independent: row 3 is selected while row 2 is still
    // the worn one.
    EXPECT_FALSE(shown(row(2), kFashionRowSelectTag));
    EXPECT_TRUE(shown(row(2), kFashionRowWornTag));
    EXPECT_FALSE(shown(row(3), kFashionRowWornTag));

    // A refresh keeps the selection.
    twoActive();
    UpdateUI_SuperEquip_Main();
    // Unlike an opening, an update without an id does not return to the worn fashion 2.
    EXPECT_EQ(g_getNowSuperEquipId(), 203035);
}

TEST_F(FashionScreens, RowsFollowActivationMarksAndActivationWithoutReopening) {
    twoActive();
    open();
    // Both row widgets are kept across the replies below, so the later checks show that these same
    // objects change.
    engine::Widget* active = row(1);
    engine::Widget* inactive = row(3);
    ASSERT_TRUE(active && inactive);
    EXPECT_EQ(laidWords(in(active, kFashionRowNameTag)), "青衫");
    const int64_t fight = CSuperEquipData::getSuperEquipTotalOnlyFight(rec(1));
    // Guards the comparison below: the expected text comes from the same calculation, so a power
    // of 0 would make an active row look like an inactive one.
    EXPECT_GT(fight, 0);
    EXPECT_EQ(laidWords(in(active, kFashionRowFightTag)), "战斗力:" + std::to_string(fight));
    EXPECT_EQ(laidWords(in(inactive, kFashionRowFightTag)), "战斗力:0");
    EXPECT_FALSE(in(active, kFashionRowIconTag)->getChildByName("suo"));
    // The child named suo is present on the inactive fashion's icon only, and goes away with
    // activation.
    EXPECT_TRUE(in(inactive, kFashionRowIconTag)->getChildByName("suo"));
    EXPECT_TRUE(in(inactive, kFashionRowIconTag)->getChildByName("shizhuang"));
    EXPECT_TRUE(shown(active, kFashionRowGrowTag));
    EXPECT_FALSE(shown(active, kFashionRowActivateTag));
    EXPECT_FALSE(shown(inactive, kFashionRowGrowTag));

    auto* button = dynamic_cast<engine::Widget*>(in(inactive, kFashionRowActivateTag));
    ASSERT_TRUE(button && button->isVisible());
    // The button is visible but takes no touch, and its grey tint marks that state.
    EXPECT_FALSE(button->isTouchEnabled());
    EXPECT_EQ(button->getColor(), (engine::Color3B{178, 178, 178}));
    tapWidget(inactive, kFashionRowActivateTag);
    EXPECT_EQ(socket.count(make_cmd(19, 59)), 0) << "a grey activate button sends nothing";

    netData::stQueryCanActiveRet can;
    // The reply lists the fashions that can be activated now; being listed turns the button of
    // fashion 3 on without making the fashion active.
    can.add_info()->set_shizhid(3);
    socket.feed(make_cmd(19, 67), can);
    frames(1);  // the screen redraws with the frame
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_TRUE(button->isEnabled());
    tapWidget(inactive, kFashionRowActivateTag);
    EXPECT_EQ(socket.last<netData::stQueryActiveShiZh>(make_cmd(19, 59)).shizhid(), 3);

    // Taken before the activation reply, to show that the newly active fashion does not become the
    // selected one.
    const std::optional<int64_t> selected = g_getNowSuperEquipId();
    netData::stQueryActiveShiZh_Ret done;
    done.set_thecode(0);
    done.set_shizhid(3);
    socket.feed(make_cmd(19, 60), done);
    frames(1);
    // Compares pointers: a list built anew would leave the held row and button stale.
    EXPECT_EQ(row(3), inactive) << "the row is redrawn in place";
    EXPECT_FALSE(in(inactive, kFashionRowIconTag)->getChildByName("suo"));
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(shown(inactive, kFashionRowGrowTag));
    EXPECT_EQ(laidWords(in(inactive, kFashionRowFightTag)),
              "战斗力:" + std::to_string(CSuperEquipData::getSuperEquipTotalOnlyFight(rec(3))));
    EXPECT_EQ(g_getNowSuperEquipId(), selected) << "activation leaves the selection";
}

TEST_F(FashionScreens, WhereToGetItFollowsTheFashionId) {
    twoActive();
    engine::Node* screen = open();
    // Fashions up to 3: the total-activeness screen, and the fashion screen closes.
    UpdateUI_SuperEquip_Main(203035);
    tapWidget(screen, kFashionSourceTag);
    // The target screen is only seen through the log entry of its opening.
    EXPECT_EQ(log.count("UI_AcitivityInfo_All"), 1);
    EXPECT_FALSE(GetVisibleUI_SuperEquip_Main().has_value());

    // 4: the material source dialog of the recharge ranking, which closes the screen when
    // its source is followed.
    screen = open();
    UpdateUI_SuperEquip_Main(203037);
    tapWidget(screen, kFashionSourceTag);
    EXPECT_EQ(bagInfoJumperKind(3), g_BagInfoType.SuperEquip_SuperMan);
    // Opening the source dialog is not enough to close the fashion screen; that happens when the
    // dialog closes with true, meaning that its source was followed.
    EXPECT_TRUE(GetVisibleUI_SuperEquip_Main().has_value());
    CloseUI_BagInfoJumper3(true);
    EXPECT_FALSE(GetVisibleUI_SuperEquip_Main().has_value());

    // 5 and above: only the message.
    screen = open();
    UpdateUI_SuperEquip_Main(203039);
    tapWidget(screen, kFashionSourceTag);
    EXPECT_EQ(shownText(32003), "时装碎片获取途径尚未开放");
    EXPECT_TRUE(GetVisibleUI_SuperEquip_Main().has_value());
}

TEST_F(FashionScreens, BeforeTheFirstMergeTheScreenLoadsNoPicture) {
    // No records are fed first, so the model id is still unresolved. The screen must open even so,
    // with the condition shown and no picture loaded.
    engine::Node* screen = open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(g_getNowSuperEquipId().has_value()) << "the raw model text is no model id";
    EXPECT_TRUE(shown(screen, kFashionCondTag));
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(in(screen, kFashionPictureTag))->getFile(), "");
    // One entry, although ten frames have run since the opening.
    EXPECT_EQ(log.count("model id not resolved yet; no picture"), 1);
}

TEST_F(FashionScreens, TheOlderListShowsRowsWithoutSelectionPanelOrQuery) {
    twoActive();
    engine::Node* screen = UI_SuperEauip_Main();
    ASSERT_TRUE(screen);
    PushUI(screen);
    frames(10);
    // The older list does not ask what can be activated, unlike the fashion screen.
    EXPECT_EQ(socket.count(make_cmd(19, 66)), 0);
    for (int tag : {kFashionWearTag, kFashionTakeOffTag, kFashionSourceTag, kFashionDecomposeTag, kFashionPictureTag})
        EXPECT_FALSE(shown(screen, tag)) << tag;
    engine::Widget* list = dynamic_cast<engine::Widget*>(in(screen, kFashionListTag));
    ASSERT_TRUE(list);
    int rows = 0, selected = 0;
    // A std::function rather than auto, because the lambda calls itself by name and captures that
    // variable by reference.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (n->getTag() == kFashionRowTouchTag) ++rows;
        if (n->getTag() == kFashionRowSelectTag && n->isVisible()) ++selected;
        for (const auto& c : n->getChildren()) walk(c.get());
    };
    walk(list);
    // Six rows found also shows that the walk reached the list, so the count of 0 selected marks
    // is not empty proof.
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(selected, 0);
    EXPECT_FALSE(g_getNowSuperEquipId().has_value()) << "the older list selects nothing";
    tapWidget(screen, kFashionCloseTag);
    // A second opening returns a node only when the first screen is gone. TearDown closes this
    // one.
    EXPECT_TRUE(UI_SuperEauip_Main()) << "the close button closed it";
}

}  // namespace
