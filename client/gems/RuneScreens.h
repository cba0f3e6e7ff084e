// The rune screens: the rune page (RunesWordsLayer) with its four companions (the rune word
// list, the attribute panel, the rune info panel and the compose panel), the rune shop
// (RuneShopLayer) with its purchase dialog (BuyRuneConfirmDlg), and the scrolling grid the page
// shows the rune bag in (BagViewShower). They draw what RuneWordsManager hands them and send
// every tap to it. Each screen stands on a screen slot of its own; one of each is open at a time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/gems/RuneWords.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace client {

inline constexpr const char* kRunePageLayout = "符文之语";
inline constexpr const char* kRuneInfoLayout = "符文属性面板";
inline constexpr const char* kRuneInfoLayout2 = "符文属性面板02";
inline constexpr const char* kRuneCompoundLayout = "符文属性合成面板";
inline constexpr const char* kRuneShopLayout = "符文商店";
inline constexpr const char* kRuneBuyLayout = "符文购买确认框";
inline constexpr const char* kRuneCellLayout = "背包格子";
inline constexpr const char* kRuneImages = "res/UIEditor/varkanshouyou/fuwenzhiyu/";

// "符文之语".
inline constexpr int kRunePageCloseTag = 96003;
inline constexpr int kRunePageShopTag = 96004;
inline constexpr int kRunePageTitleTag = 96005;
inline constexpr int kRunePageTitleLabelTag = 96006;
inline constexpr int kRunePageHolesTag = 96010;  // the parent of the six hole buttons
inline constexpr int kRunePageHoleTag = 96011;   // hole n: 96010 + n
inline constexpr int kRunePageBagTag = 96020;
inline constexpr int kRunePageBagCountTag = 96021;
inline constexpr int kRunePageOneKeyTag = 96022;
inline constexpr int kRunePageAttrTag = 96023;
inline constexpr int kRunePageActivatedTag = 96024;
inline constexpr int kRunePageCurrentTag = 96025;
inline constexpr int kRunePageLockedTag = 96026;
inline constexpr int kRunePagePrevTag = 96027;
inline constexpr int kRunePageNextTag = 96028;
// Children of the holes' parent: the activation animation (45) and hole n's inlay (45 + n).
inline constexpr int kRuneActivateAnimTag = 45;
// The hint shake of the next switch.
inline constexpr int kRuneNextHintAction = 121;

// "符文属性面板" and "符文属性面板02".
inline constexpr int kRuneInfoBackTag = 96102;
inline constexpr int kRuneInfoIconTag = 96103;
inline constexpr int kRuneInfoNameTag = 96104;
inline constexpr int kRuneInfoDescTag = 96105;
inline constexpr int kRuneInfoCloseTag = 96106;
inline constexpr int kRuneInfoInlayTag = 96107;
inline constexpr int kRuneInfoComposeTag = 96108;

// "符文属性合成面板".
inline constexpr int kRuneComposeSourceTag = 96203;
inline constexpr int kRuneComposeResultTag = 96204;
inline constexpr int kRuneComposeSourceNameTag = 96205;
inline constexpr int kRuneComposeResultNameTag = 96206;
inline constexpr int kRuneComposeSourceDescTag = 96207;
inline constexpr int kRuneComposeResultDescTag = 96208;
inline constexpr int kRuneComposeCloseTag = 96209;
inline constexpr int kRuneComposeOnceTag = 96210;
inline constexpr int kRuneComposeAllTag = 96211;

// "符文商店": goods backgrounds 96310 + i; buttons "NewBtn" + (24 + i) with their price
// labels "NewLAB" + (40 + i).
inline constexpr int kRuneShopCloseTag = 96303;
inline constexpr int kRuneShopCurrencyTag = 96304;
inline constexpr int kRuneShopGoodsTag = 96310;

