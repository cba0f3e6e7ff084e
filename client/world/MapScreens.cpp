/*
 * Draws the map of the current scene with its NPCs, monsters, gates and the player's path, and
 * turns a tap on a list row into a flight or a walk. An opening runs through UI_Map_Current and
 * InitUI_Map_Current to initAllData, which needs the picture's size and the scroll thumb to be
 * there already. One State record holds the entries, the node references and the scale; a row
 * finds its entry by index in the vector of its tab. A timer calls mapScreenTrack to move the
 * arrow and thin out the path dots while the current-map view is visible. Closing empties the
 * lists, and the opening counter makes timers left from an earlier opening end themselves.
 */
#include "client/world/MapScreens.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "about_logic_1.pb.h"
#include "about_logic_3.pb.h"
#include "client/effects/Fades.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/mapgrid/MapHeader.h"
#include "client/mapplace/Spawns.h"
#include "client/world/Actors.h"
#include "client/world/AreaTeleport.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/MapScene.h"
#include "client/world/MapScreenWorld.h"
#include "client/world/Movement.h"
#include "client/world/WorldHooks.h"
#include "client/world/WorldMap.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kLogTag = "mapscreen";
constexpr std::string_view kPictures = "res/UIEditor/zerarurezudare/";
constexpr const char* kArrowPicture = "map/dt_08.png";
constexpr const char* kDotPicture = "map/dt_06_6.png";
constexpr const char* kNpcPicture = "map/dt_06_4.png";
constexpr const char* kBossPicture = "map/dt_06_5.png";
constexpr const char* kElitePicture = "map/dt_06.png";
constexpr const char* kMonsterPicture = "map/dt_06_3.png";
constexpr const char* kBossGatePicture = "map/dt_05.png";
constexpr const char* kGatePicture = "map/dt_05_2.png";
constexpr const char* kHighlightPicture = "map/dt_04.png";
constexpr const char* kThumbPicture = "map/dt_03_00_04.png";
constexpr const char* kTabOn = "map/ndt_01.png";
constexpr const char* kTabOff = "map/ndt_02.png";
constexpr const char* kViewOn = "friends/fe_05.png";
constexpr const char* kViewOff = "friends/fe_05_2.png";

constexpr int kCrossServerMsg = 380233;
constexpr int kFlyCmd = 63;
constexpr int kMomentMoveCmd = 141;
// Quest route numbers of the walks started from the list.
constexpr int kNpcRoute = -10;
constexpr int kMonsterRoute = -13;
constexpr int kGateRoute = -11;

// Pixels along one side of a map cell; it turns cell numbers and the map's width and height in
// cells into map pixels.
constexpr float kCell = 64;
constexpr float kDotScale = 0.8f;
constexpr int kLabelFontSize = 18;
// A nominal width used to keep labels inside the picture; the text itself is not measured.
constexpr float kLabelWidth = 64;
constexpr float kLabelHeight = 20;
constexpr float kRowWrap = 180;
constexpr float kHighlightX = 10;
// The thumb's vertical scale that makes it as long as the track (347 / 167).
constexpr double kThumbFullScale = 2.0778443113772456;
constexpr double kTrackInterval = 0.5;
constexpr double kSoundDelay = 0.3;
constexpr int kBossType = 0;
constexpr int kEliteType = 3;
// The NpcType value whose NPCs are neither marked nor listed.
constexpr int64_t kBeastHuntNpc = 1;
constexpr int kLabelFadeStep = 200;
constexpr int kLitStep = 100;

// Drawing orders on the map picture.
constexpr int kMarkerZ = 0;
constexpr int kDotZ = 1;
// Above the NPC and monster markers and the path dots, so the player's own mark stays visible
// among them; gates and all labels still cover it.
constexpr int kArrowZ = 3;
constexpr int kGateZ = 5;
constexpr int kNpcLabelZ = 6;
constexpr int kMonsterLabelZ = 7;

// Holds until a caller names a world or the current map is found on one of the world pages.
constexpr int kDefaultWorld = 9;
// The widgets of the current-map view.
constexpr int kCurrentViewWidgets[] = {kMapViewFrameTag, kMapViewFrame2Tag, kMapScrollTrackTag,
                                       kMapNpcTabTag,    kMapGateTabTag,    kMapMonsterTabTag,
                                       kMapViewFrame3Tag, kMapListTag,      kMapPictureTag};

// What the screen remembers. The entry lists, node references and scale are emptied at closing,
// while worldPage and opening carry over to the next opening.
struct State {
    int worldPage = kDefaultWorld;
    // Set by UI_Map_Current when the caller named a world; InitUI_Map_Current reads it to choose
    // the first view.
    bool startOnWorld = false;
    bool showsWorld = false;
    // The map picture's size in pixels and the scale factors, when the map can be scaled.
    float pictureW = 0, pictureH = 0;
    // Map pixels per picture pixel, across and down. While it is unset no marker, arrow or dot is
    // placed, and cellPlace must not be called.
    std::optional<std::pair<double, double>> scale;
    engine::Ref<engine::Node> arrow;
    engine::Ref<engine::Node> thumb;
    engine::Ref<engine::Node> highlight;
    // The position of an entry in these three vectors is the index its list row carries, so an
    // entry must not be moved or erased while its rows are shown.
    std::vector<MapNpcEntry> npcs;
    std::vector<MapMonsterEntry> monsters;
    std::vector<MapGateEntry> gates;
    // The rows of the selected tab only; sizeThumb takes their count and height from here.
    std::vector<engine::Ref<engine::Widget>> rows;
    MapListTab tab = MapListTab::Npc;
    WayStack lastRead;
    // The path the dots on the picture stand for. Its length tells mapScreenTrack which dot tags
    // may exist.
    WayStack lastDrawn;
    // Counts the openings: a timer of an earlier one ends at its next tick.
    uint64_t opening = 0;
};

