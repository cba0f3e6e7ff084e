/*
 * Runs the teleport panel: the player picks a region, or an NPC, monster or gate of the current
 * map, and a 2-63 fly request goes out or the role runs there instead. TranserManager reads the
 * tables into target lists per map and decides what a tap does; TrueTransferLayer draws the panel
 * and reports taps through callbacks. Choosing a kind goes from the panel to the manager and comes
 * back as a list of names, and a tapped row returns as an index into the same targets. The manager
 * holds the panel, so closing may destroy it while one of its own taps is being handled.
 */
#include "client/world/AreaTeleport.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string_view>
#include <utility>
#include <variant>

#include "about_logic_1.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/kit/Ticker.h"
#include "client/kit/Tools.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "client/world/WorldMap.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kLayout = "副本面板";
constexpr const char* kLogTag = "transfer";
constexpr const char* kStunnedTip = "昏迷状态下无法进行传送";
constexpr const char* kNpcMarker = "res/img/map/NPC.png";
constexpr const char* kMonsterMarker = "res/img/map/guaiwu.png";
constexpr const char* kGateMarker = "res/img/map/chuansong.png";
constexpr const char* kPlayerMarker = "res/img/map/wanjia.png";
constexpr const char* kLockPicture = "res/UIEditor/varkanshouyou/guankajiemian/suo.png";
constexpr const char* kKindOpen = "res/UIEditor/varkanshouyou/zhujiemian/+.png";
constexpr const char* kKindShown = "res/UIEditor/varkanshouyou/zhujiemian/- .png";
constexpr const char* kAreaMark = "Effect_Action/50107";
constexpr const char* kNeedMarkup = "</F0,20,255-0-0-255,noneF/>";
constexpr int kFlyCmd = 63;
// Height the list gains on the world page, where the kind buttons are hidden, and loses again on
// the region page.
constexpr float kListGrowth = 170;
constexpr float kRowHeight = 30;
// Compared with std::string::size, so it counts bytes and not characters; a Chinese character
// takes three in UTF-8.
constexpr size_t kLabelBreak = 24;
// The order is a rule: index + 1 is the kind number that update_info, on_sel_item and the button
// signs use (1 NPCs, 2 monsters, 3 gates).
constexpr int kKindTags[] = {kTransferNpcKindTag, kTransferMonsterKindTag, kTransferGateKindTag};

// The getters return references, so a map without an entry needs an empty list that outlives the
// call.
const std::vector<TransferTarget> kNoTargets;

std::unique_ptr<TranserManager>& instance() {
    static std::unique_ptr<TranserManager> manager;
    return manager;
}

// Null stands both for a missing table and for a missing row; callers can't tell the two apart.
const DataRow* tableRow(const char* table, int64_t id) {
    const DataTable* t = findDataTable(table);
    return t ? t->row(id) : nullptr;
}

// The whole text must be one decimal number: "12" gives 12, while "12a", " 12", "+12" and an empty
// text give nothing. A leading minus is accepted.
std::optional<int64_t> readNumber(std::string_view text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "x-y|x-y": the two reference points of a map.
std::optional<std::pair<engine::Vec2, engine::Vec2>> referencePoints(const DataRow& row,
                                                                     const char* field) {
    // Held in a local because the string_views below point into it.
    const std::string text = row.text(field);
    const size_t bar = text.find('|');
    if (bar == std::string::npos) return std::nullopt;
    auto point = [](std::string_view p) -> std::optional<engine::Vec2> {
        // The first dash separates x from y, so "100-200" gives (100, 200) and "5--10" gives (5,
        // -10), but a negative x such as "-5-10" leaves an empty x and fails. One bad point
        // rejects the whole pair.
        const size_t dash = p.find('-');
        if (dash == std::string_view::npos) return std::nullopt;
        auto x = readNumber(p.substr(0, dash));
        auto y = readNumber(p.substr(dash + 1));
        if (!x || !y) return std::nullopt;
        return engine::Vec2{static_cast<float>(*x), static_cast<float>(*y)};
    };
    auto a = point(std::string_view(text).substr(0, bar));
    auto b = point(std::string_view(text).substr(bar + 1));
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

// The parameter is narrowed to 32 bits for the message, so row ids beyond that range would not
// arrive intact.
void sendFly(int kind, int64_t value) {
    netData::stQueryFlyMove request;
    request.set_flytype(kind);
    request.set_parmvalue(static_cast<int32_t>(value));
    send_msg(make_cmd(2, kFlyCmd), request);
}

// A picture that fails to load is replaced by a plain node, so the marker still carries its name.
// The text sits 16 above the middle of the node.
engine::Ref<engine::Node> labelled(const char* picture, const std::string& name) {
    engine::Ref<engine::Sprite> sprite = getSprite(picture);
    engine::Ref<engine::Node> node = sprite ? engine::Ref<engine::Node>(sprite) : engine::Node::create();
    engine::Ref<engine::Text> text = engine::Text::create(name, "Arial", 12);
    text->setPosition(node->getContentSize().width / 2, node->getContentSize().height / 2 + 16);
    node->addChild(text.get());
    return node;
}

}  // namespace

// Without a main role the result is 0, which the "> 0" stun tests let through.
int TransferRoleHooks::mainRoleStun() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->Stun : 0;
}

