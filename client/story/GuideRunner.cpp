/*
 * Runs the on-screen guide one step at a time: Run_NoobsHelp opens an overlay with the step's
 * text, and after a short delay prepare turns it into a talk step, ended by a tap or timeout, or a
 * forced step, ended by pressing a copy of the real widget. Both endings meet in endStep, where
 * askGate decides whether the chapter goes on, stops or jumps ahead. The list in RunnerState owns
 * the shown steps, while timers and touch callbacks hold weak pointers and must lock them and
 * check that the step is still shown before acting.
 */
#include "client/story/GuideRunner.h"

#include <algorithm>
#include <charconv>
#include <list>
#include <string_view>
#include <tuple>
#include <utility>

#include "about_quest_1.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/hud/HudCalls.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/story/GuideButtons.h"
#include "client/story/Prologue.h"
#include "client/story/StoryCalls.h"
#include "client/story/StoryHooks.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "guide";
constexpr const char* kNoChapter = "error:没有对应的新手引导章节！";
constexpr const char* kNoTarget = "error:没有对应的新手引导章节来指定UI控件！";
constexpr const char* kNotRegistered = "error:错误！没有找到已注册过的UI按钮";
constexpr const char* kWrongType = "error:错误的控件类型";
constexpr const char* kTapHint = "</F0,22,255-173-0-255,noneF/>点击任意区域跳过";
constexpr const char* kCountOpen = "</F0,22,22-210-53-255,noneF/>";
constexpr const char* kCountClose = "</F0,22,255-173-0-255,noneF/>秒后跳过";
constexpr const char* kSkipAsk = "要跳过引导吗？";
constexpr const char* kEmptyPressed = "UIEditor/GUI/image.png";
constexpr const char* kBullseyeImage = "res/img/Ani/baxin.png";
constexpr const char* kHandFront = "Effect_Action/hand02_start";
constexpr const char* kHandBack = "Effect_Action/hand01_start";
constexpr const char* kStaff = "通云杖";
constexpr const char* kStrengthenLayout = "装备强化01";
constexpr int kStaffLevel = 10;
constexpr int kStrengthenGateJump = 55103;
constexpr int kStrengthenGateOn = 40867;
constexpr int kSignInChapter = 9;
constexpr int kTextWrap = 313;
constexpr int kHintWrap = 150;
constexpr int kDimOpacity = 50;
constexpr int kPanelZ = 4;
constexpr int kHandZ = 2;
constexpr int kBullseyeZ = 99999;
constexpr int kBullseyeGrowFrames = 14;
constexpr double kPrepareDelay = 0.2;
// The guide steps shown over one another at most (a chain shows two while it moves on).
constexpr size_t kMaxShownGuideSteps = 8;
constexpr double kCloneDelay = 0.25;
constexpr double kGuardSeconds = 3;
constexpr double kBullseyeMove = 0.5;
// Counted from the start of the move, so after the 0.5 seconds of kBullseyeMove the sprite rests
// about 0.3 seconds on the target.
constexpr double kBullseyeLife = 0.8;
// Half of a 960 wide layout. guideLayoutPosition shifts edge-bound widgets by how far half the
// visible width exceeds it, and showBullseye starts its sprite at this x.
constexpr float kDesignHalfWidth = 480;
const AnimationOwner kGuideOwner = AnimationOwner("guide");

using StepPtr = std::shared_ptr<GuideShownStep>;
using WeakStep = std::weak_ptr<GuideShownStep>;

// The active flag is kept apart from the list on purpose of order: advanceGuideStep clears it
// while the old step is still listed, so an empty list and a false flag are not the same thing.
struct RunnerState {
    bool active = false;
    // Oldest step first, newest last. These pointers keep the steps alive between callbacks, so
    // erasing an entry can destroy its step.
    std::list<StepPtr> steps;
};
RunnerState& state() {
    static RunnerState s;
    return s;
}

std::string numberText(int64_t n) { return std::to_string(n); }

// A layout image path the copy may load: relative and inside the resource folders.
bool safeImagePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    // The two dots are refused anywhere, so "a/../b.png" fails and so does "a..b.png". The colon
    // test also turns away drive prefixes.
    if (path.find("..") != std::string_view::npos || path.find(':') != std::string_view::npos) {
        return false;
    }
    return true;
}

