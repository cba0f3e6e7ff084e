/*
 * Runs the server-select screen: it fetches one or two server lists, picks a current server from
 * the stored choice, and on entering hands that server's address and the account to Login_Game.
 * The lists, the current page and entry, the account and the fetch counters live in one State that
 * outlasts the screen. InitUI_SererListUi starts a fetch, onAnswer collects its answers, and
 * pickCurrent runs once they have all arrived and only then enables the enter button. Each fetch
 * has a number, and an answer with another number is dropped. Entries are addressed by page (1 or
 * 2) and by a number counted from 1.
 */
#include "client/login/ServerSelect.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "client/effects/NodeLooks.h"
#include "client/effects/Particles.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/DebugLog.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/kit/Dialogs.h"
#include "client/kit/SysMsg.h"
#include "client/login/Aggregator.h"
#include "client/login/Channel.h"
#include "client/login/ChannelVerify.h"
#include "client/login/LoginGame.h"
#include "client/login/LoginScreen.h"
#include "client/login/LoginSettings.h"
#include "client/login/Notice.h"
#include "client/login/Roles.h"
#include "client/login/ServerList.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {

// Holds the iother value of the server entered last, or 11 when that server sent none;
// g_onLoginEvent sets it after the login has been started.
int64_t Php_Fun_Limit = 11;

