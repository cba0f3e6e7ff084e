// One attribute line of the title screens, which the wing and mount screens also list their
// attributes with: a 215 x 25 line of layout "称号成就07", anchored at its lower left corner.
#pragma once

#include <string>

#include "engine/node/Ref.h"
#include "engine/ui/Layout.h"

namespace client {

class CTitleCell02 : public engine::Layout {
public:
    static constexpr float kWidth = 215, kHeight = 25;
    static constexpr int kLabelTag = 14760;

    CTitleCell02();
    static engine::Ref<CTitleCell02> create();
    // The label's text; nothing when the layout built no label.
    void setAttrString(const std::string& text);
    std::string attrString() const;

private:
    engine::NodeHandle label_;
};

}  // namespace client
