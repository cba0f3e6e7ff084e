/*
 * Picks the first table row whose conditions the player does not yet meet and shows it on one HUD
 * button. A timer evaluates once a second: the row list is built at the first evaluation and kept,
 * the caption is rewritten each time something is left to show, and the icon changes only when
 * another row is chosen. The button's name carries the function name from the icon change to the
 * tap. The same name serves as a lock while the change effect plays.
 */
#include "client/hud/NextFunction.h"

#include <algorithm>
#include <array>
#include <vector>

#include "client/effects/Animation.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/hud/HudCalls.h"
#include "client/hud/MainHud.h"
#include "client/quests/MissionTrack.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "hud";
constexpr const char* kTable = "mydb_FunctionOpen_tbl";
constexpr const char* kIconFolder = "res/UIEditor/zerarurezudare/mainUI/";
constexpr const char* kChangeEffect = "Effect_Action/44065_bomb";
constexpr const char* kLoopEffect = "Effect_Action/44067_start";
constexpr float kEffectX = 67, kEffectY = 53;
constexpr int kLoopEffectTag = 1;
constexpr float kCaptionCentre = 63;
constexpr int64_t kScreenOwner = 1;

constexpr std::array<const char*, 14> kRealmNames{"凝气", "筑基", "结丹", "元婴", "斩灵",
                                                   "问道", "升仙", "真仙", "古境", "道境",
                                                   "主宰", "至尊", "超脱", "道源"};

struct PreviewRow {
    int64_t priority = 0;
    int64_t openLevel = 0;
    int64_t frontQid = 0;
    int64_t realmLvl = 0;
    int64_t isOpen = 0;
    std::string path;
    std::string funcName;
};

enum class Reason { Level, Quest, Realm };

struct Choice {
    size_t position = 0;  // in the preview list, from 1; 0 for none
    Reason reason = Reason::Level;
    int64_t value = 0;
    std::string questName;
};

struct State {
    std::optional<std::vector<PreviewRow>> list;
    // The position last chosen, whose icon the button carries or is changing to; 0 for none.
    size_t shown = 0;
};

State& state() {
    static State s;
    return s;
}

std::function<engine::Node*(const std::string&)>& comingScreen() {
    // The default logs the name and gives null, so a tap opens nothing until another function is
    // assigned through comingFunctionScreen.
    static std::function<engine::Node*(const std::string&)> f = [](const std::string& name) {
        engine::logDebug(kTag, "UI_IsComing ", name);
        return static_cast<engine::Node*>(nullptr);
    };
    return f;
}

std::vector<PreviewRow> buildList() {
    std::vector<PreviewRow> rows;
    const DataTable* table = findDataTable(kTable);
    if (!table) {
        try {
            table = &loadDataTable(kTable);
        } catch (const std::exception& e) {
            engine::logError(kTag, "table ", kTable, " did not load: ", e.what());
            // The empty list is kept by the caller, so the load is not tried again before
            // resetNextFunction. With no rows there is nothing to preview, and the timer ends.
            return rows;
        }
    }
    for (const auto& [id, row] : table->rows) {
        PreviewRow r;
        r.priority = row.integer("Priority");
        // Priority 0 keeps a row out of the preview.
        if (r.priority == 0) continue;
        r.openLevel = row.integer("dwOpenLevel");
        r.frontQid = row.integer("FrontQid");
        r.realmLvl = row.integer("RealmLvl");
        r.isOpen = row.integer("isOpen");
        r.path = row.text("path", std::to_string(row.integer("path")));
        r.funcName = row.text("FuncName");
        rows.push_back(std::move(r));
    }
    // Highest priority first; the stable sort keeps rows of equal priority in the order they were
    // read.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PreviewRow& a, const PreviewRow& b) { return a.priority > b.priority; });
    return rows;
}

// The caller must have checked role.Attribute. At level 30, a first row that needs level 20 and
// has its quest and realm met is passed over, and a second row that needs 35 gives position 2,
// reason Level, value 35.
Choice choose(const std::vector<PreviewRow>& list, const Actor_Data& role) {
    const int64_t level = role.Attribute->Level;
    for (size_t i = 0; i < list.size(); ++i) {
        const PreviewRow& r = list[i];
        if (level < r.openLevel) return {i + 1, Reason::Level, r.openLevel, {}};
        // A quest that is not found does not hold the row back; the test goes on to the realm.
        if (const std::optional<ZhiDingMission> quest = getZhiDingMission(r.frontQid)) {
            if (!quest->done) return {i + 1, Reason::Quest, r.frontQid, quest->name};
        }
        if (role.nRealmLvl < r.realmLvl) return {i + 1, Reason::Realm, r.realmLvl, {}};
    }
    return {};
}