// Without a main role the level is 0; a target on a map whose limit is 0 then still counts as
// reachable by flight.
int TransferRoleHooks::mainRoleVipLevel() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? static_cast<int>(role->VIPLevel) : 0;
}

// One shared set, returned by reference so that its entries can be replaced; TranserManager::reset
// puts a default set back.
TransferRoleHooks& transferRoleHooks() {
    static TransferRoleHooks hooks;
    return hooks;
}

// ---- the manager ----

TranserManager::TranserManager() {
    // NPCs, gates and area membership are read once for every map in the tables. Monsters are left
    // to open_dialog, which reads those of the map it is given.
    read_npc_config();
    read_navigate_point_info();
    read_area_maps();
}

// Does nothing while a panel is open, so neither the map nor the chosen kind changes under it. The
// monsters are read before update_info, because update_info may create the panel and fills it from
// lists that must already exist.
void TranserManager::open_dialog(int cur_map_id) {
    if (trasfer_layer) return;
    cur_sel_mode = 1;
    read_monster_config(cur_map_id);
    map_id = cur_map_id;
    npc_info.try_emplace(cur_map_id);
    update_info(1);
}

void TranserManager::on_belong_map_changed(int new_map_id) {
    map_id = new_map_id;
    if (trasfer_layer) trasfer_layer->on_belong_map_changed(new_map_id);
}

int TranserManager::get_cur_map_id() const { return GameScene_GetNowMapID(); }

// The list includes areas the role can't enter yet; they differ in their label, and on_click_area
// tests the level again when one is tapped.
std::vector<TransferAreaEntry> TranserManager::get_all_area_can_transfer_info() const {
    std::vector<TransferAreaEntry> out;
    const DataTable* areas = findDataTable("mydb_map_area_tbl");
    if (!areas) return out;
    const int level = static_cast<int>(mainRoleLevel());
    for (const auto& [id, row] : areas->rows) {
        TransferAreaEntry entry{static_cast<int>(id), static_cast<int>(row.integer("OpenLevel")), {}};
        const std::string name = row.text("AreaName");
        const std::string suffix = entry.openLevel > level
                                       ? "（" + std::to_string(entry.openLevel) + "级开启)"
                                       : std::string("(已开启)");
        // A closed area is measured with its suffix, an open one by name alone. With level 80 the
        // suffix is 15 bytes, so a name of three Chinese characters makes 9 + 15 = 24 and stays on
        // one line, while four make 27 and break. The panel gives a broken label a row of double
        // height.
        const size_t measured = entry.openLevel > level ? name.size() + suffix.size() : name.size();
        entry.label = name + (measured > kLabelBreak ? "\n" : "") + suffix;
        out.push_back(std::move(entry));
    }
    // Stable, so areas that open at the same level keep the order of the table.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.openLevel < b.openLevel;
    });
    return out;
}

// Empty for a map that no area lists in its GroupID; the panel then shows no area mark.
std::optional<int> TranserManager::find_belong_area(int id) const {
    auto it = map_belong_area_infos.find(id);
    if (it == map_belong_area_infos.end()) return std::nullopt;
    return it->second;
}

const std::vector<TransferTarget>& TranserManager::get_npcs_info_in_one_map(int id) const {
    auto it = npc_info.find(id);
    return it == npc_info.end() ? kNoTargets : it->second;
}

const std::vector<TransferTarget>& TranserManager::get_monsters_info_in_one_map(int id) const {
    auto it = monster_info.find(id);
    return it == monster_info.end() ? kNoTargets : it->second;
}

const std::vector<TransferTarget>& TranserManager::get_navigate_points_in_one_map(int id) const {
    auto it = navigate_point_info.find(id);
    return it == navigate_point_info.end() ? kNoTargets : it->second;
}

void TranserManager::on_click_area(int area_id) {
    // Tested at the tap and not when the panel opens, since the role can be stunned while the
    // panel is showing. A stunned role gets the tip and loses the panel.
    if (transferRoleHooks().stun() > 0) {
        FUN_System_Trips(kStunnedTip);
        close_transfer_layer();
        return;
    }
    const DataRow* area = tableRow("mydb_map_area_tbl", area_id);
    if (!area) {
        engine::logError(kLogTag, "area " + std::to_string(area_id) + " has no row; no flight");
        return;
    }
    const int openLevel = static_cast<int>(area->integer("OpenLevel"));
    // The opening level itself is enough: with OpenLevel 50, level 50 flies and level 49 gets the
    // notice. The refusal leaves the panel open for another choice.
    if (static_cast<int>(mainRoleLevel()) >= openLevel) {
        sendFly(kFlyToArea, area_id);
        close_transfer_layer();
        return;
    }
    g_push_msg_by_id(200007, openLevel);
}

