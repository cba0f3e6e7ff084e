/*
 * Runs the arena's main page: the player's own model and record, the time left in the daily
 * window, and a carousel of random opponents shown during matching. Opening the page asks for the
 * record; the answer is stored whole and drawn through a redraw marked for the frame. A sign-up
 * answer starts the carousel, and a later match answer either stops it or gives it the real
 * opponent, on whom it slows down and lands. The record, the carousel state and the last shown
 * grade live outside the page, so handlers must check that the page is open before drawing.
 */
#include "client/duels/ArenaMain.h"

#include <algorithm>
#include <string>

#include "about_activities.pb.h"
#include "client/duels/ArenaBout.h"
#include "client/duels/ArenaData.h"
#include "client/duels/ArenaSide.h"
#include "client/duels/DuelsScreenSlots.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/ranks/RankScreens.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Random.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using namespace arena_main;

constexpr const char* kTag = "duels";
// The carousel's time between two models never goes below this many seconds while no opponent is
// known.
constexpr double kMinPeriod = 0.1;
// Added to the period at each swap once the opponent is known; reaching kLandingPeriod ends the
// run.
constexpr double kSlowing = 0.3;
constexpr double kLandingPeriod = 1.0;
constexpr int kSignUpBase = 59000;
constexpr int kMatchBase = 61000;
constexpr int kArenaRankingType = 10;
constexpr int kWindowWidth = 200;
const AnimationOwner kModelOwner{"LeiTai"};

ScreenSlot& page() { return duelsScreen("擂台战01"); }

// A timer of 0 means that no carousel is running, and both the start and the stop test it. Whoever
// ends the timer must therefore also set it to 0.
ArenaCarousel& carousel() {
    static ArenaCarousel c;
    return c;
}

// What the grade icon last stood for. It outlives the page, so a change of band that arrives while
// the page is closed is still seen as a change at the next opening. Both fields are empty until
// the first redraw.
struct ShownGrade {
    std::optional<int64_t> grade;
    std::optional<int64_t> band;
};
ShownGrade& shown() {
    static ShownGrade s;
    return s;
}

void setLabel(int tag, const std::string& text) {
    if (auto* label = page().need<engine::Text>(tag)) label->setString(text);
}

