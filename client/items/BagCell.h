// The item cell: the one widget that draws an item wherever the client shows one: a stored
// item or an item kind (a template id of mydb_item_base_tbl, a "model"), as the template's
// icon at the cell's centre and a count label in its lower-right corner; a tap opens the
// item's tip. The quality frame and the corner marks grow here with the bag.
#pragma once

#include <cstdint>

#include "engine/node/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {

class CBagCell : public engine::ImageView {
public:
    static constexpr float kSize = 82;
    static constexpr int kIconTag = 999999;
    static constexpr int kNumTag = 99998;

    CBagCell();
    // A new, empty cell: 82 x 82, anchored at its lower-left corner, named "sender".
    static engine::Ref<CBagCell> create();

    // Shows the stored item id (its template's icon and its count above 1), else the template
    // id; an id without a template row shows an empty icon (logged). Ids below 1 hide the cell.
    void setItem(int64_t id);
    // A tap plays "sound/button.wav" and opens the tip of the item shown.
    void setTouchEvent();

    // The count label (text empty at creation, visible).
    engine::Text* num() const { return num_.get(); }
    // The icon sprite.
    engine::Node* icon() const { return icon_.get(); }
    bool isModel() const { return isModel_; }
    int64_t modelId() const { return modelId_; }
    // The centre point of the cell in its own space.
    engine::Vec2 centerPos() const { return {kSize / 2, kSize / 2}; }

    const char* typeName() const override { return "CBagCell"; }

private:
    engine::Ref<engine::Node> icon_;
    engine::Ref<engine::Text> num_;
    bool isModel_ = false;
    int64_t modelId_ = -1;
    int iconValue_ = -1;
};

}  // namespace client
