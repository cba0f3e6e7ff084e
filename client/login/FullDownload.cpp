/*
 * Runs the full-content download screen, its restart prompt and the reward claim. The record
 * behind download() ties them together: 2-79 fills in the reward, the download button marks the
 * start, and downloader events update the global counters and redraw the screen through
 * UpdateUI_gameNextVersion. When the last event reports every file done, the prompt opens over the
 * screen. A claim is only sent from here; the 2-87 answer starts the icon flights and closes the
 * screen. The reward and the started mark outlive the screen, while the NextVersion part is
 * renewed at every opening and closing.
 */
#include "client/login/FullDownload.h"

#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "about_logic_4.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudCalls.h"
#include "client/items/BagCell.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/login/Entry.h"
#include "client/login/UpdateScreen.h"
#include "client/world/ControlPin.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "native/update/CResourceDownload.h"

namespace client {
namespace {

using native::update::CResourceDownload;

constexpr const char* kTag = "download";
constexpr float kIntroWidth = 472;
constexpr float kHintWidth = 303;
constexpr float kProgressWidth = 358;
constexpr float kPromptWidth = 390;
constexpr float kHintRaise = 20;
constexpr float kDownloadingRaise = 7;
constexpr int kWifiFontSize = 20;
constexpr const char* kDotsFrames[] = {".", "..", "..."};

// A font run of size 22: style 0 or 1, a rich-text colour, then the text.
std::string run(int style, std::string_view colour, const std::string& text) {
    // For example, style 0 with "80级" gives "</F0,22,", the colour, ",noneF/>" and then the text.
    // Runs can be joined with +, each bringing its own colour.
    return "</F" + std::to_string(style) + ",22," + std::string(colour) + ",noneF/>" + text;
}

// What the last 2-79 said. A got of 1 means that this role has already taken the reward; the code
// here tests for exactly that value.
struct Reward {
    std::vector<netData::stDownLoadItemInfo> items;
    int got = 0;
};

// State of one opening of the screen: the hint's position as the layout gives it, the running dots
// timer and the next dots frame.
struct NextVersion {
    engine::Vec2 hintBase;
    int dotsTimer = 0;
    int dotsFrame = 0;
};

// Lives for the whole run. icons has one entry for each reward item, but centres only one for each
// cell that was filled, so the two lists can differ in length.
struct Download {
    NextVersion screen;
    std::optional<Reward> reward;
    std::vector<int> icons;
    std::vector<engine::Vec2> centres;
    bool started = false;
};

Download& download() {
    static Download d;
    return d;
}

ScreenSlot::Options downloadOptions(const char* layout) {
    return {.logTag = kTag,
            .namedLookups = true,
            .missing = SlotMissingLine::layoutHasNo(layout, "control")};
}

ScreenSlot& nextVersion() {
    static ScreenSlot slot(kNextVersionLayout, downloadOptions(kNextVersionLayout));
    return slot;
}

ScreenSlot& gameOut() {
    static ScreenSlot slot(kGameOutLayout, downloadOptions(kGameOutLayout));
    return slot;
}

// A widget the layout lacks is skipped, as in setText and richText, so the state rules need no
// checks of their own.
void setShown(int tag, bool shown) {
    if (engine::Node* w = nextVersion().find(tag)) w->setVisible(shown);
}

void setText(int tag, const std::string& text) {
    if (auto* label = nextVersion().find<engine::Text>(tag)) label->setString(text);
}

void richText(int tag, const std::string& text, float width, const std::string& align = {}) {
    if (engine::Node* w = nextVersion().find(tag)) {
        MMR_EditRichText_Plus(w, text, align, std::nullopt, std::nullopt, width);
    }
}

// A button and its caption take the grey look and the button stops reacting, or both get
// their normal look back and the button reacts again.
void setButtonActive(int button, int caption, bool active) {
    engine::Node* b = nextVersion().find(button);
    engine::Node* c = nextVersion().find(caption);
    if (active) {
        FUN_Shader_Close(b);
        FUN_Shader_Close(c);
    } else {
        FUN_Shader_Paint(b);
        FUN_Shader_Paint(c);
    }
    // Only the button takes touches; the caption merely follows its look.
    if (auto* w = dynamic_cast<engine::Widget*>(b)) w->setTouchEnabled(active);
}

// Must run before the NextVersion record is replaced, because the timer's id is kept only there.
void stopDots() {
    NextVersion& s = download().screen;
    nextVersion().deleteTimer(s.dotsTimer);
    s.dotsTimer = 0;
}

void showDownloading() {
    setShown(kNextDownloadingTag, true);
    setShown(kNextDotsTag, true);
    setShown(kNextHintTag, false);
    setText(kNextDownloadingTag, "正在下载");
    // Ends a timer that is still running, so calling this again does not leave two timers
    // advancing the same frame.
    stopDots();
    NextVersion& s = download().screen;
    s.dotsFrame = 0;
    s.dotsTimer = nextVersion().timer(
        [] {
            // The record is looked up at each tick rather than captured. A tick shows the current
            // frame and then steps on, 0, 1, 2 and back to 0, giving one, two and three dots.
            NextVersion& screen = download().screen;
            setText(kNextDotsTag, kDotsFrames[screen.dotsFrame]);
            screen.dotsFrame = (screen.dotsFrame + 1) % 3;
        },
        1.0, std::nullopt, "下载中");
}

enum class HintState { Completed, Pending };

void showHint(HintState state) {
    engine::Node* hint = nextVersion().find(kNextHintTag);
    if (!hint) return;
    hint->setVisible(true);
    const std::optional<Reward>& reward = download().reward;
    // Before the first 2-79 the hint is made visible but keeps the text and position it has.
    if (!reward) return;
    const bool got = reward->got == 1;
    const engine::Vec2 base = download().screen.hintBase;
    // Computed from the stored base and not from the current position, so repeated refreshes do
    // not push the hint higher. With a base y of 100, a role that has the reward sees it at 120,
    // others at 100.
    hint->setPosition(base.x, got ? base.y + kHintRaise : base.y);
    std::string text;
    if (state == HintState::Completed) {
        text = run(0, g_rich_color.Green,
                   got ? "该角色已领取过奖励，重启游戏安装新内容" : "重启游戏安装新内容领取奖励");
    } else {
        text = run(0, g_rich_color.LightRed,
                   got ? "该角色已领取过奖励，点击按钮更新新内容" : "下载并安装后可领取奖励");
    }
    richText(kNextHintTag, text, kHintWidth);
}

// Rebuilds the cells from the reward record and notes where each filled one lies on the screen.
// With two items, the cells under tags 11 and 12 are filled and 13 and 14 stay empty; items beyond
// the fourth get no cell.
void refillCells() {
    Download& d = download();
    d.centres.clear();
    for (size_t i = 0; i < std::size(kNextCellTags); ++i) {
        engine::Node* slot = nextVersion().find(kNextCellTags[i]);
        if (!slot) continue;
        while (engine::Node* old = slot->getChildByName("sender")) old->removeFromParent();
        // Checked after the old content is removed, so a shorter new list also empties the cells
        // it no longer reaches.
        if (!d.reward || i >= d.reward->items.size()) continue;
        const netData::stDownLoadItemInfo& item = d.reward->items[i];
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(item.itemid());
        cell->num()->setString(std::to_string(item.itemnum()));
        cell->setTouchEvent();
        const engine::Size size = slot->getContentSize();
        // Leaves half of the spare width and height on each side, which centres the cell in its
        // slot.
        cell->setPosition((size.width - CBagCell::kSize) / 2, (size.height - CBagCell::kSize) / 2);
        slot->addChild(cell.get());
        // The conversion needs the cell's place in the node tree, so it comes after addChild.
        d.centres.push_back(cell->convertToWorldSpace(cell->centerPos()));
    }
}

// Applies the first state that fits: installed, then downloaded, then progress by the counters.
// The order matters, because isdownLoadOver can still be set when isupdateOver is, and the claim
// button may react only in the installed state.
void applyStateRules() {
    const Download& d = download();
    const int n = g_downloadResourceNum;
    const int t = g_downloadResourceTotal;
    if (isupdateOver) {
        setShown(kNextDownloadTag, false);
        // The button is greyed only when a record says the reward was taken; without any record it
        // stays active.
        setButtonActive(kNextClaimTag, kNextClaimCaptionTag, !(d.reward && d.reward->got == 1));
        setShown(kNextClaimTag, true);
        setShown(kNextDownloadingTag, false);
        setShown(kNextDotsTag, false);
        setShown(kNextHintTag, false);
        richText(
            kNextProgressTag,
            run(0, g_rich_color.PaleGold, "更新进度：") + run(0, g_rich_color.Green, "100") + "%",
            kProgressWidth);
        return;
    }
    // Nothing can be claimed before the content is installed, so the button is inert in all the
    // states below, even where it is shown.
    setButtonActive(kNextClaimTag, kNextClaimCaptionTag, false);
    std::string value;
    if (isdownLoadOver) {
        setShown(kNextDownloadTag, false);
        setShown(kNextClaimTag, true);
        value = run(1, g_rich_color.Green, "100");
        setShown(kNextDownloadingTag, false);
        setShown(kNextDotsTag, false);
        showHint(HintState::Completed);
    } else {
        if (d.started) setButtonActive(kNextDownloadTag, kNextDownloadCaptionTag, false);
        setShown(kNextDownloadTag, true);
        setShown(kNextClaimTag, false);
        // No file has been reported yet, so the figure is 0. Once the download has started, the
        // label and dots set by showDownloading are left alone.
        if (n == -1) {
            value = run(1, g_rich_color.LightRed, "0");
            if (!d.started) {
                setShown(kNextDownloadingTag, false);
                setShown(kNextDotsTag, false);
                showHint(HintState::Pending);
            }
        } else if (n >= t) {
            value = run(0, g_rich_color.Green, "100");
            setShown(kNextDownloadingTag, false);
            setShown(kNextDotsTag, false);
            showHint(HintState::Completed);
        } else {
            // Rounded down, so 100 does not appear early: 199 of 200 files is 99.5 and shows as
            // 99.
            const int percent = static_cast<int>(std::floor(n * 100.0 / t));
            value = run(0, g_rich_color.LightRed, std::to_string(percent));
        }
    }
    richText(kNextProgressTag, run(0, g_rich_color.PaleGold, "更新进度：") + value + "%",
             kProgressWidth);
}

// The button is disabled first, so a second tap cannot start the download again. The started mark
// must be set before the refresh, which otherwise would hide the downloading label and show the
// pending hint. The downloader starts last, when the screen is ready for its events.
void onDownloadButton() {
    setButtonActive(kNextDownloadTag, kNextDownloadCaptionTag, false);
    download().started = true;
    pushMsg(kDownloadStartedMsg);
    showDownloading();
    UpdateUI_gameNextVersion();
    updateGameDownLoad();
    DownloadRes_StartDownload();
}

// Sends an empty request and changes nothing here; the button and the record wait for
// CallBack_2_87.
void onClaimButton() {
    netData::stQueryDownloadPrize request;
    send_msg(make_cmd(2, 87), request);
}

void leaveGame() { engine::Director::instance().end(); }

}  // namespace

int g_downloadResourceNum = -1;
int g_downloadResourceTotal = -1;
bool isdownLoadOver = false;

// Returns null when the screen is already open, on iOS, or when the layout cannot be opened. In
// the last case the joystick, switched off just before, is switched on again.
engine::Node* UI_gameNextVersion() {
    ScreenSlot& screen = nextVersion();
    if (screen.isOpen() || engine::isIOS()) return nullptr;
    setPushBarEnabled(false);
    engine::Node* root = screen.open("not shown");
    if (!root) {
        setPushBarEnabled(true);
        return nullptr;
    }
    // Renewed before InitUI_gameNextVersion, which stores the hint's base and possibly a dots
    // timer in it.
    download().screen = NextVersion{};
    screen.onTap(kNextDownloadTag, onDownloadButton);
    screen.onTap(kNextClaimTag, onClaimButton);
    screen.onTap(kNextCloseTag, CloseUI_gameNextVersion);
    InitUI_gameNextVersion();
    // Runs after the init step because the hint is placed from the base recorded there.
    UpdateUI_gameNextVersion();
    return root;
}

// Belongs to the opening and should run once for each: a second run on the same screen would raise
// the downloading label and the dots by another 7 and could take an already raised hint as the
// base.
void InitUI_gameNextVersion() {
    NextVersion& s = download().screen;
    if (!nextVersion().isOpen()) return;
    richText(
        kNextIntroTag,
        run(0, g_rich_color.PaleGold, "        欢迎道友来到岚渊的世界，当前游戏包只能体验") +
            run(0, g_rich_color.LightRed, "80级") +
            run(0, g_rich_color.PaleGold,
                "之前的内容，点击下方按钮更新完整游戏包，每个角色首次更新还可以领取丰厚奖励！"),
        kIntroWidth);
    if (auto* wifi = nextVersion().find<engine::Text>(kNextWifiTag)) {
        wifi->setString("建议在WIFI网络下载新版本");
        wifi->setFontSize(kWifiFontSize);
        wifi->setColor(g_color.Orange);
        wifi->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    if (auto* dots = nextVersion().find<engine::Text>(kNextDotsTag)) {
        dots->setTextVerticalAlignment(engine::TextVAlignment::Center);
    }
    if (engine::Node* hint = nextVersion().find(kNextHintTag)) s.hintBase = hint->getPosition();
    for (int tag : {kNextDownloadingTag, kNextDotsTag}) {
        if (engine::Node* w = nextVersion().find(tag))
            w->setPositionY(w->getPositionY() + kDownloadingRaise);
    }
    // A download begun earlier in this run gets its label and dots back when the screen is
    // reopened; the refresh that follows hides them again if it has finished.
    if (download().started) showDownloading();
}

void UpdateUI_gameNextVersion() {
    if (!nextVersion().isOpen()) return;
    refillCells();
    applyStateRules();
}

void CloseUI_gameNextVersion() {
    if (!nextVersion().isOpen()) return;
    // The prompt opens only over this screen, so it goes first.
    CloseUI_gameOut();
    stopDots();
    setPushBarEnabled(true);
    // The local reference keeps the root alive after the slot has given it up, until it is removed
    // from its parent.
    engine::Ref<engine::Node> root = nextVersion().take();
    download().screen = NextVersion{};
    root->removeFromParent();
}

void SetVisibleUI_gameNextVersion(bool shown) { nextVersion().setVisible(shown); }

std::optional<bool> GetVisibleUI_gameNextVersion() { return nextVersion().visible(); }

engine::Node* g_getGameNextVersionUI() { return nextVersion().root(); }

std::optional<int> g_getActionGot() {
    if (!download().reward) return std::nullopt;
    return download().reward->got;
}

bool g_getisDownLod() { return download().started; }

// Opens only while the download screen is open and after isdownLoadOver is set; otherwise it
// returns null. The event handler therefore sets the flag before asking for the prompt.
engine::Node* UI_gameOut() {
    ScreenSlot& prompt = gameOut();
    if (prompt.isOpen() || !nextVersion().isOpen() || !isdownLoadOver) return nullptr;
    engine::Node* root = prompt.open("not shown");
    if (!root) return nullptr;
    prompt.onTap(kGameOutLeaveTag, leaveGame);
    prompt.onTap(kGameOutCloseTag, CloseUI_gameOut);
    InitUI_gameOut();
    return root;
}

void InitUI_gameOut() {
    if (engine::Node* text = gameOut().find(kGameOutTextTag)) {
        MMR_EditRichText_Plus(text, run(0, g_rich_color.Orange, "下载完成，请重启游戏进行安装。"),
                              "居中", std::nullopt, std::nullopt, kPromptWidth);
    }
}

// The prompt's text is fixed, so there is nothing to refresh.
void UpdateUI_gameOut() {}

void CloseUI_gameOut() { gameOut().close(); }

void SetVisibleUI_gameOut(bool shown) { gameOut().setVisible(shown); }

std::optional<bool> GetVisibleUI_gameOut() { return gameOut().visible(); }

// Builds the whole record first and then replaces the old one, so nothing of an earlier
// announcement remains. The cells and their centres change only at the next refresh.
void CallBack_2_79(const netData::stDownloadPrize& prize) {
    Download& d = download();
    Reward reward;
    reward.items.assign(prize.iteminfos().begin(), prize.iteminfos().end());
    reward.got = prize.got();
    d.icons.clear();
    for (const auto& item : reward.items) {
        const Item_Base_Data* base = findItemBase(item.itemid());
        if (!base) {
            engine::logWarn(kTag, "download reward item ", item.itemid(),
                            " is not in mydb_item_base_tbl; its icon is empty");
        }
        // An unknown item still gets an entry, which keeps the list in step with the items: three
        // items with the second unknown give first icon, 0, third icon.
        d.icons.push_back(base ? base->IconID : 0);
    }
    d.reward = std::move(reward);
}

void CallBack_2_87(const netData::stQueryDownloadPrize& answer) {
    const int code = answer.thecode();
    if (code == 2) return;
    if (code != 0) {
        // A code of 3 leads to message 80003; if sysMsgIdOfCode yields no id, the refusal passes
        // silently.
        if (const std::optional<int> id = sysMsgIdOfCode(kClaimRefusedMsgBase, code)) pushMsg(*id);
        return;
    }
    Download& d = download();
    // The flights use the centres stored by the last refill, so they do not need the cells to stay
    // on the screen that closes below.
    DropsManager::get_instance().RewardMoveToBag(d.icons, d.centres);
    setButtonActive(kNextClaimTag, kNextClaimCaptionTag, false);
    // Remembered locally, since no new 2-79 is awaited: a reopened screen shows the claim button
    // grey. It is set before updateGameDownLoad so that g_getActionGot already answers 1.
    if (d.reward) d.reward->got = 1;
    updateGameDownLoad();
    CloseUI_gameNextVersion();
}

void DownloadRes_StartDownload() {
    // Falls back to the downloader's own instance as long as the entry has not set the pointer.
    CResourceDownload* downloader =
        ResourceDownload_Instance ? ResourceDownload_Instance : &CResourceDownload::getInstance();
    downloader->startDownload();
}

void onFullDownloadEvent(int code, int count, int total, const std::string& extra) {
    switch (code) {
        case CResourceDownload::kDownloadedFile:
            // Even when count reaches total here, only the figure changes; isdownLoadOver waits
            // for kDownloadDone.
            g_downloadResourceNum = count;
            g_downloadResourceTotal = total;
            UpdateUI_gameNextVersion();
            break;
        case CResourceDownload::kDownloadDone:
            g_downloadResourceNum = count;
            g_downloadResourceTotal = total;
            // A closing event with fewer files than the total records the figures but neither sets
            // the flag nor opens the prompt.
            if (count >= total) {
                // Set before the calls below, because both the refresh and the prompt read it.
                isdownLoadOver = true;
                updateGameDownLoad();
                UpdateUI_gameNextVersion();
                PushUI(UI_gameOut());
            }
            break;
        case CResourceDownload::kDownloadMismatch:
        case CResourceDownload::kDownloadFailed:
            // Both failure codes only reach the log; the counters and the screen keep their last
            // state.
            engine::logError(kTag, "the full-content download failed (code ", code,
                             extra.empty() ? std::string() : ", " + extra, ")");
            break;
        default: break;
    }
}

const std::vector<int>& downloadRewardIcons() { return download().icons; }

const std::vector<engine::Vec2>& downloadRewardCentres() { return download().centres; }

// Resets the progress and the started mark but keeps a reward record that has already arrived.
void loadFullDownloadModule() {
    g_downloadResourceNum = -1;
    g_downloadResourceTotal = -1;
    isdownLoadOver = false;
    download().started = false;
    registerHandler("CallBack_2_79", CallBack_2_79);
    registerHandler("CallBack_2_87", CallBack_2_87);
}

void resetFullDownload() {
    // Closed first, while the record still holds the timer id that closing needs. The registered
    // handlers and isupdateOver are not touched by this reset.
    CloseUI_gameNextVersion();
    Download& d = download();
    d.reward.reset();
    d.icons.clear();
    d.centres.clear();
    d.started = false;
    g_downloadResourceNum = -1;
    g_downloadResourceTotal = -1;
    isdownLoadOver = false;
}

}  // namespace client
