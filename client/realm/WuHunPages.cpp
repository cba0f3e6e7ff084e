/*
 * Runs the martial-soul screen from three pages: smelting, progress and attributes. Taps on the
 * smelting and attribute pages send 18-2 requests; the answer reaches CallBack_18_3, which updates
 * the shared martial-soul info and then the pages that are open. Each page has a function-level
 * static slot and state, and an exit watcher that clears up when its root leaves the scene. The
 * progress page animates a ring and seven marks and locks the attribute page's buttons meanwhile.
 * The file's globals carry the maximum flag, the front tab and the shown price between the pages.
 */
#include "client/realm/WuHunPages.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "about_equip.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/EquipCalls.h"
#include "client/equip/EquipManager.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/WuHunEffects.h"
#include "client/realm/WuHunLock.h"
#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {

// Becomes 1 when CallBack_18_3 receives the step after the last one. From then on the ring runs to
// 359, the finished text replaces the step name, the attribute sums include the current step and
// no gains are shown.
int g_wuHunMaxLv = 0;
// While 1, the next wuHunStepRefresh marks every step below the current one as passed, then sets
// this back to 0.
int __wuHuHunSrc = 0;
// A one-time request for speed: the next ring run reads 1 here, moves 5 degrees at a time and sets
// it back to 0.
int __wuHuHunSrcSc = 0;
// Handles to the page roots that toFront reorders; a handle that yields no node is skipped there.
engine::NodeHandle _wuhunSysWuHun01;
engine::NodeHandle _wuhunSysWuHun02;
// MAIN means the progress page is in front, BAR the smelting page. Code that changes the order of
// the pages has to change this too, since switchTapped decides from it.
int _wuHunnTabId = ENUM_TAB_ID.MAIN;
// The price text last shown on the attribute page, empty when the step has no price. CallBack_18_3
// quotes it as the sum paid, so it has to be read there before upAttrInfoN writes the next price.
std::string _money;
engine::NodeHandle _wuHunuParent;

