/*
 * Opens the world map, decides which worlds can be tapped, and passes the tapped world on to the
 * map screen. UI_WorldMap attaches the listeners first, then InitUI_WorldMap picks the current
 * world, judges the locks and places the player's head. Both decisions come from data tables: one
 * maps a map id to a world, another gives the level a world needs. The functions share one static
 * State holding the world number, the icon and the outlined picture. Closing drops the two node
 * references but keeps the number, which openCurrentMap relies on.
 */
#include "client/world/WorldMap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapScreens.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kLayout = "转生05";
constexpr const char* kLogTag = "worldmap";
constexpr const char* kIconMale = "res/UIEditor/zerarurezudare/map/dt_09.png";
constexpr const char* kIconFemale = "res/UIEditor/zerarurezudare/map/dt_09_02.png";
constexpr int kStartWorld = 9;
constexpr float kNeedWrap = 100;

struct State {
    int currentWorld = kStartWorld;
    engine::Ref<engine::Node> icon;
    // The picture outlined by the press in progress.
    engine::Ref<engine::Node> pressed;
};

State& state() {
    static State s;
    return s;
}

// Built on first use, so every function here works on the same slot; isOpen() on it is what guards
// against opening or closing twice.
ScreenSlot& screen() {
    static ScreenSlot slot(kLayout, {.logTag = kLogTag, .missing = SlotMissingLine::isMissing("widget")});
    return slot;
}

// The first area row that lists the current map sets the current world.
void findCurrentWorld() {
    // When no area row lists the map, the earlier value stays, which may be the start world or the
    // last one tapped.
    if (const std::optional<int> world = worldOfMap(GameScene_GetNowMapID())) state().currentWorld = *world;
}

// The reincarnation level a world needs; nothing when the world has no row.
std::optional<int> worldNeed(int worldId) {
    if (const DataTable* worlds = findDataTable("mydb_map_qionglou_tbl")) {
        for (const auto& [id, row] : worlds->rows) {
            // The first matching row wins. A need of 0 is a real answer and differs from an empty
            // result, which initNeedLev treats as locked.
            if (row.integer("Worldid") == worldId) return static_cast<int>(row.integer("Relv"));
        }
    }
    return std::nullopt;
}

// Looks up the level's display text by using need as the row id, and puts the font tag with the
// given colour in front of it. Without a row the label is left as it was, but the lock set by
// initNeedLev does not depend on this text.
void writeNeed(engine::Node* label, int need, std::string_view colour) {
    const DataTable* levels = findDataTable("mydb_rolllife_tbl");
    const DataRow* row = levels ? levels->row(need) : nullptr;
    if (!row) {
        engine::logError(kLogTag, "reincarnation level " + std::to_string(need) +
                                      " has no row; its need label stays empty");
        return;
    }
    const std::string markup = "</F1,18," + std::string(colour) + ",noneF/>" + row->text("metempsychosis");
    frameServices().richText(label, markup, "居中", kNeedWrap);
}

void clearPress() {
    // Moving the reference into a local keeps the picture alive while its outline is taken off,
    // and leaves nothing recorded as pressed.
    if (engine::Ref<engine::Node> picture = std::move(state().pressed)) FUN_Shader_Close(picture.get());
    state().pressed = nullptr;
}

void bindWorld(const WorldMapWorld& world) {
    auto* button = screen().need<engine::Widget>(world.btnTag);
    if (!button) return;
    // The two numbers are copied because the listener runs long after this call and captures by
    // value.
    const int worldId = world.worldId;
    const int pictureTag = world.backImgTag;
    button->addTouchEventListener([worldId, pictureTag](engine::Widget*, int phase) {
        switch (phase) {
        case 0:
            // A press that never got its end phase may still have a picture outlined, so that one
            // is cleared before the new one is recorded.
            clearPress();
            if (engine::Node* picture = screen().find(pictureTag)) {
                state().pressed = picture;
                FUN_Shader_MiaoBian(picture, 3, true);
            }
            break;
        case 1:
            break;
        case 2:
            // The outline goes and the world is stored before openCurrentMap, because that call
            // empties the screen this button belongs to and then reads the stored world.
            clearPress();
            state().currentWorld = worldId;
            openCurrentMap();
            break;
        // Any other phase, such as a cancelled touch, removes the outline without choosing a
        // world.
        default:
            clearPress();
            break;
        }
    });
}

}  // namespace

