// Widgets: touch dispatch and hit testing, callbacks that remove their own screen, missing
// images, clones, the edit box, labels, the digit atlas and progress widgets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/debug/TreeDump.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RadialProgress.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "support/EngineFixture.h"
#include "support/ImageHeaders.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

using testsupport::pngHeader;

// Adds a resource folder with small images to the engine fixture. The images are headers without
// pixel data, so the tests can use them for their sizes, which are known exactly.
class WidgetTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = fs::temp_directory_path() /
               ("widget-test-" + std::to_string(getpid()) + "-" + testName());
        fs::create_directories(dir_ / "ui");
        // digits.png is 230 wide, which is ten cells of 23 pixels, one for each digit.
        for (auto [name, w, h] : {std::tuple{"icon.png", 48u, 32u},
                                  {"icon_down.png", 48u, 32u},
                                  {"panel.png", 30u, 30u},
                                  {"digits.png", 230u, 27u}}) {
            std::ofstream(dir_ / "ui" / name, std::ios::binary) << pngHeader(w, h);
        }
        previousRoot_ = files().resourceRoot();
        files().setResourceRoot(dir_.string());
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the old root comes back before the folder is deleted, and the
        // base fixture goes last.
        files().setResourceRoot(previousRoot_);
        fs::remove_all(dir_);
        EngineFixture::TearDown();
    }
    static std::string testName() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    // A file name not used before in this process, so the cache's once-per-path log is fresh.
    static std::string missing(const std::string& what) {
        // Static, so the number keeps rising across all tests in the process and no two calls give
        // the same name.
        static int serial = 0;
        return "ui/missing-" + what + "-" + std::to_string(++serial) + ".png";
    }
    // A button without any image: it draws nothing, and its content size alone makes it touchable.
    static Ref<Button> button(Size size) {
        Ref<Button> b = Button::create();
        b->setContentSize(size);
        return b;
    }

    fs::path dir_;
    std::string previousRoot_;
};