// "符文购买确认框".
inline constexpr int kRuneBuyPanelTag = 96402;
inline constexpr int kRuneBuyCancelTag = 96403;
inline constexpr int kRuneBuyConfirmTag = 96404;
inline constexpr int kRuneBuyMinusTag = 96405;
inline constexpr int kRuneBuyPlusTag = 96406;
inline constexpr int kRuneBuyCountTag = 96407;
inline constexpr int kRuneBuyTotalTag = 96408;
inline constexpr int kRuneBuyTextTag = 96409;

// The largest count one purchase carries (the 4-65 count field).
inline constexpr int64_t kRuneBuyMaxCount = 2147483647;
// How long a confirmed purchase waits for its reply before the dialog unlocks (a setting).
double& runePurchaseReplyTimeout();

// The grid of item cells over a placeholder widget: background cells of "背包格子" for
// ⌊100 ÷ per row⌋ rows and the items laid out cell by cell in a bouncing scroll view.
class BagViewShower {
public:
    using ClickCallback = std::function<void(int cell)>;
    BagViewShower();
    ~BagViewShower();
    void update_bag(engine::Widget* host, std::vector<engine::Ref<engine::Node>> items, int count_in_row,
                    float item_width, float item_height, ClickCallback click_item_callback);
    void add_one_item(engine::Node* item);
    void adjust_position();
    // Removes cell index (from 1) and lays out again. Nothing in the client calls it; kept for
    // a grid that drops one item without a refill.
    void removeItem(int index);

    ClickCallback click_item_callback;
    std::vector<engine::Ref<engine::Node>> all_items;
    std::map<int, engine::Ref<engine::Node>> all_backgrounds;
    engine::Widget* origin_list_view = nullptr;
    engine::Ref<engine::ScrollView> the_scroll_view;
    int count_in_row = 1;
    float item_width = 0, item_height = 0;
};

// The rune word list: a 240 x 400 list of the rune words up to one past the current one.
class RuneWordsListLayer {
public:
    RuneWordsListLayer();
    ~RuneWordsListLayer();
    void set_data(std::vector<std::string> names, int64_t viewed_position);
    engine::Size get_size() const { return {240, 400}; }
    void update();
    void on_click_list_item(int64_t position);
    engine::Node* node() const { return layer_.get(); }

private:
    engine::Ref<engine::Node> layer_;
    engine::Ref<engine::Node> list_;
    std::vector<std::string> names_;
    int64_t viewed_ = 0;
};

// The three sections of attribute lines over the page's attribute area.
class RuneAttrAddedInfoLayer {
public:
    ~RuneAttrAddedInfoLayer();
    void set_host_list_view(engine::Widget* view) { host_ = view; }
    void set_rune_words_info(RuneAttrLines lines) { words_ = std::move(lines); }
    void set_rune_info(RuneAttrLines lines) { runes_ = std::move(lines); }
    void set_already_has_info(std::optional<RuneAttrLines> lines) { totals_ = std::move(lines); }
    void update();
    void clear_the_info();
    engine::ScrollView* view() const { return view_.get(); }

private:
    float create_labels(engine::Node* content, const char* title, const RuneAttrLines& lines, float top);
    engine::Widget* host_ = nullptr;
    RuneAttrLines words_, runes_;
    std::optional<RuneAttrLines> totals_;
    engine::Ref<engine::ScrollView> view_;
};

// The rune info panel: kind 1 with its close button, any other kind also inlay and compose.
class RuneInfoIntroduceLayer {
public:
    static std::unique_ptr<RuneInfoIntroduceLayer> create_with_type(int kind);
    ~RuneInfoIntroduceLayer();
    void set_info(int64_t template_id);
    void on_click_btn(int tag);
    engine::Node* panel() const { return panel_.get(); }
    int kind() const { return kind_; }
    int64_t template_id() const { return template_; }

private:
    RuneInfoIntroduceLayer() = default;
    int kind_ = 1;
    int64_t template_ = 0;
    engine::Ref<engine::Node> panel_;
};

