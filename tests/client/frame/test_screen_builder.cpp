// The screen builder: what LoadUI makes of a layout on visible areas of several shapes, and
// how FindWidByTag finds widgets through the tag registry, the hint, the guess and the path
// cache; the small widget tools beside them.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace client;
using engine::Node;
using engine::Ref;
using nlohmann::json;

namespace {

const std::string kFixtures = std::string(CLIENT_SOURCE_DIR) + "/tests/client/fixtures/";
const std::string kSearchWarning = "WARNING:使用原始FWD查询";

json record(int type, const std::string& name, int tag, int id, int parent,
            const json& changes = json::object()) {
    json r = {{"Type", type},     {"Name", name},      {"Tag", tag},       {"SingleID", id},
              {"Parent", parent}, {"Visible", "True"}, {"Enable", "True"}, {"ImgPathA", "a.png"},
              {"ImgPathB", ""},   {"ImgPathC", ""},    {"LayoutMode", 0},  {"ListViewMode", 0},
              {"Text", " "},      {"Width", 50},       {"Height", 40},     {"Zorder", 0},
              {"posX", 0},        {"posY", 0}};
    r.update(changes);
    return r;
}

json rootRecord() { return record(0, "Plan_Main", 1, 1, 0, {{"Width", 960}, {"Height", 640}}); }

void defineLayout(const std::string& name, std::vector<json> records, int mutex = 0, int withBg = 0,
                  int spriteCount = -1) {
    json entry = {{"Mutex", mutex},
                  {"ShowMode", 1},
                  {"StayMmr", 0},
                  {"SpriteCount", spriteCount < 0 ? static_cast<int>(records.size()) : spriteCount},
                  {"WithBg", withBg},
                  {"Sprite", records}};
    ASSERT_EQ(loadLayoutText(json{{name, entry}}.dump(), "test.json"), 1);
}

engine::Vec2 worldPosition(Node* n) {
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

class ScreenBuilderTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        clearLayoutTable();
        resetScreenBuilder();
        setVisible(960, 640);
    }
    void TearDown() override {
        clearLayoutTable();
        resetScreenBuilder();
        setVisible(960, 640);
        EngineFixture::TearDown();
    }
    void setVisible(float w, float h) {
        engine::setVisibleSize({w, h});
        readVisibleSize();
    }
    testsupport::LogCapture log;
};

TEST_F(ScreenBuilderTest, TitleStoryBuildsOnTheDesignArea) {
    ASSERT_EQ(loadLayoutFile(kFixtures + "title_story.json"), 1);
    Ref<engine::Layout> root = LoadUI("岚渊纪");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(root->getContentSize(), (engine::Size{960, 640}));
    EXPECT_EQ(root->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(root->getName(), "Plan_Main");
    EXPECT_EQ(root->getTag(), 1);
    ASSERT_EQ(root->getChildrenCount(), 2u);

    auto* background = dynamic_cast<engine::ImageView*>(root->getChildByTag(21305));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getFile(), "res/UIEditor/juqing/lanyuanji_bg.png");
    EXPECT_EQ(background->getPosition(), (engine::Vec2{-2, 1}));
    EXPECT_EQ(background->getAnchorPoint(), (engine::Vec2{0, 0}));
    EXPECT_EQ(background->getName(), "NewImg1");
    // The picture is not shipped: its placeholder takes the record's size.
    EXPECT_TRUE(background->isPlaceholder());
    EXPECT_EQ(background->getContentSize(), (engine::Size{960, 640}));

    auto* label = dynamic_cast<engine::Text*>(root->getChildByTag(21306));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getAnchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(label->getPosition(), (engine::Vec2{69, 374}));
    EXPECT_EQ(label->getFontSize(), 25);
    EXPECT_EQ(label->getFontName(), "Arial");
    EXPECT_EQ(label->getColor(), (engine::Color3B{255, 173, 0}));
    EXPECT_EQ(label->getContentSize(), (engine::Size{841, 29}));
    EXPECT_EQ(label->getLocalZOrder(), 1);
    EXPECT_EQ(label->getString(), findLayout("岚渊纪")->Sprite[2].Text);

    const UI_Root_Data* data = rootData(root.get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Name, "岚渊纪");
    EXPECT_EQ(data->Type, 0);
    EXPECT_EQ(data->Group, (std::unordered_map<int, int>{{21305, 1}, {21306, 1}}));
}