namespace {

constexpr const char* kTag = "login";

// The state that blocks entering. readServerList also gives it to entries it cannot use, so they
// stay visible but cannot be chosen for a login.
constexpr int kMaintenanceState = 3;
constexpr int kMaintenanceMsg = 380088;
constexpr const char* kMaintenanceText = "服务器维护中，请关注官网通知";
constexpr const char* kListFailedText =
    "</F0,22,246-208-162-255,noneF/>服务器列表获取失败，请检查网络后点击确定重新获取";
constexpr const char* kAccountBoxImage = "res/UIEditor/zerarurezudare/dengru/img_shurukuang.png";
constexpr const char* kAccountBoxText = "InputYourAccount";
constexpr const char* kInkDotImage = "res/UIEditor/zerarurezudare/dengru/londing_2/01.png";
constexpr const char* kReviewBackground = "res/ios/05.png";
constexpr const char* kEditionAccountImage = "res/ios/00.png";
constexpr const char* kBlossomPreset = "桃花飘飘";
constexpr int kBarOpacity = 160;
constexpr float kLineCentreX = 516;
constexpr engine::Color3B kLineColor{255, 173, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr float kCloudStartX = -485;
constexpr float kCloudEndX = 1136;
constexpr double kCloseDelaySeconds = 0.1;

// Outlives the screen: closing it keeps the lists, the account and the choice, and only
// resetServerSelect clears them.
struct State {
    bool controlsShown = true;
    int page = 1;
    int entry = 1;
    std::string account;
    std::optional<ServerList> first;
    std::optional<ServerList> second;
    // A copy of the server last entered, made in g_onLoginEvent; until then it is a default entry.
    // The server merely shown is given by page and entry.
    ServerEntry chosen;
    // The position in the tap sequence that is expected next, from 1; 7 means that all six taps
    // were made.
    int debugPosition = 1;
    // Answers the current fetch still waits for: 2 or 1 while it runs, 0 when it is finished or
    // the screen was closed, -1 after a failed answer.
    int pending = 0;
    // Answers of an earlier fetch (or of a closed screen) are dropped.
    int fetch = 0;
};

State& state() {
    static State s;
    return s;
}

ScreenSlot& screen() {
    static ScreenSlot slot(
        kServerSelectLayout,
        {.logTag = kTag,
         .namedLookups = true,
         .missing = SlotMissingLine::isMissing("server select: widget", engine::LogLevel::Warn),
         .tap = {.enableTouch = true}});
    return slot;
}

void setEnabled(int tag, bool enabled) {
    if (auto* w = screen().find<engine::Widget>(tag)) w->setEnabled(enabled);
}

void setShown(int tag, bool shown) {
    if (engine::Node* n = screen().find(tag)) n->setVisible(shown);
}

// Records the flag that serverUiVisible reports. hideForList does not go through here, so the flag
// keeps its value while the list screen covers this one.
void applyControls(bool shown) {
    state().controlsShown = shown;
    for (int tag : {kServerSelectEnterButtonTag, kServerSelectListButtonTag, kServerSelectBarTag,
                    kServerSelectLineTag, kServerSelectStateTag}) {
        setShown(tag, shown);
    }
}

const std::optional<ServerList>& listOfPage(int page) {
    return page == 1 ? state().first : state().second;
}

// The list's entry of that number, or null.
const ServerEntry* entryOf(const std::optional<ServerList>& list, int entry) {
    if (!list || entry < 1 || entry > static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(entry - 1)];
}

void showCurrent(const ServerEntry& e) {
    if (auto* line = screen().find<engine::Text>(kServerSelectLineTag)) {
        line->setString(serverLineText(e));
        line->setAnchorPoint({0, line->getAnchorPoint().y});
        line->setPositionX(kLineCentreX - line->getContentSize().width / 2);
        line->setColor(kLineColor);
        FUN_Shader_Font(line);
    }
    const std::string image = serverStateImage(e.state);
    if (auto* stateImage = screen().find<engine::ImageView>(kServerSelectStateTag)) {
        if (!image.empty()) stateImage->loadTexture(image);
    }
}

// A stored number; nothing when the text is empty or is no whole number.
std::optional<int> storedNumber(const std::string& key) {
    const std::string text = Load_Local_Data(0, key);
    if (text.empty()) return std::nullopt;
    try {
        size_t used = 0;
        const int n = std::stoi(text, &used);
        // Only text that was read to its end counts: "12a" stops after two characters and is
        // refused. A number beyond the range of int throws and ends in the same warning.
        if (used == text.size()) return n;
    } catch (const std::exception&) {
    }
    engine::logWarn(kTag, "stored ", key, " is not a number; ignored");
    return std::nullopt;
}

// Restores the stored choice once the lists have arrived. Without a usable list it returns before
// the last step, and the enter button stays disabled.
void pickCurrent() {
    State& s = state();
    const std::optional<int> storedPage = storedNumber("serList_serPage");
    // Page 1 is taken only when it was stored as 1; nothing stored, or another number, means page
    // 2. The next line returns to page 1 when there is no second list.
    s.page = storedPage && *storedPage == 1 ? 1 : 2;
    if (!s.second) s.page = 1;
    const std::optional<ServerList>& list = listOfPage(s.page);
    if (!list || list->empty()) {
        engine::logWarn(kTag, "server select: list ", s.page, " is empty; no current server");
        return;
    }
    const int last = static_cast<int>(list->size());
    const std::optional<int> stored = storedNumber("serList_serId");
    // A number that is missing or outside the list becomes the highest one: with 40 servers, a
    // stored 45 selects entry 40. The corrected number is saved at once.
    s.entry = !stored || *stored < 1 || *stored > last ? last : *stored;
    Save_Local_Data(0, "serList_serId", std::to_string(s.entry));
    showCurrent((*list)[static_cast<size_t>(s.entry - 1)]);
    setEnabled(kServerSelectEnterButtonTag, true);
}

// The built-in list of channel "无".
ServerList builtInList() {
    ServerEntry e;
    e.index = 1;
    e.id = 1;
    e.name = loginSettings().builtInServerName;
    e.ip = loginSettings().builtInServerIp;
    e.port = loginSettings().localLoginPort;
    e.state = 2;
    return {e};
}

void showListFailed() {
    // Confirming starts a new fetch. The notice can outlive the screen, so the callback first
    // checks that the screen is still open.
    engine::Node* dialog = UI_Tips_SingleOK(kListFailedText, [] {
        if (screen().isOpen()) InitUI_SererListUi();
    });
    if (!dialog) {
        engine::logWarn(kTag, "server list failure notice not shown: a notice is open already");
        return;
    }
    PushUI(dialog);
}

// One answer of the fetch `fetch`: the list it makes, or nothing when it failed.
void onAnswer(int fetch, bool secondList, std::optional<ServerList> list) {
    State& s = state();
    if (fetch != s.fetch || !screen().isOpen()) return;  // a later fetch, or the screen closed
    if (!list || list->empty()) {
        // The negative count keeps the other answer of this fetch from completing it: that answer
        // still stores its list, but the test for pending > 0 fails and pickCurrent is not called.
        s.pending = -1;  // this fetch cannot finish; the notice asks again
        showListFailed();
        return;
    }
    (secondList ? s.second : s.first) = std::move(list);
    // With two lists the count goes from 2 to 1 on the first answer and to 0 on the second, in
    // whichever order they come. Picking earlier could settle on page 1 although the stored choice
    // is on page 2.
    if (s.pending > 0 && --s.pending == 0) pickCurrent();
}

void request(const std::string& url, int fetch, bool secondList, bool builtIn) {
    engine::HttpRequest req;
    req.url = url;
    req.timeoutSeconds = loginSettings().serverListTimeoutSeconds;
    const std::string what = secondList ? "second server list" : "server list";
    // The callback copies what it needs, since it can run after request has returned. It passes
    // the fetch number back, by which onAnswer recognises a late answer.
    engine::http().send(std::move(req), [=](const engine::HttpResponse& r) {
        // With the built-in list the request is still sent, but its result is ignored, so a failed
        // request also leads to the one built-in server.
        if (builtIn) {
            onAnswer(fetch, secondList, builtInList());
            return;
        }
        if (!r.ok) {
            engine::logWarn(kTag, what, " could not be fetched: ", r.error);
            onAnswer(fetch, secondList, std::nullopt);
            return;
        }
        onAnswer(fetch, secondList, readServerList(r.body, what));
    });
}

// The path of the first list and its host.
std::string firstListUrl() {
    // The order of the tests decides: Windows and debug mode come before every channel, and on iOS
    // the channel LJ comes before the two test flags. A channel that matches nothing gets the
    // plain list path at the end.
    if (engine::targetPlatform() == engine::TargetPlatform::Windows || isDebugMode()) {
        return loginSettings().lanTestHost + "lyjUC/serverlist.php";
    }
    if (engine::isIOS()) {
        if (Game_SDK == "LJ") return serviceHost() + "YiSDK/serverlist.php";
        if (Game_IOS_DEBUG || Game_IOSTest_Mode) {
            return iosServiceHost() + "apple_apiln/serverlistgs.php";
        }
        return iosServiceHost() + "apple_apiln/serverlist.php";
    }
    const std::string& sdk = Game_SDK;
    if (sdk == "易接" || sdk == "华为" || sdk == "安智" || sdk == "39" || sdk == "征游" ||
        sdk == "九度" || sdk == "木蚂蚁") {
        return serviceHost() + "YiSDK/serverlist.php";
    }
    if (sdk == "腾讯") return serviceHost() + "YiSDK/serverlistce.php";
    if (sdk == "UC" && Game_Ver_Name == "岚渊纪") return serviceHost() + "YiSDK/serverlist.php";
    return serviceHost() + "serverlist.php";
}

void hideForList() {
    for (int tag : {kServerSelectBarTag, kServerSelectEnterButtonTag, kServerSelectLineTag,
                    kServerSelectListButtonTag}) {
        setShown(tag, false);
    }
}

// One list is enough to open the list screen. The controls hidden here come back in
// UpdateUI_SererListUi when a server is tapped.
void onListButton() {
    State& s = state();
    if (!s.first && !s.second) return;
    PushUI(UI_ServerList(s.first, s.second));
    hideForList();
}

// Channel "易接" logs in again only while no account is known; channels other than these two do
// nothing here.
void onAccountButton() {
    if (Game_SDK == "UC") {
        g_RUN_UC_LOGIN_UI();
    } else if (Game_SDK == "易接" && state().account.empty()) {
        SDK_ReLogin();
    }
}

void onEnterButton() {
    // On iOS this channel logs in through the native side first, and the enter event is not raised
    // here. An answer whose info is not "success" ends with a log line and leaves IOS_CHANNEL as
    // it was.
    if (Game_SDK == "LJ" && engine::isIOS()) {
        BridgeArgs args;
        args.callback = [](const BridgeRecord& answer) {
            auto info = answer.find("info");
            if (info == answer.end() || info->second != "success") {
                engine::logInfo(kTag, "LJ login answered without success");
                return;
            }
            auto channel = answer.find("channel");
            int64_t number = 0;
            // Three outcomes, set before loginCheck runs: a missing or empty channel gives the
            // default value, a readable number is stored as a number, and other text is marked
            // Absent.
            if (channel == answer.end() || channel->second.empty()) {
                IOS_CHANNEL = IosChannelValue{};
            } else if (readChannelNumber(channel->second, number)) {
                IOS_CHANNEL = {IosChannelValue::Kind::Number, number};
            } else {
                IOS_CHANNEL = {IosChannelValue::Kind::Absent, 0};
            }
            loginCheck(answer);
        };
        g_luaoc_instance().callStaticMethod("AppController", "lengJingLogin", args);
        return;
    }
    g_onLoginEvent();
}

// The account box of channel "无", or null.
engine::EditBox* accountBox() {
    auto* button = screen().find(kServerSelectAccountButtonTag);
    return button
               ? dynamic_cast<engine::EditBox*>(button->getChildByTag(kServerSelectAccountBoxTag))
               : nullptr;
}

void addAccountBox() {
    engine::Node* button = screen().find(kServerSelectAccountButtonTag);
    if (!button) return;
    engine::Ref<engine::EditBox> box = engine::EditBox::create({200, 50}, kAccountBoxImage);
    box->setTag(kServerSelectAccountBoxTag);
    box->setMaxLength(0);
    box->setText(kAccountBoxText);
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(240, button->getContentSize().height / 2);
    // The box hangs on the account button under its own tag, which is how accountBox finds it
    // again when the player enters.
    button->addChild(box.get(), 1, kServerSelectAccountBoxTag);
}

void showVersion() {
    auto* text = screen().find<engine::Text>(kServerSelectVersionTag);
    if (!text) return;
    // The last three digits are the minor part, padded with zeros: 12007 shows as "Ver 12.007".
    // The remainder is below 1000 in size, so three digits and the terminator fit the buffer.
    const int minor = Client_ver % 1000;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", minor < 0 ? -minor : minor);
    text->setString("Ver " + std::to_string(Client_ver / 1000) + "." + digits);
}

// The decorations' timers go when the screen closes.
void startInkDots() {
    // The countdown is shared through a pointer so that it keeps its value from one timer call to
    // the next. The first dot comes after 0.1 seconds, later ones after a random wait of up to two
    // seconds.
    auto wait = std::make_shared<double>(0.1);
    screen().timer(
        [wait](double dt) -> bool {
            *wait -= dt;
            if (*wait > 0) return true;
            *wait = static_cast<double>(engine::randomSource().uniformInt(1, 2000)) / 1000.0;
            engine::Node* root = screen().root();
            engine::Ref<engine::Sprite> dot = getSprite(kInkDotImage);
            // The next wait is already set, so a missing image is tried again later and not on
            // every tick.
            if (!dot) return true;
            const int z = screen().find(kServerSelectBackgroundTag)
                              ? screen().find(kServerSelectBackgroundTag)->getLocalZOrder() + 1
                              : 1;
            dot->setPosition(static_cast<float>(100 + engine::randomSource().uniformInt(1, 940)),
                             static_cast<float>(40 + engine::randomSource().uniformInt(1, 540)));
            dot->setScale(0);
            root->addChild(dot.get(), z);
            // A dot grows to half size in 0.2 seconds, then to full size while it fades for 3
            // seconds. Removing itself at the end keeps the root from filling up with invisible
            // dots.
            engine::runAction(
                dot.get(), engine::Sequence(
                               {engine::ScaleTo(0.2f, 0.5f),
                                engine::Spawn({engine::ScaleTo(3.0f, 1.0f), engine::FadeOut(3.0f)}),
                                engine::RemoveSelf()}));
            return true;
        },
        "服务器界面墨点");
}

void startBranches() {
    // The anchor is moved to the lower right corner, so that the right branch swings about that
    // corner.
    if (engine::Node* right = screen().find(kServerSelectBranchRightTag)) ChangeAnchor(right, 1, 0);
    auto t = std::make_shared<double>(0);
    screen().timer(
        [t](double dt) {
            *t += 3 * dt;
            if (engine::Node* left = screen().find(kServerSelectBranchLeftTag)) {
                left->setRotation(static_cast<float>(2 * std::sin(*t)));
            }
            if (engine::Node* right = screen().find(kServerSelectBranchRightTag)) {
                right->setRotation(static_cast<float>(2 * std::cos(*t)));
            }
        },
        "服务器界面树枝");
}

void startBlossom() {
    engine::Node* background = screen().find(kServerSelectBackgroundTag);
    if (!background) return;
    engine::Ref<engine::Node> emitter = Create_Particle(
        kBlossomPreset,
        [](Particle_Unit& unit) {
            const double extra = static_cast<double>(engine::randomSource().uniformInt(1, 100));
            // Gives each blossom its own size, from just above half up to full size: an extra of
            // 100 yields 0.5 + 0.5 = 1.
            if (unit.Sender) unit.Sender->setScale(static_cast<float>(0.5 + extra / 200));
        },
        [](Particle_Unit& unit) {
            if (unit.Sender && unit.maxage > 0) {
                // The angle depends on the share of life left: a ratio of 1 gives about 421
                // degrees, 0 gives none. The test of maxage above prevents a division by zero.
                unit.Sender->setRotation(
                    static_cast<float>(500 * std::sin(unit.ageLeft / unit.maxage)));
            }
        },
        0.5);
    if (!emitter) return;
    screen().root()->addChild(emitter.get(), background->getLocalZOrder() + 1);
}

void startCloud() {
    if (engine::Node* cloud = screen().find(kServerSelectCloudTag)) {
        cloud->setPositionX(kCloudStartX);
    }
    screen().timer(
        []() -> bool {
            engine::Node* cloud = screen().find(kServerSelectCloudTag);
            if (!cloud) return false;
            // The step is fixed per call and does not use the elapsed time, so the speed follows
            // the timer's rate. From -485 the cloud passes 1136 on the 811th step and starts again
            // at the left.
            float x = cloud->getPositionX() + 2;
            if (x > kCloudEndX) x = kCloudStartX;
            cloud->setPositionX(x);
            return true;
        },
        "服务器界面云");
}

void bindControls() {
    ScreenSlot& select = screen();
    select.onTap(kServerSelectNoticeButtonTag, [] { PushUI(UI_ShowNotice(true)); });
    select.onTap(kServerSelectAccountButtonTag, onAccountButton);
    select.onTap(kServerSelectEnterButtonTag, onEnterButton);
    select.onTap(kServerSelectListButtonTag, onListButton);
    for (int i = 0; i < 4; ++i) {
        // The buttons are numbered from 1 for the handler, while the tag array counts from 0.
        select.onTap(kServerSelectDebugButtonTags[i], [i] { onServerSelectDebugTap(i + 1); });
        // They take taps without being seen.
        if (engine::Node* hidden = select.find(kServerSelectDebugButtonTags[i])) {
            hidden->setOpacity(0);
        }
    }
}

void skin() {
    if (Game_SET_UI_SERVERLISTUI == 1) {
        for (int tag : kServerSelectDecorationTags) setShown(tag, false);
        if (auto* bg = screen().find<engine::ImageView>(kServerSelectBackgroundTag)) {
            bg->loadTexture(kReviewBackground);
        }
    }
    if (Game_Ver_Name == "岚渊纪") {
        if (auto* button = screen().find<engine::Button>(kServerSelectAccountButtonTag)) {
            button->loadTextureNormal(kEditionAccountImage);
        }
    }
}

// Reads one member of an entry: a whole number, from a JSON number or a decimal text. False
// when it is neither.
bool wholeNumber(const nlohmann::json& v, int64_t& out) {
    if (v.is_number_integer()) {
        out = v.get<int64_t>();
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Accepts 3.0 and refuses 3.5. Below 9.0e15 a double still holds every whole number
        // exactly, so the conversion loses nothing.
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) >= 9.0e15) return false;
        out = static_cast<int64_t>(d);
        return true;
    }
    if (!v.is_string()) return false;
    const std::string& t = v.get_ref<const std::string&>();
    const size_t digits = !t.empty() && t[0] == '-' ? 1 : 0;
    // Refuses an empty text and a lone minus sign. At most 18 characters are let through, which
    // always fit 64 bits, so stoll below cannot throw for range.
    if (t.size() == digits || t.size() > 18) return false;
    for (size_t k = digits; k < t.size(); ++k) {
        if (t[k] < '0' || t[k] > '9') return false;
    }
    out = std::stoll(t);
    return true;
}