engine::Node* UI_WorldMap() {
    // A second call while the screen is open returns null instead of the existing root, so the
    // caller has nothing new to push.
    if (screen().isOpen()) return nullptr;
    engine::Layout* root = screen().open("no world map");
    if (!root) return nullptr;
    screen().onTap(kWorldMapCloseTag, CloseUI_WorldMap);
    for (const WorldMapWorld& world : kWorldMapWorlds) bindWorld(world);
    InitUI_WorldMap();
    return root;
}

void InitUI_WorldMap() {
    if (!screen().isOpen()) return;
    // These three tags are the name widgets of worlds 5, 9 and 6; the last gets the highest order.
    // They are fetched with find, and a missing one is skipped.
    for (const auto& [tag, z] : {std::pair{2889, 9999}, std::pair{21266, 9999}, std::pair{40582, 99999}}) {
        if (engine::Node* name = screen().find(tag)) name->setLocalZOrder(z);
    }
    // The world must be settled before the loop below, which compares each entry with it to choose
    // where the icon goes.
    findCurrentWorld();
    initNeedLev();
    for (const WorldMapWorld& world : kWorldMapWorlds) {
        if (world.worldId != state().currentWorld) continue;
        if (engine::Node* name = screen().need(world.mapNameTag)) initPlayerIcon(name);
        return;
    }
    engine::logWarn(kLogTag, "world " + std::to_string(state().currentWorld) +
                                    " is not on the world map; no player icon");
}

// Compares the player's level with each world's need and sets label, touch and picture shader
// together. With level 2, a need of 3 gives a red label and a locked, painted picture; a need of 2
// gives a white label and an open world; a need of 0 opens it with no label. It can run again on
// the same widgets, since each outcome sets the touch state and the shader anew.
void initNeedLev() {
    const int level = worldStateHooks().reincarnationLevel();
    for (const WorldMapWorld& world : kWorldMapWorlds) {
        auto* button = screen().need<engine::Widget>(world.btnTag);
        engine::Node* picture = screen().need(world.backImgTag);
        engine::Node* back = screen().need(world.needLevBackTag);
        engine::Node* label = screen().need(world.needLevTag);
        // A world lacking one of its four widgets is skipped whole, so its lock is left untouched
        // while the others are still handled.
        if (!button || !picture || !back || !label) continue;
        // An earlier run may have hidden these, so they are shown first and hidden again only
        // where no need is to be displayed.
        back->setVisible(true);
        label->setVisible(true);
        const std::optional<int> need = worldNeed(world.worldId);
        if (!need) {
            // Without its need the world cannot be judged open: it stays locked.
            engine::logError(kLogTag, "world " + std::to_string(world.worldId) +
                                          " has no reincarnation need; it stays locked");
            back->setVisible(false);
            label->setVisible(false);
            button->setTouchEnabled(false);
            FUN_Shader_Paint(picture);
            continue;
        }
        if (level < *need) {
            writeNeed(label, *need, g_rich_color.Red);
            button->setTouchEnabled(false);
            FUN_Shader_Paint(picture);
            continue;
        }
        if (*need != 0) {
            writeNeed(label, *need, g_rich_color.White);
        } else {
            back->setVisible(false);
            label->setVisible(false);
        }
        button->setTouchEnabled(true);
        FUN_Shader_Close(picture);
    }
}

