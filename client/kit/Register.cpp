/*
 * Joins the kit to the frame: registerKit hands over the functions that define the kit's modules,
 * fills the frame's service slots with kit functions and registers the resets, each under a label.
 * The module bodies are lambdas given to defineModule, and a data module whose source cannot be
 * read throws a ScriptError from its body.
 */
#include "client/kit/Register.h"

#include <optional>
#include <string>
#include <utility>

#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/Dialogs.h"
#include "client/kit/FullScreen.h"
#include "client/kit/HelpPage.h"
#include "client/kit/Keyboard.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/Marquee.h"
#include "client/kit/MsgBox.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Ticker.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "client/kit/Tween.h"
#include "engine/core/Error.h"

namespace client {
namespace {

void defineKitDataModules() {
    defineModule("src/config/mydb_Sysmsg_tbl", [] {
        const DataTable& t = loadDataTable("mydb_Sysmsg_tbl");
        // The file is tried as a second source only when the rows of the loaded table are refused;
        // the error is thrown only when both calls return false.
        if (!loadSysMsgRows(t) && !loadSysMsgTable(t.file))
            throw engine::ScriptError(t.file + ": unreadable");
    });
    defineModule("src/config/Help", [] {
        const std::string file = "res/config/Help.json";
        if (!loadHelpTexts(readConfigText(file), file)) {
            throw engine::ScriptError(file + ": not an object of help texts");
        }
    });
}

void defineKitModules() {
    defineSystemToolsModule();
    // The kit's tools module also brings the full-screen counter's handler, which the route
    // table's second batch binds.
    defineModule(kRichTextModule, [] {
        loadSystemTools();
        loadFullScreenModule();
    });
    // The typed-tip queue is made by its first user; its module brings nothing.
    defineModule("src/Main/gameLogic/MsgTipsManager", [] {});
}

void serveTheFrame() {
    FrameServices& frame = frameServices();
    // x and y are left unset, so the text starts at the widget's origin. wrapWidth arrives set, so
    // a 0 is taken as a width of 0 and does not fall back to the widget's own width. The returned
    // layout is dropped.
    frame.richText = [](engine::Node* widget, const std::string& text, const std::string& align,
                        float wrapWidth) {
        MMR_EditRichText_Plus(widget, text, align, std::nullopt, std::nullopt, wrapWidth);
    };
    frame.escapeRichText = RichText_Escape;
    frame.singleOkNotice = [](const std::string& text, std::function<void()> onOk) {
        return UI_Tips_SingleOK(text, std::move(onOk));
    };
    frame.closeSingleOkNotice = CloseUI_Tips_SingleOK;
}

void addKitResets() {
    addStateReset("dialogs", resetDialogs);
    addStateReset("help pages", resetHelpPage);
    addStateReset("keyboard", resetKeyboard);
    addStateReset("list views", resetListViews);
    addStateReset("system messages", [] {
        resetSysMsg();
        clearSysMsgTable();
    });
    addStateReset("message boxes", [] {
        // Closing calls no callback, so a reset does not count as an answer from the player. Each
        // style keeps its own open box, so each needs its own call.
        CloseUI_SysTipsVorte1();
        CloseUI_SysTipsVorte2();
        CloseUI_SysTipsVorte3();
        CloseUI_SysTipsVorte4();
    });
    addStateReset("full-screen counter", resetFullScreen);
    addStateReset("kit tools", resetKitTools);
    addStateReset("tweens", resetTweens);
    addStateReset("touch and sound helpers", resetTouchHelpers);
    addStateReset("marquee", resetMarquee);
    addStateReset("tip queue", resetMsgTips);
}

}  // namespace

void registerKit() {
    addDataModules(defineKitDataModules);
    addModules("kit", defineKitModules);
    serveTheFrame();
    addKitResets();
}

}  // namespace client
