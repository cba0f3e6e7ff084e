/*
 * Drives the older auto-fight settings panel and the timed selling of equipment. Taps on the page
 * write straight into the shared autoFightSettings() and redraw what they changed; UI_AutoFightSet
 * binds them on opening, then InitUI_AutoFightSet fills the page in. One pick list at a time can
 * be open, recorded in g_old, and its entries come back through chooseOldAutoFightEntry. An
 * stAutoKillMonster message reaches the same settings through the hook that loadOldAutoFightModule
 * installs, and oldAutoSellTick reads them to offer matching equipment at intervals.
 */
#include "client/hud/AutoFightOld.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "about_fight.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoFightPanel.h"
#include "client/hud/TapCatcher.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/TouchHelpers.h"
#include "client/shop/ShopSale.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using namespace oldaf;

constexpr const char* kTag = "autofight";
constexpr int kCellPixels = 64;
// The countdown's full length, in the unit of the elapsed value passed to oldAutoSellTick.
constexpr double kSellEvery = 10;
// Highest levels a setting may hold; both count from 1. kColours also sizes kColourNames, so a new
// colour needs a name there and a case in colourOfLevel.
constexpr int kGrades = 5, kColours = 4;
constexpr int kHalfShift = 16;
constexpr int64_t kHalfMask = 0xffff;
constexpr int kSellQualityBit = 5, kSellMaterialBit = 6;
constexpr float kTickX = 4, kTickY = 5;
constexpr float kEntryWidth = 110, kEntryHeight = 30, kEntryGap = 2;
constexpr int kEntryFontSize = 20;
constexpr int kListZ = 999;
constexpr const char* kHighFirst = "从大到小";
constexpr const char* kLowFirst = "从小到大";
const std::array<const char*, kColours> kColourNames = {"白色", "蓝色", "紫色", "橙色"};

// list and listRoot change together: list names a kind only while listRoot holds the open list's
// node.
struct OldState {
    bool loaded = false;
    double sellCountdown = kSellEvery;
    OldAutoFightList list = OldAutoFightList::None;
    std::vector<int64_t> potions;  // the entries of an open potion list
    engine::Ref<engine::Node> listRoot;
};
OldState g_old;
// g_old is static, so without this hook a list left open would keep its node referenced until
// static destruction.
ReleaseHook g_oldRelease([] { g_old.listRoot = nullptr; });

