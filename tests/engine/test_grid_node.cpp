// The grid node and its actions, and the armature stand-in: tiles laid over the grid area,
// shared vertices moved together, separate tiles moved apart, the record of each step, and
// bones whose display node is swapped.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/action/Action.h"
#include "engine/action/GridActions.h"
#include "engine/node/Armature.h"
#include "engine/node/GridNode.h"
#include "engine/node/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Steps grid actions on nodes in the running scene and reads the outcome from the tiles' corners
// and from each node's record of effect, progress and parameters. placed() gives a node its area
// and adds it to the scene, without which its actions would wait. Waves and Twirl move vertices
// that neighbouring tiles share, while FadeOutDownTiles and SplitRows change tiles separately. The
// last test turns to Armature, whose bones hold one display node at a time.
class GridNodes : public testsupport::EngineFixture {
protected:
    Ref<GridNode> placed(Rect area) {
        Ref<GridNode> g = GridNode::create();
        g->setGridArea(area);
        scene->addChild(g.get());
        return g;
    }
};

bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

TEST_F(GridNodes, AGridLaysTilesOverTheArea) {
    Ref<GridNode> g = placed({10, 20, 100, 60});
    // There is no grid until makeGrid() or an action builds one.
    EXPECT_EQ(g->grid(), nullptr);
    const GridNode::Grid& grid = g->makeGrid(4, 3);
    ASSERT_EQ(grid.tiles.size(), 12u);
    const GridNode::Tile& last = grid.at(3, 2);
    // Tiles are 100 / 4 = 25 wide and 60 / 3 = 20 high, so column 3, row 2 starts at 10 + 75 = 85
    // and 20 + 40 = 60. Corner 2 lies opposite corner 0.
    EXPECT_TRUE(near(last.corners[0], {85, 60}));
    EXPECT_TRUE(near(last.corners[2], {110, 80}));
    // Counts below one are raised to one, so 0 by -2 still gives a single tile.
    EXPECT_EQ(g->makeGrid(0, -2).tiles.size(), 1u);
}

TEST_F(GridNodes, WavesAndTwirlMoveSharedVerticesTogether) {
    for (bool twirl : {false, true}) {
        SCOPED_TRACE(twirl);
        Ref<GridNode> g = placed({0, 0, 500, 500});
        runAction(g.get(), twirl ? Twirl(10, {5, 5}, {50, 50}, 5, 0.08f)
                                 : Waves(10, {5, 5}, 15, 5, true, true));
        // 32 steps of 0.1 s are 3.2 s of a 10 s action, hence the progress of 0.32.
        frames(32, 0.1f);
        const GridNode::Grid& grid = *g->grid();
        EXPECT_EQ(g->record().effect, twirl ? "twirl" : "waves");
        EXPECT_NEAR(g->record().progress, 0.32, 1e-3);
        EXPECT_EQ(g->record().parameters.at(twirl ? "twirls" : "waves"), twirl ? 5 : 15);
        // The vertex shared by four tiles stands at one place in each of them.
        const Vec2 v = grid.at(1, 1).corners[0];
        EXPECT_FALSE(near(v, grid.at(1, 1).original[0]));
        // Corners run round the tile: 0 lower left, 1 lower right, 2 upper right, 3 upper left.
        // These four tiles meet at (100, 100) before the effect moves them.
        EXPECT_TRUE(near(grid.at(0, 1).corners[1], v));
        EXPECT_TRUE(near(grid.at(0, 0).corners[2], v));
        EXPECT_TRUE(near(grid.at(1, 0).corners[3], v));
    }
}

TEST_F(GridNodes, TilesFadeOutFromTheTopAndRowsSplitApart) {
    Ref<GridNode> fade = placed({0, 0, 100, 100});
    runAction(fade.get(), FadeOutDownTiles(1, {4, 4}));
    Ref<GridNode> split = placed({0, 0, 100, 100});
    runAction(split.get(), SplitRows(1, 4));
    frames(5, 0.1f);
    const GridNode::Grid& f = *fade->grid();
    // Half way: the two top rows gone, the next one shrinking, the bottom one whole.
    const GridNode::Tile& top = f.at(0, 3);
    // Opposite corners at one place mean a tile shrunk to nothing.
    EXPECT_TRUE(near(top.corners[0], top.corners[2]));
    const GridNode::Tile& bottom = f.at(2, 0);
    EXPECT_TRUE(near(bottom.corners[0], bottom.original[0]));
    const GridNode::Tile& third = f.at(1, 1);
    EXPECT_GT(third.corners[2].x - third.corners[0].x, 0);
    // A whole tile is 100 / 4 = 25 wide, so a width between 0 and 25 is one partly gone.
    EXPECT_LT(third.corners[2].x - third.corners[0].x, 25);
    // Even rows go left, odd rows right, each by the progress of the area's width.
    const GridNode::Grid& s = *split->grid();
    EXPECT_EQ(s.columns, 1);
    EXPECT_EQ(s.rows, 4);
    // Half of the width of 100 is 50, and both rows began at x = 0.
    EXPECT_NEAR(s.at(0, 0).corners[0].x, -50, 1e-2);
    EXPECT_NEAR(s.at(0, 1).corners[0].x, 50, 1e-2);
    EXPECT_EQ(split->record().parameters.at("rows"), 4);
}

TEST_F(GridNodes, RepeatedForeverTheGridStartsOverAndPlainNodesAreLeftAlone) {
    Ref<GridNode> g = placed({0, 0, 100, 100});
    runAction(g.get(), RepeatForever(FadeOutDownTiles(1, {2, 2})));
    frames(15, 0.1f);
    EXPECT_EQ(numberOfRunningActions(g.get()), 1u);
    // 15 steps of 0.1 s are one full turn and half of the next, so progress starts again and reads
    // 0.5, not 1.5.
    EXPECT_NEAR(g->record().progress, 0.5, 1e-3);
    Ref<Node> plain = Node::create();
    scene->addChild(plain.get());
    runAction(plain.get(), Waves(1, {2, 2}, 1, 5, true, true));
    frames(11, 0.1f);
    // On a node without a grid the action still runs out its second and ends.
    EXPECT_EQ(numberOfRunningActions(plain.get()), 0u);
}

TEST_F(GridNodes, BonesShowOneDisplayThatCanBeSwapped) {
    Ref<Armature> armature = Armature::create();
    Ref<Sprite> first = Sprite::create();
    Bone* bone = armature->addBone("Layer1", first.get());
    EXPECT_EQ(armature->getBone("Layer1"), bone);
    EXPECT_EQ(armature->getBone("Layer2"), nullptr);
    EXPECT_EQ(bone->getDisplayRenderNode(), first.get());
    EXPECT_EQ(first->getParent(), bone);
    Ref<Sprite> second = Sprite::create();
    bone->changeDisplay(second.get());
    EXPECT_EQ(bone->getDisplayRenderNode(), second.get());
    // The swap takes the old display off the bone. The test's own reference keeps it alive, so its
    // parent can still be asked for.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), bone);
    bone->changeDisplay(nullptr);
    EXPECT_EQ(bone->getDisplayRenderNode(), nullptr);
}

}  // namespace