namespace {

constexpr const char* kTag = "wuhun";
constexpr const char* kCellLayout = "背包格子";
constexpr const char* kImages = "res/UIEditor/zerarurezudare/wuhun/";
constexpr const char* kGainArrow = "res/UIEditor/zerarurezudare/beibao/Img_zhanlishuzi_02_01.png";
constexpr const char* kPaleGold = "246-208-162-255";
constexpr int kCellsPerRow = 5;
// The row width is five cells of 82, so a change to one of these numbers needs the others to
// follow.
constexpr float kRowWidth = 410, kCellStep = 82;
constexpr int kLowestOrder = 2;
constexpr double kActivationThrottle = 1;
constexpr float kAttrRowStep = 35;
constexpr int kFastStep = 5, kSlowStep = 1, kFullRing = 359;
constexpr double kMarkRadius = 130;

// A child that tells when its root has left the running scene.
class ExitWatch final : public engine::Node {
public:
    explicit ExitWatch(std::function<void()> fn) : fn_(std::move(fn)) {}
    void onExit() override {
        engine::Node::onExit();
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};
// The watcher is a child of the root it watches, so it lives with that root and needs no separate
// removal.
void watchExit(engine::Node* root, std::function<void()> fn) {
    if (root) root->addChild(engine::make<ExitWatch>(std::move(fn)).get());
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}
void setTouchable(engine::Node* node, bool on) {
    if (auto* w = dynamic_cast<engine::Widget*>(node)) w->setTouchEnabled(on);
}
void toFront(engine::NodeHandle& page, bool front) {
    if (engine::Node* n = page.get())
        n->setLocalZOrder(front ? kWuHunFrontZOrder : kWuHunBackZOrder);
}
// Null until there is martial-soul info; the callers then fall back to step 1 and a progress of 0.
const WuHunInfo* soul() { return wuHunInfo(); }

// ---- smelting page ----------------------------------------------------------------------

ScreenSlot& smeltPage() {
    static ScreenSlot slot(kWuHunSmeltLayout, wuHunSlotOptions());
    return slot;
}
using CellRow = std::vector<int64_t>;  // five item ids, 0 an empty cell
struct SmeltState {
    WuHunSmeltView view;
    std::unique_ptr<AutoListViewHandler<CellRow>> list;
    engine::Ref<engine::Node> cellTemplate;
    // The unlocked cells on show. fillRow adds them, UpdateUI_wuHun01 empties the list before each
    // redraw, and g_run_action plays the burst on them.
    std::vector<engine::NodeHandle> toBurst;
};
SmeltState& smelt() {
    static SmeltState s;
    return s;
}
// May be reached both from CloseUI_wuHun01 and from the exit watcher, so it checks for a list that
// is already gone. The view is left as it is.
void releaseSmelt() {
    if (smelt().list) smelt().list->release();
    smelt().list.reset();
    smelt().cellTemplate = {};
    smelt().toBurst.clear();
}
ReleaseHook& smeltHook() {
    static ReleaseHook hook(releaseSmelt);
    return hook;
}

// An item without a base row is worth 0, which keeps it out of the smelting list.
int64_t smeltValue(const Item_Data& item) {
    const DataTable* bases = findDataTable("mydb_item_base_tbl");
    const DataRow* row = bases ? bases->row(item.dwBaseID) : nullptr;
    return row ? row->integer("nWuhunAddValueBySmlte") : 0;
}
// An item without E_Attribute has order 0 and so falls below every order that can be chosen.
int orderOf(const Item_Data& item) {
    return item.E_Attribute ? static_cast<int>(item.E_Attribute->integer("nOrder")) : 0;
}

// The cells get tags 1 to 5, by which fillRow finds them, and stand at x 0, 82, 164, 246 and 328.
// If the cell layout does not load, a blank cell of the same size keeps the grid in shape.
engine::Ref<engine::Widget> makeRow(const CellRow&) {
    engine::Ref<engine::Layout> row = engine::Layout::create(engine::Size{kRowWidth, kCellStep});
    for (int i = 0; i < kCellsPerRow; ++i) {
        engine::Ref<engine::Layout> cell = LoadUI(kCellLayout);
        if (!cell) cell = engine::Layout::create(engine::Size{kCellStep, kCellStep});
        cell->setPosition(kCellStep * static_cast<float>(i), 0);
        cell->setTag(i + 1);
        row->addChild(cell.get());
    }
    return row;
}

// Fills a row that may have shown other items before, so the old icon is removed from each cell
// first. Ids missing at the end of a short row count as 0, an empty cell.
engine::Widget* fillRow(engine::Widget* row, const CellRow& ids) {
    for (int i = 0; i < kCellsPerRow; ++i) {
        engine::Node* cell = row->getChildByTag(i + 1);
        if (!cell) continue;
        if (engine::Node* old = cell->getChildByName("sender")) old->removeFromParent();
        const int64_t id = i < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(i)] : 0;
        cell->setName(id ? std::to_string(id) : std::string());
        if (!id) continue;
        engine::Ref<engine::ImageView> icon = Item_GetSender(id, true, true, false, false, true);
        if (!icon) continue;
        icon->setName("sender");
        cell->addChild(icon.get());
        ScreenSlot::bindTap(icon.get(),
                            [id] {
                                // The tap holds the id and looks the item up again, since the item
                                // may have left the store after the row was drawn.
                                if (const Item_Data* item = Item_GetItem(id)) {
                                    PushUI(UI_EquipmentInfoNew_Item(
                                        *item, {.noButtons = std::nullopt, .lockMode = false}));
                                }
                            },
                            {.enableTouch = true});
        if (!wuHunIsLocked(id)) smelt().toBurst.emplace_back(cell);
    }
    return row;
}

void richLine(int tag, const std::string& text, float width) {
    MMR_EditRichText_Plus(smeltPage().need(tag), text, "居中", std::nullopt, std::nullopt, width);
}
// Puts one style tag before the text, so pieces in different colours can be joined into one line,
// as the count and value lines do.
std::string rich(const char* colour, const std::string& text) {
    return std::string("</F1,20,") + colour + ",noneF/>" + text;
}

// ---- progress page ----------------------------------------------------------------------

ScreenSlot& progressPage() {
    static ScreenSlot slot(kWuHunProgressLayout, wuHunSlotOptions());
    return slot;
}
// The angle starts at 1, not 0, which is why a target of 0 counts as lying behind the ring in
// runRing. A runTimer of 0 means no run is active, and marks is indexed by step - 1.
struct ProgressState {
    int angle = 1;
    int target = 0;
    int runTimer = 0;
    bool firstRefresh = true;
    int shownStep = 0;
    std::array<WuHunMark, 7> marks{};
};
ProgressState& prog() {
    static ProgressState p;
    return p;
}

// Steps outside 1 to 7 are ignored, so callers may pass a shownStep of 0 or step 8, which has no
// mark. Both kinds share one tag, so a new mark replaces the old one.
void setMark(int step, WuHunMark kind) {
    if (step < 1 || step > 7 || kind == NON) return;
    engine::Node* holder = progressPage().find(kWh2FirstMark + step - 1);
    prog().marks[static_cast<size_t>(step - 1)] = kind;
    wuHunPutEffect(holder, kind == OVER_BULE ? "44159_start" : "44157_start", kWh2MarkTag);
}
void clearMark(int step) {
    if (step < 1 || step > 7) return;
    prog().marks[static_cast<size_t>(step - 1)] = NON;
    if (engine::Node* holder = progressPage().find(kWh2FirstMark + step - 1)) {
        if (engine::Node* m = holder->getChildByTag(kWh2MarkTag)) m->removeFromParent();
    }
}
// Looked up for each drawing instead of being kept, so a ring that is gone with its page is simply
// not found.
engine::Node* ringNode() {
    engine::Node* core = progressPage().find(kWh2Core);
    return core ? core->getChildByTag(kWh2RingTag) : nullptr;
}
void drawRing() {
    if (engine::Node* ring = ringNode()) FUN_Shader_Cir(ring, prog().angle);
}
void stopRing() {
    if (prog().runTimer) Timer_Delete(prog().runTimer);
    prog().runTimer = 0;
}

// Levels 1 to 9 get a zero in front: 3 loads wh_05_03.png and 10 loads wh_05_10.png. For other
// levels the picture stays as it was.
void progressLevelImage(int64_t level) {
    auto* image = dynamic_cast<engine::ImageView*>(progressPage().find(kWh2Level));
    if (!image) return;
    if (level >= 1 && level <= 9) {
        image->loadTexture(std::string(kImages) + "wh_05_0" + std::to_string(level) + ".png");
    } else if (level == 10) {
        image->loadTexture(std::string(kImages) + "wh_05_" + std::to_string(level) + ".png");
    }
}
void progressName(int64_t stepId) {
    engine::Node* name = progressPage().find(kWh2StepName);
    if (g_wuHunMaxLv == 1) {
        if (name) name->setVisible(false);
        engine::Node* hint = progressPage().find(kWh2Hint);
        engine::Node* root = progressPage().root();
        // The tag check keeps repeated refreshes from stacking a second finished text on the page.
        if (root && !root->getChildByTag(kWh2FinishedTag)) {
            engine::Ref<engine::Text> done =
                engine::Text::create("以达到当前版本最高等级", "Arial", 20);
            done->setColor({214, 171, 66});
            done->setTag(kWh2FinishedTag);
            done->setPosition(hint ? hint->getPosition() : engine::Vec2{0, 0});
            root->addChild(done.get(), kWuHunFrontZOrder);
        }
        return;
    }
    const DataRow* row = wuHunRow(stepId);
    if (!row) {
        engine::logWarn(kTag, "step ", stepId, " has no row; no step name");
        return;
    }
    if (name) name->setVisible(true);
    MMR_EditRichText_Plus(name, "</F0,20,239-116-3-255,noneF/>" + row->text("Name"), "",
                          std::nullopt, std::nullopt, 400);
}
// Shows the hint when reaching the next level would change the EffectsID. The search goes upward
// from the current step and the first row of the next level decides; on the highest level none is
// found and the hint keeps its visibility.
void progressHint(int64_t stepId) {
    const DataTable* steps = findDataTable(kWuHunStepTable);
    const DataRow* here = wuHunRow(stepId);
    engine::Node* hint = progressPage().find(kWh2Hint);
    if (!steps || !here || !hint) return;
    const int64_t level = here->integer("_Level");
    for (auto it = steps->rows.lower_bound(stepId); it != steps->rows.end(); ++it) {
        if (it->second.integer("_Level") != level + 1) continue;
        hint->setVisible(it->second.integer("EffectsID") != here->integer("EffectsID"));
        return;
    }
}
// With replace false, an effect already on the core keeps playing instead of starting again. The
// step is capped at the last one so that a row can still be found.
void progressCore(int64_t stepId, bool replace) {
    engine::Node* core = progressPage().find(kWh2Core);
    const DataRow* row = wuHunRow(std::min(stepId, wuHunLastStep()));
    if (!core || !row) return;
    if (!replace && core->getChildByTag(kWh2CoreEffectTag)) return;
    wuHunPutEffect(core, std::to_string(row->integer("SpecificID")) + "_start", kWh2CoreEffectTag);
}
// The ring's target for a step number and the progress: 45 a step, the part of the step's
// price reached in whole degrees; a price of 0 or less counts as no progress.
int ringTarget(int step, int64_t stepId) {
    const WuHunInfo* info = soul();
    const int64_t speed = info ? info->dwSpeed : 0;
    const DataRow* row = wuHunRow(stepId);
    const int64_t done = row ? row->integer("_DoneValue") : 0;
    // Multiplying before dividing keeps the fraction in whole numbers: step 3 with 50 of 200 done
    // gives 45 x 50 / 200 = 11, so the target is 90 + 11 = 101.
    const int64_t part = done > 0 ? (45 * speed) / done : 0;
    return static_cast<int>(45 * (step - 1) + part);
}

// Runs the ring to target, step degrees a frame, marking each multiple of 45 passed and the
// current step at the target.
void runRing(int target, int step, bool fast, bool marks) {
    // Stopping the earlier run first leaves one timer at most driving the angle.
    stopRing();
    prog().target = target;
    // The ring does not run backwards: a target behind it, as when step 8 gives way to step 1,
    // puts it back to 1 degree and starts no timer.
    if (target < prog().angle) {
        prog().angle = 1;
        drawRing();
        return;
    }
    const int per = fast ? kFastStep : kSlowStep;
    prog().runTimer = Timer_Create(
        [per, step, marks]() -> bool {
            // The page can close between two ticks, and returning false ends the timer.
            if (!progressPage().isOpen()) return false;
            ProgressState& p = prog();
            const int from = p.angle;
            // The cap keeps the fast run from overshooting: from 88 towards 90 it stops at 90, not
            // 93.
            p.angle = std::min(p.angle + per, p.target);
            drawRing();
            if (marks) {
                // Each degree passed is tested, because a fast tick can jump over a multiple of
                // 45: going from 43 to 48 still marks step 1. The limit of 7 leaves out 360, which
                // has no mark.
                for (int a = from + 1; a <= p.angle; ++a) {
                    if (a % 45 == 0 && a / 45 <= 7) setMark(a / 45, OVER_BULE);
                }
            }
            if (p.angle < p.target) return true;
            if (marks) {
                setMark(step, CURRENT_GOLDEN_YELLOW);
                if (__wuHuHunSrc == 1) g_wuHunSetButtonStaB(true);
            }
            // The buttons that opening the page or a level change had locked become usable once
            // the ring arrives.
            g_wuHunSetButtonStaB(true);
            p.runTimer = 0;
            return false;
        },
        "武魂进度");
}

// Used by wuHunStepRefresh to turn a step into a ring run, consuming the one-time fast flag.
void runToStep(int step, int64_t stepId) {
    int target = ringTarget(step, stepId);
    bool fast = false;
    if (__wuHuHunSrcSc == 1) {
        fast = true;
        __wuHuHunSrcSc = 0;
    }
    if (g_wuHunMaxLv == 1) target = kFullRing;
    // A target of 0 is step 1 with no progress, so marks 2 to 7 left from the level before are
    // removed; mark 1 stays as the current step.
    if (target == 0) {
        for (int s = 2; s <= 7; ++s) clearMark(s);
    }
    runRing(target, step, fast, true);
}

// ---- attribute page ---------------------------------------------------------------------

ScreenSlot& attrPage() {
    static ScreenSlot slot(kWuHunAttrLayout, wuHunSlotOptions());
    return slot;
}
struct AttrState {
    int64_t step = 0;
    double lastActivation = 0;
    // Plain pointers to the value labels inside the attribute panel, usable while the page is
    // open; upAttrInfoN checks that before it writes to them.
    std::array<engine::Node*, kWuHunAttrCount> values{};
};
AttrState& attr() {
    static AttrState a;
    return a;
}
// The order must match the indexes of WuHunSums and of wuHunAttrOfType, since both the values and
// the gains are placed by row number.
constexpr std::array<const char*, kWuHunAttrCount> kOldLabels = {"攻击：", "防御：", "命中：",
                                                                 "闪避：", "暴击：", "抗爆："};

// Several gains can share the tag, so the search repeats until none is left.
void removeGains() {
    if (engine::Node* panel = attrPage().find(kWh3Attrs)) {
        while (engine::Node* g = panel->getChildByTag(kWh3GainTag)) g->removeFromParent();
    }
}

// Taps up to and including 1 second after the last accepted one are dropped: after one at 10.0, a
// tap at 11.0 is ignored and one at 11.1 counts. If the smelting page is in front, the progress
// page is brought forward before the request goes out.
void activationTapped() {
    const double now = engine::clock().now();
    if (now - attr().lastActivation <= kActivationThrottle) return;
    attr().lastActivation = now;
    if (_wuHunnTabId == ENUM_TAB_ID.BAR) {
        toFront(_wuhunSysWuHun02, true);
        toFront(_wuhunSysWuHun01, false);
        _wuHunnTabId = ENUM_TAB_ID.MAIN;
        setCloseSta(false);
    }
    wuHunUserYb();
}
// Swaps the two pages and shows the back button while the smelting page is in front.
void switchTapped() {
    const bool toSmelt = _wuHunnTabId == ENUM_TAB_ID.MAIN;
    toFront(_wuhunSysWuHun01, toSmelt);
    toFront(_wuhunSysWuHun02, !toSmelt);
    _wuHunnTabId = toSmelt ? ENUM_TAB_ID.BAR : ENUM_TAB_ID.MAIN;
    setCloseSta(toSmelt);
}

}  // namespace

