// The pet screens drawn by the window backend at the design size: the pet list with owned, out,
// greyed and shining cards and the raised card's button; the detail of a pet not recruited with
// its condition lines; the detail of an owned pet with its attributes, bond skill and arrows; a
// sheet of cells; the purchase dialog.
#include <gtest/gtest.h>

#include <tuple>

#include "about_pet.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetBuy.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetCell.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/world/Actors.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/Layout.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The pets on the shipped rows: the fox 10101 out at step 3 with its bond skill learned, the
// tiger 10103 resting, the turtle 10104 recruitable, the others not.
class PetFrame {
public:
    PetFrame() {
        declarePetTables();
        for (const char* t : {"mydb_chongwu_tbl", "mydb_lingxiu_tbl", "mydb_PetCul_tbl", "mydb_yuhua_tbl",
                              "mydb_skill_tbl", "wx2_mydb_monster_tbl", "mydb_questinfo_tbl",
                              "mydb_String_tbl", "mydb_ShopMall_tbl"}) {
            loadDataTable(t);
        }
        rendertest::requireModules({"src/config/mydb_item_base_tbl"});
        PetDataManage = CPetDataManage::create();
        PetDataManage->initList();
        Actor_Data role;
        role.Attribute->Level = 40;
        role.Attribute->nDC = 900;
        role.yb = 500;
        role.Attribute->Skill = {Actor_Skill_Data{.nID = 50001, .nLevel = 1, .nSkillBelong = 10}};
        Player_AddPlayer(playerActorKey(1), std::move(role), true);
        netData::stSendAllPetsInfo all;
        for (const auto& [id, step, out] : {std::tuple{10101, 3, 1}, std::tuple{10103, 1, 0}}) {
            netData::stPetInstanceData* r = all.add_infos();
            r->set__type(1);
            r->set__state(out);
            r->set__level(step);
            r->set__petnumber(id);
            r->set__i64guid(880000 + id);
        }
        PetDataManage->setAllPetData(&all.infos());
        PetDataManage->getPetById(10104)->canEmploy = true;
    }
    ~PetFrame() { engine::textureCache().removeAll(); }
    PetFrame(const PetFrame&) = delete;
    PetFrame& operator=(const PetFrame&) = delete;
};

}  // namespace

TEST_F(render_pictures, PetListWithOwnedOutGreyedAndShiningCards) {
    rendertest::ScreenFrame frame;
    PetFrame data;
    PushUI(UI_PetMain(std::nullopt, nullptr));
    frames(100);  // the cards grow in, the selected one rises, the recruitable one shines
    expectScreen("pet_list", 2);
    CloseUI_PetMain();
}

TEST_F(render_pictures, PetDetailOfAPetNotRecruitedWithItsConditionLines) {
    rendertest::ScreenFrame frame;
    PetFrame data;
    PushUI(UI_PetDetail(PetDataManage->getPetById(10108)));
    netData::stQueryPetRecuritRet ret;
    ret.set_dwpetid(10108);
    ret.set_dwreucitvalue(1 << 5);
    CallBack_19_19(ret);
    expectScreen("pet_detail_conditions", 2);
    CloseUI_PetDetail();
}

TEST_F(render_pictures, PetDetailOfAnOwnedPetWithAttributesAndItsBondSkill) {
    rendertest::ScreenFrame frame;
    PetFrame data;
    PushUI(UI_PetDetail(PetDataManage->getPetById(10101)));
    expectScreen("pet_detail_owned", 2);
    CloseUI_PetDetail();
}

TEST_F(render_pictures, PetCellsSheet) {
    rendertest::ScreenFrame frame;
    PetFrame data;
    engine::Ref<engine::Layout> sheet = engine::Layout::create({960, 640});
    sheet->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
    sheet->setBackGroundColor({40, 36, 48});
    PushUI(sheet.get());
    Pet_Data& many = *PetDataManage->getPetById(10110);
    many.isEmployed = true;
    float x = 20;
    for (int step : {4, 7, 24, 25}) {
        many._Level = step;
        engine::Ref<engine::Layout> card = CPetCell1::create();
        card->setPosition(x, 400);
        sheet->addChild(card.get());
        CPetCell1::of(card.get()).setPetInfo(&many);
        x += 140;
    }
    Pet_Data& fox = *PetDataManage->getPetById(10101);
    fox.AttProperty[1] = fox.AttPropertyMax ? (*fox.AttPropertyMax)[1] / 2 : 0;
    UI_PetTrain(&fox);
    engine::Ref<engine::Layout> row = CPetCell6::create();
    row->setPosition(20, 250);
    sheet->addChild(row.get());
    CPetCell6::of(row.get()).setAttName(fox._I64Guid, 1);
    CPetCell6::show_exp(row.get(), 1, &fox);
    CLingXiuCell01::create(sheet.get(), 20, 180).setTextValue("攻击", "+120");
    CPetCell2::create(sheet.get(), 20, 120).setStrValue("</F1,20,255-240-180-255,noneF/>生命：960");
    expectScreen("pet_cells", 2);
    CloseUI_PetTrain();
}

TEST_F(render_pictures, PetPurchaseDialog) {
    rendertest::ScreenFrame frame;
    PetFrame data;
    PushUI(UI_PetBuy(20008));
    expectScreen("pet_buy", 2);
    CloseUI_PetBuy();
}