// Safe to repeat, as a second call finds no panel and returns.
void TranserManager::close_transfer_layer() {
    if (!trasfer_layer) return;
    // Comes first, while the panel is certainly alive: it stops the timer whose callback uses the
    // panel.
    trasfer_layer->close_small_map();
    trasfer_layer->removeFromParent();
    trasfer_layer = nullptr;
    // Gives up the manager's reference last, after the raw pointer is cleared. The panel may be
    // destroyed here, so a caller reached from one of its buttons must not use the panel
    // afterwards.
    layer_hold = nullptr;
}

// The index refers to the list of the current kind and map, in the order in which update_info
// handed out the names; cur_sel_mode and map_id must therefore still match what the panel shows.
void TranserManager::on_sel_item(int index) {
    if (transferRoleHooks().stun() > 0) {
        FUN_System_Trips(kStunnedTip);
        close_transfer_layer();
        return;
    }
    const std::vector<TransferTarget>* targets = nullptr;
    int kind = 0;
    switch (cur_sel_mode) {
    case 1: targets = &get_npcs_info_in_one_map(map_id), kind = kFlyToNpc; break;
    case 2: targets = &get_monsters_info_in_one_map(map_id), kind = kFlyToMonster; break;
    case 3: targets = &get_navigate_points_in_one_map(map_id), kind = kFlyToGate; break;
    default: break;
    }
    // A folded list has mode -1, which selects no targets and ends here, as does an index outside
    // the list.
    if (!targets || index < 0 || static_cast<size_t>(index) >= targets->size()) {
        engine::logError(kLogTag, "no target " + std::to_string(index) + " of kind " +
                                      std::to_string(cur_sel_mode) + " on map " + std::to_string(map_id));
        return;
    }
    const TransferTarget& target = (*targets)[static_cast<size_t>(index)];
    const DataRow* map = tableRow("mydb_mapinfo_tbl", map_id);
    // The limit is compared with the VIP level, not the role's level. With a limit of 3, VIP 3
    // sends the fly request and VIP 2 makes the role run to the target's cell. A map without a row
    // has limit 0.
    const int64_t limit = map ? map->integer("LevelLimit") : 0;
    if (transferRoleHooks().vipLevel() >= limit) {
        // What goes out is the row id of the NPC, monster or gate, not its position in the list.
        sendFly(kind, target.unique_key);
    } else {
        Player_RunTo(Player_GetMainRole(), target.x, target.y, false, true);
    }
    close_transfer_layer();
}

// Takes 1 to 3 for a kind, or -1 when the player folds the one that is shown. The mode is stored
// first so that on_sel_item reads later taps against the same list.
void TranserManager::on_sel_witch(int index) {
    cur_sel_mode = index;
    update_info(index);
}

// Creates the panel if there is none, then replaces its whole content. A selection outside 1 to 3
// leaves the names empty, which is how a folded kind shows no rows.
void TranserManager::update_info(int cur_sel) {
    if (!trasfer_layer) init_show_layer();
    std::vector<std::string> names;
    const std::vector<TransferTarget>* targets = nullptr;
    if (cur_sel == 1) targets = &get_npcs_info_in_one_map(map_id);
    if (cur_sel == 2) targets = &get_monsters_info_in_one_map(map_id);
    if (cur_sel == 3) targets = &get_navigate_points_in_one_map(map_id);
    // Names are copied in target order with none left out, because the row number is all that
    // comes back from a tap.
    if (targets)
        for (const TransferTarget& t : *targets) names.push_back(t.name);
    trasfer_layer->set_show_data(std::move(names), cur_sel, map_id);
    trasfer_layer->refresh_data();
}

// layer_hold keeps the panel alive and trasfer_layer is a plain pointer to the same object, so the
// two must be set and cleared together. The callbacks capture the manager, which therefore has to
// outlive the panel.
void TranserManager::init_show_layer() {
    layer_hold = TrueTransferLayer::create();
    trasfer_layer = static_cast<TrueTransferLayer*>(layer_hold.get());
    trasfer_layer->set_sel_item_callback([this](int index) { on_sel_item(index); });
    trasfer_layer->set_sel_show_witch_callback(this, &TranserManager::on_sel_witch);
    trasfer_layer->set_click_area_callback(this, &TranserManager::on_click_area);
    PushUI(trasfer_layer);
}

