// The rune page: the holes in their four looks, the animations of 2-35, the switches and their
// hint, the rune word list, the attribute panel, the rune bag with its info panels.
#include <gtest/gtest.h>

#include <algorithm>

#include "RuneFixture.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/BagCell.h"
#include "client/support/TapWidget.h"
#include "engine/action/Action.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace testsupport;
using namespace client;

namespace {

// Drives the rune page through the rune manager and the 2-35 state, then checks the widget tree
// that results. Each test calls runes() first, since 2-35 has no handler before the manager
// exists, then feeds the state (with the bag where it matters) and selects a word. From there the
// helpers find nodes by tag below pageRoot(), read picture file names, and tell a grey look by its
// shader program. What taps send is read back from the fake socket through inlays().
class RuneScreens : public RuneFixture {
protected:
    void SetUp() override {
        RuneFixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so an absent animation shows up
        // as one failure here and not as puzzling ones in the checks that look for animation
        // nodes.
        ASSERT_TRUE(require("res/NewEffect/Effect_LL_Ani_3"));
    }
    // A null node counts as not grey, so an EXPECT_FALSE on this result proves something only when
    // the node is known to exist. That is why the cells are asserted before their looks are
    // compared.
    static bool greyed(engine::Node* node) {
        return node && lookTarget(node)->getShaderProgram() == ShaderControl(ShaderKey::HD);
    }
    // Holes count from 1: hole n carries the base tag plus n, while the base tag itself belongs to
    // their common parent. Passing 0 would therefore return the parent and not a hole.
    static engine::Node* hole(int n) { return FindWidByTagEx(pageRoot(), kRunePageHolesTag + n); }
    static engine::Node* holesParent() { return FindWidByTagEx(pageRoot(), kRunePageHolesTag); }
    // The pictures under a node, by file name without the folder.
    static std::vector<std::string> pictures(const engine::Node* node) {
        std::vector<std::string> out;
        if (!node) return out;
        if (const auto* img = dynamic_cast<const engine::ImageView*>(node)) {
            const std::string& f = img->getFile();
            // For a name without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole
            // name is kept. With a folder, "a/b.png" becomes "b.png".
            out.push_back(f.substr(f.rfind('/') + 1));
        }
        // The walk is depth first and keeps duplicates. Tests that count how often a picture
        // occurs, or that expect exactly one, depend on nothing being merged here.
        for (const auto& c : node->getChildren()) {
            for (std::string& p : pictures(c.get())) out.push_back(std::move(p));
        }
        return out;
    }
    static bool has(const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }
    // The fallback text turns a missing or wrongly typed label into a readable mismatch in
    // EXPECT_EQ, where a null dereference would end the whole run.
    static std::string text(int tag) {
        auto* t = dynamic_cast<engine::Text*>(FindWidByTagEx(pageRoot(), tag));
        return t ? t->getString() : "(none)";
    }
};

TEST_F(RuneScreens, HolesShowTheirFourLooksAndThePageItsMarkAndSwitches) {
    runes();
    // A single rune 5 in the bag sets the holes of word 3 apart: hole 1 is filled by the state,
    // hole 3 wants rune 5 and can take it, hole 4 wants a rune the bag lacks, and hole 5 is
    // closed.
    bag({{kRune5, 1}});
    state(3, {kRune2, 0, 0, 0, 0, 0});
    runes().on_sel_rune_words(3);
    ASSERT_TRUE(pageRoot());
    frames(2);
    EXPECT_EQ(text(kRunePageTitleLabelTag), "天罡");
    EXPECT_TRUE(FindWidByTagEx(pageRoot(), kRunePageCurrentTag)->isVisible());
    EXPECT_FALSE(FindWidByTagEx(pageRoot(), kRunePageActivatedTag)->isVisible());
    EXPECT_FALSE(FindWidByTagEx(pageRoot(), kRunePageLockedTag)->isVisible());

    const auto inlaid = pictures(hole(1));
    EXPECT_FALSE(has(inlaid, "tianjia.png"));
    const auto canInlay = pictures(hole(3));
    EXPECT_TRUE(has(canInlay, "tianjia.png"));
    EXPECT_TRUE(has(canInlay, "word_kexiangqian.png"));
    const auto missing = pictures(hole(4));
    EXPECT_TRUE(has(missing, "word_weixianqgian.png"));
    EXPECT_TRUE(has(pictures(hole(5)), "FW_NO.png"));
    EXPECT_EQ(pictures(hole(5)).size(), 1u) << "the closed image only";

    // The missing rune's icon, its item picture and its plus sign are grey, the can-inlay
    // hole's are not; a tap on the can-inlay icon sends its rune.
    auto cellIn = [](engine::Node* h) -> CBagCell* {
        // Only direct children of "content" are searched. A missing hole, a missing content node
        // or one without a cell all end in null, which the assertion below catches before any cell
        // is used.
        engine::Node* c = h ? h->getChildByName("content") : nullptr;
        if (!c) return nullptr;
        for (const auto& child : c->getChildren()) {
            if (auto* cell = dynamic_cast<CBagCell*>(child.get())) return cell;
        }
        return nullptr;
    };
    CBagCell* grey = cellIn(hole(4));
    CBagCell* normal = cellIn(hole(3));
    ASSERT_TRUE(grey && normal);
    EXPECT_TRUE(greyed(grey));
    EXPECT_TRUE(greyed(grey->icon()));
    EXPECT_FALSE(greyed(normal->icon()));
    engine::Node* content = hole(3)->getChildByName("content");
    ASSERT_TRUE(content);
    // Clearing the socket first leaves only the requests of the taps below for inlays() to report.
    socket.clear();
    // Every touchable child is tapped, not just the icon. As exactly one request is expected, a
    // second child that also sent an inlay would fail the comparison.
    for (const auto& c : content->getChildren()) {
        auto* w = dynamic_cast<engine::Widget*>(c.get());
        if (w && w->isTouchEnabled()) tapNode(w);
    }
    EXPECT_EQ(inlays(), (std::vector<int>{static_cast<int>(kRune5)}));

    auto* prev = dynamic_cast<engine::Widget*>(FindWidByTagEx(pageRoot(), kRunePagePrevTag));
    auto* next = dynamic_cast<engine::Widget*>(FindWidByTagEx(pageRoot(), kRunePageNextTag));
    EXPECT_TRUE(prev->isTouchEnabled());
    EXPECT_TRUE(next->isTouchEnabled()) << "one word past the current one can be viewed";
    tapWidget(pageRoot(), kRunePageNextTag);
    EXPECT_EQ(runes().cur_sel_index, 4);
    EXPECT_TRUE(FindWidByTagEx(pageRoot(), kRunePageLockedTag)->isVisible());
    EXPECT_FALSE(next->isTouchEnabled()) << "no further than one past the current word";
    EXPECT_TRUE(greyed(next));
    // Word 1 has no word before it, so the previous switch goes off. As 1 lies below the current
    // word 3, the page is marked activated, which completes the three marks after current (3) and
    // locked (4).
    runes().on_sel_rune_words(1);
    EXPECT_FALSE(prev->isTouchEnabled());
    EXPECT_TRUE(FindWidByTagEx(pageRoot(), kRunePageActivatedTag)->isVisible());
}

TEST_F(RuneScreens, A2_35AnimatesNewlyInlaidHolesAndAnActivationShakesTheNextSwitch) {
    runes();
    bag({{kRune2, 2}, {kRune5, 1}, {kRune6, 1}});
    // This state is the baseline: hole 1 is already filled when the page is built. The next 2-35
    // is compared with it, so only holes 2 and 3 count as new.
    state(3, {kRune2, 0, 0, 0, 0, 0});
    runes().on_sel_rune_words(3);
    state(3, {kRune2, kRune2, kRune5, 0, 0, 0});
    EXPECT_FALSE(holesParent()->getChildByTag(kRuneActivateAnimTag + 1)) << "hole 1 was inlaid before";
    EXPECT_TRUE(holesParent()->getChildByTag(kRuneActivateAnimTag + 2));
    EXPECT_TRUE(holesParent()->getChildByTag(kRuneActivateAnimTag + 3));
    // The bare tag belongs to the activation animation, and the tag plus n to hole n. Filling
    // holes while the current word stays 3 must not start the activation one.
    EXPECT_FALSE(holesParent()->getChildByTag(kRuneActivateAnimTag));

    engine::Node* next = FindWidByTagEx(pageRoot(), kRunePageNextTag);
    // The resting position is taken before the activation, because it serves twice: to prove that
    // the switch moves and, later, that it returns to exactly this place.
    const float x = next->getPosition().x;
    // The current word going from 3 to 4 is what counts as an activation. The six zeros are the
    // holes of word 4, while the page still views word 3.
    state(4, {0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(holesParent()->getChildByTag(kRuneActivateAnimTag)) << "the activation animation";
    EXPECT_EQ(text(kRunePageTitleLabelTag), "天罡") << "the title waits for the next full refresh";
    // Actions move a node only as frames pass, so the position is sampled after some have run.
    frames(30);
    EXPECT_NE(next->getPosition().x, x) << "the next switch shakes";
    // The list switches without removing the animations; the buttons remove them.
    runes().rune_words_layer->on_click_rune_words_btn();
    ASSERT_TRUE(runes().rune_words_layer->list_view_rune_words);
    runes().rune_words_layer->list_view_rune_words->on_click_list_item(4);
    EXPECT_FALSE(runes().rune_words_layer->list_view_rune_words) << "a full refresh closes the list";
    EXPECT_TRUE(holesParent()->getChildByTag(kRuneActivateAnimTag));
    tapWidget(pageRoot(), kRunePageNextTag);
    EXPECT_EQ(next->getPosition().x, x) << "the tap puts the switch back";
    // Resetting the position alone would not be enough: an action still running would move the
    // switch again on the next frame.
    EXPECT_EQ(engine::numberOfRunningActions(next), 0u);
    // The list selected word 4, so this tap leads to 5, which is again one past the current word.
    EXPECT_EQ(runes().cur_sel_index, 5);
    EXPECT_FALSE(holesParent()->getChildByTag(kRuneActivateAnimTag));
    EXPECT_FALSE(holesParent()->getChildByTag(kRuneActivateAnimTag + 2));
}

TEST_F(RuneScreens, TheListReachesOnePastTheCurrentWordGreyMarksAndFramesItsEntries) {
    runes();
    // With word 2 current, the list ends at word 3. Viewing word 1 gives each of the three entries
    // a different role: viewed, current, and past the current one.
    state(2, {0, 0, 0, 0, 0, 0});
    runes().on_sel_rune_words(1);
    tapWidget(pageRoot(), kRunePageTitleTag);
    ASSERT_TRUE(runes().rune_words_layer->list_view_rune_words);
    auto* list = dynamic_cast<engine::ListView*>(runes().rune_words_layer->list_view_rune_words->node()->getChildByTag(1));
    ASSERT_TRUE(list);
    const std::vector<engine::Widget*> entries = list->getItems();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(has(pictures(entries[0]), "img_BJfuwentaozhuangmingkuang.png")) << "the viewed entry is framed";
    EXPECT_TRUE(has(pictures(entries[1]), "img_BJfuwentaozhuangming02.png")) << "the current entry";
    EXPECT_TRUE(has(pictures(entries[2]), "img_BJfuwentaozhuangming.3.png"));
    // The entry's background carries the look, so that it shows.
    auto background = [](engine::Widget* e) { return e->getChildren().empty() ? nullptr : e->getChildren().front().get(); };
    EXPECT_FALSE(greyed(background(entries[1])));
    EXPECT_TRUE(greyed(background(entries[2]))) << "past the current word";
    for (engine::Widget* e : entries) {
        for (const auto& c : e->getChildren()) {
            if (auto* b = dynamic_cast<engine::Button*>(c.get())) {
                EXPECT_EQ(b->getTitleFontSize(), 26);
                EXPECT_EQ(b->getTitleColor(), (engine::Color3B{255, 0, 0}));
            }
        }
    }
    tapWidget(pageRoot(), kRunePageTitleTag);
    EXPECT_FALSE(runes().rune_words_layer->list_view_rune_words) << "the title closes it again";

    // At the last word every row shows and none is grey.
    state(10, {0, 0, 0, 0, 0, 0});
    runes().rune_words_layer->on_click_rune_words_btn();
    // The first list was closed by the title tap, so its pointer must be fetched again from the
    // newly opened one.
    list = dynamic_cast<engine::ListView*>(runes().rune_words_layer->list_view_rune_words->node()->getChildByTag(1));
    // One past the current word would be 11, but the table has no such row, so the list stops at
    // 10.
    EXPECT_EQ(list->getItems().size(), 10u);
    EXPECT_FALSE(greyed(list->getItems().back()));
}

TEST_F(RuneScreens, TheAttributePanelShowsItsSectionsAndPlaceholders) {
    runes();
    state(1, {0, 0, 0, 0, 0, 0});
    runes().on_sel_rune_words(1);
    engine::ScrollView* view = runes().rune_words_layer->scroll_view_rune_attr->view();
    ASSERT_TRUE(view);
    auto shown = pictures(view);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "word_weihuodeshuxing.png"), 2) << "no runes, no totals";
    EXPECT_TRUE(has(shown, "word_fuwenzhiyuzongshuxing.png"));
    // Word 1 is still the current word, and own bonuses enter the totals only for words below the
    // current one. Its 500 is thus listed in its own section while the totals show the
    // placeholder.
    EXPECT_NE(BagScreensFixture::textOf(view).find("生命值 : +500"), std::string::npos) << "own bonus, not yet granted";

    // The zeros describe the holes of word 5. Word 4 lies below it and counts as fully inlaid, so
    // its runes give attribute lines although no filled hole was sent.
    state(5, {0, 0, 0, 0, 0, 0});
    runes().on_sel_rune_words(4);  // no own bonus: the title with no line
    view = runes().rune_words_layer->scroll_view_rune_attr->view();
    shown = pictures(view);
    EXPECT_TRUE(has(shown, "word_fuwenzhiyushuxing.png"));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "word_weihuodeshuxing.png"), 0);
    const std::string lines = BagScreensFixture::textOf(view);
    EXPECT_NE(lines.find("防御 : +12"), std::string::npos) << "the runes of an activated word";
    EXPECT_NE(lines.find("生命值 : +"), std::string::npos);
}