State& state() {
    static State s;
    return s;
}

ScreenSlot& screen() {
    static ScreenSlot slot(kMapScreenLayout,
                           {.logTag = kLogTag, .missing = SlotMissingLine::isMissing("widget")});
    return slot;
}

std::string picture(std::string_view name) { return std::string(kPictures) + std::string(name); }

// Both ends belong to the range. On these maps bosses and elites take their places from the spawn
// list, not from the monster table.
bool isMissionMap(int mapId) { return mapId >= 2301 && mapId <= 2350; }

// The text of a name before its first "_".
std::string displayName(const std::string& name) { return name.substr(0, name.find('_')); }

// Null both for a table that is not found and for an id without a row, so callers need one check.
const DataRow* tableRow(const char* table, int64_t id) {
    const DataTable* t = findDataTable(table);
    return t ? t->row(id) : nullptr;
}

// The metempsychosis name of a reincarnation level; nothing without its row.
std::optional<std::string> rollLifeName(int64_t level) {
    const DataRow* row = tableRow("mydb_rolllife_tbl", level);
    if (!row) return std::nullopt;
    return row->text("metempsychosis");
}

// The two pieces of a "low|high" text; empty pieces for a field of another form.
std::pair<std::string, std::string> levelRange(const DataRow& row) {
    // "10|20" gives "10" and "20", and "10|20|30" gives the same two, since the second piece ends
    // at the next bar. A text without a bar comes back whole as the low piece with an empty high
    // piece.
    std::string text = row.text("LevelRange");
    if (text.empty()) {
        // A field that holds a plain number yields no text here, so the number is read as a value
        // and written out.
        if (std::optional<DataValue> v = row.value("LevelRange"); v && std::holds_alternative<int64_t>(*v)) {
            text = std::to_string(std::get<int64_t>(*v));
        }
    }
    const size_t bar = text.find('|');
    if (bar == std::string::npos) return {text, {}};
    const size_t next = text.find('|', bar + 1);
    // Without a second bar the count is npos, which makes substr run to the end of the text.
    return {text.substr(0, bar), text.substr(bar + 1, next == std::string::npos ? next : next - bar - 1)};
}

Actor_Data* mainRole() { return Player_GetPlayers(); }

// Buttons and image views load pictures through different calls, so the node's real type decides.
// Null and nodes of other types are left as they are.
void setPicture(engine::Node* node, std::string_view name) {
    if (!node) return;
    const std::string path = picture(name);
    if (auto* button = dynamic_cast<engine::Button*>(node)) {
        button->loadTextureNormal(path);
    } else if (auto* image = dynamic_cast<engine::ImageView*>(node)) {
        image->loadTexture(path);
    }
}

engine::Node* mapPicture() { return screen().find(kMapPictureTag); }

// A cell's top-left corner on the picture (y upward).
engine::Vec2 cellPlace(int64_t cx, int64_t cy) {
    // The scale must be set; placeMarker and drawDots check it first. With a scale of 10 on both
    // axes and a picture 320 high, cell (5, 5) is map pixel (320, 320) and lands at (32, 288).
    const auto [sx, sy] = *state().scale;
    return {static_cast<float>(static_cast<double>(cx) * kCell / sx),
            static_cast<float>(state().pictureH - static_cast<double>(cy) * kCell / sy)};
}

// A marker at a cell, its label above it; nothing drawn when the map has no scale.
engine::Ref<engine::Node> placeMarker(const char* markerPicture, int64_t cx, int64_t cy, int markerZ,
                                      const std::string& label, engine::Color3B colour,
                                      MapLabelKind kind, int labelZ) {
    // Returns null when the picture node, the scale or the marker image is missing. The caller
    // keeps its entry all the same, so the row is still listed and can be tapped.
    engine::Node* pictureNode = mapPicture();
    if (!pictureNode || !state().scale) return nullptr;
    engine::Ref<engine::Sprite> marker = getSprite(picture(markerPicture));
    if (!marker) return nullptr;
    const engine::Vec2 at = cellPlace(cx, cy);
    marker->setAnchorPoint({0.5f, 0.5f});
    marker->setPosition(at);
    pictureNode->addChild(marker.get(), markerZ);
    engine::Ref<engine::Text> text = engine::Text::create(label, "Arial", kLabelFontSize);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    text->setColor(colour);
    text->setPosition(Move_Name_AdaptX(at.x, kLabelWidth, marker->getContentSize().width),
                      Move_Name_AdaptY(at.y, kLabelHeight, kind));
    // The label is a child of the picture, not of the marker, so that it can have its own drawing
    // order. Removing the returned marker alone would leave the label behind.
    pictureNode->addChild(text.get(), labelZ);
    return marker;
}

