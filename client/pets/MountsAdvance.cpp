// The mount advance panel ("战骑界面05"): what an advance at a gate needs (a realm and an item
// cost), where to get the item, and the advance request 19-39. The record is the one the panel
// was opened with.
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/pets/MountsMsg.h"
#include "client/pets/MountsScreens.h"
#include "client/pets/PetDataManage.h"
#include "client/world/Actors.h"

namespace client {
namespace {

constexpr const char* kTag = "mounts";
constexpr const char* kNoRealm = "凡人期";
constexpr int kClose = 55419, kSource = 54746, kAdvance = 25298, kRealm = 6249, kCostName = 6369,
              kCostCount = 7042, kCell = 33883, kLevelNow = 57393, kLevelNext = 52588;
constexpr int kCellTag = 1;
constexpr int kMsgRealmShort = 380198;
// Used for display only: a mount at level 45 shows 50 as its next level.
constexpr int64_t kLevelsGained = 5;

ScreenSlot& page() {
    static ScreenSlot slot("战骑界面05", {.logTag = kTag});
    return slot;
}

// The record of the open panel, empty when there is none. The opening fills it, closing and the
// state reset empty it, and the functions that use it test it first.
MountRecord& shown() {
    static MountRecord m;
    return m;
}

// Puts the text behind a font tag: size 18 gives "</F1,18,colour,noneF/>text". The text goes in as
// it is, so names from tables are passed through RichText_Escape first.
std::string run(std::string_view colour, int size, const std::string& text) {
    return "</F1," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

void richText(int tag, const std::string& markup, const char* align) {
    if (auto* w = page().find<engine::Node>(tag)) MMR_EditRichText_Plus(w, markup, align);
}

// BigName of the first realm row of that level, "凡人期" without one.
std::string realmName(int64_t level) {
    if (const DataTable* realms = findDataTable(kRealmTable)) {
        // The default of -1 keeps a row without nRealmLevel from passing for realm level 0.
        for (const auto& [id, row] : realms->rows) {
            if (row.integer("nRealmLevel", -1) == level) return row.text("BigName");
        }
    }
    return kNoRealm;
}

// Checks the realm here and sends only the mount's id; the item cost is not compared. With need 3
// and a role at realm 2, the message names realm 3 and nothing is sent. A missing role counts as
// realm 0.
void advance() {
    const MountRecord& m = shown();
    if (!m) return;
    const int64_t need = m->mountsBaseInfos->_GradeNeedJj;
    const Actor_Data* role = Player_GetPlayers();
    if (need > (role ? role->nRealmLvl : 0)) {
        // A need outside the spirit names names no realm.
        const std::string name = need >= 0 && need <= kPetLingXiuCap ? g_PetLingXiuString[static_cast<size_t>(need)] : "";
        const SysMsgRow* row = findSysMsgRow(kMsgRealmShort);
        pushMsg(kMsgRealmShort, fillPlaceholders(row ? row->CONTENT : "", {name}));
        return;
    }
    g_sendMsgUpMountsLevStrong(m->rideid);
}

}  // namespace

engine::Node* UI_Mounts_UpLevStrong(const MountRecord& mount) {
    if (page().isOpen() || !mount) return nullptr;
    engine::Node* root = page().open("the mount advance panel does not open");
    if (!root) return nullptr;
    // Stored only once the page is open, so a failed opening leaves no record behind, and before
    // InitUI_Mounts_UpLevStrong, which draws from it.
    shown() = mount;
    page().onTap(kClose, CloseUI_Mounts_UpLevStrong);
    // The jumper is handed the closing of the mount detail screen, not of this panel.
    page().onTap(kSource, [] { g_resourceEnterJumper(g_BagInfoType.MountsUPLev, CloseUI_Mounts_Detail); });
    page().onTap(kAdvance, advance);
    InitUI_Mounts_UpLevStrong();
    return root;
}

void InitUI_Mounts_UpLevStrong() {
    const MountRecord& m = shown();
    if (!page().isOpen() || !m) return;
    // A record given to this panel must carry its level row: both this function and advance read
    // through it.
    const MountLevelRow& row = *m->mountsBaseInfos;
    const PetItemNeed& cost = row._UpgradeCost;
    const Item_Base_Data* item = findItemBase(cost.id);
    const int64_t have = Item_GetItemNumByModelID(cost.id);
    richText(kRealm, run(g_rich_color.PaleGold, 18, "需要达到" + RichText_Escape(realmName(row._GradeNeedJj))),
             "左对齐");
    richText(kCostName, run(g_rich_color.PaleGold, 18, "消耗" + RichText_Escape(item ? item->szName : "")), "居中");
    // The held number and the need are two runs so that only the first turns red: 3 of 5 is a red
    // "3" and a pale gold "/5"; 5 of 5 is pale gold throughout.
    richText(kCostCount,
             run(have < cost.num ? g_rich_color.Red : g_rich_color.PaleGold, 18, std::to_string(have)) +
                 run(g_rich_color.PaleGold, 18, "/" + std::to_string(cost.num)),
             "居中");
    if (auto* holder = page().find<engine::Node>(kCell)) {
        // The old cell goes first, so a second call replaces it and does not stack another on top.
        holder->removeChildByTag(kCellTag);
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(cost.id);
        cell->setTouchEvent();
        if (cell->bind()) cell->bind()->setVisible(false);
        cell->setTag(kCellTag);
        holder->addChild(cell.get());
    }
    richText(kLevelNow, run(g_rich_color.Green, 20, std::to_string(m->ridelev)), "左对齐");
    richText(kLevelNext, run(g_rich_color.Green, 20, std::to_string(m->ridelev + kLevelsGained)), "左对齐");
}

void UpdateUI_Mounts_UpLevStrong() {}

void CloseUI_Mounts_UpLevStrong() {
    if (!page().isOpen()) return;
    // Runs while the page is open and the record still held, so during this call
    // mountsAdvanceShown still gives this mount's id.
    UpdateUI_Mounts_UpLevel();
    page().close();
    shown().reset();
}

void SetVisibleUI_Mounts_UpLevStrong(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Mounts_UpLevStrong() { return page().visible(); }
// 0 means that no mount is being advanced.
int64_t mountsAdvanceShown() { return page().isOpen() && shown() ? shown()->rideid : 0; }

// Leaves the page alone; with the record empty, advance and InitUI_Mounts_UpLevStrong do nothing.
void resetMountsAdvance() { shown().reset(); }

}  // namespace client
