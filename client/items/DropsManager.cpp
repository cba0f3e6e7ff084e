/*
 * Tracks the drops lying on the map, asks the server for those within reach and shows what comes
 * of each request. A 2-213 message fills all_drops_info and creates the actor; the world's scan
 * then enters through can_reach_drop_item, which sends 3-54, and the 3-55 answer either removes
 * the drop and flies its icon to the bag or leaves it for a later scan. One key string, built by
 * dropKey, ties the map entry, the actor and the key lists together, while pick_up_error_list goes
 * by the bare temp id. The drawing in DropItemLayer and the icon flights keep no drop state.
 */
#include "client/items/DropsManager.h"

#include <algorithm>
#include <memory>

#include "about_logic_1.pb.h"
#include "about_package.pb.h"
#include "baseStructs.pb.h"
#include "client/effects/Animation.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/items/ItemStoreHooks.h"
#include "client/kit/FullScreen.h"
#include "client/kit/Placeholders.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/PackageInfo.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/text/Utf8.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {

namespace {

constexpr const char* kTag = "drops";

// The bag button of the HUD, the flights' goal (else the skill bar's widget), and where on it
// they end.
constexpr int kBagButtonTag = 30573;
constexpr int kSkillBarBagTag = 15480;
const engine::Vec2 kBagButtonOffset{38, 41};
constexpr float kFlightSeconds = 0.75f;
// Shorter than kFlightSeconds, so the icon goes at 0.7 / 0.75, about 93% of the way, just before
// it would come to rest on the button.
constexpr float kFlightVanishSeconds = 0.7f;
constexpr double kFlightStagger = 0.25;
constexpr float kFlyingIconSize = 64;
constexpr int kFlyingIconZOrder = 1;

// System messages.
constexpr int kMsgNotOwner = 3001;
constexpr int kMsgBagFull = 3002;
constexpr int kMsgPickedUp = 200005;
constexpr int kMsgProtected = 380168;

// A failed drop is skipped on the scans until its count has reached this.
constexpr int kErrorSkipCount = 3;

// Drawing of a drop.
constexpr float kIconScale = 0.6f;
// Shared by the plate and the label, both anchored at their middle, so the name stays centred on
// its plate.
const engine::Vec2 kPlateCentre{32, 64};
constexpr int kNameFontSize = 30;
constexpr const char* kNameFont = "res/font/msyh.ttf";
constexpr const char* kPlateImage = "res/img/kuang.png";
constexpr float kPlateCharWidth = 30;
constexpr float kPlateImageWidth = 115;
constexpr int kIconDepth = 1;
constexpr double kGlowLoopSeconds = 10;
constexpr int kEquipmentClass = 2;

// Put before the notice and again after the item's name, so that only the name carries the quality
// colour.
const char* const kWhiteRun = "</F00,19,255-255-255-255,noneF/>";

// Never destroyed while bound: handlers bound to it may run until the program's end.
DropsManager*& instance() {
    static DropsManager* p = nullptr;
    return p;
}

// Temp id 7 gives "Item-7". The map, the key lists and the actor lookups match on this exact text,
// so a key built any other way finds nothing.
ActorKey dropKey(int64_t tmpId) { return ActorKey("Item-" + std::to_string(tmpId)); }

// The key lists can outlast an actor; refusedAsNotOwner uses this to pass over drops that are gone
// from the scene.
bool dropActorExists(const ActorKey& key) { return Player_GetPlayers(key) != nullptr; }

bool glowKind(int kind) {
    for (int k : {55, 56, 57, 76, 96, 97}) {
        if (k == kind) return true;
    }
    return false;
}

// The glow of a grade (3 or 4): a burst once, then a loop that ends by itself after 10 s.
void addGlow(engine::Node* layer, int grade, const ActorKey& owner) {
    const std::string dir = grade == 3 ? "Effect_Action/44161_2/" : "Effect_Action/44161/";
    // The layer may be destroyed while the burst still plays, so the callback holds a handle and
    // gives up when it yields null. A raw pointer would dangle there.
    const engine::NodeHandle target(layer);
    const std::string loop = dir + "44160_start";
    engine::Ref<engine::Node> bomb = loadAnimation_Plus_s(
        dir + "44160_bomb", 0.5, 0.5, 0, {}, owner,
        [target, loop](const AnimationOwner& tag, int, int, const std::any&) {
            engine::Node* parent = target.get();
            if (!parent) return;
            engine::Ref<engine::Node> glow = loadAnimation_Plus_s(
                loop, 0.5, 0.5, -1, {}, tag, nullptr, {}, false, false, false, kGlowLoopSeconds);
            if (glow) parent->addChild(glow.get());
        });
    if (bomb) layer->addChild(bomb.get());
}

// Gives 0 when the table or the row is missing, which the caller treats as no glow, since only 3
// and 4 have one.
int equipmentQuality(int64_t itemId) {
    const DataTable* t = findDataTable("mydb_item_equip_tbl");
    const DataRow* row = t ? t->row(itemId) : nullptr;
    return row ? static_cast<int>(row->integer("Equipmentquality", 0)) : 0;
}

// A HUD without the bag button falls through to the skill bar just as a missing HUD does; null
// means neither widget was found.
engine::Node* flightTarget() {
    engine::Node* hud = itemStoreHooks().hudHead();
    if (engine::Node* bag = hud ? FindWidByTagEx(hud, kBagButtonTag) : nullptr) return bag;
    engine::Node* bar = itemStoreHooks().skillBar();
    return bar ? FindWidByTagEx(bar, kSkillBarBagTag) : nullptr;
}

// The holder is returned even when the icon image can't be loaded; it then flies as an empty box,
// and callers need no null check.
engine::Ref<engine::Layout> flyingIcon(int icon, engine::Vec2 at, float scale) {
    engine::Ref<engine::Layout> holder =
        engine::Layout::create(engine::Size{kFlyingIconSize, kFlyingIconSize});
    holder->setAnchorPoint({0.5f, 0.5f});
    holder->setPosition(at);
    holder->setScale(scale);
    if (engine::Ref<engine::Sprite> sprite = engine::Sprite::create(itemIconPath(icon))) {
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setPosition(kFlyingIconSize / 2, kFlyingIconSize / 2);
        holder->addChild(sprite.get());
    }
    return holder;
}

// The two actions run side by side: one moves the node, the other hides and removes it. The
// removal is what takes the holder out of the scene again, since no caller does so. A null node is
// accepted because a queued icon may be gone before its turn.
void fly(engine::Node* node, engine::Vec2 goal) {
    if (!node) return;
    engine::runAction(node, engine::MoveTo(kFlightSeconds, goal));
    engine::runAction(node, engine::Sequence({engine::DelayTime(kFlightVanishSeconds),
                                              engine::Hide(), engine::RemoveSelf()}));
}

// Where the flights of one call go and what holds them; nothing (logged) without an icon or
// without a bag button.
struct Flight {
    engine::Node* scene = nullptr;
    engine::Vec2 goal;
};

std::optional<Flight> startFlights(bool hasIcon) {
    if (!hasIcon) {
        cclog("RewardMoveToBag: no icon to fly");
        return std::nullopt;
    }
    engine::Node* bag = flightTarget();
    engine::Node* scene = engine::Director::instance().runningScene();
    if (!bag || !scene) {
        cclog("error:---背包的图标--找不到！！！");
        return std::nullopt;
    }
    // The goal is in world coordinates, because the icons are added to the running scene and not
    // to the button's parent.
    return Flight{scene, bag->convertToWorldSpace({0, 0}) + kBagButtonOffset};
}

engine::Vec2 screenCentre() {
    const engine::Size visible = engine::visibleSize();
    return {visible.width / 2, visible.height / 2};
}

}  // namespace