// The scale of the current map's picture; false, with the reason logged, when it has none.
bool computeScale() {
    // Dropped first, so that a failure below cannot leave the previous map's scale in use.
    state().scale.reset();
    const int mapId = GameScene_GetNowMapID();
    const Map_Info_Data* info = Map_Info_System().find(mapId);
    if (!info) {
        engine::logError(kLogTag, "map ", mapId, " has no map header; nothing is marked on its picture");
        return false;
    }
    if (state().pictureW <= 0 || state().pictureH <= 0) {
        engine::logError(kLogTag, "map ", mapId, " has no small-map picture; nothing is marked on it");
        return false;
    }
    // A map 100 cells wide is 6400 pixels; on a picture 800 wide that gives 8 map pixels per
    // picture pixel. The two axes are worked out apart and may differ.
    state().scale = std::pair{static_cast<double>(info->Width) * kCell / state().pictureW,
                              static_cast<double>(info->Height) * kCell / state().pictureH};
    // A width or height of zero would make the scale zero, and cellPlace and placeArrow divide by
    // it.
    if (state().scale->first <= 0 || state().scale->second <= 0) {
        engine::logError(kLogTag, "map ", mapId, " has no size; nothing is marked on its picture");
        state().scale.reset();
        return false;
    }
    return true;
}

void placeArrow() {
    const Actor_Data* role = mainRole();
    if (!role || !state().arrow || !state().scale) return;
    const auto [sx, sy] = *state().scale;
    // The player's position is already in map pixels, so unlike cellPlace there is no factor
    // kCell. Map y grows downward and picture y upward, hence the subtraction from the height.
    state().arrow->setPosition(static_cast<float>(role->PointPos->x / sx),
                               static_cast<float>(state().pictureH - role->PointPos->y / sy));
    // FaceTo counts steps of an eighth of a turn: 2 gives 90 degrees.
    state().arrow->setRotation(static_cast<float>(role->FaceTo * 45));
}

// --- entries -------------------------------------------------------------------------------

void initNpcData() {
    const DataTable* npcs = findDataTable("mydb_npcgen_tbl");
    if (!npcs) return;
    const int mapId = GameScene_GetNowMapID();
    for (const auto& [id, row] : npcs->rows) {
        if (row.integer("MapID") != mapId || row.integer("NpcType") == kBeastHuntNpc) continue;
        MapNpcEntry e{.id = id,
                      .PointX = row.integer("PointX"),
                      .PointY = row.integer("PointY"),
                      .MapID = mapId,
                      .name = displayName(row.text("NpcName")),
                      .Sprite = {}};
        // Placed after the entry is built because the label is the entry's shortened name.
        e.Sprite = placeMarker(kNpcPicture, e.PointX, e.PointY, kMarkerZ, e.name, g_color.White,
                               MapLabelKind::Npc, kNpcLabelZ);
        state().npcs.push_back(std::move(e));
    }
}

void addMonster(const DataRow& row, int64_t id, int mapId, int64_t x, int64_t y, const char* markerPicture,
                const std::string& label, engine::Color3B colour) {
    // The entry keeps the plain name, while the label on the picture may already carry a boss or
    // elite suffix. monsterRowText adds its own suffix for the list, so using the label here would
    // double it.
    MapMonsterEntry e{.ID = id,
                      .MonsterName = displayName(row.text("MonsterName")),
                      .Level = row.integer("Level"),
                      .Type = row.integer("Type"),
                      .MapID = mapId,
                      .PointX = x,
                      .PointY = y,
                      .Sprite = {}};
    e.Sprite = placeMarker(markerPicture, x, y, kMarkerZ, label, colour, MapLabelKind::Monster, kMonsterLabelZ);
    state().monsters.push_back(std::move(e));
}

std::string rowMarkup(std::string_view colour, const std::string& text) {
    return "</F1,22," + std::string(colour) + ",noneF/>" + text;
}

// --- list rows -----------------------------------------------------------------------------

engine::ListView* list() { return screen().find<engine::ListView>(kMapListTag); }

// Declared ahead because the handler made in pushRow calls it, while its body needs the walk and
// flight helpers further down.
void tapRow(MapListTab kind, size_t index, engine::Widget* row);

void pushRow(MapListTab kind, size_t index, const std::string& markup) {
    engine::ListView* view = list();
    if (!view) return;
    engine::Ref<engine::Layout> row = LoadUI(kMapRowLayout);
    if (!row) {
        engine::logError(kLogTag, "layout \"", kMapRowLayout, "\" is missing; the list stays empty");
        return;
    }
    // Tags count from 1, while the handler below keeps the index counted from 0 that the entry
    // vectors use.
    row->setTag(static_cast<int>(index + 1));
    if (engine::Node* text = FindWidByTag(row.get(), kMapRowTextTag)) {
        frameServices().richText(text, markup, "居中", kRowWrap);
    }
    // The handler captures a plain pointer; state().rows holds the reference for as long as the
    // row is listed.
    engine::Widget* rowNode = row.get();
    if (auto* touch = FindWidByTag<engine::Widget>(row.get(), kMapRowTouchTag)) {
        ScreenSlot::bindTap(touch, [kind, index, rowNode] { tapRow(kind, index, rowNode); },
                            {.enableTouch = true});
    }
    view->pushBackCustomItem(row.get());
    state().rows.push_back(row);
}

void pushNpcRows() {
    for (size_t i = 0; i < state().npcs.size(); ++i) {
        pushRow(MapListTab::Npc, i, rowMarkup(g_rich_color.PaleGold, state().npcs[i].name));
    }
}

// With named set, bosses and elites show their rank in place of a level; ordinary monsters show
// the level either way.
std::string monsterRowText(const MapMonsterEntry& m, bool named) {
    if (named && m.Type == kEliteType) return m.MonsterName + " 精英";
    if (named && m.Type == kBossType) return m.MonsterName + " BOSS";
    return m.MonsterName + " " + std::to_string(m.Level) + "级";
}

