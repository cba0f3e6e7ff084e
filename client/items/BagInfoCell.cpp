/*
 * Builds one currency row of the bag window and keeps its amount text current. create makes the
 * row from its layout and adds the description text, init ties the row to a currency kind, and
 * update rereads the amount, so create and init must run before update shows the right currency.
 * The texts come from a table indexed by kind, while the amounts come from the role record or, for
 * kinds 5 and 6, from the store hooks.
 */
#include "client/items/BagInfoCell.h"

#include <array>
#include <string>

#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStoreHooks.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "items";

struct Currency {
    const char* description;
    const char* label;
};

// Entry n - 1 belongs to kind n, so the order must match the cases in amountOf.
constexpr std::array<Currency, 7> kCurrencies = {{
    {"金币主要用于提升技能等级、购买常规道具等,上限为20亿。", "金币："},
    {"元宝用于商城购买高级道具以及开启辅助型功能。", "元宝："},
    {"绑定元宝用于商城购买高级道具，无法替代元宝作用。", "绑定元宝："},
    {"武魂值用于提升武魂等级。", "武魂值："},
    {"积分可用于兑换道具。", "积分："},
    {"家族贡献用于家族商店兑换道具。", "家族贡献："},
    {"灵石用于商城-灵石商品购买道具。", "灵石："},
}};

const Currency* currencyOf(int kind) {
    if (kind < 1 || kind > static_cast<int>(kCurrencies.size())) return nullptr;
    return &kCurrencies[static_cast<size_t>(kind - 1)];
}

// Kinds 5 and 6 are answered before the role is looked up, so they keep their value when there is
// no role; the other kinds then give 0.
int64_t amountOf(int kind) {
    // Points and clan contribution live with the duels and the clan, the rest on the role.
    if (kind == 5) return itemStoreHooks().duelPoints();
    if (kind == 6) return itemStoreHooks().clanContribution();
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return 0;
    const Actor_Data& a = *role;
    switch (kind) {
        case 1: return a.dwGold;
        case 2: return a.yb;
        case 3: return a.bindyb;
        case 4: return a.nWuhunMoney;
        case 7: return a.LingShi;
        default: return 0;
    }
}

}  // namespace

const char* currencyDescription(int kind) {
    const Currency* c = currencyOf(kind);
    return c ? c->description : "";
}

const char* currencyLabel(int kind) {
    const Currency* c = currencyOf(kind);
    return c ? c->label : "";
}

engine::Ref<CBagInfoCell> CBagInfoCell::create() {
    engine::Ref<CBagInfoCell> cell = engine::make<CBagInfoCell>();
    cell->setContentSize({kWidth, kHeight});
    cell->setAnchorPoint({0, 0});
    if (engine::Ref<engine::Layout> layer = LoadUI(kBagInfoCellLayout)) {
        cell->addChild(layer.get());
        cell->btn = dynamic_cast<engine::Widget*>(FindWidByTag(layer.get(), kBagInfoCellButton));
        cell->lbl_name = dynamic_cast<engine::Text*>(FindWidByTag(layer.get(), kBagInfoCellAmount));
    } else {
        // btn and lbl_name stay null on this path, which is why init and update test them.
        engine::logError(kTag, "layout \"", kBagInfoCellLayout, "\" is missing; a bare row");
    }
    engine::Ref<engine::Text> description = engine::Text::create("", "Arial", 20);
    description->setAnchorPoint({0, 1});
    description->setPosition(90, 60);
    description->setTextAreaSize({kWidth - 93, 50});
    description->setColor(g_color.PaleGold);
    cell->addChild(description.get());
    cell->xxxx = description.get();
    return cell;
}

void CBagInfoCell::init(int kind) {
    if (btn) {
        ScreenSlot::bindTap(btn, [kind] { g_resourceEnterJumper(kind, CloseUI_BagWnd); },
                            {.enableTouch = true, .sound = playButtonSound});
    }
    // Must be set before update, which picks the label and the amount by it.
    _infoType = kind;
    if (xxxx) xxxx->setString(currencyDescription(kind));
    update();
}

void CBagInfoCell::update() {
    if (!lbl_name) return;
    // With 1500 gold, kind 1 gives "金币：1500"; an unknown kind has no label and gives "0".
    lbl_name->setString(std::string(currencyLabel(_infoType)) + std::to_string(amountOf(_infoType)));
}

}  // namespace client
