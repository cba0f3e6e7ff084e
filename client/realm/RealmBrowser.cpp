/*
 * Runs three independent screens, each with its own slot: the realm browser that shows one realm
 * at a time, the older browser with a button for each realm, and the tip for a single node. The
 * newer browser keeps the realm it shows in one static number; the arrows and outside updates
 * change that number and then redraw everything from it. Requirements and bonuses come from the
 * realm table and are compared with the player's level and realm progress. Table rows that are
 * missing lead to a logged warning and empty or reduced text.
 */
#include "client/realm/RealmBrowser.h"

#include <string>

#include "client/effects/NodeLooks.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/realm/RealmData.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTags.h"
#include "client/story/GuideButtons.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using namespace realmtag;

constexpr const char* kTag = "realm";
constexpr const char* kBrowserLayout = "境界新01";
constexpr const char* kOldBrowserLayout = "境界界面05";
constexpr const char* kTipLayout = "境界提示框";
constexpr const char* kStateFolder = "res/UIEditor/zerarurezudare/State/";
// Rich text prefixes, joined in front of the words they style. One text can hold several, as the
// tip's status does with a gold label and a green number.
constexpr const char* kGreenRun = "</F0,20,22-210-53-255,noneF/>";
constexpr const char* kRedRun = "</F0,20,252-0-0-255,noneF/>";
constexpr const char* kTipGoldRun = "</F0,20,246-208-162-255,noneF/>";
constexpr const char* kTipBlockRun = "</F0,22,246-208-162-255,noneF/>";
// Stands in the requirement line of realm 1, which has no realm before it to name.
constexpr const char* kNoRealm = "凡人期";
constexpr const char* kLockedText = "境界未开启";
constexpr int kLockedMsg = 400000;
// The older browser loops over its own fixed number of realms, apart from kRealmCount.
constexpr int kOldBrowserRealms = 7;
constexpr float kTipTitleCentre = 182;
constexpr engine::Color3B kOpenTint{255, 255, 255};
constexpr engine::Color3B kLockedTint{178, 178, 178};

ScreenSlot& browser() {
    static ScreenSlot slot(kBrowserLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kBrowserLayout, "widget")});
    return slot;
}
ScreenSlot& oldBrowser() {
    static ScreenSlot slot(kOldBrowserLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kOldBrowserLayout, "widget")});
    return slot;
}
ScreenSlot& tip() {
    static ScreenSlot slot(kTipLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kTipLayout, "widget")});
    return slot;
}

// The realm on show, counted from 1. Stepping and updating keep it within 1 to kRealmCount, and
// redraw relies on that for its picture names and markers. It outlives a close, but the next
// opening sets it to 1.
int64_t& shown() {
    static int64_t s = 1;
    return s;
}

void richText(ScreenSlot& slot, int tag, const std::string& text, const std::string& align = {}) {
    if (engine::Node* w = slot.need(tag)) MMR_EditRichText_Plus(w, text, align);
}

void loadImage(ScreenSlot& slot, int tag, const std::string& path) {
    if (auto* image = slot.need<engine::ImageView>(tag)) image->loadTexture(path);
}

// The name of the realm before realm r: the BigName of the row just before (r, 1) in the list.
std::string previousRealmName(const DataRow* first) {
    const DataRow* before = realmRowBeforeInList(first);
    return before ? before->text("BigName") : std::string();
}