TEST_F(ScreenBuilderTest, AnchorModesMoveOnlyTheWidgetsUnderTheRoot) {
    std::vector<json> records = {rootRecord()};
    for (int mode : {0, 1, 3, 5, 7, 9, 4}) {
        records.push_back(record(1, "M" + std::to_string(mode), 100 + mode,
                                 static_cast<int>(records.size()) + 1, 1,
                                 {{"LayoutMode", mode}, {"posX", 100}, {"posY", 50}}));
    }
    // Deeper down nothing moves, whatever the mode.
    records.push_back(record(1, "Deep", 200, static_cast<int>(records.size()) + 1, 2,
                             {{"LayoutMode", 9}, {"posX", 100}, {"posY", 50}}));
    defineLayout("Modes", records);

    struct Case {
        float w, h;
        int mode;
        engine::Vec2 expected;
    } cases[] = {
        {960, 640, 1, {100, 50}},  {960, 640, 9, {100, 50}},  {1136, 640, 0, {100, 50}},
        {1136, 640, 1, {12, 50}},  {1136, 640, 3, {188, 50}}, {1136, 640, 5, {100, 50}},
        {1136, 640, 7, {12, 50}},  {1136, 640, 9, {188, 50}}, {1136, 640, 4, {100, 50}},
        {960, 768, 5, {100, 114}}, {960, 768, 7, {100, 178}}, {960, 768, 9, {100, 178}},
        {1136, 768, 7, {12, 178}}, {1136, 768, 3, {188, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " mode " +
                     std::to_string(c.mode));
        setVisible(c.w, c.h);
        Ref<engine::Layout> root = LoadUI("Modes");
        EXPECT_EQ(root->getPositionX(), c.w / 2 - 480);
        EXPECT_EQ(root->getChildByTag(100 + c.mode)->getPosition(), c.expected);
        EXPECT_EQ(root->getChildByTag(100)->getChildByTag(200)->getPosition(),
                  (engine::Vec2{100, 50}));
    }
    // On a 1136-wide area mode 1 keeps the design distance to the left edge, mode 3 to the
    // right edge.
    setVisible(1136, 640);
    defineLayout("Edges",
                 {rootRecord(), record(1, "L", 11, 2, 1, {{"LayoutMode", 1}, {"posX", 10}}),
                  record(1, "R", 12, 3, 1, {{"LayoutMode", 3}, {"posX", 900}})});
    Ref<engine::Layout> edges = LoadUI("Edges");
    EXPECT_EQ(worldPosition(edges->getChildByTag(11)).x, 10);
    EXPECT_EQ(worldPosition(edges->getChildByTag(12)).x, 1076);
    EXPECT_EQ(edges->getPositionX(), 88);
}

TEST_F(ScreenBuilderTest, APartLayoutRootTakesItsFirstBuiltWidgetsSize) {
    setVisible(1136, 768);
    defineLayout("Part",
                 {rootRecord(), record(1, "Empty", 10, 2, 1, {{"ImgPathA", ""}}),
                  record(1, "Frame", 11, 3, 1,
                         {{"Width", 300}, {"Height", 100}, {"LayoutMode", 5}, {"posY", 7}}),
                  record(1, "Other", 12, 4, 1, {{"Width", 500}, {"Height", 500}})},
                 1);
    Ref<engine::Layout> root = LoadUI("Part");
    EXPECT_EQ(root->getContentSize(), (engine::Size{300, 100}));
    EXPECT_EQ(root->getPositionX(), 0);
    EXPECT_EQ(root->getChildByTag(11)->getPosition(), (engine::Vec2{0, 7}));
    EXPECT_EQ(rootData(root.get())->Type, 1);
}

TEST_F(ScreenBuilderTest, TheDimmingLayerCoversTheVisibleAreaAndIsFoundByItsTag) {
    setVisible(1136, 768);
    defineLayout("Dim", {rootRecord(), record(1, "Img", 11, 2, 1)}, 0, 1);
    defineLayout("NoDim", {rootRecord(), record(1, "Img", 11, 2, 1)}, 0, 2);
    Ref<engine::Layout> root = LoadUI("Dim");
    auto* dim = dynamic_cast<engine::ImageView*>(root->getChildren().front().get());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getTag(), 99999);
    EXPECT_EQ(dim->getFile(), "res/UIEditor/GUI/zhezhao2.png");
    EXPECT_EQ(dim->getContentSize(), (engine::Size{96, 64}));
    EXPECT_FLOAT_EQ(dim->getScaleX(), 1136.0f / 96);
    EXPECT_FLOAT_EQ(dim->getScaleY(), 768.0f / 64);
    EXPECT_EQ(dim->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(dim->getPosition(), (engine::Vec2{568, 384}));
    EXPECT_EQ(dim->getOpacity(), 204);
    EXPECT_TRUE(dim->isTouchEnabled());
    EXPECT_EQ(FindWidByTag(root.get(), 99999), dim);
    EXPECT_FALSE(rootData(root.get())->Group.contains(99999));
    EXPECT_EQ(log.count(kSearchWarning), 0);

    Ref<engine::Layout> plain = LoadUI("NoDim");
    EXPECT_EQ(plain->getChildByTag(99999), nullptr);
    EXPECT_EQ(plain->getChildrenCount(), 1u);
}

TEST_F(ScreenBuilderTest, RecordsThatBuildNothing) {
    std::vector<json> records = {rootRecord(), record(1, "A", 10, 2, 1)};
    // Every kind with an empty first image builds nothing, the text label too.
    for (int type = 1; type <= 6; ++type) {
        records.push_back(record(type, "E" + std::to_string(type), 20 + type,
                                 static_cast<int>(records.size()) + 1, 2,
                                 {{"ImgPathA", ""}, {"ListViewMode", 1}, {"Text", "x"}}));
    }
    records.push_back(record(7, "Unknown", 30, 9, 1));
    records.push_back(record(0, "Plan_Two", 31, 10, 0));  // a second root
    // The child of an empty record hangs under the nearest built ancestor.
    records.push_back(record(1, "UnderEmpty", 32, 11, 3));
    // 12 and 13 name each other as parents.
    records.push_back(record(1, "LoopA", 33, 12, 13));
    records.push_back(record(1, "LoopB", 34, 13, 12));
    records.push_back(record(1, "Beyond", 35, 14, 1));
    defineLayout("Skips", records, 0, 0, static_cast<int>(records.size()) - 1);

    Ref<engine::Layout> root = LoadUI("Skips");
    for (int tag : {21, 22, 23, 24, 25, 26, 30, 31, 35}) {
        EXPECT_EQ(FindWidByTagEx(root.get(), tag), nullptr) << tag;
    }
    EXPECT_EQ(log.count("创建错误：不能多个层"), 1);
    Node* a = root->getChildByTag(10);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->getChildByTag(32), nullptr);
    EXPECT_NE(root->getChildByTag(33), nullptr);
    EXPECT_NE(root->getChildByTag(34), nullptr);
    EXPECT_EQ(log.count("its parent chain loops; built under the root"), 2);
    EXPECT_EQ(log.count("创建失败"), 0);
    EXPECT_EQ(LoadUI("No such layout"), nullptr);
}

