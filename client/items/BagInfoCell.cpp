#include "client/items/BagInfoCell.h"

#include <string>

#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemScreens.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr BagCurrencyRow kRows[] = {
    {1, "金币：", "金币主要用于提升技能等级、购买常规道具等,上限为20亿。"},
    {2, "元宝：", "元宝用于商城购买高级道具以及开启辅助型功能。"},
    {3, "绑定元宝：", "绑定元宝用于商城购买高级道具，无法替代元宝作用。"},
    {4, "武魂值：", "武魂值用于提升武魂等级。"},
    {5, "积分：", "积分可用于兑换道具。"},
    {6, "家族贡献：", "家族贡献用于家族商店兑换道具。"},
    {7, "灵石：", "灵石用于商城-灵石商品购买道具。"},
};

}  // namespace

const BagCurrencyRow* bagCurrencyRow(int kind) {
    for (const BagCurrencyRow& row : kRows) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

std::function<int64_t(int kind)>& bagCurrencyAmount() {
    static std::function<int64_t(int)> amount = [](int) -> int64_t { return 0; };
    return amount;
}

engine::Ref<CBagInfoCell> CBagInfoCell::create() {
    engine::Ref<CBagInfoCell> cell = engine::make<CBagInfoCell>();
    cell->setContentSize({kWidth, kHeight});
    cell->setAnchorPoint({0, 0});
    cell->layer_ = LoadUI(kBagInfoCellLayout);
    if (!cell->layer_) {
        engine::logError("items", "currency row: layout \"", kBagInfoCellLayout, "\" is missing");
        return cell;
    }
    cell->addChild(cell->layer_.get());
    cell->amount_ = dynamic_cast<engine::Text*>(
        FindWidByTag(cell->layer_.get(), kBagInfoCellAmountTag, kBagInfoCellLayout));
    cell->description_ = engine::Text::create("", "Arial", 20);
    cell->description_->setAnchorPoint({0, 1});
    cell->description_->setPosition({90, 60});
    const engine::Color3B pale = g_color.PaleGold;
    cell->description_->setTextColor({pale.r, pale.g, pale.b, 255});
    cell->layer_->addChild(cell->description_.get());
    return cell;
}

void CBagInfoCell::init(int kind) {
    const BagCurrencyRow* row = bagCurrencyRow(kind);
    if (!row) {
        engine::logError("items", "currency row: kind ", kind, " is no currency");
        return;
    }
    infoType_ = kind;
    if (layer_) {
        auto* button = dynamic_cast<engine::Widget*>(
            FindWidByTag(layer_.get(), kBagInfoCellButtonTag, kBagInfoCellLayout));
        ScreenSlot::bindTap(button, [kind] { g_resourceEnterJumper(kind, CloseUI_BagWnd); },
                            {.enableTouch = true, .sound = playButtonSound});
    }
    if (description_) description_->setString(std::string(row->description));
    update();
}

void CBagInfoCell::update() {
    const BagCurrencyRow* row = bagCurrencyRow(infoType_);
    if (!row || !amount_) return;
    const auto& amount = bagCurrencyAmount();
    amount_->setString(std::string(row->label) + std::to_string(amount ? amount(infoType_) : 0));
}

}  // namespace client
