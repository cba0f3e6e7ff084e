// The older leaderboard's three row modules. Every row shows its medal for ranks 1 to 3, its
// rank and name and the columns of its layout; the main role's own row takes the own-row
// background and shows its name and first column in shining gold, every other row opens the
// player's context menu on a tap and becomes the selected one; the selected row carries the
// marker.
#include <string>

#include "client/duels/ArenaData.h"
#include "client/frame/Colors.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/ranks/RankData.h"
#include "client/ranks/RankOld.h"
#include "client/ranks/RankRow.h"
#include "client/social/SocialCalls.h"
#include "client/world/Actors.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// Chooses how columns() fills the two columns after the name; each kind goes with one row layout.
enum class RowKind { Item, LeiTai, List };

// The template's looks that the own row changes, read from the first row filled (a fresh copy
// of the template), so that a row that stops being the own row gets them back.
struct TemplateLooks {
    // Set by the first fill, after which the stored looks no longer change.
    bool read = false;
    std::string back;
    engine::Color3B name, first;
};

std::string number(int64_t n) { return std::to_string(n); }

// The columns after the name.
std::pair<std::string, std::string> columns(RowKind kind, const Rank_ListData& d) {
    switch (kind) {
        case RowKind::Item: {
            // One layout serves three rankings, told apart by the row's own type. A tower row of
            // floor 12 gives "12" and its time, a level row of level 80 gives the clan and "80";
            // another type keeps the second column empty.
            const bool tower = d.typs == Rank_Type::WarGodTower;
            std::string second;
            if (d.typs == Rank_Type::FightScore) second = number(d.dwCombatScore);
            if (d.typs == Rank_Type::Level) second = number(d.dwLevel);
            if (tower) second = Return_BigTime_All(static_cast<double>(d.nTimeOfBattleTower));
            return {tower ? number(d.nfloorOfBattleTower) : d.szClanName, second};
        }
        case RowKind::LeiTai: return {number(d.dwArBattlePoint), rankOldArenaGrade(d.dwArBattlePoint)};
        case RowKind::List:
            switch (d.typs) {
                case Rank_Type::DuelPoints: return {rankPointsTitle(d.nRaceJf), {}};
                case Rank_Type::Pet: return {number(d.petCombat), {}};
                // Both rankings carry their value in the same field.
                case Rank_Type::Treasure:
                case Rank_Type::Formation: return {number(d.EquipCombat), {}};
                case Rank_Type::Wing: return {number(d.wingCombat), {}};
                default: return {};
            }
    }
    return {};
}

// Fills one row completely, and must undo whatever an earlier fill left: rows are refilled in
// place, so the same widget can turn from the own row into another player's, or lose its medal or
// marker. Widgets missing from the layout are skipped one by one.
void fillRow(engine::Widget* node, const Rank_ListData& d, RowKind kind, const char* layout, TemplateLooks& looks) {
    auto part = [node, layout](int tag) { return FindWidByTag(node, tag, layout); };
    auto* back = dynamic_cast<engine::ImageView*>(part(kRORBack));
    auto* name = dynamic_cast<engine::Text*>(part(kRORName));
    auto* first = dynamic_cast<engine::Text*>(part(kRORFirst));
    // Has to come before any change to the row; read later, the own row's gold and background
    // would be kept as the template's looks.
    if (!looks.read) {
        looks.read = true;
        if (back) looks.back = back->getFile();
        if (name) looks.name = name->getColor();
        if (first) looks.first = first->getColor();
    }
    const Actor_Data* me = Player_GetPlayers();
    // The own row is recognised by name; without a main role no row is the own one.
    const bool own = me && d.szName == me->Name;
    if (back) {
        back->loadTexture(own ? std::string(kRankOldOwnRowImage) : looks.back);
        // The tap handler gets copies of the name and rank, since d is only a reference to a row
        // of the list's data and the tap comes later.
        const std::string player = d.szName;
        const int64_t rank = d.rank;
        ScreenSlot::bindTap(back, [player, rank] {
            Open_Role_Relationship_OrderList(player);
            Set_Rank_Index_Sel(rank);
        });
        // Set on every fill in both directions, so a row that was the own one becomes tappable
        // again.
        back->setTouchEnabled(!own);
    }
    if (auto* medal = dynamic_cast<engine::ImageView*>(part(kRORMedal))) {
        // The check also guards the array index: rank 1 takes medal 0, rank 3 medal 2, and rank 4
        // hides the widget without touching the array.
        const bool shown = d.rank >= 1 && d.rank <= 3;
        medal->setVisible(shown);
        if (shown) medal->loadTexture(kRankOldMedals[d.rank - 1]);
    }
    if (auto* rank = dynamic_cast<engine::Text*>(part(kRORRank))) rank->setString(number(d.rank));
    const auto [firstText, secondText] = columns(kind, d);
    if (name) {
        name->setString(d.szName);
        name->setColor(own ? g_color.ShiningGold : looks.name);
    }
    if (first) {
        first->setString(firstText);
        first->setColor(own ? g_color.ShiningGold : looks.first);
    }
    if (auto* second = dynamic_cast<engine::Text*>(part(kRORSecond))) second->setString(secondText);
    if (auto* marker = dynamic_cast<engine::ImageView*>(part(kRORSelected))) {
        // Selection goes by rank, not by widget, so the marker follows the row when the list is
        // refilled. With -1 stored, no row ranked 1 or lower down carries it.
        const bool selected = d.rank == Get_Rank_Index_Sel();
        marker->setVisible(selected);
        if (selected) marker->loadTexture(kRankOldSelectedImage);
    }
}

