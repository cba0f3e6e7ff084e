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

ScreenSlot& page() {
    static ScreenSlot slot(kFirstClearLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("first-clear panel control")});
    return slot;
}

struct State {
    std::vector<int> icons;
    std::vector<engine::Vec2> points;
    // When the panel opened, on the engine's clock: the countdown counts from it.
    double openedAt = 0;
    bool lightTurning = false;
};
State& state() {
    static State s;
    return s;
}

void claim() {
    playButtonSound();
    send_msg(make_cmd(7, 69), netData::stGetPCFirstAward());
}

void startLight() {
    if (state().lightTurning) return;
    engine::Node* light = page().find(kFCLight);
    if (!light) return;
    state().lightTurning = true;
    turnWithScreen(page(), light, kLightSpeed, "首通奖励光");
}

void drawTime(double seconds) {
    engine::Node* box = page().find(kFCTimeBox);
    if (seconds <= 0) {
        if (box) box->setVisible(false);
        return;
    }
    const int64_t whole = static_cast<int64_t>(std::floor(seconds));
    const int64_t minutes = static_cast<int64_t>(std::floor(seconds / 60));
    std::string text = minutes > 0 ? std::to_string(minutes) + "分钟" : std::string();
    text += std::to_string(whole % 60) + "秒";
    if (engine::Node* n = page().find(kFCTime)) {
        MMR_EditRichText_Plus(n, personalRun(0, 25, kTimeColour, text), "居中", 0, std::nullopt, kTimeWidth);
    }
}

void drawRewards(int64_t id) {
    State& s = state();
    for (int k = 0; k < 4; ++k) {
        if (engine::Node* fixed = page().find(kFCFixed1 + k)) fixed->setVisible(false);
    }
    engine::Node* area = page().find(kFCArea);
    const auto prizes = firstPrizePairs(instanceText(id, "FirstPrize"));
    const int count = static_cast<int>(prizes.size());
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
        s.icons.push_back(base ? base->IconID : 0);
        s.points.push_back(frame->convertToWorldSpace({0, 0}));
    }
    if (rows > 1) {
        const float drop = kRowGap * static_cast<float>(rows - 1) - 10;
        for (const int tag : {kFCClaim, kFCBeside1, kFCBeside2}) {
            if (engine::Node* n = page().find(tag)) n->setPositionY(n->getPositionY() - drop);
        }
    }
}

}  // namespace

engine::Vec2 firstClearCellAt(int k, int r, int cellsInRow) {
    const float start = cellsInRow < kPerRow ? (kRowWidth - static_cast<float>(cellsInRow) * kCellGap) / 2 + kFirstX
                                             : kFirstX;
    return {start + static_cast<float>(k - 1) * kCellGap, kFirstY - static_cast<float>(r - 1) * kRowGap};
}

engine::Node* UI_Single_FuBenReward(double seconds, int64_t id) {
    if (page().isOpen()) return page().root();
    engine::Node* root = page().open("the first-clear panel does not open");
    if (!root) return nullptr;
    page().onTap(kFCClaim, claim, {.enableTouch = true});
    InitUI_Single_FuBenReward(seconds, id);
    return root;
}

void InitUI_Single_FuBenReward(double seconds, int64_t id) {
    if (!page().isOpen()) return;
    state() = State();
    state().openedAt = engine::nowSeconds();
    engine::Node* root = page().root();
    UI_FadeIn(root, 10);
    UI_Zoom(root, 0.05, startLight);
    if (auto* label = page().find<engine::Text>(kFCCountdown)) label->setString(std::to_string(kClaimAfter) + "秒");
    page().timer(
        [](double) {
            const double elapsed = engine::nowSeconds() - state().openedAt;
            const int64_t left = kClaimAfter - static_cast<int64_t>(std::floor(elapsed + 1e-9));
            if (auto* label = page().find<engine::Text>(kFCCountdown)) {
                label->setString(std::to_string(std::max<int64_t>(left, 0)) + "秒");
            }
            if (left > 0) return true;
            claim();
            return false;
        },
        1.0, std::nullopt, "首通奖励倒计时");
    drawTime(seconds);
    drawRewards(id);
}

void UpdateUI_Single_FuBenReward() {}

void CloseUI_Single_FuBenReward() {
    page().close();
    state().lightTurning = false;
}
void SetVisibleUI_Single_FuBenReward(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Single_FuBenReward() { return page().visible(); }

void g_getSingleFirstComplete() {
    DropsManager::get_instance().RewardMoveToBag(state().icons, state().points);
}

const std::vector<int>& singleFirstClearIcons() { return state().icons; }
const std::vector<engine::Vec2>& singleFirstClearPoints() { return state().points; }

void resetFirstClearPanel() { state() = State(); }

}  // namespace client