ScreenSlot& page() {
    static ScreenSlot slot(kOldAutoFightLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kOldAutoFightLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

// Level 1 and anything out of range come out white, which agrees with levelIn turning a bad level
// into 1.
engine::Color3B colourOfLevel(int level) {
    switch (level) {
        case 2: return g_color.Blue;
        case 3: return g_color.Purple;
        case 4: return g_color.Orange;
        default: return g_color.White;
    }
}

void tick(int tag, bool on) { showCheckTick(page().find(tag), on, engine::Vec2(kTickX, kTickY)); }

void setText(int tag, const std::string& text) {
    if (auto* label = page().find<engine::Text>(tag)) label->setString(text);
}

// The line labels keep their place (the live panel centres them again).
void showLine(int tag, int line) {
    // A label the layout lacks is skipped, so one missing tag does not stop the rest of showAll.
    auto* label = page().find<engine::Text>(tag);
    if (!label) return;
    label->setString(std::to_string(line) + "%");
    label->setColor(lineColour(line));
}

// Redraws from the settings alone, so it can follow any change to them. The VIP look of the buy
// box and the enabling of the start button are not covered; InitUI_AutoFightSet adds those.
void showAll() {
    const AutoFightSettings& s = autoFightSettings();
    tick(kCheckBlood, s.addBlood);
    tick(kCheckMagic, s.addMagic);
    tick(kCheckSpeedy, s.addBloodSpeedy);
    tick(kCheckSellGrade, s.autoSellQuality);
    tick(kCheckSellColour, s.autoSellMaterialType);
    tick(kCheckBuyDrug, s.autoBuyDrug);
    tick(kCheckRelive, s.autoRelive);
    setText(kHpOrderLabel, s.addBloodOrder ? kHighFirst : kLowFirst);
    setText(kMpOrderLabel, s.addMagicOrder ? kHighFirst : kLowFirst);
    showLine(kHpLine, s.addBloodLine);
    showLine(kMpLine, s.addMagicLine);
    showLine(kSpeedyLine, s.addBloodSpeedyLine);
    setText(kGradeLabel, oldSellGradeText(s.autoSellQualityLevel));
    setText(kColourLabel, oldSellColourText(s.autoSellMaterialTypeLevel));
    if (engine::Node* colour = page().find(kColourLabel))
        colour->setColor(colourOfLevel(s.autoSellMaterialTypeLevel));
    // An unknown potion id empties the label, so the name of an earlier choice does not linger.
    const Item_Base_Data* potion = findItemBase(s.addBloodSpeedyID);
    setText(kPotionLabel, potion ? potion->szName : std::string());
    // GetIsAutoFight stays true during a pause, so a paused fight still shows the stop label.
    const bool running = GetIsAutoFight();
    if (engine::Node* start = page().find(kStartLabel)) start->setVisible(!running);
    if (engine::Node* stop = page().find(kStopLabel)) stop->setVisible(running);
}

// The closure keeps a member pointer, not the address of a value, so each tap looks the field up
// in the settings current at that moment. Any non-zero value counts as on and turns to 0.
void bindFlag(int tag, int AutoFightSettings::*field) {
    page().onTap(tag, [tag, field] {
        int& v = autoFightSettings().*field;
        v = v ? 0 : 1;
        tick(tag, v != 0);
    });
}

// Both buttons share one field and one label. The stepped value is stored before the label is
// drawn, so the text and its colour follow what the settings now hold.
void bindLine(int down, int up, int label, int AutoFightSettings::*field) {
    page().onTap(down, [label, field] {
        int& line = autoFightSettings().*field;
        line = lineStepDown(line);
        showLine(label, line);
    }, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(up, [label, field] {
        int& line = autoFightSettings().*field;
        line = lineStepUp(line);
        showLine(label, line);
    }, {.enableTouch = true, .sound = playButtonSound});
}

// Non-zero means from high to low, the same reading showAll uses for these labels.
void bindOrder(int tag, int label, int AutoFightSettings::*field) {
    page().onTap(tag, [label, field] {
        int& v = autoFightSettings().*field;
        v = v ? 0 : 1;
        setText(label, v ? kHighFirst : kLowFirst);
    });
}

// A list of entries above its label, over a clear catcher that only closes it.
void openList(OldAutoFightList which, int labelTag, const std::vector<std::string>& names,
              const std::vector<engine::Color3B>& colours) {
    // Closing first removes an earlier list from the page; otherwise its node would stay there
    // once listRoot is overwritten. It also leaves list at None if the new one cannot be built.
    closeOldAutoFightList();
    g_old.listRoot = openEntryList(page().root(), page().need(labelTag), names, colours,
                                   chooseOldAutoFightEntry, closeOldAutoFightList);
    if (g_old.listRoot) g_old.list = which;
}

void openGradeList() {
    std::vector<std::string> names;
    // Names go in from level 1 upwards because openEntryList numbers entries from 1, so the entry
    // number is the level itself.
    for (int g = 1; g <= kGrades; ++g) names.push_back(oldSellGradeText(g));
    openList(OldAutoFightList::Grade, kGradeLabel, names,
             std::vector<engine::Color3B>(names.size(), g_color.White));
}

void openColourList() {
    std::vector<std::string> names;
    std::vector<engine::Color3B> colours;
    for (int c = 1; c <= kColours; ++c) {
        names.push_back(oldSellColourText(c));
        colours.push_back(colourOfLevel(c));
    }
    openList(OldAutoFightList::Colour, kColourLabel, names, colours);
}

void openPotionList() {
    // Filled before openList, which closes any earlier list on the way. closeOldAutoFightList must
    // therefore leave potions alone, or the new entries would have no ids behind them.
    g_old.potions = oldInstantPotionChoices();
    std::vector<std::string> names;
    for (int64_t id : g_old.potions) {
        const Item_Base_Data* item = findItemBase(id);
        // An id without an item row still gets an entry, showing the number, so that names and
        // potions stay index for index.
        names.push_back(item ? item->szName : std::to_string(id));
    }
    openList(OldAutoFightList::Potion, kPotionLabel, names,
             std::vector<engine::Color3B>(names.size(), g_color.Green));
}

void showStartButton() {
    auto* button = page().find<engine::Widget>(kStart);
    if (!button) return;
    // A missing table or a map without a row counts as not allowed. Only the Botting column is
    // read here, while the arrival rule in g_AutoFight_Map also asks for Autofight.
    const DataTable* maps = findDataTable("mydb_mapinfo_tbl");
    const DataRow* row = maps ? maps->row(GameScene_GetNowMapID()) : nullptr;
    const bool allowed = row && row->integer("Botting") == 1;
    button->setTouchEnabled(allowed);
    button->setEnabled(allowed);
    if (allowed) {
        FUN_Shader_Close(button);
    } else {
        FUN_Shader_HD(button);
    }
}

// Out of range falls back to 1, not to the nearest end: levelIn(9, 5) gives 1, not 5. The test
// runs on the 64-bit value, before narrowing could bring a large number into range.
int levelIn(int64_t value, int last) {
    return value >= 1 && value <= last ? static_cast<int>(value) : 1;
}

// The chosen levels are ceilings, and with both switches on both must hold. With grade 3 and
// colour 2, a piece of nOrder 2 and Equipmentquality 3 is kept, since 3 > 2; with the grade switch
// alone it would be sold.
bool sellPasses(const DataRow& equip, const AutoFightSettings& s) {
    const bool byGrade = s.autoSellQuality != 0, byColour = s.autoSellMaterialType != 0;
    const bool gradeOk = equip.integer("nOrder") <= s.autoSellQualityLevel;
    const bool colourOk = equip.integer("Equipmentquality") <= s.autoSellMaterialTypeLevel;
    if (byGrade && byColour) return gradeOk && colourOk;
    if (byGrade) return gradeOk;
    if (byColour) return colourOk;
    return false;
}

}  // namespace

void loadOldAutoFightModule() {
    g_old.loaded = true;
    AutoFightSettingsForms& forms = autoFightSettingsForms();
    // The hook's second argument is dropped, because AutoFight_DataSet_Old reads the pick-up
    // switch itself.
    forms.dataSet = [](const netData::stAutoKillMonster& msg, bool) { AutoFight_DataSet_Old(msg); };
    forms.vipSet = AutoFight_VIPSet_Old;
}

bool oldAutoFightModuleLoaded() { return g_old.loaded; }

// Builds the list under root and returns its holder, which the caller keeps in order to remove it
// later. Returns null when root or label is missing. choose receives the entry's number counted
// from 1; neither it nor the entry closes the list, so the callback has to.
engine::Ref<engine::Node> openEntryList(engine::Node* root, engine::Node* label,
                                        const std::vector<std::string>& names,
                                        const std::vector<engine::Color3B>& colours,
                                        std::function<void(int)> choose,
                                        std::function<void()> close) {
    if (!root || !label) return nullptr;
    engine::Ref<engine::Layout> holder = engine::Layout::create();
    holder->addChild(tapCatcher(std::move(close)).get(), kTapCatcherZ);
    // A label's position is in its parent's coordinates while the list hangs under root, so it
    // goes through world space. Without a parent the position is taken as a world position.
    const engine::Vec2 at = root->convertToNodeSpace(
        label->getParent() ? label->getParent()->convertToWorldSpace(label->getPosition())
                           : label->getPosition());
    for (size_t i = 0; i < names.size(); ++i) {
        engine::Ref<engine::Layout> entry = engine::Layout::create({kEntryWidth, kEntryHeight});
        // Entries climb from the label in steps of 32 (height 30 plus gap 2): the first sits at
        // the label's own position, the third 64 higher.
        entry->setPosition(at.x, at.y + static_cast<float>(i) * (kEntryHeight + kEntryGap));
        engine::Ref<engine::Text> text = engine::Text::create(names[i], "Arial", kEntryFontSize);
        // A colour list shorter than the names is allowed; the remaining entries are white.
        text->setColor(i < colours.size() ? colours[i] : g_color.White);
        text->setAnchorPoint({0.5f, 0.5f});
        text->setPosition(kEntryWidth / 2, kEntryHeight / 2);
        entry->addChild(text.get());
        const int number = static_cast<int>(i) + 1;
        ScreenSlot::bindTap(entry.get(), [choose, number] { choose(number); }, {.enableTouch = true});
        holder->addChild(entry.get(), kListZ, kEntryTagBase + number);
    }
    root->addChild(holder.get(), kListZ);
    return holder;
}

// Null means either that the page was already open or that it could not be opened, so a caller
// cannot read it as failure alone.
engine::Node* UI_AutoFightSet() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("no older auto-fight panel");
    if (!root) return nullptr;
    bindLine(kHpDown, kHpUp, kHpLine, &AutoFightSettings::addBloodLine);
    bindLine(kMpDown, kMpUp, kMpLine, &AutoFightSettings::addMagicLine);
    bindLine(kSpeedyDown, kSpeedyUp, kSpeedyLine, &AutoFightSettings::addBloodSpeedyLine);
    bindOrder(kHpOrder, kHpOrderLabel, &AutoFightSettings::addBloodOrder);
    bindOrder(kMpOrder, kMpOrderLabel, &AutoFightSettings::addMagicOrder);
    bindFlag(kCheckBlood, &AutoFightSettings::addBlood);
    bindFlag(kCheckMagic, &AutoFightSettings::addMagic);
    bindFlag(kCheckSpeedy, &AutoFightSettings::addBloodSpeedy);
    bindFlag(kCheckSellGrade, &AutoFightSettings::autoSellQuality);
    bindFlag(kCheckSellColour, &AutoFightSettings::autoSellMaterialType);
    bindFlag(kCheckBuyDrug, &AutoFightSettings::autoBuyDrug);
    bindFlag(kCheckRelive, &AutoFightSettings::autoRelive);
    const ScreenSlot::Tap withSound{.enableTouch = true, .sound = playButtonSound};
    page().onTap(kGradeList, openGradeList, withSound);
    page().onTap(kColourList, openColourList, withSound);
    page().onTap(kPotionList, openPotionList);
    page().onTap(kStart, [] {
        AutoFight();
        // AutoFight toggles, so the start and stop labels have to be swapped after it.
        showAll();
    }, withSound);
    InitUI_AutoFightSet();
    return root;
}

void InitUI_AutoFightSet() {
    if (!page().isOpen()) return;
    showAll();
    AutoFight_VIPSet_Old();
    showStartButton();
}

void UpdateUI_AutoFightSet() {}

void CloseUI_AutoFightSet() {
    if (!page().isOpen()) return;
    // The list goes first: closing the page alone would leave g_old holding the node and
    // oldAutoFightListOpen still reporting a list.
    closeOldAutoFightList();
    page().close();
}

void SetVisibleUI_AutoFightSet(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_AutoFightSet() { return page().visible(); }

OldAutoFightList oldAutoFightListOpen() { return g_old.list; }

// Stores the choice in the field that belongs to the open list. An entry out of range changes no
// setting but still closes the list; with no list open nothing happens. The kind is read before
// closing, which resets it to None.
void chooseOldAutoFightEntry(int entry) {
    AutoFightSettings& s = autoFightSettings();
    switch (g_old.list) {
        case OldAutoFightList::Grade:
            if (entry >= 1 && entry <= kGrades) s.autoSellQualityLevel = entry;
            break;
        case OldAutoFightList::Colour:
            if (entry >= 1 && entry <= kColours) s.autoSellMaterialTypeLevel = entry;
            break;
        case OldAutoFightList::Potion:
            if (entry >= 1 && entry <= static_cast<int>(g_old.potions.size()))
                s.addBloodSpeedyID = g_old.potions[static_cast<size_t>(entry - 1)];
            break;
        case OldAutoFightList::None: return;
    }
    showAll();
    closeOldAutoFightList();
}

// Can be called with no list open, as openList and resetOldAutoFight do.
void closeOldAutoFightList() {
    if (g_old.listRoot) g_old.listRoot->removeFromParent();
    g_old.listRoot = nullptr;
    g_old.list = OldAutoFightList::None;
}

void AutoFight_DataSet_Old(const netData::stAutoKillMonster& msg) {
    // The live reading without the master switch, then the auto-sell settings read back.
    const bool master = pickupSwitchOn(Auto_Item);
    // The hooks are emptied during the call so that AutoFight_DataSet cannot hand the message back
    // here through them, then restored from the copy.
    AutoFightSettingsForms saved = autoFightSettingsForms();
    autoFightSettingsForms() = {};
    AutoFight_DataSet(msg, master);
    autoFightSettingsForms() = saved;
    AutoFightSettings& s = autoFightSettings();
    const auto model = static_cast<uint32_t>(msg.dwautomodel());
    // Written after AutoFight_DataSet so that these values are the ones that stay. A model of 32
    // has bit 5 alone, giving grade selling on and colour selling off; 96 turns both on.
    s.autoSellQuality = (model >> kSellQualityBit) & 1u;
    s.autoSellMaterialType = (model >> kSellMaterialBit) & 1u;
    // Two levels share one number, grade in the low 16 bits and colour in the high 16: 0x00030002
    // gives grade 2 and colour 3. A half that is 0 or too large becomes level 1. The unsigned type
    // keeps a sign bit out of the shift.
    const auto star = static_cast<uint32_t>(msg.petequipstar());
    s.autoSellQualityLevel = levelIn(star & kHalfMask, kGrades);
    s.autoSellMaterialTypeLevel = levelIn((star >> kHalfShift) & kHalfMask, kColours);
}

AutoFightRecord AutoFight_DataGet_Old() { return AutoFight_DataGet().first; }

// Also installed as the vipSet hook, so it can run with the page closed and must check. Without a
// role the box is hidden as for a non-VIP; the autoBuyDrug setting itself is not changed.
void AutoFight_VIPSet_Old() {
    if (!page().isOpen()) return;
    const Actor_Data* role = Player_GetPlayers();
    const bool vip = role && role->viplvl >= 1;
    if (auto* box = page().find<engine::Widget>(kCheckBuyDrug)) {
        box->setVisible(vip);
        box->setTouchEnabled(vip);
        box->setEnabled(vip);
    }
    if (engine::Node* label = page().find(kVipLabel)) label->setColor(vip ? g_color.Green : g_color.Red);
}

std::string oldSellGradeText(int level) { return std::to_string(level) + "阶"; }

std::string oldSellColourText(int level) {
    // levelIn keeps the index inside the array: levels 0 and 9 both read the first name.
    return kColourNames[static_cast<size_t>(levelIn(level, kColours) - 1)];
}

// Cells are turned into pixels and measured from the centre; exactly on the edge still counts as
// inside. With a visible width of 960 and centre.x 640, cell 17 lies at 1088, 448 away, and holds;
// cell 18 lies at 1152, 512 away, and breaks.
bool oldAutoFightLeashBreaks(int mapId, int x, int y, int currentMap, engine::Vec2 centre,
                             engine::Size visible) {
    if (mapId != currentMap) return true;
    return std::abs(static_cast<double>(x) * kCellPixels - centre.x) > visible.width / 2 ||
           std::abs(static_cast<double>(y) * kCellPixels - centre.y) > visible.height / 2;
}

bool oldDropInReach(int x, int y, engine::Vec2 centre, engine::Size visible) {
    return static_cast<double>(x) * kCellPixels <= centre.x + visible.width / 2 &&
           static_cast<double>(y) * kCellPixels <= centre.y + visible.height / 2;
}

// An attrType of 3 counts as both an HP and an MP potion. The recoType keeps these apart from the
// instant ones, so no row is both kinds.
bool oldIsHpPotion(int64_t recoType, int64_t attrType) {
    return recoType == 1 && (attrType == 1 || attrType == 3);
}
bool oldIsMpPotion(int64_t recoType, int64_t attrType) {
    return recoType == 1 && (attrType == 2 || attrType == 3);
}
bool oldIsInstantPotion(int64_t recoType, int64_t attrType) {
    return recoType == 3 && attrType == 3;
}

// The order of the table's rows becomes the order of the list's entries. Without the table the
// result is empty and the list opens with no entries.
std::vector<int64_t> oldInstantPotionChoices() {
    std::vector<int64_t> out;
    const DataTable* table = findDataTable("mydb_Medicine_tbl");
    if (!table) return out;
    for (const auto& [id, row] : table->rows)
        if (oldIsInstantPotion(row.integer("nRecoType"), row.integer("nAttrType"))) out.push_back(id);
    return out;
}

// Collects the ids before anything is sent, so the sends in oldAutoSellTick do not happen while
// the items are being walked.
std::vector<int64_t> oldAutoSellItems() {
    const AutoFightSettings& s = autoFightSettings();
    std::vector<int64_t> out;
    if (!s.autoSellQuality && !s.autoSellMaterialType) return out;
    const DataTable* equips = findDataTable("mydb_item_equip_tbl");
    if (!equips) return out;
    const auto& k = ITEM_TYPE;
    for (Item_Data* item :
         Item_GetByTypes({k.ITEM_TYPE_HEAD, k.ITEM_TYPE_WEAPON2, k.ITEM_TYPE_SUIT, k.ITEM_TYPE_BELT,
                          k.ITEM_TYPE_JADE, k.ITEM_TYPE_BRACELET, k.ITEM_TYPE_SHOES, k.ITEM_TYPE_NECK,
                          k.ITEM_TYPE_FABAO, k.ITEM_TYPE_RING, k.ITEM_TYPE_WEAPON,
                          k.ITEM_TYPE_FASHION})) {
        if (!item) continue;
        const DataRow* row = equips->row(item->dwBaseID);
        // An item without an equipment row is left out, as its levels are unknown. The row is
        // found by dwBaseID, but the id returned is the item's own.
        if (row && sellPasses(*row, s)) out.push_back(item->id);
    }
    return out;
}

void oldAutoSellTick(double elapsed) {
    const AutoFightSettings& s = autoFightSettings();
    if (!s.autoSellQuality && !s.autoSellMaterialType) return;
    // With both switches off the countdown stands still and later resumes from where it was.
    g_old.sellCountdown -= elapsed;
    if (g_old.sellCountdown > 0) return;
    // Restarts at the full length with no carry-over, so one long step of 25 makes a single round
    // of offers, not two.
    g_old.sellCountdown = kSellEvery;
    for (int64_t id : oldAutoSellItems()) {
        engine::logInfo(kTag, "auto-sell offers item ", id);
        g_sendMsgSellItem(id);
    }
}

double oldAutoSellCountdown() { return g_old.sellCountdown; }

void resetOldAutoFight() {
    // The list is taken off the page before the state is replaced; a fresh OldState alone would
    // drop the reference but leave the node attached to its parent.
    closeOldAutoFightList();
    page().release();
    g_old = OldState{};
}

}  // namespace client