void centreLabel(int tag) {
    if (auto* label = page().find<engine::Text>(tag)) {
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
}

// The ends-in form of the window text.
std::string endsIn(int64_t seconds) {
    return "</F0,20,255-173-0-255,noneF/>" + Return_BigTime_All(static_cast<double>(seconds)) +
           "</F0,20,246-208-162-255,noneF/>后结束";
}

void drawWindow(const std::string& text) {
    if (engine::Node* w = page().need(kWindow)) {
        MMR_EditRichText_Plus(w, text, "居中", 0, w->getContentSize().height, kWindowWidth);
    }
}

// Both ends of the window are inclusive: in the second that equals the end, the text still counts
// down, with 0 left. The table is read again on each tick, and an unreadable window shows the
// closed text.
void windowTick() {
    const std::optional<ArenaWindow> window = arenaWindow();
    const int64_t now = arenaNow();
    if (window && window->begin <= now && now <= window->end) {
        drawWindow(endsIn(window->end - now));
    } else {
        drawWindow(kArenaClosedText);
    }
}

LeiTai_Look ownLook() {
    LeiTai_Look look;
    if (const Actor_Data* me = Player_GetPlayers()) {
        look.YiFu_Ani_ID = me->YiFu_Ani_ID;
        look.WuQi_Ani_ID = me->WuQi_Ani_ID;
        look.L_ChiBang_Ani_ID = me->L_ChiBang_Ani_ID;
        look.R_ChiBang_Ani_ID = me->R_ChiBang_Ani_ID;
        look.WuQi_ShaderMode = me->WuQi_ShaderMode;
    }
    return look;
}

// The fixed child tag keeps one model per slot: the old one is taken out before the new one goes
// in. Without a slot or a model nothing is touched, so the old model stays.
void putModel(int slotTag, const engine::Ref<engine::Node>& model) {
    engine::Node* slot = page().need(slotTag);
    if (!slot || !model) return;
    if (engine::Node* old = slot->getChildByTag(kModel)) old->removeFromParent();
    model->setTag(kModel);
    const engine::Size size = slot->getContentSize();
    model->setPosition(size.width / 2, size.height / 2);
    slot->addChild(model.get());
}

void removeCarouselModel() {
    if (engine::Node* slot = page().find(kOpponentModel)) {
        if (engine::Node* old = slot->getChildByTag(kModel)) old->removeFromParent();
    }
    carousel().modelShown = false;
}

void showRandomModel() {
    // The added 1 makes row 2 the first that can be drawn, so row 1 does not appear in the
    // carousel.
    const int64_t row = engine::randomSource().uniformInt(1, 31) + 1;
    // This overload reads the clothes and weapon ids from the table; the one called with a look
    // below builds the node. If the row is missing, the slot stays empty until the next swap,
    // because carouselFrame has already removed the previous model.
    const auto model = arenaModel(row);
    if (!model) return;
    LeiTai_Look look;
    look.YiFu_Ani_ID = model->first;
    look.WuQi_Ani_ID = model->second;
    putModel(kOpponentModel, arenaModel(look, false));
    carousel().modelShown = true;
}

// One frame of the carousel; false once it has landed.
bool carouselFrame(double dt) {
    // Each frame uses up the countdown, and a swap happens when it reaches 0. Before the opponent
    // is known, the period changes by step at each swap. Afterwards it grows by 0.3: from a period
    // of 0.2 the next two swaps set 0.5 and 0.8 and still show random models, and the third
    // reaches 1.1 and lands.
    ArenaCarousel& c = carousel();
    c.countdown -= dt;
    if (c.countdown > 0) return true;
    if (c.opponent) {
        c.period += kSlowing;
        if (c.period >= kLandingPeriod) {
            // The landing puts in the real opponent with the attack opening. Clearing the timer id
            // matters here: Close_Rnd_Ani_UI_LeiTai_Main then finds nothing running and leaves the
            // landed model standing.
            removeCarouselModel();
            putModel(kOpponentModel, arenaModel(*c.opponent, true));
            c.timer = 0;
            return false;
        }
    } else {
        c.period = std::max(kMinPeriod, c.period + c.step);
    }
    c.countdown = c.period;
    removeCarouselModel();
    showRandomModel();
    return true;
}

void startCarousel() {
    // A repeated sign-up answer must not start a second timer, since both would use up the same
    // countdown.
    if (carousel().timer != 0 || !page().isOpen()) return;
    carousel().timer = page().timer(carouselFrame, "擂台轮播", ScreenSlot::TimerEnd::NextTick);
}

engine::ImageView* gradeIcon() { return page().find<engine::ImageView>(kGradeIcon); }

// When the row is missing or its icon name is refused, the icon keeps the picture it has.
void drawGradeIcon(int64_t grade) {
    auto* icon = gradeIcon();
    const auto row = arenaGrade(grade);
    if (!icon || !row) return;
    const std::string path = arenaGradeIcon(*row);
    if (!path.empty()) icon->loadTexture(path);
}

// The flip's stages, one per-frame timer after the other, each ending with the screen.
void flipStage(int stage);

// Taking the mask away gives the page its touches back, so the last stage of the flip has to reach
// this call.
void endFlip() {
    if (engine::Node* panel = page().find(kPanel)) {
        if (engine::Node* mask = panel->getChildByTag(kMask)) mask->removeFromParent();
    }
}

void flipStage(int stage) {
    // Each stage looks the page and the icon up again, because the page may have closed between
    // two timers. Stages 0 to 2 change the scale by a fixed amount per frame, so their length
    // follows the frame rate; the last stage goes by elapsed time.
    if (!page().isOpen()) return;
    auto* icon = gradeIcon();
    if (!icon) return;
    switch (stage) {
        case 0:
            page().timer(
                [] {
                    auto* i = gradeIcon();
                    if (!i) return false;
                    // From scale 1 this takes about 34 frames to reach 0 or less.
                    i->setScale(i->getScale() - 0.03f);
                    if (i->getScale() > 0) return true;
                    // The new picture is loaded while the icon has no visible size, so the change
                    // itself is not seen. The grade is read at this moment and not captured at the
                    // start, so the latest one is used.
                    if (shown().grade) drawGradeIcon(*shown().grade);
                    page().timer([] { flipStage(1); }, 0.5, 0, "段位翻转等待", ScreenSlot::TimerEnd::NextTick);
                    return false;
                },
                "段位翻转缩小", ScreenSlot::TimerEnd::NextTick);
            return;
        case 1:
            page().timer(
                [] {
                    auto* i = gradeIcon();
                    if (!i) return false;
                    i->setScale(i->getScale() + 0.08f);
                    // The icon grows past its full size on purpose of the next stage, which brings
                    // it back to about 0.95 before the last one settles it at 1.
                    if (i->getScale() < 1.1f) return true;
                    flipStage(2);
                    return false;
                },
                "段位翻转放大", ScreenSlot::TimerEnd::NextTick);
            return;
        case 2:
            page().timer(
                [] {
                    auto* i = gradeIcon();
                    if (!i) return false;
                    i->setScale(i->getScale() - 0.03f);
                    if (i->getScale() > 0.95f) return true;
                    flipStage(3);
                    return false;
                },
                "段位翻转回弹", ScreenSlot::TimerEnd::NextTick);
            return;
        default: {
            // The starting scale is taken from the icon, since the per-frame steps before it do
            // not end on an exact value.
            const float from = icon->getScale();
            auto elapsed = std::make_shared<double>(0);
            page().timer(
                [from, elapsed](double dt) {
                    auto* i = gradeIcon();
                    if (!i) return false;
                    *elapsed += dt;
                    const double t = std::min(1.0, *elapsed / 0.1);
                    // Ease-out over 0.1 seconds: halfway, t is 0.5 and eased is 0.75, so from 0.95
                    // the scale is already 0.9875. The cap of t at 1 makes the final scale exactly
                    // 1 even after a long frame.
                    const double eased = 1 - (1 - t) * (1 - t);
                    i->setScale(static_cast<float>(from + (1.0 - from) * eased));
                    if (t < 1) return true;
                    endFlip();
                    return false;
                },
                "段位翻转复原", ScreenSlot::TimerEnd::NextTick);
            return;
        }
    }
}

void playFlip() {
    engine::Node* panel = page().find(kPanel);
    auto* icon = gradeIcon();
    if (!panel || !icon) return;
    if (!panel->getChildByTag(kMask)) {
        engine::Ref<engine::ImageView> mask = engine::ImageView::create(kArenaMask);
        mask->setScale(100);
        mask->setOpacity(150);
        mask->setAnchorPoint({0.5f, 0.5f});
        // The mask is centred on the screen and not on the panel, so the screen's centre is
        // converted into the panel's coordinates first.
        mask->setPosition(panel->convertToNodeSpace({visibleSize.width / 2, visibleSize.height / 2}));
        mask->setTouchEnabled(true);
        // While the mask is up it swallows touches, so the controls beneath it do not react during
        // the flip.
        mask->setSwallowTouches(true);
        mask->setTag(kMask);
        panel->addChild(mask.get(), icon->getLocalZOrder());
    }
    // The mask was added at the icon's own z-order, so one step up puts the icon in front of the
    // dimmed page.
    icon->setLocalZOrder(icon->getLocalZOrder() + 1);
    icon->setScale(1);
    flipStage(0);
}

void drawGrade(int64_t grade) {
    ShownGrade& s = shown();
    const auto row = arenaGrade(grade);
    // A grade without a row counts as band 0.
    const int64_t band = row ? row->killSection : 0;
    // The first grade after a reset has nothing to change from, so it is drawn without a flip.
    if (!s.grade) {
        s.grade = grade;
        s.band = band;
        drawGradeIcon(grade);
        return;
    }
    // The last shown grade is drawn first: a newly opened page needs its picture again, and a flip
    // has to start from the old one.
    drawGradeIcon(*s.grade);
    if (grade == *s.grade) return;
    // The new grade is stored before playFlip, because stage 0 loads its picture from there. Only
    // a different killSection starts the flip.
    s.grade = grade;
    if (band != s.band) {
        s.band = band;
        playFlip();
    }
}

void drawFightsLeft() {
    const LeiTai_DATA& r = Get_LeiTai_DATA();
    // The VIP row's allowance plus the bought fights minus the used ones: 10 + 2 - 5 shows 7.
    setLabel(kFightsLeft, std::to_string(arenaVipValue("nLtTime") + r.buyedTime - r.usedTime));
}

// Ranks 1 to 10 use the reward row of the same number and every rank above 10 uses row 11. Rank 0
// has no reward: the holder is hidden and the no-reward node shown in its place.
void drawRank() {
    const int64_t rank = Get_LeiTai_DATA().myRank;
    engine::Node* holder = page().need(kRewardHolder);
    engine::Node* none = page().need(kNoReward);
    std::optional<int64_t> rewardRow;
    if (rank > 10) {
        setLabel(kRankText, "暂未上榜");
        rewardRow = kArenaBelowListRow;
    } else if (rank == 0) {
        setLabel(kRankText, "无");
        if (holder) holder->setVisible(false);
        if (none) none->setVisible(true);
        return;
    } else if (rank >= 1) {
        setLabel(kRankText, std::to_string(rank));
        rewardRow = rank;
    } else {
        // A negative rank is none of the three cases: the labels stay as they were.
        engine::logWarn(kTag, "arena rank ", rank, " is not a place");
        return;
    }
    if (none) none->setVisible(false);
    if (!holder) return;
    // The old icon is removed before the lookup, so repeated redraws do not pile up icons in the
    // holder.
    if (engine::Node* old = holder->getChildByTag(kRewardIcon)) old->removeFromParent();
    const std::optional<int64_t> item = arenaRewardItem(*rewardRow);
    if (!item) {
        holder->setVisible(false);
        return;
    }
    holder->setVisible(true);
    if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(*item)) {
        icon->setTag(kRewardIcon);
        holder->addChild(icon.get());
    }
}

