/*
 * Runs the world page of the map screen: clickable areas, level badges, the role's bobbing head
 * and the flight to an area. openWorldPage sets the background and wires the buttons from the
 * page's list of areas, each backed by a table row; showWorldPageParts then adds the VIP picture
 * and the head. A released button leads to mapAreaFlight, which tells the hooks before it sends
 * the request. The head icon and its timer are the shared state, and closeWorldPage deletes the
 * timer before that state is cleared.
 */
#include "client/world/MapScreenWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/StringTools.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/world/AreaTeleport.h"
#include "client/world/GameScene.h"
#include "client/world/MapScreens.h"
#include "client/world/WorldHooks.h"
#include "client/world/WorldMap.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kLogTag = "mapscreen";
constexpr const char* kPictures = "res/UIEditor/zerarurezudare/";
constexpr const char* kBadgePicture = "zhuanshen/zs_15_00.png";
constexpr const char* kHeadMale = "map/dt_09.png";
constexpr const char* kHeadFemale = "map/dt_09_02.png";
constexpr const char* kVipPicture = "map/dt_03_00_02_02_4.png";
constexpr const char* kNoVipPicture = "map/dt_03_00_02_02_3.png";
// The area buttons of this world's page get no level badge.
constexpr int kNoBadgeWorld = 9;
constexpr float kPressedScale = 0.5f;
constexpr float kBadgeInset = 10;
constexpr float kBadgeTextY = 25;
constexpr int kBadgeFontSize = 18;
constexpr float kBadgeWrap = 100;
constexpr int kHeadZ = 10000;
constexpr int kRaisedZ = 999999;
constexpr double kBobSpeed = 5;
constexpr double kBobHeight = 10;

struct State {
    // Held by reference, so the icon outlives its removal from the button and the timer can
    // compare against it.
    engine::Ref<engine::Node> headIcon;
    // 0 while no head bobs; any other value makes InitPlayerIcon return at once.
    int headTimer = 0;
};

State& state() {
    static State s;
    return s;
}

std::string picture(const char* name) { return std::string(kPictures) + name; }

// Null when the table is absent as well as when it lacks the row, so callers need one test.
const DataRow* areaRow(int areaId) {
    const DataTable* areas = findDataTable("mydb_map_area_tbl");
    return areas ? areas->row(areaId) : nullptr;
}

bool holdsCurrentMap(const DataRow& area) {
    const std::vector<int64_t> maps = listedIds(area.value("GroupID"));
    return std::find(maps.begin(), maps.end(), GameScene_GetNowMapID()) != maps.end();
}

void bindArea(engine::Widget* button, int areaId) {
    // A centred anchor makes the button shrink towards its middle while pressed.
    ChangeAnchor(button, 0.5f, 0.5f);
    button->addTouchEventListener([areaId](engine::Widget* sender, int phase) {
        if (phase == 0 || phase == 1) {
            sender->setScale(kPressedScale);
            return;
        }
        // Any end of the press asks for the flight, also one released off the button.
        sender->setScale(1);
        mapAreaFlight(areaId);
    });
}

}  // namespace

const MapWorldPage* mapWorldPage(int worldId) {
    for (const MapWorldPage& page : kMapWorldPages) {
        if (page.worldId == worldId) return &page;
    }
    return nullptr;
}

void addTouchEventToEveryMap() {
    const MapWorldPage* page = mapWorldPage(mapScreenWorldPage());
    if (!page) return;
    for (const MapAreaButton& area : page->areas) {
        auto* button = mapScreenSlot().need<engine::Widget>(area.buttonTag);
        if (!button) continue;
        // Without a row there is no destination, so the button is hidden and gets no listener.
        if (!areaRow(area.areaId)) {
            engine::logError(kLogTag, "area ", area.areaId,
                             " has no mydb_map_area_tbl row; its button is hidden");
            button->setVisible(false);
            continue;
        }
        bindArea(button, area.areaId);
        if (page->worldId != kNoBadgeWorld) addRollLifeLevelLimit(button, area.areaId);
    }
}

void addRollLifeLevelLimit(engine::Widget* button, int areaId) {
    if (!button) return;
    const DataRow* area = areaRow(areaId);
    if (!area) return;
    const int64_t need = area->integer("dwEnterRollLifeLv");
    // A requirement of 0 or less means the area is open to every level, so it shows no badge.
    if (need <= 0) return;
    engine::Ref<engine::Sprite> badge = getSprite(picture(kBadgePicture));
    if (!badge) return;
    const engine::Size size = badge->getContentSize();
    badge->setAnchorPoint({0.5f, 0.5f});
    // A badge of 40 × 40 gets its centre at (30, -20): 10 pixels in from the button's left edge,
    // its top level with the button's lower edge.
    badge->setPosition(size.width / 2 + kBadgeInset, -size.height / 2);
    button->addChild(badge.get());
    engine::Ref<engine::Text> text = engine::Text::create("", "Arial", kBadgeFontSize);
    // The rich text is laid out from the host's place across the wrap width, which is the
    // badge's: a host at the badge's left edge centres it on the badge.
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(0, kBadgeTextY);
    badge->addChild(text.get());
    const DataTable* levels = findDataTable("mydb_rolllife_tbl");
    const DataRow* level = levels ? levels->row(need) : nullptr;
    // Without a row for the level the badge stays, with an empty text.
    if (!level) return;
    const std::string_view colour =
        worldStateHooks().reincarnationLevel() < need ? g_rich_color.Red : g_rich_color.White;
    frameServices().richText(text.get(),
                             "</F0,20," + std::string(colour) + ",noneF/>" + level->text("metempsychosis"),
                             "居中", kBadgeWrap);
}

