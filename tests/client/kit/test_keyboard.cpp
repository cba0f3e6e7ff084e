// The pinyin keyboard, driven by taps on its keys: Chinese and English input, candidate
// pages, backspace, the flags kept between openings, and the input method's table; and the
// help page.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/support/FrameFixture.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/kit/HelpPage.h"
#include "client/kit/Keyboard.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

const std::string kLayout = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/keyboard.json";

// Widget tags from keyboard.json; the tests press keys and read labels through them.
constexpr int kHint = 6902, kPinyin = 2173, kInput = 9506;
constexpr int kBackspace = 4708, kCase = 23059, kCaseLabel = 38134;
constexpr int kLanguage = 46604, kLanguageLabel = 22276;
constexpr int kPrev = 11010, kNext = 15137, kConfirm = 56557, kClose = 17124;
// The ten candidate slots in page order. kCandidateLabels runs parallel to it: entry i is the
// label inside slot i, so the two lists must keep the same order and length.
constexpr int kCandidates[] = {22424, 62906, 31080, 32779, 2035, 3733, 1786, 5337, 36409, 2018};
constexpr int kCandidateLabels[] = {26792, 13374, 23969, 56596, 7467,
                                    35365, 55538, 14688, 42033, 13109};
constexpr int kK = 50843, kA = 58160, kI = 51492, kS = 57294, kH = 55074;
constexpr int kOne = 52663, kSpace = 23791;

// Builds a table entry: the syllable first, then count made-up candidates. syllable("si", 2) gives
// "si", "si1", "si2".
std::vector<std::string> syllable(const std::string& pinyin, int count) {
    std::vector<std::string> entry{pinyin};
    for (int i = 1; i <= count; ++i) entry.push_back(pinyin + std::to_string(i));
    return entry;
}

class KeyboardTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(kLayout), 1);
        // "kai" stands twice to show that the first entry wins. The counts 10, 9 and 21 are chosen
        // around the page size of ten: 9 stays on one page, 10 already has a second page, 21
        // reaches a third.
        setInputWords({{"kai", "开", "凯", "慨"},
                       {"ka", "卡"},
                       {"kai", "不会被选"},
                       syllable("shi", 10),
                       syllable("si", 9),
                       syllable("sha", 21)});
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
    }
    void TearDown() override {
        resetClientState();
        native::GameDirector::getInstance().reset();
        FrameFixture::TearDown();
    }

    // Opens a keyboard whose confirm appends to typed. The callback holds this, so it must not be
    // called after the fixture is gone.
    void open(const std::string& hint = "") {
        engine::Node* root =
            UI_Keyboard([this](const std::string& text) { typed.push_back(text); }, hint);
        ASSERT_NE(root, nullptr);
        PushUI(root);
    }
    // Looks the widget up from the current root each time, since closing and opening again gives
    // another tree.
    static engine::Node* widget(int tag) { return FindWidByTag(keyboardRoot(), tag); }
    static void press(int tag) {
        engine::Node* key = widget(tag);
        ASSERT_NE(key, nullptr) << "no key " << tag;
        const engine::Rect box = key->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    static std::string label(int tag) {
        auto* text = dynamic_cast<engine::Text*>(widget(tag));
        return text ? text->getString() : "<none>";
    }
    static bool shown(int tag) { return widget(tag) && widget(tag)->isVisible(); }
    static int shownSlots() {
        int n = 0;
        for (int tag : kCandidates) n += shown(tag);
        return n;
    }

    // The texts confirmed so far. GoogleTest builds a new fixture object for each test, so it
    // starts empty.
    std::vector<std::string> typed;
};