TEST_F(WidgetTest, TheTopmostWidgetThatCanTakeTheTouchGetsIt) {
    // The order from back to front is bottom, then holder with top inside it, then dim. A plain
    // layout does not take touches, so dim covers both buttons without getting in the way until a
    // row turns its touch on.
    struct Tree {
        Ref<Layout> screen, holder, dim;
        Ref<Button> bottom, top;
    };
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
        std::vector<std::string> reached;
    };
    // Each row changes one thing and names who hears of the tap, in order. In "top clipped away"
    // the holder shrinks to 50 x 50, so the tap at (75, 75) misses it although it still lies
    // within the 100 x 100 button.
    const Case cases[] = {
        {"all on", [](Tree&) {}, {"top"}},
        {"top hidden", [](Tree& t) { t.top->setVisible(false); }, {"bottom"}},
        {"an ancestor of top hidden", [](Tree& t) { t.holder->setVisible(false); }, {"bottom"}},
        {"top touch off", [](Tree& t) { t.top->setTouchEnabled(false); }, {"bottom"}},
        {"top disabled", [](Tree& t) { t.top->setEnabled(false); }, {"bottom"}},
        {"top clipped away", [](Tree& t) { t.holder->setContentSize(Size(50, 50)); }, {"bottom"}},
        {"top scaled to nothing", [](Tree& t) { t.top->setScale(0); }, {"bottom"}},
        {"top lets touches through",
         [](Tree& t) { t.top->setSwallowTouches(false); },
         {"top", "bottom"}},
        {"both hidden",
         [](Tree& t) {
             t.top->setVisible(false);
             t.bottom->setVisible(false);
         },
         {}},
        {"a touchable layer over both swallows",
         [](Tree& t) { t.dim->setTouchEnabled(true); },
         {"dim"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> reached;
        auto record = [&reached](const std::string& name) {
            // The name is copied because the parameter is gone by the time the callback runs. The
            // list is taken by reference and outlives the tap.
            return [&reached, name](Widget*, int phase) {
                // Counting only the end of a touch gives one entry per widget and tap.
                if (phase == kTouchEnded) reached.push_back(name);
            };
        };
        Tree t{Layout::create(Size(400, 400)), Layout::create(Size(400, 400)),
               Layout::create(Size(400, 400)), button(Size(100, 100)), button(Size(100, 100))};
        // Clipping is on in every row, but it has no effect at 400 x 400. Only the row that
        // shrinks the holder depends on it.
        t.holder->setClippingEnabled(true);
        t.screen->addChild(t.bottom.get(), 1);
        t.screen->addChild(t.holder.get(), 2);
        t.holder->addChild(t.top.get());
        t.screen->addChild(t.dim.get(), 3);
        t.bottom->addTouchEventListener(record("bottom"));
        t.top->addTouchEventListener(record("top"));
        t.dim->addTouchEventListener(record("dim"));
        scene->addChild(t.screen.get());
        c.change(t);

        input().tap({75, 75});
        EXPECT_EQ(reached, c.reached) << c.name;
        // Takes the row's tree out of the scene, so that it cannot catch the next row's tap and
        // report into a list that no longer exists.
        t.screen->removeFromParent();
    }
}

TEST_F(WidgetTest, PhasesAndHighlightFollowTheTouchAndReleaseOutsideCancels) {
    Ref<Button> b = button(Size(100, 100));
    // The button now covers 100 to 200 on both axes: (150, 150) and (160, 160) are inside, (50,
    // 50) and (300, 300) outside.
    b->setPosition(100, 100);
    scene->addChild(b.get());
    std::vector<int> phases;
    b->addTouchEventListener([&](Widget*, int phase) { phases.push_back(phase); });

    input().touchBegan(0, {150, 150});
    EXPECT_TRUE(b->isHighlighted());
    input().touchMoved(0, {160, 160});
    input().touchEnded(0, {160, 160});
    EXPECT_EQ(phases, (std::vector<int>{kTouchBegan, kTouchMoved, kTouchEnded}));
    EXPECT_FALSE(b->isHighlighted());

    phases.clear();
    input().touchBegan(0, {150, 150});
    // The button keeps the touch after the finger leaves it: it still gets the move, and only the
    // highlight goes off until the finger comes back.
    input().touchMoved(0, {300, 300});
    EXPECT_FALSE(b->isHighlighted());
    input().touchMoved(0, {150, 150});
    EXPECT_TRUE(b->isHighlighted());
    // The point of release decides, not the last move. The finger was inside and highlighted at
    // the last move, yet ending at (300, 300) reports cancelled.
    input().touchEnded(0, {300, 300});
    EXPECT_EQ(phases, (std::vector<int>{kTouchBegan, kTouchMoved, kTouchMoved, kTouchCancelled}));

    // A touch that starts outside never reaches it; a system cancel reports cancelled.
    phases.clear();
    input().tap({50, 50});
    input().touchBegan(0, {150, 150});
    input().touchCancelled(0, {150, 150});
    EXPECT_EQ(phases, (std::vector<int>{kTouchBegan, kTouchCancelled}));
}

TEST_F(WidgetTest, AButtonTakenOffScreenDuringAPressReportsCancelledAndWorksAgainLater) {
    Ref<Button> b = button(Size(100, 100));
    scene->addChild(b.get());
    std::vector<int> phases;
    b->addTouchEventListener([&](Widget*, int phase) { phases.push_back(phase); });
    input().touchBegan(0, {50, 50});
    b->removeFromParent();  // its screen closed while the finger is down
    input().touchMoved(0, {51, 51});
    input().touchEnded(0, {51, 51});
    // One cancel stands for everything after the removal: neither the move nor the end reaches the
    // button. The local reference keeps the object alive throughout.
    EXPECT_EQ(phases, (std::vector<int>{kTouchBegan, kTouchCancelled}));
    EXPECT_FALSE(b->isPressed());
    phases.clear();
    scene->addChild(b.get());
    input().tap({50, 50});
    // The interrupted press must leave nothing behind, or the button would not start a fresh touch
    // after being added again.
    EXPECT_EQ(phases, (std::vector<int>{kTouchBegan, kTouchEnded}));
}

TEST_F(WidgetTest, ACloseButtonCanRemoveItselfAndItsScreenFromItsCallback) {
    // The count is compared again at the end, which would show a node that the callback left alive
    // through a reference cycle.
    size_t before = liveNodeCount();
    Ref<Layout> screen = Layout::create(Size(960, 640));
    Ref<Button> close = button(Size(60, 60));
    close->setPosition(900, 580);
    screen->addChild(close.get());
    scene->addChild(screen.get());
    // Handles tell whether a node still exists without keeping it alive, so they can be asked
    // after both are destroyed.
    NodeHandle screenHandle(screen.get()), closeHandle(close.get());
    int calls = 0;
    close->addTouchEventListener([&](Widget* sender, int phase) {
        if (phase != kTouchEnded) return;
        ++calls;
        // The parent is fetched while the sender is still attached to it, then both are detached
        // from inside the sender's own callback.
        Node* owner = sender->getParent();
        sender->removeFromParent();
        owner->removeFromParent();
        // Still alive until the callback returns.
        EXPECT_FALSE(sender->isHighlighted());
        EXPECT_EQ(sender->getTag(), -1);
    });
    // The local references must go before the tap. With them in place the nodes would outlive the
    // callback and the handles would still report them alive.
    screen.reset();  // only the tree holds them now
    close.reset();

    // Inside the close button, which covers 900 to 960 by 580 to 640.
    input().tap({920, 600});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(screenHandle.alive());
    EXPECT_FALSE(closeHandle.alive());
    EXPECT_EQ(liveNodeCount(), before);
    input().tap({920, 600});  // nothing is there any more
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, AThrowingCallbackIsReportedAndTheTouchGoesOn) {
    std::vector<std::string> errors;
    setErrorHandler(
        [&](const std::string& message, const std::string&) { errors.push_back(message); });
    Ref<Button> b = button(Size(50, 50));
    scene->addChild(b.get());
    std::vector<int> phases;
    b->addTouchEventListener([&](Widget*, int phase) {
        phases.push_back(phase);
        // Throwing at the start of the touch is the hard case, since the button must still take
        // hold of the touch for its end to arrive.
        if (phase == kTouchBegan) throw std::runtime_error("broken handler");
    });
    input().tap({10, 10});
    // The end follows the failed start as usual, and the one exception makes one report.
    EXPECT_EQ(phases, (std::vector<int>{kTouchBegan, kTouchEnded}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken handler"), std::string::npos);
}

TEST_F(WidgetTest, WidgetsFromMissingImagesArePlaceholdersOfTheirSize) {
    testsupport::LogCapture log;
    const std::string gone = missing("art");
    struct Case {
        const char* name;
        std::function<Ref<Widget>()> make;
        Size size;
    };
    // The size is the one set by the caller, before or after the load. Without one it is a
    // default, 64 x 64 for an image and 100 x 40 for a button. The atlas needs no picture to know
    // its size: 3 characters of 23 x 27 make 69 x 27.
    const Case cases[] = {
        {"image, default size", [&] { return Ref<Widget>(ImageView::create(gone)); }, {64, 64}},
        {"image, size set first",
         [&] {
             Ref<ImageView> v = ImageView::create();
             v->setContentSize(Size(120, 30));
             v->loadTexture(gone);
             return Ref<Widget>(v);
         },
         {120, 30}},
        {"image, size set after",
         [&] {
             Ref<ImageView> v = ImageView::create(gone);
             v->setContentSize(Size(96, 64));
             return Ref<Widget>(v);
         },
         {96, 64}},
        {"button, default size",
         [&] { return Ref<Widget>(Button::create(gone, gone)); },
         {100, 40}},
        {"button, size set",
         [&] {
             Ref<Button> b = Button::create(gone);
             b->setContentSize(Size(200, 60));
             return Ref<Widget>(b);
         },
         {200, 60}},
        {"digit atlas",
         [&] { return Ref<Widget>(TextAtlas::create("123", gone, 23, 27, "0")); },
         {69, 27}},
        {"layout background",
         [&] {
             Ref<Layout> l = Layout::create(Size(300, 200));
             l->setBackGroundImage(gone);
             return Ref<Widget>(l);
         },
         {300, 200}},
        {"edit box background",
         [&] { return Ref<Widget>(EditBox::create(Size(200, 50), gone)); },
         {200, 50}},
    };
    for (const auto& c : cases) {
        Ref<Widget> w = c.make();
        ASSERT_TRUE(w) << c.name;
        EXPECT_TRUE(w->isPlaceholder()) << c.name;
        EXPECT_EQ(w->getContentSize(), c.size) << c.name;
        // The renderer draws the labelled box over the whole widget.
        if (auto* image = dynamic_cast<Sprite*>(w->getVirtualRenderer())) {
            EXPECT_TRUE(image->isPlaceholder()) << c.name;
            EXPECT_EQ(image->getFile(), gone) << c.name;
            EXPECT_EQ(image->getContentSize(), c.size) << c.name;
        }
    }
    // All rows ask for the same missing file, and the failure is still logged just once.
    EXPECT_EQ(log.count(gone), 1);
    // A plain sprite from the same file is nothing at all.
    EXPECT_FALSE(Sprite::create(gone));
}

TEST_F(WidgetTest, ImagesAndButtonsTakeTheirPictureSizeUnlessASizeIsSet) {
    Ref<ImageView> v = ImageView::create("ui/icon.png");
    EXPECT_FALSE(v->isPlaceholder());
    EXPECT_EQ(v->getContentSize(), Size(48, 32));
    // Setting a size fixes it: the 30 x 30 picture loaded next is stretched to 96 x 64 instead of
    // resizing the widget.
    v->setContentSize(Size(96, 64));
    v->loadTexture("ui/panel.png");
    EXPECT_EQ(v->getContentSize(), Size(96, 64));
    EXPECT_EQ(v->getVirtualRenderer()->getContentSize(), Size(96, 64));  // stretched
    // Gives up the fixed size, so the widget goes back to the size of its current picture.
    v->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(v->getContentSize(), Size(30, 30));

    Ref<Button> b = Button::create("ui/icon.png", "ui/icon_down.png");
    EXPECT_TRUE(b->isTouchEnabled());
    EXPECT_EQ(b->getContentSize(), Size(48, 32));
    scene->addChild(b.get());
    EXPECT_EQ(b->getVirtualRenderer()->getFile(), "ui/icon.png");
    input().touchBegan(0, {10, 10});
    // Pressing swaps the picture and not just a flag. The touch ends before the disabled state is
    // checked, so that the pressed picture cannot be what shows then.
    EXPECT_EQ(b->getVirtualRenderer()->getFile(), "ui/icon_down.png");
    input().touchEnded(0, {10, 10});
    b->setEnabled(false);  // no disabled image: the normal one shows
    EXPECT_EQ(b->getVirtualRenderer()->getFile(), "ui/icon.png");

    // A transparent button of a given size, the hit area of a link: nothing to draw.
    Ref<Button> link = button(Size(80, 20));
    EXPECT_TRUE(link->renderers().empty());
    EXPECT_FALSE(link->isPlaceholder());
    link->setTitleText("link");
    // The title is the only thing drawn, and it leaves the size of the hit area as it was set.
    EXPECT_EQ(link->renderers().size(), 1u);
    EXPECT_EQ(link->getContentSize(), Size(80, 20));
}

TEST_F(WidgetTest, CloneCopiesPropertiesAndChildrenButNoCallbacks) {
    Ref<Layout> row = Layout::create(Size(200, 80));
    row->setName("row");
    row->setTag(7);
    row->setBackGroundImage("ui/panel.png");
    row->setBackGroundImageScale9Enabled(true);
    Ref<Button> b = Button::create("ui/icon.png");
    b->setTag(11);
    b->setPosition(150, 40);
    b->setTitleText("Go");
    int originalTaps = 0;
    b->addTouchEventListener([&](Widget*, int phase) { originalTaps += phase == kTouchEnded; });
    row->addChild(b.get());
    Ref<Text> label = Text::create("名字", "Arial", 22);
    label->setTag(12);
    label->setTextColor({246, 208, 162, 255});
    row->addChild(label.get());
    Ref<ImageView> icon = ImageView::create("ui/icon.png");
    icon->setOpacity(100);
    icon->setColor({255, 0, 0});
    row->addChild(icon.get(), -1);

    Ref<Node> copy = row->clone();
    // Comparing the dumps covers names, tags, positions, opacity and child order in one step,
    // including the icon that was added last but is drawn first. The checks that follow are on the
    // copied widgets themselves.
    EXPECT_EQ(dumpTree(copy.get()), dumpTree(row.get()));
    auto* copiedButton = static_cast<Button*>(copy->getChildByTag(11));
    ASSERT_TRUE(copiedButton);
    EXPECT_TRUE(copiedButton->isTouchEnabled());
    // Being touchable is a property and is copied. The callback is not, so a copied row cannot
    // trigger the action of its template.
    EXPECT_FALSE(copiedButton->hasTouchEventListener());
    EXPECT_EQ(static_cast<Text*>(copy->getChildByTag(12))->getTextColor(),
              (Color4B{246, 208, 162, 255}));
    EXPECT_TRUE(static_cast<Layout*>(copy.get())->isBackGroundImageScale9Enabled());
    // Renderers are copies, not shared.
    copiedButton->setTitleText("Stop");
    EXPECT_EQ(b->getTitleText(), "Go");

    // The copy has a listener of its own: it takes touches once its caller binds a callback.
    scene->addChild(copy.get());
    // The point lies in the copied button, which covers 150 to 198 by 40 to 72. With no callback
    // bound yet this tap has no effect, which is why the count below is 1 and not 2.
    input().tap({160, 50});
    int copyTaps = 0;
    copiedButton->addTouchEventListener(
        [&](Widget*, int phase) { copyTaps += phase == kTouchEnded; });
    input().tap({160, 50});
    EXPECT_EQ(copyTaps, 1);
    EXPECT_EQ(originalTaps, 0);
}

TEST_F(WidgetTest, EditBoxCountsItsMaximumInCharacters) {
    struct Case {
        const char* name;
        int maxLength;
        std::vector<std::string> typed;
        int backspaces;
        std::string text;
    };
    // In the first row "中文ab" fills the limit with 4 characters, though it has 8 bytes, so "cd" is
    // dropped. In the second, three backspaces take "b", "a" and the three bytes of "文". In the
    // last, the newline drops both the rest of its own input and the "ef" typed later.
    const Case cases[] = {
        {"stops at the maximum", 4, {"中文ab", "cd"}, 0, "中文ab"},
        {"backspace takes one character", 4, {"中文ab"}, 3, "中"},
        {"backspace on empty text", 4, {}, 2, ""},
        {"no limit", 0, {"中文", "abc"}, 0, "中文abc"},
        {"a newline ends the editing", 8, {"ab\ncd", "ef"}, 0, "ab"},
    };
    for (const auto& c : cases) {
        Ref<EditBox> box = EditBox::create(Size(200, 50), "ui/panel.png");
        box->setMaxLength(c.maxLength);
        scene->addChild(box.get());
        // Text typed while no box has the focus must not reach this one. The tap below gives it
        // the focus.
        input().injectText("before focus");
        EXPECT_EQ(box->getText(), "") << c.name;
        input().tap({100, 25});
        EXPECT_TRUE(box->isEditing()) << c.name;
        for (const auto& t : c.typed) input().injectText(t);
        for (int i = 0; i < c.backspaces; ++i) input().injectBackspace();
        EXPECT_EQ(box->getText(), c.text) << c.name;
        // The next row's box sits at the same place and must be the one that gets the tap.
        box->removeFromParent();
    }
}

TEST_F(WidgetTest, EditBoxReportsItsEditsAndCutsSetText) {
    Ref<EditBox> box = EditBox::create(Size(200, 50), "ui/panel.png");
    box->setPlaceHolder("InputYourAccount");
    box->setMaxLength(3);
    // The placeholder shows in full: the limit of 3 applies to the text and not to it.
    EXPECT_EQ(box->displayText(), "InputYourAccount");
    box->setText("1234");
    EXPECT_EQ(box->getText(), "123");
    box->setPasswordMode(true);
    // Three dots of three bytes each, one for each character of "123".
    EXPECT_EQ(box->displayText(), "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F");
    box->setText("");

    std::vector<EditBox::EditEvent> events;
    // Bound only after the calls to setText, so the list holds nothing but what comes from the
    // touch and the keys.
    box->setEditCallback([&](EditBox*, EditBox::EditEvent e) { events.push_back(e); });
    scene->addChild(box.get());
    input().tap({10, 10});
    input().injectText("ab");
    input().injectBackspace();
    input().injectText("\n");
    EXPECT_FALSE(box->isEditing());
    using E = EditBox::EditEvent;
    // Events follow the input and not the characters: "ab" arrives as one change and the backspace
    // as another. The newline gives Return and then Ended, without a change, and is not added to
    // the text.
    EXPECT_EQ(events, (std::vector<E>{E::Began, E::Changed, E::Changed, E::Return, E::Ended}));
    EXPECT_EQ(box->getText(), "a");
}

TEST_F(WidgetTest, TextMeasuresItsStringAndWrapsInItsArea) {
    // On a machine without the system font the widths below would be 0 and the comparisons would
    // say nothing about wrapping.
    if (fonts().defaultFontPath().empty()) GTEST_SKIP() << "no font to measure with";
    Ref<Text> empty = Text::create("", "Arial", 1);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    EXPECT_TRUE(empty->lines().empty());

    Ref<Text> t = Text::create("Hello", "Arial", 22);
    TextExtent e = fonts().measure("Arial", 22, "Hello");
    EXPECT_GT(e.width, 0);
    // Without a fixed area the widget is exactly as large as the font measures its string.
    EXPECT_EQ(t->getContentSize(), Size(e.width, e.height));
    t->setString("两行\n文字");
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"两行", "文字"}));
    EXPECT_FLOAT_EQ(t->getContentSize().height, 2 * t->lineHeight());

    // A fixed area: the size is the area, lines break before passing its width.
    Ref<Text> area = Text::create("", "res/font/msyh.ttf", 20);
    area->setTextAreaSize(Size(100, 0));
    area->setString("这是一段比一百像素宽得多的文字");
    EXPECT_EQ(area->getContentSize().width, 100);
    ASSERT_GT(area->lines().size(), 1u);
    // The text has no spaces, so lines must break between characters. Each is measured on its own
    // to show that none passes the 100 pixels.
    for (const auto& line : area->lines()) {
        EXPECT_LE(fonts().measure("res/font/msyh.ttf", 20, line).width, 100) << line;
    }
    area->setTextHorizontalAlignment(TextHAlignment::Right);
    float lastWidth = fonts().measure("res/font/msyh.ttf", 20, area->lines().back()).width;
    // Right alignment moves a line by the width it leaves free, so its right edge falls on 100.
    EXPECT_FLOAT_EQ(area->lineOrigin(area->lines().size() - 1).x, 100 - lastWidth);
}

