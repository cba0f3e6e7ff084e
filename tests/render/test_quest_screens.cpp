// The quest log on the main tab with a main quest's rewards, and the daily bounty's tier list
// and tier detail, drawn by the window backend at the design size from the shipped tables and
// layouts. Images the art does not draw show as labelled placeholder boxes.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "about_logic_4.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/kit/KitServices.h"
#include "client/quests/MissionMain.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/OfferReward.h"
#include "client/quests/QuestScreenHooks.h"
#include "client/quests/QuestTables.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The shipped tables these screens read, item cells for the rewards, and a main role.
class QuestData {
public:
    // The hooks are copied in the initializer list, before the body replaces rewardCell; copied
    // any later, the destructor would put the test's own hook back.
    QuestData() : saved_(questScreenHooks()) {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        declareQuestTables();
        for (const char* t :
             {"mydb_item_base_tbl", "mydb_questinfo_tbl", "mydb_npcgen_tbl", "mydb_String_tbl",
              "mydb_Sse_tbl", "mydb_GuideQuest_tbl", "mydb_WantedQuest_tbl",
              "wx2_mydb_monster_tbl", "mydb_map_area_tbl"}) {
            loadDataTable(t);
        }
        loadItemBaseTable();
        // Builds a real bag cell for a reward. The second argument is ignored, and an item missing
        // from the table gives an empty Ref instead of a cell.
        questScreenHooks().rewardCell = [](int64_t item, int64_t) -> engine::Ref<engine::Widget> {
            if (!findItemBase(item)) return {};
            engine::Ref<CBagCell> cell = CBagCell::create();
            cell->setItem(item);
            return cell;
        };
        savedItem_ = kitServices().item;
        // Gives the item's table name with 0 as the second field, or nullopt for an id the table
        // lacks.
        kitServices().item = [](int64_t item) -> std::optional<ItemLook> {
            const Item_Base_Data* base = findItemBase(item);
            if (!base) return std::nullopt;
            return ItemLook{base->szName, 0};
        };
        rendertest::addMainRole(30);
    }
    // Both hooks live in state reached through global accessors, so without this the lambdas would
    // stay in place for later tests in the same process.
    ~QuestData() {
        questScreenHooks() = saved_;
        kitServices().item = savedItem_;
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    // A copy would run the restore a second time, so copying is ruled out.
    QuestData(const QuestData&) = delete;
    QuestData& operator=(const QuestData&) = delete;

private:
    QuestScreenHooks saved_;
    decltype(KitServices::item) savedItem_;
};

// A quest in progress with 2 of 5 monsters done. One id fills both dwID and nQuestId, and the
// description is the same for each quest unless the caller changes it.
Mission_Track_Data quest(int64_t kind, int64_t id) {
    Mission_Track_Data e;
    e.MissionCategory = kind;
    e.dwID = id;
    e.nQuestId = id;
    e.MissionTargetType = 1;
    e.ShouldMonsterNum = 5;
    e.NowMonsterNum = 2;
    e.EnableTransform = 1;
    e.dwQuestDesc = 913006;
    return e;
}

}  // namespace

TEST_F(render_pictures, QuestLogMainTabWithRewards) {
    // Locals are destroyed in reverse order, so data restores the hooks and empties the texture
    // cache while frame still exists.
    rendertest::ScreenFrame frame;
    QuestData data;
    getMissionTotal() = {quest(MainLine, 108), quest(BraLine, 1301), quest(MainLine, 109)};
    // Index 2 is quest 109, which gets a description different from that of quest 108.
    getMissionTotal()[2].dwQuestDesc = 913010;
    PushUI(UI_MissionMain(0, MainLine));
    expectScreen("quest_log_main", 6);
}

TEST_F(render_pictures, DailyBountyTiersAndDetail) {
    rendertest::ScreenFrame frame;
    QuestData data;
    netData::stWantedQuestInfo msg;
    // Each row is id, quality, current times and total times. Quality 1 has two quests and 2 to 4
    // have one each; 1303 stands at 0 of 1 and 5201 at 1 of 3, the others are complete.
    for (auto [id, mask, cur, total] : std::vector<std::array<int, 4>>{
             {1301, 1, 1, 1}, {1302, 1, 1, 1}, {1303, 2, 0, 1}, {5202, 3, 1, 1}, {5201, 4, 1, 3}}) {
        netData::stWantedSataus* e = msg.add_info();
        e->set_dwid(id);
        e->set_dwquality(mask);
        e->set_dwcurrtimes(cur);
        e->set_dwtotaltimes(total);
    }
    msg.set_rewardinfo(0);
    // UI_OfferReward takes no arguments, so the message goes through its handler before the screen
    // is opened.
    CallBack_9_52(msg);
    PushUI(UI_OfferReward());
    expectScreen("bounty_tiers", 6);
    // Pushed without closing the list first, so this second picture depends on the steps above.
    PushUI(UI_OfferReward_Tar(2));
    expectScreen("bounty_tier_detail", 6);
}