TEST_F(KeyboardTest, PinyinOffersTheWholeSyllablesCharacters) {
    open("1.本地服务器");
    EXPECT_EQ(label(kHint), "1.本地服务器");
    press(kK);
    press(kA);
    EXPECT_EQ(label(kPinyin), "ka");
    // "kai" also begins with "ka", but its characters are not offered: the buffer has to equal the
    // syllable.
    EXPECT_EQ(keyboardState().candidates, std::vector<std::string>{"卡"}) << "no prefix matching";
    press(kI);
    EXPECT_EQ(keyboardState().candidates, (std::vector<std::string>{"开", "凯", "慨"}))
        << "the first entry of the syllable";
    EXPECT_EQ(shownSlots(), 3);
    EXPECT_EQ(label(kCandidateLabels[1]), "凯");
    // With a single page both page arrows are hidden.
    EXPECT_FALSE(shown(kPrev));
    EXPECT_FALSE(shown(kNext));

    // Choosing the second slot puts its character into the input, empties the pinyin buffer and
    // takes the candidates away.
    press(kCandidates[1]);
    EXPECT_EQ(keyboardState().pinyin, "");
    EXPECT_EQ(shownSlots(), 0);
    // In Chinese mode, digits and the space go straight to the input and not into the pinyin
    // buffer. The space is kept at the end of the text, also in what confirm hands over.
    press(kOne);
    press(kSpace);
    EXPECT_EQ(label(kInput), "凯1 ");

    // Confirm joins the pieces into one string, calls back once and closes the keyboard.
    press(kConfirm);
    EXPECT_EQ(typed, std::vector<std::string>{"凯1 "});
    EXPECT_EQ(keyboardRoot(), nullptr);
}

