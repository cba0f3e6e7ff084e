// The stage result layers of the instances: the fail layer (layout "关卡失败") and the win layer
// (layouts "关卡胜利" with five item slots, and "关卡胜利02" without). Both count
// "%d秒后自动退出副本" down from 10 once a second and call their callback once, at 0 or at once
// by their button. No screen of the game makes either; their module loads with the others.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/ui/Layout.h"

namespace client {

inline constexpr int kFailQuit = 10601, kFailCountdown = 10602;
inline constexpr int kFailPowerButtons[] = {10603, 10604, 10605, 10606};
inline constexpr int kWinContinue = 10611, kWinCountdown = 10612, kWinPassTime = 10613;
inline constexpr int kWinImage = 10614;
inline constexpr int kWinSlots[] = {11, 12, 13, 14, 15};

class BattleFailLayer : public engine::Layout {
public:
    static engine::Ref<BattleFailLayer> create();
    // Builds the layout into the layer and binds the quit button.
    void ctor();
    // The callback is required: without one the layer does not start.
    bool init(std::function<void()> quitCallback);
    void close_schedule_and_call_callback();
    ~BattleFailLayer() override;
    int secondsLeft() const { return seconds_; }

private:
    engine::ScheduleId schedule_ = 0;
    int seconds_ = 10;
    std::function<void()> quit_;
    engine::Ref<engine::Layout> root_;
};

class CopyWinLayer : public engine::Layout {
public:
    // Kind 1 the layout with items, any other kind the one without.
    static engine::Ref<CopyWinLayer> create(int kind, std::function<void()> continueCallback);
    void ctor();
    void close_and_clean();
    void close_schedule_and_call();
    // At most five templates, highest quality first, each with its own count.
    void set_items(const std::vector<int64_t>& items, const std::vector<int64_t>& counts);
    ~CopyWinLayer() override;
    int secondsLeft() const { return seconds_; }

private:
    void start(int kind, std::function<void()> continueCallback);
    engine::ScheduleId schedule_ = 0;
    int seconds_ = 10;
    std::function<void()> continue_;
    engine::Ref<engine::Layout> root_;
};

void loadResultLayerModules();

}  // namespace client
