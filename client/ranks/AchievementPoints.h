// The achievement points: achievements drawn from the title table that pay points and a
// currency, shown by type with a one-key claim. The classes are complete, but the client makes
// none of them: no start-up step creates the manager or a layout for it, so 2-55, 2-67 and
// 2-72 stay unbound and 2-66 and 2-71 are never sent. Whoever wires the feature makes the
// manager with AchievementManager::get_instance() and hands a layout to an AchievementLayout.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "about_logic_2.pb.h"
#include "client/kit/AutoListViewHandler.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"
#include "engine/ui/Layout.h"

namespace client {

inline constexpr const char* kAchievementItemLayout = "成就称号03";
// The tip kind a newly finished achievement is pushed as.
inline constexpr int kAchievementTipKind = 4765;
inline constexpr float kAchievementTipY = 120;
// The tip shown when the one-key claim finds nothing to claim.
inline constexpr int kAchievementNothingToClaim = 200071;

// Widgets of "成就称号03".
inline constexpr int kAPName = 47651, kAPPoints = 47652, kAPCurrency = 47653, kAPProgress = 47654, kAPClaim = 47655,
                     kAPTaken = 47656, kAPNotFinished = 47657, kAPFinished = 47658;
// Of the layout an AchievementLayout attaches to: the type buttons 11 to 18 (showing types 0
// to 7), the list placeholder and the one-key button.
inline constexpr int kAPFirstTypeButton = 11, kAPLastTypeButton = 18, kAPList = 61062, kAPOneKey = 64645;

// One achievement as a row shows it. status: 0 not finished, 1 claimable, 2 taken.
struct OneAchievementData {
    int64_t ID = 1;
    std::string name = "成就一二";
    std::string icon;
    int64_t scroe = 100;
    int64_t diamand = 300;
    int64_t status = 1;
    int64_t progress_pre = 0;
    int64_t progress_total = 1;
};

// The server's state of every achievement, by title id, as the last 2-55 and the claims left it.
class AchievementData {
public:
    static AchievementData& get_instance();
    // The last state received for an id, or null.
    const netData::stAchievementInfo* get_achievement_info_by_id(int64_t id) const;
    void set_one_achievement_info(const netData::stAchievementInfo& info);
    // The stored state of an id, or of every stored id, becomes taken (2).
    void set_one_achievement_be_geted(int64_t id);
    void set_all_achievement_geted();
    bool is_any_achievement_can_get() const;

private:
    std::map<int64_t, netData::stAchievementInfo> infos_;
};

class AchievementLayout;

// The feature's manager, made on first use: the title rows grouped by their LableType, the
// tip kind, the three replies bound, the claims sent and the totals the claims bring.
class AchievementManager {
public:
    static AchievementManager& get_instance();
    AchievementManager();

    // One entry per title row of the type: claimable first, then not finished, then taken,
    // each by ID.
    std::vector<OneAchievementData> get_achievements_by_type(int type) const;
    // The entry of one title row, with its stored state; nothing without a row.
    std::optional<OneAchievementData> achievement(int64_t id) const;
    // 2-66 and 2-71.
    void send_get_achievement_awards(int64_t id);
    void send_one_key_get_achievement_awards();

    // 2-55, 2-67 and 2-72.
    void deal_stClientAchievementInfo(const netData::stClientAchievementInfo& msg);
    void deal_stQueryAchievementPrize_Ret(const netData::stQueryAchievementPrize_Ret& msg);
    void deal_stQueryOneKeyAchi_Ret(const netData::stQueryAchievementPrize_Ret& msg);

    // The layout that shows the achievements (none while none is attached); the claims redraw
    // its current type.
    void setLayout(AchievementLayout* layout) { layout_ = layout; }
    AchievementLayout* layout() const { return layout_; }

    // The totals of the last successful claim. No money display or player record keeps them.
    int64_t point = 0;
    int64_t yb = 0;

private:
    void redrawLayout();

    // Title ids by LableType, ascending.
    std::map<int64_t, std::vector<int64_t>> types_;
    AchievementLayout* layout_ = nullptr;
};

// One achievement's row on "成就称号03": name, points, currency, progress and the look of its
// state; its claim button claims it.
class OneAchievementItem : public engine::Layout {
public:
    OneAchievementItem();
    static engine::Ref<OneAchievementItem> create();
    void update_des(const OneAchievementData& data);
    // Only the finished image shows.
    void set_show_finish();

    engine::Node* part(int tag) const;
    OneAchievementData data;

private:
    engine::NodeHandle root_;
};

// The achievement screen's logic ("MainAchievementLayer") over a layout that holds the type
// buttons, the list placeholder and the one-key button.
class AchievementLayout {
public:
    static constexpr const char* kClassName = "MainAchievementLayer";
    AchievementLayout() = default;
    ~AchievementLayout();
    AchievementLayout(const AchievementLayout&) = delete;
    AchievementLayout& operator=(const AchievementLayout&) = delete;

    void attach_layer(engine::Node* layout);
    void update_achievements_by_type(int type);

    int cur_sel_show_type = 0;
    AutoListViewHandler<OneAchievementData> list;

private:
    engine::NodeHandle layout_;
};

// The store and the manager forgotten (the frame's reset).
void resetAchievementPoints();

}  // namespace client