TEST_F(ScreenBuilderTest, TheLoginLayoutBuildsEveryWidgetKind) {
    setVisible(1136, 640);
    ASSERT_EQ(loadLayoutFile(kFixtures + "login.json"), 1);
    Ref<engine::Layout> root = LoadUI("登入");
    EXPECT_EQ(root->getPositionX(), 88);

    // The background lands with its left edge on the screen's left edge.
    Node* background = FindWidByTag(root.get(), 40201);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(worldPosition(background), (engine::Vec2{0, 0}));
    EXPECT_EQ(background->getContentSize().width, 1136);

    auto* edit = FindWidByTag<engine::EditBox>(root.get(), 40207);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getName(), "");
    EXPECT_EQ(edit->getContentSize(), (engine::Size{260, 40}));
    EXPECT_EQ(edit->getParent()->getTag(), 40205);

    auto* login = FindWidByTag<engine::Button>(root.get(), 40210);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getNormalFile(), "res/UIEditor/denglu/denglu_an.png");
    EXPECT_EQ(login->getPressedFile(), "res/UIEditor/denglu/denglu_an2.png");
    EXPECT_EQ(login->getContentSize(), (engine::Size{160, 60}));
    EXPECT_EQ(FindWidByTag<engine::Button>(root.get(), 40212)->getPressedFile(), "");
    EXPECT_EQ(FindWidByTag<engine::Button>(root.get(), 40214)->getPressedFile(), "");
    EXPECT_EQ(FindWidByTag(root.get(), 40213)->getParent(), FindWidByTag(root.get(), 40212));

    auto* list = FindWidByTag<engine::ListView>(root.get(), 40222);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(list->isBounceEnabled());
    EXPECT_EQ(list->getContentSize(), (engine::Size{260, 120}));
    EXPECT_EQ(list->getInnerContainerSize(), (engine::Size{260, 120}));
    EXPECT_EQ(list->getBackGroundImageFile(), "res/UIEditor/GUI/listviewbox.png");
    EXPECT_TRUE(list->isBackGroundImageScale9Enabled());

    auto* digits = FindWidByTag<engine::TextAtlas>(root.get(), 40218);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getString(), "0");
    EXPECT_EQ(digits->getItemWidth(), 12);
    EXPECT_EQ(digits->getItemHeight(), 20);
    EXPECT_EQ(digits->getStartChar(), '0');
    EXPECT_EQ(digits->getCharMapFile(), "res/UIEditor/GUI/shuzi.png");

    auto* account = FindWidByTag<engine::Text>(root.get(), 40208);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->getString(), "");
    EXPECT_EQ(account->getFontSize(), 1);
    EXPECT_EQ(account->getContentSize(), (engine::Size{250, 30}));

    // The image with no picture built nothing; its label hangs under the root.
    EXPECT_EQ(FindWidByTagEx(root.get(), 40223), nullptr);
    EXPECT_EQ(root->getChildByTag(40224)->getParent(), root.get());

    // Every built widget is reached by walking its chain: no tree search.
    int found = 0;
    for (const UI_Layout_Sprite& r : findLayout("登入")->Sprite) {
        if (r.Type == 0 || r.ImgPathA.empty()) continue;
        EXPECT_EQ(FindWidByTag(root.get(), r.Tag), FindWidByTagEx(root.get(), r.Tag)) << r.Tag;
        ++found;
    }
    EXPECT_EQ(found, 23);
    EXPECT_EQ(log.count(kSearchWarning), 0);
}