// Gates are filed under their source map with their position there, so the panel lists the ways
// out of a map.
void TranserManager::read_navigate_point_info() {
    const DataTable* gates = findDataTable("mydb_mapgate_tbl");
    if (!gates) return;
    for (const auto& [id, row] : gates->rows) {
        navigate_point_info[static_cast<int>(row.integer("SrcMapID"))].push_back(
            {id, static_cast<int>(row.integer("SPointX")), static_cast<int>(row.integer("SPointY")),
             row.text("GateName")});
    }
}

void TranserManager::read_npc_config() {
    const DataTable* npcs = findDataTable("mydb_npcgen_tbl");
    if (!npcs) return;
    for (const auto& [id, row] : npcs->rows) {
        npc_info[static_cast<int>(row.integer("MapID"))].push_back(
            {id, static_cast<int>(row.integer("PointX")), static_cast<int>(row.integer("PointY")),
             row.text("NpcName")});
    }
}

// Fills the list of one map from the monster ids in its MID column, taking each name and position
// from the monster's template.
void TranserManager::read_monster_config(int id) {
    if (monster_info.count(id)) return;
    // Creating the entry marks the map as read. A map without a row or a usable MID keeps an empty
    // list and is not tried again.
    std::vector<TransferTarget>& list = monster_info[id];
    const DataRow* map = tableRow("mydb_mapinfo_tbl", id);
    if (!map) return;
    const std::optional<DataValue> mid = map->value("MID");
    // Only a text MID is taken as a list; a missing or numeric one leaves the map without
    // monsters.
    if (!mid || !std::holds_alternative<std::string>(*mid)) return;
    for (int64_t monster : listedIds(mid)) {
        const DataRow* row = tableRow("wx2_mydb_monster_tbl", monster);
        if (!row) {
            engine::logError(kLogTag, "monster " + std::to_string(monster) + " of map " +
                                          std::to_string(id) + " has no template; not listed");
            // Skipped monsters take no place in the list, so its indexes can differ from positions
            // in MID.
            continue;
        }
        list.push_back({monster, static_cast<int>(row->integer("PointX")),
                        static_cast<int>(row->integer("PointY")), row->text("MonsterName")});
    }
}

// Turns the areas' lists of maps into a lookup from map to area. If two areas list the same map,
// the one visited later wins.
void TranserManager::read_area_maps() {
    const DataTable* areas = findDataTable("mydb_map_area_tbl");
    if (!areas) return;
    for (const auto& [id, row] : areas->rows)
        for (int64_t map : listedIds(row.value("GroupID"))) map_belong_area_infos[static_cast<int>(map)] = static_cast<int>(id);
}

// Creates the manager on first use. The constructor reads the tables at that moment, so they must
// be loaded by then: a table missing at that time leaves its lists empty until reset.
TranserManager& TranserManager::get_instance() {
    // The panel goes with the screens, while the engine it reports to still exists.
    static ReleaseHook hook([] {
        if (instance()) instance()->release_panel();
    });
    if (!instance()) instance() = std::make_unique<TranserManager>();
    return *instance();
}

// Closes the panel before dropping the manager, because the panel's callbacks point to it. Tests
// the pointer directly, since get_instance would create a manager just to discard it.
void TranserManager::reset() {
    if (instance()) instance()->close_transfer_layer();
    instance().reset();
    transferRoleHooks() = TransferRoleHooks();
}

// ---- the panel ----

TrueTransferLayer::TrueTransferLayer() {
    layout_ = LoadUI(kLayout);
    if (!layout_) {
        engine::logError(kLogTag, "layout \"" + std::string(kLayout) + "\" is missing; the panel is empty");
        // The panel stays usable as an empty node: widget returns null without a layout, and the
        // methods below test for that.
        return;
    }
    // Ties a control to onControl with its tag. A missing widget is logged and skipped, so the
    // remaining controls still work.
    auto bind = [this](int tag) {
        auto* w = dynamic_cast<engine::Widget*>(widget(tag));
        if (!w) {
            engine::logError(kLogTag, "widget " + std::to_string(tag) + " is missing");
            return;
        }
        ScreenSlot::bindTap(w, [this, tag] { onControl(tag); }, {.enableTouch = true});
    };
    for (int tag : {kTransferNpcKindTag, kTransferMonsterKindTag, kTransferGateKindTag, kTransferCloseTag,
                    kTransferWorldTabTag, kTransferRegionTabTag, kTransferListUpTag, kTransferListDownTag})
        bind(tag);
    for (const TransferAreaButton& area : kTransferAreas) bind(area.buttonTag);
    for (int tag : {kTransferWorldTabTag, kTransferRegionTabTag})
        if (engine::Node* tab = widget(tag)) tab->setLocalZOrder(3);
    // The layout's list is set up here once; its rows are made anew by change_list_view_content.
    if (auto* list = dynamic_cast<engine::ListView*>(widget(kTransferListTag))) {
        list->setDirection(engine::ScrollDirection::Vertical);
        list->setTouchEnabled(true);
        list->setBounceEnabled(true);
    }
    addChild(layout_.get());
    update_level_need_label();
}