void writeText(engine::Node* root, int tag, const std::string& text, const char* align, int wrap) {
    // A layout without this text box is passed over, and the step shows without that text.
    if (engine::Node* box = FindWidByTag(root, tag, kGuideOverlayLayout)) {
        MMR_EditRichText_Plus(box, text, align, std::nullopt, std::nullopt, wrap);
    }
}

void writeHints(engine::Node* root, const std::string& text) {
    // Both sides are written because Run_NoobsHelp hides one panel depending on FacePos, and this
    // code need not know which.
    for (int tag : {kGuideHintLeft, kGuideHintRight}) writeText(root, tag, text, "居中", kHintWrap);
}

std::string countdownText(int n) { return kCountOpen + std::to_string(n) + kCountClose; }

bool staffAtTen() {
    for (const Item_Data* item : Item_GetAllItems()) {
        if (!item) continue;
        const Item_Base_Data* base = item->Attribute();
        // The level has to equal kStaffLevel: a staff at 9 or 11 does not match. One matching item
        // is enough.
        if (base && base->szName == kStaff && item->intenLev == kStaffLevel) return true;
    }
    return false;
}

// Compares addresses only, so a step that is no longer listed is simply not found. If the list
// held the last pointer, the step is destroyed here and the caller's reference must not be used
// afterwards.
void forget(GuideShownStep& step) {
    state().steps.remove_if([&step](const StepPtr& s) { return s.get() == &step; });
}

// Closing a step: the skip, a missing handler, the guard.
void closeStep(GuideShownStep& step) {
    // For a step that is already gone nothing happens, which also leaves the active flag alone for
    // whichever step is shown now.
    if (step.shown()) removeGuideOverlay(step, true);
}

enum class Gate { GoOn, Stop, Jumped };

// Asked once as a step ends. Jumped means that the later step has already been started in here, so
// the caller only has to take the old overlay away.
Gate askGate(GuideShownStep& step) {
    const Guide_Step_Data& d = step.data;
    if (d.PagesName == kStrengthenLayout && step.chapter != 1) {
        // With the staff at ten one step is left out: step 3 goes to step 5. The target is looked
        // up first, because Run_NoobsHelp merely logs a missing step and the guide would then have
        // nothing to show. Without such a staff the checks below still apply and normally the next
        // step follows.
        if (d.Tags == kStrengthenGateJump && staffAtTen()) {
            if (!guideStep(step.chapter, step.step + 2)) return Gate::Stop;
            Run_NoobsHelp(step.chapter, step.step + 2);
            return Gate::Jumped;
        }
        // Here the staff at ten is the condition for going on, the reverse of the jump above,
        // where it means the next step can be left out.
        if (d.Tags == kStrengthenGateOn) return staffAtTen() ? Gate::GoOn : Gate::Stop;
    }
    if (step.chapter == kSignInChapter && g_IsSignToday()) return Gate::Stop;
    return Gate::GoOn;
}

// Ending a step: a tap or the timeout of a talk step, or a forced press.
void endStep(GuideShownStep& step) {
    // A tap, a timeout and a press handler can each get here for the same step, and the first one
    // to remove the overlay wins. Callers hold a locked pointer, since the step leaves the list
    // below.
    if (!step.shown()) return;
    switch (askGate(step)) {
        case Gate::Stop:
            removeGuideOverlay(step, true);
            return;
        case Gate::Jumped:
            // The flag stays set because it now belongs to the step that askGate started.
            removeGuideOverlay(step, false);
            return;
        case Gate::GoOn:
            advanceGuideStep(step);
            return;
    }
}

void showSkipConfirmation(const WeakStep& weak) {
    engine::Node* dialog = UI_FuBen_Trips(
        kSkipAsk,
        [weak] {
            // The dialog is a separate node and may outlive its step. If the step has been
            // destroyed by the time of the answer, nothing is closed and no skip is sent.
            const StepPtr step = weak.lock();
            if (!step) return;
            const int64_t chapter = step->chapter;
            closeStep(*step);
            netData::stQuerySkipForcedGuide msg;
            msg.set_forcedguideid(static_cast<int32_t>(chapter));
            send_msg(make_cmd(9, 89), msg);
        },
        nullptr);
    if (!dialog) return;
    dialog->setLocalZOrder(kGuideSkipZ);
    PushUI(dialog, false);
}

