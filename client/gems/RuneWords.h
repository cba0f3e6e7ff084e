// The rune words: a fixed sequence of named sets of up to six runes (mydb_RunnedDB_tbl in row
// order) that the player fills one after another. The server keeps the current rune word and
// what its holes hold (2-35) and activates it on its own; the client shows the state, sums the
// bonuses (mydb_RunnedAttr_tbl) and sends inlays (2-36), composes (4-106) and purchases (4-65
// through the common shop manager).
//
// RuneWordsManager is the model and controller: the screens (the rune page with its word list,
// attribute panel, rune info and compose panels, the rune shop with its purchase dialog and the
// rune bag grid) draw what it hands them and call its operations. Nothing in the client opens
// the page; RuneWordsManager::get_instance().on_sel_rune_words(n) does. The manager's creation
// binds 2-35 and 2-37 and reads the two rune tables. Its feedback goes through the disabled
// g_push_msg_by_id, so none of its messages shows.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace netData {
class stUpdateRunned;
class stAddInRunnedRet;
}  // namespace netData

namespace client {

class MSG;
struct RuneWordsInfo;
class RunesWordsLayer;
class RuneShopLayer;

inline constexpr const char* kRuneWordsTable = "mydb_RunnedDB_tbl";
inline constexpr const char* kRuneAttrTable = "mydb_RunnedAttr_tbl";
inline constexpr int kRuneItemKind = 218;
inline constexpr int64_t kRuneTemplateBase = 2180000;
inline constexpr int kRuneHoles = 6;
inline constexpr int kRuneShopGoods = 10;
inline constexpr int64_t kRuneGoodsKeyBase = 10000;

// The manager's messages (g_push_msg_by_id: nothing shows).
inline constexpr int kRuneNotReachedMsg = 200019;
inline constexpr int kRuneNotNeededMsg = 200020;
inline constexpr int kRuneMissingMsg = 200022;
inline constexpr int kRuneAlreadyInMsg = 200023;
inline constexpr int kRuneNothingToInlayMsg = 200024;
inline constexpr int kRuneNoRecipeMsg = 200025;
inline constexpr int kRuneTooFewMsg = 200026;
inline constexpr int kRuneInlaidMsg = 200028;
inline constexpr int kRuneWordActivatedMsg = 200029;
inline constexpr int kRuneTooPoorMsg = 200056;

// The page marks of a rune word.
inline constexpr int kRuneMarkActivated = 1;
inline constexpr int kRuneMarkCurrent = 2;
inline constexpr int kRuneMarkLocked = 3;

// One hole of the viewed rune word.
struct RuneHoleInfo {
    bool is_open = false;
    int64_t equip_item_id = 0;  // the rune the hole needs; 0 for a closed hole
    bool is_equiped = false;
    bool can_equip = false;
};

// A list of rich-text lines; {"-1"} means nothing to show.
using RuneAttrLines = std::vector<std::string>;
// Attribute name -> summed value; only non-zero values.
using RuneAttrSet = std::map<std::string, double>;

class RuneWordsManager {
public:
    // The one manager, made (binding 2-35 and 2-37, reading the rune tables) at the first call.
    static RuneWordsManager& get_instance();
    // The manager if it exists, else null.
    static RuneWordsManager* existing();
    // The screens closed, 2-35 and 2-37 unbound, the manager gone (the frame's reset).
    static void reset();

    void on_sel_rune_words(int64_t index);
    void update_whole_rune_words();
    // Rebuilds the hole records and hands them to the open page without animation. Nothing in
    // the client calls it; kept as the page's refresh of its holes alone.
    void update_rune_hole_info();
    void read_rune_hole_info();
    int64_t get_rune_currency() const;
    void update_rune_shop_layer_with_no_create();
    void update_rune_bag_layer();
    std::optional<int64_t> get_cur_active_runewords_pos() const;
    RuneAttrSet collect_attr(int64_t id) const;
    RuneAttrSet cal_one_runewords_attrs(int64_t position) const;
    RuneAttrSet cal_rune_words_already_equiped_rune_attrs(int64_t position) const;
    void update_rune_attr_info();
    RuneAttrLines cal_all_already_actived_attrs() const;
    void create_rune_words_layer();
    void on_click_rune_hole(int index);
    void unlock_confirm_buy_dlg();
    void show_rune_info_introduce_normal(int64_t item_id);
    void on_choose_one_key_equip_rune();
    void on_click_switch_rune_words_btn(int direction);
    void on_click_bag_item(int index);
    void on_click_btn_rune_info_close();
    void on_click_btn_rune_info_equip(int64_t item_id);
    void on_click_compound_rune(int64_t item_id);
    void on_click_compound_once(int64_t item_id);
    // Refreshes the open compose panel. Nothing in the client calls it; kept as the panel's
    // refresh after a compose reply.
    void update_compound_layer();
    void on_click_compound_all(int64_t item_id);
    void on_click_close_compound_layer();
    void on_click_close_layer();
    void on_click_close_shop();
    void on_click_rune_shop();
    void deal_stUpdateRunned(const netData::stUpdateRunned& msg);
    void deal_stAddInRunnedRet(const netData::stAddInRunnedRet& msg);

    // The number of rune words (rows of mydb_RunnedDB_tbl) and the name of one; empty for a
    // position without a row.
    int64_t rune_words_count() const { return static_cast<int64_t>(words_.size()); }
    std::string rune_words_name(int64_t position) const;
    // The display name of an attribute name; empty for an unknown one.
    std::string display_name(const std::string& attr) const;

    int64_t cur_sel_index = 1;
    std::vector<RuneHoleInfo> cur_sel_rune_holes_info;
    std::vector<int64_t> cur_bag_show_items;  // cell n (from 1) at index n - 1
    std::vector<std::string> attr_types;
    std::map<std::string, std::string> attr_chinese_type;
    std::unique_ptr<RunesWordsLayer> rune_words_layer;
    std::unique_ptr<RuneShopLayer> runes_shop_layer;

private:
    RuneWordsManager();
    ~RuneWordsManager();
    struct Word {
        std::string name;
        std::array<int64_t, kRuneHoles> need{};
    };
    void loadTables();
    // The row of a position; a missing one counts as six closed holes and no name (logged once).
    const Word& wordAt(int64_t position) const;
    RuneAttrLines lines(const RuneAttrSet& set, const std::string& valueRun, bool placeholder) const;
    std::vector<Word> words_;
    mutable std::vector<int64_t> loggedMissing_;
};

// The display name of an attribute name, through the manager (made if needed). Nothing in the
// client calls it.
std::string g_attr_english_to_chinesse(const std::string& attr_name);

// The main role's rune state, or null before the first 2-35 (or without a main role).
const RuneWordsInfo* mainRoleRuneWords();

// The registered modules' state resets.
void resetRuneWords();

}  // namespace client
