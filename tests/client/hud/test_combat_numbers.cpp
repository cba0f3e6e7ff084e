// The floating numbers: the digits and images of each kind, the pet variant, the display
// switch, the flights over the main role and over others, and the layer they fly on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "client/frame/PlatformBridge.h"
#include "client/hud/CombatHud.h"
#include "client/hud/HudViewFixture.h"
#include "client/world/Actors.h"
#include "client/world/CombatFixture.h"
#include "client/world/GameScene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

using namespace client;

namespace {

const ActorKey kMonster = "Monster-900";

// Shows the world and places one monster beside the main role, so each test can send numbers over
// either of them and read the flying nodes back from the number layer.
class CombatNumbersTest : public testsupport::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        testsupport::showWorld(scene.get());
        Player_Create(kMonster, 0, CellPos{24, 20});
        frames(1);
    }
    static std::vector<engine::TextAtlas*> flying() {
        std::vector<engine::TextAtlas*> out;
        // There is no layer until the first number is drawn, which counts as nothing flying.
        // Children come in the order they were added, so the newest number is last; the tests
        // index the result on that basis.
        if (engine::Node* layer = numberLayer()) {
            for (engine::Node* n : layer->getChildren()) {
                if (auto* a = dynamic_cast<engine::TextAtlas*>(n)) out.push_back(a);
            }
        }
        return out;
    }
    static std::string imageOf(engine::Node* number, int tag) {
        auto* image = dynamic_cast<engine::ImageView*>(number->getChildByTag(tag));
        // "none" keeps a missing image apart from one with an empty file name.
        return image ? image->getFile() : std::string("none");
    }
    static engine::Vec2 bodyAt(const ActorKey& key) {
        // The actor has to exist, as the lookup is not checked. Numbers fly on a child of the map
        // layer, so their positions are compared with this one directly.
        return Player_GetPlayers(key)->Sender->getPosition();
    }
};

TEST_F(CombatNumbersTest, EachKindDrawsItsDigitsAndImages) {
    struct Case {
        int kind;
        int64_t value;
        bool onRole;
        const char* digits;  // nullptr: nothing drawn
        std::string text;
        std::string prefix;
        std::string suffix;
    };
    const std::string p = "res/BattleImg/piaozi_new/";
    // Kinds 4, 7 and 111 draw their image with no digits, whatever the value. The last four rows
    // draw nothing: kind 106 at 0, kind 110 with -3, and kinds 2 and 99.
    const Case cases[] = {
        {0, 1234, false, "res/BattleImg/Player_BaoJi_Num.png", "1234",
         "res/BattleImg/Player_BaoJi_Sub.png", "none"},
        {0, 77, true, "res/BattleImg/Player_Noram_Num.png", "77",
         "res/BattleImg/Player_Normal_Sub.png", "none"},
        // A heal given as the negative difference shows positive digits behind the plus.
        {1, -40, false, "res/BattleImg/03.png", "40", "res/BattleImg/03_+.png", "none"},
        {3, 900, false, "res/BattleImg/Monster_BaoJi_Num.png", "900",
         "res/BattleImg/Monster_BaoJi.png", "none"},
        {4, 500, false, "res/BattleImg/Monster_Nomal_Num.png", "", "res/BattleImg/Level/ShanBi.png",
         "none"},
        {7, 0, true, "res/BattleImg/Monster_Nomal_Num.png", "", "res/BattleImg/wudi.png", "none"},
        {101, -5, false, "res/BattleImg/BattetShow/03.png", "5", p + "pzn_01_2.png",
         "res/BattleImg/BattetShow/03_%.png"},
        {103, 12, false, "res/BattleImg/BattetShow/Player_BaoJi_Num.png", "12", p + "pzn_03.png",
         "res/BattleImg/BattetShow/02_%.png"},
        {106, 30, true, "res/BattleImg/BattetShow/03.png", "30", p + "pzn_07.png", "none"},
        {111, 8, false, "res/BattleImg/BattetShow/Player_BaoJi_Num.png", "",
         "res/BattleImg/wudi.png", "none"},
        {112, 60008, false, "res/BattleImg/BattetShow/Monster_Nomal_Num.png", "60008",
         p + "pzn_12.png", "none"},
        {106, 0, true, nullptr, "", "", ""},
        {110, -3, false, nullptr, "", "", ""},
        {2, 100, false, nullptr, "", "", ""},
        {99, 100, false, nullptr, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " value " + std::to_string(c.value));
        // No frames run between the rows, so earlier numbers are still flying and a row is judged
        // by the growth of the list.
        const size_t before = flying().size();
        // No key means the main role, which can change the images for the same kind: compare the
        // first two rows.
        Player_NumDisplay(c.onRole ? std::nullopt : std::optional(kMonster), {1, 0}, c.kind,
                          c.value);
        const std::vector<engine::TextAtlas*> now = flying();
        if (!c.digits) {
            EXPECT_EQ(now.size(), before);
            continue;
        }
        ASSERT_EQ(now.size(), before + 1);
        engine::TextAtlas* n = now.back();
        EXPECT_EQ(n->getCharMapFile(), c.digits);
        EXPECT_EQ(n->getString(), c.text);
        EXPECT_EQ(imageOf(n, kNumPrefixTag), c.prefix);
        EXPECT_EQ(imageOf(n, kNumSuffixTag), c.suffix);
        EXPECT_EQ(n->getChildByTag(kNumPrefixTag)->getPosition(), engine::Vec2(0, 20));
        if (engine::Node* percent = n->getChildByTag(kNumSuffixTag)) {
            // The offset is one digit's width for each character: "12" puts the percent image two
            // widths along. Its anchor is the middle of its left edge, so it starts where the
            // digits end.
            EXPECT_EQ(percent->getPosition(),
                      engine::Vec2(static_cast<float>(n->getItemWidth() * c.text.size()), 20))
                << "right behind the last digit";
            EXPECT_EQ(percent->getAnchorPoint(), engine::Vec2(0, 0.5f));
        }
    }
}