void redraw() {
    const LeiTai_DATA& r = Get_LeiTai_DATA();
    drawGrade(r.myLevel);
    const auto row = arenaGrade(r.myLevel);
    setLabel(kGradeName, row ? row->kill : "0");
    setLabel(kWinRun, std::to_string(r.conWinTime));
    setLabel(kMerit, std::to_string(r.AllArPoint));
    drawFightsLeft();
    drawRank();
}

// The fourth step decides which popup opens. With its threshold at 500, merit 499 opens the step
// gifts and merit 500 the other popup, which also opens when the grade row or its fourth step
// cannot be read.
void openStepGift() {
    const LeiTai_DATA& r = Get_LeiTai_DATA();
    const auto row = arenaGrade(r.myLevel);
    const auto last = row ? parseArenaStep(row->cStepPrize[3]) : std::nullopt;
    if (last && last->threshold > r.AllArPoint) {
        PushUI(UI_LeiTai_TargetGife(r.myLevel, std::to_string(r.AllArPoint)));
    } else {
        PushUI(UI_LeiTai_TarOVER());
    }
}

void bindControls() {
    page().onTap(kClose, CloseUI_LeiTai_Main);
    page().onTap(kSignUp, [] { send_msg(make_cmd(28, 62), netData::stARSignUp()); });
    page().onTap(kBuy, arenaBuyButton);
    page().onTap(kHistory, [] { PushUI(UI_LeiTai_History(Get_LeiTai_DATA().infos)); });
    page().onTap(kRules, [] { PushUI(UI_LeiTai_Rule()); });
    page().onTap(kRanking, [] { PushUI(UI_RankMain(kArenaRankingType)); });
    page().onTap(kStepGift, openStepGift);
    if (auto* icon = page().need<engine::Widget>(kGradeIcon)) {
        icon->setTouchEnabled(true);
        // The score popup is held open by the finger: it opens on touch down and closes on
        // release. The cancelled phase has to close it too, or a touch that is taken over would
        // leave it up.
        icon->addTouchEventListener([](engine::Widget*, int phase) {
            if (phase == engine::kTouchBegan) {
                const LeiTai_DATA& r = Get_LeiTai_DATA();
                PushUI(UI_LeiTai_SCORE(r.myLevel, r.AllArPoint));
            } else if (phase == engine::kTouchEnded || phase == engine::kTouchCancelled) {
                CloseUI_LeiTai_SCORE();
            }
        });
    }
}