// The timer's callback captures this panel, so it must not outlive it even when close_small_map
// was never called.
TrueTransferLayer::~TrueTransferLayer() {
    if (refresh_entry_) engine::Director::instance().scheduler().unschedule(refresh_entry_);
}

engine::Node* TrueTransferLayer::widget(int tag) const {
    return layout_ ? FindWidByTag(layout_.get(), tag, kLayout) : nullptr;
}

// A lock that has been taken off the panel counts as none.
engine::Node* TrueTransferLayer::lock_of(int area_id) const {
    auto it = locks_.find(area_id);
    return it == locks_.end() || !it->second->getParent() ? nullptr : it->second.get();
}

// Empty for a tag that belongs to no area button; onControl relies on this to ignore other tags.
std::optional<int> TrueTransferLayer::get_area_id_by_tag(int tag) const {
    for (const TransferAreaButton& area : kTransferAreas)
        if (area.buttonTag == tag) return area.areaId;
    return std::nullopt;
}

void TrueTransferLayer::set_show_data(std::vector<std::string> data, int selected_index, int cur_map) {
    show_data = std::move(data);
    // Despite its name this holds the chosen kind (1 to 3, or -1 for none), not a row of the list.
    sel_item_index = selected_index;
    cur_map_id = cur_map;
}

void TrueTransferLayer::set_click_area_callback(TranserManager* owner, void (TranserManager::*fn)(int)) {
    click_area_callback = [owner, fn](int id) { (owner->*fn)(id); };
}

void TrueTransferLayer::set_sel_show_witch_callback(TranserManager* owner, void (TranserManager::*fn)(int)) {
    sel_show_witch_callback = [owner, fn](int kind) { (owner->*fn)(kind); };
}

void TrueTransferLayer::set_sel_item_callback(ItemCallback fn) { sel_item_callback = std::move(fn); }

// The area tips come before on_choose_show_witch because deal_lock may add new locks, which start
// visible; on the region page the later call hides them along with the area buttons.
void TrueTransferLayer::refresh_data() {
    update_three_btn_status();
    update_area_tips();
    on_choose_show_witch(cur_mode);
    change_list_view_content(cur_mode);
}

void TrueTransferLayer::on_belong_map_changed(int new_map_id) {
    cur_map_id = new_map_id;
    refresh_data();
}

// Index 1 is the world page with the areas; any other value is the region page with the small map
// and the targets of one kind.
void TrueTransferLayer::on_choose_show_witch(int index) {
    auto* list = widget(kTransferListTag);
    const bool world = index == 1;
    for (int tag : kKindTags)
        if (engine::Node* kind = widget(tag)) kind->setVisible(!world);
    // Resizes only when the page really changes. A list 200 high becomes 370 on the world page and
    // 200 again on the region page; without the flag each refresh would add another 170.
    if (list && world != is_list_view_extended) {
        const float change = world ? kListGrowth : -kListGrowth;
        const engine::Size size = list->getContentSize();
        // Upwards, into the place of the kind buttons.
        list->setContentSize({size.width, size.height + change});
        is_list_view_extended = world;
    }
    cur_mode = world ? 1 : 2;
    set_show_left_area_map(world);
    // Runs after the resize, since the rows take their width from the list.
    change_list_view_content(cur_mode);
}

// Rebuilds the rows from nothing: areas in mode 1, the names from set_show_data otherwise. Does
// nothing without the list widget.
void TrueTransferLayer::change_list_view_content(int mode) {
    auto* list = dynamic_cast<engine::ListView*>(widget(kTransferListTag));
    if (!list) return;
    list->removeAllItems();
    const float width = list->getContentSize().width;
    auto addRow = [&](const std::string& label, float height, std::function<void()> action) {
        engine::Ref<engine::Button> row = engine::Button::create();
        row->setContentSize({width, height});
        row->setTitleText(label);
        row->setTitleFontSize(20);
        // Taken before the row is added, so the tags count from 0.
        row->setTag(static_cast<int>(list->getItemCount()));
        ScreenSlot::bindTap(row.get(), std::move(action), {.enableTouch = true});
        list->pushBackCustomItem(row.get());
    };
    if (mode == 1) {
        for (const TransferAreaEntry& e : TranserManager::get_instance().get_all_area_can_transfer_info()) {
            const bool broken = e.label.find('\n') != std::string::npos;
            // Copied out of the entry because the tap comes long after this temporary list is
            // gone.
            const int id = e.areaId;
            addRow(e.label, broken ? 2 * kRowHeight : kRowHeight, [this, id] {
                if (click_area_callback) click_area_callback(id);
            });
        }
    } else {
        for (size_t i = 0; i < show_data.size(); ++i) {
            const int index = static_cast<int>(i);
            addRow(show_data[i], kRowHeight, [this, index] {
                if (sel_item_callback) sel_item_callback(index);
            });
        }
    }
    list->refreshView();
    const bool fits = kRowHeight * static_cast<float>(show_data.size()) <= list->getContentSize().height;
    for (int tag : {kTransferListUpTag, kTransferListDownTag}) {
        auto* button = dynamic_cast<engine::Widget*>(widget(tag));
        if (!button) continue;
        if (fits) {
            FUN_Shader_HD(button);
        } else {
            FUN_Shader_Close(button);
        }
        button->setTouchEnabled(!fits);
    }
}