TEST_F(ScreenBuilderTest, TwoRootsOfOneLayoutShareOneRecord) {
    ASSERT_EQ(loadLayoutFile(kFixtures + "login.json"), 1);
    Ref<engine::Layout> first = LoadUI("登入");
    const UI_Root_Data* record = rootData(first.get());
    const auto group = record->Group;
    Ref<engine::Layout> second = LoadUI("登入");
    EXPECT_EQ(rootData(second.get()), record);
    EXPECT_EQ(record->Group, group);
    Node* inFirst = FindWidByTag(first.get(), 40211);
    Node* inSecond = FindWidByTag(second.get(), 40211);
    ASSERT_NE(inFirst, nullptr);
    ASSERT_NE(inSecond, nullptr);
    EXPECT_NE(inFirst, inSecond);
    EXPECT_EQ(inSecond->getParent()->getParent(), second.get());

    // A root that is gone leaves the registry; the layout's record stays.
    first.reset();
    EXPECT_EQ(rootDataByName("登入"), record);
}

TEST_F(ScreenBuilderTest, UnderARegisteredRootUnknownTagsAreOnlyLookedForAmongTheChildren) {
    defineLayout("S", {rootRecord(), record(1, "A", 10, 2, 1), record(1, "B", 11, 3, 2)});
    Ref<engine::Layout> root = LoadUI("S");
    Ref<Node> added = Node::create();
    added->setTag(500);
    root->getChildByTag(10)->getChildByTag(11)->addChild(added.get());
    EXPECT_EQ(FindWidByTag(root.get(), 500), nullptr);
    EXPECT_EQ(FindWidByTagEx(root.get(), 500), added.get());
    Ref<Node> direct = Node::create();
    direct->setTag(501);
    root->addChild(direct.get());
    EXPECT_EQ(FindWidByTag(root.get(), 501), direct.get());
    // A widget that moved away from its recorded place is not found.
    Node* b = root->getChildByTag(10)->getChildByTag(11);
    Ref<Node> keep(b);
    b->removeFromParent();
    root->addChild(b);
    EXPECT_EQ(FindWidByTag(root.get(), 11), nullptr);
    EXPECT_EQ(log.count(kSearchWarning), 0);
}

