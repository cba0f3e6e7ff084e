// The forbidden area's stage screen, the event state of 2-124, the HUD icon and the claim on
// arrival.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "about_logic_4.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/frame/TimerSeconds.h"
#include "client/instances/BagCells.h"
#include "client/instances/BossText.h"
#include "client/instances/ForbiddenArea.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/SinglePersonal.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
// Entry refusals are numbered from here: CallBack_2_123 passes this base and the reply's code to
// sysMsgIdOfCode to find the message to show.
constexpr int kEnterRefusedBase = 101000;
constexpr int64_t kDay = 86400;
// kEventDays anchors the stage deadlines, which are counted back from the end of the event.
// kSuperCells is the number of cells the super reward list is padded to.
constexpr int kEventDays = 7, kSuperCells = 6;
constexpr float kSuperWiden = 7, kAdviceWidth = 230, kValueWidth = 132, kLevelWidth = 200;
constexpr float kDeadlineWidth = 900, kExpiredWidth = 600, kIconLabelWidth = 108;
constexpr int kIconFontSize = 17;
constexpr int64_t kFigureOwner = 65405;

// The slot is built at the first call and stays for the life of the program. Opening, finding
// nodes, page timers and closing all go through this one object.
ScreenSlot& page() {
    static ScreenSlot slot(kForbidStageLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("stage widget")});
    return slot;
}

// Shared by the stage screen and the HUD icon. Closing the screen clears just the countdown id and
// the figure, so the times and stage numbers outlive it.
struct State {
    int64_t endTime = 0;
    // Holds the event's end right after a 2-124 and a stage's own deadline once setStageDeadline
    // has run, so its meaning depends on which ran last.
    int64_t deadline = 0;
    int64_t left = 10;
    // The part of a second the deadline countdown's firings handed over beyond whole seconds.
    double leftCarry = 0;
    int currentIndex = 0, notGotPrizeIndex = 0, isHighPrize = 0;
    // next is the first stage not yet cleared and may lie past the last floor. shown is the stage
    // on screen and is kept within the floor range.
    int next = 1, shown = 1;
    int countdown = 0;
    int iconTimer = 0;
    int64_t iconLeft = 0;
    engine::NodeHandle figure;
};
State& state() {
    static State s;
    return s;
}

const DataRow* stageRow(int stage) { return forbidStageRow(stage); }
// A missing row reads as 0, the same as a stored 0. For "timelimit" that puts the deadline a full
// seven days before the event's end.
int64_t stageInteger(int stage, const char* field) {
    const DataRow* row = stageRow(stage);
    return row ? row->integer(field) : 0;
}

// Puts the font, size and colour mark in front of the text. run(0, 20, colour, "x") gives
// "</F0,20,colour,noneF/>x", and pieces joined with + form one line of several colours.
std::string run(int font, int size, std::string_view rgba, const std::string& text) {
    return "</F" + std::to_string(font) + "," + std::to_string(size) + "," + std::string(rgba) + ",noneF/>" + text;
}

void setShown(int tag, bool shown) {
    if (engine::Node* n = page().find(tag)) n->setVisible(shown);
}