// ---- requests and 18-3 ------------------------------------------------------------------

void wuHunUserYb() {
    netData::stQueryUpgradeWuhunValue m;
    m.set__useyb(true);
    send_msg(make_cmd(18, 2), m);
}

// Shares its message with wuHunUserYb; the _onekey flag and the chosen order tell the two requests
// apart.
void wuHunOneKey(int order) {
    netData::stQueryUpgradeWuhunValue m;
    m.set__onekey(true);
    m.set__nquality(order);
    send_msg(make_cmd(18, 2), m);
}

void CallBack_18_3(const netData::stQueryUpgradeWuhunValueRet& msg) {
    static const std::pair<int, int> kRefusals[] = {{1, 200020}, {4, 200018}, {5, 200019},
                                                    {6, 200014}, {7, 200015}, {10, 200017}};
    // A refusal changes no state. Codes in the table show their message, other codes show nothing.
    if (msg._retem() != 0) {
        for (auto [code, id] : kRefusals) {
            if (code == msg._retem()) pushMsg(id);
        }
        return;
    }
    // The message about a paid activation quotes _YbAddValue of the step before the answer, so it
    // has to be put together before info is overwritten below.
    const WuHunInfo* before = soul();
    if (msg._yb()) {
        const DataRow* row = wuHunRow(before ? before->dwID : 1);
        const int64_t added = row ? row->integer("_YbAddValue") : 0;
        const std::optional<double> paid = tonumber(_money);
        pushMsg(200013,
                fillPlaceholders(findSysMsgRow(200013) ? findSysMsgRow(200013)->CONTENT : "",
                                 {logText(paid.value_or(0)), std::to_string(added)}));
    } else {
        pushMsg(200016,
                fillPlaceholders(findSysMsgRow(200016) ? findSysMsgRow(200016)->CONTENT : "",
                                 {std::to_string(msg._addvalue())}));
    }
    WuHunInfo& info = wuHunInfoOrMake();
    info._Ltimes = msg._times();
    info.dwID = msg._updateinfo().dwid();
    info.dwSpeed = msg._updateinfo().dwspeed();
    // One step past the last means everything is finished. With 80 steps, an answer of 81 is
    // stored as 80, so row lookups still succeed, and the maximum flag is set.
    if (info.dwID == wuHunLastStep() + 1) {
        info.dwID = wuHunLastStep();
        g_wuHunMaxLv = 1;
    }
    // The raised value is for display; info.dwID keeps what the server sent.
    int64_t stored = info.dwID;
    if (stored < 1) {
        engine::logWarn(kTag, "18-3 step ", stored, " is below 1; shown as step 1");
        stored = 1;
    }
    upAttrInfoN(stored);
    // The burst belongs to smelting, so an activation that was paid for skips it.
    if (!msg._yb()) g_run_action();
    const WuHunLevelStep ls = wuHunLevelAndStep(stored);
    if (progressPage().isOpen()) wuHunStepRefresh(ls.level, ls.step);
}