void addPart(engine::Node* layer, int64_t id, const std::string& suffix, bool attack, int z,
             int shaderMode, AnimationEnd onEnd = nullptr) {
    // An id of 0 means that the look lacks this part, so nothing is loaded.
    if (id == 0) return;
    const std::string n = std::to_string(id);
    const std::string base = "Role_Action/" + n + "/" + n;
    engine::Ref<engine::Node> anim =
        loadAnimation_Plus_s(base + (attack ? "_fight_gongji" : "_stand") + "/A4", 0.5, 0.5,
                             attack ? 0 : -1, {}, kModelOwner, std::move(onEnd));
    if (!anim) return;
    // Modes 1 to 5 go to the shader as they are, with the extra flag. Modes 6 to 10 are the same
    // five numbers without the flag, so mode 7 calls it with 2. Any other mode, 0 included, leaves
    // the part plain.
    if (shaderMode >= 1 && shaderMode <= 5) {
        FUN_Shader_MiaoBian(anim.get(), shaderMode, true);
    } else if (shaderMode >= 6 && shaderMode <= 10) {
        FUN_Shader_MiaoBian(anim.get(), shaderMode - 5);
    }
    anim->setName(suffix);
    layer->addChild(anim.get(), z);
}

// The parts of a look into the layer: clothes above the weapon, the wings behind when the
// right wing is not 0. With the attack opening, the end of the clothes' one attack pass puts
// the standing parts in place of all of them.
void fillModel(const engine::Ref<engine::Node>& layer, const LeiTai_Look& look, bool attack) {
    AnimationEnd onEnd;
    if (attack) {
        onEnd = [layer, look](const AnimationOwner&, int, int, const std::any&) {
            // By the time the attack ends, the model may have been replaced. A layer without a
            // parent is no longer shown and is not rebuilt.
            if (!layer->getParent()) return;
            layer->removeAllChildren();
            // Passing false builds the standing parts without an end callback, so the switch
            // happens once.
            fillModel(layer, look, false);
        };
    }
    addPart(layer.get(), look.WuQi_Ani_ID, "武器", attack, 1, look.WuQi_ShaderMode);
    addPart(layer.get(), look.YiFu_Ani_ID, "衣服", attack, 2, 0, std::move(onEnd));
    if (look.R_ChiBang_Ani_ID != 0) {
        addPart(layer.get(), look.R_ChiBang_Ani_ID, "翅膀R", attack, 0, 0);
        addPart(layer.get(), look.L_ChiBang_Ani_ID, "翅膀L", attack, 0, 0);
    }
}

}  // namespace