// Rebuilds the whole browser from the shown realm. A realm is open only when the player's level
// reaches the need of its first row and the player's realm is at least this one; each condition
// colours its own line green or red, so the player sees which one is missing.
void redraw() {
    ScreenSlot& slot = browser();
    if (!slot.isOpen()) return;
    const int64_t s = shown();
    // The picture files count from 0: realm 1 loads jjn_03_0.png and jjn_05_0.png.
    const std::string k = std::to_string(s - 1);
    loadImage(slot, kBrowserImage, kStateFolder + std::string("jjn_03_") + k + ".png");
    loadImage(slot, kBrowserPicture, kStateFolder + std::string("jjn_05_") + k + ".png");
    for (int r = 1; r <= kRealmCount; ++r) {
        engine::Node* marker = slot.need(kBrowserMarkerBase + r);
        if (!marker) continue;
        if (r == s) {
            FUN_Shader_Close(marker);
        } else {
            FUN_Shader_HD(marker);
        }
    }
    const DataRow* first = realmRow(s, 1);
    bool open = false;
    if (first) {
        const int64_t need = first->integer("dwNeedLevel");
        const bool levelMet = realmMainRoleLevel() >= need;
        richText(slot, kBrowserLevelLine,
                 std::string(levelMet ? kGreenRun : kRedRun) + "等级需达到" + std::to_string(need) + "级");
        const bool realmMet = getData_JingJie().first >= s;
        // The line names the realm to break through, which is the one before the shown realm. With
        // realm 3 shown and the player in realm 2, it is red and names realm 2.
        const std::string name = s == 1 ? std::string(kNoRealm) : previousRealmName(first);
        richText(slot, kBrowserRealmLine, std::string(realmMet ? kGreenRun : kRedRun) + "境界需突破" + name);
        open = levelMet && realmMet;
    } else {
        engine::logWarn(kTag, kRealmTable, " has no first row of realm ", s, "; the realm stays locked");
        // Both lines are emptied so that those of the realm shown before do not remain.
        richText(slot, kBrowserLevelLine, "");
        richText(slot, kBrowserRealmLine, "");
    }
    // The cover and the picture take turns at receiving taps: while locked the cover is visible
    // and answers with the locked message, and while open it is hidden and the picture is
    // touchable.
    if (engine::Node* cover = slot.need(kBrowserLockCover)) cover->setVisible(!open);
    if (engine::Node* lock = slot.need(kBrowserLockImage)) lock->setVisible(!open);
    if (auto* picture = slot.need<engine::Widget>(kBrowserPicture)) {
        picture->setTouchEnabled(open);
        if (open) {
            FUN_Shader_Close(picture);
        } else {
            FUN_Shader_HD(picture);
        }
        picture->setColor(open ? kOpenTint : kLockedTint);
    }
}

// Wraps at both ends: one step back from realm 1 shows the last realm, and one step on from the
// last shows realm 1.
void step(int delta) {
    int64_t s = shown() + delta;
    if (s < 1) s = kRealmCount;
    if (s > kRealmCount) s = 1;
    shown() = s;
    redraw();
}

void pressPicture() { Click_Btns(shown()); }

// Names the level and, from realm 2 on, the previous realm as well, without checking which of them
// the player already meets. If the first row is missing, the level reads 0 and a warning is
// logged; if the previous realm has no last row, its name is left blank.
void pressOldLock(int realm) {
    const DataRow* first = realmRow(realm, 1);
    std::string text = "需达等级到" + std::to_string(first ? first->integer("dwNeedLevel") : 0) + "级";
    if (!first) engine::logWarn(kTag, kRealmTable, " has no first row of realm ", realm);
    if (realm > 1) {
        const DataRow* last = lastRowOfRealm(realm - 1);
        text += "需突破" + (last ? last->text("BigName") : std::string());
    }
    pushMsg(kLockedMsg, text);
}

}  // namespace

engine::Node* UI_JingJie_Sub_new() {
    ScreenSlot& slot = browser();
    if (slot.isOpen()) return nullptr;
    // Set after the open check, so a second call while the browser is open does not move it from
    // its realm.
    shown() = 1;
    engine::Node* root = slot.open("the realm browser does not open");
    if (!root) return nullptr;
    slot.onTap(kBrowserPrevious, [] { step(-1); });
    slot.onTap(kBrowserNext, [] { step(+1); });
    slot.onTap(kBrowserPicture, pressPicture);
    slot.onTap(kBrowserLockCover, [] { pushMsg(kLockedMsg, kLockedText); });
    InitUI_JingJie_Sub_new();
    return root;
}

void InitUI_JingJie_Sub_new() { redraw(); }

// Without a realm it redraws the current one, for instance after the player's progress changed. A
// given realm is clamped, not wrapped as the arrows do: 0 becomes 1. While the browser is closed
// the value is dropped.
void UpdateUI_JingJie_Sub_new(std::optional<int64_t> realm) {
    if (!browser().isOpen()) return;
    if (realm) shown() = std::clamp<int64_t>(*realm, 1, kRealmCount);
    redraw();
}