// Null when there is no picture for the map; the file is tested first so that a map without one is
// an expected case for the caller.
engine::Ref<engine::Sprite> TrueTransferLayer::create_small_map(int map_id) const {
    const std::string path = "res/img/map/" + std::to_string(map_id) + ".png";
    if (!engine::files().exists(path)) return nullptr;
    return getSprite(path);
}

// Detaches the nodes before dropping the references; clearing alone would leave them on the panel,
// where their parent still holds them.
void TrueTransferLayer::clearMarkers(std::vector<engine::Ref<engine::Node>>& markers) {
    for (auto& m : markers) m->removeFromParent();
    markers.clear();
}

// Can be called with nothing shown. The entry is set to 0 after unscheduling, which lets
// update_small_map start a new timer and keeps the destructor from stopping an old one twice.
void TrueTransferLayer::close_small_map() {
    clearMarkers(npc_markers_);
    clearMarkers(monster_markers_);
    clearMarkers(gate_markers_);
    if (refresh_entry_) engine::Director::instance().scheduler().unschedule(refresh_entry_);
    refresh_entry_ = 0;
    if (my_marker_) my_marker_->removeFromParent();
    my_marker_ = nullptr;
    if (small_map_) small_map_->removeFromParent();
    small_map_ = nullptr;
}

// Builds the picture if there is none, then places the markers and starts the timer. The picture
// is kept until close_small_map, so repeated calls only renew the markers.
void TrueTransferLayer::update_small_map() {
    engine::Node* back = widget(kTransferMainBackTag);
    if (!back) return;
    if (!small_map_) {
        small_map_ = create_small_map(cur_map_id);
        if (!small_map_) {
            engine::logWarn(kLogTag, "map " + std::to_string(cur_map_id) + " has no small-map picture");
            return;
        }
        small_map_->setAnchorPoint({0, 0});
        if (engine::Node* left = widget(kTransferLeftAreaTag)) small_map_->setPosition(left->getPosition());
        back->addChild(small_map_.get(), 2);
    }
    // The position itself is not used; the call tests whether the map's reference points allow a
    // conversion. If not, the picture stays without markers.
    if (!find_the_pos_in_small_map(cur_map_id, 0, 0)) {
        engine::logError(kLogTag, "map " + std::to_string(cur_map_id) +
                                      " has no two distinct reference points; no markers");
        return;
    }
    update_transfer_point_pos();
    show_all_npc_pos();
    show_all_monster_pos();
    show_and_update_my_pos();
    // One timer is enough, and this runs on each refresh of the region page; without the test
    // every refresh would add another. It renews the role's marker once a second.
    if (!refresh_entry_) {
        refresh_entry_ = engine::Director::instance().scheduler().schedule(
            [this](float) { show_and_update_my_pos(); }, 1.0f);
    }
}

// Converts a world position to a place on the small map from two points known in both. For
// BigMapPoint "0-0|6400-3200" and SmallMapPoint "10-20|110-70", x spans more, so the scale is 6400
// / 100 = 64 and (3200, 1600) becomes (3200 / 64 + 10, 1600 / 64 + 20) = (60, 45).
std::optional<engine::Vec2> TrueTransferLayer::find_the_pos_in_small_map(int map_id, double x, double y) const {
    const DataRow* map = tableRow("mydb_mapinfo_tbl", map_id);
    if (!map) return std::nullopt;
    const auto small = referencePoints(*map, "SmallMapPoint");
    const auto big = referencePoints(*map, "BigMapPoint");
    if (!small || !big) return std::nullopt;
    const auto [s1, s2] = *small;
    const auto [b1, b2] = *big;
    const double byWorld = b2.y - b1.y, bxWorld = b2.x - b1.x;
    // One axis sets the scale for both, the one with the larger world difference; the other axis
    // of the small points serves only as an offset.
    const double span = byWorld > bxWorld ? s2.y - s1.y : s2.x - s1.x;
    const double world = byWorld > bxWorld ? byWorld : bxWorld;
    // Reference points that coincide on the chosen axis would give a zero scale or a division by
    // zero.
    if (span == 0 || world == 0) return std::nullopt;
    const double scale = world / span;
    return engine::Vec2{static_cast<float>((x - b1.x) / scale + s1.x),
                        static_cast<float>((y - b1.y) / scale + s1.y)};
}

