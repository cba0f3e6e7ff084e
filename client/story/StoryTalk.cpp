/*
 * Runs the story talks: a window with portrait, speaker and typed-out line on the left or right,
 * and a speech bubble hung on a monster. Both keep their state in one g_talk, including a single
 * continuation slot, so one talk at a time owns what happens next. A window goes through openTalk,
 * which stores the state, then the side's Init and initTalk, which fill the widgets from it and
 * start the timers. Closing leads on to the continuation, while skipping drops it.
 * createTalkMonster and deleteTalkMonster bracket a scene, putting up and taking down its monsters
 * and a touch blocker.
 */
#include "client/story/StoryTalk.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/skills/SkillBar.h"
#include "client/story/Continuation.h"
#include "client/story/Prologue.h"
#include "client/story/StoryHooks.h"
#include "client/story/StoryHud.h"
#include "client/story/StoryPictures.h"
#include "client/story/StoryText.h"
#include "client/world/Actors.h"
#include "client/world/Camera.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"
#include "engine/node/Scale9Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "story";

// Not a picture: initTalk replaces this id with the hero's portrait for the player's sex, and the
// given speaker name with the player's own.
constexpr int64_t kPlayerPortrait = 1;
constexpr float kLeftPortraitX = -100;
constexpr float kRightFrameShift = 100;
constexpr int kTextZ = 999;
constexpr float kSpeakerWrap = 200;
constexpr float kLineWrap = 600;
constexpr double kTypingPeriod = 0.02;
// With a step each 0.02 s this types 150 bytes a second, so a 300-byte line takes 100 steps, about
// 2 s.
constexpr size_t kBytesPerStep = 3;
constexpr double kBlinkRate = 3;
constexpr double kCameraBack = 0.05;

constexpr float kBubbleLabelWidth = 160;
constexpr float kBubbleLabelHeight = 50;
constexpr float kBubbleWrap = 150;
constexpr float kBubbleWidth = 170;
constexpr float kBubbleY = 150;
constexpr int kBubbleZ = 99999999;
// Pop-in phases as seconds on the bubble's own clock: unseen until 0.8, growing until 0.95,
// settling until 1.04.
constexpr double kPopWait = 0.8;
constexpr double kPopGrowEnd = 0.95;
constexpr double kPopSettleEnd = 1.04;

constexpr double kMonsterStartDelay = 0.3;
constexpr float kBlockerSide = 10000;

// The window's widgets of one side.
struct Side {
    int portrait, speaker, text, hint;
};
constexpr Side kLeft{kTalkLeftPortraitTag, kTalkLeftSpeakerTag, kTalkLeftTextTag, kTalkLeftHintTag};
constexpr Side kRight{kTalkRightPortraitTag, kTalkRightSpeakerTag, kTalkRightTextTag,
                      kTalkRightHintTag};

struct TalkState {
    bool playing = false;
    // 0 none, 1 the left window, 2 the right one.
    int open = 0;
    int64_t portrait = 0;
    std::string speaker;
    std::string text;
    bool skippable = false;
    // Filled by the windows and the monster bubbles alike; whichever talk starts later replaces
    // it.
    std::function<void()> continuation;
    // Typing steps done so far; the shown part is cut from the whole text again at each step, so
    // nothing else has to be remembered.
    size_t step = 0;
    double blink = 0;
    // Model ids of the monsters createTalkMonster itself made. One that already stood on the map
    // is not listed, so deleteTalkMonster leaves it there.
    std::vector<int64_t> talkMonsters;
    engine::NodeHandle bubble;
    ActorKey bubbleActor = ActorKey(std::string());
    // Counts the monster talks, so the 4 s end of an earlier one leaves a later one alone.
    uint64_t monsterTalks = 0;
};
TalkState g_talk;

ScreenSlot& leftPage() {
    static ScreenSlot slot("新手引导对话框02",
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("talk widget")});
    return slot;
}
ScreenSlot& rightPage() {
    static ScreenSlot slot("新手引导对话框03",
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("talk widget")});
    return slot;
}
ScreenSlot& blocker() {
    static ScreenSlot slot("", {.logTag = kTag});
    return slot;
}

// Also gives the left page while nothing is open, so callers check g_talk.open first where the
// difference matters.
ScreenSlot& openPage() { return g_talk.open == 2 ? rightPage() : leftPage(); }
const Side& openSide() { return g_talk.open == 2 ? kRight : kLeft; }