// ---- smelting page ----------------------------------------------------------------------

engine::Ref<engine::Node> UI_wuHun01() {
    if (smeltPage().isOpen()) return smeltPage().root();
    engine::Node* root = smeltPage().open("the smelting page is not shown");
    if (!root) return nullptr;
    smeltHook();
    smeltPage().onTap(kWh1OrderDown, [] { wuHunSmeltOrder(-1); }, {.sound = playButtonSound});
    smeltPage().onTap(kWh1OrderUp, [] { wuHunSmeltOrder(+1); }, {.sound = playButtonSound});
    smeltPage().onTap(kWh1Smelt, wuHunSmeltTapped, {.sound = playButtonSound});
    if (auto* back = smeltPage().need<engine::Widget>(kWh1Back)) {
        back->setTouchEnabled(true);
        back->addTouchEventListener([](engine::Widget*, int) { Btn_4750_Click(); });
    }
    watchExit(root, [root] {
        // The slot may hold a newer root by the time an old one leaves the scene; the comparison
        // keeps the old root's watcher from tearing down the new page.
        if (smeltPage().root() != root) return;
        releaseSmelt();
        smeltPage().take();
    });
    InitUI_wuHun01();
    return root;
}

void InitUI_wuHun01() {
    WuHunSmeltView& v = smelt().view;
    v = WuHunSmeltView{};
    smelt().cellTemplate = LoadUI(kCellLayout);
    // The list has to exist before UpdateUI_wuHun01 runs at the end, since that fills it.
    smelt().list = std::make_unique<AutoListViewHandler<CellRow>>();
    if (auto* place = smeltPage().need<engine::Widget>(kWh1List)) {
        smelt().list->init(place, engine::ScrollDirection::Vertical, fillRow, makeRow, {});
    }
    setCloseSta(false);
    UpdateUI_wuHun01();
}

