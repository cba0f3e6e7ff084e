// The skill panels of the pet detail: CPetCell3 shows the pet's own skill ("宠物界面05"),
// CPetCell5 the bond skill ("宠物界面10") with its use, in-use, upgrade and not-owned buttons.
// Each holds its panel by handle; the screen that adds the panel owns it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/node/Node.h"

namespace client {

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

}  // namespace client
