// Frame tables: how a requested name becomes an entry (direct, mirrored, pointed, and the
// three failure lines), the alternative sheets and enlargements, the sheet cells, the shared
// cache of converted frames, and names that would leave the resources.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "client/effects/EffectsFixture.h"

using namespace client;

namespace {

class FrameTables : public effectstest::EffectsFixture {};

TEST_F(FrameTables, ANameResolvesDirectlyMirroredOrPointed) {
    struct Case {
        const char* name;
        bool pointing;
        const char* entry;  // null: the play fails with the line below
        bool flipped;
        float turn;
        const char* line;
    };
    const Case cases[] = {
        {"Skill_Action/arrow/A2", false, "Skill_Action/arrow/A2", false, 0, nullptr},
        {"Skill_Action/arrow/A6", false, "Skill_Action/arrow/A2", true, 0, nullptr},
        {"Skill_Action/arrow/A5", true, "Skill_Action/arrow/A3", true, 0, nullptr},
        // A name that is itself in the tables is drawn as it is, whatever its direction.
        {"Skill_Action/turn/A6", true, "Skill_Action/turn/A6", false, 0, nullptr},
        {"Skill_Action/turn/A0", true, "Skill_Action/turn", false, -90, nullptr},
        {"Skill_Action/turn/A5", true, "Skill_Action/turn", false, 135, nullptr},
        {"Skill_Action/turn/A4", true, "Skill_Action/turn", false, 90, nullptr},
        // Direction 4 is not mirrored from anything, even with direction 3 stored.
        {"Skill_Action/arrow/A4", false, nullptr, false, 0, "的特效不存在,试着启动AutoPoint?"},
        {"Skill_Action/turn/A0", false, nullptr, false, 0, "的特效不存在,试着启动AutoPoint?"},
        {"Skill_Action/none/A1", true, nullptr, false, 0, "的特效不存在,已启动AutoPoint搜索"},
        {"Skill_Action/turn/Ax", true, nullptr, false, 0, "的特效不存在,已启动AutoPoint搜索"},
        {"Skill_Action/none", true, nullptr, false, 0, "的普通特效不存在"},
    };
    for (const Case& c : cases) {
        log.clear();
        engine::Ref<engine::Node> root =
            loadAnimation_Plus_s(c.name, 0.5, 0.5, 0, true, 1, nullptr, {}, false, c.pointing);
        if (!c.entry) {
            EXPECT_FALSE(root) << c.name;
            EXPECT_EQ(
                log.count(std::string("ERROR:严重的特效资源错误，资源名为") + c.name + c.line), 1)
                << c.name;
            continue;
        }
        ASSERT_TRUE(root) << c.name;
        std::optional<ResolvedAnimation> r = resolveAnimation(c.name, c.pointing);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->name, c.entry) << c.name;
        // Mirroring flips the whole root about the anchor; pointing turns only the sprite.
        EXPECT_EQ(root->getRotationSkewY(), c.flipped ? 180.0f : 0.0f) << c.name;
        EXPECT_EQ(root->getRotationSkewX(), 0.0f) << c.name;
        EXPECT_EQ(frameSprite(root)->getRotation(), c.turn) << c.name;
    }
}

TEST_F(FrameTables, SomeSkillEffectsPlayAnAlternativeSheetAndSomeOfThoseEnlarged) {
    struct Case {
        const char* name;
        float width;  // of the first frame's cell
        float sx, sy;
    };
    const Case cases[] = {
        {"Skill_Action/43003_bomb", 90, 1.2f, 1.5f},
        {"Skill_Action/43004_bomb", 90, 1, 1},
        {"Skill_Action/43005_start", 90, 1.9f, 1.9f},
        // A directed name built on a swapped one is neither swapped nor enlarged.
        {"Skill_Action/43003_bomb/A2", 64, 1, 1},
    };
    for (const Case& c : cases) {
        engine::Ref<engine::Node> root = loadAnimation_Plus_s(c.name, 0.5, 0.5, 0, true, 1);
        ASSERT_TRUE(root) << c.name;
        EXPECT_EQ(frameSprite(root)->getTextureRect().size.width, c.width) << c.name;
        EXPECT_FLOAT_EQ(root->getScaleX(), c.sx) << c.name;
        EXPECT_FLOAT_EQ(root->getScaleY(), c.sy) << c.name;
    }
    EXPECT_EQ(std::string(animationSheetName("Skill_Action/43207_end")),
              "Skill_Action/43207_end_2");
    EXPECT_EQ(std::string(animationSheetName("Skill_Action/43207_end_2")),
              "Skill_Action/43207_end_2");
    EXPECT_FALSE(RetScaleResource("Skill_Action/43004_bomb"));
}