// The compose panel of one source rune.
class RuneCompoundLayer {
public:
    RuneCompoundLayer();
    ~RuneCompoundLayer();
    void set_left_item(int64_t template_id);
    void on_click_btn(int tag);
    engine::Node* root() const;
    int64_t left_item_id = 0;
};

class RunesWordsLayer {
public:
    RunesWordsLayer();
    ~RunesWordsLayer();
    engine::Node* root() const;
    void set_whole_rune_words_show_info(const std::string& name, int mark, bool can_switch_to_left,
                                        bool can_switch_to_right);
    void clean_up();
    void do_can_operate_next_tip();
    void remove_added_animations();
    void set_rune_words_active_tips(int mark);
    void set_6_runes_info(const std::vector<RuneHoleInfo>& holes, bool animate);
    void play_all_actived_anim();
    void set_left_attr_info(RuneAttrLines rune_words, RuneAttrLines runes, std::optional<RuneAttrLines> totals);
    void show_rune_info_introduce(int kind, int64_t template_id);
    // 0 opened or refreshed, -1 no recipe, -2 too few in the bag; nothing when there is no
    // template and no open panel.
    std::optional<int> show_rune_compound_layer(std::optional<int64_t> template_id);
    void close_rune_compound_layer();
    void close_rune_info_indroduce_layer();
    void close_rune_words_list();
    void update_rune_bag_layer(std::vector<engine::Ref<engine::Node>> cells);
    void update_one_rune_info(int hole, const RuneHoleInfo* record);
    void on_click_on_key_equip();
    void on_click_rune_words_btn();
    void clear_6_runes_info();
    void on_click_rune_hole(int hole);

    std::vector<RuneHoleInfo> runes_infos;
    std::unique_ptr<BagViewShower> bag_view_shower;
    std::unique_ptr<RuneWordsListLayer> list_view_rune_words;
    std::unique_ptr<RuneInfoIntroduceLayer> rune_info_introduce_layer;
    std::unique_ptr<RuneCompoundLayer> rune_compound_layer;
    std::unique_ptr<RuneAttrAddedInfoLayer> scroll_view_rune_attr;
    float right_btn_origin_pos_x = 0;
};

// The purchase dialog: a count from 1, its total and a lock while the purchase is on its way.
class BuyRuneConfirmDlg {
public:
    BuyRuneConfirmDlg();
    ~BuyRuneConfirmDlg();
    engine::Node* root() const;
    void lock();
    void unlock();
    bool locked() const { return no_touch_layer != nullptr; }
    void set_sel_ok_callback(std::function<void(int64_t)> fn) { call_back = std::move(fn); }
    void set_close_callback(std::function<void()> fn) { close_callback = std::move(fn); }
    void set_price(int64_t one_price, std::string rune_name);
    void update_dlg();

    int64_t cur_count = 1;
    int64_t one_price = 1;
    std::string rune_name;
    std::function<void(int64_t)> call_back;
    std::function<void()> close_callback;
    engine::Node* no_touch_layer = nullptr;

private:
    engine::Node* widget(int tag) const;
    engine::Ref<engine::Node> panel_;
    int timeout_ = 0;
};

class RuneShopLayer {
public:
    RuneShopLayer();
    ~RuneShopLayer();
    engine::Node* root() const;
    void clean_up();
    void set_show_data();
    void update_currency();
    void unlock_confirm_buy_dlg();
    void on_click_buy_btn(engine::Widget* button);
    void close_buy_dlg();
    void buy_dlg_confirmed(int64_t count);

    int64_t cur_sel_item_id_for_confirm_dlg = 0;
    std::array<engine::Node*, kRuneShopGoods> item_name_labels{};
    std::array<engine::Node*, kRuneShopGoods> item_icons{};
    std::array<engine::Widget*, kRuneShopGoods> item_backgrounds{};
    std::array<engine::Widget*, kRuneShopGoods> buy_btns{};
    std::unique_ptr<BuyRuneConfirmDlg> buy_dlg;
};

}  // namespace client