TEST_F(CombatNumbersTest, APetsHitsShowOnlyDamageAndCriticalsInTheCriticalDigits) {
    // The last argument marks a pet's hit. Four are sent, but the dodge and the heal are left out,
    // so n[0] is the damage and n[1] the critical.
    Player_NumDisplay(kMonster, {1, 0}, kNumDamage, 50, true);
    Player_NumDisplay(kMonster, {1, 0}, kNumCritical, 80, true);
    Player_NumDisplay(kMonster, {1, 0}, kNumDodge, 0, true);
    Player_NumDisplay(kMonster, {1, 0}, kNumHeal, 20, true);
    const std::vector<engine::TextAtlas*> n = flying();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0]->getCharMapFile(), "res/BattleImg/Player_BaoJi_Num.png");
    EXPECT_EQ(imageOf(n[0], kNumPrefixTag), "res/BattleImg/Player_BaoJi_Sub.png");
    // A pet's prefix is centred on its point and placed per kind, at -10 or -40, while the kinds
    // in the table test have theirs at (0, 20).
    EXPECT_EQ(n[0]->getChildByTag(kNumPrefixTag)->getPosition(), engine::Vec2(-10, 15));
    EXPECT_EQ(n[0]->getChildByTag(kNumPrefixTag)->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(n[1]->getCharMapFile(), "res/BattleImg/Monster_BaoJi_Num.png");
    EXPECT_EQ(imageOf(n[1], kNumPrefixTag), "res/BattleImg/Monster_BaoJi.png");
    EXPECT_EQ(n[1]->getChildByTag(kNumPrefixTag)->getPosition(), engine::Vec2(-40, 15));
}

TEST_F(CombatNumbersTest, TheDisplaySwitchOffShowsNothing) {
    // The switch is global. It is turned on again below, both to leave it as the other tests need
    // it and to show that the same call then draws.
    Game_stUserReLoginGameSvr.able_Damage_num_Show = false;
    Player_NumDisplay(kMonster, {1, 0}, kNumDamage, 50);
    Player_NumDisplay(std::nullopt, {}, kNumHeal, 50);
    EXPECT_TRUE(flying().empty());
    Game_stUserReLoginGameSvr.able_Damage_num_Show = true;
    Player_NumDisplay(kMonster, {1, 0}, kNumDamage, 50);
    EXPECT_EQ(flying().size(), 1u);
}

TEST_F(CombatNumbersTest, NumbersOverTheMainRoleRiseStraightUpAndGoAfterTheirFlight) {
    const engine::Vec2 role = bodyAt(Player_GetMainRole());
    // The direction is far from upright on purpose: over the main role it is ignored. No key and
    // the role's own key both lead to the main role.
    Player_NumDisplay(std::nullopt, {-300, 7}, kNumDamage, 10);
    Player_NumDisplay(Player_GetMainRole(), {}, kNumCritical, 20);
    // A raw pointer, valid only while the number flies, so it is not read again after the last
    // frames below.
    engine::TextAtlas* n = flying()[0];
    EXPECT_EQ(n->getPosition(), role);
    EXPECT_FLOAT_EQ(n->getScale(), 1) << "no pop over the main role";
    frames(15);  // 0.25 s: the first step is done
    EXPECT_FLOAT_EQ(n->getPositionX(), role.x);
    EXPECT_NEAR(n->getPositionY(), role.y + 100, 0.5);
    // 15 + 66 = 81 frames at 60 a second make 1.35 s.
    frames(66);  // 1.35 s: the number fades and rises
    EXPECT_FLOAT_EQ(n->getPositionX(), role.x);
    EXPECT_LT(n->getOpacity(), 255);
    frames(18);  // 1.65 s: gone
    EXPECT_TRUE(flying().empty());
}