void initPlayerIcon(engine::Node* parent) {
    // The old icon leaves before parent is checked, so a null parent simply removes it. Clearing
    // the reference also makes the old bobbing timer stop.
    if (state().icon) state().icon->removeFromParent();
    state().icon = nullptr;
    if (!parent) return;
    const Actor_Data* role = Player_GetPlayers();
    // With no role, or any sex value other than 1, the female picture is used.
    engine::Ref<engine::Sprite> icon = getSprite(role && role->sex == 1 ? kIconMale : kIconFemale);
    if (!icon) return;
    icon->setAnchorPoint({0.5f, 0.5f});
    const engine::Size area = parent->getContentSize();
    const float x = area.width / 2 - 10;
    // With a centred anchor, this puts the icon's lower edge 10 above the parent's middle. For a
    // 200 by 100 parent and an icon 40 high, x is 90 and baseY is 50 + 20 + 10 = 80, so the
    // bobbing runs between 70 and 90.
    const float baseY = area.height / 2 + icon->getContentSize().height / 2 + 10;
    icon->setPosition(x, baseY);
    parent->addChild(icon.get());
    // Stored before the timer starts, because the timer ends itself as soon as this reference is
    // not its own icon.
    state().icon = icon;
    // Held through a shared pointer so that the angle lives on between ticks and is shared by any
    // copies of the callback.
    auto phase = std::make_shared<double>(0);
    engine::Node* bobbing = icon.get();
    screen().timer(
        [phase, bobbing, baseY](double dt) -> bool {
            // The order matters: bobbing is a raw pointer, and it is dereferenced only after the
            // comparison shows that the state still holds that node.
            if (!screen().isOpen() || state().icon.get() != bobbing || !bobbing->getParent()) return false;
            *phase += 5 * dt;
            bobbing->setPositionY(baseY + static_cast<float>(10 * std::sin(*phase)));
            return true;
        },
        "世界地图人物头像上下浮动", ScreenSlot::TimerEnd::NextTick);
}

void openCurrentMap() {
    // Closing leaves currentWorld alone, so it can still be read for the page on the next line.
    CloseUI_WorldMap();
    PushUI(UI_Map_Current(state().currentWorld));
}

void CloseUI_WorldMap() {
    if (!screen().isOpen()) return;
    // References go before the children are removed, so no later tick or press works on a node of
    // the closed screen.
    state().icon = nullptr;
    state().pressed = nullptr;
    if (engine::Node* root = screen().root()) root->removeAllChildren();
    screen().close();
}

// Reads "12|x|34" as 12 and 34. A piece counts only if the whole of it parses, so "7a", a leading
// space, an empty piece or a number too large for 64 bits is dropped without ending the scan.
std::vector<int64_t> listedIds(const std::optional<DataValue>& field) {
    std::vector<int64_t> out;
    if (!field) return out;
    if (const auto* n = std::get_if<int64_t>(&*field)) return {*n};
    const auto* text = std::get_if<std::string>(&*field);
    if (!text) return out;
    std::string_view rest = *text;
    while (true) {
        const size_t bar = rest.find('|');
        // With no bar left, bar is npos and substr takes the whole remainder, so the last piece is
        // handled before the return below.
        const std::string_view piece = rest.substr(0, bar);
        int64_t value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (ec == std::errc() && end == piece.data() + piece.size()) out.push_back(value);
        if (bar == std::string_view::npos) return out;
        rest.remove_prefix(bar + 1);
    }
}

std::optional<int> worldOfMap(int mapId) {
    const DataTable* areas = findDataTable("mydb_map_area_tbl");
    if (!areas) return std::nullopt;
    for (const auto& [id, row] : areas->rows) {
        const std::vector<int64_t> maps = listedIds(row.value("GroupID"));
        // Rows are tried in table order, so a map listed under two worlds belongs to the earlier
        // row.
        if (std::find(maps.begin(), maps.end(), mapId) != maps.end()) return static_cast<int>(row.integer("Worldid"));
    }
    return std::nullopt;
}

engine::Node* worldMapRoot() { return screen().root(); }

int worldMapCurrentWorld() { return state().currentWorld; }

engine::Node* worldMapPlayerIcon() { return state().icon.get(); }

// Unlike closing, this also forgets the current world.
void resetWorldMap() {
    screen().release();
    state() = State{};
}

}  // namespace client