// A member of an object read as a whole number within [lo, hi].
bool memberNumber(const nlohmann::json& o, const char* name, int64_t lo, int64_t hi, int64_t& out) {
    // The presence test must come first, because indexing a constant JSON object needs an existing
    // key. A number outside the range is still written to out, so a caller may use out only after
    // true: port 70000 leaves 70000 there and returns false.
    return o.contains(name) && wholeNumber(o[name], out) && out >= lo && out <= hi;
}

// A login-server address: a dotted IPv4 address, a bracketed or plain IPv6 address, or a host
// name of letters, digits, '-' and '.'.
bool validAddress(const std::string& ip) {
    // Tests length, allowed characters and the first character, not the form of the address. A
    // space, a slash or an underscore refuses it; 253 is the longest a host name can be.
    if (ip.empty() || ip.size() > 253) return false;
    for (char c : ip) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':' || c == '[' ||
                        c == ']';
        if (!ok) return false;
    }
    return ip.front() != '-' && ip.front() != '.';
}

}  // namespace

std::optional<ServerList> readServerList(const std::string& text, const std::string& what) {
    // With exceptions switched off, text that does not parse yields a discarded value, which the
    // next test catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::logWarn(kTag, what, " is not a JSON object (", text.size(), " bytes); not used");
        return std::nullopt;
    }
    // Sorts the entries by number, since the JSON object orders its keys as text, where "10" comes
    // before "2". The map only points into doc, which has to live until the loop below is done.
    std::map<int, const nlohmann::json*> numbered;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        int64_t n = 0;
        if (!wholeNumber(nlohmann::json(it.key()), n) || n < 1 || n > 100000) {
            engine::logWarn(kTag, what, ": member \"", it.key(), "\" is no entry number; left out");
            continue;
        }
        numbered[static_cast<int>(n)] = &it.value();
    }
    ServerList list;
    for (const auto& [index, value] : numbered) {
        // Keeps the rule that entry n stands at position n - 1, on which the lookups depend. After
        // a gap all the rest is left out: 1, 2, 4, 5 gives a list of two, because 3 stays the
        // expected number.
        if (index != static_cast<int>(list.size()) + 1) {
            engine::logWarn(kTag, what, ": entry ", index, " follows a missing number; left out");
            continue;
        }
        ServerEntry e;
        e.index = index;
        bool readable = value->is_object();
        if (readable) {
            const nlohmann::json& o = *value;
            if (o.contains("name") && o["name"].is_string()) e.name = o["name"].get<std::string>();
            if (o.contains("ip") && o["ip"].is_string()) e.ip = o["ip"].get<std::string>();
            int64_t n = 0;
            if (memberNumber(o, "port", 1, 65535, n)) e.port = static_cast<int>(n);
            if (memberNumber(o, "id", std::numeric_limits<int32_t>::min(),
                             std::numeric_limits<int32_t>::max(), n)) {
                e.id = n;
            } else {
                readable = false;
            }
            if (memberNumber(o, "state", std::numeric_limits<int32_t>::min(),
                             std::numeric_limits<int32_t>::max(), n)) {
                e.state = static_cast<int>(n);
            } else {
                readable = false;
            }
            if (o.contains("iother") && wholeNumber(o["iother"], n)) e.iother = n;
            // Has to follow the reading of the state, which would otherwise overwrite the
            // maintenance state set here.
            if (!validAddress(e.ip) || e.port == 0) {
                engine::logWarn(kTag, what, ": entry ", index,
                                " has no valid address or port; shown under maintenance");
                e.state = kMaintenanceState;
            }
        }
        // An entry that is no object, or lacks a usable id or state, is kept under maintenance
        // instead of dropped; dropping it would open a gap and lose the entries behind it.
        if (!readable) {
            engine::logWarn(kTag, what, ": entry ", index,
                            " does not read as a server; shown under maintenance");
            e.state = kMaintenanceState;
        }
        list.push_back(std::move(e));
    }
    return list;
}

