// The lottery's whole-screen pages find their own widgets whatever lookup ran before them: a
// row lookup that names a part layout leaves that layout as the builder's hint, and a page whose
// lookups took the hint would walk the row's chains and miss controls the row layout shares by tag.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BoardFixture.h"
#include "client/frame/ScreenBuilder.h"
#include "client/lottery/LuckyStar.h"
#include "client/lottery/Zillionaire.h"

using namespace client;

namespace {

// A part layout whose tags 1 to 9 sit in chains of their own, as a list row's do.
constexpr const char* kRowLayout = "山海宝藏02";

class LotteryLookupTest : public lotterytest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadEventScreens());
        ASSERT_GE(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/lucky_dial.json"), 1);
        resetLuckyStars();
        state({});
    }
    void TearDown() override {
        CloseUI_LuckyStar();
        CloseUI_LuckyStar2();
        CloseUI_Zillionaire_SMShop();
        CloseUI_Zillionaire_Reward();
        CloseUI_Activity_Trevi();
        CloseUI_Activity_TreviReward();
        resetLuckyStars();
        BoardFixture::TearDown();
    }
    // What a row drawn with its layout's name leaves behind.
    void rowLookup() {
        row = LoadUI(kRowLayout);
        ASSERT_TRUE(row);
        ASSERT_TRUE(FindWidByTag(row.get(), 2, kRowLayout));
        ASSERT_EQ(findHint(), std::optional<std::string>(kRowLayout));
    }
    engine::Ref<engine::Layout> row;
};

TEST_F(LotteryLookupTest, EveryPageFindsItsControlsAfterARowLookupLeftItsLayoutAsTheHint) {
    struct Case {
        const char* what;
        std::function<engine::Node*()> open;
    };
    const Case cases[] = {
        {"lucky star", [] { return UI_LuckyStar({{.itemid = 10110, .itemcount = 1, .index = 1}}, 60); }},
        {"lucky star 2", [] { return UI_LuckyStar2(); }},
        {"board shop", [] { return UI_Zillionaire_SMShop(); }},
        {"gift reward", [] { return UI_Zillionaire_Reward(1, std::nullopt); }},
        {"wishing well", [] { return UI_Activity_Trevi(); }},
        {"wish reward", [] { return UI_Activity_TreviReward(3); }},
        {"board", [] { return UI_Activity_Zillionaire(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(rowLookup());
        log.clear();
        engine::Node* root = c.open();
        ASSERT_TRUE(root);
        PushUI(root);
        EXPECT_EQ(log.countAtLeast(engine::LogLevel::Error, "is missing"), 0);
    }
}

}  // namespace
