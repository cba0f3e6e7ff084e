#include "client/items/BagCell.h"

#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/node/Sprite.h"

namespace client {
namespace {

constexpr const char* kTag = "items";
constexpr int kNumFontSize = 18;
const engine::Vec2 kNumCorner{74, 8};
constexpr int kNumZOrder = 2;

}  // namespace

CBagCell::CBagCell() {
    setContentSize({kSize, kSize});
    setAnchorPoint({0, 0});
    setName("sender");
    engine::Ref<engine::Sprite> icon = engine::Sprite::create();
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(centerPos());
    icon->setTag(kIconTag);
    addChild(icon.get());
    icon_ = icon;
    num_ = engine::Text::create("", "Arial", kNumFontSize);
    num_->setAnchorPoint({1, 0});
    num_->setPosition(kNumCorner);
    num_->setTag(kNumTag);
    addChild(num_.get(), kNumZOrder);
}

engine::Ref<CBagCell> CBagCell::create() { return engine::make<CBagCell>(); }

void CBagCell::setItem(int64_t id) {
    // Ids below 1 stand for empty (-1) and locked (-2) places: the cell shows nothing.
    setVisible(id >= 1);
    if (id < 1) return;
    // A stored item first, else a template.
    const Item_Data* stored = Item_GetItem(id, true, true);
    isModel_ = !stored;
    modelId_ = id;
    const int64_t templateId = stored ? stored->dwBaseID : id;
    if (stored) num_->setString(stored->dwCount > 1 ? std::to_string(stored->dwCount) : "");
    const Item_Base_Data* item = findItemBase(templateId);
    if (!item) {
        engine::logWarn(kTag, "item cell: template ", templateId,
                        " is not in mydb_item_base_tbl; shown without an icon");
        return;
    }
    if (item->IconID == iconValue_) return;
    iconValue_ = item->IconID;
    static_cast<engine::Sprite*>(icon_.get())->setTexture(itemIconPath(item->IconID));
}

void CBagCell::setTouchEvent() {
    setTouchEnabled(true);
    addTouchEventListener([this](engine::Widget*, int phase) {
        if (phase != engine::kTouchEnded) return;
        playEffect(kButtonSound);
        if (modelId_ < 1) return;
        if (isModel_) {
            Item_ClickEvent_Model(modelId_);
        } else {
            g_Item_ClickEvent(modelId_);
        }
    });
}

}  // namespace client