const ArenaCarousel& arenaCarousel() { return carousel(); }
std::optional<int64_t> arenaShownGrade() { return shown().grade; }
std::optional<int64_t> arenaShownBand() { return shown().band; }

// The layer comes back without a parent; putModel tags it, centres it and adds it to a slot.
engine::Ref<engine::Node> arenaModel(const LeiTai_Look& look, bool attackOpening) {
    engine::Ref<engine::Node> layer = engine::Node::create();
    fillModel(layer, look, attackOpening);
    return layer;
}

std::optional<LeiTai_Look> arenaLookOfParts(const std::vector<int64_t>& parts, int64_t sex) {
    // Part numbers count from 1, so part 6 is parts[5]. Number 0 and numbers past the end give
    // nothing.
    auto part = [&parts](size_t n) -> std::optional<int64_t> {
        if (n == 0 || n > parts.size()) return std::nullopt;
        return parts[n - 1];
    };
    // A list too short to hold part 6 gives no look at all, while parts 2 and 3 fall back to 0
    // when missing.
    if (!part(6)) return std::nullopt;
    LeiTai_Look look;
    look.YiFu_Ani_ID = part(3).value_or(0);
    look.WuQi_Ani_ID = part(2).value_or(0);
    const std::optional<int64_t> outline = part(10);
    // Outline values from 1 up are moved by 5 into the range that addPart draws without the flag:
    // 2 becomes 7, which is also the mode used when the part is absent.
    look.WuQi_ShaderMode = !outline ? 7 : (*outline == 0 ? 0 : static_cast<int>(*outline + 5));
    const int64_t w = *part(6);
    if (w > 10) {
        // The tens digit is taken out of the wing id and the two wings lie 1000 apart. For 1023, t
        // is 2 and base is 1003: with sex 0 the left wing is 1003 and the right 2003, otherwise
        // the left is 3 and the right 1003.
        const int64_t t = (w % 100) / 10;
        const int64_t base = w - 10 * t;
        if (sex == 0) {
            look.L_ChiBang_Ani_ID = base;
            look.R_ChiBang_Ani_ID = base + 1000;
        } else {
            look.L_ChiBang_Ani_ID = base - 1000;
            look.R_ChiBang_Ani_ID = base;
        }
    }
    return look;
}

