// The breakthrough and overview tests: the skill bar's world (SkillBarFixture) with the
// specialization, pet and formation tables and the growth layouts loaded, the main role at
// level 60, function 2 open and a bag whose counts the test sets.
#pragma once

#include <map>
#include <string>

#include "about_logic_4.pb.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Layout.h"
#include "client/skills/Breakthrough.h"
#include "client/skills/SkillOverview.h"
#include "client/skills/SkillHooks.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "SkillBarFixture.h"
#include "client/support/CapturingSocket.h"

namespace testsupport {

// Puts the screens under test on hooks that read this fixture's members, so a test changes what
// they see by assigning swordOpen or bag. Server levels go in through the 7-30 handler, and the
// static readers turn widgets back into plain strings. The hooks are global and capture this
// object, so they must be put back before the fixture goes away.
class SkillGrowthFixture : public SkillBarFixture {
protected:
    void SetUp() override {
        SkillBarFixture::SetUp();
        // Copied before the ASSERT lines: if one fails, SetUp returns early but TearDown still
        // runs and assigns this copy.
        saved_ = client::skillOverviewHooks();
        client::loadDataTable(client::kSpecializationTable);
        client::loadDataTable("mydb_chongwu_tbl");
        const std::string layouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        ASSERT_EQ(client::loadLayoutFile(layouts + "skill_breakthrough.json"), 1);
        ASSERT_EQ(client::loadLayoutFile(layouts + "skill_breakthrough_dialogs.json"), 2);
        ASSERT_EQ(client::loadLayoutFile(layouts + "skill_overview_tabs.json"), 8);
        client::FUN_Shader_Admin_Init();
        role().Attribute->Level = 60;
        client::SkillOverviewHooks& hooks = client::skillOverviewHooks();
        // Only function 2 depends on the test; the others count as learned.
        hooks.functionLearned = [this](int f) { return f != 2 || swordOpen; };
        // Indexing the map adds a missing id with 0, so an item the test never set counts as none.
        hooks.bagCount = [this](int64_t id) { return bag[id]; };
        hooks.itemName = [](int64_t id) { return id == 941001 ? std::string("剑魂石") : std::string("杖魂石"); };
    }
    void TearDown() override {
        client::skillOverviewHooks() = saved_;
        SkillBarFixture::TearDown();
    }

    static std::string text(engine::Node* root, int tag) {
        auto* label = client::FindWidByTag<engine::Text>(root, tag);
        return label ? label->getString() : std::string("<none>");
    }
    static std::string image(engine::Node* root, int tag) {
        auto* view = client::FindWidByTag<engine::ImageView>(root, tag);
        return view ? view->getFile() : std::string("<none>");
    }
    // The plain text of the rich text laid out under a widget.
    static std::string rich(engine::Node* root, int tag) {
        // Unlike text, this gives an empty string both when the widget is missing and when no rich
        // text is laid under it.
        engine::Node* host = client::FindWidByTag(root, tag);
        engine::Node* container = host ? host->getChildByTag(1001) : nullptr;
        std::string out;
        if (container) collect(container, out);
        return out;
    }
    // Goes depth first in child order, so text split over several labels joins in that order.
    static void collect(engine::Node* node, std::string& out) {
        if (auto* label = dynamic_cast<engine::Text*>(node)) out += label->getString();
        for (const auto& child : node->getChildren()) collect(child.get(), out);
    }

    static bool wearsPaint(engine::Node* node) {
        return node && client::lookTarget(node)->getShaderProgram() ==
                           client::ShaderControl(client::ShaderKey::GH);
    }

    // Staff comes first, then sword.
    static void levels(int staff, int sword) {
        netData::stSpeSkillLevel msg;
        msg.set_stafflevel(staff);
        msg.set_swordlevel(sword);
        client::CallBack_7_30(msg);
        client::runMarkedRedraws();  // the overview redraws at the frame
    }

    // Read each time a hook is called, so it may change in the middle of a test.
    bool swordOpen = true;
    std::map<int64_t, int64_t> bag;
    CapturingSocket socket;

private:
    client::SkillOverviewHooks saved_;
};

}  // namespace testsupport
