// The small widgets of the pet screens: the pet card of the pet list (CPetCell1, "宠物界面03"),
// the attribute line (CPetCell2, "宠物界面02"), the skill panels of the pet detail (CPetCell3
// shows the pet's own skill, "宠物界面05"; CPetCell5 the bond skill, "宠物界面10", with its use,
// in-use, upgrade and not-owned buttons), the training row of the training panel (CPetCell6,
// "宠物培养02") and the spirit attribute line (CLingXiuCell01, "宠物灵修03").
// Each holds its widgets by handle; the screen that adds the widget owns it. The card and the
// training row keep their state on their own root, so a list that recycles rows finds it
// again with of().
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/node/Node.h"
#include "engine/ui/Layout.h"

namespace client {

struct Pet_Data;

// The pet card: a 128 x 199 layout holding "宠物界面03", whose content slides up when the card
// is selected and down by the unselected frame's height in the layout when it is not.
class CPetCell1 {
public:
    static constexpr float kWidth = 128, kHeight = 199;
    // The star slots, in order.
    static constexpr int kStars[] = {46906, 12924, 8576, 59653, 12319, 9450, 25343};
    static constexpr int kFrameSelect = 10778, kFrameUnSelect = 29557, kIcon = 31993,
                         kCheck = 33811, kEmploy = 43762, kOnBattle = 59780, kLock = 9574;

    // A new card (an empty layout without "宠物界面03"); the caller adds it to its list.
    static engine::Ref<engine::Layout> create();
    // The card a root made by create() carries; an empty card for any other node.
    static CPetCell1 of(const engine::Node* root);

    // Fills the card from a record: picture, stars, out mark, grey look and buttons. Null is
    // ignored.
    void setPetInfo(const Pet_Data* pet);
    // Slides the content up (0.2 s elastic) or down (0.1 s) and shows the frame and buttons
    // of the new state; the state already held changes nothing.
    void setSelect(bool select);
    // The brightness pulse on the picture and both frames, or their plain look back.
    void setShine(bool shine);

    bool valid() const { return state_ != nullptr; }
    engine::Layout* root() const;
    engine::Node* cellLayer() const;
    engine::Node* imgIcon() const;
    // Absent until the first setSelect.
    std::optional<bool> selected() const;
    // The pet shown, 0 before setPetInfo.
    int64_t petId() const;
    float deltaY() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

// One line of attribute text: a 305 x 25 layout holding "宠物界面02".
class CPetCell2 {
public:
    static constexpr int kImg = 54517, kStrValue = 37389;
    // Added to parent at (x, y); an empty cell without the layout or the parent.
    static CPetCell2 create(engine::Node* parent, float x, float y);
    // Lays out rich text, left-aligned, wrapped at 285.
    void setStrValue(const std::string& richText);
    engine::Node* layer() const { return layer_.get(); }
    // The line's background image.
    engine::Node* img() const;

private:
    engine::NodeHandle base_, layer_;
};

// The layout "宠物界面07"; nothing places it.
class CPetCell4 {
public:
    static engine::Ref<engine::Layout> create();
};

class CPetCell3 {
public:
    // A 556 x 77 panel holding the layout, added to parent at (x, y); empty without the layout.
    static CPetCell3 create(engine::Node* parent, float x, float y);
    // The skill row of (skillId, level); without one the panel keeps what it showed.
    void setSkillInfo(int64_t skillId, int64_t level);
    engine::Node* layer() const { return layer_.get(); }

private:
    engine::NodeHandle layer_;
};

class CPetCell5 {
public:
    static CPetCell5 create(engine::Node* parent, float x, float y);
    // As CPetCell3; the use button shows unless this is the bond skill in use.
    void setSkillInfo(int64_t skillId, int64_t level);
    // Use and upgrade shown and touchable, or hidden, grey and the not-owned button shown.
    void setBtnEnabled(bool enabled);
    engine::Node* layer() const { return layer_.get(); }
    // The skill shown (0 before setSkillInfo found a row).
    int64_t skillId() const { return *skillId_; }

private:
    engine::NodeHandle layer_;
    // Shared with the use button's handler.
    std::shared_ptr<int64_t> skillId_ = std::make_shared<int64_t>(0);
};

// One training row of the training panel: the root of "宠物培养02". The panel names both
// training buttons with the decimal attribute code of the row; a tap reads its code back from
// the button's name.
class CPetCell6 {
public:
    static constexpr int kAttribName = 10392, kValueExp = 28705, kShine = 17426, kOrdTrain = 46801,
                         kAdvTrain = 25762, kValueText = 33014, kOrdCompanion = 44540;
    static constexpr float kBarWidth = 169, kBarHeight = 18, kMarkerX = 115;
    // The gap between two accepted training taps of one row, in wall-clock seconds.
    static constexpr double kTapGap = 0.25;

    static engine::Ref<engine::Layout> create();
    static CPetCell6 of(const engine::Node* root);
    // The name image of the code; stores the pet's id and the code. Nothing for no code.
    void setAttName(int64_t petGuid, std::optional<int> code);
    // The value, bar and marker of the code for the pet; nothing without a root or while
    // the training panel is closed.
    static void show_exp(engine::Node* root, int code, const Pet_Data* pet);

    bool valid() const { return state_ != nullptr; }
    int64_t petGuid() const;
    int nameId() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

// The name image of each trainable code ("res/UIEditor/zerarurezudare/Pet/cwpy_04_0N.png").
const std::string* petTrainNameImage(int code);

// A spirit attribute line: a 358 x 25 layout holding "宠物灵修03".
class CLingXiuCell01 {
public:
    static constexpr int kLabel1 = 37946, kLabel2 = 3266;
    static CLingXiuCell01 create(engine::Node* parent, float x, float y);
    // The name right-aligned (wrap 188) and the value left-aligned (wrap 178), both Blue.
    void setTextValue(const std::string& name, const std::string& value);
    engine::Node* layer() const { return layer_.get(); }

private:
    engine::NodeHandle base_, layer_;
};

}  // namespace client