void showBullseye(const StepPtr& step) {
    engine::Node* root = step->root();
    // One bullseye at a time: a further tap while it runs is ignored, and the field is cleared
    // again when the sprite is dropped.
    if (!root || !step->copy || step->bullseye) return;
    engine::Ref<engine::Sprite> sprite = getSprite(kBullseyeImage);
    if (!sprite) {
        engine::logDebug(kTag, "no bullseye image ", kBullseyeImage);
        return;
    }
    sprite->setTag(kGuideBullseyeTag);
    sprite->setPosition(kDesignHalfWidth, visibleSize.height / 2);
    sprite->setScale(2);
    root->addChild(sprite.get(), kBullseyeZ);
    step->bullseye = sprite;
    const engine::Size size = step->copy->getContentSize();
    // Both nodes are children of root and the copy is anchored at its lower left corner, so half
    // its size gives the centre. A copy at (100, 50) sized 80 by 40 gives (140, 70).
    const engine::Vec2 target{step->copy->getPositionX() + size.width / 2,
                              step->copy->getPositionY() + size.height / 2};
    const WeakStep weak = step;
    // The counters live on the heap so that they keep their values from one tick to the next. A
    // negative moving value means that the move has not begun.
    auto frame = std::make_shared<int>(0);
    auto moving = std::make_shared<double>(-1);
    Timer_Create(
        [weak, sprite, frame, moving, target](double dt) {
            const StepPtr s = weak.lock();
            auto drop = [&] {
                sprite->removeFromParent();
                if (s && s->bullseye == sprite) s->bullseye = nullptr;
                return false;
            };
            // This timer is not one of the overlay's own, so it can tick after the overlay is
            // gone. The captured reference keeps the sprite valid, and a missing parent shows that
            // it was taken off the screen.
            if (!sprite->getParent()) return drop();
            ++*frame;
            if (*frame <= kBullseyeGrowFrames) {
                // Shrinks towards normal size: the first tick gives 1 + 14/15, about 1.93, and the
                // fourteenth 1 + 1/15, about 1.07.
                sprite->setScale(1 + static_cast<float>(kBullseyeGrowFrames + 1 - *frame) / 15.0f);
                return true;
            }
            // The fifteenth tick only starts the move. Its dt is not counted, and the life is
            // summed from the next tick on.
            if (*moving < 0) {
                *moving = 0;
                engine::runAction(sprite.get(), engine::MoveTo(kBullseyeMove, target));
                return true;
            }
            *moving += dt;
            if (*moving >= kBullseyeLife) return drop();
            return true;
        },
        "guide bullseye");
}

void onDimRelease(const WeakStep& weak) {
    const StepPtr step = weak.lock();
    if (!step || !step->shown()) return;
    switch (step->touch) {
        case GuideShownStep::Touch::None:
            return;
        case GuideShownStep::Touch::EndsStep:
            endStep(*step);
            return;
        case GuideShownStep::Touch::CountsTaps:
            break;
    }
    ++step->taps;
    // In a forced step with a copy, taps 1 and 2 beside the target show the bullseye, and from the
    // third tap on the skip question appears instead. A talk step that counts taps gets only the
    // question.
    if (step->taps >= 3) showSkipConfirmation(weak);
    if (step->taps <= 2 && step->data.ForceBtn && step->copy) showBullseye(step);
}

void pressCopy(const WeakStep& weak, engine::Widget* copy, int phase) {
    const StepPtr step = weak.lock();
    if (!step || !step->shown()) return;
    // Set before the handler is looked up and run, so a step left standing is closed after
    // kGuardSeconds. On the normal path the last line removes it again.
    const int guard = step->overlay.timer(
        [weak](double) {
            if (const StepPtr s = weak.lock()) closeStep(*s);
            return false;
        },
        kGuardSeconds, 0, "guide press guard");
    // ClickEvent overrides the widget's tag when it is set: ClickEvent 0 with Tags 12 looks up 12,
    // ClickEvent 7 with Tags 12 looks up 7.
    const int key = step->data.ClickEvent != 0 ? step->data.ClickEvent : step->data.Tags;
    const GuideButtonHandler handler = guideButtonHandler(step->data.PagesName, key);
    if (!handler) {
        cclog(kNotRegistered);
        closeStep(*step);
        return;
    }
    // The game's own action runs first, so askGate sees its results. Should the handler close this
    // step itself, endStep finds it no longer shown and does nothing.
    handler(copy, phase);
    endStep(*step);
    // endStep may have taken the step off the list, and the pointer locked at the top is what
    // keeps overlay usable here.
    step->overlay.deleteTimer(guard);
}