void sizeThumb() {
    engine::Node* thumb = state().thumb.get();
    engine::ListView* view = list();
    if (!thumb || !view) return;
    // The thumb shrinks by the share of the rows that fits the view. Twenty rows of 50 are 1000
    // high; in a view of 400 the scale is 2.078 * 400 / 1000, about 0.83. With no rows or with all
    // of them fitting, it fills the track, which also avoids dividing by zero. All rows are taken
    // to be as high as the first.
    const size_t n = state().rows.size();
    const float h = n ? state().rows.front()->getContentSize().height : 0;
    const float length = view->getContentSize().height;
    const double total = static_cast<double>(n) * h;
    const double scale = n == 0 || total <= length ? kThumbFullScale : kThumbFullScale * length / total;
    thumb->setScaleY(static_cast<float>(scale));
}

// The highlight is a child of one of the rows, so it is taken off and forgotten before the rows
// go; otherwise the reference would outlive its row.
void clearRows() {
    if (state().highlight) state().highlight->removeFromParent();
    state().highlight = nullptr;
    if (engine::ListView* view = list()) view->removeAllItems();
    state().rows.clear();
}

// The thumb is sized last because it depends on the rows just added.
void fillRows(MapListTab tab) {
    clearRows();
    switch (tab) {
        case MapListTab::Npc: pushNpcRows(); break;
        case MapListTab::Monster: pushMonsterToListView(); break;
        case MapListTab::Gate: pushMapGateToListView(); break;
    }
    sizeThumb();
}

struct TabWidgets {
    MapListTab tab;
    int tabTag;
    int labelTag;
    int litStep;
};
constexpr TabWidgets kTabs[] = {{MapListTab::Npc, kMapNpcTabTag, kMapNpcLabelTag, kLabelFadeStep},
                                {MapListTab::Monster, kMapMonsterTabTag, kMapMonsterLabelTag, kLitStep},
                                {MapListTab::Gate, kMapGateTabTag, kMapGateLabelTag, kLitStep}};

void selectTab(MapListTab tab) {
    // Choosing the tab already shown does nothing. That is why initAllData, which starts with the
    // NPC tab already set, calls fillRows itself.
    if (!screen().isOpen() || tab == state().tab) return;
    state().tab = tab;
    for (const TabWidgets& t : kTabs) {
        setPicture(screen().find(t.tabTag), t.tab == tab ? kTabOn : kTabOff);
        if (engine::Node* label = screen().find(t.labelTag)) {
            if (t.tab == tab) {
                FUN_To_Normal(label, t.litStep);
            } else {
                FUN_To_Dark(label, kLabelFadeStep);
            }
        }
    }
    fillRows(tab);
}

// --- row actions ---------------------------------------------------------------------------

void sendFly(int kind, int64_t value) { mapScreenSendFly(kind, value); }

void autoFightOff() { mapScreenAutoFightOff(); }

// The arrival action queued under the walk: the NPCs within two cells are talked to when it ends.
void queueArrival(const ActorKey& role) {
    // The path is used up from its back, so the front entry is reached last. The arrival action
    // therefore goes in at the beginning; its cell is a marker value, not a place on the map.
    WayStack& stack = Player_AStar(role);
    stack.insert(stack.begin(), MapCell{kArrivalAction, kArrivalAction});
}

// The route number is announced before the walk starts, and the arrival entry is added after
// Player_RunTo so that it lies under the path of this walk. NPC and monster walks ask to stop
// short of the cell, gate walks do not.
void walkTo(int route, int64_t x, int64_t y, bool stopShort) {
    worldNoticeHooks().questRoute(route);
    const ActorKey role = Player_GetMainRole();
    Player_RunTo(role, x, y, false, true, true, stopShort);
    queueArrival(role);
}

void tapRow(MapListTab kind, size_t index, engine::Widget* row) {
    if (!screen().isOpen()) return;
    // One row is marked at a time: the old mark leaves its row before a new one is put on the
    // tapped row.
    if (state().highlight) state().highlight->removeFromParent();
    state().highlight = nullptr;
    if (engine::Ref<engine::Sprite> mark = getSprite(picture(kHighlightPicture))) {
        mark->setAnchorPoint({0, 0});
        mark->setPosition(kHighlightX, 0);
        row->addChild(mark.get());
        state().highlight = mark;
    }
    // Auto-fight is ended before either a flight or a walk is started.
    autoFightOff();
    const Actor_Data* role = mainRole();
    // A VIP level of 1 or more flies at once; everyone else walks, and so does a tap made while
    // the main role's data is absent.
    const bool flies = role && role->VIPLevel >= 1;
    switch (kind) {
        case MapListTab::Npc: {
            if (index >= state().npcs.size()) return;
            // Taken as a copy, because CloseUI_Map_Current below empties the vector and would
            // leave a reference dangling.
            const MapNpcEntry e = state().npcs[index];
            if (flies) {
                worldNoticeHooks().questChanged();
                sendFly(kFlyToNpc, e.id);
                CloseUI_Map_Current();
            } else {
                walkTo(kNpcRoute, e.PointX, e.PointY, true);
            }
            return;
        }
        case MapListTab::Monster: {
            if (index >= state().monsters.size()) return;
            const MapMonsterEntry e = state().monsters[index];
            if (flies) {
                worldNoticeHooks().questChanged();
                // Monsters are reached by map and cell with a request of their own, since one
                // monster id can stand at several places. The screen stays open here, unlike after
                // a flight to an NPC or a gate.
                netData::stMomentMove request;
                request.set_dwmapid(e.MapID);
                request.set_dwnpcid(0);
                request.set_swx(static_cast<int32_t>(e.PointX));
                request.set_swy(static_cast<int32_t>(e.PointY));
                send_msg(make_cmd(2, kMomentMoveCmd), request);
            } else {
                walkTo(kMonsterRoute, e.PointX, e.PointY, true);
            }
            return;
        }
        case MapListTab::Gate: {
            if (index >= state().gates.size()) return;
            const MapGateEntry e = state().gates[index];
            if (flies) {
                worldNoticeHooks().questChanged();
                sendFly(kFlyToGate, e.ID);
                CloseUI_Map_Current();
            } else {
                walkTo(kGateRoute, e.PointX, e.PointY, false);
            }
            return;
        }
    }
}