// A plain switch, not a count: the last call decides, whichever talk made it.
void hudPanels(bool shown) {
    if (engine::Node* head = storyHudHooks().headNode()) head->setVisible(shown);
    SetVisibleUI_Main_Skill(shown);
    SetVisibleUI_JuQing_FuBen_Fighting(shown);
    SetVisibleUI_FuBen_Fighting(shown);
}

void cameraBack() {
    Camera_SetChangeRange(kCameraBack);
    Camera_SetMoothPos(0, 0);
}

// The portrait picture of a whole positive id; nothing otherwise.
void showPortrait(engine::ImageView* widget, int64_t id) {
    if (id <= 0) {
        engine::logWarn(kTag, "talk portrait ", id, " is no picture id; none shown");
        return;
    }
    widget->loadTexture("res/img/Face/" + std::to_string(id) + ".png");
}

void typeStep() {
    engine::Node* widget = openPage().find(openSide().text);
    if (!widget) return;
    ++g_talk.step;
    // The lines hang from the widget's top edge.
    MMR_EditRichText_Plus(widget, typedTalkPart(g_talk.text, g_talk.step), "左对齐", std::nullopt,
                          widget->getContentSize().height, kLineWrap);
}

// Must use the same step and byte count as typedTalkPart, so that the timer stops just when that
// returns the whole line.
bool typingDone() { return g_talk.step * kBytesPerStep >= g_talk.text.size(); }

engine::Node* openTalk(int side, int64_t portrait, const std::string& speaker,
                       const std::optional<std::string>& text, bool skippable,
                       std::function<void()> before, std::function<void()> continuation) {
    // Checked before anything is touched: for a dropped talk neither the before callback nor the
    // continuation runs, and the open window keeps its state.
    if (g_talk.open != 0) {
        engine::logInfo(kTag, "a talk window is open; the talk of portrait ", portrait,
                        " is dropped");
        return nullptr;
    }
    if (before) before();
    ScreenSlot& page = side == 2 ? rightPage() : leftPage();
    engine::Node* root = page.open("no talk window");
    if (!root) return nullptr;
    // The side has to be set before the Init call below: both Init functions test it, and initTalk
    // picks its page and tags by it.
    g_talk.open = side;
    g_talk.portrait = portrait;
    g_talk.speaker = speaker;
    g_talk.text = text.value_or("");
    g_talk.skippable = skippable;
    g_talk.continuation = std::move(continuation);
    g_talk.step = 0;
    g_talk.blink = 0;

    // Pinned by its top right corner to (960, 640) and one layer above the talk text, which
    // initTalk raises to kTextZ. It is added for each talk and merely hidden when the talk can't
    // be skipped.
    engine::Ref<engine::ImageView> skip = engine::ImageView::create(kTalkSkipImage);
    skip->setAnchorPoint({1, 1});
    skip->setPosition(960, 640);
    skip->setVisible(skippable);
    ScreenSlot::bindTap(skip.get(), skipJuQingTalk, {.enableTouch = true});
    root->addChild(skip.get(), kTextZ + 1);

    if (storyHudHooks().isAutoFight()) storyHudHooks().autoFight(std::nullopt);
    Player_StopMove();
    if (side == 2) {
        InitUI_JuQing_Talk_R();
    } else {
        InitUI_JuQing_Talk_L();
    }
    g_talk.playing = true;
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    // Runs once and closes either side as a tap would, so an unattended talk still reaches its
    // continuation.
    page.timer(
        [] {
            if (g_talk.open != 0) CloseUI_JuQing_Talk_L();
            return false;
        },
        kTalkAutoClose, 0, "剧情对话自动关闭");
    return root;
}