void prepareTalk(const StepPtr& step) {
    engine::Node* root = step->root();
    const int seconds = step->data.autoJumpTime;
    // Without a time limit a tap anywhere ends the step, whatever ableCilck says, as there would
    // be no other way on.
    if (seconds <= 0) {
        step->touch = GuideShownStep::Touch::EndsStep;
        writeHints(root, kTapHint);
        return;
    }
    step->touch = step->data.ableCilck ? GuideShownStep::Touch::EndsStep
                                       : GuideShownStep::Touch::CountsTaps;
    step->countdown = seconds;
    writeHints(root, countdownText(seconds));
    const WeakStep weak = step;
    step->overlay.timer(
        [weak](double) {
            const StepPtr s = weak.lock();
            // Counts the shown number down and stops at zero: with 3 seconds the hints read 3, 2,
            // 1, 0. It only writes text, and the separate timeout below ends the step.
            if (!s || !s->shown() || s->countdown - 1 < 0) return false;
            --s->countdown;
            writeHints(s->root(), countdownText(s->countdown));
            return s->countdown > 0;
        },
        1.0, std::nullopt, "guide countdown");
    step->overlay.timer(
        [weak](double) {
            if (const StepPtr s = weak.lock()) endStep(*s);
            return false;
        },
        static_cast<double>(seconds), 0, "guide talk timeout");
}

void prepareForced(const StepPtr& step) {
    // Set before the copy is built, so that a step whose target cannot be built still counts taps
    // and offers the skip question on the third.
    step->touch = GuideShownStep::Touch::CountsTaps;
    engine::Ref<engine::Widget> copy = buildGuideCopy(step->data.PagesName, step->data.Tags);
    if (!copy) {
        cclog(kNoTarget, step->chapter, step->step);
        return;
    }
    step->copy = copy;
    step->root()->addChild(copy.get(), copy->getLocalZOrder());
    addGuideHand(copy.get());
    applyGuideRule(step);
    const WeakStep weak = step;
    // The listener captures a weak pointer because the step holds the copy. A strong one would
    // form a cycle and neither would be freed. Only the end of a touch counts as a press.
    copy->addTouchEventListener([weak](engine::Widget* sender, int phase) {
        if (phase == engine::kTouchEnded) pressCopy(weak, sender, phase);
    });
}

void prepare(const WeakStep& weak) {
    const StepPtr step = weak.lock();
    // The step may have been closed or pushed out during the delay before this call.
    if (!step || !step->shown()) return;
    if (step->data.ForceBtn) {
        prepareForced(step);
    } else {
        prepareTalk(step);
    }
}

// The clone key of a tip: a whole number, or nothing.
bool readKey(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "12" and "-3" pass, while "12a", "+12", an empty text and a
    // number too large for int fail. After a failure out is not to be relied on.
    return !text.empty() && ec == std::errc() && at == end;
}

void showCloneTip(const WeakStep& weak, const std::string& layout, const std::string& keyText) {
    const StepPtr step = weak.lock();
    if (!step || !step->shown()) return;
    int key = 0;
    if (!readKey(keyText, key)) return;
    const GuideCloneMaker maker = guideCloneMaker(layout, key);
    if (!maker) return;
    const std::optional<GuideCellClone> clone = maker();
    if (!clone || !clone->node) return;
    const engine::Vec2 at = step->root()->convertToWorldSpace({0, 0});
    // The clone's place is given in world coordinates, but a child is placed relative to its
    // parent. With the root's origin at x 40, a clone at 300 is set to 260.
    clone->node->setPosition(clone->x - at.x, clone->y - at.y);
    step->root()->addChild(clone->node.get());
}