TEST_F(KeyboardTest, CandidatePages) {
    struct Case {
        std::vector<int> keys;
        int pages;
    };
    // The candidates number 9, 10 and 21. The page counts follow count / 10 + 1 in whole numbers:
    // 0 + 1, 1 + 1 and 2 + 1.
    const Case cases[] = {{{kS, kI}, 1}, {{kS, kH, kI}, 2}, {{kS, kH, kA}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        open();
        for (int key : c.keys) press(key);
        const size_t count = keyboardState().candidates.size();
        EXPECT_EQ(shown(kPrev), c.pages > 1);
        EXPECT_EQ(shown(kNext), c.pages > 1);
        // A single page shows just its filled slots, nine for "si"; with several pages all ten
        // slots stay visible, filled or not.
        EXPECT_EQ(shownSlots(), c.pages > 1 ? 10 : static_cast<int>(count));

        // Pages count from 1. For "si" the arrow is hidden, and a tap at its place must leave the
        // page alone too.
        press(kPrev);
        EXPECT_EQ(keyboardState().page, 1) << "no page before the first";
        // Two presses more than needed: with 3 pages there are 4 presses, of which 2 reach page 3
        // and the other 2 must be ignored.
        for (int i = 0; i < c.pages + 1; ++i) press(kNext);
        EXPECT_EQ(keyboardState().page, c.pages) << "no page after the last";
        if (c.pages > 1) {
            // The last page: its candidates, then empty slots, all ten shown.
            const size_t first = static_cast<size_t>(c.pages - 1) * 10;
            EXPECT_EQ(shownSlots(), 10);
            for (size_t k = 0; k < 10; ++k) {
                const std::string want =
                    first + k < count ? keyboardState().candidates[first + k] : "";
                EXPECT_EQ(label(kCandidateLabels[k]), want) << "slot " << k + 1;
            }
            // For "sha" this chooses "sha21" and adds one piece. For "shi" the slot is visible but
            // blank, and tapping it must add no piece.
            press(kCandidates[0]);
            const std::string want = first < count ? keyboardState().candidates[first] : "";
            ASSERT_EQ(keyboardState().pieces.size(), want.empty() ? 0u : 1u);
            EXPECT_EQ(keyboardState().page, 1) << "choosing goes back to page 1";
        }
        // Each case needs a new keyboard, because the count of pieces above assumes an input that
        // starts empty.
        CloseUI_Keyboard();
    }
}

TEST_F(KeyboardTest, BackspaceTakesTheBufferFirstThenThePieces) {
    open();
    // On an empty keyboard backspace must be harmless.
    press(kBackspace);  // nothing to remove
    EXPECT_TRUE(keyboardState().pieces.empty());
    press(kOne);
    press(kK);
    press(kA);
    // The digit is already a piece while "ka" waits in the buffer. The first backspace cuts "ka"
    // to "k", the second empties the buffer, and the third, finding no buffer, removes the piece
    // "1".
    press(kBackspace);
    EXPECT_EQ(keyboardState().pinyin, "k");
    EXPECT_EQ(keyboardState().pieces, std::vector<std::string>{"1"});
    press(kBackspace);
    press(kBackspace);
    EXPECT_EQ(keyboardState().pinyin, "");
    EXPECT_TRUE(keyboardState().pieces.empty());
    EXPECT_EQ(label(kInput), "");
}

TEST_F(KeyboardTest, EnglishModeAndCaseLastBetweenOpenings) {
    open();
    press(kK);
    // The "k" still in the buffer is discarded and not turned into a piece, which is why the
    // pieces below are just "a" and "A".
    press(kLanguage);
    EXPECT_EQ(keyboardState().pinyin, "") << "switching empties the buffer";
    EXPECT_EQ(label(kLanguageLabel), "Sapce(English)");
    press(kA);
    // In English mode letters become pieces at once. The case key affects the letters typed after
    // it: the earlier "a" stays small, and the label names the case now in force.
    press(kCase);
    EXPECT_EQ(label(kCaseLabel), "大写");
    press(kA);
    EXPECT_EQ(keyboardState().pieces, (std::vector<std::string>{"a", "A"}));
    // Closing throws away the two pieces without a callback, unlike confirm.
    press(kClose);
    EXPECT_TRUE(typed.empty()) << "closing calls nothing back";
    EXPECT_EQ(keyboardRoot(), nullptr);

    // A new opening starts with an empty input but keeps language and case, so the next key gives
    // a capital "I" with no switch pressed.
    open();
    EXPECT_TRUE(keyboardState().pieces.empty()) << "the input starts empty";
    EXPECT_EQ(label(kLanguageLabel), "Sapce(English)");
    EXPECT_EQ(label(kCaseLabel), "大写");
    press(kI);
    EXPECT_EQ(label(kInput), "I");
    press(kLanguage);
    EXPECT_EQ(label(kLanguageLabel), "空格(中文)");
    press(kCase);
    EXPECT_EQ(label(kCaseLabel), "小写");
}

TEST_F(KeyboardTest, ConfirmWithoutCallbackDoesNothing) {
    engine::Node* root = UI_Keyboard(nullptr);
    ASSERT_NE(root, nullptr);
    PushUI(root);
    press(kOne);
    press(kConfirm);
    // Without a callback confirm does not even close the keyboard; the same root is still open.
    EXPECT_EQ(keyboardRoot(), root);
}

TEST_F(KeyboardTest, InputWordsKeepsTheGoodEntries) {
    testsupport::LogCapture capture;
    // Of the six entries four are refused, each with a log line of its own: a capital in the
    // syllable, an empty array, a candidate that is a number, and a bare string. Loading still
    // succeeds, and the good entries keep their order, which puts "hao" at index 1.
    EXPECT_TRUE(loadInputWords(R"([["kai","开"],["Kai","凯"],[],["ni",3],"hao",["hao","好"]])",
                               "InputWords.json"));
    ASSERT_EQ(InputWords().size(), 2u);
    EXPECT_EQ(InputWords()[1], (InputWordsEntry{"hao", "好"}));
    EXPECT_EQ(capture.count("InputWords.json: entry"), 4);

    // A top level that is not an array fails as a whole and also empties the table loaded just
    // before, so no old words remain.
    EXPECT_FALSE(loadInputWords(R"({"kai":["开"]})", "broken.json"));
    EXPECT_TRUE(InputWords().empty());
}

TEST_F(KeyboardTest, ShippedTableReads) {
    // Drops the table from SetUp, so that the InputWords() call below reads from the resource
    // root. SetUp's table has six entries, so the check for more than 20 cannot pass on it by
    // mistake.
    resetKeyboard();
    engine::files().setResourceRoot(std::string(CLIENT_SOURCE_DIR) + "/res");
    const size_t entries = InputWords().size();
    // The resource root is shared by the process and this fixture's TearDown does not restore it,
    // so it is put back here, ahead of the checks.
    engine::files().setResourceRoot("");
    EXPECT_GT(entries, 20u);
    EXPECT_EQ(log.count("InputWords.json"), 0) << "every shipped entry reads";
}

class HelpPageTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_EQ(
            loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/help_page.json"), 1);
        // A single topic whose text is two lines of size 20, so that the topics used elsewhere in
        // these tests have no text.
        setHelpTexts({{"通天塔副本",
                       "</F0,20,255-255-255-255,noneF/>每层击败守卫即可前往下一层。\n"
                       "每日可重置一次。"}});
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
    }
    void TearDown() override {
        resetClientState();
        native::GameDirector::getInstance().reset();
        FrameFixture::TearDown();
    }
    static engine::ListView* list(engine::Node* root) {
        return dynamic_cast<engine::ListView*>(FindWidByTag(root, 20095));
    }
};