// A list item template (a part layout) and a full-screen screen.
void defineItemAndScreen() {
    defineLayout("Item",
                 {rootRecord(), record(1, "Bg", 101, 2, 1, {{"Width", 200}, {"Height", 80}}),
                  record(1, "Icon", 102, 3, 2), record(6, "Label", 103, 4, 3)},
                 1);
    defineLayout("Screen",
                 {rootRecord(), record(1, "Panel", 201, 2, 1), record(2, "Close", 202, 3, 2)});
}

TEST_F(ScreenBuilderTest, ALayoutNameLetsACopiedItemUseItsLayoutsRecord) {
    defineItemAndScreen();
    Ref<engine::Layout> item = LoadUI("Item");
    Ref<Node> copy = item->clone();
    ASSERT_EQ(rootData(copy.get()), nullptr);

    Node* label = FindWidByTag(copy.get(), 103, "Item");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent()->getParent()->getParent(), copy.get());
    EXPECT_EQ(findHint().value_or(""), "Item");
    // The hint carries the name on to lookups that name none.
    EXPECT_EQ(FindWidByTag(copy.get(), 102), label->getParent());
    EXPECT_EQ(findHint().value_or(""), "Item");

    // On an unrelated screen, a tag the hinted layout lacks drops the hint and the screen's
    // own record serves.
    Ref<engine::Layout> screen = LoadUI("Screen");
    Node* close = FindWidByTag(screen.get(), 202);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getParent()->getTag(), 201);
    EXPECT_FALSE(findHint().has_value());
    // A full-screen name is ignored for the walk, but it is kept as the hint.
    EXPECT_EQ(FindWidByTag(screen.get(), 202, "Screen"), close);
    EXPECT_EQ(findHint().value_or(""), "Screen");
    EXPECT_EQ(log.count(kSearchWarning), 0);
}

TEST_F(ScreenBuilderTest, AfterATreeSearchTheGuessFindsThePartLayoutByTheTag) {
    defineItemAndScreen();
    Ref<engine::Layout> item = LoadUI("Item");
    Ref<Node> copyA = item->clone();
    Ref<Node> copyB = item->clone();

    // No name, no hint, no record: a tree search, which sets the search flag.
    Node* inA = FindWidByTag(copyA.get(), 103);
    ASSERT_NE(inA, nullptr);
    EXPECT_EQ(log.count(kSearchWarning), 1);
    EXPECT_TRUE(findSearchFlag());
    // The next lookup guesses "Item" from the tag and walks its chain on the other copy.
    Node* inB = FindWidByTag(copyB.get(), 102);
    ASSERT_NE(inB, nullptr);
    EXPECT_EQ(inB->getParent()->getParent(), copyB.get());
    EXPECT_EQ(log.count(kSearchWarning), 1);
    EXPECT_FALSE(findSearchFlag());
    EXPECT_EQ(findHint().value_or(""), "Item");

    // The guess also replaces a name the caller gave.
    Ref<Node> loose = Node::create();
    EXPECT_EQ(FindWidByTag(loose.get(), 999), nullptr);
    EXPECT_EQ(log.count(kSearchWarning), 2);
    Ref<Node> copyC = item->clone();
    Node* inC = FindWidByTag(copyC.get(), 102, "Screen");
    ASSERT_NE(inC, nullptr);
    EXPECT_EQ(inC->getParent()->getParent(), copyC.get());
    EXPECT_EQ(log.count(kSearchWarning), 2);
    EXPECT_EQ(findHint().value_or(""), "Item");
}

// A screen whose layout shares tags with a part layout: after an unrelated tree search the
// guess (or a hint left by the guess) names the part layout, whose walk cannot succeed on the
// screen's root; the lookup then goes on through the screen's own record and finds the widget.
TEST_F(ScreenBuilderTest, AGuessOrHintThatMissesOnARootFromAnotherLayoutFallsBackToItsOwnRecord) {
    defineLayout("Part", {rootRecord(), record(1, "Box", 301, 2, 1), record(2, "Knob", 303, 3, 2)}, 1);
    defineLayout("Page", {rootRecord(), record(1, "Frame", 302, 2, 1), record(2, "Knob", 303, 3, 2)});
    Ref<engine::Layout> part = LoadUI("Part");
    Ref<engine::Layout> page = LoadUI("Page");
    Node* knob = page->getChildByTag(302)->getChildByTag(303);
    ASSERT_NE(knob, nullptr);
    for (const char* name : {"", "Page"}) {
        SCOPED_TRACE(name);
        Ref<Node> loose = Node::create();
        EXPECT_EQ(FindWidByTag(loose.get(), 999), nullptr);  // a tree search: the guess is armed
        EXPECT_EQ(FindWidByTag(page.get(), 303, name), knob);
        // The hint the guess left does not stand in the way of the next lookup either.
        EXPECT_EQ(FindWidByTag(page.get(), 303), knob);
    }
}