std::string serverStateImage(int state) {
    switch (state) {
        case 1: return "res/UIEditor/zerarurezudare/dengru/fwq_07.png";
        case 2: return "res/UIEditor/zerarurezudare/dengru/fwq_07_2.png";
        case 3: return "res/UIEditor/zerarurezudare/dengru/fwq_07_3.png";
        // An empty path tells the callers to leave the image as it is.
        default: return {};
    }
}

std::string serverLineText(const ServerEntry& entry) {
    return std::to_string(entry.index) + " 区" + std::string(8, ' ') + entry.name;
}

engine::Node* UI_SererListUi() {
    if (screen().isOpen()) return nullptr;
    engine::Node* root = screen().open("no server-select screen");
    if (!root) return nullptr;
    // The order matters from here: the controls need the open screen, and the line is emptied
    // before the fetch, whose answer fills it. The caller has to push the returned root.
    state().controlsShown = true;
    bindControls();
    if (engine::Node* bar = screen().find(kServerSelectBarTag)) bar->setOpacity(kBarOpacity);
    if (auto* line = screen().find<engine::Text>(kServerSelectLineTag)) line->setString("");
    if (engine::Node* bg = screen().find(kServerSelectBackgroundTag)) {
        ChangeAnchor(bg, 0.5f, 0.5f);
        // Stretches the background from its 1136 by 640 layout to the visible area, each axis on
        // its own: 1280 by 720 gives about 1.127 and 1.125.
        bg->setScale(visibleSize.width / 1136, visibleSize.height / 640);
    }
    skin();
    if (Game_SDK == "无") addAccountBox();
    InitUI_SererListUi();
    showVersion();
    startInkDots();
    startBranches();
    startBlossom();
    startCloud();
    return root;
}

