// The area teleport dialog (layout "副本面板"): a world view listing the map areas with their
// opening levels, five area buttons with their levels, locks and a mark on the current area,
// and a region view with a small map of the current map, markers for its NPCs, monsters,
// gates and the player, and a list of one of the three kinds. A chosen area is flown to; a
// chosen target is flown to from the map's VIP level and walked to below it. The dialog
// sends the fly request 2-63 and binds nothing: the world's fly reply handler answers it.
// Nothing in the client opens it; it is reached through TranserManager::get_instance().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"
#include "engine/node/Sprite.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace client {

inline constexpr int kTransferMainBackTag = 25745;
inline constexpr int kTransferLeftAreaTag = 10249;
inline constexpr int kTransferListTag = 3023;
inline constexpr int kTransferListUpTag = 54090;
inline constexpr int kTransferListDownTag = 12382;
inline constexpr int kTransferNpcKindTag = 52481;
inline constexpr int kTransferMonsterKindTag = 63950;
inline constexpr int kTransferGateKindTag = 61753;
inline constexpr int kTransferCloseTag = 43259;
inline constexpr int kTransferWorldTabTag = 15261;
inline constexpr int kTransferRegionTabTag = 25207;
inline constexpr int kTransferMapNameTag = 17705;

// One of the five area buttons of the world view.
struct TransferAreaButton {
    int areaId;
    int buttonTag;
    int needTag;
};
inline constexpr TransferAreaButton kTransferAreas[] = {{101, 50810, 38439},
                                                        {102, 19538, 4842},
                                                        {103, 52382, 31442},
                                                        {104, 58344, 51615},
                                                        {105, 25949, 15245}};

// The fly kinds of 2-63: the schema names no monster kind, the first free one serves.
inline constexpr int kFlyToGate = 0;
inline constexpr int kFlyToNpc = 1;
inline constexpr int kFlyToMonster = 3;
inline constexpr int kFlyToArea = 4;

// What the dialog asks of the main role: its stun and VIP level, read from its record (0 without
// a main role); tests may set their own.
struct TransferRoleHooks {
    std::function<int()> stun = mainRoleStun;
    std::function<int()> vipLevel = mainRoleVipLevel;
    static int mainRoleStun();
    static int mainRoleVipLevel();
};
TransferRoleHooks& transferRoleHooks();

// A listed NPC, monster or gate: its key in its own table (the id a flight sends), its cell
// and its name.
struct TransferTarget {
    int64_t unique_key = 0;
    int x = 0;
    int y = 0;
    std::string name;
};

// An entry of the world view's list.
struct TransferAreaEntry {
    int areaId = 0;
    int openLevel = 0;
    std::string label;
};

class TrueTransferLayer;

class TranserManager {
public:
    TranserManager();
    TranserManager(const TranserManager&) = delete;
    TranserManager& operator=(const TranserManager&) = delete;

    void open_dialog(int cur_map_id);
    void on_belong_map_changed(int new_map_id);
    int get_cur_map_id() const;
    std::vector<TransferAreaEntry> get_all_area_can_transfer_info() const;
    std::optional<int> find_belong_area(int map_id) const;
    const std::vector<TransferTarget>& get_npcs_info_in_one_map(int map_id) const;
    const std::vector<TransferTarget>& get_monsters_info_in_one_map(int map_id) const;
    const std::vector<TransferTarget>& get_navigate_points_in_one_map(int map_id) const;
    void on_click_area(int area_id);
    void close_transfer_layer();
    void on_sel_item(int index);
    void on_sel_witch(int index);
    void update_info(int cur_sel);
    void init_show_layer();
    void read_navigate_point_info();
    void read_npc_config();
    void read_monster_config(int map_id);
    void read_area_maps();

    static TranserManager& get_instance();
    // The manager of the run forgotten, its panel let go (a fresh run, tests).
    static void reset();

