// The next-function preview: the first entry by Priority that the player lacks, with its level,
// quest or realm caption, the change effect that renames the button, and the end once every
// function is reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HudStripFixture.h"
#include "client/frame/DataTables.h"
#include "client/frame/Timer.h"
#include "client/hud/NextFunction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;

// Five rows that the tests walk through from the highest Priority down, raising the role's level,
// quest and realm so that one condition after another is met. Evaluating the preview picks the
// first unmet row, writes its caption and starts a change effect; when that ends, the button
// carries the function's name. Row 3604 does not come up, its level 5 being met from the start.
// The rows with isOpen 1 read 开启 in their level captions, while 3605 with isOpen 0 reads 获得.
constexpr const char* kFunctions = R"({
 "3601": {"FuncName": "坐骑", "Priority": 9, "dwOpenLevel": 10, "FrontQid": 0, "RealmLvl": 0, "path": "fo_3601", "isOpen": 1},
 "3602": {"FuncName": "宠物", "Priority": 8, "dwOpenLevel": 20, "FrontQid": 109, "RealmLvl": 0, "path": "fo_3602", "isOpen": 0},
 "3603": {"FuncName": "境界", "Priority": 7, "dwOpenLevel": 30, "FrontQid": 0, "RealmLvl": 5, "path": "fo_3603", "isOpen": 1},
 "3604": {"FuncName": "称号", "Priority": 0, "dwOpenLevel": 5, "FrontQid": 0, "RealmLvl": 0, "path": "fo_3604", "isOpen": 0},
 "3605": {"FuncName": "翅膀", "Priority": 6, "dwOpenLevel": 45, "FrontQid": 0, "RealmLvl": 0, "path": "fo_3605", "isOpen": 0}
})";

// Replaces the function table, sets the role below the first row's level and records which screen
// a tap would open. Evaluations are called by hand, so a test sees the caption both during and
// after the change effect.
class NextFunctionTest : public testsupport::HudStripFixture {
protected:
    void SetUp() override {
        HudStripFixture::SetUp();
        // The preview's own rows, so that rows the shipped table gains do not move it.
        std::filesystem::create_directories(update_ / "res" / "config");
        // The temporary stream closes at the end of the statement, so the file is fully written
        // before the table is loaded from it.
        std::ofstream(update_ / "res" / "config" / "mydb_FunctionOpen_tbl.json") << kFunctions;
        loadDataTable("mydb_FunctionOpen_tbl");
        loadDataTable("mydb_questinfo_tbl");
        loadDataTable("mydb_String_tbl");
        role()->Attribute->Level = 5;
        role()->nRealmLvl = 0;
        // The tracked main quest is 109, the same id as the FrontQid of row 3602; as long as it is
        // the current one, that row counts as not yet reached.
        Mission_Track_Data main;
        main.MissionCategory = MainLine;
        main.dwID = 109;
        getMissionTotal() = {main};
        // The test runs the evaluations itself.
        std::vector<int> preview;
        // The ids are gathered first and deleted in a second loop, so that the timer table is not
        // changed while it is being walked.
        for (const auto& [id, t] : Timer_GetAllInfo()) {
            if (t.cinfo.find("监控下一功能开启等级提示") != std::string::npos)
                preview.push_back(id);
        }
        for (int id : preview) Timer_Delete(id);
        saved_ = comingFunctionScreen();
        // The hook is global and captures this fixture. It records the requested name and opens no
        // screen, and it must be put back before the fixture is destroyed.
        comingFunctionScreen() = [this](const std::string& name) -> engine::Node* {
            opened_.push_back(name);
            return nullptr;
        };
    }
    void TearDown() override {
        comingFunctionScreen() = saved_;
        HudStripFixture::TearDown();
    }
    std::string caption() const {
        return dynamic_cast<engine::Text*>(widget(kNextFunctionCaption))->getString();
    }
    engine::Node* button() const { return widget(kNextFunctionButton); }
    // Lets the change effect end.
    void settle() { frames(120); }
    std::vector<std::string> opened_;
    std::function<engine::Node*(const std::string&)> saved_;
};