// Starts a fetch; it runs when the screen opens and again when the failure notice is confirmed.
// The enter button is off until pickCurrent has found a server.
void InitUI_SererListUi() {
    State& s = state();
    if (!screen().isOpen()) return;
    if (Load_Local_Data(0, "Cheat") == "True") {
        if (engine::Node* b = screen().find(kServerSelectAccountButtonTag)) b->setColor(kRed);
    }
    setEnabled(kServerSelectEnterButtonTag, false);
    // Raising the number makes answers of an earlier fetch that are still under way useless.
    const int fetch = ++s.fetch;
    s.pending = 1;
    bool second = false;
    std::string secondUrl;
    if (engine::isIOS() && (!Game_IOS_DEBUG || isDebugMode()) && Game_SDK != "LJ") {
        second = true;
        secondUrl = iosServiceHost() + "apple_apiln/serverlistgc.php";
    } else if (Game_SDK == "UC" && Game_SDK_Due_SerList) {
        second = true;
        secondUrl = serviceHost() + "YiSDK/serverlist.php";
    }
    if (second) {
        // The count is raised before either request is sent, so that the first answer cannot
        // finish the fetch alone.
        s.pending = 2;
        setSerListPage(2);
        request(secondUrl, fetch, true, false);
    }
    request(firstListUrl(), fetch, false, Game_SDK == "无");
}