// Rebuilds the whole page from the worn equipment, the bag and the locks, and is used after
// opening, a change of order, a new lock list and the last burst. On a closed page it does
// nothing.
void UpdateUI_wuHun01() {
    if (!smeltPage().isOpen()) return;
    WuHunSmeltView& v = smelt().view;
    int highest = 0;
    for (const Item_Data* worn : EquipManager::findItemsEquiped()) {
        if (worn) highest = std::max(highest, orderOf(*worn));
    }
    v.highestOrder = highest;
    // An order of -1 stands for no choice yet and becomes the highest order worn. Anything under 3
    // then becomes 2, so with nothing worn the page starts at 2.
    if (v.chosenOrder == -1) v.chosenOrder = highest;
    if (v.chosenOrder < 3) v.chosenOrder = kLowestOrder;
    v.candidates.clear();
    v.count = 0;
    v.value = 0;
    for (const Item_Data* item : Item_GetEquips(LOC.BAG)) {
        // The chosen order itself is excluded: choosing 5 lists orders 4 and below.
        if (!item || orderOf(*item) >= v.chosenOrder) continue;
        const int64_t value = smeltValue(*item);
        if (value <= 0) continue;
        v.candidates.push_back(item->id);
        // Locked items stay in the list for the player to see but add nothing to the count or the
        // value.
        if (wuHunIsLocked(item->id)) continue;
        ++v.count;
        v.value += value;
    }
    // Emptied before the refresh because fillRow adds the cells again as it draws them.
    smelt().toBurst.clear();
    // Zeros fill the list up to the bag's size so that empty cells are drawn too: 7 candidates in
    // a bag of 20 get 13 zeros and make 4 rows.
    std::vector<int64_t> cells = v.candidates;
    const int total = PackageInfo.getPackageTotalNum(g_PackageType.Bag);
    while (static_cast<int>(cells.size()) < total) cells.push_back(0);
    if (smelt().list) smelt().list->refresh_all_item(SplitTable(cells, kCellsPerRow));
    richLine(kWh1Count,
             rich(kPaleGold, "即将熔炼") + rich("252-0-0-255", std::to_string(v.count)) +
                 rich(kPaleGold, "件装备"),
             250);
    richLine(kWh1Value,
             rich(kPaleGold, "可获得") + rich("220-169-64-255", std::to_string(v.value)) +
                 rich("22-210-53-255", "武魂值"),
             250);
    engine::Node* label = smeltPage().need(kWh1SmeltLabel);
    setText(label, fillPlaceholders("一键熔炼%d阶以下装备", {std::to_string(v.chosenOrder)}));
    richLine(kWh1SmeltLabel,
             rich(kPaleGold, "一键熔炼") +
                 rich("239-116-3-255", std::to_string(v.chosenOrder) + "阶") +
                 rich(kPaleGold, "以下装备"),
             230);
}

// Keeps the choice between 2 and the highest order worn: with 5 as the highest, a step up from 5
// stays at 5, and a step down from 3 gives 2, where it stays.
void wuHunSmeltOrder(int delta) {
    WuHunSmeltView& v = smelt().view;
    v.chosenOrder = std::min(v.chosenOrder + delta, v.highestOrder);
    if (v.chosenOrder < 3) v.chosenOrder = kLowestOrder;
    UpdateUI_wuHun01();
}

void wuHunSmeltTapped() {
    if (smelt().view.count == 0) pushMsg(200015);
    wuHunOneKey(smelt().view.chosenOrder);
}

// Does what switchTapped does on its way back to the progress page, whichever tab is current.
void Btn_4750_Click() {
    setCloseSta(false);
    toFront(_wuhunSysWuHun01, false);
    toFront(_wuhunSysWuHun02, true);
    _wuHunnTabId = ENUM_TAB_ID.MAIN;
}

void setCloseSta(bool visible) {
    if (engine::Node* back = smeltPage().find(kWh1Back)) back->setVisible(visible);
}

void g_run_action() {
    // Works on a copy, because the redraw at the end of the burst empties and refills toBurst.
    std::vector<engine::NodeHandle> cells = smelt().toBurst;
    for (size_t i = 0; i < cells.size(); ++i) {
        engine::Node* cell = cells[i].get();
        if (!cell) continue;
        AnimationEnd onEnd;
        // The last cell alone carries the end callback, so the page is redrawn once and not once
        // per cell.
        if (i + 1 == cells.size()) {
            onEnd = [](const AnimationOwner&, int, int, const std::any&) { UpdateUI_wuHun01(); };
        }
        wuHunPutEffect(cell, "44026_bomb", kWh2BurstTag, 0, std::move(onEnd));
    }
}

// Returns a copy with bursts filled in from the current cells; the stored view does not keep that
// number.
WuHunSmeltView wuHunSmeltView() {
    WuHunSmeltView v = smelt().view;
    v.bursts = static_cast<int>(smelt().toBurst.size());
    return v;
}

void CloseUI_wuHun01() {
    releaseSmelt();
    smeltPage().close();
}

// ---- progress page ----------------------------------------------------------------------

engine::Ref<engine::Node> UI_wuHun02(int64_t stepId) {
    const WuHunLevelStep ls = wuHunLevelAndStep(std::max<int64_t>(stepId, 1));
    if (progressPage().isOpen()) {
        wuHunStepRefresh(ls.level, ls.step);
        return nullptr;
    }
    engine::Node* root = progressPage().open("the progress page is not shown");
    if (!root) return nullptr;
    watchExit(root, [root] {
        if (progressPage().root() != root) return;
        for (int s = 1; s <= 7; ++s) clearMark(s);
        prog().angle = 1;
        stopRing();
        progressPage().take();
        prog().firstRefresh = true;
    });
    // The state is reset before the page is built, because InitUI_wuHun02 draws the ring from its
    // angle and sets shownStep.
    prog() = ProgressState{};
    InitUI_wuHun02(ls.level, ls.step);
    return root;
}