DropItemDes DropItemDes::from(const netData::ItemNPCInfo& info) {
    DropItemDes d;
    d.dwTmpID = info.dwtmpid();
    // Built from dwTmpID, so that field has to be filled first.
    d.id_for_player_create = dropKey(d.dwTmpID);
    d.itemid = info.itemid();
    d.x = info.x();
    d.y = info.y();
    d.count = info.count();
    d.ownerid = info.ownerid();
    d.nFreeTime = info.freetime();
    return d;
}

// Appends at the end and leaves the order alone; refusedAsNotOwner depends on it, as the oldest
// listed drop still on the map is the first to be reported.
bool DropKeyList::insert(const ActorKey& key) {
    if (contains(key)) return false;
    keys_.push_back(key);
    return true;
}

void DropKeyList::erase(const ActorKey& key) { std::erase(keys_, key); }

bool DropKeyList::contains(const ActorKey& key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

engine::Ref<engine::Node> DropItemLayer::create() { return engine::Node::create(); }

void DropItemLayer::show(engine::Node* layer, const netData::stSeeDropItem* description) {
    if (!layer || !description || !description->has_iteminfo()) return;
    const netData::ItemNPCInfo& info = description->iteminfo();
    const Item_Base_Data* item = findItemBase(info.itemid());
    if (!item) {
        engine::logWarn(kTag, "drop ", info.dwtmpid(), ": template ", info.itemid(),
                        " has no row; it is not drawn");
        return;
    }
    engine::Ref<engine::Node> model = engine::Sprite::create(itemIconPath(item->ModelID));
    // Without an icon image a plain node takes its place, so the plate and the name can still be
    // hung on it.
    if (!model) model = engine::Node::create();
    model->setScale(kIconScale);

    // A quality without a colour of its own is shown in white.
    const engine::Color3B colour = g_quality_color[item->nQuality].value_or(g_color.White);
    if (engine::Ref<engine::ImageView> plate = engine::ImageView::create(kPlateImage)) {
        plate->setAnchorPoint({0.5f, 0.5f});
        plate->setPosition(kPlateCentre);
        // Stretches the plate by characters, not bytes, as a Chinese character takes three bytes
        // in UTF-8. A name of 4 characters gives 4 * 30 / 115, about 1.04 times the image's width.
        plate->setScaleX(static_cast<float>(engine::utf8::length(item->szName)) * kPlateCharWidth /
                         kPlateImageWidth);
        model->addChild(plate.get());
    }
    engine::Ref<engine::Text> label = engine::Text::create(item->szName, kNameFont, kNameFontSize);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(kPlateCentre);
    label->setTextColor({colour.r, colour.g, colour.b, 255});
    model->addChild(label.get());

    const ActorKey owner = dropKey(info.dwtmpid());
    // Equipment takes its glow grade from its own table, looked up by template id; the kinds in
    // glowKind take theirs from dwMaterialType. Other grades than 3 and 4 add nothing.
    if (item->Proptypeselection == kEquipmentClass) {
        const int grade = equipmentQuality(item->id);
        if (grade == 3 || grade == 4) addGlow(layer, grade, owner);
    }
    if (glowKind(item->dwType) && (item->dwMaterialType == 3 || item->dwMaterialType == 4))
        addGlow(layer, item->dwMaterialType, owner);
    layer->addChild(model.get(), kIconDepth);
}

DropsManager& DropsManager::get_instance() {
    if (!instance()) instance() = new DropsManager;
    return *instance();
}

// The handlers and the timer all hold the bare pointer to the manager, so they are taken off
// before the delete; a tick or message after it would otherwise reach freed memory. Calling this
// without an instance does nothing.
void DropsManager::reset() {
    if (instance()) {
        LuaDirector::get_instance().unregister_msg(make_cmd(2, 213));
        LuaDirector::get_instance().unregister_msg(make_cmd(3, 55));
        Timer_Delete(instance()->freeTimeTimer_);
    }
    delete instance();
    instance() = nullptr;
}

DropsManager::DropsManager() {
    bindMsg(2, 213, TypedHandler(&DropsManager::deal_stSeeDropItem, this),
            {"DropsManager::deal_stSeeDropItem", "items"});
    bindMsg(3, 55, TypedHandler(&DropsManager::deal_stPickupItemRet, this),
            {"DropsManager::deal_stPickupItemRet", "items"});
    // The id is kept so that reset can stop the timer; its callback captures this.
    freeTimeTimer_ = Timer_Create([this](double dt) { countDownFreeTime(dt); },
                                  std::string("掉落物品FreeTime递减"));
}

// Runs down only drops owned by another player; unowned drops and the main role's own keep their
// value. The last step may pass zero (0.3 less a dt of 0.5 leaves -0.2), after which the entry is
// skipped, so test for <= 0 and not for equality.
void DropsManager::countDownFreeTime(double dt) {
    const ActorKey main = Player_GetMainRole();
    for (auto& [key, drop] : all_drops_info) {
        if (drop.ownerid == 0 || drop.nFreeTime <= 0) continue;
        if (ActorKey("Player-" + std::to_string(drop.ownerid)) == main) continue;
        drop.nFreeTime -= dt;
    }
}

void DropsManager::deal_stSeeDropItem(const netData::stSeeDropItem& msg) {
    if (!msg.has_iteminfo()) {
        engine::logWarn(kTag, "2-213 without a drop; ignored");
        return;
    }
    DropItemDes drop = DropItemDes::from(msg.iteminfo());
    // The key, the cell and the template id are copied out here because the record is moved into
    // the map before the actor is created.
    const ActorKey key = drop.id_for_player_create;
    const CellPos cell{drop.x, drop.y};
    const int64_t itemId = drop.itemid;
    // A drop announced again under the same temp id replaces its old record, free time included.
    all_drops_info[key] = std::move(drop);
    Player_Create(key, itemId, cell, &msg);
}

// The checks run in a fixed order: known drop, earlier failure, auto-fight filter, full bag. The
// first that objects ends the call, and the scan's next call starts over.
void DropsManager::can_reach_drop_item(const ActorKey& key) {
    const auto it = all_drops_info.find(key);
    if (it == all_drops_info.end()) return;
    const DropItemDes& drop = it->second;
    if (auto err = pick_up_error_list.find(drop.dwTmpID); err != pick_up_error_list.end()) {
        // A failure costs four calls. The count goes from unset to 1, 2 and 3, the fourth call
        // finds 3 and erases the entry, and the fifth may send a request again. The reference is
        // dead after that erase and must not be used past it.
        std::optional<int>& count = err->second.request_count;
        if (!count) {
            count = 1;
        } else if (*count >= kErrorSkipCount) {
            pick_up_error_list.erase(err);
        } else {
            ++*count;
        }
        return;
    }
    if (itemStoreHooks().autoFightRuns() && !itemStoreHooks().autoCollects(drop.itemid)) return;
    // Noted before the bag is tested, so a drop turned down here for a full bag is listed too.
    // Drops rejected by the auto-fight filter are not.
    send_record.insert(key);
    if (PackageInfo.roleBagIsFull() && drop.itemid != kGoldItemID) {
        pushMsg(kMsgBagFull);
        return;
    }
    send_pickup_msg(drop.dwTmpID);
}

void DropsManager::send_pickup_msg(int64_t tmpId) {
    netData::stPickupItem m;
    m.set_itemtmpid(static_cast<uint32_t>(tmpId));
    send_msg(make_cmd(3, 54), &m);
}

// Only all_drops_info is emptied; the key lists and the failure records stay as they are. The
// counter moves on a full clearing alone, even if there was nothing to clear.
void DropsManager::delete_itemList(std::optional<int64_t> tmpId) {
    if (tmpId) {
        all_drops_info.erase(dropKey(*tmpId));
        return;
    }
    all_drops_info.clear();
    ++cleared_;
}

// Works on its own copy, so the caller's list is unchanged and the result has to be taken from the
// return value.
std::vector<ActorKey> DropsManager::remove_fromtable(std::vector<ActorKey> list,
                                                     const ActorKey& value) {
    std::erase(list, value);
    return list;
}

std::string dropPickupNotice(const std::string& rowText, const std::string& name, int64_t count,
                             int quality) {
    // The name is escaped before it goes in, so characters in it that look like markup are shown
    // as text. The row's text is used as it stands.
    const std::string filled =
        fillPlaceholders(rowText, {RichText_Escape(name), std::to_string(count)});
    // The brackets are looked for character by character, so a broken byte sequence never
    // lets a splice land inside a character.
    std::optional<size_t> open, close;
    size_t pos = 0;
    char32_t c = 0;
    while (true) {
        // Start of the character about to be read; next moves pos past it. For "【Ab】x2" open
        // becomes 3, as the bracket is three bytes long, and close becomes 5, so the coloured part
        // is the two bytes "Ab" and both brackets stay white.
        const size_t at = pos;
        if (!engine::utf8::next(filled, pos, c)) break;
        if (c == U'【' && !open) open = pos;           // right after it
        if (c == U'】' && open && !close) close = at;  // right before it
    }
    std::string out = kWhiteRun;
    // With a bracket missing, or a closing one only before the opening one, the whole text stays
    // white.
    if (!open || !close) return out + filled;
    const std::string colour(g_rich_quality_color[quality].value_or(g_rich_color.White));
    out += filled.substr(0, *open);
    out += "</F00,19," + colour + ",noneF/>";
    out += filled.substr(*open, *close - *open);
    out += kWhiteRun;
    out += filled.substr(*close);
    return out;
}

// Takes the drop by reference to the caller's copy, as its map entry is already erased. A missing
// template row ends everything here, the flight included.
void DropsManager::showPickupNotice(const DropItemDes& drop, const ActorKey& key) {
    const Item_Base_Data* item = findItemBase(drop.itemid);
    if (!item) {
        engine::logWarn(kTag, "picked up drop ", drop.dwTmpID, ": template ", drop.itemid,
                        " has no row; no notice");
        return;
    }
    // Level drops are taken silently: no notice, no flight.
    if (item->dwType == ITEM_TYPE.ITEM_TYPE_LEVEL_DROG) return;
    // A missing message row costs only the notice; the icon flies all the same.
    const SysMsgRow* row = findSysMsgRow(kMsgPickedUp);
    if (row) {
        pushMsg(kMsgPickedUp,
                dropPickupNotice(row->CONTENT, item->szName, drop.count, item->nQuality));
    } else {
        engine::logWarn(kTag, "system message ", kMsgPickedUp, " has no row; no notice");
    }
    std::optional<engine::Vec2> from;
    // The actor's position is relative to the map, so the map's render offset is added to get a
    // point on the screen. If the actor is gone, from stays empty and the flight starts at the
    // screen's centre.
    if (const Actor_Data* actor = Player_GetPlayers(key); actor && actor->Sender) {
        from = actor->Sender->getPosition() +
               engine::Vec2{GameScene_GetRender_Map().x, GameScene_GetRender_Map_RealY()};
    }
    RewardMoveToBag(item->IconID, from);
}

// Works through the whole send_record, not just the drop that was answered. With no earlier
// refusal on record, the first listed drop that still has an actor is reported and the call ends.
// Otherwise each live drop not yet reported gets its own message: with A reported and A, B, C in
// send_record, 3001 is shown twice, for B and C, and all three are then on record.
void DropsManager::refusedAsNotOwner() {
    cannot_pick_up_2.clear();
    // Walks a copy of the keys, because erasing from the list during the loop would invalidate its
    // iterators.
    for (const ActorKey& key : std::vector<ActorKey>(cannot_pick_up_1.keys())) {
        if (!dropActorExists(key)) cannot_pick_up_1.erase(key);
    }
    for (const ActorKey& key : send_record) {
        if (!dropActorExists(key)) continue;
        if (cannot_pick_up_1.empty()) {
            cannot_pick_up_1.insert(key);
            pushMsg(kMsgNotOwner);
            return;
        }
        cannot_pick_up_2.insert(key);
    }
    // Takes out what has been reported before, so that a drop already on record brings no second
    // message.
    for (const ActorKey& key : cannot_pick_up_1) cannot_pick_up_2.erase(key);
    for (const ActorKey& key : std::vector<ActorKey>(cannot_pick_up_2.keys())) {
        cannot_pick_up_1.insert(key);
        pushMsg(kMsgNotOwner);
    }
}

void DropsManager::deal_stPickupItemRet(const netData::stPickupItemRet& msg) {
    const ActorKey key = dropKey(msg.itemtmpid());
    const auto it = all_drops_info.find(key);
    if (it == all_drops_info.end()) {
        engine::logDebug(kTag, "3-55 for ", msg.itemtmpid(), ": no such drop; ignored");
        return;
    }
    // Success alone removes the drop. The other answers keep it in all_drops_info, so it can be
    // requested again while it stays in reach.
    switch (msg.errorcode()) {
        case netData::stPickupItemRet::PICKUP_SUCC: {
            send_record.erase(key);
            // A copy, since the erase on the next line destroys the record that the iterator
            // points to, and the notice still needs its item and count.
            const DropItemDes drop = it->second;
            all_drops_info.erase(it);
            showPickupNotice(drop, key);
            break;
        }
        case netData::stPickupItemRet::PICKUP_PUSHBAGFULL: pushMsg(kMsgBagFull); break;
        case netData::stPickupItemRet::PICKUP_NOTBELONG: refusedAsNotOwner(); break;
        case netData::stPickupItemRet::PICKUP_PROTECTED: {
            const SysMsgRow* row = findSysMsgRow(kMsgProtected);
            pushMsg(kMsgProtected,
                    fillPlaceholders(row ? row->CONTENT : "", {std::to_string(msg.leftsecs())}));
            break;
        }
        default:
            // The unset count starts the hold-back afresh, replacing whatever was recorded for
            // this temp id.
            pick_up_error_list[msg.itemtmpid()] = PickupError{msg.errorcode(), std::nullopt};
            engine::logWarn(kTag, "pick-up of drop ", msg.itemtmpid(), " failed with code ",
                            msg.errorcode());
            break;
    }
}

void DropsManager::RewardMoveToBag(int icon, std::optional<engine::Vec2> from) {
    const std::optional<Flight> f = startFlights(icon >= 1);
    if (!f) return;
    engine::Ref<engine::Layout> holder = flyingIcon(icon, from.value_or(screenCentre()), 0.5f);
    f->scene->addChild(holder.get(), kFlyingIconZOrder);
    fly(holder.get(), f->goal);
}

void DropsManager::RewardMoveToBag(const std::vector<int>& icons,
                                   const std::vector<engine::Vec2>& points) {
    const std::optional<Flight> f = startFlights(!icons.empty());
    if (!f) return;
    engine::Node* scene = f->scene;
    const engine::Vec2 goal = f->goal;
    // Handles, because the later icons wait several ticks for their turn and the scene may drop
    // them meanwhile; such an entry yields null and fly skips it.
    std::vector<engine::NodeHandle> flying;
    for (size_t i = 0; i < icons.size(); ++i) {
        // Icons beyond the end of points start from the centre at half size: with 3 icons and 2
        // points, that is the third.
        const bool pointed = i < points.size();
        engine::Ref<engine::Layout> holder =
            flyingIcon(icons[i], pointed ? points[i] : screenCentre(), pointed ? 1.0f : 0.5f);
        scene->addChild(holder.get(), kFlyingIconZOrder);
        flying.emplace_back(holder.get());
    }
    // One timer starts the next flight at each tick and ends on the tick after the last.
    auto next = std::make_shared<size_t>(0);
    Timer_Create(
        [flying, goal, next]() {
            if (*next >= flying.size()) return false;
            fly(flying[(*next)++].get(), goal);
            return true;
        },
        kFlightStagger, std::nullopt, std::string("移动到背包"));
}

}  // namespace client