// --- the tracker and the views -------------------------------------------------------------

void drawDots(const WayStack& path) {
    engine::Node* pictureNode = mapPicture();
    if (!pictureNode || !state().scale) return;
    // Entry 1, the one reached last, is left off: for a walk from the list it is the arrival.
    for (size_t i = 2; i <= path.size(); ++i) {
        engine::Ref<engine::Sprite> dot = getSprite(picture(kDotPicture));
        if (!dot) return;
        const MapCell& cell = path[i - 1];
        dot->setScale(kDotScale);
        dot->setAnchorPoint({0.5f, 0.5f});
        dot->setPosition(cellPlace(cell.x, cell.y));
        // The tag is the dot's place in the path counted from 1, by which removeDots finds it
        // again. A path of four entries gets dots 2, 3 and 4.
        dot->setTag(static_cast<int>(i));
        pictureNode->addChild(dot.get(), kDotZ);
    }
}

// Both ends are included. A range that runs backward, such as 2 to 0 before anything was drawn,
// removes nothing, and tags without a dot are passed over.
void removeDots(size_t from, size_t to) {
    engine::Node* pictureNode = mapPicture();
    if (!pictureNode) return;
    for (size_t tag = from; tag <= to; ++tag) {
        if (engine::Node* dot = pictureNode->getChildByTag(static_cast<int>(tag))) dot->removeFromParent();
    }
}

void startTracker() {
    const uint64_t opening = state().opening;
    Timer_Create(
        [opening](double) -> bool {
            // The arrow is tested at each tick, not at the start, because at opening the view is
            // shown before initAllData makes it. On a map without a scale there is no arrow and
            // the timer ends.
            if (!screen().isOpen() || state().opening != opening || !state().arrow) return false;
            engine::Node* frame = screen().find(kMapViewFrameTag);
            // Switching to the world page hides this frame, which ends the tracker; showCurrentMap
            // starts it again.
            if (!frame || !frame->isVisible()) return false;
            mapScreenTrack();
            return true;
        },
        kTrackInterval, std::nullopt, std::string("区域地图更新"), 3);
}

void setViewWidgets(bool shown) {
    for (int tag : kCurrentViewWidgets) {
        if (engine::Node* w = screen().find(tag)) w->setVisible(shown);
    }
}

void showPanels(std::optional<int> worldId) {
    for (const MapWorldPage& page : kMapWorldPages) {
        // An empty worldId equals no page's id, so passing none hides every panel.
        if (engine::Node* panel = screen().find(page.panelTag)) panel->setVisible(page.worldId == worldId);
    }
}

void lightViewTab(bool world) {
    engine::Node* worldLabel = screen().find(kMapWorldPageLabelTag);
    engine::Node* currentLabel = screen().find(kMapCurrentLabelTag);
    if (worldLabel) world ? FUN_To_Normal(worldLabel, kLitStep) : FUN_To_Dark(worldLabel, kLabelFadeStep);
    if (currentLabel) world ? FUN_To_Dark(currentLabel, kLabelFadeStep) : FUN_To_Normal(currentLabel, kLitStep);
    setPicture(screen().find(kMapWorldPageTabTag), world ? kViewOn : kViewOff);
    setPicture(screen().find(kMapCurrentTabTag), world ? kViewOff : kViewOn);
}

void openWorldMapScreen() {
    // This screen is closed before the other is pushed, so the two are not open together.
    CloseUI_Map_Current();
    PushUI(UI_WorldMap());
}

void bindControls() {
    ScreenSlot& s = screen();
    s.onTap(kMapCloseTag, CloseUI_Map_Current, {.sound = playButtonSound});
    s.onTap(kMapWorldPageTabTag,
            [] {
                if (worldStateHooks().crossServerMode()) {
                    pushMsg(kCrossServerMsg);
                    return;
                }
                showWorldMap();
            },
            {.sound = playButtonSound});
    s.onTap(kMapCurrentTabTag, showCurrentMap, {.sound = playButtonSound});
    s.onTap(kMapWorldMapTabTag, [] {
        setPicture(screen().find(kMapWorldMapTabTag), kViewOn);
        if (worldStateHooks().crossServerMode()) {
            pushMsg(kCrossServerMsg);
            return;
        }
        openWorldMapScreen();
    });
    s.onTap(kMapWorldMapButtonTag, openWorldMapScreen);
    for (const TabWidgets& t : kTabs) {
        // Copied out of the loop so that each handler keeps its own tab.
        const MapListTab tab = t.tab;
        s.onTap(t.tabTag, [tab] { selectTab(tab); }, {.enableTouch = true});
    }
}

// The world page of the world that holds the current map: the first area row listing it.
void chooseWorldOfCurrentMap() {
    // A map that no world page lists leaves worldPage as it was, which is world 9 or the page of
    // an earlier opening.
    if (const std::optional<int> world = worldOfMap(GameScene_GetNowMapID())) state().worldPage = *world;
}