void InitUI_wuHun02(int64_t level, int step) {
    // The buttons stay locked through the opening animation until the ring arrives or a level
    // burst ends.
    g_wuHunSetButtonStaB(false);
    const int64_t stepId = soul() ? std::max<int64_t>(soul()->dwID, 1) : 1;
    progressLevelImage(level);
    progressName(stepId);
    progressHint(stepId);
    progressCore(stepId, true);
    prog().shownStep = step;
    engine::Node* core = progressPage().find(kWh2Core);
    if (core) {
        engine::Ref<engine::Layout> ring = loadAnimation_Plus("Effect_Action/44178_start", 0.5, 0.5,
                                                              -1, {}, AnimationOwner(int64_t{1}));
        if (ring) {
            ring->setRotation(180);
            ring->setTag(kWh2RingTag);
            ring->setPosition(core->getContentSize().width / 2, core->getContentSize().height / 2);
            // The order of -1 places the ring behind the core's other effects.
            core->addChild(ring.get(), -1);
        }
        drawRing();
    }
    const engine::Vec2 centre =
        core ? engine::Vec2{core->getPositionX() + core->getContentSize().width / 2,
                            core->getPositionY() + core->getContentSize().height / 2}
             : engine::Vec2{200, 250};
    // All seven marks start at the core's centre and fly out to their places on the circle in half
    // a second.
    for (int s = 1; s <= 7; ++s) {
        engine::Node* holder = progressPage().find(kWh2FirstMark + s - 1);
        if (!holder) continue;
        holder->setAnchorPoint({0.5f, 0.5f});
        holder->setPosition(centre);
        // Clockwise from the lower left: step 1 at 225°, then 45° further each step.
        const double a = (225.0 - 45.0 * (s - 1)) * std::numbers::pi / 180.0;
        // With a radius of 130, step 1 ends about 92 left of and 92 below the centre, step 3 92
        // left and above, and step 7 92 right and below. The place straight below stays empty, as
        // step 8 has no mark.
        const engine::Vec2 to{centre.x + static_cast<float>(kMarkRadius * std::cos(a)),
                              centre.y + static_cast<float>(kMarkRadius * std::sin(a))};
        engine::runAction(
            holder,
            engine::Sequence({engine::MoveTo(0.5f, to), engine::CallFunc([s, level, step, stepId] {
                                  // Seven holders run this callback but the seventh alone goes on,
                                  // so the ring starts once, and not if the page has closed in the
                                  // meantime.
                                  if (s != 7 || !progressPage().isOpen()) return;
                                  const WuHunInfo* info = soul();
                                  int target = ringTarget(step, stepId);
                                  // A target of 45 without progress is the very start of step 2;
                                  // wuHunStepRefresh handles it, since it also sets the marks.
                                  if (target == 45 && (!info || info->dwSpeed == 0)) {
                                      wuHunStepRefresh(level, step);
                                      return;
                                  }
                                  // With a target of 0, runRing would return early, as the angle
                                  // is already 1. Running to 2 lets the timer finish, which marks
                                  // step 1 and unlocks the buttons.
                                  if (target == 0) target = 2;
                                  progressCore(stepId, true);
                                  progressLevelImage(level);
                                  progressName(stepId);
                                  progressHint(stepId);
                                  bool fast = false;
                                  if (__wuHuHunSrcSc == 1) {
                                      fast = true;
                                      __wuHuHunSrcSc = 0;
                                  }
                                  if (g_wuHunMaxLv == 1) target = kFullRing;
                                  runRing(target, step, fast, true);
                              })}));
    }
}

// Brings the page from shownStep to step: marks first, then core, name and hint, and the ring
// last. Each comparison needs the old shownStep, so that is overwritten after them.
void wuHunStepRefresh(int64_t level, int step) {
    if (!progressPage().isOpen()) return;
    ProgressState& p = prog();
    const int64_t stepId = soul() ? std::max<int64_t>(soul()->dwID, 1) : 1;
    const WuHunInfo* info = soul();
    const bool noSpeed = !info || info->dwSpeed == 0;
    // Going from step 8 to step 1 is a level gained. The marks start over at once, but the level
    // picture changes and the buttons unlock when the burst has ended.
    if (p.shownStep == 8 && step == 1) {
        g_wuHunSetButtonStaB(false);
        for (int s = 1; s <= 7; ++s) clearMark(s);
        setMark(1, CURRENT_GOLDEN_YELLOW);
        wuHunPutEffect(progressPage().find(kWh2Core), "44100_bomb", kWh2BurstTag, 1,
                       [level](const AnimationOwner&, int, int, const std::any&) {
                           if (!progressPage().isOpen()) return;
                           wuHunPutEffect(progressPage().root(), "44067_start", kWh2FollowTag, 0);
                           progressLevelImage(level);
                           g_wuHunSetButtonStaB(true);
                       });
    } else if (p.firstRefresh || noSpeed) {
        // The step shown before becomes a passed one, except from 7 to 1, where its mark belongs
        // to the finished round.
        if (!(p.shownStep == 7 && step == 1)) setMark(p.shownStep, OVER_BULE);
        // Covers a jump over several steps: from 1 to 5, steps 1 to 4 are marked as passed and 5
        // as current.
        if (p.shownStep == 1 && step != 2) {
            for (int s = 1; s < step; ++s) setMark(s, OVER_BULE);
        }
        setMark(step, CURRENT_GOLDEN_YELLOW);
    }
    if (__wuHuHunSrc == 1) {
        for (int s = 1; s < step; ++s) setMark(s, OVER_BULE);
        setMark(step, CURRENT_GOLDEN_YELLOW);
        progressLevelImage(level);
        __wuHuHunSrc = 0;
    }
    // Step 1 begins a level, whose core effect may differ, so the effect is replaced there and
    // otherwise left playing.
    progressCore(stepId, step == 1);
    p.firstRefresh = false;
    p.shownStep = step;
    progressName(stepId);
    progressHint(stepId);
    runToStep(step, stepId);
}