// Makes a server the current one; without an entry number the highest is taken, and a page other
// than 2 means 1. Page and entry are checked before the state changes, so a bad choice alters
// nothing.
void UpdateUI_SererListUi(std::optional<int> page, std::optional<int> entry) {
    State& s = state();
    const int p = page.value_or(1) == 2 ? 2 : 1;
    const std::optional<ServerList>& list = listOfPage(p);
    if (!list || list->empty()) {
        engine::logWarn(kTag, "server select: page ", p, " has no list; the choice stays");
        return;
    }
    const int last = static_cast<int>(list->size());
    const int e = entry.value_or(last);
    const ServerEntry* chosen = entryOf(list, e);
    if (!chosen) {
        engine::logWarn(kTag, "server select: page ", p, " has no entry ", e, "; the choice stays");
        return;
    }
    for (int tag : {kServerSelectBarTag, kServerSelectEnterButtonTag, kServerSelectLineTag,
                    kServerSelectListButtonTag}) {
        setShown(tag, true);
    }
    s.page = p;
    s.entry = e;
    // pickCurrent reads both keys when the lists are fetched the next time.
    Save_Local_Data(0, "serList_serId", std::to_string(e));
    Save_Local_Data(0, "serList_serPage", std::to_string(p));
    showCurrent(*chosen);
}

