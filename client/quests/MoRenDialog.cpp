/*
 * Shows one NPC chat box at a time: moRenDialog opens the page, wires its taps and has
 * InitUI_Mission_MoRenDLG fill it from the NPC's table row. The page slot and g_function are
 * shared by the functions here, so opening, filling and closing work on the same pair. A tap on
 * the service button closes the box first and then pushes the screen that the stored number
 * selects.
 */
#include "client/quests/MoRenDialog.h"

#include <string>

#include "about_activities.pb.h"
#include "about_logic_2.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/RichText.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/NpcQuestDialog.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "questdialog";

ScreenSlot& page() {
    static ScreenSlot slot(kMoRenLayout, {.logTag = kTag,
                                          .missing = SlotMissingLine::isMissing("widget"),
                                          .tap = {.enableTouch = true}});
    return slot;
}

// Taken from the NPC row's "functions" column on each fill. 0 hides the button, and closing the
// dialog puts it back to 0.
int64_t g_function = 0;

// The service screens of functions 1 to 7; the dialog is closed first.
void openService(int64_t function) {
    switch (function) {
    case 1: PushUI(UI_Main_FuBen_Enter("金币副本", nullptr)); break;
    case 2: PushUI(UI_Main_FuBen_Enter("经验副本", nullptr)); break;
    case 3: PushUI(UI_Main_FuBen_Enter("宠物副本", nullptr)); break;
    // The field-boss list and the demon wasteland panel open on what is stored.
    case 4: PushUI(UI_ChallengeBoss()); break;
    case 5: PushUI(UI_Main_FuBen(4, true, nullptr)); break;
    case 6: PushUI(UI_Main_FuBen(1, true, nullptr)); break;
    case 7: PushUI(UI_YZ_Land(1)); break;
    default: break;
    }
}

void pressFunction() {
    // Copied before the close, which resets g_function to 0. With 3 stored, reading it afterwards
    // would reach the default case and open no screen.
    const int64_t function = g_function;
    CloseUI_Mission_MoRenDLG();
    openService(function);
}

}  // namespace

engine::Node* moRenDialog(int64_t npcId) {
    if (page().isOpen()) return nullptr;
    // Counted before the layout is opened, so an attempt that then fails is counted as well.
    noteMissionDialogOpened();
    engine::Node* root = page().open("no default NPC dialog");
    if (!root) return nullptr;
    page().onTap(kMoRenFunctionButton, pressFunction);
    FUN_Shader_Shine(page().need(kMoRenPulse));
    // Must follow open: the fill returns at once while the page is closed.
    InitUI_Mission_MoRenDLG(npcId);
    page().onTap(kMoRenBackground, CloseUI_Mission_MoRenDLG);
    page().onTap(kMoRenClose, CloseUI_Mission_MoRenDLG);
    return root;
}

// The world's NPC click and the NPC dialog reply open it through this form, which pushes it.
void UI_Mission_MoRenDLG(int64_t npcId) {
    engine::logDebug(kTag, "UI_Mission_MoRenDLG ", npcId);
    PushUI(moRenDialog(npcId));
}

void InitUI_Mission_MoRenDLG(int64_t npcId) {
    if (!page().isOpen()) return;
    // An NPC without a row still gets a dialog, with only the indent as its chat text and function
    // 0, which hides the button.
    const DataRow* npc = questRow("mydb_npcgen_tbl", npcId);
    const std::string chat = npc ? questString(npc->integer("NpcDialog")) : std::string();
    if (engine::Node* text = page().need(kMoRenText)) {
        MMR_EditRichText_Plus(text, "</F1,18," + std::string(g_rich_color.PaleGold) + ",noneF/>     " + chat,
                              "左对齐", 0, text->getContentSize().height);
    }
    g_function = npc ? npc->integer("functions") : 0;
    if (engine::Node* button = page().need(kMoRenFunctionButton)) button->setVisible(g_function != 0);
    showNpcPortrait(page().need(kMoRenPortrait), page().need(kMoRenName), npcId);
}

void UpdateUI_Mission_MoRenDLG() {}

void CloseUI_Mission_MoRenDLG() {
    if (!page().isOpen()) return;
    // The pulse started by moRenDialog is ended before the page closes, while its widget can still
    // be looked up.
    if (engine::Node* pulse = page().find(kMoRenPulse)) FUN_Shader_Close(pulse);
    page().close();
    g_function = 0;
}

void SetVisibleUI_Mission_MoRenDLG(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_Mission_MoRenDLG() { return page().visible(); }
engine::Node* getMoRenDLGNode() { return page().root(); }
int64_t moRenDialogFunction() { return g_function; }

void resetMoRenDialog() {
    CloseUI_Mission_MoRenDLG();
    // The close returns early when the page is not open, so the number is cleared here in either
    // case.
    g_function = 0;
}

}  // namespace client
