// The mount detail: the activation area of unowned and owned mounts, the checks of its panel
// buttons, the attribute lines with their star part, experience and star material, the star
// strip, previous and next, the where-to-get table, the top-star burst and the close.
#include <gtest/gtest.h>

#include "MountsFixture.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/RichText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::MountsFixture;

// Widget tags, looked up under the detail screen's root.
constexpr int kActivate = 61137, kRide = 41139, kGetOff = 29742, kItemSource = 62350,
              kLevelUp = 17307, kAdvance = 43597, kStars = 60380, kFly = 1964, kPrev = 57312,
              kNext = 25478, kNotActive = 62021, kNeedText = 44582, kStarStrip = 55144,
              kExpText = 62368, kExpBar = 63748, kStarText = 44310, kPicture = 35001, kClose = 41101;

// Works on three mounts shown in the order 200, 300, 100. None is owned until a test calls
// allRides(), whose second argument is the mount being ridden, 0 for none.
class MountsDetailTest : public MountsFixture {
protected:
    void SetUp() override {
        MountsFixture::SetUp();
        // The attribute lines are the pets' lines.
        ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/pet_cells.json"), 0);
        // These rows have no text of their own here, so a message built on one is recognised by
        // its number.
        messageRows({380179, 380205, 380173});
    }
    engine::Node* open(int64_t id) {
        root_ = UI_Mounts_Detail(mounts().getOneMountsData(id));
        if (root_) scene->addChild(root_);
        frames(1);
        return root_;
    }
    // A missing widget counts as not visible, so a mistyped tag would satisfy a check for false.
    // Only the widget's own flag is read, not those of its parents.
    bool visible(int tag) const {
        engine::Node* w = FindWidByTagEx(root_, tag);
        return w && w->isVisible();
    }
    engine::Node* at(int tag) const { return FindWidByTagEx(root_, tag); }
    // The assertion ends only this helper, not the test that called it; it keeps tap() from being
    // given a null widget.
    void tapWidget(int tag) {
        ASSERT_TRUE(at(tag)) << tag;
        tap(at(tag));
    }
    // The plain text a rich-text widget lays out.
    std::string laid(int tag) const { return laidText(at(tag)); }
    // A message sent with a text gives that text; one that leaves the text to its table row gives
    // the number, such as #380179. The expectations rely on this to tell the two kinds apart.
    static std::vector<std::string> shownTexts() {
        std::vector<std::string> out;
        for (const auto& r : sysMsgRecentList()) out.push_back(r._sMsg.value_or("#" + std::to_string(r._nMsgId)));
        return out;
    }

    engine::Node* root_ = nullptr;
};

// Nothing is owned here. Mount 200 needs two of item 11301: with an empty bag the need and the
// source button show, and with two held the activate button replaces both.
TEST_F(MountsDetailTest, AnUnownedMountShowsItsActivationArea) {
    ASSERT_TRUE(open(200));
    EXPECT_FALSE(UI_Mounts_Detail(mounts().getOneMountsData(100))) << "nothing while open";
    EXPECT_EQ(mountsDetailShown(), 200);
    EXPECT_TRUE(visible(kNotActive));
    EXPECT_EQ(laid(kNeedText), "需要材料:踏云令2个");
    EXPECT_TRUE(visible(kItemSource)) << "the bag is short";
    EXPECT_FALSE(visible(kActivate));
    EXPECT_FALSE(visible(kRide));
    EXPECT_FALSE(visible(kStarStrip)) << "no stars while unowned";
    // With the material in the bag the mount can be activated: only the activate button.
    holdInBag(11301, 2);
    // Works out anew which mounts can be activated. It has to come before the redraw, which would
    // otherwise still draw the state of the empty bag.
    mounts().setCanEmployMounts();
    UpdateUI_Mounts_Detail();
    EXPECT_TRUE(visible(kActivate));
    for (int tag : {kNotActive, kNeedText, kItemSource, kRide, kGetOff}) EXPECT_FALSE(visible(tag)) << tag;
    tapWidget(kActivate);
    EXPECT_EQ(socket.last<netData::stActiveRide>(make_cmd(19, 33)).rideid(), 200);
    // The panel buttons need an owned mount.
    for (int tag : {kLevelUp, kStars, kFly}) {
        // The expected list has exactly one entry on every pass, so a message from the tap before
        // must not stand beside the new one.
        frames(70);  // past the repeat window
        tapWidget(tag);
        EXPECT_EQ(shownTexts(), std::vector<std::string>{"#380179"}) << tag << ": the row's own text";
    }
    EXPECT_FALSE(GetVisibleUI_Mounts_UpLevel()) << "no panel opened";
    EXPECT_FALSE(GetVisibleUI_Mounts_UpStar());
    EXPECT_FALSE(GetVisibleUI_Mounts_Fly());
}