// Shows the boss in two steps: the fight animation first, whose end callback removes it and calls
// this again with stand set. The standing animation gets an empty callback, so the chain stops
// there.
void playFigure(int64_t figure, bool stand) {
    engine::Node* box = page().find(kKFFigure);
    if (!box) return;
    const std::string id = std::to_string(figure);
    const std::string name = "Role_Action/" + id + "/" + id + (stand ? "_stand/A4" : "_fight_qingkan/A4");
    AnimationEnd onEnd;
    if (!stand) {
        onEnd = [figure](const AnimationOwner&, int, int, const std::any&) {
            // The animation can end after the screen has closed, when there is no box left to put
            // the standing figure in.
            if (!page().isOpen()) return;
            if (engine::Node* old = state().figure.get()) old->removeFromParent();
            playFigure(figure, true);
        };
    }
    engine::Ref<engine::Layout> play = loadAnimation_Plus(name, 0.5, 0.5, stand ? std::optional<double>(-1) : std::nullopt,
                                                          {}, AnimationOwner(kFigureOwner), std::move(onEnd));
    if (!play) return;
    const DataTable* offsets = findDataTable(kForbidFigureTable);
    const DataRow* offset = offsets ? offsets->row(figure) : nullptr;
    const engine::Size size = box->getContentSize();
    // Centres the figure and lowers it by the table's offset: a box 200 high with offset 30 puts
    // it at y 70. Without a row the offset is 0.
    play->setPosition({size.width / 2, size.height / 2 - static_cast<float>(offset ? offset->integer("offset") : 0)});
    box->addChild(play.get());
    state().figure = engine::NodeHandle(play.get());
}

void drawDeadline(int stage) {
    engine::Node* line = page().find(kKFDeadline);
    if (!line) return;
    const int64_t left = state().left;
    // Zero still counts as running. The expired text starts at -1, when the seconds left have gone
    // below the deadline.
    if (left >= 0) {
        MMR_EditRichText_Plus(line,
                              run(0, 20, g_rich_color.ShiningGold, "剩余:") +
                                  run(0, 20, g_rich_color.Red, Return_BigTime_All(static_cast<double>(left))) +
                                  run(0, 20, g_rich_color.PaleGold, "(倒计时结束前通关可获得价值") +
                                  run(0, 20, g_rich_color.Orange, (stageRow(stage) ? stageRow(stage)->text("SuVal") : std::string()) + "元宝") +
                                  run(0, 20, g_rich_color.PaleGold, "的超级奖励)"),
                              "", std::nullopt, std::nullopt, kDeadlineWidth);
    } else {
        MMR_EditRichText_Plus(line,
                              run(0, 20, g_rich_color.ShiningGold, "剩余:") + run(0, 20, g_rich_color.Green, "已过期") +
                                  run(0, 20, g_rich_color.PaleGold, "(通关后仅可领取普通奖励)"),
                              "", std::nullopt, std::nullopt, kExpiredWidth);
    }
}

// The super-reward deadline of the stage becomes the stored deadline, with the seconds left.
void setStageDeadline(int stage) {
    State& s = state();
    // A "timelimit" of 3 gives the event's end less 4 days, and 7 gives the end itself. left turns
    // negative once the deadline has passed, which drawDeadline relies on.
    s.deadline = s.endTime - kDay * (kEventDays - stageInteger(stage, "timelimit"));
    s.left = s.deadline - engine::clock().epochSeconds();
}

void browse(int step) {
    State& s = state();
    // At either end of the range the step is swallowed and the same stage is drawn again. shown is
    // stored here because Display_KFFuBen doesn't store the stage it is given.
    s.shown = std::clamp(s.shown + step, Min_Max_Floor.MIN_FLOOR, Min_Max_Floor.MAX_FLOOR);
    Display_KFFuBen(s.shown);
}

engine::Node* iconLabel() { return instanceHudHooks().forbiddenAreaLabel(); }

void showIcon(bool shown) {
    // Visibility is set before the sort, so that the row is arranged with the icon's new state.
    if (engine::Node* icon = instanceHudHooks().forbiddenAreaIcon()) icon->setVisible(shown);
    instanceHudHooks().sortTopRow();
}

void drawIconLabel() {
    if (engine::Node* label = iconLabel()) {
        MMR_EditRichText_Plus(label,
                              run(0, kIconFontSize, g_rich_color.ShiningGold,
                                  " " + Return_XiaoXiaoTime_All(static_cast<double>(state().iconLeft))),
                              "居中", 0, std::nullopt, kIconLabelWidth);
    }
}

}  // namespace

// Returns null when the table or the row is missing, so callers test the result before reading
// fields.
const DataRow* forbidStageRow(int stage) {
    const DataTable* table = findDataTable(kForbidTable);
    return table ? table->row(stage) : nullptr;
}