void UpdateUI_wuHun02() {}

void CloseUI_wuHun02() {
    // The timer is stopped while the page is still open, so no tick is left to draw on it.
    stopRing();
    progressPage().close();
    prog().marks = {};
    prog().angle = 1;
}

// Reads nWuhunMoney of the player, which is separate from the dwSpeed of the martial-soul info
// used for the ring; nothing without a player.
std::optional<int64_t> g_nGetWuHundwSpeed() {
    const Actor_Data* me = Player_GetPlayers();
    if (!me) return std::nullopt;
    return me->nWuhunMoney;
}

// The marks are read from the nodes and not from the state: wuHunPutEffect names each effect, so a
// current step gives "44157_start" and an unmarked one an empty text.
WuHunRingView wuHunRingView() {
    WuHunRingView v{prog().angle, prog().target, prog().runTimer != 0, {}};
    for (int s = 1; s <= 7; ++s) {
        engine::Node* holder = progressPage().find(kWh2FirstMark + s - 1);
        engine::Node* mark = holder ? holder->getChildByTag(kWh2MarkTag) : nullptr;
        if (mark) v.marks[static_cast<size_t>(s - 1)] = mark->getName();
    }
    return v;
}

// ---- attribute page ---------------------------------------------------------------------

int64_t wuHunOldPower(int64_t n) {
    const WuHunSums s = wuHunAttrSums(n);
    return static_cast<int64_t>(
        std::floor(1.5 * (s[0] + s[1]) + 0.9 * (s[2] + s[3] + s[4] + s[5])));
}

// The current step is still being worked on, so the sums are those of the step before it, and zero
// at step 1. At the maximum the last step counts as well.
WuHunSums tGetWuHunNumber(int64_t stepId) {
    if (stepId == 1 && g_wuHunMaxLv != 1) return WuHunSums{};
    return wuHunAttrSums(g_wuHunMaxLv == 1 ? stepId : stepId - 1);
}

// cCost holds one price per activation, parted by "|". With "10|20|30" and a _Max of 3, no use yet
// gives 10, two uses give 30, and three or more stay at 30. A piece that is not a number is
// dropped, and the later prices move up a place.
std::optional<int64_t> wuHunActivationPrice(const DataRow& row, int64_t used) {
    std::vector<int64_t> prices;
    for (const std::string& piece : Split(row.text("cCost"), "|")) {
        const std::optional<double> n = tonumber(piece);
        if (!n) {
            engine::logWarn(kTag, kWuHunStepTable, " row ", row.id, ": price \"", piece,
                            "\" is not a number; left out");
            continue;
        }
        prices.push_back(static_cast<int64_t>(*n));
    }
    if (prices.empty()) return std::nullopt;
    const int64_t max = row.integer("_Max");
    int64_t number = used > max    ? static_cast<int64_t>(prices.size())
                     : used == max ? max
                                   : used + 1;
    // A _Max that does not fit the number of prices would otherwise index outside the list; a _Max
    // of 0 with no use yet gives the first price.
    number = std::clamp<int64_t>(number, 1, static_cast<int64_t>(prices.size()));
    return prices[static_cast<size_t>(number - 1)];
}

void UI_wuHun03(engine::Node* parent, int64_t stepId) {
    if (!parent) return;
    // A parent that already carries the page gets fresh values and no second page. The check
    // relies on the tag set on the root below.
    if (parent->getChildByTag(kWuHunAttributeTag) && attrPage().isOpen()) {
        upAttrInfoN(stepId);
        return;
    }
    engine::Node* root = attrPage().open("the attribute page is not shown");
    if (!root) return;
    watchExit(root, [root] {
        if (attrPage().root() != root) return;
        removeGains();
        _wuHunnTabId = ENUM_TAB_ID.MAIN;
        attrPage().take();
    });
    attrPage().onTap(kWh3Activate, activationTapped, {.sound = playButtonSound});
    attrPage().onTap(kWh3Switch, switchTapped, {.sound = playButtonSound});
    root->setTag(kWuHunAttributeTag);
    InitUI_wuHun03(stepId);
    parent->addChild(root, kWuHunFrontZOrder);
}

void InitUI_wuHun03(int64_t stepId) {
    engine::Node* panel = attrPage().need(kWh3Attrs);
    // Cleared first because the loop is skipped when there is no panel; setText then ignores the
    // null entries.
    attr().values = {};
    for (int i = 0; i < kWuHunAttrCount && panel; ++i) {
        // Rows are counted down from the top in steps of 35: in a panel 210 high the first stands
        // at 175 and the sixth at 0. upAttrInfoN uses the same formula to line the gains up.
        const float y = panel->getContentSize().height - kAttrRowStep * static_cast<float>(i + 1);
        engine::Ref<engine::Text> label =
            engine::Text::create(kOldLabels[static_cast<size_t>(i)], "Arial", 20);
        label->setColor({246, 208, 162});
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(0, y);
        panel->addChild(label.get());
        engine::Ref<engine::Text> value = engine::Text::create("0", "Arial", 20);
        value->setAnchorPoint({0, 0.5f});
        value->setPosition(80, y);
        panel->addChild(value.get());
        attr().values[static_cast<size_t>(i)] = value.get();
    }
    wuHunBounce(attrPage().need(kWh3PowerArrow));
    upAttrInfoN(stepId);
}