TEST_F(NextFunctionTest, TheFirstMissingFunctionByPriorityWithItsCaption) {
    EXPECT_FALSE(set_Next_Open_Function().has_value());
    EXPECT_EQ(caption(), "【10级开启】");
    // During the effect the button's name is a marker rather than a function's name, which is how
    // a tap can tell that it has nothing to open yet.
    EXPECT_EQ(button()->getName(), kNextFunctionChanging) << "the icon changes";
    ASSERT_NO_FATAL_FAILURE(testsupport::tapWidget(root_.get(), kNextFunctionButton));
    EXPECT_TRUE(opened_.empty()) << "a tap during the change opens nothing";
    settle();
    EXPECT_EQ(button()->getName(), "坐骑");
    EXPECT_EQ(button()->getOpacity(), 255);
    EXPECT_EQ(dynamic_cast<engine::Button*>(button())->getNormalFile(),
              "res/UIEditor/zerarurezudare/mainUI/fo_3601.png");
    EXPECT_TRUE(button()->getChildByTag(1)) << "the looping effect";
    ASSERT_NO_FATAL_FAILURE(testsupport::tapWidget(root_.get(), kNextFunctionButton));
    // The list still has a single entry, so the earlier tap during the change was dropped and not
    // delivered late.
    EXPECT_EQ(opened_, (std::vector<std::string>{"坐骑"}));

    // Level 25 meets rows 3601 (10) and 3602 (20), but quest 109 is still tracked, so 3602 stays
    // first and shows its quest in place of a level.
    role()->Attribute->Level = 25;
    set_Next_Open_Function();
    EXPECT_EQ(caption(), "完成任务[清剿野怪]") << "level reached, the quest is the tracked one";
    settle();
    getMissionTotal().front().dwID = 110;
    set_Next_Open_Function();
    EXPECT_EQ(caption(), "【30级开启】") << "the quest is done: the next row";
    settle();
    // Level 30 now meets row 3603, whose RealmLvl is 5; at realm 4 the caption changes from the
    // level to the realm.
    role()->Attribute->Level = 30;
    role()->nRealmLvl = 4;
    set_Next_Open_Function();
    EXPECT_EQ(caption(), "角色达到斩灵境界");
    settle();
    // Realm 5 completes row 3603, and the next unmet row is 3605 at level 45.
    role()->nRealmLvl = 5;
    set_Next_Open_Function();
    EXPECT_EQ(caption(), "【45级获得】");
    settle();
    EXPECT_EQ(caption(), "【45级获取】") << "the wording when the change effect ends";
    // Another evaluation writes the first wording again, even though the previewed function is the
    // same.
    set_Next_Open_Function();
    EXPECT_EQ(caption(), "【45级获得】");
}

TEST_F(NextFunctionTest, EverythingReachedHidesTheButtonAndStopsTheTimer) {
    // These values pass the highest demand in the table: level 45, realm 5 and quest 109.
    role()->Attribute->Level = 99;
    role()->nRealmLvl = 9;
    getMissionTotal().front().dwID = 200;
    // SetUp deleted the preview's timer, so it has to be started again for this case.
    startNextFunctionPreview();
    auto previewTimers = [] {
        int n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo()) {
            n += t.cinfo.find("监控下一功能开启等级提示") != std::string::npos;
        }
        return n;
    };
    EXPECT_GE(previewTimers(), 1);
    // No evaluation is called by hand here: the timer's own run hides the button and then removes
    // the timer.
    frames(70);
    EXPECT_FALSE(button()->isVisible());
    EXPECT_EQ(previewTimers(), 0);
    // Index 14 is the last realm with a name; the one after it gives an empty string.
    EXPECT_EQ(realmName(14), "道源");
    EXPECT_EQ(realmName(15), "");
}

}  // namespace