void declareForbidTables() {
    using F = FieldType;
    // The types have to fit the accessors used on the rows. The two reward columns are text
    // because they hold lists, and SuVal is text because it is put into a sentence unchanged.
    declareTableFields(kForbidTable, {{"NeedLev", F::Integer},
                                      {"ReFt", F::Integer},
                                      {"ReHurt", F::Integer},
                                      {"ReStr", F::Text},
                                      {"SuVal", F::Text},
                                      {"timelimit", F::Integer},
                                      {"BossPic", F::Integer},
                                      {"strAttr1", F::Text},
                                      {"strAttr2", F::Text}});
    declareTableFields(kForbidFigureTable, {{"offset", F::Integer}});
}

// Reads "1001-5|1002-3" as the pairs (1001, 5) and (1002, 3). An empty field or "0" means no
// rewards. Order and repeated ids are kept.
std::vector<std::pair<int64_t, int64_t>> forbidRewards(const std::string& field) {
    std::vector<std::pair<int64_t, int64_t>> out;
    if (field.empty() || field == "0") return out;
    for (const std::string& entry : Split(field, "|")) {
        const std::vector<std::string> parts = Split(entry, "-");
        const std::optional<int64_t> id = parts.size() == 2 ? bossNumber(parts[0]) : std::nullopt;
        const std::optional<int64_t> count = parts.size() == 2 ? bossNumber(parts[1]) : std::nullopt;
        // A malformed entry is logged and skipped alone, so the rest of the list still shows.
        if (!id || !count) {
            engine::logWarn(kTag, "forbidden area: reward \"", entry, "\" is no id-count pair");
            continue;
        }
        out.emplace_back(*id, *count);
    }
    return out;
}

void drawForbidRewards(engine::Node* superList, engine::Node* normal1, engine::Node* normal2, int stage) {
    const DataRow* row = stageRow(stage);
    if (auto* list = dynamic_cast<engine::ListView*>(superList)) {
        list->setDirection(engine::ScrollDirection::Horizontal);
        list->removeAllItems();
        // Counts cells that were really added. Three rewards are followed by three cells of id 0,
        // and six or more by none. The padding loop also stops when addBagCell fails, so it can't
        // spin forever.
        int cells = 0;
        for (const auto& [id, count] : forbidRewards(row ? row->text("strAttr2") : std::string())) {
            if (addBagCell(list, id, count, kSuperWiden)) ++cells;
        }
        while (cells < kSuperCells && addBagCell(list, 0, std::nullopt, kSuperWiden)) ++cells;
        list->refreshView();
    }
    const auto normal = forbidRewards(row ? row->text("strAttr1") : std::string());
    // There are two fixed places for normal rewards, so a third entry in the field is not shown. A
    // place without a reward gets id 0 in place of the former stage's item.
    engine::Node* slots[] = {normal1, normal2};
    for (size_t i = 0; i < 2; ++i) {
        if (!slots[i]) continue;
        if (i < normal.size()) {
            putItemCell(slots[i], normal[i].first, normal[i].second);
        } else {
            putItemCell(slots[i], 0);
        }
    }
}

// Opens the frame and wires the buttons, but draws no stage. The contents come from
// Display_KFFuBen after a 2-124 arrives while the page is open. Returns null if the page was open
// already or did not open.
engine::Node* UI_KF_FuBen_Main() {
    // Sent before the open check, so calling this with the screen already up still sends the
    // request.
    Send_2_125();
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the stage screen does not open");
    if (!root) return nullptr;
    page().onTap(kKFClose, CloseUI_KF_FuBen_Main, {.enableTouch = true});
    page().onTap(kKFPrev, [] { browse(-1); }, {.enableTouch = true});
    page().onTap(kKFNext, [] { browse(+1); }, {.enableTouch = true});
    // shown is read at the moment of the tap, so the request names the stage the player has
    // browsed to and not the one shown at opening.
    page().onTap(kKFChallenge, [] { Send_2_122_Msg(state().shown); }, {.enableTouch = true});
    InitUI_KF_FuBen_Main();
    return root;
}