TEST_F(WidgetTest, TextAtlasCellsComeFromItsCharacterMap) {
    // The last argument is the character of the first cell, and the others follow in character
    // order. "/" comes just before "0" and so has no cell.
    Ref<TextAtlas> a = TextAtlas::create("09/1", "ui/digits.png", 23, 27, "0");
    EXPECT_FALSE(a->isPlaceholder());
    // The character without a cell still takes up its place: 4 x 23 = 92.
    EXPECT_EQ(a->getContentSize(), Size(92, 27));
    auto glyphs = a->glyphs();
    ASSERT_EQ(glyphs.size(), 3u);  // '/' is not in the map: its cell stays empty
    EXPECT_EQ(glyphs[0].source, Rect(0, 0, 23, 27));
    // "9" is nine cells from "0", so its source starts at 9 x 23 = 207.
    EXPECT_EQ(glyphs[1].source, Rect(207, 0, 23, 27));
    EXPECT_EQ(glyphs[2].source, Rect(23, 0, 23, 27));
    // The "1" is the third glyph but the fourth character, so it is drawn at 3 x 23 = 69, leaving
    // a gap for the "/".
    EXPECT_EQ(glyphs[2].origin, Vec2(69, 0));
    a->setString("12345");
    EXPECT_EQ(a->getContentSize(), Size(115, 27));
}