TEST_F(CombatNumbersTest, NumbersOverOthersPopThenFlyAlongTheirDirection) {
    const engine::Vec2 start = bodyAt(kMonster);
    // (3, -4) has length 5, so the unit direction is (0.6, -0.8) and the first 100 lead to (60,
    // -80).
    Player_NumDisplay(kMonster, {3, -4}, kNumCritical, 10);
    engine::TextAtlas* critical = flying()[0];
    EXPECT_FLOAT_EQ(critical->getScale(), 0);
    frames(20);  // 0.33 s: popped to 1.5, settled at 1.2, the first 100 along the direction
    EXPECT_NEAR(critical->getScale(), 1.2, 1e-3);
    EXPECT_NEAR(critical->getPositionX(), start.x + 60, 0.5);
    EXPECT_NEAR(critical->getPositionY(), start.y - 80, 0.5);
    frames(64);  // 1.4 s: on its way along the direction, fading
    const engine::Vec2 moved = critical->getPosition() - start;
    // More than 120 across means over 200 along the direction, beyond the first 100.
    EXPECT_GT(moved.x, 60 + 60);
    // The ratio -4 / 3 shows that the path has not bent, however far the number has come.
    EXPECT_NEAR(moved.y / moved.x, -4.0 / 3.0, 1e-3);
    EXPECT_LT(critical->getOpacity(), 255);
    // 20 + 64 + 8 = 92 frames, just past the 1.5 s. The number over the main role above is still
    // fading at 1.35 s and is checked as gone at 1.65 s.
    frames(8);  // 1.53 s: a critical's flight ends at 1.5 s
    EXPECT_TRUE(flying().empty());
}

TEST_F(CombatNumbersTest, HealsImmunitiesAndNumbersWithoutDirectionRiseStraightUp) {
    const engine::Vec2 start = bodyAt(kMonster);
    // The first two have a direction and ignore it because of their kind; the last two have none,
    // since (0, 0) cannot be normalized.
    Player_NumDisplay(kMonster, {5, 5}, kNumHeal, 10);
    Player_NumDisplay(kMonster, {5, 5}, kNumImmune, 0);
    Player_NumDisplay(kMonster, {0, 0}, kNumDamage, 10);
    Player_NumDisplay(kMonster, {0, 0}, 108, 10);
    const std::vector<engine::TextAtlas*> n = flying();
    ASSERT_EQ(n.size(), 4u);
    EXPECT_FLOAT_EQ(n[0]->getScale(), 1);
    EXPECT_FLOAT_EQ(n[2]->getScale(), 0) << "a damage number still pops";
    // All four must still be flying here, because the loop reads the raw pointers gathered above;
    // 1.4 s is short of the 1.5 s at which a critical ends.
    frames(84);  // 1.4 s
    for (engine::TextAtlas* number : n) {
        EXPECT_FLOAT_EQ(number->getPositionX(), start.x);
        EXPECT_GT(number->getPositionY(), start.y + 150);
    }
}

TEST_F(CombatNumbersTest, TheNumbersShareOneLayerOnTheMapLayer) {
    // The layer is created by the first number, not with the world.
    EXPECT_EQ(numberLayer(), nullptr);
    Player_NumDisplay(kMonster, {1, 0}, kNumDamage, 1);
    Player_NumDisplay(std::nullopt, {1, 0}, kNumDamage, 1);
    engine::Node* layer = numberLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), game_Map_Return());
    EXPECT_EQ(layer->getLocalZOrder(), kNumLayerZOrder);
    EXPECT_EQ(layer->getChildren().size(), 2u);
    // The key belongs to no actor, so there is no body to start from, and the layer keeps its two
    // numbers.
    Player_NumDisplay(ActorKey("Monster-404"), {1, 0}, kNumDamage, 1);
    EXPECT_EQ(layer->getChildren().size(), 2u) << "an absent actor gets none";
}

TEST(NormalizeVecTest, DividesByTheLengthAndHasNothingWithoutOne) {
    // The length is the root of 9 + 16, which is 5, so the parts become 3 / 5 and -4 / 5 and keep
    // their signs.
    const std::optional<engine::Vec2> v = NormalizeVec({3, -4});
    ASSERT_TRUE(v);
    EXPECT_FLOAT_EQ(v->x, 0.6f);
    EXPECT_FLOAT_EQ(v->y, -0.8f);
    EXPECT_EQ(NormalizeVec({0, 0}), std::nullopt);
    // A NaN part makes the length NaN, which a plain comparison with 0 would let through, so it is
    // tested apart from the zero vector.
    EXPECT_EQ(NormalizeVec({NAN, 1}), std::nullopt);
}

}  // namespace
