// The PK-mode chooser drawn by the window backend on the shipped art: the four rows slid in
// below the top-left corner, the clan row marked as tapped.
#include <gtest/gtest.h>

#include "client/frame/StateReset.h"
#include "client/hud/AttackMode.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

TEST_F(render_pictures, PKModeChooser) {
    engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
    client::resetClientState();
    rendertest::addMainRole(60);
    engine::Node* chooser = client::UI_Attack_Mode();
    ASSERT_TRUE(chooser);
    scene->addChild(chooser);
    frames(60);
    // The clan row tapped without a clan: its mark and its gold text, before the slide-out.
    rendertest::tapCentre(chooser->getChildByTag(client::kPKClanRow));
    const engine::Size size = engine::visibleSize();
    rendertest::expectPicture("pk_mode_chooser",
                              render(static_cast<int>(size.width), static_cast<int>(size.height)));
    client::resetClientState();
    engine::textureCache().removeAll();
    engine::files().setResourceRoot({});
}
