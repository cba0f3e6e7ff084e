/*
 * Opens one of three source dialogs for a resource kind and fills its list with a panel whose
 * buttons lead to the places that supply the resource. A kind number selects the dialog, then a
 * row of kKindRows gives the title and panel, and a row of kPanels gives the layout and button
 * targets. Each dialog number owns a ScreenSlot with the layout and a Dialog with the kind, close
 * action and tab data, both kept between openings. Opening binds the tabs and builds the panel; a
 * tap on a panel button applies the panel's close rule and hands the target to a replaceable route
 * or sends a command.
 */
#include "client/items/BagInfoJumper.h"

#include <algorithm>
#include <vector>

#include "about_clan_1.pb.h"
#include "about_fight.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemRefresh.h"
#include "client/items/ItemScreens.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "client/world/NpcClick.h"

namespace client {

// Each value here has a row in kKindRows, and the numbers have gaps, such as 218 and 237 to 245,
// so a value cannot serve as an index. A new entry needs the array size raised and a row added
// there, otherwise its dialog opens with an empty list.
const std::array<BagInfoKind, 51> kBagInfoKinds{{
    BagInfoKind{"Gold", 1},
    BagInfoKind{"YuanBao", 2},
    BagInfoKind{"BindYuanBao", 3},
    BagInfoKind{"Soul", 4},
    BagInfoKind{"Honor", 5},
    BagInfoKind{"Family", 6},
    BagInfoKind{"LingShi", 7},
    BagInfoKind{"BattleSingle", 101},
    BagInfoKind{"BattlePet", 102},
    BagInfoKind{"BattleSoul", 103},
    BagInfoKind{"BattleField", 104},
    BagInfoKind{"BattleFaBao", 105},
    BagInfoKind{"BattleExp", 106},
    BagInfoKind{"BattleGold", 107},
    BagInfoKind{"PetTrain", 202},
    BagInfoKind{"PetUpgrade", 203},
    BagInfoKind{"WingGet", 204},
    BagInfoKind{"WingUpgrade", 205},
    BagInfoKind{"EquipUpgrade", 206},
    BagInfoKind{"EquipImprove", 207},
    BagInfoKind{"Skill", 208},
    BagInfoKind{"DeployUpgrade", 209},
    BagInfoKind{"WuXingLingYun", 210},
    BagInfoKind{"SkillUpgrade", 211},
    BagInfoKind{"PetTrainG", 212},
    BagInfoKind{"Pet_10101", 213},
    BagInfoKind{"Pet_10103", 214},
    BagInfoKind{"Pet_10104", 215},
    BagInfoKind{"Pet_10108", 216},
    BagInfoKind{"Pet_10110", 217},
    BagInfoKind{"Pet_10103_1", 219},
    BagInfoKind{"Pet_10104_1", 220},
    BagInfoKind{"Pet_10108_1", 221},
    BagInfoKind{"Pet_10110_1", 222},
    BagInfoKind{"Mounts_100", 223},
    BagInfoKind{"Mounts_200", 224},
    BagInfoKind{"Mounts_300", 225},
    BagInfoKind{"Mounts_400", 226},
    BagInfoKind{"Mounts_500", 227},
    BagInfoKind{"Mounts_600", 228},
    BagInfoKind{"MountsUPLev", 229},
    BagInfoKind{"MountsExp", 230},
    BagInfoKind{"WingYuHua", 231},
    BagInfoKind{"MountsFly", 232},
    BagInfoKind{"MountsSupFly", 233},
    BagInfoKind{"WingGet_2", 234},
    BagInfoKind{"Mounts_700", 235},
    BagInfoKind{"SuperEquip", 236},
    BagInfoKind{"SuperEquip_SuperMan", 246},
    BagInfoKind{"WuXing_Crys", 247},
    BagInfoKind{"ZhuanShengYin", 248},
}};

namespace {

constexpr const char* kTag = "items";
constexpr const char* kTitleFolder = "res/UIEditor/zerarurezudare/beibao/";
constexpr float kSlideSeconds = 0.1f;
// Both offsets are subtracted from the column's x: with a column at 100, a chosen tab first moves
// to 55 and then settles at 81.
constexpr float kSlideOut = 45;
constexpr float kSlideIn = 19;

// Kind, panel name and title picture number. Kinds may share a panel under different titles, as
// 207 and 208 do. Title 0 leaves the picture as it is, and an empty panel name leaves the list
// empty.
constexpr BagJumperKindRow kKindRows[] = {
    {1, "CBagJumperCell01", 1},
    {2, "CBagJumperCell02", 2},
    {3, "CBagJumperCell03", 3},
    {4, "CBagJumperCell04", 6},
    {5, "CBagJumperCell05", 4},
    {6, "CBagJumperCell06", 5},
    {7, "CBagJumperCell23", 24},
    {101, "CBagJumperCell07", 7},
    {102, "CBagJumperCell08", 8},
    {103, "CBagJumperCell09", 9},
    {104, "CBagJumperCell10", 10},
    {105, "CBagJumperCellFB", 19},
    {106, "CBagJumperCell20", 20},
    {107, "CBagJumperCell21", 21},
    {202, "CBagJumperCell19", 18},
    {203, "CBagJumperCell12", 12},
    {204, "CBagJumperCell13", 11},
    {205, "CBagJumperCell14", 13},
    {206, "CBagJumperCell15", 14},
    {207, "CBagJumperCell16", 15},
    {208, "CBagJumperCell16", 16},
    {209, "CBagJumperCell17", 17},
    {210, "CBagJumperCell22", 23},
    {211, "CBagJumperCell24", 25},
    {212, "CBagJumperCell25", 26},
    {213, "CBagJumperCell30", 32},
    {214, "CBagJumperCell26", 28},
    {215, "CBagJumperCell27", 29},
    {216, "CBagJumperCell28", 30},
    {217, "CBagJumperCell29", 31},
    {219, "CBagJumperCell261", 0},
    {220, "CBagJumperCell271", 0},
    {221, "CBagJumperCell281", 0},
    {222, "CBagJumperCell291", 0},
    {223, "CBagJumperCell31", 33},
    {224, "CBagJumperCell32", 34},
    {225, "CBagJumperCell40", 42},
    {226, "CBagJumperCell36", 38},
    {227, "CBagJumperCell33", 35},
    {228, "", 31},
    {229, "CBagJumperCell34", 36},
    {230, "CBagJumperCell35", 37},
    {231, "CBagJumperCell37", 39},
    {232, "CBagJumperCell38", 40},
    {233, "CBagJumperCell39", 41},
    {234, "CBagJumperCell41", 11},
    {235, "CBagJumperCell42", 43},
    {236, "CBagJumperCell43", 44},
    {246, "CBagJumperCell44", 44},
    {247, "CBagJumperCell45", 45},
    {248, "CBagJumperCell46", 46},
};

// For "buy" and "act" the argument goes to the target route unchanged, unless the row has an
// itemId that replaces it for "buy". Targets handled in conditionalTap do not pass this argument
// on.
struct PanelButton {
    int tag;
    std::string_view target;
    std::string_view arg;
};
struct PanelRow {
    std::string_view panel;
    std::string_view layout;
    // closeByRule goes by this number and not by the dialog that is actually open, so it has to
    // agree with the dialog that resourceDialogOf picks for the kinds using the panel.
    int dialog;  // whose close rule its buttons follow: 1 currency, 2 ticket, 3 material
    std::array<PanelButton, 4> buttons;
    int64_t itemId = 0;  // the mall goods of the panel's purchase button (panels 12 and 14)
};
// The panels, their layouts and their buttons' targets.
const PanelRow kPanels[] = {
    {"CBagJumperCell01", "背包新05", 1, {{{41551, "entry", "金币副本"}, {58262, "bountyNpc", ""}, {61227, "mall", ""}}}},
    {"CBagJumperCell02", "背包新04", 1, {{{1672, "recharge", ""}}}},
    {"CBagJumperCell03", "背包新06", 1, {{{4000, "act", ""}}}},
    {"CBagJumperCell04", "背包新07", 1, {{{41155, "act", "日常活动"}, {13624, "entry", "藏宝阁"}}}},
    {"CBagJumperCell05", "背包新08", 1, {{{40287, "duelPoints", ""}}}},
    {"CBagJumperCell06", "背包新09", 1, {{{13141, "clan", ""}}}},
    {"CBagJumperCell23", "背包新10", 1, {{{45523, "act", "限时活动"}, {25839, "act", "限时活动"}}}},
    {"CBagJumperCell07", "副本门票出处02", 2, {{{10411, "buy", "20016"}}}},
    {"CBagJumperCell08", "副本门票出处03", 2, {{{6385, "mall", "Normal"}}}},
    {"CBagJumperCell09", "副本门票出处04", 2, {{{57830, "welfare", "3"}, {39228, "buy", "20004"}}}},
    {"CBagJumperCell10", "副本门票出处05", 2, {{{42426, "act", "副本"}, {28119, "mall", ""}}}},
    {"CBagJumperCellFB", "副本门票出处06", 2, {{{61714, "welfare", "3"}, {29609, "act", "日常活动"}, {36132, "mall", ""}}}},
    {"CBagJumperCell20", "副本门票出处07", 2, {{{23266, "mall", ""}}}},
    {"CBagJumperCell21", "副本门票出处07", 2, {{{23266, "mall", "Normal"}}}},
    {"CBagJumperCell19", "材料出处10", 3, {{{39889, "act", "限时活动"}, {16890, "act", "限时活动"}}}},
    {"CBagJumperCell12", "材料出处03", 3, {{{31844, "act", "副本"}, {23965, "act", "日常活动"}, {24303, "buy", "20008"}, {15158, "act", "限时活动"}}}, 20008},
    {"CBagJumperCell13", "材料出处04", 3, {{{44041, "mall", "VIP"}, {9651, "act", "副本"}}}},
    {"CBagJumperCell14", "材料出处05", 3, {{{56762, "act", "限时活动"}, {57889, "act", "限时活动"}, {61440, "hub", "4"}, {1466, "buy", "20010"}}}, 20010},
    {"CBagJumperCell15", "材料出处06", 3, {{{49593, "act", "副本"}, {63033, "mall", "Special"}}}},
    {"CBagJumperCell16", "材料出处07", 3, {{{42476, "act", "日常活动"}, {34534, "mall", ""}}}},
    {"CBagJumperCell17", "材料出处08", 3, {{{49111, "lottery", ""}, {48462, "act", "日常活动"}, {3998, "act", "日常活动"}}}},
    {"CBagJumperCell22", "材料出处12", 3, {{{24847, "act", "副本"}, {34609, "buy", "20024"}}}},
    {"CBagJumperCell24", "材料出处13", 3, {{{4539, "act", "副本"}, {61667, "mall", "VIP"}}}},
    {"CBagJumperCell25", "材料出处14", 3, {{{62006, "act", "限时活动"}, {43188, "buy", "20019"}}}},
    {"CBagJumperCell30", "材料出处19", 3, {{{132, "mall", "Normal"}, {62853, "act", "日常活动"}, {4300, "act", "副本"}}}},
    {"CBagJumperCell26", "材料出处15", 3, {{{12243, "biography", ""}, {61525, "mall", "Normal"}, {50648, "act", "日常活动"}, {12612, "act", "副本"}}}},
    {"CBagJumperCell27", "材料出处16", 3, {{{47827, "welfare", "2"}, {50296, "mall", "Normal"}, {45319, "act", "副本"}}}},
    {"CBagJumperCell28", "材料出处17", 3, {{{37624, "firstPay", ""}, {11730, "mall", "Normal"}, {22141, "act", "日常活动"}, {19544, "act", "副本"}}}},
    {"CBagJumperCell29", "材料出处18", 3, {{{29057, "vip", ""}, {37400, "mall", "Normal"}, {63816, "act", "日常活动"}, {61652, "act", "副本"}}}},
    {"CBagJumperCell261", "材料出处15-1", 3, {{{61525, "mall", "Normal"}, {50648, "act", "日常活动"}, {12612, "act", "副本"}}}},
    {"CBagJumperCell271", "材料出处16-1", 3, {{{50296, "mall", "Normal"}, {45319, "act", "副本"}}}},
    {"CBagJumperCell281", "材料出处17-1", 3, {{{11730, "mall", "Normal"}, {22141, "act", "日常活动"}, {19544, "act", "副本"}}}},
    {"CBagJumperCell291", "材料出处18-1", 3, {{{37400, "mall", "Normal"}, {63816, "act", "日常活动"}, {61652, "act", "副本"}}}},
    {"CBagJumperCell31", "材料出处20", 3, {{{44041, "act", "限时活动"}, {9651, "act", "限时活动"}, {34035, "act", "副本"}}}},
    {"CBagJumperCell32", "材料出处21", 3, {{{9651, "act", "限时活动"}, {44041, "welfare", "2"}, {54558, "act", "限时活动"}, {43217, "act", "副本"}}}},
    {"CBagJumperCell40", "材料出处29", 3, {{{62742, "act", "副本"}}}},
    {"CBagJumperCell36", "材料出处25", 3, {{{31456, "mergeEvents", ""}, {60712, "act", "副本"}}}},
    {"CBagJumperCell33", "材料出处22", 3, {{{49593, "treasure", ""}}}},
    {"CBagJumperCell34", "材料出处23", 3, {{{37400, "mall", ""}, {63816, "treasure", ""}, {61652, "welfare", "2"}}}},
    {"CBagJumperCell35", "材料出处24", 3, {{{37400, "act", "限时活动"}, {63816, "act", "限时活动"}, {61652, "mall", "Special"}}}},
    {"CBagJumperCell37", "材料出处26", 3, {{{42020, "mall", "Normal"}}}},
    {"CBagJumperCell38", "材料出处27", 3, {{{6414, "act", "限时活动"}, {9965, "act", "副本"}, {9824, "mall", "Special"}}}},
    {"CBagJumperCell39", "材料出处28", 3, {{{22921, "mall", "Special"}}}},
    {"CBagJumperCell41", "材料出处30", 3, {{{49103, "mall", "VIP"}, {8132, "act", "副本"}, {51202, "vip", ""}}}},
    {"CBagJumperCell42", "材料出处31", 3, {{{15617, "festival", ""}}}},
    {"CBagJumperCell43", "材料出处32", 3, {{{19024, "mall", ""}}}},
    {"CBagJumperCell44", "材料出处33", 3, {{{32960, "rechargeRank", ""}}}},
    {"CBagJumperCell45", "材料出处34", 3, {{{40403, "tower", ""}}}},
    {"CBagJumperCell46", "材料出处35", 3, {{{6330, "tower", ""}, {2836, "mall", ""}}}},
    {"CBagJumperCell11", "材料出处02", 3, {{{18253, "hub", "4"}, {11119, "hub", "1"}, {64047, "firstPay", ""}}}},
    {"CBagJumperCell18", "材料出处09", 3, {{{26572, "act", "日常活动"}, {52867, "mall", ""}}}},
};

const PanelRow* panelRow(std::string_view panel) {
    for (const PanelRow& row : kPanels) {
        if (row.panel == panel) return &row;
    }
    return nullptr;
}

// One source dialog.
struct Dialog {
    int number = 0;
    const char* layout = "";
    BagJumperDialogTags tags{};
    // These three point into the tag arrays given to makeDialog and hold tabs entries each; entry
    // i belongs to kind firstTabKind + i.
    const int* holders = nullptr;
    const int* selects = nullptr;
    const int* inerts = nullptr;
    size_t tabs = 0;
    int firstTabKind = 0;
    // Used when the caller gives no kind. Dialog 1 has none, so opening it without a kind leaves
    // its list empty and logs a warning.
    std::optional<int> defaultKind;
    bool shiftContainer = false;
    std::optional<int> kind;
    std::function<void()> onClose;
    // Read by the tab handlers of dialog 2 alone: while it is set, a tap on a tab changes nothing.
    bool lock = false;
    // The resting x of the tab column, taken from the first holder on opening; the slides and the
    // opening position of dialog 2 are measured from it.
    float columnX = 0;
    std::vector<float> holderY;
};

// The slots are built on first use and live until the program ends, so the references stay valid.
// Any number other than 1 or 2 gives the third slot, so outside numbers have to be checked before
// the call, as bagInfoJumperRoot does.
ScreenSlot& slotOf(int number) {
    static ScreenSlot one(kBagInfoJumperLayout, {.logTag = kTag});
    static ScreenSlot two(kBagInfoJumper2Layout, {.logTag = kTag});
    static ScreenSlot three(kBagInfoJumper3Layout, {.logTag = kTag});
    return number == 1 ? one : number == 2 ? two : three;
}

// The shared N makes the compiler reject tag arrays of different lengths. Only their data pointers
// are kept, so the arrays must outlive the Dialog.
template <size_t N>
Dialog makeDialog(int number, const char* layout, BagJumperDialogTags tags,
                  const std::array<int, N>& holders, const std::array<int, N>& selects,
                  const std::array<int, N>& inerts, int firstTabKind,
                  std::optional<int> defaultKind, bool shiftContainer) {
    Dialog d;
    d.number = number;
    d.layout = layout;
    d.tags = tags;
    d.holders = holders.data();
    d.selects = selects.data();
    d.inerts = inerts.data();
    d.tabs = N;
    d.firstTabKind = firstTabKind;
    d.defaultKind = defaultKind;
    d.shiftContainer = shiftContainer;
    return d;
}

// Holds the state that outlasts a closed layout. Like slotOf, it maps any number other than 1 or 2
// to the third dialog, so both always speak of the same one.
Dialog& dialog(int number) {
    static Dialog one = makeDialog(1, kBagInfoJumperLayout, kBagInfoJumperTags,
                                   kBagInfoJumperHolders, kBagInfoJumperSelects,
                                   kBagInfoJumperInerts, 1, std::nullopt, true);
    static Dialog two = makeDialog(2, kBagInfoJumper2Layout, kBagInfoJumper2Tags,
                                   kBagInfoJumper2Holders, kBagInfoJumper2Selects,
                                   kBagInfoJumper2Inerts, kBagInfoFirstTicket,
                                   kBagInfoFirstTicket, true);
    static Dialog three = makeDialog(3, kBagInfoJumper3Layout, kBagInfoJumper3Tags,
                                     kBagInfoJumper3Holders, kBagInfoJumper3Selects,
                                     kBagInfoJumper3Inerts, kBagInfoFirstMaterial,
                                     kBagInfoPetUpgrade, false);
    return number == 1 ? one : number == 2 ? two : three;
}

// The title and the panel of the dialog's kind.
void buildPanel(Dialog& d) {
    ScreenSlot& slot = slotOf(d.number);
    // Makes the update functions harmless while the dialog is closed, since they call this without
    // checking.
    if (!slot.isOpen()) return;
    const BagJumperKindRow* row = d.kind ? bagJumperKindRow(*d.kind) : nullptr;
    // Kinds 219 to 222 have title 0 and keep the picture the title already shows.
    if (row && row->title > 0) {
        if (auto* title = slot.need<engine::ImageView>(d.tags.title)) {
            title->loadTexture(bagJumperTitleImage(row->title));
        }
    }
    auto* list = slot.need<engine::ListView>(d.tags.list);
    if (!list) return;
    // Emptied before the kind is checked, so that a kind without a panel shows an empty list
    // instead of the previous kind's panel.
    list->removeAllItems();
    if (!d.kind) {
        engine::logWarn(kTag, "source dialog ", d.layout, ": no kind given; the list stays empty");
        return;
    }
    if (!row || row->panel.empty()) {
        engine::logInfo(kTag, "source dialog ", d.layout, ": kind ", *d.kind, " has no panel");
        return;
    }
    if (engine::Ref<engine::Widget> panel = newBagJumperPanel(row->panel)) {
        list->pushBackCustomItem(panel.get());
    }
    if (d.number == 1) return;
    for (size_t i = 0; i < d.tabs; ++i) {
        if (engine::Node* select = slot.find(d.selects[i])) {
            // Dialog 2 hides the select button of the current kind and shows the others, so the
            // current tab cannot be chosen again; dialog 3 shows them all.
            select->setVisible(d.number == 3 || d.firstTabKind + static_cast<int>(i) != *d.kind);
        }
    }
}

// Turns a kind into its tab's position: in dialog 1, where the tabs start at kind 1, kind 3 gives
// index 2. A kind before the first tab or past the last gives null, which the callers accept,
// because a dialog can be opened for a kind that has no tab.
engine::Node* holderOf(const Dialog& d, int kind) {
    const int index = kind - d.firstTabKind;
    if (index < 0 || index >= static_cast<int>(d.tabs)) return nullptr;
    return slotOf(d.number).find(d.holders[index]);
}

// The current kind's holder slides back into the column, the chosen one out and in front.
void slideTo(Dialog& d, int kind) {
    engine::Node* container = slotOf(d.number).find(d.tags.container);
    const int z = container ? container->getLocalZOrder() : 0;
    // Must be read before d.kind changes at the end, or the old tab would never slide back.
    engine::Node* old = d.kind ? holderOf(d, *d.kind) : nullptr;
    engine::Node* chosen = holderOf(d, kind);
    // A slide from an earlier tap may still be running. Its pending callback would lift the old
    // holder in front of the container after it has been put behind it, and two moves would pull
    // on the same node.
    if (old) engine::stopAllActions(old);
    if (chosen) engine::stopAllActions(chosen);
    if (old) {
        old->setLocalZOrder(z - 1);
        engine::runAction(old, engine::MoveTo(kSlideSeconds, {d.columnX, old->getPosition().y}));
    }
    if (chosen) {
        const float y = chosen->getPosition().y;
        const float x = d.columnX;
        // The holder moves out past its resting place, is raised above the container only there,
        // and then moves back a little. Raising it at the start would draw it over the container
        // during the way out.
        engine::runAction(chosen, engine::Sequence({
            engine::MoveTo(kSlideSeconds, {x - kSlideOut, y}),
            engine::CallFuncN([z](engine::Node* n) { n->setLocalZOrder(z + 1); }),
            engine::MoveTo(kSlideSeconds, {x - kSlideIn, y}),
        }));
    }
    d.kind = kind;
}

void bindTabs(Dialog& d) {
    ScreenSlot& slot = slotOf(d.number);
    for (size_t i = 0; i < d.tabs; ++i) {
        const int kind = d.firstTabKind + static_cast<int>(i);
        const int number = d.number;
        // In dialog 1 a tab never changes the kind: its select button rebuilds the panel of the
        // kind the dialog was opened for.
        if (number == 1) {
            slot.onTap(d.inerts[i], [] {}, {.sound = playButtonSound});
            slot.onTap(d.selects[i], [number] { buildPanel(dialog(number)); },
                       {.sound = playButtonSound});
            continue;
        }
        slot.onTap(d.inerts[i], [] {});
        // The handler keeps the number and looks the state up when tapped, so it sees the current
        // lock and kind. The slide comes first because it stores the new kind that buildPanel
        // reads.
        slot.onTap(d.selects[i], [number, kind] {
            Dialog& self = dialog(number);
            if (number == 2 && self.lock) return;
            slideTo(self, kind);
            buildPanel(self);
        });
    }
}

// Opens the dialog: the layout, the close button, the tabs hidden, the container moved.
engine::Node* openDialog(Dialog& d, std::optional<int> kind, std::function<void()> onClose) {
    ScreenSlot& slot = slotOf(d.number);
    engine::Layout* root = slot.open("no source dialog");
    // Returns before the state is touched, so a failed opening keeps the previous kind and does
    // not store the new close action.
    if (!root) return nullptr;
    // A given kind is taken as it is, without a check that it belongs to this dialog; buildPanel
    // copes with one that has no row.
    d.kind = kind ? kind : d.defaultKind;
    d.onClose = std::move(onClose);
    d.holderY.clear();
    for (size_t i = 0; i < d.tabs; ++i) {
        engine::Node* holder = slot.need(d.holders[i]);
        if (!holder) {
            // The placeholder keeps holderY in step with the tab indexes when a holder is missing.
            d.holderY.push_back(0);
            continue;
        }
        // Taken before the chosen holder is moved below. That holder may be the first one, and
        // reading its x afterwards would put the whole column 19 too far left.
        if (i == 0) d.columnX = holder->getPosition().x;
        d.holderY.push_back(holder->getPosition().y);
        holder->setVisible(false);
    }
    engine::Node* container = slot.need(d.tags.container);
    if (container && d.shiftContainer) {
        container->setPosition(
            {container->getPosition().x - kBagJumperContainerShift, container->getPosition().y});
    }
    // Places the opening tab of dialog 2 where slideTo would have left it: in front of the
    // container and 19 left of the column. It comes after the container shift but does not depend
    // on it, since only the container's z order is used.
    if (d.number == 2 && container && d.kind) {
        if (engine::Node* holder = holderOf(d, *d.kind)) {
            holder->setLocalZOrder(container->getLocalZOrder() + 1);
            holder->setPosition({d.columnX - kSlideIn, holder->getPosition().y});
        }
    }
    if (auto* list = slot.find<engine::ListView>(d.tags.list)) list->setBounceEnabled(false);
    bindTabs(d);
    buildPanel(d);
    return root;
}

// The close action runs while the layout is still open, and the refreshers run after it is closed.
// With runOnClose false the action is dropped without being called. Closing a dialog that is not
// open does nothing, not even the refresh.
void closeDialog(int number, bool runOnClose) {
    ScreenSlot& slot = slotOf(number);
    if (!slot.isOpen()) return;
    Dialog& d = dialog(number);
    if (runOnClose && d.onClose) {
        // Moved out and cleared before the call, so an action that closes this same dialog again
        // finds nothing to run and cannot call itself without end. The explicit clearing is needed
        // because a moved-from std::function has no guaranteed content.
        std::function<void()> onClose = std::move(d.onClose);
        d.onClose = nullptr;
        onClose();
    }
    d.onClose = nullptr;
    slot.close();
    if (number == 1) {
        UpdateUI_BagWnd();
    } else if (number == 3) {
        runItemHook("UpdateUI_Wing_YH_Fly");
        runItemHook("UpdateUI_PetLingXiu01_itemNum");
    }
}

void openTarget(std::string_view target, std::string_view arg = {}) {
    // An empty route is skipped, so a target then opens nothing.
    if (BagJumperTargetRoute& route = bagJumperTargetRoute()) route(target, arg);
}

// The panel's own close: currency panels close their dialog and the bag window (panel 04 runs
// the dialog's onClose), ticket and material panels close theirs with its onClose run.
void closeByRule(const PanelRow& row) {
    if (row.dialog == 1) {
        // The dialog goes first because its closing calls UpdateUI_BagWnd, which should run before
        // the bag window is closed. For panel 04 opened from a currency row the close action is
        // CloseUI_BagWnd itself, so that function is called twice on this path.
        CloseUI_BagInfoJumper(row.panel == "CBagJumperCell04");
        CloseUI_BagWnd();
    } else if (row.dialog == 2) {
        if (row.panel == "CBagJumperCellFB") runItemHook("CloseUI_DeployMain");
        CloseUI_BagInfoJumper2(true);
    } else {
        CloseUI_BagInfoJumper3(true);
    }
}

// Without the service no function counts as locked.
std::optional<int> lockedMessage(int functionId) {
    const BagJumperServices& s = bagJumperServices();
    return s.lockedMessage ? s.lockedMessage(functionId) : std::nullopt;
}

// A check that is not set counts as closed, so the event buttons show their message instead of
// opening something.
bool isOpen(const std::function<bool()>& check) { return check && check(); }

// The buttons with conditions.
bool conditionalTap(const PanelRow& row, const PanelButton& button) {
    // Returns true when the tap has been dealt with completely, closing included; panelTap must
    // then do nothing more. False means the target has no condition and nothing has happened yet.
    const BagJumperServices& s = bagJumperServices();
    if (button.target == "bountyNpc") {
        // Locked: only the message; the bag window stays.
        if (std::optional<int> msg = lockedMessage(kBountyFunction)) {
            pushMsg(*msg);
            return true;
        }
        // The teleport and the click on arrival go out first, then the dialogs close.
        openTarget("bountyNpc", std::to_string(kBountyNpc));
        closeByRule(row);
        return true;
    }
    if (button.target == "duelPoints") {
        // The dialog closes before the lock is checked, so unlike the bounty button a locked duel
        // still closes the bag window and then shows its message.
        closeByRule(row);
        if (std::optional<int> msg = lockedMessage(kRankingDuelFunction)) {
            pushMsg(*msg);
            return true;
        }
        send_msg(make_cmd(7, 70), netData::stQueryRaceUI());
        return true;
    }
    if (button.target == "clan") {
        // Without the clanId service the id counts as 0, which is the case of a player without a
        // clan: the message and the clan list instead of the request.
        if ((s.clanId ? s.clanId() : 0) == 0) {
            pushMsg(kNoClanMsg);
            openTarget("clanList");
        } else {
            send_msg(make_cmd(6, 28), netData::stCertGetClanMsg());
        }
        closeByRule(row);
        return true;
    }
    if (button.target == "mergeEvents") {
        closeByRule(row);
        if (!isOpen(s.mergeEventsOpen)) {
            pushMsg(kEventNotOpenMsg, std::string("活动尚未开启"));
        } else {
            openTarget("mergeEvents", "28");
        }
        return true;
    }
    if (button.target == "festival") {
        closeByRule(row);
        // This service both checks and opens: true means nothing more is needed, false brings the
        // message.
        if (!isOpen(s.openFestival)) pushMsg(kFestivalClosedMsg);
        return true;
    }
    if (button.target == "rechargeRank") {
        closeByRule(row);
        if (!isOpen(s.rankShoppingOpen)) {
            pushMsg(kRankClosedMsg);
        } else {
            openTarget("rechargeRank");
        }
        return true;
    }
    return false;
}

// A panel button: the dialog closes by the panel's rule, then the target opens. A purchase
// opens above the dialog and closes nothing.
void panelTap(const PanelRow& row, const PanelButton& button) {
    // Has to come first, because the conditional targets apply the close rule themselves, at
    // different points; closing here before them would run it twice.
    if (conditionalTap(row, button)) return;
    if (button.target != "buy") closeByRule(row);
    if (button.target == "treasure") {
        // The command takes the place of the target route, which never sees "treasure".
        send_msg(make_cmd(28, 183));
        return;
    }
    // A row's itemId wins over the button's own argument. Panel 12 passes 20008 this way, while
    // panel 07 has no itemId and passes the 20016 of its button.
    if (button.target == "buy" && row.itemId != 0) {
        openTarget(button.target, std::to_string(row.itemId));
        return;
    }
    openTarget(button.target, button.arg);
}

}  // namespace

std::optional<int> bagInfoType(std::string_view name) {
    for (const BagInfoKind& k : kBagInfoKinds) {
        if (k.name == name) return k.value;
    }
    return std::nullopt;
}

// A kind only has to lie below a bound, so 0 and negative numbers fall to dialog 1 and any large
// number to dialog 3; whether the kind exists is not checked here.
int resourceDialogOf(int kind) {
    if (kind < kBagInfoFirstTicket) return 1;
    if (kind < kBagInfoFirstMaterial) return 2;
    return 3;
}

// The lock reaches dialog 2 only and is ignored for the other kinds. Dialogs 1 and 3 give null
// when they are already open, and the new close action is then lost.
void g_resourceEnterJumper(int kind, std::function<void()> onClose, std::optional<bool> lock) {
    const int dialog = resourceDialogOf(kind);
    if (dialog == 1) {
        PushUI(UI_BagInfoJumper(kind, std::move(onClose)));
    } else if (dialog == 2) {
        PushUI(UI_BagInfoJumper2(kind, std::move(onClose), lock));
    } else {
        PushUI(UI_BagInfoJumper3(kind, std::move(onClose)));
    }
}

const BagJumperKindRow* bagJumperKindRow(int kind) {
    for (const BagJumperKindRow& row : kKindRows) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

// Pads to two digits: title 6 ends in "bbn_07_06.png" and title 24 in "bbn_07_24.png".
std::string bagJumperTitleImage(int title) {
    const std::string nn = (title < 10 ? "0" : "") + std::to_string(title);
    return std::string(kTitleFolder) + "bbn_07_" + nn + ".png";
}

// Returned by reference so that the members can be filled in at start. Each one used here is
// tested before the call; with none set, functions are unlocked, the clan id is 0 and the events
// are closed.
BagJumperServices& bagJumperServices() {
    static BagJumperServices services;
    return services;
}

// Starts as the logging route and can be replaced through the reference; openTarget reads it at
// each tap, so a replacement also works for panels already shown.
BagJumperTargetRoute& bagJumperTargetRoute() {
    static BagJumperTargetRoute route = leastTargetRoute();
    return route;
}

BagJumperTargetRoute leastTargetRoute() {
    return [](std::string_view target, std::string_view arg) {
        engine::logInfo(kTag, "source panel: would open ", target, " ", arg);
    };
}

// Looks at the row's itemId and not at the button arguments: "CBagJumperCell12" gives 20008, while
// "CBagJumperCell07" gives nothing although its button buys 20016.
std::optional<int64_t> bagJumperPanelItemId(std::string_view panelClass) {
    const PanelRow* row = panelRow(panelClass);
    if (!row || row->itemId == 0) return std::nullopt;
    return row->itemId;
}

std::string_view bagJumperPanelLayout(std::string_view panelClass) {
    const PanelRow* row = panelRow(panelClass);
    return row ? row->layout : std::string_view();
}

engine::Ref<engine::Widget> newBagJumperPanel(std::string_view panelClass) {
    const PanelRow* row = panelRow(panelClass);
    if (!row) {
        engine::logError(kTag, "source panel ", panelClass, " is unknown");
        return nullptr;
    }
    engine::Ref<engine::Layout> panel = LoadUI(std::string(row->layout));
    if (!panel) {
        engine::logError(kTag, "source panel ", panelClass, ": layout \"", row->layout,
                         "\" is missing");
        return nullptr;
    }
    panel->setContentSize({kBagJumperPanelWidth, kBagJumperPanelHeight});
    for (const PanelButton& button : row->buttons) {
        // Rows with fewer than four buttons leave the rest of the array zeroed, and tag 0 marks
        // those places.
        if (button.tag == 0) continue;
        auto* widget = dynamic_cast<engine::Widget*>(FindWidByTag(panel.get(), button.tag));
        if (!widget) {
            engine::logError(kTag, "source panel ", panelClass, " has no button ", button.tag);
            // A missing button is logged and passed over, so the panel's other buttons still work.
            continue;
        }
        // The row is kept by pointer, which is sound because kPanels lives as long as the program;
        // the button is copied.
        ScreenSlot::bindTap(widget, [row, button] { panelTap(*row, button); },
                            {.enableTouch = true, .sound = playButtonSound});
    }
    if (row->panel == "CBagJumperCell37") {
        if (engine::Node* hidden = FindWidByTag(panel.get(), 52431)) hidden->setVisible(false);
    }
    return panel;
}

engine::Node* UI_BagInfoJumper(std::optional<int> kind, std::function<void()> onClose) {
    if (slotOf(1).isOpen()) return nullptr;
    engine::Node* root = openDialog(dialog(1), kind, std::move(onClose));
    if (!root) return nullptr;
    slotOf(1).onTap(kBagInfoJumperTags.close, [] { CloseUI_BagInfoJumper(false); },
                    {.sound = playButtonSound});
    slotOf(1).timer(
        [] {
            // The dialog may have been closed by the time the timer fires, and the sound would
            // then play without it.
            if (slotOf(1).isOpen()) playEffect(kInterfaceSound);
        },
        0.3, 0, "背包出处音效");
    return root;
}
void InitUI_BagInfoJumper() {}
void UpdateUI_BagInfoJumper() { buildPanel(dialog(1)); }
void CloseUI_BagInfoJumper(bool runOnClose) { closeDialog(1, runOnClose); }
void SetVisibleUI_BagInfoJumper(bool shown) { slotOf(1).setVisible(shown); }
std::optional<bool> GetVisibleUI_BagInfoJumper() { return slotOf(1).visible(); }

engine::Node* UI_BagInfoJumper2(std::optional<int> kind, std::function<void()> onClose,
                                std::optional<bool> lock) {
    // Unlike dialogs 1 and 3, an open dialog 2 is replaced, and its close action is dropped
    // without running. This must come before openDialog, because closing clears the action that
    // openDialog stores.
    CloseUI_BagInfoJumper2(false);
    dialog(2).lock = lock.value_or(false);
    engine::Node* root = openDialog(dialog(2), kind, std::move(onClose));
    if (!root) return nullptr;
    slotOf(2).onTap(kBagInfoJumper2Tags.close, [] { CloseUI_BagInfoJumper2(false); });
    return root;
}
void InitUI_BagInfoJumper2() {}
void UpdateUI_BagInfoJumper2() { buildPanel(dialog(2)); }
void CloseUI_BagInfoJumper2(bool runOnClose) { closeDialog(2, runOnClose); }
void SetVisibleUI_BagInfoJumper2(bool shown) { slotOf(2).setVisible(shown); }
std::optional<bool> GetVisibleUI_BagInfoJumper2() { return slotOf(2).visible(); }

engine::Node* UI_BagInfoJumper3(std::optional<int> kind, std::function<void()> onClose) {
    if (slotOf(3).isOpen()) return nullptr;
    engine::Node* root = openDialog(dialog(3), kind, std::move(onClose));
    if (!root) return nullptr;
    // These three hooks run for the close button alone, after the two that closeDialog runs for
    // dialog 3. A panel button closes with runOnClose true and does not reach them.
    slotOf(3).onTap(kBagInfoJumper3Tags.close, [] {
        CloseUI_BagInfoJumper3(false);
        runItemHook("g_update_deployMember");
        runItemHook("UpdateUI_WingUpgradeNew");
        runItemHook("UpdateUI_PetTrain");
    });
    return root;
}
void InitUI_BagInfoJumper3() {}
void UpdateUI_BagInfoJumper3() { buildPanel(dialog(3)); }
void CloseUI_BagInfoJumper3(bool runOnClose) { closeDialog(3, runOnClose); }
void SetVisibleUI_BagInfoJumper3(bool shown) { slotOf(3).setVisible(shown); }
std::optional<bool> GetVisibleUI_BagInfoJumper3() { return slotOf(3).visible(); }

engine::Node* bagInfoJumperRoot(int dialogNumber) {
    // slotOf would answer for dialog 3 on any other number, so the range is checked here.
    if (dialogNumber < 1 || dialogNumber > 3) return nullptr;
    return slotOf(dialogNumber).root();
}
std::optional<int> bagInfoJumperKind(int dialogNumber) {
    // The kind stays stored after a close, so the root decides whether there is one to report.
    if (!bagInfoJumperRoot(dialogNumber)) return std::nullopt;
    return dialog(dialogNumber).kind;
}

void resetBagInfoJumpers() {
    // The reset closes without the refreshers: the screens they reach are being reset too.
    for (int n : {1, 2, 3}) {
        // Closes the slot directly, since closeDialog would call the refreshers, and clears the
        // close action without running it. The tab data stays, as the next opening sets what it
        // needs.
        slotOf(n).close();
        dialog(n).onClose = nullptr;
        dialog(n).kind.reset();
        dialog(n).lock = false;
    }
}

}  // namespace client