// Returns null when the page is already open, when the function is still locked (its message is
// shown instead) or when the screen cannot be built. A function without an entry in the lock list
// counts as unlocked.
engine::Node* UI_LeiTai_Main() {
    if (page().isOpen()) return nullptr;
    const FunctionRow* lock = [] {
        auto& list = Lock_Function_List();
        auto it = list.find(kArenaFunction);
        return it == list.end() ? nullptr : &it->second;
    }();
    if (lock && !lock->Learned) {
        pushMsg(lock->msg);
        return nullptr;
    }
    // An opponent left from an earlier match would make the next carousel slow down at once, so
    // the state starts fresh before the page opens.
    carousel() = ArenaCarousel();
    engine::Layout* root = page().open("the arena does not open");
    if (!root) return nullptr;
    bindControls();
    InitUI_LeiTai_Main();
    return root;
}

void InitUI_LeiTai_Main() {
    // The grade, merit and rank are not drawn here; they appear with the redraw that the answer
    // 28-69 marks.
    send_msg(make_cmd(28, 68), netData::stQueryARPlayerInfo());
    putModel(kOwnModel, arenaModel(ownLook(), true));
    const Actor_Data* me = Player_GetPlayers();
    setLabel(kOwnName, me ? me->Name : std::string());
    centreLabel(kOwnName);
    const std::optional<ArenaWindow> window = arenaWindow();
    drawWindow(endsIn(window ? window->end - arenaNow() : 0));
    page().timer(windowTick, 1.0, std::nullopt, "擂台活动时间", ScreenSlot::TimerEnd::NextTick);
    setLabel(kOpponentName, kArenaUnknown);
    centreLabel(kOpponentName);
    setLabel(kOpponentGrade, kArenaUnknown);
}