void CloseUI_SererListUi() {
    State& s = state();
    if (!screen().isOpen()) return;
    FUN_Shader_Close(screen().find(kServerSelectLineTag));
    FUN_Shader_Close(screen().find(kServerSelectDecorationTags[0]));
    engine::Ref<engine::Node> root = screen().take();
    // Answers still under way no longer match and are dropped, even if the screen is opened again
    // before they arrive.
    ++s.fetch;
    s.pending = 0;
    // The callback holds a reference to the root, so the node stays alive for the 0.1 seconds
    // until it is removed from its parent.
    Timer_Create([root] { root->removeFromParent(); }, kCloseDelaySeconds, 0.0,
                 std::string("delay"));
}

void SetVisibleUI_SererListUi(bool show) { screen().setVisible(show); }

std::optional<bool> GetVisibleUI_SererListUi() { return screen().visible(); }

// Enters the current server. The maintenance test comes before any change, so a refused tap leaves
// buttons, recent servers and zone id untouched.
void g_onLoginEvent() {
    State& s = state();
    const ServerEntry* e = entryOf(listOfPage(s.page), s.entry);
    if (!e) {
        engine::logWarn(kTag, "enter: no server is chosen");
        return;
    }
    // A copy, so that the calls below do not depend on the list staying in place.
    const ServerEntry entry = *e;
    if (entry.state == kMaintenanceState) {
        pushMsg(kMaintenanceMsg, std::string(kMaintenanceText));
        return;
    }
    // Blocks a second tap while the login is being started.
    setEnabled(kServerSelectEnterButtonTag, false);
    setEnabled(kServerSelectListButtonTag, false);
    const std::string page = std::to_string(s.page);
    RecentServers recent{Load_Local_Data(0, "ServerId_1" + page),
                         Load_Local_Data(0, "ServerId_2" + page)};
    // The recent servers store the entry number, not the server's id, because the list screen
    // looks them up by position in the list.
    recent = updateRecentServers(recent, std::to_string(entry.index));
    Save_Local_Data(0, "ServerId_1" + page, recent.first);
    Save_Local_Data(0, "ServerId_2" + page, recent.second);
    set_serverID(entry.id);
    if (engine::targetPlatform() == engine::TargetPlatform::Android) {
        Game_stUserReLoginGameSvr.ZoneName = entry.name;
        const std::string& sdk = Game_SDK;
        if (sdk == "无") {
            // This channel has no account from a login, so the text of the box is taken, and the
            // controls are hidden.
            if (engine::EditBox* box = accountBox()) s.account = box->getText();
            ServerUI_setAllVisible(false);
        } else if (sdk == "易接" || sdk == "华为" || sdk == "安智" || sdk == "39" ||
                   sdk == "征游" || sdk == "九度" || sdk == "木蚂蚁" || sdk == "腾讯") {
            SDK_NEED_INFO_DATA.zoneId = std::to_string(entry.id);
            SDK_NEED_INFO_DATA.zoneName = entry.name;
        } else {
            SDK_NEED_INFO_DATA.zoneId = std::to_string(entry.id);
            // Id and page are joined with a dash: id 17 on page 2 is sent as "17-2".
            g_jni_setSerId(std::to_string(entry.id) + "-" + page);
        }
    }
    s.chosen = table_copy_table(entry);
    // Login_Game gets a substitute from Get_NULL_MyCount when no account is known; it is also
    // kept, so getAccout returns it from then on.
    if (s.account.empty()) s.account = Get_NULL_MyCount();
    Login_Game(entry.ip, entry.port, s.account);
    Php_Fun_Limit = entry.iother.value_or(11);
}