// The set-up both windows share once their own widgets are placed.
void initTalk() {
    ScreenSlot& page = openPage();
    const Side& side = openSide();
    // A speaker given by the caller goes in unescaped, so markup in it takes effect, unlike the
    // player's name below.
    std::string speaker = storyRun(1, 20, g_rich_color.BightOrange, g_talk.speaker);
    int64_t portrait = g_talk.portrait;
    if (portrait == kPlayerPortrait) {
        const Actor_Data* me = Player_GetPlayers();
        // The player's name comes from the server: it is shown as text, never as markup.
        speaker = storyRun(1, 20, g_rich_color.BightOrange, RichText_Escape(me ? me->Name : ""));
        // Without a player record the name stays empty and the portrait is kHeroPortraitOther.
        portrait = me && me->sex == 0 ? kHeroPortraitSex0 : kHeroPortraitOther;
    }
    if (auto* picture = page.need<engine::ImageView>(side.portrait)) showPortrait(picture, portrait);
    if (engine::Node* name = page.need(side.speaker)) {
        MMR_EditRichText_Plus(name, speaker, "居中", std::nullopt, name->getContentSize().height,
                              kSpeakerWrap);
    }
    if (engine::Node* text = page.need(side.text)) text->setLocalZOrder(kTextZ);
    page.onTap(kTalkCatcherTag, CloseUI_JuQing_Talk_L);
    page.timer(
        [] {
            if (g_talk.open == 0) return false;
            typeStep();
            return !typingDone();
        },
        kTypingPeriod, std::nullopt, "剧情对话打字");
    if (engine::Node* hint = page.need(side.hint)) {
        engine::NodeHandle held(hint);
        page.timer(
            [held](double dt) {
                engine::Node* node = held.get();
                if (!node) return false;
                g_talk.blink += kBlinkRate * dt;
                // Swings between 105 and 255, so the hint never vanishes; at 3 radians a second
                // one blink takes about 2.1 s.
                node->setOpacity(static_cast<int>(180 + 75 * std::sin(g_talk.blink)));
                return true;
            },
            "剧情对话闪烁");
    }
    hudPanels(false);
}

void closeWindow() {
    // The page must be closed before open is cleared: with open at 0, openPage would pick the left
    // page and a right window would stay up.
    openPage().close();
    g_talk.open = 0;
}

// The bubble, provided it still hangs on its speaker. The monster can be deleted or get another
// node while it talks, so the actor is looked up again by key on each call and its node compared
// with the bubble's parent.
engine::Node* bubbleOnMonster() {
    engine::Node* bubble = g_talk.bubble.get();
    if (!bubble) return nullptr;
    const Actor_Data* actor = Player_GetPlayers(g_talk.bubbleActor);
    if (!actor || !actor->Sender || bubble->getParent() != actor->Sender.get()) return nullptr;
    return bubble;
}

// Scale for c seconds since the bubble was added: 0 at 0.5, 0.8 at 0.9, 1.2 at 1.0, then 1 from
// 1.04 on. The overshoot gives the pop.
double popScale(double c) {
    if (c < kPopWait) return 0;
    if (c < kPopGrowEnd) return (c - kPopWait) * 8;
    if (c < kPopSettleEnd) return 1 - (c - kPopSettleEnd) * 5;
    return 1;
}

engine::Ref<engine::Node> makeBubble(const std::string& text) {
    engine::Ref<engine::Text> label = engine::Text::create("", "Arial", 18);
    label->setAnchorPoint({0, 1});
    label->setContentSize({kBubbleLabelWidth, kBubbleLabelHeight});
    const std::optional<RichTextLayout> layout =
        MMR_EditRichText_Plus(label.get(), storyRun(1, 18, g_rich_color.LightRed, text), "左对齐",
                              std::nullopt, kBubbleLabelHeight, kBubbleWrap);
    const float h = layout ? layout->height : 0;
    engine::Ref<engine::Scale9Sprite> frame = engine::Scale9Sprite::create(kTalkBubbleImage);
    // The frame grows with the text: for a layout 40 high it is 76 high and the label's top sits
    // at 67, leaving 9 above the text and 27 below. If no layout comes back, the height counts as
    // 0 and the frame is 36 high.
    frame->setPreferredSize({kBubbleWidth, h + 36});
    frame->setAnchorPoint({0, 0});
    frame->setPosition({0, kBubbleY});
    label->setPosition({10, h + 27});
    frame->addChild(label.get());
    return frame;
}

}  // namespace

void g_setIsCGPlaying(bool playing) { g_talk.playing = playing; }
bool g_isCGPlaying() { return g_talk.playing; }

engine::Node* UI_JuQing_Talk_L(int64_t portrait, const std::string& speaker,
                               const std::optional<std::string>& text, bool skippable,
                               std::function<void()> before, std::function<void()> continuation) {
    return openTalk(1, portrait, speaker, text, skippable, std::move(before),
                    std::move(continuation));
}

