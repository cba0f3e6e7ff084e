// The older function menu: without its root (as in every run) its three live functions act
// alone; the screen itself, when built, exchanges its groups and counts the free bag cells.
#include <gtest/gtest.h>

#include "UnlockFixture.h"
#include "client/hud/MainFunction.h"
#include "client/items/PackageInfo.h"
#include "client/support/TapWidget.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Exercises the function menu through its free functions, first with no root built and then on the
// root that UI_Main_Function returns. The built cases find widgets by tag under that root, tap or
// refresh them, and close the menu again, since a second build is refused while one exists. The
// bag case also changes the global PackageInfo, which it has to put back itself.
class MainFunctionTest : public testsupport::UnlockFixture {};

TEST_F(MainFunctionTest, WithoutItsRootOnlyTheMessageActs) {
    SetVisibleUI_Main_Function(true);
    EXPECT_FALSE(GetVisibleUI_Main_Function().has_value());
    EXPECT_EQ(getMainFunctionNode(), nullptr);
    UpdateUI_Main_Function();
    CloseUI_Main_Function();
    ShowMsg_UI_Main_Function("世界频道：你好");
    // The exact one-element list also proves that the update and the close before it showed no
    // message of their own.
    ASSERT_EQ(sysMsgIds(), (std::vector<int>{kMainFunctionMsg}));
    EXPECT_EQ(sysMsgQueue(2).back().sMsg, "世界频道：你好");
}

TEST_F(MainFunctionTest, TheToggleExchangesTheGroupsAndBlocksTouchesWhileItTurns) {
    engine::Node* root = UI_Main_Function();
    ASSERT_TRUE(root);
    PushUI(root);
    // A second build returns null while the first root is still there.
    EXPECT_EQ(UI_Main_Function(), nullptr);
    engine::Node* a = FindWidByTag(root, 8002);
    engine::Node* b = FindWidByTag(root, 4594);
    // The position is copied by value before the tap, because group A moves away and B is later
    // measured against A's old height.
    const engine::Vec2 homeA = a->getPosition();
    EXPECT_LT(b->getPositionY(), 0) << "B starts below the edge";
    testsupport::tapWidget(root, kMainFunctionToggleTag);
    // The flag flips with the tap itself, before the groups have finished moving.
    EXPECT_TRUE(mainFunctionSwapped());
    EXPECT_FALSE(FindWidByTag<engine::Widget>(root, kMainFunctionToggleTag)->isTouchEnabled());
    frames(12);
    EXPECT_TRUE(FindWidByTag<engine::Widget>(root, kMainFunctionToggleTag)->isTouchEnabled());
    frames(30);
    EXPECT_LT(a->getPositionY(), 0);
    EXPECT_EQ(b->getPositionY(), homeA.y);
    testsupport::tapWidget(root, 4594);
    EXPECT_EQ(sysMsgIds(), (std::vector<int>{32003}));
    CloseUI_Main_Function();
}

TEST_F(MainFunctionTest, TheBagCounterShowsFewFreeCellsAndAFullBag) {
    engine::Node* root = UI_Main_Function();
    ASSERT_TRUE(root);
    auto* label = FindWidByTag<engine::Text>(root, kMainFunctionBagCountTag);
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 0);
    UpdateUI_Main_Function();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), "满");
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 3);
    UpdateUI_Main_Function();
    EXPECT_EQ(label->getString(), "3");
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 6);
    UpdateUI_Main_Function();
    EXPECT_FALSE(label->isVisible());
    CloseUI_Main_Function();
    // A fresh object puts back the global cell counts, so the 6 cells set here do not reach later
    // tests.
    PackageInfo = CPackageInfo();
}

}  // namespace