const UI_Layout_Sprite* rowBySingleId(const UI_Layout_Entry& entry, int singleId) {
    for (const UI_Layout_Sprite& r : entry.Sprite) {
        if (r.SingleID == singleId) return &r;
    }
    return nullptr;
}

}  // namespace

bool Is_NoobsHelp() { return state().active; }

// Nothing is changed until both the step data and the overlay are there, so a failed start leaves
// the list and the active flag as they were. The step joins the list before any callback is set
// up.
void Run_NoobsHelp(int64_t chapter, int64_t stepNumber) {
    const Guide_Step_Data* data = guideStep(chapter, stepNumber);
    if (!data) {
        cclog(kNoChapter + numberText(chapter) + "," + numberText(stepNumber));
        return;
    }
    auto step = std::make_shared<GuideShownStep>();
    step->chapter = chapter;
    step->step = stepNumber;
    step->data = *data;
    engine::Node* root = step->overlay.open("no guide step shows");
    if (!root) return;
    // Steps started over a shown step each keep their own handlers, but under one another's
    // dim backgrounds only the top few can be seen: a step past the limit takes the oldest
    // shown step's overlay away, the guide staying active for the new one.
    while (state().steps.size() >= kMaxShownGuideSteps) {
        // A copy of the pointer, not a reference into the list, since removeGuideOverlay erases
        // that entry. Each pass shortens the list by one, which ends the loop.
        const StepPtr oldest = state().steps.front();
        removeGuideOverlay(*oldest, false);
    }
    state().steps.push_back(step);
    state().active = true;
    for (int tag : {kGuidePanelLeft, kGuidePanelRight}) {
        if (engine::Node* panel = step->overlay.find(tag)) panel->setLocalZOrder(kPanelZ);
    }
    // Tips can carry more than text: "Look here_CUT_bag_12" shows "Look here" and later adds the
    // clone that layout "bag" and key 12 name. Only the part before the first underscore is
    // displayed.
    const std::vector<std::string> pieces = Split(step->data.Tips, "_");
    const std::string text = pieces.empty() ? std::string() : pieces[0];
    if (step->data.FacePos == 0) {
        if (engine::Node* right = step->overlay.find(kGuidePanelRight)) right->setVisible(false);
        writeText(root, kGuideTextLeft, text, "左对齐", kTextWrap);
    } else {
        if (engine::Node* face = step->overlay.find(kGuidePortraitRight)) {
            // Scaling works about the anchor, so the anchor is centred before the negative scale
            // mirrors the portrait.
            ChangeAnchor(face, 0.5f, 0.5f);
            face->setScaleX(-face->getScaleX());
        }
        if (engine::Node* left = step->overlay.find(kGuidePanelLeft)) left->setVisible(false);
        writeText(root, kGuideTextRight, text, "左对齐", kTextWrap);
    }
    const WeakStep weak = step;
    if (pieces.size() >= 4 && pieces[1] == "CUT") {
        const std::string layout = pieces[2];
        const std::string key = pieces[3];
        delayRunFunc(kCloneDelay, [weak, layout, key] { showCloneTip(weak, layout, key); });
    }
    // This tip is a marker rather than a text: both panels go, and the dim background and whatever
    // prepare adds remain.
    if (step->data.Tips == "EPT") {
        for (int tag : {kGuidePanelLeft, kGuidePanelRight}) {
            if (engine::Node* panel = step->overlay.find(tag)) panel->setVisible(false);
        }
    }
    root->setLocalZOrder(kGuideOverlayZ);
    root->setPositionX(rootOffset());
    if (engine::Node* dim = step->overlay.find(kGuideDimTag)) dim->setOpacity(kDimOpacity);
    step->overlay.onTap(kGuideDimTag, [weak] { onDimRelease(weak); });
    PushUI(root, false);
    // Timers, hints and the widget copy are set up only after this delay, when the step may
    // already be gone, hence the weak pointer.
    delayRunFunc(kPrepareDelay, [weak] { prepare(weak); });
}

std::vector<std::shared_ptr<GuideShownStep>> guideShownSteps() {
    // A snapshot, oldest first, that shares ownership. A caller can remove steps while walking it
    // without disturbing its own loop.
    return {state().steps.begin(), state().steps.end()};
}

engine::Node* guideTopOverlay() {
    return state().steps.empty() ? nullptr : state().steps.back()->root();
}