TEST_F(RuneScreens, TheBagCountsItsCellsAndItsInfoPanelInlaysAndComposes) {
    runes();
    bag({{kRune3, 1}, {kRune1, 4}});
    state(2, {kRune1, 0, 0, 0, 0, 0});
    runes().on_sel_rune_words(2);
    // The count is of cells, not of pieces: one rune 3 and a stack of four rune 1 are five runes
    // in two cells.
    EXPECT_EQ(text(kRunePageBagCountTag), "2/100");
    EXPECT_EQ(runes().cur_bag_show_items, (std::vector<int64_t>{kRune1, kRune3})) << "by template id";
    // Bag positions count from 1 in the sorted order, so 2 is rune 3 even though the bag was
    // filled with it first.
    runes().on_click_bag_item(2);
    ASSERT_TRUE(runes().rune_words_layer->rune_info_introduce_layer);
    // This reference is good only until the inlay tap below, which empties the pointer it was
    // taken from. Later checks go through the layer again.
    RuneInfoIntroduceLayer& info = *runes().rune_words_layer->rune_info_introduce_layer;
    // Kind 2 is the panel opened from the bag, and a tap on an inlaid hole opens kind 1.
    EXPECT_EQ(info.kind(), 2);
    EXPECT_NE(BagScreensFixture::textOf(info.panel()).find("防御+12"), std::string::npos);
    info.on_click_btn(kRuneInfoInlayTag);
    EXPECT_EQ(inlays(), (std::vector<int>{static_cast<int>(kRune3)}));
    EXPECT_FALSE(runes().rune_words_layer->rune_info_introduce_layer) << "an inlay closes the panel";

    runes().on_click_bag_item(1);
    runes().rune_words_layer->rune_info_introduce_layer->on_click_btn(kRuneInfoComposeTag);
    EXPECT_FALSE(runes().rune_words_layer->rune_info_introduce_layer) << "the compose panel replaces it";
    ASSERT_TRUE(runes().rune_words_layer->rune_compound_layer);
    EXPECT_EQ(BagScreensFixture::textOf(runes().rune_words_layer->rune_compound_layer->root()).find("破军符") !=
                  std::string::npos,
              true);
    runes().on_click_close_layer();
    EXPECT_FALSE(runes().rune_words_layer);
    // The selected word lives in the manager and not in the layer, so it outlives the page that
    // was just destroyed.
    EXPECT_EQ(runes().cur_sel_index, 2) << "kept while the page is closed";
}