TEST_F(FrameTables, FramesAreCutFromSheetCellsRowByRowAndTimedInSixtiethsTimesPointSeven) {
    std::optional<ResolvedAnimation> r = resolveAnimation("Effect_Action/huoyan", false);
    ASSERT_TRUE(r);
    const AnimationFrames frames = animationFrames(*r);
    ASSERT_EQ(frames.size(), 10u);
    EXPECT_EQ(frames[2].rect, (engine::Rect{254, 0, 127, 126}));
    EXPECT_EQ(frames[3].rect, (engine::Rect{0, 126, 127, 126}));
    EXPECT_EQ(frames[9].rect, (engine::Rect{0, 378, 127, 126}));
    EXPECT_NEAR(frames[0].seconds, 0.07, 1e-4);
    // The second table is read after the first; its frames sit in their own cells.
    std::optional<ResolvedAnimation> die =
        resolveAnimation("Role_Action/201002/201002_die/A0", false);
    ASSERT_TRUE(die);
    const AnimationFrames dying = animationFrames(*die);
    EXPECT_EQ(dying[1].rect, (engine::Rect{85, 0, 49, 75}));
    EXPECT_EQ(dying[2].rect, (engine::Rect{0, 107, 85, 62}));
    EXPECT_NEAR(dying[0].seconds, 0.175, 1e-4);
}

TEST_F(FrameTables, EveryPlayOfANameSharesOneConversionAndChangesOnlyItsCopy) {
    std::optional<ResolvedAnimation> r = resolveAnimation("Effect_Action/huoyan", false);
    AnimationFrames first = animationFrames(*r);
    first.back().seconds = 99;
    EXPECT_EQ(animationFrameCacheSize(), 1u);
    EXPECT_NEAR(animationFrames(*r).back().seconds, 0.07, 1e-4);
    EXPECT_EQ(animationFrameCacheSize(), 1u);
}

TEST_F(FrameTables, TheFrameSpriteIsPlacedForFrameOneAroundTheAnchorPoint) {
    engine::Ref<engine::Node> root =
        loadAnimation_Plus_s("Role_Action/201002/201002_die/A0", 0.5, 0.5, 0, true, 1);
    engine::Sprite* sprite = frameSprite(root);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(sprite->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    // 45 x 107 at (235, 220): its centre lies 1.5 left and 17.5 above the box centre.
    EXPECT_EQ(sprite->getPosition(), (engine::Vec2{235 + 22.5f - 256, 220 + 53.5f - 256}));
    EXPECT_EQ(sprite->getTextureRect(), (engine::Rect{0, 0, 45, 107}));
    engine::Ref<engine::Node> glow =
        loadAnimation_Plus_s("Effect_Action/huoyan", 0, 0, 0, true, 1, nullptr, {}, false, false,
                             false, std::nullopt, {}, {}, true);
    EXPECT_EQ(frameSprite(glow)->getBlendFunc(), engine::BlendFunc::additive());
    EXPECT_EQ(frameSprite(root)->getBlendFunc(), engine::BlendFunc::alpha());
}

TEST_F(FrameTables, ANameThatWouldLeaveTheResourcesIsNotLoadedAndLoggedOnce) {
    ASSERT_EQ(loadEffectAniText(R"({"../../etc/fx": {"mw": 8, "mh": 8, "mwc": 1,
        "group": [{"t": 6, "x": 0, "y": 0, "w": 8, "h": 8}]}})",
                                "bad"),
              1);
    for (int i = 0; i < 2; ++i) {
        engine::Ref<engine::Node> root = loadAnimation_Plus_s("../../etc/fx", 0, 0, 0, true, 1);
        ASSERT_TRUE(root);
        // It plays on the placeholder, as a missing sheet would.
        EXPECT_EQ(frameSprite(root)->getFile().find("NewEffect"), std::string::npos);
    }
    EXPECT_EQ(log.count("\"../../etc/fx\" is not a path inside the resources"), 1);
    EXPECT_TRUE(get_saved_img_data().empty());
}

