/*
 * Runs three screens that show the player how to grow stronger: the guide with its categories, the
 * material list opened from it, and an older list of two columns of activities. Choosing a
 * category compares a fight value with the value recommended for the player's level, turns the
 * ratio into one of six bands, and fills the panel and the list of ways that fit the category's
 * kind. Tapping a row jumps to another feature and closes the screens behind it. The guide and the
 * material list share one state record and one set of built lists, while each screen has its own
 * slot; the list rows are filled through modules that hold the data of the list built last.
 */
#include "client/equip/Strengthen.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <vector>

#include "client/activities/ActivityScreens.h"
#include "client/duels/DuelScreens.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/EnchantInfo.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipIntensify.h"
#include "client/equip/EquipScreenTools.h"
#include "client/equip/TipText.h"
#include "client/events/EventScreens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/MountsDataManage.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetScreens.h"
#include "client/quests/QuestCalls.h"
#include "client/realm/RealmData.h"
#include "client/realm/RealmScreens.h"
#include "client/skills/SkillCalls.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/TreasureCalls.h"
#include "client/treasure/WuXingData.h"
#include "client/world/Actors.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

constexpr const char* kTag = "equip";
constexpr const char* kStrong = "res/UIEditor/zerarurezudare/strong/";
constexpr const char* kVip = "res/UIEditor/zerarurezudare/vip/";
constexpr const char* kCategoryTemplate = "变强06";
constexpr const char* kWayRow = "变强05";
constexpr const char* kMaterialRow = "变强08";
constexpr const char* kOldRow = "变强02";
constexpr const char* kMainTable = "mydb_bianqiangzhu_tbl";
constexpr const char* kWayTable = "mydb_bianqiangzi_tbl";
constexpr const char* kPowerTable = "mydb_bianqiangpower_tbl";
constexpr const char* kMaterialTable = "mydb_bianqiang_tbl";
constexpr const char* kOldTable = "mydb_beStrong_tbl";
constexpr const char* kOpenTable = "mydb_FunctionOpen_tbl";

// The guide ("变强04").
constexpr int kClose = 47001, kCategoryList = 47002, kCurCaption = 47010, kCurValue = 47011,
              kRecCaption = 47012, kRecValue = 47013, kRating = 47014, kFvPanel = 47020,
              kFvIcon = 47021, kBarFrame = 47022, kBarFill = 47023, kBarMarker = 47024,
              kResPanel = 47030, kResText = 47031, kWays1 = 47040, kWays2 = 47041,
              kLockNotice = 47050, kOpenLevel = 47051;
constexpr int kCategoryButton = 47101, kCategoryLabel = 47102;
constexpr int kWayText = 47201, kWayGo = 47202;
// The material list ("变强07") and its rows ("变强08").
constexpr int kMaterialClose = 47301, kMaterialList = 47302;
constexpr int kMaterialText = 47401, kMaterialGo = 47402;
// The older list ("变强01") and its rows ("变强02").
constexpr int kOldClose = 47501, kOldList1 = 47502, kOldList2 = 47503;
constexpr int kOldName = 47601, kOldCount = 47602, kOldGo = 47603, kOldIcon = 47604;

constexpr float kWayWrap = 500, kMaterialWrap = 408, kMaterialSpacing = 5, kMarkerInset = 12;
constexpr float kIconScale = 0.8f;
// Stands in for 0 divided by 0, so a player with no value and no recommendation lands in the
// lowest band with an almost empty bar.
constexpr double kZeroRatio = 0.001;
constexpr int kMsgNotMade = 32003;
constexpr const char* kNotMadeText = "相关功能暂未制作！";
constexpr const char* kBadDataText = "相关功能暂未制作！(注 数据表格可能有误！！)";

// Image names without folder or extension; the code that loads them adds both.
struct Band {
    const char* rating;
    const char* bar;
    engine::Color3B colour;
};
// Ordered from best to worst and read at band - 1, so the number of entries has to match the bands
// 1 to 6 that strengthenBand returns.
const Band kBands[] = {
    {"bq_02_01", "bq_04_6", g_color.Orange},  {"bq_02_02", "bq_04_6", g_color.Orange},
    {"bq_02_03", "bq_04_10", g_color.Purple}, {"bq_02_04", "bq_04_9", g_color.Blue},
    {"bq_02_05", "bq_04_8", g_color.Green},   {"bq_02_06", "bq_04_7", g_color.Red},
};

