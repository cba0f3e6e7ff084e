/*
 * Runs two reward screens from one set of helpers, each on its own static Panel that pairs a
 * screen slot with the claim to send. Opening wires the claim button, then initPanel clears the
 * kept data, starts the zoom, the light and the countdown, and draws the time and the reward
 * cells. While drawing, each cell leaves an icon id and a screen point in the Panel. The flight to
 * the bag reads those two lists later, and closing leaves them filled. The next init or
 * resetFirstClearPanel empties them.
 */
#include "client/instances/FirstClearPanel.h"

#include <cmath>
#include <string>

#include "about_fight.pb.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenSlot.h"
#include "client/instances/InstanceData.h"
#include "client/instances/SingleFuBen.h"
#include "client/instances/SinglePersonal.h"
#include "client/instances/SkyTower.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Clock.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr int kClaimAfter = 20;
constexpr double kLightSpeed = 100;
constexpr int kPerRow = 4;
constexpr float kCellGap = 100, kRowGap = 85, kFirstX = -32, kFirstY = -86, kRowWidth = 400;
constexpr float kCellScale = 0.9f;
constexpr float kTimeWidth = 150;
constexpr const char* kTimeColour = "239-116-3-255";

// The panel's layout serves two screens: the personal instances' (claimed with 7-69, closed by
// the HUD's 7-69 handler) and the sky tower's (claimed with an empty 7-91, closed at once).
struct Panel {
    ScreenSlot slot;
    // Called by both the claim button and the countdown's end, so both paths send the same
    // request.
    void (*claim)();
    // Runs parallel to points: entry i of both lists belongs to the i-th prize, so they must be
    // filled and cleared together.
    std::vector<int> icons;
    std::vector<engine::Vec2> points;
    // When the panel opened, on the engine's clock: the countdown counts from it.
    double openedAt = 0;
    // Keeps startLight from adding a second turn to a light already turning. It must drop back to
    // false on close, or the next opening would show a still light.
    bool lightTurning = false;

    void clearKept() {
        icons.clear();
        points.clear();
        openedAt = 0;
        lightTurning = false;
    }
};

void claimPersonal() {
    playButtonSound();
    send_msg(make_cmd(7, 69), netData::stGetPCFirstAward());
}
// Closing right after the send is fine for the flight, since the close keeps the icons and points
// that tttFirstRewardFly reads.
void claimTower() {
    playButtonSound();
    send_msg(make_cmd(7, 91));
    CloseUI_TTTFirstReward();
}

// Built on the first call and kept for the program's life, which is what lets the timer and zoom
// callbacks hold the Panel by reference.
Panel& personal() {
    static Panel p{ScreenSlot(kFirstClearLayout,
                              {.logTag = kTag, .missing = SlotMissingLine::isMissing("first-clear panel control")}),
                   claimPersonal, {}, {}};
    return p;
}
Panel& tower() {
    static Panel p{ScreenSlot(kFirstClearLayout,
                              {.logTag = kTag, .missing = SlotMissingLine::isMissing("tower first-clear control")}),
                   claimTower, {}, {}};
    return p;
}

// The flag is set only once the light is found, so a layout without it stays marked as not
// turning.
void startLight(Panel& p) {
    if (p.lightTurning) return;
    engine::Node* light = p.slot.find(kFCLight);
    if (!light) return;
    p.lightTurning = true;
    turnWithScreen(p.slot, light, kLightSpeed, "首通奖励光");
}

// A run time of zero or less hides the whole time box. Otherwise minutes appear only from 60 s on:
// 125.7 gives whole 125 and minutes 2, drawn as "2分钟5秒", while 42 gives "42秒".
void drawTime(Panel& p, double seconds) {
    engine::Node* box = p.slot.find(kFCTimeBox);
    if (seconds <= 0) {
        if (box) box->setVisible(false);
        return;
    }
    const int64_t whole = static_cast<int64_t>(std::floor(seconds));
    const int64_t minutes = static_cast<int64_t>(std::floor(seconds / 60));
    std::string text = minutes > 0 ? std::to_string(minutes) + "分钟" : std::string();
    text += std::to_string(whole % 60) + "秒";
    if (engine::Node* n = p.slot.find(kFCTime)) {
        MMR_EditRichText_Plus(n, personalRun(0, 25, kTimeColour, text), "居中", 0, std::nullopt, kTimeWidth);
    }
}

void drawRewards(Panel& p, int64_t id) {
    // The layout's four fixed cells give way to the cells created below, whose number follows the
    // prize list.
    for (int k = 0; k < 4; ++k) {
        if (engine::Node* fixed = p.slot.find(kFCFixed1 + k)) fixed->setVisible(false);
    }
    engine::Node* area = p.slot.find(kFCArea);
    const auto prizes = firstPrizePairs(instanceText(id, "FirstPrize"));
    const int count = static_cast<int>(prizes.size());
    // Rounds up to full rows: 6 prizes make (6 + 3) / 4 = 2 rows, the first with 4 cells and the
    // last with 6 - 4 = 2.
    const int rows = (count + kPerRow - 1) / kPerRow;
    for (int i = 0; i < count && area; ++i) {
        const int r = i / kPerRow + 1, k = i % kPerRow + 1;
        const int inRow = r < rows ? kPerRow : count - (rows - 1) * kPerRow;
        engine::Ref<engine::ImageView> frame = engine::ImageView::create(kFirstClearCellFrame);
        frame->setPosition(firstClearCellAt(k, r, inRow));
        const auto& [item, number] = prizes[static_cast<size_t>(i)];
        if (engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(item, false, number)) {
            cell->setScale(kCellScale);
            const engine::Size box = frame->getContentSize();
            cell->setPosition(box.width / 2, box.height / 2);
            frame->addChild(cell.get());
        }
        area->addChild(frame.get());
        const Item_Base_Data* base = findItemBase(item);
        // An item without base data still adds an entry, icon 0, so that the two lists keep equal
        // length.
        p.icons.push_back(base ? base->IconID : 0);
        // The frame must already be a child of the area here, as its world position depends on its
        // parents.
        p.points.push_back(frame->convertToWorldSpace({0, 0}));
    }
    if (rows > 1) {
        // Moves the claim button and its two neighbours below the extra rows: 85 - 10 = 75 px for
        // two rows, 170 - 10 = 160 px for three. A single row leaves them where the layout put
        // them.
        const float drop = kRowGap * static_cast<float>(rows - 1) - 10;
        for (const int tag : {kFCClaim, kFCBeside1, kFCBeside2}) {
            if (engine::Node* n = p.slot.find(tag)) n->setPositionY(n->getPositionY() - drop);
        }
    }
}

