// One title's name in the title list: a 286 x 52 cell of layout "称号成就06", anchored at its
// lower left corner, with a selection background and, on top at z order 3, a transparent touch
// layer of the cell's size that the list makes touchable and tags with the title id.
#pragma once

#include <string>

#include "engine/node/Ref.h"
#include "engine/ui/Layout.h"

namespace client {

class CTitleCell01 : public engine::Layout {
public:
    static constexpr float kWidth = 286, kHeight = 52;
    static constexpr int kNameTag = 14750, kSelectTag = 14751;
    static constexpr int kTouchZOrder = 3;

    CTitleCell01();
    static engine::Ref<CTitleCell01> create();
    // The name in the colour of a title quality (-1 grey for a title not earned, 0 to 5);
    // another quality leaves the colour as it was.
    void setNameString(const std::string& text, int quality);
    void setSelect(bool on);

    engine::Layout* touchLayer = nullptr;

    engine::Node* nameLabel() const { return name_.get(); }
    engine::Node* selectBackground() const { return select_.get(); }

private:
    engine::NodeHandle name_;
    engine::NodeHandle select_;
};

}  // namespace client
