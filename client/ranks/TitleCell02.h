// One attribute text line of the title screens, used by the wing and mount lists: a 215 x 25
// line of layout "称号成就07" (label 14760), anchored at its lower left corner.
// Least form: only the line and its text; the title screens that own it are not built.
#pragma once

#include <string>

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {

class CTitleCell02 : public engine::Layout {
public:
    static constexpr float kWidth = 215;
    static constexpr float kHeight = 25;
    static engine::Ref<CTitleCell02> create();
    void setAttrString(const std::string& text);
    engine::Text* label() const { return label_; }

private:
    engine::Text* label_ = nullptr;
};

}  // namespace client