void initPanel(Panel& p, double seconds, int64_t id);

// An open panel is returned as it stands, without using the new time or id. Null means the layout
// did not open.
engine::Node* openPanel(Panel& p, double seconds, int64_t id) {
    if (p.slot.isOpen()) return p.slot.root();
    engine::Node* root = p.slot.open("the first-clear panel does not open");
    if (!root) return nullptr;
    p.slot.onTap(kFCClaim, p.claim, {.enableTouch = true});
    initPanel(p, seconds, id);
    return root;
}

void initPanel(Panel& p, double seconds, int64_t id) {
    if (!p.slot.isOpen()) return;
    p.clearKept();
    // Must follow clearKept, which zeroes openedAt; a start of 0 would make the first firing see
    // the countdown as long over and claim at once.
    p.openedAt = engine::nowSeconds();
    engine::Node* root = p.slot.root();
    UI_FadeIn(root, 10);
    UI_Zoom(root, 0.05, [&p] { startLight(p); });
    if (auto* label = p.slot.find<engine::Text>(kFCCountdown)) label->setString(std::to_string(kClaimAfter) + "秒");
    p.slot.timer(
        [&p](double) {
            const double elapsed = engine::nowSeconds() - p.openedAt;
            // Measured from the opening time rather than by counting firings, so late firings do
            // not stretch the 20 s. The 1e-9 keeps a reading a hair under a whole second, such as
            // 2.9999999999, from counting as 2.
            const int64_t left = kClaimAfter - static_cast<int64_t>(std::floor(elapsed + 1e-9));
            if (auto* label = p.slot.find<engine::Text>(kFCCountdown)) {
                label->setString(std::to_string(std::max<int64_t>(left, 0)) + "秒");
            }
            if (left > 0) return true;
            // The last firing has already drawn "0秒"; it claims once and ends the timer by
            // returning false.
            p.claim();
            return false;
        },
        1.0, std::nullopt, "首通奖励倒计时");
    drawTime(p, seconds);
    drawRewards(p, id);
}

}  // namespace

// A short row is shifted by half its unused width: 2 cells start at (400 - 200) / 2 - 32 = 68, so
// they stand at x 68 and 168, and in row 2 at y -86 - 85 = -171. A full row starts at -32.
engine::Vec2 firstClearCellAt(int k, int r, int cellsInRow) {
    const float start = cellsInRow < kPerRow ? (kRowWidth - static_cast<float>(cellsInRow) * kCellGap) / 2 + kFirstX
                                             : kFirstX;
    return {start + static_cast<float>(k - 1) * kCellGap, kFirstY - static_cast<float>(r - 1) * kRowGap};
}

engine::Node* UI_Single_FuBenReward(double seconds, int64_t id) { return openPanel(personal(), seconds, id); }
// Does nothing while the panel is closed, because initPanel checks the slot first.
void InitUI_Single_FuBenReward(double seconds, int64_t id) { initPanel(personal(), seconds, id); }
void UpdateUI_Single_FuBenReward() {}

void CloseUI_Single_FuBenReward() {
    personal().slot.close();
    personal().lightTurning = false;
}
void SetVisibleUI_Single_FuBenReward(bool visible) { personal().slot.setVisible(visible); }
std::optional<bool> GetVisibleUI_Single_FuBenReward() { return personal().slot.visible(); }
engine::Node* getSingleFuBenRewardNode() { return personal().slot.root(); }

// Reads the lists kept by the last drawing, so it works before or after the close but not after a
// reset.
void g_getSingleFirstComplete() {
    DropsManager::get_instance().RewardMoveToBag(personal().icons, personal().points);
}

const std::vector<int>& singleFirstClearIcons() { return personal().icons; }
const std::vector<engine::Vec2>& singleFirstClearPoints() { return personal().points; }

engine::Node* UI_TTTFirstReward(double seconds, int64_t configId) { return openPanel(tower(), seconds, configId); }
void CloseUI_TTTFirstReward() {
    tower().slot.close();
    tower().lightTurning = false;
}
std::optional<bool> GetVisibleUI_TTTFirstReward() { return tower().slot.visible(); }
const std::vector<int>& tttFirstRewardIcons() { return tower().icons; }
void tttFirstRewardFly() { DropsManager::get_instance().RewardMoveToBag(tower().icons, tower().points); }

void resetFirstClearPanel() {
    personal().clearKept();
    tower().clearKept();
}

}  // namespace client