void loadMapPicture() {
    // Zeroed first: when the node or the picture is missing the size stays 0, and computeScale
    // then refuses to make a scale.
    state().pictureW = state().pictureH = 0;
    auto* image = screen().need<engine::ImageView>(kMapPictureTag);
    if (!image) return;
    const int src = Map_GetMapSrc();
    // Makes the view take the picture's own size, which is read below and which the scale is
    // worked out from.
    image->ignoreContentAdaptWithSize(true);
    image->loadTexture(picture("Small_Map/" + std::to_string(src) + ".jpg"));
    if (image->isPlaceholder()) return;
    state().pictureW = image->getContentSize().width;
    state().pictureH = image->getContentSize().height;
}

}  // namespace

ScreenSlot& mapScreenSlot() { return screen(); }

void mapScreenSendFly(int kind, int64_t value) {
    netData::stQueryFlyMove request;
    request.set_flytype(kind);
    request.set_parmvalue(static_cast<int32_t>(value));
    send_msg(make_cmd(2, kFlyCmd), request);
}

void mapScreenAutoFightOff() {
    // The hook is called only while auto-fight is on, so asking twice does not switch it back on.
    if (worldHudHooks().isAutoFight()) worldHudHooks().autoFight();
}

engine::Node* UI_Map_Current(std::optional<int> worldId) {
    // An open screen is closed first, which clears its entries and nodes; the steps below count on
    // starting from empty lists.
    if (screen().isOpen()) CloseUI_Map_Current();
    engine::Layout* root = screen().open("no map screen");
    if (!root) return nullptr;
    // Raised before any timer of this opening is made, since each timer captures the number and
    // compares it later.
    ++state().opening;
    state().showsWorld = false;
    state().tab = MapListTab::Npc;
    bindControls();
    if (engine::Node* pictureNode = screen().need(kMapPictureTag)) ChangeAnchor(pictureNode, 0.5f, 0.5f);
    if (worldId) {
        state().worldPage = *worldId;
        state().startOnWorld = true;
    } else {
        chooseWorldOfCurrentMap();
        state().startOnWorld = false;
    }
    openWorldPage();
    InitUI_Map_Current();
    return root;
}

// The order matters: loadMapPicture must come before initAllData, which derives the scale from the
// picture's size, and initScrollBar before it too, because filling the list sizes the thumb.
void InitUI_Map_Current() {
    if (!screen().isOpen()) return;
    if (engine::Node* pulse = screen().need(kMapPulseTag)) FUN_Shader_Shine(pulse);
    const uint64_t opening = state().opening;
    Timer_Create(
        [opening](double) -> bool {
            // The sound is skipped if the screen was closed or opened again during the 0.3 second
            // delay.
            if (screen().isOpen() && state().opening == opening) playEffect(kInterfaceSound);
            return false;
        },
        kSoundDelay, 0.0, std::string("延时播放音效"), 0);
    for (const TabWidgets& t : kTabs) setPicture(screen().find(t.tabTag), t.tab == MapListTab::Npc ? kTabOn : kTabOff);
    setPicture(screen().find(kMapWorldPageTabTag), kViewOn);
    setPicture(screen().find(kMapCurrentTabTag), kViewOff);
    // The first two view tabs are set again when a view is shown below; this third one is put back
    // to its unlit picture only here.
    setPicture(screen().find(kMapWorldMapTabTag), kViewOff);
    if (engine::Node* dimmed = screen().need(kMapDimmedTag)) FUN_To_Dark(dimmed, kLabelFadeStep);
    loadMapPicture();
    if (const Actor_Data* role = mainRole()) state().lastRead = *role->A_Star;
    initScrollBar();
    if (state().startOnWorld) {
        showWorldMap();
    } else {
        showCurrentMap();
    }
    initAllData();
}

void UpdateUI_Map_Current() {}

// The init functions append without clearing, so this must run once per opening, on lists emptied
// by ClearMapData; a second run would double the entries and markers.
void initAllData() {
    if (!screen().isOpen()) return;
    engine::Node* pictureNode = mapPicture();
    // Without a scale the arrow is left out, but the entries are still gathered and the list works
    // as usual.
    if (computeScale() && pictureNode) {
        if (engine::Ref<engine::Sprite> arrow = getSprite(picture(kArrowPicture))) {
            arrow->setAnchorPoint({0.5f, 0.5f});
            pictureNode->addChild(arrow.get(), kArrowZ);
            state().arrow = arrow;
            placeArrow();
        }
    }
    if (const Actor_Data* role = mainRole()) state().lastRead = *role->A_Star;
    initMapMonsterData();
    initNpcData();
    initMapGateData();
    state().tab = MapListTab::Npc;
    fillRows(MapListTab::Npc);
    for (int tag : {kMapMonsterLabelTag, kMapGateLabelTag}) {
        if (engine::Node* label = screen().find(tag)) FUN_To_Dark(label, kLabelFadeStep);
    }
}

