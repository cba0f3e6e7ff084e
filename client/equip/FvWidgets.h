// The rolling digits of the fight value: digit cells that show a window of a vertical digit
// strip ("0" at the top, one digit per cell height) and roll it towards a target, and the
// rolling numbers made of fourteen such cells (FNum for the manager's test pane, GoldNum for
// the gold-instance HUD). Each rolling-number class remembers the digits it showed last per
// position for the whole run, so a new number rolls from the previous one's digits.
//
// Also here, used by nothing: FNumCell, FvDeltNum and FvFlyEffect.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/node/Sprite.h"

namespace client {

inline constexpr const char* kFvImg = "res/UIEditor/zerarurezudare/mainUI/";
inline constexpr float kNumCellStep = 8, kNumCellSnap = 10, kNumCellTick = 0.03f;

// A digit cell of a strip image and size.
class DigitCell : public engine::Sprite {
public:
    void init(const std::string& strip, float width, float height);
    // Rolls the window from one offset to another: 8 every 0.03 s, snapping within 10.
    void run(float from, float to);
    // Ends a running roll and rests.
    void stop();
    bool atRest() const { return actionState; }

    float curY = 0, tarY = 0;
    bool actionState = true;
    const char* typeName() const override { return "DigitCell"; }

private:
    void showWindow();
    float w_ = 0, h_ = 0;
};

// 18 x 27 of 17208_3.png.
class NumCell : public DigitCell {
public:
    static constexpr float kWidth = 18, kHeight = 27;
    static engine::Ref<NumCell> create();
};
// 31 x 33 of 17208_4.png.
class NewNumCell : public DigitCell {
public:
    static constexpr float kWidth = 31, kHeight = 33;
    static engine::Ref<NewNumCell> create();
};

// A rolling number of MAX_BIT cells side by side, anchored at its lower left corner.
class RollingNumber : public engine::Sprite {
public:
    static constexpr int MAX_BIT = 14;
    ~RollingNumber() override;

    void setValue(int64_t value);
    std::optional<int64_t> getValue() const { return value_; }
    void closeEffect();
    void showPlus();
    void hidePlus();
    void showTitle();
    // The cell width times the characters of the value's decimal text.
    float numWidth() const;

    std::vector<engine::Ref<DigitCell>> cells;
    engine::Ref<engine::Sprite> plusMark, TitleMark;
    bool watching() const { return schedule_logic != 0; }

protected:
    // The cells, the marks and the class's remembered digits.
    void build(float cw, float ch, std::array<int, MAX_BIT>* remembered, bool wide);
    float CW = 0, CH = 0;

private:
    void stopWatcher();
    void watch(float dt);
    std::array<int, MAX_BIT>* remembered_ = nullptr;
    std::optional<int64_t> value_;
    engine::ScheduleId schedule_logic = 0;
    float elapsed_ = 0;
    std::vector<engine::ScheduleId> later_;
};

class FNum : public RollingNumber {
public:
    static engine::Ref<FNum> create();
    static std::array<int, MAX_BIT>& rememberedDigits();
    const char* typeName() const override { return "FNum"; }
};

class GoldNum : public RollingNumber {
public:
    static engine::Ref<GoldNum> create();
    static std::array<int, MAX_BIT>& rememberedDigits();
    const char* typeName() const override { return "GoldNum"; }
};

// A cell with a timer roll of its own (every 0.017 s by 8, snapping within 10); it marks
// itself done in its owner's list under its tag.
class FNumCell : public engine::Sprite {
public:
    static engine::Ref<FNumCell> create();
    ~FNumCell() override;
    void setValue(int digit, std::map<int, bool>* owner);
    void close();
    float curY = 0, tarY = 0;
    bool rolling() const { return timer_ != 0; }

private:
    void showWindow();
    engine::ScheduleId timer_ = 0;
};

// A sign and a number in the battle digits.
class FvDeltNum : public engine::Sprite {
public:
    static engine::Ref<FvDeltNum> create() { return engine::make<FvDeltNum>(); }
    void setValue(int64_t n);
};

// The endless pick-up animation, centred.
class FvFlyEffect : public engine::Sprite {
public:
    static engine::Ref<FvFlyEffect> create();
};

// Both classes' remembered digits back to 0 (the state reset).
void resetFvWidgets();

}  // namespace client