void CloseUI_LeiTai_Main() {
    // The carousel timer ends with the page, so its id is dropped here without deleteTimer.
    carousel().timer = 0;
    carousel().modelShown = false;
    page().close();
}
// Nothing opens a redraw of its own: 28-69 redraws.
void UpdateUI_LeiTai_Main() {}
void SetVisibleUI_LeiTai_Main(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_Main() { return page().visible(); }

void Close_Rnd_Ani_UI_LeiTai_Main() {
    ArenaCarousel& c = carousel();
    // With no timer running this does nothing, which covers both a carousel that never started and
    // one that has landed.
    if (c.timer == 0) return;
    removeCarouselModel();
    page().deleteTimer(c.timer);
    c.timer = 0;
}

// Raises the count locally so the label follows at once; the next 28-69 replaces it with the count
// from its message.
void Add_LeiTai_buyTimes(int64_t n) {
    Get_LeiTai_DATA().buyedTime += n;
    if (page().isOpen()) drawFightsLeft();
}

void CallBack_28_69(const netData::stQueryARRankInfo_Ret& msg) {
    LeiTai_DATA r;
    r.myRank = msg.myrank();
    r.usedTime = msg.usedtime();
    r.buyedTime = msg.buyedtime();
    r.conWinTime = msg.conwintime();
    r.AllArPoint = msg.allarpoint();
    r.infos.reserve(msg.infos_size());
    for (const auto& in : msg.infos()) {
        r.infos.push_back({in.eventtime(), Return_UTF8_Name(in.sztargetname()), in.bwin(), in.winpoint(),
                           in.bgradeup()});
    }
    const Actor_Data* me = Player_GetPlayers();
    // The grade is not part of the message. It comes from the merit on the player's own actor,
    // which 28-70 keeps up to date, and not from allarpoint.
    r.myLevel = arenaGradeOf(me ? me->dwARBattlePoint : 0);
    // The record is stored even when the page is closed, and only the drawing depends on the page.
    Get_LeiTai_DATA() = std::move(r);
    if (!page().isOpen()) return;
    // The screen shows the frame's last record, drawn once a frame however many arrive.
    markScreenChanged("UpdateUI_LeiTai_Main", [] {
        // The page may have closed between the mark and the drawing, so it is checked again here.
        if (page().isOpen()) redraw();
    });
}

// Codes outside 0 to 7 are ignored. Code 0 opens the wait screen and starts the carousel; code 2
// does the same but also shows its message. Code 7 shows only the message, and 1 and 3 to 6 also
// close the wait screen and stop the carousel.
void CallBack_28_63(const netData::stArSignUp_Ret& msg) {
    const int code = msg.code();
    if (code < 0 || code > 7) return;
    if (code != 0) pushMsg(sysMsgIdOfCode(kSignUpBase, code));
    if (code == 0 || code == 2) {
        PushUI(UI_LeiTai_Compele());
        startCarousel();
    } else if (code != 7) {
        CloseUI_LeiTai_Compele();
        Close_Rnd_Ani_UI_LeiTai_Main();
    }
}

void CallBack_28_71(const netData::stARBattleErrorMap& msg) {
    // The wait is over whatever the answer says, so this comes before the code is looked at.
    CloseUI_LeiTai_Compele();
    if (msg.code() != 0) {
        Close_Rnd_Ani_UI_LeiTai_Main();
        pushMsg(sysMsgIdOfCode(kMatchBase, msg.code()));
        return;
    }
    if (!page().isOpen()) return;
    const std::vector<int64_t> parts(msg.feature().equippart().begin(), msg.feature().equippart().end());
    const std::optional<LeiTai_Look> look = arenaLookOfParts(parts, msg.feature().sex());
    if (!look) return;
    // Setting the opponent does not show the model yet: carouselFrame sees it at the next swap and
    // begins to slow down. The name and grade are written at once, ahead of the landing.
    carousel().opponent = look;
    setLabel(kOpponentName, Return_UTF8_Name(msg.sztargetname()));
    centreLabel(kOpponentName);
    // A merit that no highGx exceeds leaves the grade label as it was.
    if (const auto grade = arenaGradeAbove(msg.arbattlepoint())) setLabel(kOpponentGrade, grade->kill);
}

void CallBack_28_70(const netData::stARBattleChangePoint& msg) {
    // Only the actor's merit changes here; the shown grade follows with the next 28-69, which
    // computes it from this value.
    if (Actor_Data* me = Player_GetPlayers()) me->dwARBattlePoint = msg.nowpoint();
}

void registerArenaMainHandlers() {
    registerHandler("CallBack_28_63", CallBack_28_63);
    registerHandler("CallBack_28_69", CallBack_28_69);
    registerHandler("CallBack_28_70", CallBack_28_70);
    registerHandler("CallBack_28_71", CallBack_28_71);
}

void resetArenaMain() {
    resetArenaRecord();
    // Forgetting the shown grade lets the next record be drawn directly, without a flip from the
    // grade shown before the reset.
    shown() = ShownGrade();
    carousel() = ArenaCarousel();
}

}  // namespace client