void initMapMonsterData() {
    const DataTable* monsters = findDataTable("wx2_mydb_monster_tbl");
    if (!monsters) return;
    const int mapId = GameScene_GetNowMapID();
    const bool mission = isMissionMap(mapId);
    // Looked up only for mission maps; elsewhere the monster table's own point is used for every
    // type.
    const Map_Monster_Data* spawns = mission ? Map_Monster_System().find(mapId) : nullptr;
    bool spawnsReported = false;
    for (const auto& [id, row] : monsters->rows) {
        if (row.integer("MapID") != mapId) continue;
        const int64_t type = row.integer("Type");
        const std::string name = displayName(row.text("MonsterName"));
        if (mission && (type == kBossType || type == kEliteType)) {
            if (!spawns) {
                // Keeps the error to one line however many bosses and elites the map has.
                if (!spawnsReported) {
                    engine::logError(kLogTag, "map ", mapId,
                                     " has no spawn list; its bosses and elites are not marked");
                }
                spawnsReported = true;
                continue;
            }
            const bool boss = type == kBossType;
            // Each spawn with this id becomes an entry of its own: a boss spawned at three places
            // gives three markers and three rows, and one without a spawn gives none.
            for (const Map_Monster_Spawn& spawn : spawns->Group) {
                if (spawn.ID != id) continue;
                addMonster(row, id, mapId, spawn.LogicX, spawn.LogicY, boss ? kBossPicture : kElitePicture,
                           name + (boss ? " BOSS" : " 精英"), boss ? g_color.LightRed : g_color.Yellow);
            }
            continue;
        }
        addMonster(row, id, mapId, row.integer("PointX"), row.integer("PointY"),
                   type == kBossType ? kBossPicture : kMonsterPicture, name, g_color.Red);
    }
}

void initMapGateData() {
    const DataTable* gates = findDataTable("mydb_mapgate_tbl");
    if (!gates) return;
    const int mapId = GameScene_GetNowMapID();
    const int64_t reincarnation = worldStateHooks().reincarnationLevel();
    for (const auto& [id, row] : gates->rows) {
        if (row.integer("SrcMapID") != mapId) continue;
        const int dst = static_cast<int>(row.integer("DstMapID"));
        const DataRow* map = tableRow("mydb_mapinfo_tbl", dst);
        // The name and the entry conditions come from the target map's row, so a gate without one
        // is logged and left out of both the picture and the list.
        if (!map) {
            engine::logError(kLogTag, "gate ", id, " leads to map ", dst,
                             ", which has no mydb_mapinfo_tbl row; not shown");
            continue;
        }
        auto [low, high] = levelRange(*map);
        MapGateEntry e{.ID = id,
                       .DstMapID = dst,
                       .Name = map->text("MapName"),
                       .LevelRangeMin = low,
                       .LevelRangeMax = high,
                       .dwEnterLevel = map->integer("dwEnterLevel"),
                       .dwEnterRollLifeLv = map->integer("dwEnterRollLifeLv"),
                       .PointX = row.integer("SPointX"),
                       .PointY = row.integer("SPointY"),
                       .sprite = {}};
        const int64_t r = e.dwEnterRollLifeLv;
        std::string label;
        engine::Color3B colour = g_color.PaleGold;
        // A gate with a reincarnation level shows that level's name, in red when the player is
        // below it. Any other shows the level range, so "30|50" reads "(30~50)" after the map's
        // name, always in pale gold; its level is compared only in the list.
        if (r != 0) {
            label = e.Name + " " + rollLifeName(r).value_or("数据待配置");
            if (reincarnation < r) colour = g_color.Red;
        } else {
            label = e.Name + "(" + e.LevelRangeMin + "~" + e.LevelRangeMax + ")";
        }
        const char* marker = map->integer("dwBossRoomMonsterID") != 0 ? kBossGatePicture : kGatePicture;
        e.sprite = placeMarker(marker, e.PointX, e.PointY, kGateZ, label, colour, MapLabelKind::Npc, kGateZ);
        state().gates.push_back(std::move(e));
    }
}

void pushMonsterToListView() {
    const int64_t level = mainRoleLevel();
    const bool mission = isMissionMap(GameScene_GetNowMapID());
    for (size_t i = 0; i < state().monsters.size(); ++i) {
        const MapMonsterEntry& m = state().monsters[i];
        // A monster above the player's level is red and, outside mission maps, shows its level in
        // place of its rank. For a player of level 40 a level 50 boss reads "50级"; from level 50
        // on it reads "BOSS".
        const bool below = level < m.Level;
        pushRow(MapListTab::Monster, i,
                rowMarkup(below ? g_rich_color.Red : g_rich_color.PaleGold, monsterRowText(m, !below || mission)));
    }
}

void pushMapGateToListView() {
    const int64_t level = mainRoleLevel();
    const int64_t reincarnation = worldStateHooks().reincarnationLevel();
    for (size_t i = 0; i < state().gates.size(); ++i) {
        const MapGateEntry& g = state().gates[i];
        const int64_t r = g.dwEnterRollLifeLv;
        std::string markup;
        if (r > 0) {
            const std::optional<std::string> name = rollLifeName(r);
            // A level whose name is not found counts as not reached, so its row is red whatever
            // the player's level.
            const bool red = !name || reincarnation < r;
            markup = rowMarkup(red ? g_rich_color.Red : g_rich_color.PaleGold,
                               g.Name + " " + name.value_or("数据待配置"));
        } else {
            // Without a reincarnation level the enter level decides: at level 40 a gate that needs
            // 45 is red, at 45 it is pale gold.
            markup = rowMarkup(level < g.dwEnterLevel ? g_rich_color.Red : g_rich_color.PaleGold,
                               g.Name + " " + std::to_string(g.dwEnterLevel) + "级");
        }
        pushRow(MapListTab::Gate, i, markup);
    }
}

void initScrollBar() {
    engine::Node* track = screen().need(kMapScrollTrackTag);
    if (!track) return;
    engine::Ref<engine::Sprite> thumb = getSprite(picture(kThumbPicture));
    if (!thumb) return;
    // The thumb hangs by its top edge from the top of the track, so scaling it in height moves
    // only its lower end. The negative x shifts it right by 0.4 of its width.
    thumb->setAnchorPoint({-0.4f, 1});
    thumb->setPosition(0, track->getContentSize().height);
    track->addChild(thumb.get());
    state().thumb = thumb;
}

