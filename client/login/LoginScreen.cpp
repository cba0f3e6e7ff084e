#include "client/login/LoginScreen.h"

#include "client/effects/ActorAnimation.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/frame/Timer.h"
#include "client/kit/Keyboard.h"
#include "client/login/LoginGame.h"
#include "client/login/ServerSelect.h"
#include "engine/core/Log.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "login";
constexpr const char* kServerLabelPrefix = "当前登入服务器:";
constexpr const char* kLanNote = "\n*现在可以直接输入自己IP最后一节";
constexpr const char* kSwapToServerSelect = "开";
constexpr double kInitDelaySeconds = 0.01;

struct State {
    engine::Ref<engine::Node> root;
    int choice = kDefaultServerChoice;
    std::string typedAccount;
    std::string subChannel;
    std::string lastSeen;
};

// Never destroyed: the screen's root may outlive the program's statics at exit.
State& state() {
    static State* s = new State;
    return *s;
}

engine::Node* widget(int tag) {
    State& s = state();
    return s.root ? FindWidByTag(s.root.get(), tag, kLoginLayout) : nullptr;
}

void onEnded(int tag, std::function<void()> action) {
    auto* w = dynamic_cast<engine::Widget*>(widget(tag));
    if (!w) {
        engine::logWarn(kTag, "login screen: widget ", tag, " is missing");
        return;
    }
    w->addTouchEventListener([action = std::move(action)](engine::Widget*, int phase) {
        if (phase == engine::kTouchEnded) action();
    });
}

void showChoice() {
    if (auto* label = dynamic_cast<engine::Text*>(widget(kLoginServerLabelTag))) {
        label->setString(kServerLabelPrefix + std::to_string(state().choice));
    }
}

std::optional<int> readNumber(const std::string& text) {
    try {
        size_t used = 0;
        const int n = std::stoi(text, &used);
        if (used == text.size()) return n;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void onLoginButton() {
    auto* box = dynamic_cast<engine::EditBox*>(widget(kLoginAccountBoxTag));
    if (!box || box->getText().empty()) return;
    Login_Game();
}

void onServerChoiceButton() { PushUI(UI_Keyboard(onServerChoiceTyped, serverChoiceHint())); }

}  // namespace

std::optional<DevServerEntry> devServerEntry(int number) {
    const DataTable* table = findDataTable(kDevServerTable);
    const DataRow* row = table ? table->row(number) : nullptr;
    if (!row) return std::nullopt;
    DevServerEntry e;
    e.name = row->text("name");
    e.IP = row->text("IP");
    const int64_t port = row->integer("DK");
    e.DK = port > 0 && port <= 65535 ? static_cast<int>(port) : 0;
    e.Zoneid = static_cast<int>(row->integer("Zoneid"));
    if (e.IP.empty() || e.DK == 0) {
        engine::logWarn(kTag, table->file, ": server ", number,
                        " has no readable IP and DK; not used");
        return std::nullopt;
    }
    return e;
}

engine::Node* UI_Login() {
    CloseUI_Login();
    FUN_Shader_Admin_Init();
    Per_loadAnimation_Normal();
    engine::Ref<engine::Layout> root = LoadUI(kLoginLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kLoginLayout, "\" is missing; no login screen");
        return nullptr;
    }
    State& s = state();
    s.root = root;
    s.lastSeen.clear();
    onEnded(kLoginServerListButtonTag, [] { PushUI(UI_SererListUi()); });
    onEnded(kLoginButtonTag, onLoginButton);
    onEnded(kLoginServerChoiceButtonTag, onServerChoiceButton);
    if (engine::Node* bg = widget(kLoginBackgroundTag)) {
        ChangeAnchor(bg, 0.5f, 0.5f);
        bg->setScale(visibleSize.width / 1136, visibleSize.height / 640);
    }
    FUN_Shader_Shine(widget(kLoginTitleTag));
    const engine::NodeHandle open(root.get());
    Timer_Create(
        [open] {
            if (open.alive() && open.get() == state().root.get()) InitUI_Login();
        },
        kInitDelaySeconds, 0.0, std::string("登陆界面初始化"));
    return root.get();
}

void InitUI_Login() {
    State& s = state();
    if (!s.root) return;
    const std::string stored = Load_Local_Data(0, "ServerChoice");
    if (!stored.empty()) {
        if (const std::optional<int> n = readNumber(stored)) {
            s.choice = *n;
            showChoice();
        } else {
            engine::logWarn(kTag, "stored ServerChoice is not a number; kept ", s.choice);
        }
    }
    auto* box = dynamic_cast<engine::EditBox*>(widget(kLoginAccountBoxTag));
    if (!box) {
        engine::logWarn(kTag, "login screen: the account box is missing");
        return;
    }
    box->setTouchEnabled(true);
    box->setOpacity(0);
    box->setText(Load_Local_Data(0, "account"));
    const engine::NodeHandle open(s.root.get());
    const engine::NodeHandle boxHandle(box);
    Timer_Create(
        [open, boxHandle]() -> bool {
            State& now = state();
            if (!open.alive() || open.get() != now.root.get()) return false;
            auto* b = dynamic_cast<engine::EditBox*>(boxHandle.get());
            if (!b) return false;
            if (b->getText() == now.lastSeen) return true;
            now.lastSeen = b->getText();
            if (auto* label = dynamic_cast<engine::Text*>(widget(kLoginAccountLabelTag))) {
                label->setString(now.lastSeen);
            }
            now.typedAccount = now.lastSeen;
            return true;
        },
        std::string("登陆界面输入框跟踪"));
}

void UpdateUI_Login() {}

void CloseUI_Login() {
    engine::Ref<engine::Node> root = std::move(state().root);
    if (root) root->removeFromParent();
}

engine::Node* getLoginMainNode() { return state().root.get(); }

void set_Sub_Channel(const std::string& text) { state().subChannel = text; }

void set_Sub_Channel() { state().subChannel = "default"; }

const std::string& Sub_Channel() { return state().subChannel; }

const std::string& Get_NULL_MyCount() { return state().typedAccount; }

int loginServerChoice() { return state().choice; }

void setLoginServerChoice(int choice) { state().choice = choice; }

std::string serverChoiceHint() {
    std::string hint;
    if (const DataTable* table = findDataTable(kDevServerTable)) {
        int count = 0;
        for (const auto& [id, row] : table->rows) {
            ++count;
            hint += std::to_string(id) + "." + row.text("name");
            hint += count % 3 == 0 ? std::string("\n") : std::string(6, ' ');
        }
    }
    return hint + kLanNote;
}

void onServerChoiceTyped(const std::string& text) {
    if (text == kSwapToServerSelect) {
        PushUI(UI_SererListUi());
        CloseUI_Login();
        return;
    }
    const std::optional<int> n = readNumber(text);
    if (!n) {
        engine::logInfo(kTag, "server choice \"", text, "\" is not a number; kept ",
                        state().choice);
        return;
    }
    state().choice = *n;
    showChoice();
}

void resetLoginScreen() {
    CloseUI_Login();
    State& s = state();
    s.choice = kDefaultServerChoice;
    s.typedAccount.clear();
    s.subChannel.clear();
    s.lastSeen.clear();
}

}  // namespace client
