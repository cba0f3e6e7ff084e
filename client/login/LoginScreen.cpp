/*
 * Drives the login screen from one screen slot and a state record that outlives it. UI_Login
 * builds the layout and wires the buttons; a timer then runs InitUI_Login, which restores the
 * stored choice and account and starts a second timer that copies the account box into the state.
 * The login button calls Login_Game without arguments, and that reads the account and server back
 * through Get_NULL_MyCount, loginServerChoice and devServerEntry. The login exchange stores both
 * values once the pre-login is answered.
 */
#include "client/login/LoginScreen.h"

#include "client/effects/ShaderPulse.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/kit/Keyboard.h"
#include "client/login/LoginGame.h"
#include "client/login/LoginSettings.h"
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
    int choice = kDefaultServerChoice;
    std::string typedAccount;
    std::string subChannel;
    std::string lastSeen;
};

State& state() {
    static State s;
    return s;
}

ScreenSlot& screen() {
    static ScreenSlot slot(kLoginLayout, {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing(
                                              "login screen: widget", engine::LogLevel::Warn)});
    return slot;
}

void showChoice() {
    if (auto* label = screen().find<engine::Text>(kLoginServerLabelTag)) {
        label->setString(kServerLabelPrefix + std::to_string(state().choice));
    }
}

// The whole text must be used up: "7" gives 7, while "7a" stops after one of two characters and
// gives nothing. Empty and overflowing text make stoi throw, which also ends as nothing.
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
    auto* box = screen().find<engine::EditBox>(kLoginAccountBoxTag);
    // The box is only tested here. The account itself reaches Login_Game through typedAccount,
    // which the tracking timer fills.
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
    // Zero stands for an unusable port, so 70000 or a negative number is rejected below together
    // with an empty IP.
    e.DK = port > 0 && port <= 65535 ? static_cast<int>(port) : 0;
    e.Zoneid = static_cast<int>(row->integer("Zoneid"));
    if (e.IP.empty() || e.DK == 0) {
        engine::logWarn(kTag, table->file, ": server ", number,
                        " has no readable IP and DK; not used");
        return std::nullopt;
    }
    // An entry at the shipped local login server follows it where it was moved.
    const LoginSettings& settings = loginSettings();
    // The comparison is with the shipped constants, not the current settings, because the table
    // keeps the shipped address. Both parts must match: an entry on the same host with another
    // port stays as written.
    if (e.IP == kLocalLoginHost && e.DK == kLanTestPort) {
        e.IP = settings.localLoginHost;
        e.DK = settings.localLoginPort;
    }
    return e;
}

engine::Node* UI_Login() {
    CloseUI_Login();
    FUN_Shader_Admin_Init();
    Per_loadAnimation_Normal();
    ScreenSlot& login = screen();
    engine::Node* root = login.open("no login screen");
    if (!root) return nullptr;
    // The new box starts a new comparison. If the last text were kept and the same account
    // restored, the tracker would see no change and leave the new label unfilled.
    state().lastSeen.clear();
    login.onTap(kLoginServerListButtonTag, [] { PushUI(UI_SererListUi()); });
    login.onTap(kLoginButtonTag, onLoginButton);
    login.onTap(kLoginServerChoiceButtonTag, onServerChoiceButton);
    if (engine::Node* bg = login.find(kLoginBackgroundTag)) {
        ChangeAnchor(bg, 0.5f, 0.5f);
        // Each axis scales by itself, so the picture covers the visible area but may stretch: 960
        // by 640 gives about 0.845 across and 1 down.
        bg->setScale(visibleSize.width / 1136, visibleSize.height / 640);
    }
    FUN_Shader_Shine(login.find(kLoginTitleTag));
    login.timer(InitUI_Login, kInitDelaySeconds, 0.0, "登陆界面初始化",
                ScreenSlot::TimerEnd::NextTick);
    return root;
}

void InitUI_Login() {
    ScreenSlot& login = screen();
    // The screen may have been closed between UI_Login and this delayed call.
    if (!login.isOpen()) return;
    State& s = state();
    const std::string stored = Load_Local_Data(0, "ServerChoice");
    if (!stored.empty()) {
        if (const std::optional<int> n = readNumber(stored)) {
            s.choice = *n;
            showChoice();
        } else {
            engine::logWarn(kTag, "stored ServerChoice is not a number; kept ", s.choice);
        }
    }
    auto* box = login.find<engine::EditBox>(kLoginAccountBoxTag);
    if (!box) {
        engine::logWarn(kTag, "login screen: the account box is missing");
        return;
    }
    box->setTouchEnabled(true);
    // The box is invisible but still takes touches and text; the account label shows what was
    // typed.
    box->setOpacity(0);
    box->setText(Load_Local_Data(0, "account"));
    const engine::NodeHandle boxHandle(box);
    // Runs until the box is gone, which the handle reports as null. A changed text goes to the
    // label and to typedAccount, including the stored account set just above, so a login works
    // without typing.
    login.timer(
        [boxHandle]() -> bool {
            State& now = state();
            auto* b = dynamic_cast<engine::EditBox*>(boxHandle.get());
            if (!b) return false;
            if (b->getText() == now.lastSeen) return true;
            now.lastSeen = b->getText();
            if (auto* label = screen().find<engine::Text>(kLoginAccountLabelTag)) {
                label->setString(now.lastSeen);
            }
            now.typedAccount = now.lastSeen;
            return true;
        },
        "登陆界面输入框跟踪", ScreenSlot::TimerEnd::NextTick);
}

void UpdateUI_Login() {}

// The choice, typed account and sub-channel stay in the state, since the login exchange still
// reads them after the screen has closed.
void CloseUI_Login() { screen().close(); }

engine::Node* getLoginMainNode() { return screen().root(); }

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
            // Rows are counted rather than ids, so gaps in the numbering do not shift the line
            // breaks.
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
    // A number without a table entry is accepted too: Login_Game then appends it to the LAN test
    // prefix as the end of the address. Until a pre-login is answered the choice lives only in
    // memory, and reopening the screen brings a readable stored one back.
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