// Layout "符文属性面板": the background 240 high, the icon holder at y 130.
TEST_F(RuneScreens, TheInfoPanelGrowsUpwardByItsAttributeText) {
    runes();
    state(3, {kRune2, 0, 0, 0, 0, 0});
    runes().on_sel_rune_words(3);
    // The panel is opened directly as kind 1, because no hole of this state holds rune 5 and a
    // hole tap could not bring it up.
    runes().rune_words_layer->show_rune_info_introduce(1, kRune5);
    ASSERT_TRUE(runes().rune_words_layer->rune_info_introduce_layer);
    engine::Node* panel = runes().rune_words_layer->rune_info_introduce_layer->panel();
    engine::Node* back = FindWidByTagEx(panel, kRuneInfoBackTag);
    engine::Node* icon = FindWidByTagEx(panel, kRuneInfoIconTag);
    engine::Node* close = FindWidByTagEx(panel, kRuneInfoCloseTag);
    engine::Node* attrs = back->getChildByName("attrs");
    ASSERT_TRUE(back && icon && close && attrs);
    // All shifts are measured against the layout height of 240. If the text made the background
    // 290 high, grow would be 50: the icon would go from 130 to 180, the close button from 185 to
    // 235, and the text would sit at 167.
    const float grow = back->getContentSize().height - 240;
    EXPECT_GT(grow, 30) << "two lines of red attribute text";
    EXPECT_EQ(back->getPosition().y, 200) << "the bottom stays";
    EXPECT_EQ(icon->getPosition().y, 130 + grow);
    EXPECT_EQ(close->getPosition().y - 185, grow);
    EXPECT_EQ(attrs->getPosition().y, icon->getPosition().y - 13) << "the text 13 px below the icon";
    EXPECT_EQ(attrs->getContentSize().width, 250);
    const std::string text = BagScreensFixture::textOf(attrs);
    // Rune 5 carries two attributes, and both must appear in the text that stretches the panel.
    EXPECT_NE(text.find("增加装备掉落+5"), std::string::npos);
    EXPECT_NE(text.find("增加金币掉落+5"), std::string::npos);
}

}  // namespace