TEST_F(WidgetTest, ProgressWidgetsClampAndAnimate) {
    Ref<LoadingBar> bar = LoadingBar::create("ui/icon.png", 50);
    EXPECT_EQ(bar->getContentSize(), Size(48, 32));
    // Half of the 48 pixels: the bar cuts the picture to 24 instead of squeezing the whole of it
    // into that width.
    EXPECT_EQ(bar->getVirtualRenderer()->getContentSize(), Size(24, 32));
    EXPECT_EQ(bar->getVirtualRenderer()->getTextureRect(), Rect(0, 0, 24, 32));
    bar->setDirection(LoadingBar::Direction::Right);
    // Filling from the right shows the right end of the picture, so the cut starts at 48 - 24 =
    // 24.
    EXPECT_EQ(bar->getVirtualRenderer()->getTextureRect(), Rect(24, 0, 24, 32));
    // NaN fails every comparison, so a plain clamp could let it through; it has to end up as 0. As
    // the last value it also leaves the bar at 0, where the animation below starts.
    for (auto [in, out] : {std::pair{150.0f, 100.0f}, {-3.0f, 0.0f}, {NAN, 0.0f}}) {
        bar->setPercent(in);
        EXPECT_EQ(bar->getPercent(), out) << in;
    }

    Ref<RadialProgress> cd = RadialProgress::create(Sprite::create("ui/panel.png"));
    EXPECT_EQ(cd->getContentSize(), Size(30, 30));
    scene->addChild(cd.get());
    scene->addChild(bar.get());
    runAction(cd.get(), ProgressFromTo(1.0f, 0, 100));
    runAction(bar.get(), ProgressTo(1.0f, 40));
    // Half of the one second: 50 of 0 to 100, and 20 on the way from 0 to 40. The tolerance allows
    // for rounding in the frame times.
    frames(30, 1.0f / 60);
    EXPECT_NEAR(cd->getPercentage(), 50, 0.5);
    EXPECT_NEAR(bar->getPercent(), 20, 0.5);
    // One frame more than the second needs, so that rounding in the sum of the steps cannot leave
    // the actions just short. The end values can then be compared exactly.
    frames(31, 1.0f / 60);
    EXPECT_EQ(cd->getPercentage(), 100);
    EXPECT_FLOAT_EQ(cd->sweepDegrees(), 360);
    EXPECT_EQ(bar->getPercent(), 40);
}

}  // namespace