// The two roads of a hinted walk that misses: a root with a record of its own walks that, and
// the hint stays for the lookups after it; a root without one searches the tree, as any root
// without a record does, and that lookup drops the hint.
TEST_F(ScreenBuilderTest, AHintedWalkThatMissesGoesOnByTheRootsOwnRecordOrByATreeSearch) {
    defineLayout("Part", {rootRecord(), record(1, "Box", 301, 2, 1), record(2, "Knob", 303, 3, 2)}, 1);
    defineLayout("Page", {rootRecord(), record(1, "Frame", 302, 2, 1), record(2, "Knob", 303, 3, 2)});
    Ref<engine::Layout> part = LoadUI("Part");
    Ref<engine::Layout> page = LoadUI("Page");
    Ref<Node> partCopy = part->clone();
    Ref<Node> pageCopy = page->clone();
    Node* knob = page->getChildByTag(302)->getChildByTag(303);
    ASSERT_NE(FindWidByTag(partCopy.get(), 303, "Part"), nullptr);
    ASSERT_EQ(findHint().value_or(""), "Part");

    // The screen's own record: found with no search, and the hint left in place.
    EXPECT_EQ(FindWidByTag(page.get(), 303), knob);
    EXPECT_EQ(findHint().value_or(""), "Part");
    // So a later lookup without a name on a copy of the hinted layout walks its chain.
    Node* box = FindWidByTag(partCopy.get(), 301);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), partCopy.get());
    EXPECT_EQ(FindWidByTag(partCopy.get(), 303), box->getChildByTag(303));
    EXPECT_EQ(log.count(kSearchWarning), 0);

    // A copy of the screen has no record: the tree is searched, with the warning, and the hint
    // goes; the same lookup again, the guess naming the part layout once more, takes the path.
    Node* copiedKnob = pageCopy->getChildByTag(302)->getChildByTag(303);
    EXPECT_EQ(FindWidByTag(pageCopy.get(), 303), copiedKnob);
    EXPECT_EQ(log.count(kSearchWarning + "303"), 1);
    EXPECT_FALSE(findHint().has_value());
    EXPECT_EQ(FindWidByTag(pageCopy.get(), 303), copiedKnob);
    EXPECT_EQ(log.count(kSearchWarning), 1);
}

TEST_F(ScreenBuilderTest, ATreeSearchStoresItsPathAndForgetsItWhenItBreaks) {
    // An unregistered tree: a -> b -> c -> target.
    Ref<Node> top = Node::create();
    Node* at = top.get();
    std::vector<Ref<Node>> chain;
    for (int tag : {1, 2, 3, 77}) {
        chain.push_back(Node::create());
        chain.back()->setTag(tag);
        at->addChild(chain.back().get());
        at = chain.back().get();
    }
    Ref<Node> sibling = Node::create();
    sibling->setTag(9);
    top->addChild(sibling.get());

    EXPECT_EQ(FindWidByTag(top.get(), 77), chain[3].get());
    EXPECT_EQ(log.count(kSearchWarning + "77"), 1);
    EXPECT_EQ(cachedPathCount(top.get()), 1u);
    EXPECT_EQ(FindWidByTag(top.get(), 77), chain[3].get());
    EXPECT_EQ(log.count(kSearchWarning + "77"), 1);  // served from the path

    // An ancestor on the way moves: a step of the stored path finds nothing, every path of the
    // root is forgotten and the tree is searched again.
    FindWidByTag(top.get(), 9);
    EXPECT_EQ(cachedPathCount(top.get()), 2u);
    chain[2]->removeFromParent();
    sibling->addChild(chain[2].get());
    EXPECT_EQ(FindWidByTag(top.get(), 77), chain[3].get());
    EXPECT_EQ(log.count(kSearchWarning + "77"), 2);
    EXPECT_EQ(cachedPathCount(top.get()), 1u);

    // The widget itself leaves the parent its path ends at: the path still leads there, and
    // the lookup gives nothing, without a search.
    chain[3]->removeFromParent();
    top->addChild(chain[3].get());
    EXPECT_EQ(FindWidByTag(top.get(), 77), nullptr);
    EXPECT_EQ(log.count(kSearchWarning + "77"), 2);
    EXPECT_EQ(cachedPathCount(top.get()), 1u);

    EXPECT_EQ(FindWidByTag(nullptr, 77), nullptr);
}