std::string caption(const Choice& c, const PreviewRow& row, bool iconChanged) {
    switch (c.reason) {
        case Reason::Level: {
            // Level 35 with isOpen set reads 【35级开启】. Otherwise the word depends on whether the
            // icon change has just ended.
            const char* word = row.isOpen != 0 ? "级开启】" : iconChanged ? "级获取】" : "级获得】";
            return "【" + std::to_string(c.value) + word;
        }
        case Reason::Quest: return "完成任务[" + c.questName + "]";
        case Reason::Realm: return "角色达到" + realmName(c.value) + "境界";
    }
    return {};
}

void writeCaption(const std::string& text) {
    auto* label = hudWidget<engine::Text>(kNextFunctionCaption);
    if (!label) return;
    label->setString(text);
    // Uses the width of the text just set, so it has to follow setString: a width of 100 gives x
    // 63 - 50 = 13.
    label->setPositionX(kCaptionCentre - label->getAutoRenderSize().width / 2);
}

// The icon changes under the change effect; when it ends the new function is shown.
void changeIcon(engine::Node* button, const Choice& choice, const PreviewRow& row) {
    button->setName(kNextFunctionChanging);
    button->setOpacity(0);
    const engine::NodeHandle handle(button);
    // Runs when the effect ends, after this call has returned, so it owns copies of the choice and
    // the row and reaches the button through a handle that may be empty by then.
    auto finish = [handle, choice, row] {
        auto* b = dynamic_cast<engine::Button*>(handle.get());
        if (!b) return;
        b->setOpacity(255);
        b->loadTextureNormal(kIconFolder + row.path + ".png");
        b->setName(row.funcName);
        writeCaption(caption(choice, row, true));
        // The loop effect stays on the button through later changes, so it is added once.
        if (!b->getChildByTag(kLoopEffectTag)) {
            engine::Ref<engine::Node> loop = loadAnimation_Plus_s(
                std::string(kLoopEffect), 0.5, 0.5, -1, {}, AnimationOwner(kScreenOwner));
            if (loop) {
                loop->setPosition(kEffectX, kEffectY);
                b->addChild(loop.get(), 0, kLoopEffectTag);
            }
        }
    };
    engine::Ref<engine::Node> effect = loadAnimation_Plus_s(
        std::string(kChangeEffect), 0.5, 0.5, 0, {}, AnimationOwner(kScreenOwner),
        [finish](const AnimationOwner&, int, int, const std::any&) { finish(); });
    if (!effect) {
        // Without the effect nothing would call finish later, and the button would stay
        // transparent and locked.
        finish();
        return;
    }
    effect->setPosition(kEffectX, kEffectY);
    button->addChild(effect.get());
}

}  // namespace

std::string realmName(int64_t level) {
    // Level 1 gives 凝气 and 14 gives 道源; 0 and 15 give an empty string.
    if (level < 1 || level > static_cast<int64_t>(kRealmNames.size())) return {};
    return kRealmNames[static_cast<size_t>(level - 1)];
}

std::optional<bool> set_Next_Open_Function() {
    State& s = state();
    if (!s.list) s.list = buildList();
    const Actor_Data* role = Player_GetPlayers();
    engine::Node* button = hudWidget(kNextFunctionButton);
    // Nothing can be judged without the HUD or the role yet; the empty result keeps the timer
    // running.
    if (!getPlayerHeadNode() || !button || !role || !role->Attribute) return std::nullopt;
    const Choice choice = choose(*s.list, *role);
    if (choice.position != 0) {
        // Written before the position is compared, because the same row can move on from level to
        // quest to realm while its icon stays. Positions count from 1, hence the - 1.
        writeCaption(caption(choice, (*s.list)[choice.position - 1], false));
    }
    if (choice.position == s.shown) {
        if (choice.position == 0) {
            button->setVisible(false);
            return false;
        }
        return std::nullopt;
    }
    // Set before the icon change starts, so the next evaluation does not start the same change
    // again.
    s.shown = choice.position;
    if (choice.position == 0) {
        button->setVisible(false);
        return false;
    }
    changeIcon(button, choice, (*s.list)[choice.position - 1]);
    return std::nullopt;
}

void startNextFunctionPreview() {
    Timer_Create(
        [] {
            const std::optional<bool> more = set_Next_Open_Function();
            // An empty result keeps the timer going; only an explicit false ends it.
            return !(more && !*more);
        },
        1.0, std::nullopt, std::string("监控下一功能开启等级提示"));
}

void tapNextFunction() {
    engine::Node* button = hudWidget(kNextFunctionButton);
    if (!button || button->getName() == kNextFunctionChanging) return;
    if (engine::Node* screen = comingScreen()(button->getName())) PushUI(screen);
}

std::function<engine::Node*(const std::string& funcName)>& comingFunctionScreen() {
    return comingScreen();
}

// Drops the list and the shown position; the screen function assigned through comingFunctionScreen
// stays.
void resetNextFunction() { state() = State{}; }

}  // namespace client