// Forgets the entries and the drawn path but leaves markers, labels and dots on the picture. The
// caller must remove those nodes as well, as CloseUI_Map_Current does, or the next opening's
// drawing would not know of them.
void ClearMapData() {
    State& s = state();
    if (s.highlight) s.highlight->removeFromParent();
    s.highlight = nullptr;
    s.npcs.clear();
    s.monsters.clear();
    s.gates.clear();
    s.rows.clear();
    s.lastRead.clear();
    s.lastDrawn.clear();
}

float Move_Name_AdaptX(float x, float labelWidth, float /*markerWidth*/) {
    // Keeps the label's centre at least half its width from both sides. With a picture 500 wide
    // and a label of 64, x 10 becomes 32 and x 480 becomes 468.
    const float half = labelWidth / 2;
    if (x <= half) return half;
    if (state().pictureW - x <= half) return state().pictureW - half;
    return x;
}

float Move_Name_AdaptY(float y, float labelHeight, MapLabelKind kind) {
    float d = kind == MapLabelKind::Npc ? 30.0f : 20.0f;
    // Near the top edge the usual lift would push the label out, so it shrinks to 10. On a picture
    // 300 high with a label of 20, an NPC at y 250 gets its label at 280, and one at 270 also at
    // 280.
    if (state().pictureH - y < d + labelHeight / 2) d = 10;
    return y + d;
}

void showCurrentMap() {
    if (!screen().isOpen()) return;
    state().showsWorld = false;
    lightViewTab(false);
    hideWorldPageParts();
    // The frame has to be visible again before the tracker ticks, as a hidden frame ends it.
    setViewWidgets(true);
    showPanels(std::nullopt);
    startTracker();
}

void showWorldMap() {
    // Asking for the page already shown does nothing, so its parts are not put on twice.
    if (!screen().isOpen() || state().showsWorld) return;
    state().showsWorld = true;
    lightViewTab(true);
    showWorldPageParts();
    setViewWidgets(false);
    // The world id can come unchecked from the caller of UI_Map_Current. One off the table is
    // logged, and showPanels then hides all panels.
    if (!mapWorldPage(state().worldPage)) {
        engine::logError(kLogTag, "world ", state().worldPage, " has no page; the world page shows none");
    }
    showPanels(state().worldPage);
}

void CloseUI_Map_Current() {
    // Makes a second close harmless; the flight, the close button and a new opening all come
    // through here.
    if (!screen().isOpen()) return;
    State& s = state();
    if (s.thumb) s.thumb->removeFromParent();
    if (s.arrow) s.arrow->removeFromParent();
    s.thumb = nullptr;
    s.arrow = nullptr;
    closeWorldPage();
    // The effects are ended while the nodes can still be found, that is before the root's children
    // are removed and the slot is closed.
    for (int tag : {kMapPulseTag, kMapVipTag}) {
        if (engine::Node* node = screen().find(tag)) FUN_Shader_Close(node);
    }
    ClearMapData();
    s.scale.reset();
    s.showsWorld = false;
    if (engine::Node* root = screen().root()) root->removeAllChildren();
    screen().close();
}

engine::Node* getMapCurrentMainNode() { return screen().root(); }

void mapScreenTrack() {
    const Actor_Data* role = mainRole();
    if (!role) return;
    placeArrow();
    // Only the path's length is compared with the last one drawn. Going from 6 entries to 5 means
    // one step was walked, so just dot 6 is removed. Any other change, say from 0 to 8, removes
    // dots 2 to the old length and draws 2 to 8 anew.
    const WayStack& path = *role->A_Star;
    if (path.empty()) return;
    const size_t n = path.size();
    const size_t m = state().lastDrawn.size();
    if (n == m) return;
    if (n + 1 == m) {
        removeDots(n + 1, m);
    } else {
        removeDots(2, m);
        drawDots(path);
    }
    // Kept as a copy, because the role's own path goes on shrinking while the player walks.
    state().lastDrawn = path;
}

const std::vector<MapNpcEntry>& mapScreenNpcs() { return state().npcs; }
const std::vector<MapMonsterEntry>& mapScreenMonsters() { return state().monsters; }
const std::vector<MapGateEntry>& mapScreenGates() { return state().gates; }
MapListTab mapScreenTab() { return state().tab; }
int mapScreenWorldPage() { return state().worldPage; }
bool mapScreenShowsWorld() { return screen().isOpen() && state().showsWorld; }
engine::Node* mapScreenArrow() { return state().arrow.get(); }
engine::Node* mapScreenThumb() { return state().thumb.get(); }
engine::Node* mapScreenHighlight() { return state().highlight.get(); }
// Empty while the screen is closed and for a map whose scale could not be worked out.
std::optional<std::pair<double, double>> mapScreenScale() { return state().scale; }

// Lets go of the references without taking nodes off their parents or ending effects, unlike
// CloseUI_Map_Current.
void resetMapScreens() {
    screen().release();
    forgetWorldPage();
    State& s = state();
    s.arrow = nullptr;
    s.thumb = nullptr;
    s.highlight = nullptr;
    // The count goes on from the old value. Starting again at 0 would let a timer of an earlier
    // opening match a later one with the same number and keep running.
    const uint64_t opening = s.opening + 1;
    s = State{};
    s.opening = opening;
}

}  // namespace client