// One row module over a layout.
struct OldRows {
    // The callback keeps this, so an OldRows must stay at its address; the static objects below
    // see to that.
    OldRows(const char* layout, RowKind kind)
        : module(layout, [this, layout, kind](engine::Widget* node, int index) {
              const auto* rows = module.data().get<Rank_ListData>();
              // List indices start at 1, so index 1 reads element 0. Index 0, an index past the
              // end or missing rows leave the node as it is.
              if (rows && index >= 1 && index <= static_cast<int>(rows->size()))
                  fillRow(node, (*rows)[static_cast<size_t>(index - 1)], kind, layout, looks);
          }) {}
    // Kept per layout, because each template has its own background and colours.
    TemplateLooks looks;
    ListItemModule module;
};

// Shared by the total fight score's list and the level and tower pages. There is one module with
// one set of data, so these lists cannot be filled side by side.
OldRows& itemRows() {
    static OldRows rows(kRankOldItemLayout, RowKind::Item);
    return rows;
}
OldRows& arenaRows() {
    static OldRows rows(kRankOldArenaItemLayout, RowKind::LeiTai);
    return rows;
}
// Shared by the points, pet, treasure, formation and wing pages; columns() picks the value by each
// row's type.
OldRows& listRows() {
    static OldRows rows(kRankOldListItemLayout, RowKind::List);
    return rows;
}

}  // namespace

engine::Widget* UI_R_And_L_Item(int index, bool circular) { return itemRows().module.create(index, circular); }
void CloseUI_R_And_L_Item() { itemRows().module.close(); }
void SetDataUI_R_And_L_Item(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                            std::optional<float> spacing) {
    itemRows().module.setData(data, mode, perRow, spacing);
}
bool UpdateUI_R_And_L_Item(int index) { return itemRows().module.update(index); }
// The table a list is built with; its four functions must all belong to the same module, as create
// and update work on the rows that setData stored.
ListView_ItemFUNs ListView_R_And_L_Item() { return {UI_R_And_L_Item, CloseUI_R_And_L_Item, SetDataUI_R_And_L_Item, UpdateUI_R_And_L_Item}; }

engine::Widget* UI_R_And_L_LeiTai(int index, bool circular) { return arenaRows().module.create(index, circular); }
void CloseUI_R_And_L_LeiTai() { arenaRows().module.close(); }
void SetDataUI_R_And_L_LeiTai(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                              std::optional<float> spacing) {
    arenaRows().module.setData(data, mode, perRow, spacing);
}
bool UpdateUI_R_And_L_LeiTai(int index) { return arenaRows().module.update(index); }
ListView_ItemFUNs ListView_R_And_L_LeiTai() { return {UI_R_And_L_LeiTai, CloseUI_R_And_L_LeiTai, SetDataUI_R_And_L_LeiTai, UpdateUI_R_And_L_LeiTai}; }

engine::Widget* UI_Rank_DAOHULIST(int index, bool circular) { return listRows().module.create(index, circular); }
void CloseUI_Rank_DAOHULIST() { listRows().module.close(); }
void SetDataUI_Rank_DAOHULIST(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                              std::optional<float> spacing) {
    listRows().module.setData(data, mode, perRow, spacing);
}
bool UpdateUI_Rank_DAOHULIST(int index) { return listRows().module.update(index); }
ListView_ItemFUNs ListView_Rank_DAOHULIST() { return {UI_Rank_DAOHULIST, CloseUI_Rank_DAOHULIST, SetDataUI_Rank_DAOHULIST, UpdateUI_Rank_DAOHULIST}; }

// Used for the rows and for the own column of the arena page, so both word a grade alike. A merit
// for which arenaGradeAbove finds no grade gives an empty text.
std::string rankOldArenaGrade(int64_t merit) {
    const std::optional<ArenaGrade> grade = arenaGradeAbove(merit);
    return grade ? grade->kill : std::string();
}

}  // namespace client
