/*
 * Carries title state between the server and the title model. Loading the module registers the
 * reply handlers by name; the registrar then makes a fresh model and binds each reply number to
 * its handler, so loading has to come first. Replies that write to the model also mark the title
 * screen for redrawing. The two senders change nothing locally.
 */
#include "client/ranks/TitleMsg.h"

#include <string>
#include <vector>

#include "about_logic_5.pb.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/ranks/RankScreens.h"
#include "client/ranks/TitleInfo.h"

namespace client {
namespace {

constexpr const char* kRegistrar = "Title_RegisterMsg";
constexpr int kFamily = 2;
// Number 150 serves as both request and reply with one message type. Request 75 is only sent, so
// it is not listed.
constexpr int kReplies[] = {76, 77, 148, 156, 150};

// A code that maps to no system message shows nothing.
void pushRefused(int base, int64_t code) {
    if (std::optional<int> id = sysMsgIdOfCode(base, code)) pushMsg(*id);
}

void headEffect() {
    // Calling an empty std::function throws, so the hook is tested first.
    if (titleHeadEffectHook()) titleHeadEffectHook()();
}

// The title screen and the title plate's effect follow the titles once a frame, however many
// title messages come in it.
void redrawTitles(bool plate) {
    markScreenChanged("UpdateUI_TitleView", [] { UpdateUI_TitleView(); });
    if (plate) markScreenChanged("titleHeadEffect", headEffect);
}

template <class Repeated>
void applyTitles(const Repeated& titles) {
    // The pointers refer into the received message, so they must not be kept after the handler
    // returns.
    std::vector<const netData::stPlayerTitle*> list;
    list.reserve(static_cast<size_t>(titles.size()));
    for (const netData::stPlayerTitle& t : titles) list.push_back(&t);
    if (TitleInfoManage) TitleInfoManage->updateTitleInfo(list);
    redrawTitles(true);
}

}  // namespace

void sendMsg_useTitle(int64_t titleId, bool used) {
    netData::stEquipTitleReq msg;
    msg.set_titleid(static_cast<int32_t>(titleId));
    msg.set_bused(used);
    send_msg(make_cmd(kFamily, 75), msg);
}

void sendMsg_activeTitle(int64_t titleId) {
    netData::stActivePlayerTitle msg;
    msg.set_ntitleid(static_cast<int32_t>(titleId));
    send_msg(make_cmd(kFamily, 150), msg);
}

void CallBack_2_76(const netData::stEquipTitleRet& msg) {
    if (msg.bycode() != netData::stEquipTitleRet::em_succ)
        return pushRefused(kTitleWearRefusedBase, msg.bycode());
    if (TitleInfoManage) TitleInfoManage->updateTitleUseState(msg.titleid(), msg.bused());
    // Wearing a title leaves the earned states alone, so the head effect is not marked.
    redrawTitles(false);
}

void CallBack_2_77(const netData::stNoticeSingleTitleDown& msg) {
    for (const netData::stPlayerTitle& t : msg.crettitles()) {
        // Only titles that can be claimed get a popup; the model is not touched here.
        if (t.emstate() == ETS_CANGET) PushUI(UI_TitleSuccess(t.nplayertitleid()));
    }
}

void CallBack_2_148(const netData::stRefreshChangedTitle& msg) { applyTitles(msg.titles()); }

void CallBack_2_156(const netData::stSendAllPlayerTitleData& msg) { applyTitles(msg.sttitles()); }

void CallBack_2_150(const netData::stActivePlayerTitle& msg) {
    if (msg.bycode() != 0) return pushRefused(kTitleActivateRefusedBase, msg.bycode());
    redrawTitles(true);
}

void Title_RegisterMsg() {
    // Made before the replies are bound, so they meet a model in which each title is back in its
    // initial state.
    TitleInfoManage = std::make_shared<CTitleInfo>();
    for (int b : kReplies) {
        const std::string name = handlerName(make_cmd(kFamily, b));
        bindMsg(kFamily, b, findHandler(name), {name, std::string("B:") + kRegistrar});
    }
}

void loadTitleInfoModule() { TitleInfoManage = std::make_shared<CTitleInfo>(); }

void loadTitleMsgModule() {
    // Each name has to equal what handlerName gives for the same number, because the registrar
    // finds the handler by it.
    registerHandler("CallBack_2_76", CallBack_2_76);
    registerHandler("CallBack_2_77", CallBack_2_77);
    registerHandler("CallBack_2_148", CallBack_2_148);
    registerHandler("CallBack_2_156", CallBack_2_156);
    registerHandler("CallBack_2_150", CallBack_2_150);
    registerRegistrar(kRegistrar, Title_RegisterMsg);
}

// Replaces the model and does not clear the pointer, so readers still find one after a reset.
void resetTitleInfo() { TitleInfoManage = std::make_shared<CTitleInfo>(); }

}  // namespace client