// The rows of a table whose every row reads, and those of the same table with one more row
// that does not (read the other way, which logs the row and leaves it out), are the same.
TEST_F(FrameTables, EveryRowReadsTheSameWhicheverWayTheTableIsRead) {
    std::string shipped;
    ASSERT_TRUE(engine::files().readFile(
        std::string(CLIENT_SOURCE_DIR) + "/res/NewEffect/Effect_LL_Ani_3.json", shipped));
    const std::string extra =
        R"({"A/mhc": {"mw": 2.5, "mh": 4, "mwc": 3.0, "mhc": 2.5, "x": "skipped",
               "group": [{"t": 0.5, "x": -1, "y": 2, "w": 0, "h": 1e3}]},
            "A/huge": {"mw": 1, "mh": 1, "mwc": 1, "group": [{"t": 9007199254740993, "x": 0,
               "y": 0, "w": 1, "h": 1}]},)";
    const std::string good = extra + shipped.substr(shipped.find('{') + 1);
    clearEffectAniTable();
    const int taken = loadEffectAniText(good, "good");
    ASSERT_GT(taken, 100);
    const EffectAniTable quick = Effect_LL_Ani();
    clearEffectAniTable();
    const std::string bad = R"({"A/bad": {"mw": 0, "mh": 1, "mwc": 1, "group": []},)" +
                            good.substr(good.find('{') + 1);
    ASSERT_EQ(loadEffectAniText(bad, "bad"), taken);
    EXPECT_EQ(log.count("bad: animation \"A/bad\": mw does not read"), 1);
    const EffectAniTable& other = Effect_LL_Ani();
    ASSERT_EQ(other.size(), quick.size());
    for (const auto& [name, row] : quick) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(other.count(name));
        const Effect_Ani_Data& o = other.at(name);
        EXPECT_EQ(std::tie(row.mw, row.mh, row.mwc, row.mhc), std::tie(o.mw, o.mh, o.mwc, o.mhc));
        ASSERT_EQ(row.group.size(), o.group.size());
        for (size_t i = 0; i < row.group.size(); ++i) {
            const Effect_Ani_Frame& a = row.group[i];
            const Effect_Ani_Frame& b = o.group[i];
            EXPECT_EQ(std::tie(a.t, a.x, a.y, a.w, a.h), std::tie(b.t, b.x, b.y, b.w, b.h));
        }
    }
    EXPECT_EQ(quick.at("A/mhc").mhc, 2);
    // A row given twice is left to the other way too, which keeps the last.
    clearEffectAniTable();
    EXPECT_EQ(loadEffectAniText(R"({"A/twice": {"mw": 1, "mh": 1, "mwc": 1, "group": [{"t": 1,
        "x": 0, "y": 0, "w": 1, "h": 1}]}, "A/twice": {"mw": 7, "mh": 1, "mwc": 1, "group": [{"t": 1,
        "x": 0, "y": 0, "w": 1, "h": 1}]}})",
                                "twice"),
              1);
    EXPECT_EQ(Effect_LL_Ani().at("A/twice").mw, 7);
}

TEST_F(FrameTables, TheSecondTableServesTheNamesTheFirstLacks) {
    clearEffectAniTable();
    EXPECT_FALSE(findAnimation("Skill_Action/turn"));
    ASSERT_EQ(loadEffectAniText(effectstest::kSecondTable, "second", FrameTable::Second), 5);
    EXPECT_TRUE(findAnimation("Skill_Action/turn"));
    EXPECT_TRUE(Effect_LL_Ani().empty());
    EXPECT_EQ(loadEffectAniText("[1, 2]", "list"), -1);
    EXPECT_EQ(log.count("list: not a JSON object of animations"), 1);
}

}  // namespace
