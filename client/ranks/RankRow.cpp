/*
 * Fills the leaderboard's rows and serves them to the list view. One list module holds the ranked
 * players handed to it, and its callback picks the player of an index and writes that player into
 * a row widget. The list functions at the end forward to this one module, so the data and the rows
 * built from it stay together. The value line depends on the ranking type of each row, and the
 * duel-points line also goes through the points-title table.
 */
#include "client/ranks/RankRow.h"

#include "client/duels/DuelPoints.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/ranks/RankData.h"
#include "client/ranks/RankMain.h"
#include "client/social/SocialCalls.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kPointsTitleTable = "mydb_jifenchenhao_tbl";
constexpr float kNameWidth = 265, kValueWidth = 230;
constexpr const char* kLeft = "左对齐";

// The template's first-place medal and portrait, read from the first row filled (a fresh
// copy of it), so that a row filled again shows them again.
struct TemplateImages {
    std::string medal, portrait;
};
TemplateImages& templateImages() {
    static TemplateImages images;
    return images;
}

// Built on first use and kept for the whole run. The callback reaches the module by calling this
// function again, so it must not run while the static is still being constructed: entering the
// initialiser a second time is undefined behaviour.
ListItemModule& rowModule() {
    static ListItemModule module(kRankRowLayout, [](engine::Widget* node, int index) {
        const auto* rows = rowModule().data().get<Rank_ListData>();
        // Row indices count from 1, so index 1 reads rows[0] and, with 50 rows, index 50 reads
        // rows[49]. Index 0, index 51 or absent data leaves the widget unfilled.
        if (rows && index >= 1 && index <= static_cast<int>(rows->size()))
            fillRankMainItem(node, (*rows)[static_cast<size_t>(index - 1)]);
    });
    return module;
}

}  // namespace

std::string rankPointsTitle(int64_t points) {
    // The total is first turned into a row id, and the title is then read from that row. A missing
    // table or row gives an empty string.
    const int64_t index = FindChengHaoInfo(points);
    const DataTable* table = findDataTable(kPointsTitleTable);
    const DataRow* row = table ? table->row(index) : nullptr;
    return row ? row->text("pointTitle") : std::string();
}

std::string rankRowValueLine(const Rank_ListData& row) {
    auto value = [](const char* label, int64_t n) { return std::string(label) + std::to_string(n); };
    switch (row.typs) {
        case Rank_Type::Pet: return value("宠物战力：", row.petCombat);
        // This case and the next read the same EquipCombat field, so only the label tells the two
        // rankings apart.
        case Rank_Type::Treasure: return value("天书战力：", row.EquipCombat);
        case Rank_Type::Formation: return value("阵法战力：", row.EquipCombat);
        case Rank_Type::Wing: return value("翅膀战力：", row.wingCombat);
        case Rank_Type::FightScore: return value("总战斗力：", row.dwCombatScore);
        case Rank_Type::ArenaMerit: return value("功勋点数：", row.dwArBattlePoint);
        case Rank_Type::Level: return value("当前等级：", row.dwLevel);
        // The title is table text, so it is escaped to keep its characters from being read as
        // rich-text markup.
        case Rank_Type::DuelPoints: return "积分称号：" + RichText_Escape(rankPointsTitle(row.nRaceJf));
        case Rank_Type::WarGodTower: return rankTowerLine(row.nfloorOfBattleTower, row.nTimeOfBattleTower);
        default: return {};
    }
}

void fillRankMainItem(engine::Widget* node, const Rank_ListData& data) {
    auto part = [node](int tag) { return FindWidByTag(node, tag, kRankRowLayout); };
    const Actor_Data* me = Player_GetPlayers();
    // Rows are matched to the main role by name. Without a main role no row counts as its own, and
    // every row stays tappable.
    const bool own = me && data.szName == me->Name;
    if (auto* view = dynamic_cast<engine::Widget*>(part(kRRView))) {
        // The tap handler outlives this call, so it captures its own copy of the name and not the
        // reference to data.
        const std::string name = data.szName;
        ScreenSlot::bindTap(view, [name] { Open_Role_Relationship_OrderList(name); });
        // Set both ways because a widget may be filled again for another player.
        view->setTouchEnabled(!own);
    }
    if (auto* medal = dynamic_cast<engine::ImageView*>(part(kRRMedal))) {
        // The path has to be read before loadTexture below replaces it. An empty string means not
        // read yet.
        if (templateImages().medal.empty()) templateImages().medal = medal->getFile();
        medal->setVisible(data.rank >= 1 && data.rank <= 3);
        // Rank 1 takes the template's medal, and ranks 2 and 3 their own. Rank 4 only hides the
        // medal, whose old texture stays loaded until a later fill.
        if (data.rank >= 1 && data.rank <= 3)
            medal->loadTexture(data.rank == 1 ? templateImages().medal : data.rank == 2 ? kRankMedal2 : kRankMedal3);
    }
    if (auto* portrait = dynamic_cast<engine::ImageView*>(part(kRRPortrait))) {
        if (templateImages().portrait.empty()) templateImages().portrait = portrait->getFile();
        // Only 0 selects the female portrait; each other value falls back to the template's.
        portrait->loadTexture(data.btSex == 0 ? std::string(kRankFemalePortrait) : templateImages().portrait);
    }
    if (auto* vip = dynamic_cast<engine::Text*>(part(kRRVip))) vip->setString(std::to_string(data.dwVipLevel));
    if (auto* rank = dynamic_cast<engine::Text*>(part(kRRRank))) {
        rank->setString(std::to_string(data.rank));
        rank->setVisible(true);
    }
    const std::string font = rankFont(g_rich_color.PaleGold);
    if (engine::Node* name = part(kRRName))
        MMR_EditRichText_Plus(name, font + "玩家名称：" + RichText_Escape(data.szName), kLeft, std::nullopt, std::nullopt,
                              kNameWidth);
    if (engine::Node* value = part(kRRValue))
        MMR_EditRichText_Plus(value, font + rankRowValueLine(data), kLeft, std::nullopt, std::nullopt, kValueWidth);
}

ListView_ItemFUNs ListView_RankMainItem() { return rowModule().functions(); }
engine::Widget* UI_RankMainItem(int index, bool circular) { return rowModule().create(index, circular); }
void SetDataUI_RankMainItem(const ListData& rows, std::optional<int> direction, std::optional<int> perItem,
                            std::optional<float> spacing) {
    rowModule().setData(rows, direction, perItem, spacing);
}
bool UpdateUI_RankMainItem(int index) { return rowModule().update(index); }
void CloseUI_RankMainItem() { rowModule().close(); }

}  // namespace client