TEST_F(HelpPageTest, TopicTextGoesIntoTheListBelowItsContainer) {
    engine::Node* root = UI_GongLue("通天塔副本");
    ASSERT_NE(root, nullptr);
    PushUI(root);
    ASSERT_EQ(list(root)->getItemCount(), 1u);
    engine::Widget* page = list(root)->getItem(0);
    // The page is 50 units taller than its text, so this takes the text's own height back out.
    const float height = page->getContentSize().height - 50;
    EXPECT_GE(height, 2 * 24) << "two lines of size 20";
    EXPECT_EQ(page->getContentSize().width, 525);
    EXPECT_EQ(page->getAnchorPoint(), (engine::Vec2{0, 1}));
    engine::Node* container = page->getChildByTag(1001);
    ASSERT_NE(container, nullptr);
    // The container sits at the page's top edge and the text hangs down from it: a text 48 high
    // would give a page 98 high with the container at y 98.
    EXPECT_FLOAT_EQ(container->getPositionY(), height + 50);
    EXPECT_EQ(log.count("size-="), 1);

    // While the page is open another topic is refused, and the list on screen is not changed.
    EXPECT_EQ(UI_GongLue("个人副本"), nullptr) << "open already";
    EXPECT_EQ(list(root)->getItemCount(), 1u);

    engine::Node* close = FindWidByTag(root, 60811);
    const engine::Rect box = close->worldBoundingBox();
    engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    EXPECT_EQ(GetVisibleUI_GongLue(), std::nullopt);
}

TEST_F(HelpPageTest, TopicWithoutTextOpensAnEmptyPage) {
    // A topic without text is no failure: the page opens, with no item in its list.
    engine::Node* root = UI_GongLue("境界副本");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(list(root)->getItemCount(), 0u);
    // A top level that is not an object fails and leaves the table empty, dropping the topic from
    // SetUp.
    EXPECT_FALSE(loadHelpTexts("[1, 2]", "Help.json"));
    EXPECT_TRUE(Help_Data_UI_Config_GongLue().empty());
    // A value that is not a string costs its own topic and one log line; the other topic is kept
    // and loading succeeds.
    EXPECT_TRUE(loadHelpTexts(R"({"个人副本": "文本", "坏": 3})", "Help.json"));
    EXPECT_EQ(Help_Data_UI_Config_GongLue().size(), 1u);
    EXPECT_EQ(log.count("Help.json: topic \"坏\""), 1);
}

TEST_F(HelpPageTest, ShippedTextsCoverTheTopicsTheClientOpens) {
    // Drops SetUp's texts so that the shipped file is read. SetUp had one of the three topics, so
    // the other two can come from the file alone.
    resetHelpPage();
    engine::files().setResourceRoot(std::string(CLIENT_SOURCE_DIR) + "/res");
    // Held as an object of its own, so the checks below do not depend on the resource root, which
    // is put back first.
    const HelpTexts texts = Help_Data_UI_Config_GongLue();
    engine::files().setResourceRoot("");
    for (const char* topic : {"通天塔副本", "境界副本", "个人副本"}) {
        EXPECT_TRUE(texts.contains(topic)) << topic;
    }
}

}  // namespace