void InitPlayerIcon() {
    // A running timer means the head is already in place, so repeated calls change nothing until
    // the page state is cleared.
    if (state().headTimer != 0) return;
    const MapWorldPage* page = mapWorldPage(mapScreenWorldPage());
    if (!page) return;
    const Actor_Data* role = Player_GetPlayers();
    for (const MapAreaButton& area : page->areas) {
        const DataRow* row = areaRow(area.areaId);
        if (!row || !holdsCurrentMap(*row)) continue;
        engine::Node* button = mapScreenSlot().find(area.buttonTag);
        if (!button) continue;
        // Removes a head left by an earlier call, so a button does not end up with two.
        if (engine::Node* old = button->getChildByTag(kMapHeadIconTag)) old->removeFromParent();
        // Without a role, or with any other value of sex, the second picture is used.
        engine::Ref<engine::Sprite> icon = getSprite(picture(role && role->sex == 1 ? kHeadMale : kHeadFemale));
        if (!icon) continue;
        // The icon stands with its bottom centre on the middle of the button.
        icon->setAnchorPoint({0.5f, 0});
        icon->setTag(kMapHeadIconTag);
        const engine::Size size = button->getContentSize();
        const float baseY = size.height / 2;
        icon->setPosition(size.width / 2, baseY);
        button->addChild(icon.get(), kHeadZ);
        // When several areas list the current map, each button gets an icon, but just the first
        // one is stored and bobs.
        if (state().headTimer != 0) continue;
        state().headIcon = icon;
        auto phase = std::make_shared<double>(0);
        engine::Node* bobbing = icon.get();
        state().headTimer = mapScreenSlot().timer(
            [phase, bobbing, baseY](double dt) -> bool {
                // The comparison with the stored icon has to come before bobbing is used: the
                // lambda holds a bare pointer, and once the state is cleared the stored icon is
                // null and the check stops there.
                if (!mapScreenSlot().isOpen() || state().headIcon.get() != bobbing || !bobbing->getParent()) {
                    return false;
                }
                *phase += kBobSpeed * dt;
                // The height swings 10 pixels around baseY. A first step with dt 0.1 brings the
                // phase to 0.5 and lifts the icon by about 4.8 pixels.
                bobbing->setPositionY(baseY + static_cast<float>(kBobHeight * std::sin(*phase)));
                return true;
            },
            "世界地图人物头像上下浮动");
    }
    if (engine::Node* raised = mapScreenSlot().find(kMapRaisedAreaTag)) raised->setLocalZOrder(kRaisedZ);
}

void mapAreaFlight(int areaId) {
    const Actor_Data* role = Player_GetPlayers();
    // A stunned role gets the message and nothing else: auto fight stays as it was, and no request
    // goes out.
    if (role && role->Stun > 0) {
        pushMsg(kStunnedMsg);
        return;
    }
    mapScreenAutoFightOff();
    worldNoticeHooks().mapFly(1);
    // The request below names the area, so a missing row costs the selected map and a log line but
    // does not stop the flight.
    if (const DataRow* area = areaRow(areaId)) {
        worldNoticeHooks().mapSelected(static_cast<int>(area->integer("DefaultID")));
    } else {
        engine::logError(kLogTag, "area ", areaId, " has no mydb_map_area_tbl row; no map to walk to");
    }
    mapScreenSendFly(kFlyToArea, areaId);
}

engine::Node* mapWorldHeadIcon() { return state().headIcon.get(); }

int mapWorldHeadTimer() { return state().headTimer; }

void openWorldPage() {
    const int world = mapScreenWorldPage();
    const MapWorldPage* page = mapWorldPage(world);
    if (!page) {
        engine::logError(kLogTag, "world ", world, " has no world page; its page stays empty");
        return;
    }
    // A missing background widget skips the picture; the buttons are wired all the same.
    if (auto* back = mapScreenSlot().need<engine::ImageView>(kMapWorldBackTag)) back->loadTexture(picture(page->background));
    addTouchEventToEveryMap();
}

void showWorldPageParts() {
    if (engine::Node* vip = mapScreenSlot().need(kMapVipTag)) {
        const Actor_Data* role = Player_GetPlayers();
        if (auto* image = dynamic_cast<engine::ImageView*>(vip)) {
            // Without a role the picture is the one for no VIP level.
            image->loadTexture(picture(role && role->VIPLevel >= 1 ? kVipPicture : kNoVipPicture));
        }
        // Applied also when the node is no image view; hideWorldPageParts ends the effect.
        FUN_Shader_Shine(vip);
    }
    InitPlayerIcon();
}

void hideWorldPageParts() {
    if (engine::Node* vip = mapScreenSlot().find(kMapVipTag)) FUN_Shader_Close(vip);
}

void closeWorldPage() {
    // The timer goes first, because forgetWorldPage discards its id.
    if (state().headTimer != 0) mapScreenSlot().deleteTimer(state().headTimer);
    forgetWorldPage();
}

// Does not delete a timer itself; one that still runs finds no stored icon at its next tick and
// returns false.
void forgetWorldPage() { state() = State{}; }

}  // namespace client
