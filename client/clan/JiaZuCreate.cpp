/*
 * Runs a dialog whose taps record what is wanted while two timers do the drawing. watchName copies
 * the edit box into the state and the visible label, and stripFrame moves the flag strip until the
 * rotation set by turn is used up. Opening has an order to keep: the flag order is picked first,
 * because buildStrip reads the colour codes from it. create then sends the name and the code of
 * the selected slot from that same state.
 */
#include "client/clan/JiaZuCreate.h"

#include <algorithm>

#include "about_clan_1.pb.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ClanText.h"
#include "client/clan/JiaZuList.h"
#include "client/effects/Fades.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// "帮派界面03".
constexpr int kGold = 74023, kLevel = 74024, kItem = 74025, kNameField = 74026, kNameLabel = 74027,
              kStrip = 74028, kPrevious = 74029, kPreviousArrow = 74030, kNext = 74031, kNextArrow = 74032,
              kCreate = 74033, kClose = 74034, kCancel = 74035;
constexpr const char* kFlagImage = "res/UIEditor/zerarurezudare/faction/bp_13.png";
constexpr const char* kNameHint = "轻触输入家族名称";
constexpr const char* kNoNotice = "无";
constexpr int kNameChars = 6;
constexpr float kOtherScale = 0.8f;
constexpr int kOtherOpacity = 204;
// Below this offset the second copy stands to the right of the first.
constexpr float kSecondCopyTurn = -500;

