// The mount advance panel: the realm and cost it shows, the realm check of the advance button,
// the request sent short of items, and the close that refreshes the level-up panel.
#include <gtest/gtest.h>

#include "MountsFixture.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/Placeholders.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::MountsFixture;

// Widget tags. The first group belongs to the advance panel, and each is looked up from the root
// that open() returned.
constexpr int kAdvance = 25298, kRealm = 6249, kCostName = 6369, kCostCount = 7042, kClose = 55419,
              kLevelNext = 52588;

// One owned mount, 100, at level 2 with 200 experience and star 1, and nobody riding. Realm and
// bag are left to each test.
class MountsAdvanceTest : public MountsFixture {
protected:
    void SetUp() override {
        MountsFixture::SetUp();
        // Two rows share realm level 3 on purpose: the panel has to take the name from the first,
        // so a lookup in which later rows overwrite earlier ones would show the second name.
        writeTable("mydb_jingjiexin_tbl", R"({"1": {"nRealmLevel": 3, "BigName": "金丹"},
                                              "2": {"nRealmLevel": 3, "BigName": "后来者"}})");
        // Here the message row needs its real text with the placeholder, because the test compares
        // the finished sentence.
        std::string json = R"({"380198": {"CONTENT": "需要境界%s", "ENUM_TIPS_TYPE": 5,
                                          "ENUM_TIPS_POS": 2, "frequency": 1}})";
        ASSERT_EQ(loadSysMsgText(json, "test"), 1);
        allRides({info(100, 2, 200, 1)}, 0);
    }
    // The panel is added to the scene only if one was built, and a frame then runs so that the
    // texts are laid out before they are read.
    engine::Node* open() {
        root_ = UI_Mounts_UpLevStrong(mounts().getOneMountsData(100));
        if (root_) scene->addChild(root_);
        frames(1);
        return root_;
    }
    std::string laid(int tag) const { return laidText(FindWidByTagEx(root_, tag)); }
    // The colours of the laid-out runs of a widget, in order.
    static std::vector<engine::Color3B> colours(engine::Node* n) {
        std::vector<engine::Color3B> out;
        if (!n) return out;
        // Empty texts are left out, so the first colour belongs to the first run that has
        // characters.
        if (auto* t = dynamic_cast<engine::Text*>(n); t && !t->getString().empty()) {
            // Alpha is dropped to make the colour comparable with the three-part colours in
            // g_color.
            const engine::Color4B c = t->getTextColor();
            out.push_back({c.r, c.g, c.b});
        }
        // A node's own text comes before its children, and the children keep their order, so the
        // colours follow the order of the runs in the tree.
        for (const auto& c : n->getChildren()) {
            for (const auto& col : colours(c.get())) out.push_back(col);
        }
        return out;
    }
    engine::Node* root_ = nullptr;
};

TEST_F(MountsAdvanceTest, ShowsTheRealmAndCostAndSendsShortOfItemsOnceTheRealmIsReached) {
    // One stone where two are needed. It stays short for the whole test, which shows that the
    // button checks the realm but leaves the item count to the server.
    holdInBag(11201, 1);
    ASSERT_TRUE(open());
    EXPECT_FALSE(UI_Mounts_UpLevStrong(mounts().getOneMountsData(200))) << "nothing while open";
    EXPECT_EQ(laid(kRealm), "需要达到金丹") << "the first row of the realm";
    EXPECT_EQ(laid(kCostName), "消耗进阶石");
    EXPECT_EQ(laid(kCostCount), "1/2");
    const auto runs = colours(FindWidByTagEx(root_, kCostCount));
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front(), g_color.Red) << "the bag is short";
    EXPECT_EQ(laid(kLevelNext), "7");
    // The realm is short: 380198 names the spirit realm of the need; nothing is sent.
    tap(FindWidByTagEx(root_, kAdvance));
    ASSERT_FALSE(sysMsgRecentList().empty());
    // The name in the message comes from g_PetLingXiuString at the needed realm level, not from
    // the BigName that the panel itself shows.
    EXPECT_EQ(sysMsgRecentList().back()._sMsg, fillPlaceholders("需要境界%s", {g_PetLingXiuString[3]}));
    EXPECT_EQ(socket.count(make_cmd(19, 39)), 0);
    // Exactly the needed level: reaching the realm is enough, it need not be exceeded.
    Player_GetPlayers()->nRealmLvl = 3;
    tap(FindWidByTagEx(root_, kAdvance));
    EXPECT_EQ(socket.last<netData::stQueryRideGrade>(make_cmd(19, 39)).rideid(), 100) << "short of items all the same";
}

// The level-up panel is opened first, as the advance panel lies over it and must be able to go
// without taking it along.
TEST_F(MountsAdvanceTest, TheAdvanceReplyClosesThePanelAndAFailureKeepsIt) {
    ASSERT_TRUE(UI_Mounts_UpLevel(100));
    ASSERT_TRUE(open());
    // Any effect of a failed reply would show here: code 3 has to leave the panel open.
    netData::stQueryRideGrade_Ret no;
    no.set_thecode(3);
    socket.feed(make_cmd(19, 40), no);
    EXPECT_TRUE(GetVisibleUI_Mounts_UpLevStrong());
    // No code is set, only the new mount data, and the reply counts as a success.
    netData::stQueryRideGrade_Ret ok;
    *ok.mutable_theinfo() = info(100, 3, 0, 1);
    socket.feed(make_cmd(19, 40), ok);
    EXPECT_FALSE(GetVisibleUI_Mounts_UpLevStrong());
    EXPECT_EQ(mount(100).ridelev, 3);
    EXPECT_TRUE(GetVisibleUI_Mounts_UpLevel()) << "the level-up panel stays";
    // Opening again proves that the close by reply left nothing behind that blocks a new panel. It
    // also renews root_, which still pointed at the closed one.
    ASSERT_TRUE(open());
    tap(FindWidByTagEx(root_, kClose));
    EXPECT_FALSE(GetVisibleUI_Mounts_UpLevStrong());
}

}  // namespace