void TrueTransferLayer::placeMarkers(std::vector<engine::Ref<engine::Node>>& markers,
                                     const std::vector<TransferTarget>& targets, const char* picture) {
    // Clears before the test for a picture, so old markers go even when no new ones can be placed.
    clearMarkers(markers);
    if (!small_map_) return;
    for (const TransferTarget& t : targets) {
        // Table positions are in cells of 64 world units: cell 50 becomes 3200, the unit
        // find_the_pos_in_small_map expects.
        const auto at = find_the_pos_in_small_map(cur_map_id, t.x * 64.0, t.y * 64.0);
        if (!at) continue;
        engine::Ref<engine::Node> marker = labelled(picture, t.name);
        marker->setPosition(*at);
        small_map_->addChild(marker.get());
        markers.push_back(marker);
    }
}

void TrueTransferLayer::update_transfer_point_pos() {
    placeMarkers(gate_markers_, TranserManager::get_instance().get_navigate_points_in_one_map(cur_map_id),
                 kGateMarker);
}

void TrueTransferLayer::show_all_npc_pos() {
    placeMarkers(npc_markers_, TranserManager::get_instance().get_npcs_info_in_one_map(cur_map_id), kNpcMarker);
}

void TrueTransferLayer::show_all_monster_pos() {
    placeMarkers(monster_markers_, TranserManager::get_instance().get_monsters_info_in_one_map(cur_map_id),
                 kMonsterMarker);
}

// Removes the marker and makes a new one instead of moving it, so when the role or the picture is
// gone no old marker stays behind.
void TrueTransferLayer::show_and_update_my_pos() {
    if (my_marker_) my_marker_->removeFromParent();
    my_marker_ = nullptr;
    const Actor_Data* role = Player_GetPlayers();
    if (!small_map_ || !role) return;
    // The main role at rest stands on the centre of its cell.
    const auto at = find_the_pos_in_small_map(cur_map_id, role->PointPos->x, role->PointPos->y);
    if (!at) return;
    my_marker_ = labelled(kPlayerMarker, "我");
    my_marker_->setPosition(*at);
    small_map_->addChild(my_marker_.get());
}

// Switches between the area picture and the small map, which share the same place. The region side
// also creates the small map and its timer, so hiding the areas does more than change visibility.
void TrueTransferLayer::set_show_left_area_map(bool isShow) {
    if (engine::Node* left = widget(kTransferLeftAreaTag)) left->setVisible(isShow);
    for (const TransferAreaButton& area : kTransferAreas) {
        for (int tag : {area.buttonTag, area.needTag})
            if (engine::Node* w = widget(tag)) w->setVisible(isShow);
        // The locks are children of the background and not of the buttons, so hiding a button
        // doesn't hide its lock.
        if (auto it = locks_.find(area.areaId); it != locks_.end()) it->second->setVisible(isShow);
    }
    if (area_mark_) area_mark_->setVisible(isShow);
    if (isShow) {
        close_small_map();
    } else {
        update_small_map();
    }
}

void TrueTransferLayer::update_level_need_label() {
    for (const TransferAreaButton& area : kTransferAreas) {
        engine::Node* label = widget(area.needTag);
        const DataRow* row = tableRow("mydb_map_area_tbl", area.areaId);
        if (!label) continue;
        if (!row) {
            engine::logError(kLogTag, "area " + std::to_string(area.areaId) + " has no row; no level shown");
            continue;
        }
        // The number comes from Level, a different column from the OpenLevel that deal_lock and
        // on_click_area test.
        frameServices().richText(label, kNeedMarkup + std::to_string(row->integer("Level")), "居中", 125);
    }
}

void TrueTransferLayer::update_area_tips() {
    if (engine::Node* name = widget(kTransferMapNameTag)) {
        const DataRow* map = tableRow("mydb_mapinfo_tbl", cur_map_id);
        // A map without a row gets the bare markup, which replaces the previous map's name.
        frameServices().richText(name, std::string(kNeedMarkup) + (map ? map->text("MapName") : ""), "居中", 125);
    }
    update_cur_belong_map_indicator();
    const int level = static_cast<int>(mainRoleLevel());
    for (const TransferAreaButton& area : kTransferAreas) deal_lock(area.areaId, level);
}

