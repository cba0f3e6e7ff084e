/*
 * Draws numbers whose digits roll into place, by sliding a one-digit window over a vertical strip
 * of digit images. DigitCell moves its window with a repeating action. RollingNumber lines up such
 * cells, starts each from a remembered digit and polls them until they rest, then plays a short
 * shine. FNum and GoldNum are the same number with different cells and separate digit memories.
 * FNumCell rolls on a scheduler timer of its own, and FvDeltNum and FvFlyEffect do not roll.
 */
#include "client/equip/FvWidgets.h"

#include <cmath>
#include <cstdlib>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "engine/action/Action.h"
#include "engine/ui/TextAtlas.h"

namespace client {
namespace {

constexpr float kWatchTick = 0.05f, kWatchLimit = 5;

void setImage(engine::Sprite* s, const std::string& path, engine::Size size) {
    if (!s->setTexture(path)) s->showPlaceholder(path, size);
}

engine::Ref<engine::Sprite> mark(const std::string& path, engine::Vec2 at) {
    engine::Ref<engine::Sprite> s = engine::Sprite::create();
    setImage(s.get(), path, {32, 32});
    s->setPosition(at);
    return s;
}

}  // namespace

// The strip holds ten digits one below the other, so digit d begins at y = d * height. This is why
// callers pass run a digit multiplied by the cell height.
void DigitCell::init(const std::string& strip, float width, float height) {
    w_ = width;
    h_ = height;
    setImage(this, strip, {width, height * 10});
    setContentSize({width, height});
    setAnchorPoint({0, 0});
    showWindow();
}

void DigitCell::showWindow() {
    if (getTexture()) setTextureRect({0, curY, w_, h_});
    // Set even without a texture, so that a placeholder made for the whole strip still takes up
    // just one cell.
    setContentSize({w_, h_});
}

void DigitCell::run(float from, float to) {
    curY = from;
    tarY = to;
    // Equal ends need no action: the window is drawn and the cell is at rest at once.
    if (curY == tarY) {
        showWindow();
        stop();
        return;
    }
    // An earlier roll is cancelled first; otherwise two actions would step the same curY.
    engine::stopAllActions(this);
    actionState = false;
    engine::runAction(this, engine::RepeatForever(engine::Sequence({
                                engine::CallFunc([this] { showWindow(); }),
                                engine::DelayTime(kNumCellTick),
                                engine::CallFunc([this] {
                                    // The window moves straight towards the target without
                                    // wrapping, so going from 9 to 0 passes all the digits
                                    // between. kNumCellSnap must be at least half of kNumCellStep,
                                    // or the window could step back and forth across the target
                                    // without landing.
                                    curY += curY < tarY ? kNumCellStep : -kNumCellStep;
                                    if (std::fabs(curY - tarY) <= kNumCellSnap) {
                                        curY = tarY;
                                        // The final position is drawn here because stop() ends the
                                        // action that would have drawn it on the next round.
                                        showWindow();
                                        stop();
                                    }
                                }),
                            })));
}

void DigitCell::stop() {
    engine::stopAllActions(this);
    actionState = true;
}

engine::Ref<NumCell> NumCell::create() {
    engine::Ref<NumCell> c = engine::make<NumCell>();
    c->init(std::string(kFvImg) + "17208_3.png", kWidth, kHeight);
    return c;
}

engine::Ref<NewNumCell> NewNumCell::create() {
    engine::Ref<NewNumCell> c = engine::make<NewNumCell>();
    c->init(std::string(kFvImg) + "17208_4.png", kWidth, kHeight);
    return c;
}

// The watcher and the delayed closers capture this, so they must not outlive the number.
RollingNumber::~RollingNumber() {
    if (schedule_logic) scheduler().unschedule(schedule_logic);
    for (engine::ScheduleId id : later_) scheduler().unschedule(id);
}

// Must run before setValue, which uses the cells and the remembered digits without checking for
// them. All MAX_BIT cells are made here and hidden, and a value later just shows or hides them.
void RollingNumber::build(float cw, float ch, std::array<int, MAX_BIT>* remembered, bool wide) {
    CW = cw;
    CH = ch;
    remembered_ = remembered;
    setAnchorPoint({0, 0});
    for (int i = 0; i < MAX_BIT; ++i) {
        engine::Ref<DigitCell> c;
        if (wide) {
            c = NewNumCell::create();
        } else {
            c = NumCell::create();
        }
        c->setPosition({cw * i, 0});
        c->setVisible(false);
        addChild(c.get());
        cells.push_back(c);
    }
    // The marks are created but not attached; showPlus and showTitle add them to the node.
    plusMark = mark("res/img/plus.png", {-10, 13});
    TitleMark = mark(std::string(kFvImg) + "17208.png", {-50, 18});
}

void RollingNumber::stopWatcher() {
    if (schedule_logic) scheduler().unschedule(schedule_logic);
    schedule_logic = 0;
}

void RollingNumber::setValue(int64_t value) {
    // value_ is empty until the first call, so a first value of 0 is still displayed.
    if (value_ == value) return;
    stopWatcher();
    value_ = value;
    const std::string text = std::to_string(value);
    for (int i = 0; i < MAX_BIT; ++i) {
        DigitCell* c = cells[i].get();
        // The digits are shared by the numbers of one class, so a newly created FNum rolls on from
        // what the last one showed.
        int& old = (*remembered_)[i];
        if (i < static_cast<int>(text.size())) {
            const char ch = text[i];
            // A character that is not a digit, such as a minus sign, takes a cell and shows as 0.
            const int d = ch >= '0' && ch <= '9' ? ch - '0' : 0;
            if (old != d) {
                c->run(old * CH, d * CH);
            } else if (c->atRest()) {
                // Rolling from d to d merely redraws the window. A new cell needs it, since its
                // window may not yet stand at the remembered digit.
                c->run(d * CH, d * CH);
            }
            old = d;
            c->setVisible(true);
        } else {
            // Positions past the end forget their digit. Going from 123 to 45 rolls 1 to 4 and 2
            // to 5, hides the third cell, and that cell will start from 0 next time.
            old = 0;
            c->setVisible(false);
        }
    }
    elapsed_ = 0;
    schedule_logic = scheduler().schedule([this](float dt) { watch(dt); }, kWatchTick);
}

void RollingNumber::watch(float dt) {
    elapsed_ += dt;
    // Past the limit the cells' effects are closed on each tick, but the wait for the cells goes
    // on.
    if (elapsed_ > kWatchLimit) {
        for (auto& c : cells) FUN_Shader_Close(c.get());
    }
    for (auto& c : cells) {
        if (!c->atRest()) return;
    }
    FUN_Shader_Shine(TitleMark.get(), 99999, 0.06);
    // Covers the cells only; the title mark goes on shining until closeEffect. The cells' shine is
    // first ended after 0.1 s, and the second closer repeats that at 0.5 s.
    const auto closeAll = [this] {
        for (auto& c : cells) FUN_Shader_Close(c.get());
    };
    later_.push_back(scheduler().scheduleOnce(closeAll, 0.1f));
    FUN_Shader_Shine(cells[0].get(), 99999, 0.06);
    later_.push_back(scheduler().scheduleOnce(closeAll, 0.5f));
    for (size_t i = 1; i < cells.size(); ++i) FUN_Shader_Shine(cells[i].get(), 99999, 0.06);
    // Without this each later tick would start the shine again and queue two more closers.
    stopWatcher();
}

void RollingNumber::closeEffect() {
    FUN_Shader_Close(TitleMark.get());
    for (auto& c : cells) FUN_Shader_Close(c.get());
    // Stopping the watcher keeps a roll that is still under way from starting the shine after the
    // effect was closed.
    stopWatcher();
}

void RollingNumber::showPlus() {
    // The parent check makes repeated calls harmless, as a mark already attached is not added
    // twice.
    if (!plusMark->getParent()) addChild(plusMark.get());
}

void RollingNumber::hidePlus() { plusMark->removeFromParent(); }

void RollingNumber::showTitle() {
    if (!TitleMark->getParent()) addChild(TitleMark.get());
}

float RollingNumber::numWidth() const {
    // Counts characters, a minus sign included: 987654 is six cell widths. It is 0 before the
    // first value.
    return value_ ? CW * static_cast<float>(std::to_string(*value_).size()) : 0;
}

std::array<int, RollingNumber::MAX_BIT>& FNum::rememberedDigits() {
    // Static storage keeps the pointer handed to build valid for the life of any number.
    static std::array<int, MAX_BIT> d{};
    return d;
}

std::array<int, RollingNumber::MAX_BIT>& GoldNum::rememberedDigits() {
    static std::array<int, MAX_BIT> d{};
    return d;
}

engine::Ref<FNum> FNum::create() {
    engine::Ref<FNum> n = engine::make<FNum>();
    n->build(NumCell::kWidth, NumCell::kHeight, &rememberedDigits(), false);
    return n;
}

engine::Ref<GoldNum> GoldNum::create() {
    engine::Ref<GoldNum> n = engine::make<GoldNum>();
    n->build(NewNumCell::kWidth, NewNumCell::kHeight, &rememberedDigits(), true);
    return n;
}

engine::Ref<FNumCell> FNumCell::create() {
    engine::Ref<FNumCell> c = engine::make<FNumCell>();
    setImage(c.get(), std::string(kFvImg) + "17208_3.png", {NumCell::kWidth, NumCell::kHeight * 10});
    c->setAnchorPoint({0, 0});
    c->showWindow();
    return c;
}

// The timer callback captures this, so it has to be cancelled before the cell goes.
FNumCell::~FNumCell() { close(); }

void FNumCell::showWindow() {
    if (getTexture()) setTextureRect({0, curY, NumCell::kWidth, NumCell::kHeight});
    setContentSize({NumCell::kWidth, NumCell::kHeight});
}

void FNumCell::setValue(int digit, std::map<int, bool>* owner) {
    const float target = digit * NumCell::kHeight;
    // A call is ignored while a roll is running or when the target is unchanged; in neither case
    // is the owner's map touched.
    if (target == tarY || timer_ != 0) return;
    tarY = target;
    // The tag is read now and not on landing, so it must be set before this call. It is the key
    // under which the owner's map is marked true when the digit lands, and that map must live
    // until then.
    const int tag = getTag();
    timer_ = scheduler().schedule(
        [this, owner, tag](float) {
            curY += curY < tarY ? kNumCellStep : -kNumCellStep;
            if (std::fabs(curY - tarY) <= kNumCellSnap) {
                curY = tarY;
                close();
                if (owner) (*owner)[tag] = true;
            }
            showWindow();
        },
        0.017f);
}

void FNumCell::close() {
    if (timer_) scheduler().unschedule(timer_);
    timer_ = 0;
}

void FvDeltNum::setValue(int64_t n) {
    const bool up = n >= 0;
    engine::Ref<engine::Sprite> sign = engine::Sprite::create();
    setImage(sign.get(), up ? "res/BattleImg/03_+.png" : "res/BattleImg/Monster_Nomal_Sub.png", {23, 34});
    addChild(sign.get());
    engine::Ref<engine::TextAtlas> digits = engine::TextAtlas::create(
        std::to_string(n), up ? "res/BattleImg/03.png" : "res/BattleImg/Monster_Nomal_Num.png", 23, 34,
        "0");
    const float w = digits->getContentSize().width;
    // The sign is centred on its own position, so this puts the left edge of the digits at its
    // right edge: a sign 23 wide and digits 69 wide give x = 46.
    digits->setPosition({w / 2 + sign->getContentSize().width / 2 + sign->getPosition().x, 0});
    addChild(digits.get());
}

engine::Ref<FvFlyEffect> FvFlyEffect::create() {
    engine::Ref<FvFlyEffect> e = engine::make<FvFlyEffect>();
    // If the animation cannot be loaded the effect is still returned, just without a child.
    if (engine::Ref<engine::Node> a = loadAnimation_Plus_s("Effect_Action/PickUp_2", 0.5, 0.5, -1)) {
        e->addChild(a.get());
    }
    return e;
}

void resetFvWidgets() {
    // Clears the arrays in place, so numbers already built keep valid pointers and roll from 0
    // next time.
    FNum::rememberedDigits() = {};
    GoldNum::rememberedDigits() = {};
}

}  // namespace client