void InitUI_KF_FuBen_Main() {}
void UpdateUI_KF_FuBen_Main() {}

// The countdown id and the figure handle belong to the screen that is closing, so they are cleared
// to keep the next opening from acting on them.
void CloseUI_KF_FuBen_Main() {
    page().close();
    state().countdown = 0;
    state().figure = engine::NodeHandle();
}
void SetVisibleUI_KF_FuBen_Main(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_KF_FuBen_Main() { return page().visible(); }
engine::Node* getKFFuBenMainNode() { return page().root(); }

void CallBack_2_124(const netData::stNoticeForbidArea& msg) {
    State& s = state();
    s.endTime = msg.endtime();
    // The icon counts to the end of the event, so the deadline must hold that end when
    // FUN_OpenKFIcon reads it. setStageDeadline may replace it further down; swapping the two
    // would make the icon count to a stage's deadline.
    s.deadline = msg.endtime();
    FUN_OpenKFIcon();
    if (page().isOpen()) {
        // The stage after the last cleared, in 64 bits: a count at its limit has no next stage.
        s.next = static_cast<int>(std::min<int64_t>(int64_t{msg.currentindex()} + 1, std::numeric_limits<int>::max()));
        // Just shown is clamped. If the last floor is 7 and 7 stages are cleared, next is 8 and
        // shown is 7; Display_KFFuBen then sees 7 < 8 and marks the stage cleared.
        const int shown = std::clamp(s.next, Min_Max_Floor.MIN_FLOOR, Min_Max_Floor.MAX_FLOOR);
        if (shown != s.next) engine::logWarn(kTag, "2-124: stages cleared ", msg.currentindex(), " read as stage ", shown);
        s.shown = shown;
        // The deadline now, for whoever reads it next; the stage is drawn once a frame, from
        // the last message of a burst.
        setStageDeadline(s.shown);
        markScreenChanged("Display_KFFuBen", [] { Display_KFFuBen(state().shown); });
    }
    // Stored even while the screen is closed, and before FUN_OpenRewardUI, which compares them to
    // decide on the reward screen.
    s.currentIndex = msg.currentindex();
    s.notGotPrizeIndex = msg.notgotprizeindex();
    s.isHighPrize = msg.ishighprize();
    FUN_OpenRewardUI();
}

// Rebuilds the whole screen for one stage and restarts its deadline countdown. It leaves shown
// alone, so callers set that first. Without a table row it logs and draws empty texts and zeros.
void Display_KFFuBen(int stage) {
    if (!page().isOpen()) return;
    State& s = state();
    stage = std::clamp(stage, Min_Max_Floor.MIN_FLOOR, Min_Max_Floor.MAX_FLOOR);
    const DataRow* row = stageRow(stage);
    if (!row) engine::logWarn(kTag, "forbidden area: no ", kForbidTable, " row for stage ", stage);

    // The old figure goes before the new one is loaded, or both would stand in the box. Clearing
    // the handle matters when BossPic is 0 and no new figure replaces it.
    if (engine::Node* old = s.figure.get()) old->removeFromParent();
    s.figure = engine::NodeHandle();
    if (const int64_t figure = row ? row->integer("BossPic") : 0) playFigure(figure, false);

    drawForbidRewards(page().find(kKFSuper), page().find(kKFNormal1), page().find(kKFNormal2), stage);
    MMR_EditRichText_Plus(page().find(kKFAdvice), row ? row->text("ReStr") : std::string(), "", std::nullopt,
                          std::nullopt, kAdviceWidth);
    MMR_EditRichText_Plus(page().find(kKFFightValue),
                          run(0, 20, g_rich_color.ShiningGold, " " + std::to_string(stageInteger(stage, "ReFt"))), "",
                          std::nullopt, std::nullopt, kValueWidth);
    MMR_EditRichText_Plus(page().find(kKFDamage),
                          run(0, 20, g_rich_color.ShiningGold, " " + std::to_string(stageInteger(stage, "ReHurt"))), "",
                          std::nullopt, std::nullopt, kValueWidth);

    auto* challenge = page().find<engine::Widget>(kKFChallenge);
    const auto challengeLook = [challenge](bool shown, bool usable) {
        if (!challenge) return;
        challenge->setVisible(shown);
        challenge->setTouchEnabled(usable);
        if (usable) {
            FUN_Shader_Close(challenge);
        } else {
            FUN_Shader_HD(challenge);
        }
    };
    // With next at 4, stages 1 to 3 show the cleared mark, stage 4 shows the challenge button, and
    // stage 5 onwards shows neither.
    if (stage < s.next) {
        challengeLook(false, true);
        setShown(kKFCleared, true);
        setShown(kKFLevel, false);
    } else if (stage == s.next) {
        // A role of level 79 facing NeedLev 80 sees the button, but it takes no touch and the red
        // level line appears. Reaching exactly 80 is enough.
        const int64_t need = stageInteger(stage, "NeedLev");
        const bool low = mainRoleLevel() < need;
        challengeLook(true, !low);
        setShown(kKFLevel, low);
        if (low) {
            MMR_EditRichText_Plus(page().find(kKFLevel), run(0, 20, g_rich_color.Red, std::to_string(need) + "级开启"),
                                  "居中", 0, std::nullopt, kLevelWidth);
        }
        setShown(kKFCleared, false);
    } else {
        if (challenge) challenge->setVisible(false);
        setShown(kKFLevel, false);
        setShown(kKFCleared, false);
    }
    setShown(kKFPrev, stage > Min_Max_Floor.MIN_FLOOR);
    setShown(kKFNext, stage < Min_Max_Floor.MAX_FLOOR);

    // Stage 7 becomes "07", to match two-digit picture names. snprintf cuts a longer number off at
    // the buffer's size.
    char picture[8];
    std::snprintf(picture, sizeof picture, "%02d", stage);
    if (auto* image = page().find<engine::ImageView>(kKFStage)) image->loadTexture(std::string(kKFStageImage) + picture + ".png");

    setStageDeadline(stage);
    // Browsing calls this again and again. If the former timer stayed, both would take seconds off
    // the same count and it would run twice as fast.
    page().deleteTimer(s.countdown);
    s.leftCarry = 0;
    s.countdown = page().timer(
        [stage](double seconds) {
            // The whole seconds passed, so the count keeps time at any frame rate.
            state().left -= takeWholeSeconds(state().leftCarry, seconds);
            drawDeadline(stage);
            // Keeps firing past zero, which is how the line changes to the expired text while the
            // screen is open.
            return true;
        },
        1.0, std::nullopt, "七天副本倒计时");
    // Draws at once, so the line does not show the former stage's time until the timer first
    // fires.
    drawDeadline(stage);
}

void Send_2_122_Msg(int stage) {
    netData::stQueryEnterForbidArea ask;
    ask.set_index(stage);
    send_msg(make_cmd(2, 122), ask);
}

void Send_2_125() { send_msg(make_cmd(2, 125), netData::stForbidAreaOpenUI()); }

// A non-zero code shows its message and leaves the stage screen open for another try. On zero the
// fight screen is pushed first and the stage screen then closed.
void CallBack_2_123(const netData::stQueryEnterForbidArea_Ret& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kEnterRefusedBase, msg.thecode()));
        return;
    }
    PushUI(UI_KFFuBen_Fight(msg));
    CloseUI_KF_FuBen_Main();
}