ScreenSlot& page() {
    static ScreenSlot slot("帮派界面03", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// The base is what jiaZuCreateState exposes as const; the node handles added here stay internal.
struct CreateScreen : JiaZuCreateState {
    // The two copies of the strip, each with its ten flags (slot i at index i - 1).
    std::array<engine::NodeHandle, 2> copies;
    std::array<std::array<engine::NodeHandle, kClanFlagSlots>, 2> flags;
};
CreateScreen& state() {
    static CreateScreen s;
    return s;
}

const SlotTap kSound{.enableTouch = true, .sound = playButtonSound};

void setLine(int tag, const std::string& text, bool met) {
    if (auto* label = page().need<engine::Text>(tag)) {
        label->setString(text);
        label->setColor(met ? g_color.Green : g_color.Red);
    }
}

void fillRequirements() {
    const DataTable* table = findDataTable(kClanConfigTable);
    const DataRow* row = table ? table->row(kClanConfigRow) : nullptr;
    if (!row) engine::logWarn("clan", kClanConfigTable, " has no row ", kClanConfigRow, "; the founding needs read 0");
    // The gold cost is the number of the config row itself, not one of its columns. Without the
    // row the needs read 0, which a player with 0 gold and level 0 already meets.
    const int64_t cost = row ? kClanConfigRow : 0;
    const int64_t level = row ? row->integer("dwCreatClanMasterLevel") : 0;
    const int64_t item = row ? row->integer("dwCreateClanItem") : 0;
    const Actor_Data* role = Player_GetPlayers();
    const int64_t gold = role ? role->dwGold : 0;
    const int64_t roleLevel = role && role->Attribute ? role->Attribute->Level : 0;
    setLine(kGold, Return_BigNum(static_cast<double>(cost)), gold >= cost);
    setLine(kLevel, std::to_string(level) + "级", roleLevel >= level);
    const Item_Base_Data* base = findItemBase(item);
    setLine(kItem, base ? base->szName : std::string(), Item_GetItemNumByModelID(item) >= 1);
}

void showName(const std::string& text) {
    if (auto* label = page().need<engine::Text>(kNameLabel)) {
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        label->setString(text);
    }
}

// Polled by a timer. The cut name is stored and shown, while the edit box keeps its own text. An
// empty box at opening equals the cleared name, so the hint stays until something is typed.
void watchName() {
    auto* field = page().find<engine::EditBox>(kNameField);
    if (!field) return;
    const std::string cut = Tools_Cut(field->getText(), kNameChars);
    if (cut == state().name) return;
    state().name = cut;
    showName(cut);
}

// Draws both copies and moves the strip one step of the running rotation.
void stripFrame() {
    CreateScreen& s = state();
    for (const auto& copy : s.flags) {
        for (int i = 0; i < kClanFlagSlots; ++i) {
            engine::Node* flag = copy[static_cast<size_t>(i)].get();
            if (!flag) continue;
            const bool selected = i + 1 == s.selectedSlot;
            flag->setScaleY(selected ? 1.0f : kOtherScale);
            flag->setOpacity(selected ? 255 : kOtherOpacity);
        }
    }
    // A turn of 120 pixels takes eight steps of 15. std::min shortens a step that would overshoot,
    // so rotationLeft lands on exactly 0, which turn waits for.
    if (s.rotationLeft > 0) {
        const float step = std::min(kClanFlagStep, s.rotationLeft);
        s.offset += step;
        s.rotationLeft -= step;
    } else if (s.rotationLeft < 0) {
        const float step = std::min(kClanFlagStep, -s.rotationLeft);
        s.offset -= step;
        s.rotationLeft += step;
    }
    // Keeps the offset within one strip width either way: -1200 becomes -5.
    if (s.offset < -kClanFlagStripWidth) s.offset += kClanFlagStripWidth;
    if (s.offset > kClanFlagStripWidth) s.offset -= kClanFlagStripWidth;
    engine::Node* first = s.copies[0].get();
    engine::Node* second = s.copies[1].get();
    if (first) first->setPositionX(s.offset);
    if (second) {
        // The second copy continues the strip where the first ends. At -600 the first spans -600
        // to 595 and the second starts at 595; at -120 the second lies to the left, from -1315 to
        // -120.
        second->setPositionX(s.offset < kSecondCopyTurn ? s.offset + kClanFlagStripWidth
                                                        : s.offset - kClanFlagStripWidth);
    }
}

void buildStrip() {
    engine::Node* view = page().need(kStrip);
    if (!view) return;
    CreateScreen& s = state();
    const float height = view->getContentSize().height;
    // The view shows only its own width of the ring.
    engine::Ref<engine::Layout> window = engine::Layout::create(view->getContentSize());
    window->setClippingEnabled(true);
    view->addChild(window.get());
    for (size_t c = 0; c < 2; ++c) {
        engine::Ref<engine::Layout> copy = engine::Layout::create({kClanFlagStripWidth, height});
        for (int i = 1; i <= kClanFlagSlots; ++i) {
            engine::Ref<engine::Button> flag = engine::Button::create(kFlagImage);
            flag->setAnchorPoint({0.5f, 0.5f});
            // Slot 1 sits at 60, slot 2 at 180 and slot 10 at 1140. The centred anchor makes
            // unselected flags shrink about their middle.
            flag->setPosition(kClanFlagSpacing * static_cast<float>(i - 1) + kClanFlagSpacing / 2, height / 2);
            FUN_3D_Eff(flag.get(), clanFlagCodeOfSlot(i));
            copy->addChild(flag.get());
            s.flags[c][static_cast<size_t>(i - 1)] = engine::NodeHandle(flag.get());
        }
        window->addChild(copy.get());
        s.copies[c] = engine::NodeHandle(copy.get());
    }
    // Run once directly so that positions, scale and opacity are set before the timer first fires.
    stripFrame();
    page().timer(stripFrame, "滑动槽监控");
}

// A tap during a rotation is dropped, so one turn finishes before the next starts. Adding
// kClanFlagSlots keeps the modulo from going negative: from slot 1, a step of -1 gives (1 - 1 - 1
// + 10) % 10 + 1 = 10. Choosing the next slot moves the strip left.
void turn(int slotStep) {
    CreateScreen& s = state();
    if (s.rotationLeft != 0) return;
    s.selectedSlot = (s.selectedSlot - 1 + slotStep + kClanFlagSlots) % kClanFlagSlots + 1;
    s.rotationLeft = slotStep < 0 ? kClanFlagSpacing : -kClanFlagSpacing;
}

// Sends the request whatever colours the requirement lines have, and leaves the dialog open.
void create() {
    netData::stCertCreatClan ask;
    ask.set_szclanname(Return_ASC(state().name));
    ask.set_szclannotice(Return_ASC(kNoNotice));
    ask.set_btclanflag(clanFlagCodeOfSlot(state().selectedSlot));
    send_msg(make_cmd(6, 2), ask);
}

void bindControls() {
    for (int tag : {kPrevious, kPreviousArrow}) page().onTap(tag, [] { turn(-1); });
    for (int tag : {kNext, kNextArrow}) page().onTap(tag, [] { turn(+1); });
    page().onTap(kCreate, create, kSound);
    for (int tag : {kClose, kCancel}) page().onTap(tag, CloseUI_JiaZu_Create, kSound);
}

}  // namespace

const JiaZuCreateState& jiaZuCreateState() { return state(); }

// Ten slots repeat five colours: slot 7 gives (7 - 1) % 5 = 1, the same code as slot 2. The second
// modulo brings a slot below 1 into range, so 0 gives index 4.
int clanFlagCodeOfSlot(int slot) {
    const int position = ((slot - 1) % 5 + 5) % 5;
    return state().flagOrder[static_cast<size_t>(position)];
}

engine::Node* UI_JiaZu_Create() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the clan creation dialog does not open");
    if (!root) return nullptr;
    bindControls();
    fillRequirements();
    const int64_t pick = engine::randomSource().uniformInt(0, static_cast<int64_t>(kClanFlagOrders.size()) - 1);
    state().flagOrder = kClanFlagOrders[static_cast<size_t>(pick)];
    InitUI_JiaZu_Create();
    return root;
}

void InitUI_JiaZu_Create() {
    if (!page().isOpen()) return;
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "家族创建打开音效");
    if (auto* field = page().find<engine::EditBox>(kNameField)) {
        // The box turns transparent but still holds the typed text; kNameLabel shows the name in
        // its place.
        field->setOpacity(0);
        field->setText("");
    }
    state().name.clear();
    showName(kNameHint);
    page().timer(watchName, "输入监控");
    buildStrip();
}

// Drops the node handles but keeps the selected slot, the offset and any unfinished rotation, so
// the next opening starts from them with a newly picked flag order.
void CloseUI_JiaZu_Create() {
    if (!page().isOpen()) return;
    page().close();
    state().copies = {};
    state().flags = {};
}

void UpdateUI_JiaZu_Create() {}
void SetVisibleUI_JiaZu_Create(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_Create() { return page().visible(); }

engine::Node* jiaZuCreateStrip(int copy) {
    if (!page().isOpen() || copy < 0 || copy > 1) return nullptr;
    return state().copies[static_cast<size_t>(copy)].get();
}

void resetJiaZuCreate() { state() = CreateScreen{}; }

}  // namespace client