TEST_F(ScreenBuilderTest, TheTreeSearchGoesElevenLevelsDown) {
    Ref<Node> top = Node::create();
    std::vector<Ref<Node>> nodes;
    Node* at = top.get();
    for (int depth = 1; depth <= 12; ++depth) {
        nodes.push_back(Node::create());
        nodes.back()->setTag(1000 + depth);
        at->addChild(nodes.back().get());
        at = nodes.back().get();
    }
    EXPECT_EQ(FindWidByTag(top.get(), 1011), nodes[10].get());
    EXPECT_EQ(FindWidByTag(top.get(), 1012), nullptr);
    EXPECT_EQ(log.count("no widget with tag 1012"), 1);
    // The root itself is not compared.
    top->setTag(5);
    EXPECT_EQ(FindWidByTag(top.get(), 5), nullptr);
}

TEST_F(ScreenBuilderTest, WithoutTheFastPathEveryLookupSearchesTheTree) {
    defineLayout("S", {rootRecord(), record(1, "A", 10, 2, 1), record(1, "B", 11, 3, 2)});
    Ref<engine::Layout> root = LoadUI("S");
    Use_FasterFindWid = false;
    EXPECT_EQ(FindWidByTag(root.get(), 11), root->getChildByTag(10)->getChildByTag(11));
    EXPECT_EQ(FindWidByTag(root.get(), 11), root->getChildByTag(10)->getChildByTag(11));
    EXPECT_EQ(log.count(kSearchWarning + "11"), 2);
    EXPECT_EQ(cachedPathCount(root.get()), 0u);
}

TEST_F(ScreenBuilderTest, TheThreadedFormBuildsARootWithoutARecord) {
    defineLayout("S", {rootRecord(), record(1, "A", 10, 2, 1)});
    Ref<engine::Layout> root = LoadUI("S", true);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(rootData(root.get()), nullptr);
    EXPECT_EQ(rootDataByName("S"), nullptr);
    EXPECT_EQ(log.count("ui: S "), 1);
    EXPECT_EQ(FindWidByTag(root.get(), 10), root->getChildByTag(10));
    EXPECT_EQ(log.count(kSearchWarning), 1);
}

TEST_F(ScreenBuilderTest, SearchesByNameAndTagWalkNodeFirstDepthFirst) {
    // top(5, "x") -> first -> deep(7, "y"); second(7, "y")
    Ref<Node> top = Node::create(), first = Node::create(), deep = Node::create(),
              second = Node::create();
    top->setTag(5);
    top->setName("x");
    deep->setTag(7);
    deep->setName("y");
    second->setTag(7);
    second->setName("y");
    top->addChild(first.get());
    first->addChild(deep.get());
    top->addChild(second.get());
    EXPECT_EQ(FindWidgetByName(top.get(), "x"), top.get());
    EXPECT_EQ(FindWidgetByName(top.get(), "y"), deep.get());
    EXPECT_EQ(FindWidgetByName(top.get(), "z"), nullptr);
    EXPECT_EQ(FindWidByTagEx(top.get(), 5), top.get());
    EXPECT_EQ(FindWidByTagEx(top.get(), 7), deep.get());
    EXPECT_EQ(FindWidByTagEx(nullptr, 7), nullptr);
    EXPECT_EQ(log.count(kSearchWarning), 0);
}