// Shows or hides the HUD icon by the feature switch and the time left, then starts a countdown of
// its own. It works without the stage screen being open.
void FUN_OpenKFIcon() {
    State& s = state();
    InstanceHudHooks& hud = instanceHudHooks();
    const int64_t feature = hud.featureSwitch();
    if (feature != 10 && feature != 11) {
        if (hud.hudExists()) showIcon(false);
        return;
    }
    s.iconLeft = s.deadline - engine::clock().epochSeconds();
    // Both ends are excluded: the icon hides at 0 and also at exactly a week or more.
    if (hud.hudExists()) showIcon(s.iconLeft > 0 && s.iconLeft < kWeekSeconds);
    Timer_Delete(s.iconTimer);
    s.iconTimer = Timer_Create(
        [](double) {
            State& st = state();
            if (!instanceHudHooks().hudExists()) {
                // The timer ends itself by returning false, so its id is zeroed with it and a
                // later Timer_Delete does not use an id that has run out.
                st.iconTimer = 0;
                return false;
            }
            // From 2 seconds left, the first firing draws 1 and the second hides the icon and
            // stops, so 0 is never drawn.
            --st.iconLeft;
            if (st.iconLeft <= 0) {
                showIcon(false);
                st.iconTimer = 0;
                return false;
            }
            drawIconLabel();
            return true;
        },
        1.0, std::nullopt, "七天副本图标");
}

