// The developer screens: the log page's pages and counter, and the error-report viewer.
#include <gtest/gtest.h>

#include <string>

#include "client/support/FrameFixture.h"
#include "client/frame/DevScreens.h"
#include "client/frame/FrameModules.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Storage.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

const std::string kLayouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";

class DevScreensTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        defineFrameModules();
        ASSERT_EQ(loadLayoutFile(kLayouts + "log_test.json"), 1);
        ASSERT_EQ(loadLayoutFile(kLayouts + "error_reports.json"), 1);
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
    }
    void TearDown() override {
        resetClientState();
        native::GameDirector::getInstance().reset();
        FrameFixture::TearDown();
    }

    engine::Node* openLog() {
        engine::Node* root = UI_LogTest();
        EXPECT_NE(root, nullptr);
        PushUI(root);
        logRoot = root;
        return root;
    }
    std::string text(int tag) const {
        auto* label = dynamic_cast<engine::Text*>(FindWidByTag(logRoot, tag));
        return label ? label->getString() : "<none>";
    }
    void press(int tag) const {
        engine::Node* node = FindWidByTag(logRoot, tag);
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    // The texts of every label under node, in tree order.
    static std::string allText(const engine::Node* node) {
        std::string out;
        if (auto* label = dynamic_cast<const engine::Text*>(node)) out += label->getString();
        for (const auto& child : node->getChildren()) out += allText(child.get());
        return out;
    }

    engine::Node* logRoot = nullptr;
};

constexpr int kNext = 44976, kPrev = 35113, kRecord = 39688, kMark = 14777, kCounter = 15489;

TEST_F(DevScreensTest, LogPageLaysItsLinesOutAndStartsEmpty) {
    openLog();
    EXPECT_EQ(UI_LogTest(), nullptr);
    for (int tag = 100; tag <= 115; ++tag) {
        engine::Node* line = FindWidByTag(logRoot, tag);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getPosition(), (engine::Vec2{350, -(tag - 100) * 22.0f})) << tag;
        EXPECT_EQ(text(tag), "");
    }
    engine::Node* mark = FindWidByTag(logRoot, kMark);
    EXPECT_EQ(mark->getOpacity(), 100);
    EXPECT_FALSE(mark->isVisible());

    press(kPrev);
    press(kNext);
    EXPECT_EQ(text(kCounter), "0/0") << "no pages";
    Set_LogTest("not recording");
    EXPECT_TRUE(logTestState().pages.empty());
}

TEST_F(DevScreensTest, RecordedLinesFillPagesOfSixteen) {
    openLog();
    press(kRecord);
    EXPECT_TRUE(logTestState().recording);
    EXPECT_EQ(log.count("mydb_item_equip_tbl 15300010"), 1) << "the developer hook ran";
    EXPECT_FALSE(FindWidByTag(logRoot, kMark)->isVisible()) << "keeps its opening visibility";

    Set_LogTest("line 1");
    EXPECT_EQ(text(kCounter), "1/1");
    EXPECT_EQ(text(100), "line 1");
    for (int i = 2; i <= 17; ++i) Set_LogTest("line " + std::to_string(i));
    EXPECT_EQ(text(kCounter), "2/2");
    EXPECT_EQ(text(100), "line 17");
    EXPECT_EQ(text(101), "") << "a new page clears the labels";

    press(kPrev);
    EXPECT_EQ(text(kCounter), "1/2");
    EXPECT_EQ(text(115), "line 16");
    Set_LogTest("line 18");  // stored on page 2, not shown on page 1
    EXPECT_EQ(text(101), "line 2");
    press(kPrev);
    EXPECT_EQ(text(kCounter), "1/2") << "not below page 1";
    press(kNext);
    press(kNext);
    EXPECT_EQ(text(kCounter), "2/2") << "not beyond the last page";
    EXPECT_EQ(text(101), "line 18");
    EXPECT_EQ(text(102), "");

    // The pages last across closing and opening again; while closed nothing is recorded.
    CloseUI_LogTest();
    EXPECT_EQ(GetVisibleUI_LogTest(), std::nullopt);
    Set_LogTest("while closed");
    openLog();
    EXPECT_TRUE(FindWidByTag(logRoot, kMark)->isVisible());
    EXPECT_EQ(logTestState().pages.size(), 2u);
    EXPECT_EQ(logTestState().pages[1].size(), 2u);
}

TEST_F(DevScreensTest, ReportViewerShowsTheFirstNineteenReportsAsText) {
    for (int i = 1; i <= 20; ++i) recordBUG("报告" + std::to_string(i) + "号");
    Save_Local_Data(0, "errorCode3", "</F0,30,255-0-0-255,noneF/>红");
    engine::Node* root = UI_NoobsDlg();
    ASSERT_NE(root, nullptr);
    PushUI(root);
    EXPECT_EQ(UI_NoobsDlg(), nullptr);

    engine::Node* area = FindWidByTag(root, 22831);
    ASSERT_NE(area, nullptr);
    const std::string shown = allText(area);
    EXPECT_NE(shown.find("报告19号"), std::string::npos);
    EXPECT_EQ(shown.find("报告20号"), std::string::npos);
    EXPECT_NE(shown.find("F0,30"), std::string::npos) << "stored markup stays text";

    engine::Node* close = FindWidByTag(root, 29773);
    const engine::Rect box = close->worldBoundingBox();
    engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    EXPECT_EQ(GetVisibleUI_NoobsDlg(), std::nullopt);
}

}  // namespace