void CloseUI_JingJie_Sub_new() { browser().close(); }
void SetVisibleUI_JingJie_Sub_new(bool visible) { browser().setVisible(visible); }
std::optional<bool> GetVisibleUI_JingJie_Sub_new() { return browser().visible(); }
int64_t realmBrowserShown() { return shown(); }

engine::Node* UI_JingJie_Sub() {
    ScreenSlot& slot = oldBrowser();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the older realm browser does not open");
    if (!root) return nullptr;
    for (int r = 1; r <= kOldBrowserRealms; ++r) {
        if (auto* button = slot.need<engine::Widget>(kOldBrowserButtonBase + r)) {
            // Hands over the button itself, whereas the newer browser hands Click_Btns a realm
            // number.
            ScreenSlot::bindTap(button, [button] { Click_Btns(button); });
        }
        slot.onTap(kOldBrowserLockBase + r, [r] { pressOldLock(r); });
    }
    return root;
}

void CloseUI_JingJie_Sub() { oldBrowser().close(); }
std::optional<bool> GetVisibleUI_JingJie_Sub() { return oldBrowser().visible(); }

// The first argument is not used. While a tip is open this gives null and leaves it as it is;
// InitUI_JingJie_Tips is the call that redraws an open tip for another node.
engine::Node* UI_JingJie_Tips(engine::Node*, int64_t realm, int64_t node) {
    ScreenSlot& slot = tip();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the node tip does not open");
    if (!root) return nullptr;
    InitUI_JingJie_Tips(realm, node);
    return root;
}

void InitUI_JingJie_Tips(int64_t realm, int64_t node) {
    ScreenSlot& slot = tip();
    if (!slot.isOpen()) return;
    const DataRow* row = realmRow(realm, node);
    auto* title = slot.need<engine::Text>(kTipTitle);
    if (!row) {
        engine::logWarn(kTag, kRealmTable, " has no row for realm ", realm, " node ", node);
        // The tip may still show an earlier node, so all three texts are cleared before leaving.
        if (title) title->setString("");
        richText(slot, kTipStatus, "", "居中");
        richText(slot, kTipBlock, "", "居中");
        return;
    }
    const std::string name = row->text("SmallName");
    if (title) {
        title->setString(name);
        // Centres the title by its left edge, so it has to follow setString, which decides the
        // width: a title 100 wide goes to x = 132.
        title->setPositionX(kTipTitleCentre - title->getContentSize().width / 2);
    }
    const auto [current, step] = getData_JingJie();
    const bool passed = realm < current || node < step;
    richText(slot, kTipStatus,
             passed ? name + "修炼成功"
                    : std::string(kTipGoldRun) + "推荐战斗力:" + kGreenRun +
                          std::to_string(row->integer("RecommendedForce")),
             "居中");
    // Shows what this node adds, not the row's own figures: a row with 300 life after one with 250
    // gives 50. The row before is taken in list order, so the first node of a later realm is
    // measured against the end of the previous realm.
    const RealmBonuses gain = bonusesOfRow(row) - bonusesOfRow(realmRowBeforeInList(row));
    std::string block = kTipBlockRun;
    // The first entry spells out std::pair so that the list's type can be deduced; the others can
    // then be plain braces. Bonuses of zero get a line too.
    for (const auto& [label, value] :
         {std::pair{"生命:", gain.life}, {"防御:", gain.defence}, {"攻击:", gain.attack},
          {"命中:", gain.hit}, {"闪避:", gain.dodge}, {"暴击:", gain.critical}, {"抗爆:", gain.resist}}) {
        block += std::string(label) + std::to_string(value) + "\n";
    }
    richText(slot, kTipBlock, block, "居中");
}

void UpdateUI_JingJie_Tips() {}
void CloseUI_JingJie_Tips() { tip().close(); }
void SetVisibleUI_JingJie_Tips(bool visible) { tip().setVisible(visible); }
std::optional<bool> GetVisibleUI_JingJie_Tips() { return tip().visible(); }

// Registers the same handler that the browser binds to its picture, so both routes act on the
// realm shown at that moment.
void loadRealmBrowserModule() {
    Res_Btns_CallFuns(kBrowserLayout, kBrowserPicture, [](engine::Widget*, int) { pressPicture(); });
}

// Resets the number alone; an open browser keeps its drawing until the next redraw.
void resetRealmBrowser() { shown() = 1; }

}  // namespace client