TEST_F(ScreenBuilderTest, ChangeAnchorKeepsTheWidgetInPlace) {
    struct Case {
        engine::Vec2 anchor, position, newAnchor, expected;
    } cases[] = {
        {{0, 0}, {100, 50}, {0.5f, 0.5f}, {150, 70}},
        {{0, 1}, {100, 50}, {0.5f, 0.5f}, {150, 30}},
        {{0.5f, 0.5f}, {150, 70}, {0, 0}, {100, 50}},
        {{1, 1}, {0, 0}, {0, 0}, {-100, -40}},
    };
    for (const Case& c : cases) {
        Ref<Node> n = Node::create();
        n->setContentSize({100, 40});
        n->setAnchorPoint(c.anchor);
        n->setPosition(c.position);
        ChangeAnchor(n.get(), c.newAnchor.x, c.newAnchor.y);
        EXPECT_EQ(n->getAnchorPoint(), c.newAnchor);
        EXPECT_EQ(n->getPosition(), c.expected);
    }
    ChangeAnchor(nullptr, 0.5f, 0.5f);
}

struct Reward {
    int id = 0;
    std::vector<int> counts;
};
struct Row {
    std::string name;
    std::vector<std::shared_ptr<Reward>> rewards;
    std::map<int, std::shared_ptr<Reward>> byId;
    std::shared_ptr<const Reward> best;
};

TEST_F(ScreenBuilderTest, TableCopyTableCopiesEveryLevel) {
    auto source = std::make_shared<Row>();
    source->name = "a";
    source->rewards = {std::make_shared<Reward>(Reward{1, {5}}), nullptr};
    source->byId[1] = source->rewards[0];

    std::shared_ptr<Row> copy = table_copy_table(source);
    ASSERT_NE(copy, source);
    std::vector<std::shared_ptr<Reward>> rewards = table_copy_table(source->rewards);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_NE(rewards[0], source->rewards[0]);
    EXPECT_EQ(rewards[0]->counts, std::vector<int>{5});
    EXPECT_EQ(rewards[1], nullptr);
    rewards[0]->counts.push_back(6);
    rewards[0]->id = 9;
    EXPECT_EQ(source->rewards[0]->id, 1);
    EXPECT_EQ(source->rewards[0]->counts, std::vector<int>{5});

    auto byId = table_copy_table(source->byId);
    byId[1]->id = 3;
    EXPECT_EQ(source->byId[1]->id, 1);
    EXPECT_EQ(table_copy_table(std::shared_ptr<Row>()), nullptr);
    EXPECT_FALSE(table_copy_table(std::optional<int>()).has_value());
    EXPECT_EQ(table_copy_table(std::string("plain")), "plain");
    source->best = std::make_shared<const Reward>(Reward{4, {}});
    EXPECT_NE(table_copy_table(source->best), source->best);
    EXPECT_EQ(table_copy_table(source->best)->id, 4);
}

TEST_F(ScreenBuilderTest, ADraggableImageFollowsTheTouchWithoutTakingIt) {
    defineLayout(
        "Drag",
        {rootRecord(),
         record(
             1, "Pic", 10, 2, 1,
             {{"Text", "DragAble"}, {"Width", 100}, {"Height", 100}, {"posX", 200}, {"posY", 100}}),
         record(1, "Still", 11, 3, 1, {{"posX", 500}})});
    Ref<engine::Layout> root = LoadUI("Drag");
    scene->addChild(root.get());
    int below = 0;
    auto counter = std::make_shared<engine::TouchListener>();
    counter->onBegan = [&below](const engine::Touch&) {
        ++below;
        return false;
    };
    engine::input().addFixedTouchListener(counter, 1);

    Node* pic = root->getChildByTag(10);
    engine::input().touchBegan(0, {300, 200});  // on the picture's top-right corner
    engine::input().touchMoved(0, {330, 180});
    EXPECT_EQ(pic->getPosition(), (engine::Vec2{230, 80}));
    engine::input().touchEnded(0, {330, 180});
    EXPECT_EQ(pic->getPosition(), (engine::Vec2{230, 80}));
    EXPECT_EQ(below, 1);

    engine::input().touchBegan(1, {100, 100});  // outside it
    engine::input().touchMoved(1, {150, 150});
    engine::input().touchEnded(1, {150, 150});
    EXPECT_EQ(pic->getPosition(), (engine::Vec2{230, 80}));
    EXPECT_EQ(root->getChildByTag(11)->getPosition(), (engine::Vec2{500, 0}));
    engine::input().removeTouchListener(counter);
}

}  // namespace