engine::Node* UI_JuQing_Talk_R(int64_t portrait, const std::string& speaker,
                               const std::optional<std::string>& text, bool skippable,
                               std::function<void()> before, std::function<void()> continuation) {
    return openTalk(2, portrait, speaker, text, skippable, std::move(before),
                    std::move(continuation));
}

void InitUI_JuQing_Talk_L() {
    if (g_talk.open != 1) return;
    if (engine::Node* picture = leftPage().need(kTalkLeftPortraitTag)) {
        picture->setAnchorPoint({0, 0});
        picture->setPositionX(kLeftPortraitX);
    }
    initTalk();
}

void InitUI_JuQing_Talk_R() {
    if (g_talk.open != 2) return;
    if (engine::Node* frame = rightPage().need(kTalkRightFrameTag)) {
        // Relative to where the frame stands, so a second call on the same frame would move it
        // another 100. Call this once per opening.
        frame->setPositionX(frame->getPositionX() + kRightFrameShift);
    }
    initTalk();
}

void UpdateUI_JuQing_Talk_L() {}
void UpdateUI_JuQing_Talk_R() {}

// Closes whichever side is open. The window is closed and playing cleared before the continuation
// runs, because the continuation may open the next talk: openTalk would drop it while open is set,
// and clearing playing later would undo the new talk's flag.
void CloseUI_JuQing_Talk_L() {
    if (g_talk.open == 0) return;
    closeWindow();
    hudPanels(true);
    cameraBack();
    g_talk.playing = false;
    runContinuation(g_talk.continuation);
    Set_FULLSCREEN_UI_OPEN_MODE(false);
}

void CloseUI_JuQing_Talk_R() { CloseUI_JuQing_Talk_L(); }

// Ends the whole scene, not just this line: the talk monsters and the blocker go too, and the
// continuation is dropped without running.
void skipJuQingTalk() {
    if (g_talk.open == 0) return;
    closeWindow();
    g_talk.playing = false;
    hudPanels(true);
    cameraBack();
    deleteTalkMonster(nullptr);
    g_talk.portrait = 0;
    g_talk.speaker.clear();
    g_talk.text.clear();
    g_talk.continuation = nullptr;
    Set_FULLSCREEN_UI_OPEN_MODE(false);
}

bool juQingTalkOpen() { return g_talk.open != 0; }
engine::Node* juQingTalkRoot() { return g_talk.open != 0 ? openPage().root() : nullptr; }

void monsterTalk(int64_t modelId, const std::string& text, bool,
                 std::function<void()> continuation) {
    hudPanels(false);
    std::optional<ActorKey> speaker;
    // The first actor of that model speaks if there are several.
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (actor && actor->TableModelID == modelId) {
            speaker = key;
            break;
        }
    }
    const Actor_Data* actor = speaker ? Player_GetPlayers(*speaker) : nullptr;
    if (!actor || !actor->Sender) {
        engine::logInfo(kTag, "no monster of model ", modelId, " to speak; the chain goes on");
        hudPanels(true);
        // Run straight from the parameter, leaving the stored continuation untouched, so a missing
        // monster doesn't halt the story.
        if (continuation) continuation();
        return;
    }
    g_talk.continuation = std::move(continuation);
    engine::Ref<engine::Node> bubble = makeBubble(text);
    // The pop-in belongs to scenes set up by createTalkMonster, which raises the blocker;
    // otherwise the bubble appears at full size at once.
    const bool popping = talkBlockerUp();
    bubble->setScale(popping ? 0.0f : 1.0f);
    actor->Sender->addChild(bubble.get(), kBubbleZ, kTalkBubbleTag);
    g_talk.bubble = engine::NodeHandle(bubble.get());
    g_talk.bubbleActor = *speaker;
    if (popping) {
        auto clock = std::make_shared<double>(0);
        Timer_Create(
            [clock](double dt) {
                engine::Node* node = bubbleOnMonster();
                if (!node || !talkBlockerUp()) return false;
                *clock += dt;
                node->setScale(static_cast<float>(popScale(*clock)));
                return *clock < kPopSettleEnd;
            },
            std::string("剧情怪物对话弹出"));
    }
    const uint64_t talk = ++g_talk.monsterTalks;
    delayRunFunc(kMonsterTalkSeconds, [talk] {
        if (talk == g_talk.monsterTalks) Close_JuQing_Monster_Talk();
    });
}