// Mount 100 is at level 2 with 150 experience and star 3, and is being ridden. The get-off button
// gives way to the ride button only after the reply, not on the tap.
TEST_F(MountsDetailTest, AnOwnedMountRidesGetsOffAndShowsItsParts) {
    allRides({info(100, 2, 150, 3, {100})}, 100);
    ASSERT_TRUE(open(100));
    EXPECT_TRUE(visible(kGetOff));
    EXPECT_FALSE(visible(kRide));
    EXPECT_FALSE(visible(kNotActive));
    tapWidget(kGetOff);
    const auto off = socket.last<netData::stRideStatusChange>(make_cmd(19, 35));
    EXPECT_EQ(off.ridestatus(), 0);
    netData::stRideStatusChange_Ret ret;
    ret.set_ridestatus(0);
    socket.feed(make_cmd(19, 36), ret);
    // The reply only marks the screen; the buttons change when the frame runs.
    frames(1);
    EXPECT_TRUE(visible(kRide)) << "the reply refreshes the screen at its frame";
    EXPECT_FALSE(visible(kGetOff));
    tapWidget(kRide);
    EXPECT_EQ(socket.last<netData::stRideStatusChange>(make_cmd(19, 35)).ridestatus(), 1);
    // Experience and star material; star 3 is the top.
    EXPECT_EQ(laid(kExpText), "经验   150/200");
    // The full bar is 175 wide and 150 of 200 is 0.75, so the width is 131.25.
    EXPECT_FLOAT_EQ(at(kExpBar)->getContentSize().width, 175 * 0.75f);
    EXPECT_EQ(laid(kStarText), "满星级");
    // Three small stars 37 px apart.
    engine::Node* strip = at(kStarStrip);
    ASSERT_TRUE(strip && strip->isVisible());
    ASSERT_EQ(strip->getChildrenCount(), 3u);
    // The third star has index 2, and 2 times 37 is 74.
    EXPECT_FLOAT_EQ(strip->getChildren()[2]->getPositionX(), 74);
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(strip->getChildren()[0].get())->getFile(),
              "res/UIEditor/zerarurezudare/skill/jn_11_2.png");
    // Attributes: two to a row, the star part apart in parentheses, percents in hundredths.
    const std::string lines = laidText(at(13880)->getParent());
    EXPECT_NE(lines.find("攻击：1212(120)"), std::string::npos) << lines;
    EXPECT_NE(lines.find("：0.3%(0%)"), std::string::npos) << lines;
    EXPECT_NE(lines.find("：0(20)"), std::string::npos) << "a code only the stars give, last";
    // Level 2, exp below the gate's need: level up shown; the flight button wants level 30.
    EXPECT_TRUE(visible(kLevelUp));
    // The advance replaces the level-up button only once the experience is full; 150 of 200 is not
    // enough.
    EXPECT_FALSE(visible(kAdvance));
    tapWidget(kFly);
    tapWidget(kStars);
    // In the order of the taps. The flight refusal leaves its text to the row and shows as a
    // number, while the star refusal brings its own text.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"#380205", "升星已满级"}));
    tapWidget(kLevelUp);
    EXPECT_TRUE(GetVisibleUI_Mounts_UpLevel()) << "the level-up panel opens";
}