void advanceGuideStep(GuideShownStep& step) {
    // Keeps the step alive while the next one shows.
    const StepPtr hold = [&step]() -> StepPtr {
        for (const StepPtr& s : state().steps) {
            if (s.get() == &step) return s;
        }
        return nullptr;
    }();
    state().active = false;
    const Guide_Chapter* chapter = guideChapter(step.chapter);
    // Steps go up to maxcount inclusive: with maxcount 5, step 4 starts step 5 and step 5 starts
    // nothing. The flag cleared above is set again only if a new step really opens, so it ends up
    // false after the last one.
    if (chapter && step.step < chapter->maxcount) Run_NoobsHelp(step.chapter, step.step + 1);
    // The old overlay goes after the new one is up, and the flag is passed over so that the new
    // step's value stands.
    removeGuideOverlay(step, false);
}

void removeGuideOverlay(GuideShownStep& step, bool clearFlag) {
    step.overlay.close();
    if (clearFlag) state().active = false;
    // Has to come last, because it may destroy the step that the reference names.
    forget(step);
}

// Adds up the offsets from a row to its top-level ancestor. Only that ancestor's LayoutMode
// matters, since its children move along with it. A child at (10, 5) in a mode 3 parent at (100,
// 200) on a 1136 by 640 screen gives x 10 + 100 + 88 = 198 and y 205.
std::optional<engine::Vec2> guideLayoutPosition(const UI_Layout_Entry& entry,
                                                const UI_Layout_Sprite& row) {
    const float W = visibleSize.width;
    const float H = visibleSize.height;
    const float d = W / 2 - kDesignHalfWidth;
    engine::Vec2 sum{0, 0};
    const UI_Layout_Sprite* at = &row;
    // Every step climbs one parent: more steps than rows means the chain loops.
    for (size_t climbed = 0; climbed <= entry.Sprite.size(); ++climbed) {
        // The row with id 1 is the layout's root and adds no offset of its own, so asking for the
        // root itself gives (0, 0).
        if (at->SingleID == 1) return sum;
        float x = static_cast<float>(at->posX);
        float y = static_cast<float>(at->posY);
        if (at->Parent == 1) {
            // On a 960 by 640 screen no mode shifts anything. At 1136 by 720, d is 88: modes 1 and
            // 7 move left by 88, modes 3 and 9 right by 88, mode 5 up by 40, and modes 7 and 9 up
            // by 80.
            switch (at->LayoutMode) {
                case 1: x -= d; break;
                case 3: x += d; break;
                case 5: y += (H - 640) / 2; break;
                case 7: x -= d; y += H - 640; break;
                case 9: x += d; y += H - 640; break;
                default: break;
            }
            return engine::Vec2{sum.x + x, sum.y + y};
        }
        sum.x += x;
        sum.y += y;
        const UI_Layout_Sprite* parent = rowBySingleId(entry, at->Parent);
        if (!parent) {
            engine::logError(kTag, "layout row ", row.Tag, " has no parent ", at->Parent);
            return std::nullopt;
        }
        at = parent;
    }
    engine::logError(kTag, "layout row ", row.Tag, ": its parents loop");
    return std::nullopt;
}