// The bubble is hidden, not removed from the monster. The HUD panels stay hidden as well; closing
// or skipping a window, or deleteTalkMonster, shows them again.
void Close_JuQing_Monster_Talk() {
    g_talk.playing = false;
    if (engine::Node* bubble = bubbleOnMonster()) bubble->setVisible(false);
    g_talk.bubble = engine::NodeHandle();
    // Makes the pending timed end of this talk stale: a talk numbered 5 closed early leaves the
    // count at 6, and its delayed call then does nothing. This and the handle reset come before
    // the continuation, which may start the next monster talk.
    ++g_talk.monsterTalks;
    runContinuation(g_talk.continuation);
}

engine::Node* juQingBubble() { return bubbleOnMonster(); }

void createTalkMonster(int64_t monsterId, int64_t x, int64_t y, int face,
                       std::function<void()> onStart, std::function<void()> onDone) {
    if (onStart) {
        // onStart runs twice, about 0.3 s and 0.6 s after the call, whether or not a monster has
        // to be made.
        delayRunFunc(kMonsterStartDelay, [onStart] {
            onStart();
            delayRunFunc(kMonsterStartDelay, onStart);
        });
    }
    // One blocker serves the whole scene, so further monsters reuse it. Its empty listener takes
    // touches and does nothing with them.
    if (!talkBlockerUp()) {
        engine::Ref<engine::Layout> layer = engine::Layout::create({kBlockerSide, kBlockerSide});
        layer->setAnchorPoint({0.5f, 0.5f});
        layer->setTouchEnabled(true);
        layer->addTouchEventListener([](engine::Widget*, int) {});
        blocker().hold(layer.get());
        PushUI(layer.get());
    }
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (actor && actor->TableModelID == monsterId) {
            if (onDone) onDone();
            return;
        }
    }
    // deleteTalkMonster rebuilds this key from the id, so the two spellings must stay the same.
    const ActorKey key("Monster-" + std::to_string(monsterId));
    Player_Create(key, monsterId, CellPos{x, y});
    Player_SetFaceTo(key, face);
    Player_SetPos(key, x, y);
    g_talk.talkMonsters.push_back(monsterId);
    if (onDone) onDone();
}

void deleteTalkMonster(std::function<void()> endFunc) {
    // The list is taken out first and endFunc runs last, with the monsters deleted and the blocker
    // down, so endFunc can set up a new scene without losing its entries.
    const std::vector<int64_t> ids = std::move(g_talk.talkMonsters);
    g_talk.talkMonsters.clear();
    for (int64_t id : ids) Player_Delete(ActorKey("Monster-" + std::to_string(id)));
    blocker().close();
    g_talk.bubble = engine::NodeHandle();
    hudPanels(true);
    if (endFunc) endFunc();
}

bool talkMonstersLeft() { return !g_talk.talkMonsters.empty(); }
bool talkBlockerUp() { return blocker().isOpen(); }

// Steps back from 3 bytes per step to a clean cut. A UTF-8 continuation byte at the cut moves it
// to the character's first byte: in "a中b文" (8 bytes) step 1 lands on byte 3, inside 中, and gives
// "a".
std::string typedTalkPart(const std::string& line, size_t step) {
    if (step * kBytesPerStep >= line.size()) return line;
    size_t n = step * kBytesPerStep;
    while (n > 0 && (static_cast<unsigned char>(line[n]) & 0xC0) == 0x80) --n;
    // A cut inside a markup tag moves back to the tag's start.
    const size_t open = line.rfind("</", n == 0 ? 0 : n - 1);
    // In "ab</x/>cd" step 2 cuts at 6, but the tag starting at 2 ends at 7, so only "ab" is shown;
    // step 3 reaches all 9 bytes. A tag ending at or before the cut is kept.
    if (open != std::string::npos && open < n) {
        const size_t close = line.find("/>", open + 2);
        if (close == std::string::npos || close + 2 > n) n = open;
    }
    return line.substr(0, n);
}

// Forgets the continuation without running it; the page slots are not closed here.
void resetStoryTalk() { g_talk = TalkState{}; }

}  // namespace client