// Refreshes power, values, gains, price and missing progress. Power, gains and price follow
// stepId, while the attribute values follow the step stored in the martial-soul info.
void upAttrInfoN(int64_t stepId) {
    if (!attrPage().isOpen()) return;
    attr().step = stepId;
    if (engine::Node* power = attrPage().need(kWh3Power)) {
        setText(power, std::to_string(wuHunOldPower(stepId)));
        power->setAnchorPoint({0.5f, power->getAnchorPoint().y});
    }
    const WuHunInfo* info = soul();
    const WuHunSums sums = tGetWuHunNumber(info ? std::max<int64_t>(info->dwID, 1) : 1);
    for (size_t i = 0; i < kWuHunAttrCount; ++i) setText(attr().values[i], logText(sums[i]));
    // The old gains go before the new ones are added, and also when none follow, as at the
    // maximum.
    removeGains();
    const DataRow* row = wuHunRow(stepId);
    engine::Node* panel = attrPage().find(kWh3Attrs);
    if (row && panel && g_wuHunMaxLv != 1) {
        for (const auto& [type, amount] : wuHunRowGrants(*row)) {
            // A granted type that belongs to none of the six rows has no place in the panel and is
            // skipped.
            const std::optional<int> at = wuHunAttrOfType(type);
            if (!at) continue;
            const float y =
                panel->getContentSize().height - kAttrRowStep * static_cast<float>(*at + 1);
            engine::Ref<engine::Text> gain = engine::Text::create(logText(amount), "Arial", 20);
            gain->setColor({246, 208, 162});
            gain->setAnchorPoint({0, 0.5f});
            gain->setPosition(230, y);
            gain->setTag(kWh3GainTag);
            engine::Ref<engine::ImageView> arrow = engine::ImageView::create(kGainArrow);
            arrow->setPosition({-50, 0});
            gain->addChild(arrow.get());
            wuHunBounce(arrow.get());
            panel->addChild(gain.get());
        }
    }
    // Without a row the price, _money and the missing progress keep their earlier values.
    if (!row) {
        engine::logWarn(kTag, "step ", stepId, " has no row; no price or progress");
        return;
    }
    const std::optional<int64_t> price = wuHunActivationPrice(*row, info ? info->_Ltimes : 0);
    _money = price ? std::to_string(*price) : std::string();
    if (engine::Node* text = attrPage().need(kWh3Price)) {
        setText(text, _money);
        setTouchable(text, false);
    }
    MMR_EditRichText_Plus(attrPage().need(kWh3PriceRich),
                          fillPlaceholders("</F0,20,247-207-156-255,noneF/>花费 "
                                           "</F0,20,214-171-66-255,noneF/>%s元宝激活",
                                           {_money}));
    // What the step still needs: a _DoneValue of 200 with 50 reached shows 150. At the maximum it
    // is 0.
    const int64_t missing =
        g_wuHunMaxLv == 1 ? 0 : row->integer("_DoneValue") - (info ? info->dwSpeed : 0);
    setText(attrPage().need(kWh3Missing), std::to_string(missing));
}

void UpdateUI_wuHun03() {}

void CloseUI_wuHun03() {
    removeGains();
    attrPage().close();
}

// The progress page calls this even when the attribute page is closed; the buttons are then not
// found and setTouchable ignores the null.
void g_wuHunSetButtonStaB(bool enabled) {
    setTouchable(attrPage().find(kWh3Activate), enabled);
    setTouchable(attrPage().find(kWh3Switch), enabled);
}

std::optional<int64_t> wuHunAttributeStep() {
    if (!attrPage().isOpen()) return std::nullopt;
    return attr().step;
}

// ---- the whole ------------------------------------------------------------------------

engine::Ref<engine::Node> setWuHunSysUEN(engine::Node* parent, int show, int64_t stepId) {
    engine::Ref<engine::Layout> layer = engine::Layout::create();
    if (parent) {
        if (engine::Node* old = parent->getParent()) {
            old->addChild(layer.get());
            parent->removeFromParent();
        }
    }
    _wuHunuParent = engine::NodeHandle(layer.get());
    int mode = ENUM_WU_HUN_SHOW.NON;
    if (show == ENUM_WU_HUN_SHOW.MAIN) {
        UI_wuHun03(layer.get(), stepId);
        engine::Ref<engine::Node> progress = UI_wuHun02(stepId);
        // UI_wuHun02 returns null when the page was already open, and the earlier handle is then
        // kept.
        if (progress) _wuhunSysWuHun02 = engine::NodeHandle(progress.get());
        mode = ENUM_WU_HUN_SHOW.MAIN;
    } else if (show == ENUM_WU_HUN_SHOW.BAR) {
        toFront(_wuhunSysWuHun02, false);
        toFront(_wuhunSysWuHun01, true);
        UI_wuHun03(layer.get(), stepId);
        _wuhunSysWuHun01 = engine::NodeHandle(UI_wuHun01().get());
        mode = ENUM_WU_HUN_SHOW.BAR;
    }
    if (mode == ENUM_WU_HUN_SHOW.NON) {
        UI_wuHun03(layer.get(), stepId);
        engine::Ref<engine::Node> smeltRoot = UI_wuHun01();
        // UI_wuHun01 returns the existing root when the page is open, and that root may already
        // have a parent, so it is added only when it has none.
        if (smeltRoot && !smeltRoot->getParent()) layer->addChild(smeltRoot.get());
        engine::Ref<engine::Node> progress = UI_wuHun02(stepId);
        if (progress) layer->addChild(progress.get());
    }
    return layer;
}

void WuHunSysClose() {
    CloseUI_wuHun02();
    CloseUI_wuHun03();
    CloseUI_wuHun01();
}

void loadWuHunPagesModule() { registerHandler("CallBack_18_3", CallBack_18_3); }

// Puts the state and the globals back to their starting values but does not close the pages;
// WuHunSysClose does that.
void resetWuHunPages() {
    releaseSmelt();
    smelt().view = WuHunSmeltView{};
    prog() = ProgressState{};
    attr() = AttrState{};
    g_wuHunMaxLv = 0;
    __wuHuHunSrc = 0;
    __wuHuHunSrcSc = 0;
    _wuhunSysWuHun01 = {};
    _wuhunSysWuHun02 = {};
    _wuHunnTabId = ENUM_TAB_ID.MAIN;
    _money.clear();
    _wuHunuParent = {};
}

}  // namespace client
