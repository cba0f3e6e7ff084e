#include "client/items/DropsManager.h"

#include <memory>

#include "about_logic_1.pb.h"
#include "about_package.pb.h"
#include "client/frame/Binding.h"
#include "client/frame/DebugLog.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/hud/MainHud.h"
#include "client/items/ItemBase.h"
#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Layout.h"

namespace client {

namespace {

// The bag button of the HUD, the flights' goal, and where on it they end.
constexpr int kBagButtonTag = 30573;
const engine::Vec2 kBagButtonOffset{38, 41};
constexpr float kFlightSeconds = 0.75f;
constexpr float kFlightVanishSeconds = 0.7f;
constexpr double kFlightStagger = 0.25;
constexpr float kFlyingIconSize = 64;
constexpr int kFlyingIconZOrder = 1;

// Never destroyed: handlers bound to it may run until the program's end.
DropsManager*& instance() {
    static DropsManager* p = nullptr;
    return p;
}

}  // namespace

engine::Ref<engine::Node> DropItemLayer::create() { return engine::Node::create(); }

void DropItemLayer::show(engine::Node*, const netData::stSeeDropItem*) {}

DropsManager& DropsManager::get_instance() {
    if (!instance()) instance() = new DropsManager;
    return *instance();
}

void DropsManager::reset() {
    if (instance()) {
        LuaDirector::get_instance().unregister_msg(make_cmd(2, 213));
        LuaDirector::get_instance().unregister_msg(make_cmd(3, 55));
    }
    delete instance();
    instance() = nullptr;
}

DropsManager::DropsManager() {
    bindMsg(2, 213, TypedHandler(&DropsManager::deal_stSeeDropItem, this),
            {"DropsManager::deal_stSeeDropItem", "items"});
    bindMsg(3, 55, TypedHandler(&DropsManager::deal_stPickupItemRet, this),
            {"DropsManager::deal_stPickupItemRet", "items"});
}

void DropsManager::RewardMoveToBag(const std::vector<int>& icons,
                                   const std::vector<engine::Vec2>& points) {
    if (icons.empty()) {
        cclog("RewardMoveToBag: no icon to fly");
        return;
    }
    engine::Node* hud = getPlayerHeadNode();
    engine::Node* bag = hud ? FindWidByTagEx(hud, kBagButtonTag) : nullptr;
    engine::Node* scene = engine::Director::instance().runningScene();
    if (!bag || !scene) {
        cclog("error:---背包的图标--找不到！！！");
        return;
    }
    const engine::Vec2 goal = bag->convertToWorldSpace({0, 0}) + kBagButtonOffset;
    const engine::Size visible = engine::visibleSize();
    std::vector<engine::NodeHandle> flying;
    for (size_t i = 0; i < icons.size(); ++i) {
        engine::Ref<engine::Layout> holder =
            engine::Layout::create(engine::Size{kFlyingIconSize, kFlyingIconSize});
        holder->setAnchorPoint({0.5f, 0.5f});
        if (i < points.size()) {
            holder->setPosition(points[i]);
        } else {
            holder->setPosition(visible.width / 2, visible.height / 2);
            holder->setScale(0.5f);
        }
        if (engine::Ref<engine::Sprite> icon = engine::Sprite::create(itemIconPath(icons[i]))) {
            icon->setAnchorPoint({0.5f, 0.5f});
            icon->setPosition(kFlyingIconSize / 2, kFlyingIconSize / 2);
            holder->addChild(icon.get());
        }
        scene->addChild(holder.get(), kFlyingIconZOrder);
        flying.emplace_back(holder.get());
    }
    auto fly = [goal](engine::Node* node) {
        if (!node) return;
        engine::runAction(node, engine::MoveTo(kFlightSeconds, goal));
        engine::runAction(node, engine::Sequence({engine::DelayTime(kFlightVanishSeconds),
                                                  engine::Hide(), engine::RemoveSelf()}));
    };
    // One timer starts the next flight at each tick and ends on the tick after the last.
    auto next = std::make_shared<size_t>(0);
    Timer_Create(
        [flying, fly, next]() {
            if (*next >= flying.size()) return false;
            fly(flying[(*next)++].get());
            return true;
        },
        kFlightStagger, std::nullopt, std::string("移动到背包"));
}

void DropsManager::deal_stSeeDropItem(const netData::stSeeDropItem&) { ++seen_; }

void DropsManager::deal_stPickupItemRet(const netData::stPickupItemRet&) { ++pickups_; }

}  // namespace client