// Puts the animated mark on the button of the area that holds the current map. The old mark goes
// first, so a map without an area or a button ends up with none.
void TrueTransferLayer::update_cur_belong_map_indicator() {
    // On the region page the mark is hidden, so it is left as it is.
    if (cur_mode != 1) return;
    if (area_mark_) area_mark_->removeFromParent();
    area_mark_ = nullptr;
    const std::optional<int> area = TranserManager::get_instance().find_belong_area(cur_map_id);
    const TransferAreaButton* button = nullptr;
    for (const TransferAreaButton& a : kTransferAreas)
        if (area && a.areaId == *area) button = &a;
    engine::Node* back = widget(kTransferMainBackTag);
    engine::Node* target = button ? widget(button->buttonTag) : nullptr;
    if (!back || !target) return;
    area_mark_ = loadAnimation_Plus_s(kAreaMark, 0.5, 0.5, -1, {}, AnimationOwner(kLayout));
    if (!area_mark_) return;
    const engine::Size size = target->getContentSize();
    // Halves are cut to whole units: a button 75 wide and 41 high gives offsets of 37 and 20 + 50
    // = 70.
    area_mark_->setPosition(target->getPositionX() + static_cast<float>(static_cast<int>(size.width / 2)),
                            target->getPositionY() + static_cast<float>(static_cast<int>(size.height / 2) + 50));
    back->addChild(area_mark_.get(), 100);
}

// Gives the three kind buttons their signs: minus on the kind that is shown, plus on the others.
// The signs are made anew, so the previous ones are removed first or they would pile up.
void TrueTransferLayer::update_three_btn_status() {
    clearMarkers(kind_signs_);
    const engine::Node* npcButton = widget(kTransferNpcKindTag);
    // The height of the NPC button serves for all three; at 40 the signs sit at 25.
    const float y = npcButton ? npcButton->getContentSize().height / 2 + 5 : 0;
    for (int i = 0; i < 3; ++i) {
        engine::Node* button = widget(kKindTags[i]);
        if (!button) continue;
        const bool shown = sel_item_index == i + 1;
        engine::Ref<engine::Sprite> sign = engine::Sprite::create();
        sign->setTexture(shown ? kKindShown : kKindOpen);
        sign->setName(shown ? "-" : "+");
        sign->setPosition(15, y);
        button->addChild(sign.get());
        kind_signs_.push_back(sign);
        // With nothing chosen the three buttons are treated like the shown one; otherwise the two
        // that are not shown get the other shader.
        if (shown || sel_item_index == -1) {
            FUN_Shader_Close(button);
        } else {
            FUN_Shader_HD(button);
        }
    }
}

// Brings one area's lock into line with the role's level, adding or removing it as needed. An area
// without a row counts as locked.
void TrueTransferLayer::deal_lock(int area_id, int level) {
    const DataRow* row = tableRow("mydb_map_area_tbl", area_id);
    const bool open = row && level >= row->integer("OpenLevel");
    auto it = locks_.find(area_id);
    if (open) {
        if (it != locks_.end()) {
            it->second->removeFromParent();
            locks_.erase(it);
        }
        return;
    }
    engine::Node* back = widget(kTransferMainBackTag);
    engine::Node* button = nullptr;
    for (const TransferAreaButton& a : kTransferAreas)
        if (a.areaId == area_id) button = widget(a.buttonTag);
    if (!back || !button) return;
    // An existing lock is reused, and only its position is set again below.
    if (it == locks_.end()) {
        engine::Ref<engine::Sprite> lock = engine::Sprite::create();
        lock->setTexture(kLockPicture);
        back->addChild(lock.get(), 100);
        it = locks_.emplace(area_id, lock).first;
    }
    const engine::Size size = button->getContentSize();
    it->second->setPosition(button->getPositionX() + static_cast<float>(static_cast<int>(size.width / 2)),
                            button->getPositionY() + static_cast<float>(static_cast<int>(size.height / 2)));
}

void TrueTransferLayer::onControl(int tag) {
    for (int i = 0; i < 3; ++i) {
        if (tag != kKindTags[i]) continue;
        // Tapping the shown kind folds it: with 2 shown, a tap on the second button sends -1 and
        // the next tap sends 2 again.
        const int kind = sel_item_index == i + 1 ? -1 : i + 1;
        if (sel_show_witch_callback) sel_show_witch_callback(kind);
        return;
    }
    switch (tag) {
    case kTransferCloseTag:
        close_small_map();
        // The panel may be destroyed by this call, so nothing of it is used before the return.
        TranserManager::get_instance().close_transfer_layer();
        return;
    case kTransferWorldTabTag: on_choose_show_witch(1); return;
    case kTransferRegionTabTag: on_choose_show_witch(2); return;
    case kTransferListUpTag:
    case kTransferListDownTag: return;
    default: break;
    }
    // What is left are the area buttons; the manager checks stun and level before it sends
    // anything.
    if (auto area = get_area_id_by_tag(tag); area && click_area_callback) click_area_callback(*area);
}

}  // namespace client
