// The HUD's fight views drawn by the window backend on the shipped layouts and art: the target
// frame over a kind-3 monster with its buff strip and the main role's low-HP warning, the buff
// list window with its padding rows, and a buff tip opened from the main role's strip.
#include <gtest/gtest.h>

#include <memory>

#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/hud/BuffRole.h"
#include "client/hud/BuffTip.h"
#include "client/hud/BuffView.h"
#include "client/hud/TargetFrame.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "client/world/Buffs.h"
#include "engine/core/Director.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

constexpr int64_t kNow = 1'800'000'000;
const ActorKey kElite = "Monster-3401";

// The client on the shipped status rows, the server clock at a fixed second, the main role at
// a fifth of its HP with two buffs and an elite monster with three.
class FightViewData {
public:
    FightViewData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        loadDataTable(kSkillTable);
        loadDataTable(kStatusTable);
        TimeManager.SynServerTimeSeconds(kNow);
        Actor_Data role;
        role.Type = kActorPlayer;
        role.Name = "主角";
        role.Attribute->HP = 200;
        role.Attribute->HPMax = 1000;
        *role.Buff = {buff(93401, 600), buff(93402, -1)};
        Player_AddPlayer(playerActorKey(1), role, true);
        Actor_Data elite;
        elite.Type = kActorMonster;
        elite.Name = "山魈精英_7";
        elite.Attribute->Type = 3;
        elite.Attribute->Level = 42;
        elite.Attribute->HP = 600;
        elite.Attribute->HPMax = 1000;
        *elite.Buff = {buff(93401, 600), buff(93402, -1), buff(93403, 30)};
        Player_AddPlayer(kElite, elite, false);
    }
    ~FightViewData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    FightViewData(const FightViewData&) = delete;
    FightViewData& operator=(const FightViewData&) = delete;

private:
    static Actor_Buff_Data buff(int64_t status, double seconds) {
        Actor_Buff_Data b;
        b.statusid = status;
        b.lev = 1;
        b.ResidualTime = seconds < 0 ? -1 : seconds * 1000;
        b.offTime = seconds < 0 ? -1 : static_cast<double>(kNow) + seconds;
        return b;
    }
};

}  // namespace

TEST_F(render_pictures, TargetFrameWithItsBuffsAndTheLowHpWarning) {
    rendertest::ScreenFrame frame;
    FightViewData data;
    PushUI(UI_Main_SelectedTarget());
    SetNowSelectedTar(kElite);
    for (int i = 0; i < 80; ++i) UpdateUI_Main_SelectedTarget(kTargetRefreshSeconds);
    TimeManager.Timer();
    expectScreen("combatview_target_frame", 2);
    CloseUI_Main_SelectedTarget();
}

TEST_F(render_pictures, BuffListWindowWithTwoBuffsAndThreeEmptyRows) {
    rendertest::ScreenFrame frame;
    FightViewData data;
    PushUI(UI_BuffRole());
    expectScreen("combatview_buff_list", 2);
    CloseUI_BuffRole();
}

TEST_F(render_pictures, BuffTipUnderAnIconOfTheMainRolesStrip) {
    rendertest::ScreenFrame frame;
    FightViewData data;
    auto strip = std::make_unique<CBuffView>();
    const CBuffView::Created made = strip->create(std::nullopt);
    ASSERT_TRUE(made.root);
    made.root->setPosition(420, 560);
    PushUI(made.root.get());
    TimeManager.Timer();
    engine::Node* icon = strip->icon(2);
    ASSERT_TRUE(icon && icon->isVisible());
    rendertest::tapCentre(icon);
    ASSERT_TRUE(bufTipOpen());
    expectScreen("combatview_buff_tip", 2);
    CloseUI_BufTipView();
    strip.reset();
}