void FUN_OpenRewardUI() {
    const State& s = state();
    // Equal indexes mean there is no reward to claim. With 5 cleared and 3 as the unclaimed index,
    // the screen opens for stage 4.
    if (s.currentIndex == s.notGotPrizeIndex || !instanceHudHooks().hudExists()) return;
    // Adding 1 to the largest int would overflow, which is undefined in C++, so that value is
    // refused before the sum.
    if (s.notGotPrizeIndex == std::numeric_limits<int>::max()) {
        engine::logWarn(kTag, "2-124: no stage follows the unclaimed stage ", s.notGotPrizeIndex, "; no reward screen");
        return;
    }
    PushUI(UI_KF_FuBen_Complete(s.notGotPrizeIndex + 1, s.isHighPrize));
}

// This getter and the next differ in letter case alone but return different times: the current
// deadline here, the end of the event there.
int64_t getFuWuQiTime() { return state().deadline; }
int64_t getFUWUQITIME() { return state().endTime; }
int64_t getKFLeftTime() { return state().left; }
int kfNextStage() { return state().next; }
int kfShownStage() { return state().shown; }

// Gives the largest units and drops the rest: 90061 seconds becomes 1天1时1分, without the last
// second. The comparisons are strict, so exact limits stay in the smaller unit: 86400 gives 24时0分,
// 3600 gives 60分 and 60 gives 60秒.
std::string Return_XiaoXiaoTime_All(double seconds) {
    int64_t t = static_cast<int64_t>(std::floor(seconds));
    const int64_t d = t > kDay ? t / kDay : 0;
    t -= d * kDay;
    const int64_t h = t > 3600 ? t / 3600 : 0;
    t -= h * 3600;
    const int64_t m = t > 60 ? t / 60 : 0;
    const int64_t sec = t - m * 60;
    if (d > 0) return std::to_string(d) + "天" + std::to_string(h) + "时" + std::to_string(m) + "分";
    if (h > 0) return std::to_string(h) + "时" + std::to_string(m) + "分";
    if (m > 0) return std::to_string(m) + "分";
    return std::to_string(sec) + "秒";
}

void resetForbiddenStages() {
    // Must come before the state is replaced, because the id is lost with it and the icon's timer
    // would go on with nobody able to stop it.
    Timer_Delete(state().iconTimer);
    state() = State();
}

void loadForbiddenAreaModule() {
    registerHandler("CallBack_2_124", CallBack_2_124);
    registerHandler("CallBack_2_123", CallBack_2_123);
    registerHandler("CallBack_2_128", CallBack_2_128);
    registerHandler("CallBack_2_131", CallBack_2_131);
    registerHandler("CallBack_2_127", CallBack_2_127);
}

}  // namespace client