TEST_F(MountsDetailTest, AGateWithFullExpOffersTheAdvanceAndTheTopLevelIsFull) {
    // The same level as before, but with 200 of 200 experience. That alone turns the level-up
    // button into the advance button.
    allRides({info(100, 2, 200, 1)}, 0);
    ASSERT_TRUE(open(100));
    EXPECT_FALSE(visible(kLevelUp));
    EXPECT_TRUE(visible(kAdvance));
    tapWidget(kAdvance);
    EXPECT_EQ(mountsAdvanceShown(), 100);
    tapWidget(kStars);
    // Star 1 is below the top star 3, so this time the star button opens its panel.
    EXPECT_TRUE(GetVisibleUI_Mounts_UpStar());
    // The data is set directly, with no reply to mark the screen, so the redraw has to be asked
    // for by hand. Level 4 is the top one.
    mounts().setOneMountsData(info(100, 4, 10, 1));
    UpdateUI_Mounts_Detail();
    EXPECT_EQ(laid(kExpText), "已满级");
    // At the top level the bar is full whatever the experience; the 10 set above plays no part.
    EXPECT_FLOAT_EQ(at(kExpBar)->getContentSize().width, 175);
    tapWidget(kLevelUp);
    EXPECT_EQ(shownTexts().back(), "已满级");
}

// From 200, the first, previous wraps to 100, the last, and next wraps back. The taps all go
// through the same root_, so changing the mount must redraw the open screen and not build a new
// one.
TEST_F(MountsDetailTest, PreviousAndNextWrapInDisplayOrder) {
    ASSERT_TRUE(open(200));  // display order 200, 300, 100
    tapWidget(kPrev);
    EXPECT_EQ(mountsDetailShown(), 100);
    tapWidget(kNext);
    EXPECT_EQ(mountsDetailShown(), 200);
    tapWidget(kNext);
    EXPECT_EQ(mountsDetailShown(), 300);
}

// Called without a detail screen. 600 gives the notice with its own text; 800 adds nothing, so the
// count stays at one.
TEST_F(MountsDetailTest, WhereToGetFollowsTheMountTable) {
    mountsWhereToGet(600);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"战骑即将开启，敬请期待"});
    mountsWhereToGet(800);
    EXPECT_EQ(shown().size(), 1u) << "another id: nothing";
}

TEST_F(MountsDetailTest, TheBurstPlaysOnlyAtTheTopStarAndCloseShutsThePanelsInOrder) {
    // One star below the top, so that a single reply can bring the mount there.
    allRides({info(100, 2, 0, 2)}, 0);
    ASSERT_TRUE(open(100));
    ASSERT_TRUE(UI_Mounts_UpLevel(100));
    ASSERT_TRUE(UI_Mounts_UpStar(mounts().getOneMountsData(100)));
    ASSERT_TRUE(UI_Mounts_UpLevStrong(mounts().getOneMountsData(100)));
    ASSERT_TRUE(UI_Mounts_Fly(mounts().getOneMountsData(100)));
    // Called at star 2 on purpose: the success call alone must not play the burst, the star
    // decides.
    g_MountsUpStarSuccess();
    EXPECT_FALSE(at(kPicture)->getChildByTag(13)) << "below the top star";
    netData::stGradeRideStar_Ret up;
    *up.mutable_theinfo() = info(100, 2, 0, 3);
    // The reply stores the new star at once, while the burst and the close of the star panel
    // belong to the redraws that follow.
    socket.feed(make_cmd(19, 54), up);
    runMarkedRedraws();  // the screens and their bursts at the frame
    EXPECT_EQ(mount(100).flylev, 3);
    EXPECT_TRUE(at(kPicture)->getChildByTag(13)) << "the top star: the burst";
    EXPECT_FALSE(GetVisibleUI_Mounts_UpStar()) << "the star panel closes at the top star";
    // The star panel is already gone by now. The close button has to take the other three panels
    // down along with the detail screen.
    tapWidget(kClose);
    EXPECT_FALSE(GetVisibleUI_Mounts_Fly());
    EXPECT_FALSE(GetVisibleUI_Mounts_Detail());
    EXPECT_FALSE(GetVisibleUI_Mounts_UpLevStrong());
    EXPECT_FALSE(GetVisibleUI_Mounts_UpLevel()) << "the level-up panel closes with it";
}

}  // namespace