    // Lets go of the panel without calling it (the frame's reset, the program's exit).
    void release_panel() {
        trasfer_layer = nullptr;
        layer_hold = nullptr;
    }

    TrueTransferLayer* panel() const { return trasfer_layer; }
    int selected_kind() const { return cur_sel_mode; }

private:
    std::map<int, std::vector<TransferTarget>> npc_info;
    std::map<int, std::vector<TransferTarget>> monster_info;
    std::map<int, std::vector<TransferTarget>> navigate_point_info;
    std::map<int, int> map_belong_area_infos;
    int cur_sel_mode = 1;
    TrueTransferLayer* trasfer_layer = nullptr;
    engine::Ref<engine::Node> layer_hold;
    int map_id = 0;
};

class TrueTransferLayer : public engine::Node {
public:
    using ItemCallback = std::function<void(int index)>;
    using KindCallback = std::function<void(int kind)>;
    using AreaCallback = std::function<void(int areaId)>;

    TrueTransferLayer();
    ~TrueTransferLayer() override;
    static engine::Ref<TrueTransferLayer> create() { return engine::make<TrueTransferLayer>(); }

    std::optional<int> get_area_id_by_tag(int tag) const;
    void set_show_data(std::vector<std::string> data, int selected_index, int cur_map);
    void set_click_area_callback(TranserManager* owner, void (TranserManager::*fn)(int));
    void set_sel_show_witch_callback(TranserManager* owner, void (TranserManager::*fn)(int));
    void set_sel_item_callback(ItemCallback fn);
    void refresh_data();
    void on_belong_map_changed(int new_map_id);
    void on_choose_show_witch(int index);
    void change_list_view_content(int mode);
    engine::Ref<engine::Sprite> create_small_map(int map_id) const;
    void close_small_map();
    void update_small_map();
    std::optional<engine::Vec2> find_the_pos_in_small_map(int map_id, double x, double y) const;
    void update_transfer_point_pos();
    void show_all_npc_pos();
    void show_all_monster_pos();
    void show_and_update_my_pos();
    void set_show_left_area_map(bool isShow);
    void update_level_need_label();
    void update_area_tips();
    void update_cur_belong_map_indicator();
    void update_three_btn_status();
    void deal_lock(int area_id, int level);

    // For tests and the close path.
    engine::Node* widget(int tag) const;
    int mode() const { return cur_mode; }
    engine::Node* small_map() const { return small_map_.get(); }
    engine::Node* player_marker() const { return my_marker_.get(); }
    size_t marker_count() const {
        return npc_markers_.size() + monster_markers_.size() + gate_markers_.size();
    }
    engine::Node* area_mark() const { return area_mark_.get(); }
    engine::Node* lock_of(int area_id) const;

    const char* typeName() const override { return "TrueTransferLayer"; }

private:
    void onControl(int tag);
    void clearMarkers(std::vector<engine::Ref<engine::Node>>& markers);
    void placeMarkers(std::vector<engine::Ref<engine::Node>>& markers,
                      const std::vector<TransferTarget>& targets, const char* picture);

    engine::Ref<engine::Node> layout_;
    ItemCallback sel_item_callback;
    KindCallback sel_show_witch_callback;
    AreaCallback click_area_callback;
    std::vector<std::string> show_data;
    int sel_item_index = 1;
    int cur_map_id = 0;
    int cur_mode = 1;
    bool is_list_view_extended = false;
    engine::Ref<engine::Sprite> small_map_;
    engine::Ref<engine::Node> my_marker_;
    uint64_t refresh_entry_ = 0;
    std::vector<engine::Ref<engine::Node>> npc_markers_;
    std::vector<engine::Ref<engine::Node>> monster_markers_;
    std::vector<engine::Ref<engine::Node>> gate_markers_;
    std::vector<engine::Ref<engine::Node>> kind_signs_;
    engine::Ref<engine::Node> area_mark_;
    std::map<int, engine::Ref<engine::Node>> locks_;
};

}  // namespace client