void setServerUiVisible(bool show) {
    if (!screen().isOpen()) return;
    // With a known account the controls stay shown even when hiding is asked for;
    // ServerUI_setAllVisible hides them regardless.
    applyControls(show || !state().account.empty());
}

void ServerUI_setAllVisible(bool show) {
    if (!screen().isOpen()) return;
    applyControls(show);
}

bool serverUiVisible() { return screen().isOpen() && state().controlsShown; }

void setAccout(const std::string& account) { state().account = account; }

const std::string& getAccout() { return state().account; }

const std::optional<ServerList>& getServerList() { return state().first; }

const std::optional<ServerList>& getServerListEx() { return state().second; }

const ServerEntry& getServerListInfo() { return state().chosen; }

int Get_NowSer_Page() { return state().page; }

int Get_NowSer_Entry() { return state().entry; }

engine::Node* getServerListNode() { return screen().root(); }

// Puts the entered server first and never holds the same one twice. From (7, 5), entering 5 gives
// (5, 7), entering 9 gives (9, 7) and entering 7 changes nothing; from 5 alone, entering 7 gives
// (7, 5).
RecentServers updateRecentServers(RecentServers slots, const std::string& entry) {
    if (slots.first.empty()) {
        slots.first = entry;
    } else if (slots.second.empty()) {
        if (slots.first != entry) {
            slots.second = slots.first;
            slots.first = entry;
        }
    } else if (slots.first == entry) {
        // Already the most recent.
    } else if (slots.second == entry) {
        std::swap(slots.first, slots.second);
    } else {
        slots.second = slots.first;
        slots.first = entry;
    }
    return slots;
}

void onServerSelectDebugTap(int button) {
    State& s = state();
    // Once the sequence is complete the buttons no longer react.
    if (s.debugPosition > 6) return;
    const auto& sequence = loginSettings().debugTapSequence;
    const int firstButton = sequence[0];
    auto hideFirst = [&] {
        // The range test protects the tag array, which is indexed with the configured button
        // number less one.
        if (firstButton >= 1 && firstButton <= 4) {
            setShown(kServerSelectDebugButtonTags[firstButton - 1], false);
        }
    };
    engine::Node* account = screen().find(kServerSelectAccountButtonTag);
    if (button == sequence[static_cast<size_t>(s.debugPosition - 1)]) {
        ++s.debugPosition;
        if (s.debugPosition == 7) {
            Save_Local_Data(0, "Cheat", "True");
            if (account) account->setColor(kRed);
            hideFirst();
        }
        return;
    }
    Save_Local_Data(0, "Cheat", "False");
    if (account) account->setColor(kWhite);
    hideFirst();
}

int serverSelectDebugPosition() { return state().debugPosition; }

int serverSelectPendingAnswers() { return state().pending; }

void resetServerSelect() {
    State& s = state();
    screen().close();
    // The number goes on from the old one instead of starting at 0; otherwise a late answer could
    // match a fetch started after the reset.
    const int fetch = s.fetch + 1;
    s = State{};
    s.fetch = fetch;
    Php_Fun_Limit = 11;
}

}  // namespace client
