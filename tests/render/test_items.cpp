// The item cells on the window backend: a sheet of cells of every quality, the corner marks,
// counts, a fragment ready to compose, the comparison arrow and a cooldown sweep at half.
#include <gtest/gtest.h>

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/frame/TimeManager.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

constexpr int kWidth = 560, kHeight = 220;

class ItemSheet {
public:
    ItemSheet() {
        files().setResourceRoot(CLIENT_SOURCE_DIR);
        client::resetClientState();
        rendertest::requireModules({"src/config/mydb_item_base_tbl",
                                    "src/config/mydb_item_equip_tbl",
                                    "src/config/mydb_item_synthesis_tbl",
                                    "src/config/mydb_precious_tbl", "src/Main/Item"});
        client::TimeManager.SynServerTimeSeconds(1000);
    }
    ~ItemSheet() {
        client::setCellFightValue(nullptr);
        client::resetClientState();
        textureCache().removeAll();
        files().setResourceRoot({});
    }
    ItemSheet(const ItemSheet&) = delete;
    ItemSheet& operator=(const ItemSheet&) = delete;
};

}  // namespace

// Top row: qualities 0 to 5 (templates with their own nQuality). Bottom row: a bound stack of
// 5, a tradeable stack of 12, a fragment of 10 ready to compose, a sword better than the worn
// one, a potion at half its cooldown, and a stored item without a template row.
TEST_F(render_pictures, ItemsCells) {
    ItemSheet sheet;
    const int64_t qualities[] = {908004, 908002, 908003, 908011, 908015, 908010};
    for (int q = 0; q < 6; ++q) rendertest::storeItem(100 + q, qualities[q], 1);
    rendertest::storeItem(200, 908001, 5).btBinding = 1;
    rendertest::storeItem(201, 908002, 12);
    rendertest::storeItem(202, 908012, 10);
    rendertest::storeItem(203, 908006, 1);
    rendertest::storeItem(213, 908006, 1, 1);
    client::setCellFightValue([](const client::Item_Data& r) { return r.id == 203 ? 2.0 : 1.0; });
    rendertest::storeItem(204, 908003, 1);
    client::g_item_cd[908003] = 1005;
    client::g_item_cd_max[908003] = 10;
    rendertest::storeItem(205, 908999, 3);
    const int64_t bottom[] = {200, 201, 202, 203, 204, 205};
    for (int i = 0; i < 6; ++i) {
        for (int rowIndex = 0; rowIndex < 2; ++rowIndex) {
            Ref<client::CBagCell> cell = client::CBagCell::create();
            cell->isCanSell = rowIndex == 1;
            if (rowIndex == 1 && i == 3) cell->setStrVisible(true);
            cell->setItem(rowIndex == 0 ? 100 + i : bottom[i]);
            cell->setPosition(20.0f + 90.0f * static_cast<float>(i), rowIndex == 0 ? 120.0f : 20.0f);
            scene->addChild(cell.get());
        }
    }
    rendertest::expectPicture("items_cells", render(kWidth, kHeight));
}