// Each screen's slot is created on first use and then kept, so opening and closing work on the
// same object.
ScreenSlot& guide() {
    static ScreenSlot slot(kStrengthenLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& materials() {
    static ScreenSlot slot(kStrengthenMaterialLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& old() {
    static ScreenSlot slot(kStrengthenOldLayout, {.logTag = kTag});
    return slot;
}

// One row of a table, with its key.
struct Row {
    int64_t key = 0;
    // Points into the loaded table and owns nothing, so a Row must not outlive that table's rows.
    const DataRow* row = nullptr;
};

// buttons[i] belongs to categories[i]; both are filled together in InitUI_Strengthen2. The button
// pointers are plain ones into the open guide, which is why closing it clears them.
struct GuideState {
    // Empty until a category is chosen, which InitUI_Strengthen2 takes as the sign to choose
    // category 1.
    std::optional<int64_t> selected;
    std::vector<int64_t> categories;  // the mainIds in button order
    std::vector<engine::Widget*> buttons;
    // Belongs to the material list, not to the guide, and therefore survives the guide's closing.
    int64_t materialListId = 0;
};
GuideState& gs() {
    static GuideState s;
    return s;
}

const DataTable* table(const char* name) { return findDataTable(name); }

// The rows of a table whose field equals value, by the order field (then the key).
std::vector<Row> rowsWhere(const char* name, const char* field, int64_t value, const char* order) {
    std::vector<Row> out;
    if (const DataTable* t = table(name)) {
        for (const auto& [key, row] : t->rows) {
            // The default of INT64_MIN keeps a row without the field from matching an ordinary
            // value such as 0.
            if (row.integer(field, INT64_MIN) == value) out.push_back({key, &row});
        }
    }
    // The stable sort leaves rows with equal order values in the order in which the table yields
    // them.
    std::stable_sort(out.begin(), out.end(), [order](const Row& a, const Row& b) {
        return a.row->integer(order) < b.row->integer(order);
    });
    return out;
}

const DataRow* categoryRow(int64_t mainId) {
    const DataTable* t = table(kMainTable);
    if (!t) return nullptr;
    for (const auto& [key, row] : t->rows) {
        if (row.integer("mainId", INT64_MIN) == mainId) return &row;
    }
    return nullptr;
}

FunctionLock lockOf(int64_t function) {
    return worldMsgHudHooks().functionLock(static_cast<int>(function));
}
// A function that is not listed has no lock and counts as open; a listed one has to be learned.
bool unlocked(int64_t function) {
    const FunctionLock lock = lockOf(function);
    return !lock.listed || lock.Learned;
}
// Returns nothing, not 0, when the table, the row or the field is absent, so callers can tell an
// unknown level from a real one.
std::optional<int64_t> openLevel(int64_t function) {
    const DataTable* t = table(kOpenTable);
    const DataRow* row = t ? t->row(function) : nullptr;
    if (!row || !row->has("dwOpenLevel")) return std::nullopt;
    return row->integer("dwOpenLevel");
}

const Actor_Data* me() { return Player_GetPlayers(); }
// Level 0 stands for a player record that is not there yet; a level range that starts at 1 then
// matches nothing.
int64_t myLevel() {
    const Actor_Data* r = me();
    return r && r->Attribute ? r->Attribute->Level : 0;
}

// --- rows of the two lists -------------------------------------------------------------------

void jumpFromWay(const DataRow& row) {
    const int64_t function = row.integer("Function");
    // Function 0 means that the way is explained by a material list. That list opens while the
    // guide stays open, so closing it leads back to the guide.
    if (function == 0) {
        PushUI(UI_Strengthen2_Material(row.integer("subIdtype")));
        return;
    }
    // The guide closes only when the jump reports success; otherwise the player stays where the
    // row was tapped.
    if (g_OpenFunctionByFunID(static_cast<int>(function),
                              static_cast<int>(row.integer("Subroutine")))) {
        CloseUI_Strengthen2();
    }
}

void jumpFromMaterial(const DataRow& row) {
    if (g_OpenFunctionByFunID(static_cast<int>(row.integer("Function")),
                              static_cast<int>(row.integer("Subroutine")))) {
        // A jump from here leaves two screens behind, so the material list closes first and then
        // the guide.
        CloseUI_Strengthen2_Material();
        CloseUI_Strengthen2();
    }
}

// Fills a row of either list: its text at the wrap width and its go button, named after the
// row's table key.
void fillRow(engine::Widget* widget, int entry, const ListData& data, int textTag, int goTag,
             float wrap, const char* layout, void (*jump)(const DataRow&)) {
    const auto* rows = data.get<Row>();
    // Entries count from 1, so entry 1 reads rows[0], and anything outside the data leaves the
    // widget as it is.
    if (!rows || entry < 1 || entry > static_cast<int>(rows->size())) return;
    const Row r = (*rows)[static_cast<size_t>(entry - 1)];
    if (engine::Node* text = FindWidByTag(widget, textTag, layout)) {
        MMR_EditRichText_Plus(text, r.row->text("text"), "左对齐", 0, text->getContentSize().height,
                              wrap);
    }
    if (auto* go = dynamic_cast<engine::Widget*>(FindWidByTag(widget, goTag, layout))) {
        go->setName(std::to_string(r.key));
        // The Row is captured by value, so a later tap does not depend on the list data still
        // holding it, only on the table row it points to.
        ScreenSlot::bindTap(go, [r, jump] { jump(*r.row); }, {.enableTouch = true});
    }
}

// Declared ahead because each module is built with its fill function, while that function reads
// its rows back from the module.
void fillWay(engine::Widget* widget, int entry);
void fillMaterial(engine::Widget* widget, int entry);

// One module serves both way lists of the guide and holds a single set of rows, so only one of the
// two lists can be in use at a time.
ListItemModule& wayRows() {
    static ListItemModule module(kWayRow, fillWay);
    return module;
}
ListItemModule& materialRows() {
    static ListItemModule module(kMaterialRow, fillMaterial);
    return module;
}
void fillWay(engine::Widget* widget, int entry) {
    fillRow(widget, entry, wayRows().data(), kWayText, kWayGo, kWayWrap, kWayRow, jumpFromWay);
}
void fillMaterial(engine::Widget* widget, int entry) {
    fillRow(widget, entry, materialRows().data(), kMaterialText, kMaterialGo, kMaterialWrap,
            kMaterialRow, jumpFromMaterial);
}

// The lists built now, by their widget tags: only those are torn down.
std::set<int>& builtLists() {
    static std::set<int> built;
    return built;
}

void emptyList(ScreenSlot& slot, int tag) {
    // Erasing doubles as the test: a tag that was never built, or is already emptied, ends here,
    // so a list is not torn down twice.
    if (!builtLists().erase(tag)) return;
    if (auto* list = slot.find<engine::Widget>(tag)) Cls_MMR_ListView(list);
}

void buildList(ScreenSlot& slot, int tag, const ListFunction& rows, ListData data, float spacing) {
    auto* list = slot.find<engine::Widget>(tag);
    if (!list) return;
    MMR_ListView_Plus(list, rows, 1, std::move(data), 0, 1, spacing);
    // Recorded only once the list has been built; a list widget that is not found leaves no entry
    // for emptyList to act on.
    builtLists().insert(tag);
}

// --- the guide -------------------------------------------------------------------------------

void show(int tag, bool on) {
    if (engine::Node* n = guide().find(tag)) n->setVisible(on);
}

// Only the categories 9, 10 and 11 have an amount to show: experience, gold, and the two kinds of
// ingots. Other categories, or no player record, show "==".
std::string resourceLine(int64_t mainId) {
    const Actor_Data* r = me();
    std::string text = "==";
    if (r && mainId == 9) text = "经验:" + std::to_string(r->Attribute ? r->Attribute->Exp : 0);
    if (r && mainId == 10) text = "金币:" + std::to_string(r->dwGold);
    if (r && mainId == 11)
        text = "元宝:" + std::to_string(r->yb) + "  绑定元宝:" + std::to_string(r->bindyb);
    return "</F01,20," + std::string(g_rich_color.PaleGold) + ",noneF/>" + text;
}

void drawBar(int band, double ratio) {
    const Band& b = kBands[band - 1];
    // The ratio may exceed 1, as with 600 against a recommended 400, and the clamp keeps the bar
    // from growing past its full width.
    const double r = std::clamp(ratio, 0.0, 1.0);
    engine::Node* frame = guide().find(kBarFrame);
    if (auto* fill = guide().find<engine::ImageView>(kBarFill)) {
        fill->loadTexture(std::string(kStrong) + b.bar + ".png");
        fill->setColor(b.colour);
        fill->setScaleX(static_cast<float>(r));
    }
    if (engine::Node* marker = guide().find(kBarMarker)) {
        marker->setColor(b.colour);
        const float width = frame ? frame->getContentSize().width : 0;
        const float start = frame ? frame->getPositionX() : 0;
        // The inset stops the marker 12 short of the frame's right edge. With a frame at x 100 and
        // width 300, a ratio of 0.5 puts it at 100 + 0.5 x 288 = 244, and a full bar at 388.
        marker->setPositionX(start + static_cast<float>(r) * (width - kMarkerInset));
    }
}

// Redraws the whole right side of the guide for one category. The captions, both values and the
// rating are drawn even for a locked category; the panels and the ways need it unlocked.
void selectCategory(int64_t mainId, bool force) {
    GuideState& s = gs();
    // An empty selection never equals an id, so the first choice passes even without force.
    if (!force && s.selected == mainId) return;
    s.selected = mainId;
    for (size_t i = 0; i < s.buttons.size(); ++i) {
        if (auto* button = dynamic_cast<engine::Button*>(s.buttons[i])) {
            button->loadTextureNormal(std::string(kVip) +
                                      (s.categories[i] == mainId ? "V_07.png" : "V_06.png"));
        }
    }
    const std::vector<Row> ways = rowsWhere(kWayTable, "mainId", mainId, "subId");
    const DataRow* category = categoryRow(mainId);
    // By now the selection and the button images have already moved; only the right side keeps
    // what it showed before.
    if (!category) {
        engine::logWarn(kTag, "growth guide: category ", mainId, " has no row");
        return;
    }
    const int64_t current = GetFightValue_TypeSystem(static_cast<int>(category->integer("mtype")));
    const int64_t recommended = strengthenRecommended(mainId, myLevel());
    // Both numbers go through the ratio, so the rating image, the bar's colour and its length come
    // from the same comparison.
    const double ratio = strengthenRatio(current, recommended);
    const int band = strengthenBand(ratio);
    if (auto* c = guide().find<engine::ImageView>(kCurCaption)) {
        c->loadTexture(std::string(kStrong) + category->text("text2") + ".png");
    }
    if (auto* c = guide().find<engine::ImageView>(kRecCaption)) {
        c->loadTexture(std::string(kStrong) + category->text("text3") + ".png");
    }
    if (engine::Node* v = guide().find(kCurValue)) {
        MMR_EditRichText_Plus(v, tipRun(g_rich_color.PaleGold, 20, std::to_string(current)));
    }
    if (engine::Node* v = guide().find(kRecValue)) {
        MMR_EditRichText_Plus(v, tipRun(g_rich_color.PaleGold, 20, std::to_string(recommended)));
    }
    if (auto* rating = guide().find<engine::ImageView>(kRating)) {
        rating->loadTexture(std::string(kStrong) + kBands[band - 1].rating + ".png");
    }
    const int64_t function = category->integer("nlimit");
    const bool open = unlocked(function);
    const int64_t kind = category->integer("ntype");
    // Both lists are emptied before either is built again, because they share one row module whose
    // data is about to be replaced.
    emptyList(guide(), kWays1);
    emptyList(guide(), kWays2);
    // Kind 1 shows the fight value panel and kind 2 the resource panel, both with the first list
    // of ways; kind 3 shows only the second list. Any other kind shows none of these, and a locked
    // category shows just the notice.
    show(kFvPanel, open && kind == 1);
    show(kResPanel, open && kind == 2);
    show(kWays1, open && (kind == 1 || kind == 2));
    show(kWays2, open && kind == 3);
    if (open && (kind == 1 || kind == 2 || kind == 3)) {
        buildList(guide(), kind == 3 ? kWays2 : kWays1, ListView_Strengthen2_SubElement,
                  ListData(ways), 0);
    }
    if (open && kind == 1) {
        if (auto* icon = guide().find<engine::ImageView>(kFvIcon)) {
            icon->loadTexture("res/img/icon/" + category->text("Typeimage") + ".png");
            icon->setScale(kIconScale);
        }
        drawBar(band, ratio);
    }
    if (open && kind == 2) {
        if (engine::Node* text = guide().find(kResText))
            MMR_EditRichText_Plus(text, resourceLine(mainId), "居中");
    }
    show(kLockNotice, !open);
    // Without a known opening level the label keeps the text it had.
    if (const std::optional<int64_t> level = openLevel(function)) {
        if (engine::Node* label = guide().find(kOpenLevel)) {
            MMR_EditRichText_Plus(
                label, tipRun(g_rich_color.PaleGold, 20, std::to_string(*level) + "级开启"));
        }
    }
}

// --- the older list --------------------------------------------------------------------------

struct OldCounts {
    int64_t left = 0;
    int64_t total = 0;
};

// The personal instances open at the player's level (ids 1001 to 4999 ending in 1, and the
// hard one after each under the same test), with the entries left today.
OldCounts personalInstanceCounts() {
    OldCounts c;
    const DataTable* t = table(kInstanceTable);
    if (!t) return c;
    const int64_t level = myLevel();
    const auto& used = g_Getcpinfos();
    // Visits the pairs 1001 and 1002, 1011 and 1012, and so on up to 4991 and 4992.
    for (int64_t id = 1001; id <= 4999; id += 10) {
        for (int64_t each : {id, id + 1}) {
            const DataRow* row = t->row(each);
            if (!row || row->integer("LimitLevel") > level) continue;
            const int64_t free = row->integer("nStoryTime");
            const auto it = used.find(each);
            c.total += free;
            // With 3 entries allowed and 1 used, 2 are left. The lower bound of 0 keeps a count
            // above the allowance from eating into the entries left in other instances, and an
            // instance with no record counts as unused.
            c.left += std::max<int64_t>(0, free - (it == used.end() ? 0 : it->second.ccnt));
        }
    }
    return c;
}

void notMade(const char* text) { pushMsg(kMsgNotMade, std::string(text)); }

// The route of an older-list function; false for a function it only tells about.
void oldRoute(int64_t function) {
    // Most cases push a screen, but 15, 22 and 26 send a command instead. The functions known but
    // not built share one notice, and an unknown number gets another text that points at the table
    // data.
    switch (function) {
        case 3:
        case 4: PushUI(UI_PetMain(std::nullopt, nullptr)); break;
        case 5:
        case 7: PushUI(UI_Equip_Develop("装备")); break;
        case 6: PushUI(UI_Main_FuBen(1, false, nullptr)); break;
        case 9: PushUI(UI_Equip_Develop("武魂")); break;
        case 10: PushUI(UI_Main_FuBen_Enter("经验副本", nullptr)); break;
        case 12: PushUI(UI_Main_FuBen_Enter("金币副本", nullptr)); break;
        case 14: PushUI(UI_Main_FuBen_Enter("宠物副本", nullptr)); break;
        case 27: PushUI(UI_Main_FuBen_Enter("藏宝阁", nullptr)); break;
        case 11: PushUI(UI_Equip_Develop("洗练")); break;
        case 13: PushUI(UI_Mian_JingJie(false, nullptr)); break;
        case 15: send_msg(make_cmd(7, 70)); break;
        case 16: PushUI(UI_Main_FuBen(4, false, nullptr)); break;
        case 17: PushUI(UI_DeployMain(nullptr)); break;
        case 18: PushUI(UI_WingMain(std::nullopt, nullptr)); break;
        case 19: PushUI(UI_AcitivityInfo(std::nullopt, std::nullopt, nullptr)); break;
        case 22: send_msg(make_cmd(28, 133)); break;
        case 26: send_msg(make_cmd(2, 24)); break;
        case 28: PushUI(UI_ActivityView(ActivityCategory::kDemonTurtoil)); break;
        case 29: PushUI(UI_ActivityView(ActivityCategory::kMonCity)); break;
        case 30: PushUI(UI_LeiTai_Main()); break;
        case 1:
        case 2:
        case 8:
        case 20:
        case 21:
        case 23:
        case 24:
        case 25:
        case 31: notMade(kNotMadeText); break;
        default: notMade(kBadDataText); break;
    }
}

void oldGo(int64_t function) {
    // The values -1 and 0 are special entries outside the function numbering, so they are handled
    // before any lock is looked up.
    if (function == -1) {
        PushUI(UI_MissionMain());
    } else if (function == 0) {
        PushUI(UI_new_All_Skill_1());
    } else {
        // The lock is read again at the tap, since the row's look dates from when the list was
        // filled. A locked function gives its message, if it has one, and leaves the list open.
        const FunctionLock lock = lockOf(function);
        if (lock.listed && !lock.Learned) {
            if (lock.msg != 0) pushMsg(lock.msg);
            return;
        }
        oldRoute(function);
    }
    // Reached after every route, including those that only showed a notice, so the list closes in
    // these cases too.
    CloseUI_Strengthen1();
}

void fillOldRow(engine::Widget* row, const DataRow& data) {
    auto part = [row](int tag) { return FindWidByTag(row, tag, kOldRow); };
    if (engine::Node* name = part(kOldName)) {
        MMR_EditRichText_Plus(name, tipRun(g_rich_color.PaleGold, 20, data.text("activityName")));
    }
    const int64_t function = data.integer("FuncID");
    engine::Node* count = part(kOldCount);
    auto* go = dynamic_cast<engine::Widget*>(part(kOldGo));
    engine::Node* icon = part(kOldIcon);
    const FunctionLock lock = lockOf(function);
    // The two special entries can never be locked, whatever the lock lookup says about their
    // numbers.
    const bool locked = function != -1 && function != 0 && lock.listed && !lock.Learned;
    // Hidden first and shown again only by the branches that write a text, so a row with nothing
    // to say keeps the layout's text out of sight.
    if (count) count->setVisible(false);
    if (function != -1 && function != 0 && count) {
        // The opening level takes precedence over the remaining count, so a locked row does not
        // show entries that cannot be used yet.
        if (locked) {
            const std::optional<int64_t> level = openLevel(function);
            MMR_EditRichText_Plus(count, "</F01,20,253-0-0-255,noneF/>" +
                                             (level ? std::to_string(*level) : std::string()) +
                                             "级开启");
            count->setVisible(true);
        } else if (data.integer("isShowTime") != 0) {
            // Only the functions 6 and 15 have counts to fetch; another row that asks for them
            // shows 0/0 in red.
            OldCounts c;
            if (function == 6) c = personalInstanceCounts();
            if (function == 15) c = {getTiaoZhanNum(), getTotalTiaoZhanNum()};
            // Green as long as one entry is left: 2/5 is green and 0/5 is red.
            const std::string_view colour = c.left > 0 ? g_rich_color.Green : g_rich_color.Red;
            MMR_EditRichText_Plus(
                count,
                tipRun(g_rich_color.PaleGold, 20, data.text("showFont")) +
                    tipRun(colour, 20, std::to_string(c.left) + "/" + std::to_string(c.total)));
            count->setVisible(true);
        }
    }
    equipGreyLook(go, locked);
    equipGreyLook(icon, locked);
    if (go) {
        // The row is greyed, its button disabled and its touch switched off from the same flag, so
        // look and behaviour agree.
        go->setEnabled(!locked);
        ScreenSlot::bindTap(go, [function] { oldGo(function); }, {.enableTouch = !locked});
    }
}

void fillOldList(int tag, int64_t type) {
    auto* list = old().find<engine::ListView>(tag);
    if (!list) return;
    // Old rows go first, so filling the list again does not double them.
    list->removeAllItems();
    if (const DataTable* t = table(kOldTable)) {
        for (const auto& [key, row] : t->rows) {
            if (row.integer("type") != type) continue;
            engine::Ref<engine::Widget> copy = LoadUI(kOldRow);
            if (!copy) return;
            copy->setContentSize({400, 80});
            copy->setName(std::to_string(key));
            fillOldRow(copy.get(), row);
            list->pushBackCustomItem(copy.get());
        }
    }
    list->refreshView();
}

}  // namespace

// The kind comes from a category's mtype. Kind 0 is the player's total score and 1 to 10 are
// single systems; an unknown kind, or a manager or player record that does not exist yet, gives 0.
int64_t GetFightValue_TypeSystem(int kind) {
    switch (kind) {
        case 0: {
            const Actor_Data* r = me();
            return r && r->Attribute ? r->Attribute->FightScore : 0;
        }
        case 1: return g_GetEquipFightValue();
        case 2: return WuXingDataManage ? WuXingDataManage->getTotalWuXingAtkValue() : 0;
        case 3: return Get_Skill_FV();
        case 4: return g_GetWuHunFightValue();
        case 5: return PetDataManage ? PetDataManage->getTotalPetAtkValue() : 0;
        case 6: return Get_MainRole_JingJieFV();
        case 7: return DeployInfoManage ? DeployInfoManage->getAllDeployFightV() : 0;
        case 8: return PetDataManage ? PetDataManage->getTotalWingAtkValue() : 0;
        case 9: return MountsDataManage().getTotalFight();
        case 10: return EquipEnchantInfo.getAllEnchantAtkValue();
        default: return 0;
    }
}

// With no recommendation there is nothing to divide by, so a player who has some value gets 2.0,
// which is above every limit and earns the best band. An ordinary case is 300 against 400, which
// gives 0.75 and so band 3.
double strengthenRatio(int64_t current, int64_t recommended) {
    if (current == 0 && recommended == 0) return kZeroRatio;
    if (recommended == 0) return current > 0 ? 2.0 : 0.0;
    return static_cast<double>(current) / static_cast<double>(recommended);
}

// Each limit belongs to the band below it: a ratio of exactly 1 is band 2, and exactly 0.8 is band
// 3.
int strengthenBand(double r) {
    if (r > 1) return 1;
    if (r > 0.8) return 2;
    if (r > 0.6) return 3;
    if (r > 0.4) return 4;
    if (r > 0.2) return 5;
    return 6;
}

int64_t strengthenRecommended(int64_t mainId, int64_t level) {
    // All these rows share the mainId they are sorted by, so they stay in table order and the
    // first range that fits wins.
    for (const Row& r : rowsWhere(kPowerTable, "mainId", mainId, "mainId")) {
        const std::string range = r.row->text("rdlevel");
        const std::vector<std::string> ends = Split(range, "|");
        // The size check runs first, so ends[1] is never read from a text without exactly one
        // separator.
        const auto low = ends.size() == 2 ? equipWholeNumber(ends[0]) : std::nullopt;
        const auto high = ends.size() == 2 ? equipWholeNumber(ends[1]) : std::nullopt;
        if (!low || !high) {
            engine::logWarn(kTag, "growth guide: level range \"", range, "\" of row ", r.key,
                            " is not \"low|high\"; it matches no level");
            continue;
        }
        // Both ends belong to the range: with the rows "1|10" and "10|20", level 10 takes the
        // first. Where no range fits, the result is 0 and strengthenRatio handles it.
        if (level >= *low && level <= *high) return r.row->integer("rdpower");
    }
    return 0;
}

// A second call while the guide is open returns null and changes nothing. The full screen mode is
// switched on only after the layout has opened, and CloseUI_Strengthen2 switches it off again.
engine::Node* UI_Strengthen2() {
    if (guide().isOpen()) return nullptr;
    engine::Layout* root = guide().open("no growth guide");
    if (!root) return nullptr;
    guide().onTap(kClose, CloseUI_Strengthen2, {.enableTouch = true, .sound = playButtonSound});
    InitUI_Strengthen2();
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_Strengthen2() {
    GuideState& s = gs();
    s.categories.clear();
    s.buttons.clear();
    auto* list = guide().need<engine::ListView>(kCategoryList);
    if (!list) return;
    list->removeAllItems();
    const DataTable* t = table(kMainTable);
    // Walks the keys 1, 2, 3 and so on and ends at the first one without a row, so the table's
    // keys have to be consecutive; with 1, 2 and 4 the fourth gets no button.
    for (int64_t key = 1; t && t->row(key); ++key) {
        const DataRow& row = *t->row(key);
        const int64_t mainId = row.integer("mainId");
        engine::Ref<engine::Widget> copy = LoadUI(kCategoryTemplate);
        if (!copy) {
            engine::logError(kTag, "layout \"", kCategoryTemplate,
                             "\" is missing; no category buttons");
            return;
        }
        copy->setContentSize({180, 70});
        auto* button = dynamic_cast<engine::Button*>(
            FindWidByTag(copy.get(), kCategoryButton, kCategoryTemplate));
        // Skipped before either vector grows, which keeps categories and buttons in step.
        if (!button) continue;
        button->setName(std::to_string(mainId));
        // Marks the button that is or will be selected; before any choice that is category 1,
        // matching the selection at the end.
        button->loadTextureNormal(std::string(kVip) +
                                  (mainId == s.selected.value_or(1) ? "V_07.png" : "V_06.png"));
        if (auto* label = dynamic_cast<engine::ImageView*>(
                FindWidByTag(copy.get(), kCategoryLabel, kCategoryTemplate))) {
            label->loadTexture(std::string(kStrong) + row.text("textimage") + ".png");
        }
        // The tap goes through strengthenSelect, which does nothing once the guide is closed and
        // ignores the category already shown.
        ScreenSlot::bindTap(button, [mainId] { strengthenSelect(mainId); }, {.enableTouch = true});
        list->pushBackCustomItem(copy.get());
        s.categories.push_back(mainId);
        s.buttons.push_back(button);
    }
    list->refreshView();
    // Forced, so the right side is drawn on the first opening. With a selection already made, only
    // the buttons are rebuilt.
    if (!s.selected) selectCategory(1, true);
}

void UpdateUI_Strengthen2() {}

void CloseUI_Strengthen2() {
    if (!guide().isOpen()) return;
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    // The lists are emptied while the guide is still open, because emptyList finds their widgets
    // through its slot.
    emptyList(guide(), kWays1);
    emptyList(guide(), kWays2);
    const int64_t listId = gs().materialListId;
    // Forgets the selection and the button pointers before the widgets go, so the next opening
    // starts at category 1. The material list's id is carried over, since that list can still be
    // on screen.
    gs() = GuideState();
    gs().materialListId = listId;
    guide().close();
}

void SetVisibleUI_Strengthen2(bool visible) { guide().setVisible(visible); }
std::optional<bool> GetVisibleUI_Strengthen2() { return guide().visible(); }
std::optional<int64_t> strengthenSelected() { return gs().selected; }

void strengthenSelect(int64_t mainId) {
    if (guide().isOpen()) selectCategory(mainId, false);
}

engine::Node* UI_Strengthen2_Material(int64_t listId) {
    if (materials().isOpen()) return nullptr;
    engine::Layout* root = materials().open("no growth material list");
    if (!root) return nullptr;
    // Stored before InitUI_Strengthen2_Material runs, which takes the id from the state and not
    // from a parameter.
    gs().materialListId = listId;
    materials().onTap(kMaterialClose, CloseUI_Strengthen2_Material,
                      {.enableTouch = true, .sound = playButtonSound});
    InitUI_Strengthen2_Material();
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_Strengthen2_Material() {
    materials().need(kMaterialList);
    buildList(materials(), kMaterialList, ListView_Strengthen2_MaterialElem,
              ListData(rowsWhere(kMaterialTable, "subIdtype", gs().materialListId, "sdindex")),
              kMaterialSpacing);
}

void UpdateUI_Strengthen2_Material() {}

void CloseUI_Strengthen2_Material() {
    // Without this check a stray call would switch off the full screen mode although this list
    // never switched it on.
    if (!materials().isOpen()) return;
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    emptyList(materials(), kMaterialList);
    materials().close();
}

void SetVisibleUI_Strengthen2_Material(bool visible) { materials().setVisible(visible); }
std::optional<bool> GetVisibleUI_Strengthen2_Material() { return materials().visible(); }

// Bundles the four functions a list view works its rows with. The data arrives through the set
// function, and the rows are then filled by fillWay, which reads it back from the same module.
ListView_ItemFUNs ListView_Strengthen2_SubElement() {
    return {UI_Strengthen2_SubElement, CloseUI_Strengthen2_SubElement,
            SetDataUI_Strengthen2_SubElement, UpdateUI_Strengthen2_SubElement};
}
engine::Widget* UI_Strengthen2_SubElement(int index, bool circular) {
    return wayRows().create(index, circular);
}
void CloseUI_Strengthen2_SubElement() { wayRows().close(); }
void SetDataUI_Strengthen2_SubElement(const ListData& data, std::optional<int> mode,
                                      std::optional<int> perRow, std::optional<float> spacing) {
    wayRows().setData(data, mode, perRow, spacing);
}
bool UpdateUI_Strengthen2_SubElement(int index) { return wayRows().update(index); }

// The same arrangement for the material rows, with a module of their own, so the guide's ways keep
// their data while the material list is open over them.
ListView_ItemFUNs ListView_Strengthen2_MaterialElem() {
    return {UI_Strengthen2_MaterialElem, CloseUI_Strengthen2_MaterialElem,
            SetDataUI_Strengthen2_MaterialElem, UpdateUI_Strengthen2_MaterialElem};
}
engine::Widget* UI_Strengthen2_MaterialElem(int index, bool circular) {
    return materialRows().create(index, circular);
}
void CloseUI_Strengthen2_MaterialElem() { materialRows().close(); }
void SetDataUI_Strengthen2_MaterialElem(const ListData& data, std::optional<int> mode,
                                        std::optional<int> perRow, std::optional<float> spacing) {
    materialRows().setData(data, mode, perRow, spacing);
}
bool UpdateUI_Strengthen2_MaterialElem(int index) { return materialRows().update(index); }

// Filled once at opening: the counts and locks in its rows do not change until it is closed and
// opened again.
engine::Node* UI_Strengthen1() {
    if (old().isOpen()) return nullptr;
    engine::Layout* root = old().open("no older growth list");
    if (!root) return nullptr;
    old().onTap(kOldClose, CloseUI_Strengthen1, {.enableTouch = true, .sound = playButtonSound});
    fillOldList(kOldList1, 1);
    fillOldList(kOldList2, 2);
    return root;
}

void CloseUI_Strengthen1() { old().close(); }
std::optional<bool> GetVisibleUI_Strengthen1() { return old().visible(); }

// Clears the records only and touches no widget. With the set of built lists empty, a later
// emptyList leaves the lists alone until they are built again.
void resetStrengthen() {
    gs() = GuideState();
    builtLists().clear();
}

}  // namespace client
