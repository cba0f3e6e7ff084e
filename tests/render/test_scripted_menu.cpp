// The server-scripted NPC menu with three options and its input box holding typed text, drawn
// by the window backend at the design size.
#include <gtest/gtest.h>

#include "about_quest.pb.h"
#include "client/frame/CodePage.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "engine/core/Director.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/EditBox.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

TEST_F(render_pictures, ScriptedMenuWithThreeOptions) {
    rendertest::ScreenFrame frame;
    ChuangJiaBaoManager& manager = ChuangJiaBaoManager::get_instance();
    netData::stQuestDialog dialog;
    dialog.set_menu(Return_ASC(
        R"xml(<dialog type="-1"><c>少侠可愿相助？</c><m><o t="f" p="take(1)" v="接受委托"/>)xml"
        R"xml(<o t="s" p="look(2)" v="打听消息"/><o t="f" p="close()" v="告辞"/></m></dialog>)xml"));
    manager.deal_stQuestDialog(dialog);
    ASSERT_NE(manager.dialog(), nullptr);
    manager.dialog()->input()->setText("青石镇");
    expectScreen("scripted_menu_three_options", 2);
    ChuangJiaBaoManager::reset();
}