// Builds a stand-alone widget from the layout's table instead of borrowing the live one. Each
// check that fails returns null before a widget is created, and the caller attaches the result to
// a parent.
engine::Ref<engine::Widget> buildGuideCopy(const std::string& pagesName, int tag) {
    const UI_Layout_Entry* entry = findLayout(pagesName);
    if (!entry) {
        engine::logError(kTag, "no layout \"", pagesName, "\" for a guide copy");
        return nullptr;
    }
    const auto found = std::find_if(entry->Sprite.begin(), entry->Sprite.end(),
                                    [tag](const UI_Layout_Sprite& r) { return r.Tag == tag; });
    if (found == entry->Sprite.end()) {
        engine::logDebug(kTag, "layout \"", pagesName, "\" has no widget ", tag);
        return nullptr;
    }
    const UI_Layout_Sprite& row = *found;
    // Type 1 becomes an ImageView and type 2 a Button further down. Other types have no copy.
    if (row.Type != 1 && row.Type != 2) {
        cclog(kWrongType);
        return nullptr;
    }
    if (!safeImagePath(row.ImgPathA)) {
        engine::logError(kTag, "layout \"", pagesName, "\" widget ", tag, ": image path refused");
        return nullptr;
    }
    std::optional<engine::Vec2> at;
    // Images of the HUD are placed where the live node is now, not where the table puts them. If
    // the HUD or that node is absent, there is no copy.
    if (row.Type == 1 && pagesName == kHudLayout) {
        engine::Node* head = storyHudHooks().headNode();
        engine::Node* live = head ? FindWidByTag(head, tag, kHudLayout) : nullptr;
        if (!live) return nullptr;
        at = ReturnWorldPosition(live);
    } else {
        at = guideLayoutPosition(*entry, row);
    }
    if (!at) return nullptr;
    engine::Ref<engine::Widget> copy;
    if (row.Type == 1) {
        copy = engine::ImageView::create("res/" + row.ImgPathA);
    } else {
        // A pressed image is optional: an empty, placeholder or refused path leaves the button
        // with its normal image only, whereas a refused normal image above gives up the whole
        // copy.
        const bool pressed = !row.ImgPathB.empty() && row.ImgPathB != kEmptyPressed &&
                             safeImagePath(row.ImgPathB);
        copy = engine::Button::create("res/" + row.ImgPathA, pressed ? "res/" + row.ImgPathB : "");
    }
    copy->setName(row.Name);
    copy->setTag(row.Tag);
    copy->setTouchEnabled(row.Enable == "True");
    // The position is that of the lower left corner, and showBullseye relies on this when it works
    // out the centre.
    copy->setAnchorPoint({0, 0});
    copy->setLocalZOrder(row.Zorder);
    copy->setVisible(true);
    copy->setPosition(at->x, at->y);
    // Only the first row below this one is considered, usually a caption or icon. If it is not an
    // image, a later image child is not looked for.
    const auto child = std::find_if(entry->Sprite.begin(), entry->Sprite.end(),
                                    [&row](const UI_Layout_Sprite& r) {
                                        return r.Parent == row.SingleID;
                                    });
    if (child != entry->Sprite.end() && child->Type == 1 && safeImagePath(child->ImgPathA)) {
        engine::Ref<engine::ImageView> image = engine::ImageView::create("res/" + child->ImgPathA);
        // Keeps the picture from taking the touch meant for the copy beneath it.
        image->setTouchEnabled(false);
        image->setName(child->Name);
        image->setTag(child->Tag);
        image->setAnchorPoint({0, 0});
        image->setPosition(static_cast<float>(child->posX), static_cast<float>(child->posY));
        copy->addChild(image.get(), child->Zorder);
    }
    return copy;
}

void addGuideHand(engine::Node* copy) {
    if (!copy) return;
    const engine::Size size = copy->getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    // On a copy of 100 by 60 the first hand sits at the centre (50, 30) and the second at (70,
    // 60). Both are children of the copy, so they move and vanish with it.
    for (auto [name, tag, dx, dy] : {std::tuple{kHandFront, kGuideHandTag, 0.0f, 0.0f},
                                     std::tuple{kHandBack, kGuideHand2Tag, 20.0f, 30.0f}}) {
        engine::Ref<engine::Node> hand = loadAnimation_Plus_s(name, 0.5, 0.5, -1, {}, kGuideOwner);
        // A missing animation costs only that hand, and the other one is still tried.
        if (!hand) continue;
        // The hands lie over the copy, so they must not take the press that ends the step.
        if (auto* w = dynamic_cast<engine::Widget*>(hand.get())) w->setTouchEnabled(false);
        hand->setTag(tag);
        hand->setPosition(centre.x + dx, centre.y + dy);
        copy->addChild(hand.get(), kHandZ);
        if (engine::Node* frame = hand->getChildByTag(1)) FUN_Shader_Shine(frame);
    }
}

void resetGuideRunner() {
    RunnerState& s = state();
    // Overlays are released while the list still owns their steps. Replacing the state then drops
    // the steps and clears the flag, and callbacks still waiting find their weak pointers empty
    // unless someone else holds the step.
    for (const StepPtr& step : s.steps) step->overlay.release();
    s = RunnerState{};
}

}  // namespace client
