/*
 * Runs the star-up screen for sword, staff and bond skills and applies the star experience the
 * server grants. While the screen is open, levels and stars are drawn from the copies in State:
 * opening fills them from the role's list, an accepted 7-28 reply advances them, and closing
 * writes the sword and staff ones back. With the screen closed, a reply goes to the role's list
 * instead. Star presses send 7-27 and bond presses 19-27; the bond answer only lifts the busy lock
 * here. Prices, thresholds and attributes come from bracketed list fields in the stage rows, and
 * the attributes also yield the stars' fight value.
 */
#include "client/skills/SkillGrowth.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "about_fight.pb.h"
#include "about_pet.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/FvCalc.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetCalls.h"
#include "client/shop/ShopScreens.h"
#include "client/skills/SkillHooks.h"
#include "client/skills/SkillPopups.h"
#include "client/skills/SkillTable.h"
#include "client/story/GuideButtons.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace client {
namespace {

constexpr const char* kTag = "skills";
constexpr const char* kLayout = "技能面板01";
constexpr const char* kModulePath = "res/UIEditor/Code/Skill_LVUP";

// Widgets of the screen.
constexpr int kCloseTag = 54147;
constexpr int kSwordTabTag = 16219;
constexpr int kStaffTabTag = 26782;
constexpr int kBondTabTag = 44974;
constexpr int kBondOnly1Tag = 43751;
constexpr int kBondOnly2Tag = 5742;
constexpr int kWeaponOnly1Tag = 48119;
constexpr int kWeaponOnly2Tag = 18940;
// The button, lock and star tags are a base plus a number counted from 1, so drawing and binding
// loop over the slots instead of naming each widget.
constexpr int kSkillButtonBase = 110;  // 111..114
constexpr int kSkillLockBase = 500;    // 501..504
constexpr int kBondButtonBase = 210;   // 211..215
constexpr int kBondLockBase = 600;     // 601..605
constexpr int kStarBase = 10;          // 11..20
constexpr int kNameTag = 31525;
constexpr int kStageTag = 37535;
constexpr int kDescTag = 34481;
constexpr int kCooldownTag = 6718;
constexpr int kManaTag = 49283;
constexpr int kNotLearnedTag = 37742;
constexpr int kBarTag = 39233;
constexpr int kGoldTag = 34486;
constexpr int kYbPriceTag = 45197;
constexpr int kNextAttrTag = 45987;
constexpr int kStarFvTag = 7139;
constexpr int kBondNextDescTag = 5426;
constexpr int kBondNextCooldownTag = 42278;
constexpr int kBondCostTag = 12856;
constexpr int kStoneCountTag = 5335;
constexpr int kStarUpTag = 57610;
constexpr int kOneKeyTag = 56754;
constexpr int kYbToggleTag = 13842;
constexpr int kYbCheckTag = 38911;
constexpr int kBuyTag = 8235;
constexpr int kBondUpTag = 26129;
constexpr int kEffectHostTag = 45202;
constexpr int kOpenEffectHostTag = 61397;
constexpr int kGuideOutlineTag = 54732;

constexpr int kIconTag = 1;
constexpr float kYbPriceX = 127;
constexpr float kStarFvX = 256;
constexpr float kDescWrap = 600;
constexpr float kGoldWrap = 694;

constexpr int64_t kStoneItem = 10017;
constexpr int64_t kBuyGoods = 20009;
constexpr int kStarUpFunction = 8;
constexpr int kRefusalMessages = 40000;
// From this stage on, the weapon panel shows the full-stage text in place of prices and fills the
// bar.
constexpr int64_t kLastStage = 10;
constexpr int64_t kBondLastLevel = 5;
constexpr int kStarsPerStage = 10;
// Both throttles are measured from the same last request, so a press of one button also delays the
// other.
constexpr double kStarUpThrottle = 0.5;
constexpr double kOneKeyThrottle = 1.0;
constexpr double kBondBusyLimit = 5.0;
constexpr double kBarEasing = 0.1;

enum Tab { kSwordTab = 1, kStaffTab = 2, kBondTab = 3 };

// Entry i belongs to slot i + 1, and the sword and staff lists must stay equally long: several
// loops walk both with one index up to 4.
constexpr std::array<int64_t, 4> kSwordSkills{100100, 100200, 100300, 100400};
constexpr std::array<int64_t, 4> kStaffSkills{200100, 200200, 200300, 200400};
constexpr std::array<int64_t, 5> kBondSkills{50000, 50001, 50002, 50003, 50004};
// Parallel to kBondSkills: the icon at an index belongs to the bond skill at the same index.
constexpr std::array<int, 5> kBondIcons{19307, 10154, 10170, 13038, 10171};

const std::string kSwordIcon = "res/UIEditor/zerarurezudare/mainUI/_0022_";
const std::string kStaffIcon = "res/UIEditor/zerarurezudare/mainUI/_0023_";
constexpr float kFirstIconScale = 0.7079646018f;
const std::string kTabOn = "res/UIEditor/zerarurezudare/friends/fe_05.png";
const std::string kTabOff = "res/UIEditor/zerarurezudare/friends/fe_05_2.png";
const std::string kStarLit = "res/UIEditor/zerarurezudare/skill/jn_11_2.png";
const std::string kStarUnlit = "res/UIEditor/zerarurezudare/skill/jn_11.png";
const std::string kNoStar = "res/img/ept.png";
const std::string kSelectionFrame = "res/UIEditor/zerarurezudare/skill/JB_20.png";
const std::string kGainFolder = "res/UIEditor/zerarurezudare/skill/";
const std::string kGainDigits = "res/BattleImg/numb_ArenaRank1.png";
const std::string kFullStage = "已满阶";

// The screen's copies of its skills, kept for the run.
struct Copies {
    std::array<SkillStarCopy, 4> sword;
    std::array<SkillStarCopy, 4> staff;
    std::array<SkillStarCopy, 5> bond;
    // Only the ids are fixed here. refreshCopies never writes them, so a lookup by id also works
    // before the screen was first opened.
    Copies() {
        for (size_t i = 0; i < sword.size(); ++i) sword[i].nID = kSwordSkills[i];
        for (size_t i = 0; i < staff.size(); ++i) staff[i].nID = kStaffSkills[i];
        for (size_t i = 0; i < bond.size(); ++i) bond[i].nID = kBondSkills[i];
    }
};

// One instance serves the whole run. The slot counts from 1 within the tab, a busyTimer of 0 means
// no timer runs, and gold is the amount read at the last drawDetail.
struct State {
    Copies copies;
    int tab = kStaffTab;
    int slot = 1;
    bool yb = false;
    bool busy = false;
    int busyTimer = 0;
    // The share of the bar to fill, 0 to 1. Drawing only sets this goal; the timer started in
    // UI_Skill_LVUP moves the bar towards it.
    double targetRatio = 0;
    int64_t gold = 0;
    engine::Ref<engine::Node> selection;
    // Starts at the current time rather than 0, so the throttle also holds back a press made right
    // after creation or a reset.
    double lastRequest = engine::nowSeconds();
    std::function<void()> onClose;
};

State& state() {
    static State s;
    return s;
}

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kLayout, "widget")});
    return slot;
}

// --- Data -------------------------------------------------------------------------------

// "12.5", "3": the shortest decimal text of a value.
std::string shortest(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Accepts a number only when it uses up the whole trimmed text: " 12 " gives 12, while "12a" and
// an empty text give nothing.
std::optional<double> number(std::string_view s) {
    s = trim(s);
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// The parts are views into the given text, which must outlive them. Empty parts are kept, so
// "5,,7" gives three parts with 7 still in third place, and an empty text gives one empty part.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// Without its first and last character, whatever they are (a bracket by position). The
// text counts UTF-8 characters so that a wide bracket goes whole.
std::string_view innerOf(std::string_view s) {
    if (s.empty()) return s;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the first cut moves past them: a
    // three-byte bracket puts it at 3, a plain "{" at 1.
    size_t first = 1;
    while (first < s.size() && (static_cast<unsigned char>(s[first]) & 0xC0) == 0x80) ++first;
    // The same walk backwards, to the first byte of the last character. For "{10,20}" the cuts are
    // 1 and 6, which leaves the five characters "10,20".
    size_t last = s.size() - 1;
    while (last > first && (static_cast<unsigned char>(s[last]) & 0xC0) == 0x80) --last;
    // True when the text is a single character: it serves as both brackets, and the length below
    // would otherwise wrap around as an unsigned value.
    if (last < first) return {};
    return s.substr(first, last - first);
}

// Entry n (from 1) of a list field: one bracket, values separated by ",", one bracket.
std::optional<double> listEntry(const DataRow& row, const std::string& field, int64_t n) {
    // The text is held in a local because the parts below are only views into it.
    const std::string text = row.text(field);
    if (text.empty() || n < 1) return std::nullopt;
    const auto parts = split(innerOf(text), ',');
    // With "{10,20,30}", entry 2 is 20 and entry 4 is nothing; callers must be ready for a missing
    // value.
    if (n > static_cast<int64_t>(parts.size())) return std::nullopt;
    return number(parts[static_cast<size_t>(n - 1)]);
}

struct StarAttribute {
    int type = 0;  // 0-based attribute type
    double value = 0;
};

// Reads cGradeAbil, where ";" separates the stars and each star is a bracketed pair of type and
// value, such as "{0,20};{1,35}". The position in the result is the star number minus one.
std::vector<std::optional<StarAttribute>> starAttributes(const DataRow& row) {
    std::vector<std::optional<StarAttribute>> out;
    const std::string text = row.text("cGradeAbil");
    if (text.empty()) return out;
    for (std::string_view entry : split(text, ';')) {
        // Spaces go before the brackets are cut, because innerOf removes the outer characters by
        // position and would take a space for a bracket.
        const auto pair = split(innerOf(trim(entry)), ',');
        std::optional<double> t = pair.size() == 2 ? number(pair[0]) : std::nullopt;
        std::optional<double> v = pair.size() == 2 ? number(pair[1]) : std::nullopt;
        if (!t || !v) {
            // An unreadable entry keeps its place as an empty value. Dropping it would shift every
            // later star onto the wrong attribute.
            out.push_back(std::nullopt);
            continue;
        }
        out.push_back(StarAttribute{static_cast<int>(*t), *v});
    }
    return out;
}

// The raw fight value of each star of a stage row, kept per row key for as long as the table
// stays the one read.
const std::vector<double>& starValues(const DataRow& row) {
    static std::map<int64_t, std::vector<double>> cache;
    static const void* store = nullptr;
    // A different store pointer means the table was replaced, so every value worked out from the
    // old one is discarded.
    if (store != row.store.get()) {
        cache.clear();
        store = row.store.get();
    }
    // The values are computed only when the key is new. Map entries do not move when others are
    // added, so a returned reference holds until the cache is cleared.
    auto [it, made] = cache.try_emplace(row.id);
    if (made) {
        for (const auto& a : starAttributes(row)) {
            // FvCalc is given the type counted from 1, while the table counts from 0. An
            // unreadable star adds 0 and still keeps its position.
            it->second.push_back(a ? FvCalc::Val(FvCalc::Build(a->type + 1, a->value), true) : 0.0);
        }
    }
    return it->second;
}

const DataRow* learnRowByKey(int64_t key) {
    const DataTable* t = findDataTable(kSkillLearnTable);
    return t ? t->row(key) : nullptr;
}

// Adds all stars of the earlier stages and the first stars of this one. At stage 3 with 4 stars
// these are the whole rows id - 2 and id - 1, then four values of the row itself. This relies on
// the stages of a skill having consecutive row keys.
double starFightValueOfRow(const DataRow& row, int64_t stage, int64_t stars) {
    double sum = 0;
    for (int64_t k = stage - 1; k >= 1; --k) {
        const DataRow* earlier = learnRowByKey(row.id - k);
        if (!earlier) {
            engine::logError(kTag, "skill stage row ", row.id - k, " (", k,
                             " before row ", row.id, ") is missing: its stars count nothing");
            continue;
        }
        for (double v : starValues(*earlier)) sum += v;
    }
    const auto& own = starValues(row);
    for (int64_t i = 0; i < stars && i < static_cast<int64_t>(own.size()); ++i) sum += own[static_cast<size_t>(i)];
    // Rounded up once, after adding: 10.2 and 10.3 give 21, where rounding each star first would
    // give 22.
    return std::ceil(sum);
}

bool isWeaponSkill(int64_t id) {
    for (size_t i = 0; i < 4; ++i) {
        if (kSwordSkills[i] == id || kStaffSkills[i] == id) return true;
    }
    return false;
}

// The copy of the sword or staff skill, trying each slot's sword skill before its staff skill.
SkillStarCopy* weaponCopy(int64_t id) {
    Copies& c = state().copies;
    for (size_t i = 0; i < 4; ++i) {
        if (c.sword[i].nID == id) return &c.sword[i];
        if (c.staff[i].nID == id) return &c.staff[i];
    }
    return nullptr;
}

// Turns the slot, counted from 1, into an index and caps it at the last copy of the tab's family.
// The result is a reference into the state, not a snapshot.
SkillStarCopy& selectedCopy() {
    State& s = state();
    const size_t i = static_cast<size_t>(s.slot - 1);
    if (s.tab == kSwordTab) return s.copies.sword[std::min<size_t>(i, 3)];
    if (s.tab == kStaffTab) return s.copies.staff[std::min<size_t>(i, 3)];
    return s.copies.bond[std::min<size_t>(i, 4)];
}

// Finds a skill in the role's own list, and changes through the pointer alter the role, which
// closing the screen and the 7-28 reply make use of. Null when there is no role, no attributes or
// no such skill.
Actor_Skill_Data* roleSkill(int64_t id) {
    Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Attribute) return nullptr;
    for (auto& skill : role->Attribute->Skill) {
        if (skill.nID == id) return &skill;
    }
    return nullptr;
}

// --- Widgets ------------------------------------------------------------------------------

template <class T = engine::Node>
T* widget(int tag) {
    return page().need<T>(tag);
}

void setText(int tag, const std::string& text) {
    if (auto* label = widget<engine::Text>(tag)) label->setString(text);
}

// Puts the middle of the text at x whatever its length, and leaves the vertical anchor as the
// layout set it. Anchor and position are set again on each draw, so repeated calls do not drift.
void setCentredText(int tag, const std::string& text, float x) {
    auto* label = widget<engine::Text>(tag);
    if (!label) return;
    label->setString(text);
    label->setAnchorPoint({0.5f, label->getAnchorPoint().y});
    label->setPositionX(x);
}

void setRich(int tag, const std::string& text, float wrap) {
    if (engine::Node* host = widget(tag)) MMR_EditRichText_Plus(host, text, {}, std::nullopt, std::nullopt, wrap);
}

void setShown(int tag, bool shown) {
    if (engine::Node* node = widget(tag)) node->setVisible(shown);
}

// The icon is a child with a fixed tag, created at the first draw and only given a new texture
// afterwards, so redrawing never stacks icons on a button.
void setIcon(engine::Node* button, const std::string& path, float scale) {
    if (!button) return;
    auto* icon = dynamic_cast<engine::ImageView*>(button->getChildByTag(kIconTag));
    if (!icon) {
        engine::Ref<engine::ImageView> made = engine::ImageView::create(path);
        const engine::Size box = button->getContentSize();
        made->setPosition(box.width / 2, box.height / 2);
        button->addChild(made.get(), 1, kIconTag);
        icon = made.get();
    } else {
        icon->loadTexture(path);
    }
    // Set on reused icons too, because the first slot uses another scale than the rest.
    icon->setScale(scale);
}

void showStoneCount() { setText(kStoneCountTag, std::to_string(Item_GetItemNumByModelID(kStoneItem))); }

// The table holds milliseconds: 12500 becomes "12.5秒" and 3000 becomes "3秒". Without a row the
// text is empty.
std::string cooldownText(const DataRow* skill) {
    if (!skill) return {};
    return shortest(skill->number("CoolDownTime") / 1000.0) + "秒";
}

// Shows the tabs and the skill buttons of the current tab. The bond tab is marked by its tint, the
// sword and staff tabs by their texture.
void drawTabLook() {
    State& s = state();
    auto* bondTab = widget(kBondTabTag);
    if (s.tab == kBondTab) {
        if (bondTab) bondTab->setColor({255, 255, 255});
    } else {
        if (bondTab) bondTab->setColor({128, 128, 128});
        if (auto* sword = widget<engine::Button>(kSwordTabTag)) sword->loadTextureNormal(s.tab == kSwordTab ? kTabOn : kTabOff);
        if (auto* staff = widget<engine::Button>(kStaffTabTag)) staff->loadTextureNormal(s.tab == kStaffTab ? kTabOn : kTabOff);
    }
    auto drawButton = [](int buttonTag, int lockTag, bool learned, const std::string& icon, float scale) {
        engine::Node* button = widget(buttonTag);
        setIcon(button, icon, scale);
        // The lock shows exactly when the skill is not learned, that is when its copy has level 0.
        setShown(lockTag, !learned);
        if (!button) return;
        if (learned) {
            FUN_Shader_Close(button);
            // Touch is switched on explicitly here, so a button drawn as locked before answers
            // again once its skill is learned.
            if (auto* w = dynamic_cast<engine::Widget*>(button)) w->setTouchEnabled(true);
        } else {
            FUN_Shader_HD(button);
        }
    };
    if (s.tab == kBondTab) {
        for (int i = 1; i <= 5; ++i) {
            const auto& c = s.copies.bond[static_cast<size_t>(i - 1)];
            drawButton(kBondButtonBase + i, kBondLockBase + i, c.nLevel > 0,
                       "res/img/skill_icon/" + std::to_string(kBondIcons[static_cast<size_t>(i - 1)]) + ".png", 1);
        }
        return;
    }
    // Both arms are arrays of the same type, so this binds to the state's array without copying
    // it.
    const auto& family = s.tab == kSwordTab ? s.copies.sword : s.copies.staff;
    const std::string& folder = s.tab == kSwordTab ? kSwordIcon : kStaffIcon;
    for (int i = 1; i <= 4; ++i) {
        drawButton(kSkillButtonBase + i, kSkillLockBase + i, family[static_cast<size_t>(i - 1)].nLevel > 0,
                   folder + std::to_string(i) + ".png", i == 1 ? kFirstIconScale : 1.0f);
    }
}

// With 3 lit, widgets 11 to 13 get the lit image and 14 to 20 the unlit one. With none set, all
// ten get the blank image, as bond skills have no stars.
void drawStars(int64_t lit, bool none) {
    for (int i = 1; i <= kStarsPerStage; ++i) {
        if (auto* star = widget<engine::ImageView>(kStarBase + i)) star->loadTexture(none ? kNoStar : (i <= lit ? kStarLit : kStarUnlit));
    }
}

// The rows of a copy's stage (a stage-0 copy is shown at stage 1) and the panel's head: name,
// stage, description, cooldown, and the mana cost of a learned skill in blue or, for one not
// learned, the condition in red.
struct Shown {
    int64_t stage;
    // Both rows may be null when a table lacks the stage; the detail functions test them before
    // use.
    const DataRow* row;
    const DataRow* skill;
};

Shown drawHead(const SkillStarCopy& copy, const std::function<std::string(const DataRow*)>& condition) {
    // A skill not learned has level 0, which is drawn from the stage 1 rows. Whether it is learned
    // is therefore taken from the level itself, not from this value.
    const int64_t stage = std::max<int64_t>(copy.nLevel, 1);
    const bool learned = copy.nLevel > 0;
    const DataRow* row = LearnSkillByIDAndLevel(copy.nID, stage);
    const DataRow* skill = FindSkillByIDandLevel(copy.nID, stage);
    if (!row) engine::logError(kTag, "skill ", copy.nID, " has no stage row ", stage, ": its details stay empty");
    setText(kNameTag, row ? row->text("SkillName") : std::string());
    setText(kStageTag, row ? std::to_string(row->integer("level")) : std::string());
    setRich(kDescTag, skill ? skill->text("DescID") : std::string(), kDescWrap);
    setText(kCooldownTag, cooldownText(skill));
    if (auto* mana = widget<engine::Text>(kManaTag)) {
        if (learned) {
            mana->setString((skill ? std::to_string(skill->integer("ManaCost")) : std::string("0")) + "内力");
            mana->setColor(g_color.Blue);
        } else {
            // One label serves for both the mana cost and the learning condition. The condition is
            // asked only for a skill not learned, and it may be handed a null row.
            mana->setString(condition(row));
            mana->setColor(g_color.Red);
        }
    }
    setShown(kNotLearnedTag, !learned);
    return {stage, row, skill};
}

void drawWeaponDetail(const SkillStarCopy& copy) {
    State& s = state();
    const auto [stage, row, skill] = drawHead(copy, [](const DataRow* r) {
        return "学会技能需要人物等级：" + (r ? std::to_string(r->integer("playerlevel")) : std::string());
    });
    drawStars(copy.nSkillGradeLevel, false);

    // List entries count from 1, so a skill with 3 stars reads entry 4 for its next threshold,
    // prices and attribute.
    const int64_t next = copy.nSkillGradeLevel + 1;
    std::optional<double> need = row ? listEntry(*row, "cGradeMaxRate", next) : std::nullopt;
    if (row && (!need || *need <= 0)) {
        engine::logError(kTag, "stage row ", row->id, " has no star experience for star ", next);
        // Dropping a zero or negative threshold keeps the division below from running on it; the
        // bar then aims at 0.
        need.reset();
    }
    // With 30 of 120 points the goal is 0.25. The clamp keeps the bar within its frame if the
    // stored experience lies outside the range.
    s.targetRatio = need ? std::clamp(static_cast<double>(copy.nSkillGradevalue) / *need, 0.0, 1.0) : 0.0;

    if (stage >= kLastStage) {
        setRich(kNextAttrTag, kFullStage, kDescWrap);
        setRich(kGoldTag, kFullStage, kGoldWrap);
        setCentredText(kYbPriceTag, kFullStage, kYbPriceX);
        // Overrides the ratio above: at the last stage the bar is full whatever experience is
        // stored.
        s.targetRatio = 1;
    } else {
        std::optional<double> gold = row ? listEntry(*row, "cGradeCostGold", next) : std::nullopt;
        std::optional<double> yb = row ? listEntry(*row, "cGradeCostYB", next) : std::nullopt;
        if (row && (!gold || !yb)) engine::logError(kTag, "stage row ", row->id, " has no price for star ", next);
        if (gold) {
            // The owned amount is coloured by whether it covers the price; the part after it goes
            // back to white. The gold is the value drawDetail has just stored.
            const char* first = s.gold >= *gold ? "</F0,20,22-210-53-255,noneF/>" : "</F0,20,252-0-0-255,noneF/>";
            setRich(kGoldTag,
                    first + Return_BigNum(static_cast<double>(s.gold)) + "</F0,20,255-255-255-255,noneF/>/" +
                        Return_BigNum(*gold) + "金币",
                    kGoldWrap);
        } else {
            setRich(kGoldTag, {}, kGoldWrap);
        }
        setCentredText(kYbPriceTag, yb ? shortest(*yb) + "元宝" : std::string(), kYbPriceX);
        if (auto* price = widget<engine::Text>(kYbPriceTag)) {
            const Actor_Data* role = Player_GetPlayers();
            const int64_t owned = role ? role->yb : 0;
            // Green only when a price exists and the role owns at least that much. A missing role
            // counts as owning 0.
            price->setColor(yb && owned >= *yb ? g_color.Green : g_color.Red);
        }
        std::string attr;
        if (row) {
            const auto attrs = starAttributes(*row);
            if (next <= static_cast<int64_t>(attrs.size()) && attrs[static_cast<size_t>(next - 1)]) {
                const StarAttribute& a = *attrs[static_cast<size_t>(next - 1)];
                // The name map counts attribute types from 1 and the table from 0, the same shift
                // as in starValues. A type without a name leaves just "+" and the value.
                auto name = AffixexToAttrTypeStr.find(a.type + 1);
                attr = (name != AffixexToAttrTypeStr.end() ? name->second : std::string()) + "+" + shortest(a.value);
            } else {
                engine::logError(kTag, "stage row ", row->id, " has no attribute for star ", next);
            }
        }
        setRich(kNextAttrTag, attr, kDescWrap);
    }
    // The value covers the stars already gained, not the one being worked on, and is 0 without a
    // stage row.
    const int64_t fv = row ? static_cast<int64_t>(starFightValueOfRow(*row, stage, copy.nSkillGradeLevel)) : 0;
    setCentredText(kStarFvTag, std::to_string(fv), kStarFvX);
}

// Looks for the first pet whose JBSkillID is this skill and tells to which level to raise it. A
// row without the field reads as -1 and so matches none of the bond ids.
std::string petCondition(int64_t skillId) {
    const DataTable* pets = findDataTable("mydb_chongwu_tbl");
    if (pets) {
        for (const auto& [key, row] : pets->rows) {
            if (row.integer("JBSkillID", -1) == skillId) {
                return "将宠物" + row.text("Name") + "培养到" + std::to_string(row.integer("StepLevel")) + "级";
            }
        }
    }
    return "没有找到该技能的学习条件" + std::to_string(skillId);
}

void drawBondDetail(const SkillStarCopy& copy) {
    const int64_t id = copy.nID;
    const auto [level, row, skill] = drawHead(copy, [id](const DataRow*) { return petCondition(id); });
    drawStars(0, true);
    // Bond skills have no star experience, so the bar runs back to empty.
    state().targetRatio = 0;
    if (level >= kBondLastLevel) {
        setRich(kBondNextDescTag, kFullStage, kDescWrap);
        setText(kBondNextCooldownTag, kFullStage);
        setText(kBondCostTag, kFullStage);
    } else {
        // The description and cooldown shown are those of the next level, but the material cost
        // comes from the current level's row. A skill not learned counts as level 1 here, so its
        // preview is level 2.
        const DataRow* nextSkill = FindSkillByIDandLevel(copy.nID, level + 1);
        setRich(kBondNextDescTag, nextSkill ? nextSkill->text("DescID") : std::string(), kDescWrap);
        setText(kBondNextCooldownTag, cooldownText(nextSkill));
        std::string cost;
        if (row) {
            const DataTable* items = findDataTable("mydb_item_base_tbl");
            const DataRow* item = items ? items->row(row->integer("JBItemID")) : nullptr;
            if (item) {
                cost = item->text("szName") + "×" + std::to_string(row->integer("JBItemCount"));
            } else {
                engine::logError(kTag, "bond level row ", row->id, " names material ", row->integer("JBItemID"),
                                 " without an item row");
            }
        }
        setText(kBondCostTag, cost);
    }
    setCentredText(kStarFvTag, "0", kStarFvX);
}

// Redraws everything that depends on the selected slot. The gold must be read before the weapon
// details, which compare it with the price.
void drawDetail() {
    State& s = state();
    // The old frame may hang on another button or tab, so it is taken off before the new one is
    // added; otherwise two slots would look selected.
    if (s.selection) {
        s.selection->removeFromParent();
        s.selection = nullptr;
    }
    const Actor_Data* role = Player_GetPlayers();
    s.gold = role ? role->dwGold : 0;
    showStoneCount();
    // Slot 2 of a weapon tab is widget 112, slot 3 of the bond tab is widget 213.
    const int buttonTag = (s.tab == kBondTab ? kBondButtonBase : kSkillButtonBase) + s.slot;
    if (engine::Node* button = widget(buttonTag)) {
        engine::Ref<engine::ImageView> frame = engine::ImageView::create(kSelectionFrame);
        frame->setAnchorPoint({0, 0});
        frame->setPosition(-14, -14);
        button->addChild(frame.get(), 9);
        s.selection = frame;
    }
    if (s.tab == kBondTab) {
        drawBondDetail(selectedCopy());
    } else {
        drawWeaponDetail(selectedCopy());
    }
}

// Tab and slot are stored first because both draw calls below read them. The slot goes back to 1,
// since the bond tab has five slots and the others four.
void selectTab(int tab) {
    State& s = state();
    s.tab = tab;
    s.slot = 1;
    const bool bond = tab == kBondTab;
    setShown(kBondOnly1Tag, bond);
    setShown(kBondOnly2Tag, bond);
    setShown(kWeaponOnly1Tag, !bond);
    setShown(kWeaponOnly2Tag, !bond);
    UpdateUI_Skill_LVUP();
    drawDetail();
}

// Copies the role's levels and stars into the screen's copies. A skill the role does not have
// leaves its copy as it was, and bond skills take over only their level.
void refreshCopies() {
    Copies& c = state().copies;
    auto take = [](SkillStarCopy& copy, bool stars) {
        const Actor_Skill_Data* skill = roleSkill(copy.nID);
        if (!skill) return;
        copy.nLevel = skill->nLevel;
        if (!stars) return;
        copy.nSkillGradeLevel = skill->nSkillGradeLevel;
        copy.nSkillGradevalue = skill->nSkillGradevalue;
    };
    for (auto& copy : c.sword) take(copy, true);
    for (auto& copy : c.staff) take(copy, true);
    for (auto& copy : c.bond) take(copy, false);
}

// --- Gain labels --------------------------------------------------------------------------

void fadeOutLabel(engine::Ref<engine::Node> label) {
    // Fades and lifts the label, then removes it. The opacity falls by 2 a call from 255 and
    // reaches 9 at call 123, where the label goes. The lambda's reference keeps the label alive
    // until then, and the shared counter keeps its value between calls.
    auto opacity = std::make_shared<int>(255);
    page().timer(
        [label, opacity]() -> bool {
            *opacity -= 2;
            label->setOpacity(*opacity);
            for (engine::Node* child : label->getChildren()) child->setOpacity(*opacity);
            label->setPositionY(label->getPositionY() + 1.5f);
            if (*opacity < 10) {
                label->removeFromParent();
                return false;
            }
            return true;
        },
        "技能升星飘字", ScreenSlot::TimerEnd::NextTick);
}

// Floats the gained experience over the panel. Rate 1 fades out at once, while the other rates use
// their own picture and fade in first. An unknown rate is logged and shown with the picture of
// rate 2.
void showGain(int64_t gain, int rate) {
    engine::Node* host = widget(kEffectHostTag);
    if (!host) return;
    std::string image = "17201.png";
    float digitsX = 202;
    if (rate != 1) {
        digitsX = 349;
        switch (rate) {
            case 2: image = "17202.png"; break;
            case 3: image = "17205.png"; break;
            case 5: image = "17203.png"; break;
            case 10: image = "17204.png"; break;
            default:
                engine::logError(kTag, "error:错误的升星暴击！", rate);
                image = "17202.png";
        }
    }
    engine::Ref<engine::ImageView> label = engine::ImageView::create(kGainFolder + image);
    label->setPosition(433, 0);
    // The digit image starts at "0" with cells of 18 by 25 pixels, so the text must consist of
    // digits.
    engine::Ref<engine::TextAtlas> digits = engine::TextAtlas::create(std::to_string(gain), kGainDigits, 18, 25, "0");
    digits->setAnchorPoint({0, -0.35f});
    digits->setPosition(digitsX, 0);
    label->addChild(digits.get(), 9);
    host->addChild(label.get(), 99999);
    engine::Ref<engine::Node> held = label;
    if (rate == 1) {
        fadeOutLabel(held);
        return;
    }
    label->setOpacity(0);
    digits->setOpacity(0);
    auto opacity = std::make_shared<int>(0);
    page().timer(
        [held, opacity]() -> bool {
            *opacity += 4;
            held->setOpacity(std::min(*opacity, 255));
            for (engine::Node* child : held->getChildren()) child->setOpacity(std::min(*opacity, 255));
            held->setPositionY(held->getPositionY() + 1.5f);
            // At 4 a call the opacity reaches 252 at call 63. This timer then ends and hands the
            // label to the fade-out, so the two never change it at the same time.
            if (*opacity > 250) {
                fadeOutLabel(held);
                return false;
            }
            return true;
        },
        "技能升星暴击飘字", ScreenSlot::TimerEnd::NextTick);
}

// A finished stage plays another animation than a single star. If the animation cannot be loaded,
// only the effect is missing.
void playStarEffect(bool stageDone) {
    engine::Node* host = widget(kEffectHostTag);
    if (!host) return;
    engine::Ref<engine::Node> effect =
        loadAnimation_Plus_s(stageDone ? "Effect_Action/JN_01" : "Effect_Action/44059_bomb", 0.5, 0.5, 0, {}, AnimationOwner(1));
    if (!effect) return;
    effect->setPosition(433, 100);
    host->addChild(effect.get(), 99999);
}

// One reply's gain on a skill's stage, stars and experience. False when the stage row or its
// threshold is missing (nothing changes then).
bool addStarExperience(int64_t id, int64_t& level, int64_t& stars, int64_t& value, int64_t gain, bool& stageDone,
                       bool& starDone) {
    // Level 0 uses the stage 1 row, as the drawing does.
    const DataRow* row = LearnSkillByIDAndLevel(id, std::max<int64_t>(level, 1));
    std::optional<double> need = row ? listEntry(*row, "cGradeMaxRate", stars + 1) : std::nullopt;
    // The test comes before any change, so on failure the level, stars, experience and both flags
    // stay as the caller passed them.
    if (!need || *need <= 0) {
        engine::logError(kTag, "7-28 for skill ", id, " at stage ", level, ": no star experience for star ", stars + 1,
                         "; the gain is dropped");
        return false;
    }
    value += gain;
    starDone = stageDone = false;
    if (static_cast<double>(value) >= *need) {
        // Experience beyond the threshold is not carried over: with 90 of 100, a gain of 20 gives
        // the star and leaves 0. One reply therefore adds at most one star.
        value = 0;
        starDone = true;
        // The tenth star is never stored: a skill at 9 stars goes to 0 stars of the next stage.
        if (++stars >= kStarsPerStage) {
            stars = 0;
            ++level;
            stageDone = true;
        }
    }
    return true;
}

// --- Presses ----------------------------------------------------------------------------

bool starUpLocked() {
    // Shows the reason as a message when the function is locked and returns true, which tells the
    // caller not to send.
    if (std::optional<int> msg = skillGrowthHooks().lockedMessage(kStarUpFunction)) {
        pushMsg(*msg);
        return true;
    }
    return false;
}

// Asks the server for one star or for a one-key run. Nothing is changed locally; that happens in
// CallBack_7_28.
void sendStarUp(bool oneKey, double throttle) {
    State& s = state();
    if (starUpLocked()) return;
    const double now = engine::nowSeconds();
    // A press refused here does not restart the wait. For example, 0.7 seconds after the last
    // request a single star-up goes out, while the one-key press, which needs more than 1 second,
    // is ignored.
    if (now - s.lastRequest <= throttle) return;
    s.lastRequest = now;
    netData::stUpGradeSkillValue msg;
    msg.set_byb(s.yb);
    msg.set_bonekey(oneKey);
    // On the bond tab the request names skill 0, because the bond copies are not star-up skills.
    msg.set_nskillid(static_cast<int32_t>(s.tab == kBondTab ? 0 : selectedCopy().nID));
    send_msg(make_cmd(7, 27), msg);
}

// Ends the wait for a bond upgrade, on the answer or on closing. The timer is deleted too, so an
// old one cannot lift the lock of a later request.
void clearBusy() {
    State& s = state();
    s.busy = false;
    if (s.busyTimer) page().deleteTimer(s.busyTimer);
    s.busyTimer = 0;
}

// Locks closing, tabs and slot changes until the answer comes or five seconds pass, so a lost
// answer cannot block the screen for good. Another press starts the five seconds anew.
void pressBondUpgrade() {
    State& s = state();
    s.busy = true;
    if (s.busyTimer) page().deleteTimer(s.busyTimer);
    s.busyTimer = page().timer(
        [] {
            // The timer ends with this call, so its number is cleared and clearBusy will not try
            // to delete it later.
            state().busyTimer = 0;
            state().busy = false;
            return false;
        },
        kBondBusyLimit, 0, "羁绊技能升级等待");
    netData::stUpgradeJBSkill msg;
    msg.set_skillid(static_cast<int32_t>(s.copies.bond[static_cast<size_t>(std::clamp(s.slot, 1, 5) - 1)].nID));
    msg.set_useyb(0);
    send_msg(make_cmd(19, 27), msg);
}

// Connects the widgets after each opening. Close and tab taps test the busy lock here; slot taps
// leave that test to update_Skill_UI.
void bindScreen() {
    ScreenSlot& p = page();
    p.onTap(kCloseTag, [] {
        playButtonSound();
        if (!state().busy) CloseUI_Skill_LVUP();
    });
    p.onTap(kSwordTabTag, [] {
        playButtonSound();
        if (!state().busy) selectTab(kSwordTab);
    });
    p.onTap(kStaffTabTag, [] {
        playButtonSound();
        if (!state().busy) selectTab(kStaffTab);
    });
    p.onTap(kBondTabTag, [] {
        if (!state().busy) selectTab(kBondTab);
    });
    for (int i = 1; i <= 4; ++i) {
        p.onTap(kSkillButtonBase + i, [i] { update_Skill_UI(nullptr, i); });
    }
    for (int i = 1; i <= 5; ++i) {
        p.onTap(kBondButtonBase + i, [i] { update_Skill_UI(nullptr, i); });
    }
    p.onTap(kStarUpTag, [] { pressSkillStarUp(widget(kStarUpTag)); });
    p.onTap(kOneKeyTag, pressSkillOneKey);
    p.onTap(kYbToggleTag, [] {
        // The toggle only changes what the next star request carries; no price is redrawn.
        state().yb = !state().yb;
        setShown(kYbCheckTag, state().yb);
    });
    p.onTap(kBuyTag, [] { PushUI(UI_ConvenienceBuy(g_shopType.SHOP, kBuyGoods)); });
    p.onTap(kBondUpTag, pressBondUpgrade);
}

// Registers the 7-28 reply and offers the star-up, one-key and close actions by layout and tag,
// with the same effect as the taps of bindScreen.
void loadModule() {
    // The throttle counts from the moment the module loads.
    state().lastRequest = engine::nowSeconds();
    registerHandler("CallBack_7_28", CallBack_7_28);
    Res_Btns_CallFuns(kLayout, kStarUpTag,
                      [](engine::Widget*, int) { pressSkillStarUp(widget(kStarUpTag)); });
    Res_Btns_CallFuns(kLayout, kOneKeyTag, [](engine::Widget*, int) { pressSkillOneKey(); });
    Res_Btns_CallFuns(kLayout, kCloseTag, [](engine::Widget*, int) {
        playButtonSound();
        if (!state().busy) CloseUI_Skill_LVUP();
    });
}

}  // namespace

SkillGrowthHooks& skillGrowthHooks() {
    static SkillGrowthHooks hooks;
    return hooks;
}

// Opens the screen and returns its root, or null when it is already open or cannot open. In both
// null cases the given callback is dropped without being called.
engine::Node* UI_Skill_LVUP(std::function<void()> onClose) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the star-up screen does not open");
    if (!root) return nullptr;
    State& s = state();
    s.onClose = std::move(onClose);
    // Choices and locks of the previous opening must not carry over; the tab and slot are reset in
    // InitUI_Skill_LVUP.
    s.yb = false;
    s.busy = false;
    s.busyTimer = 0;
    bindScreen();
    setShown(kYbCheckTag, false);
    if (engine::Node* host = widget(kOpenEffectHostTag)) {
        if (engine::Ref<engine::Node> effect =
                loadAnimation_Plus_s("Effect_Action/44078_start", 0.5, 0.5, -1, {}, AnimationOwner(1))) {
            effect->setPosition(256, 27);
            host->addChild(effect.get());
        }
    }
    InitUI_Skill_LVUP();
    // Counts the stones again every second, so a purchase made while the screen is open shows up
    // without a redraw.
    page().timer([] { showStoneCount(); }, 1.0, std::nullopt, "升星石数量", ScreenSlot::TimerEnd::NextTick);
    page().timer(
        [] {
            auto* bar = widget(kBarTag);
            if (!bar) return;
            const float scale = bar->getScaleX();
            // Each call covers a tenth of the remaining distance: from 0.2 towards 0.7 the bar
            // goes to 0.25, then 0.295. It slides back the same way when a new star sets the goal
            // to 0.
            bar->setScaleX(scale + static_cast<float>((state().targetRatio - scale) * kBarEasing));
        },
        "升星经验条", ScreenSlot::TimerEnd::NextTick);
    return root;
}

void InitUI_Skill_LVUP() {
    if (!page().isOpen()) return;
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "技能升星打开音效",
                 ScreenSlot::TimerEnd::NextTick);
    // Must come before the drawing below, which reads the copies and not the role's list.
    refreshCopies();
    State& s = state();
    s.tab = kStaffTab;
    s.slot = 1;
    UpdateUI_Skill_LVUP();
    drawDetail();
    if (skillGrowthHooks().starUpTip()) {
        if (engine::Node* button = widget(kStarUpTag)) {
            engine::Ref<engine::ImageView> dot = engine::ImageView::create(kRedDotImage);
            dot->setPosition(128, 51);
            // An earlier dot is removed first, so calling this again on an open screen leaves a
            // single dot.
            button->removeChildByTag(kRedDotTag);
            button->addChild(dot.get(), 0, kRedDotTag);
        }
    }
}

void UpdateUI_Skill_LVUP() {
    if (page().isOpen()) drawTabLook();
}

// Selects a slot and redraws the details; with neither argument it redraws the current slot.
// Ignored while a bond upgrade is pending.
void update_Skill_UI(engine::Node* button, std::optional<int> slot) {
    State& s = state();
    if (!page().isOpen() || s.busy) return;
    if (slot) {
        s.slot = *slot;
    } else if (button) {
        // Weapon button 113 gives slot 3.
        s.slot = button->getTag() - kSkillButtonBase;
    }
    s.slot = std::clamp(s.slot, 1, s.tab == kBondTab ? 5 : 4);
    drawDetail();
}

// Closes the screen, stores the gained stars in the role's list and then tells the opener. Widgets
// and timers are dealt with before the page closes, because they belong to it.
void CloseUI_Skill_LVUP() {
    if (!page().isOpen()) return;
    State& s = state();
    if (s.selection) {
        s.selection->removeFromParent();
        s.selection = nullptr;
    }
    if (engine::Node* outline = widget(kGuideOutlineTag)) FUN_Shader_Close(outline);
    clearBusy();
    page().close();
    for (size_t i = 0; i < 4; ++i) {
        for (const SkillStarCopy* copy : {&s.copies.sword[i], &s.copies.staff[i]}) {
            if (Actor_Skill_Data* skill = roleSkill(copy->nID)) {
                // While the screen is open, replies advance only the copies, so without this step
                // the role's list would miss those stars. Bond skills are left out, as no copy of
                // them is advanced here.
                skill->nLevel = copy->nLevel;
                skill->nSkillGradeLevel = copy->nSkillGradeLevel;
                skill->nSkillGradevalue = copy->nSkillGradevalue;
            }
        }
    }
    // The callback is moved out and cleared before it runs, so it may open the screen again and
    // store a new one without that being wiped afterwards.
    std::function<void()> onClose = std::move(s.onClose);
    s.onClose = nullptr;
    if (onClose) onClose();
}

void SetVisibleUI_Skill_LVUP(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Skill_LVUP() { return page().visible(); }
engine::Node* getSkillLvUpNode() { return page().root(); }

std::function<void(int phase)> getClickButton_SkillUp() {
    return [](int phase) {
        // Only phase 2 counts as a press; the other phases do nothing.
        if (phase == 2) pressSkillStarUp(widget(kStarUpTag));
    };
}

// The first press clears the red dot and its tip, even if the request is then held back by the
// lock or the throttle. A null button skips just that part.
void pressSkillStarUp(engine::Node* button) {
    playButtonSound();
    if (button && button->getChildByTag(kRedDotTag)) {
        button->removeChildByTag(kRedDotTag);
        skillGrowthHooks().clearStarUpTip();
    }
    sendStarUp(false, kStarUpThrottle);
}

void pressSkillOneKey() { sendStarUp(true, kOneKeyThrottle); }

void bondSkillUpgradeAnswered() { clearBusy(); }

const DataRow* LearnSkillByIDAndLevel(int64_t id, int64_t level) { return FindSkillLearnByIDandLevel(id, level); }

// Applies a star-up reply. Any code other than 0 is a refusal and changes nothing: 8 and 9 open an
// info popup, 4 stays silent, and the rest become a system message.
void CallBack_7_28(const netData::stUpGradeSkillValueRet& ret) {
    const int code = ret.berrcode();
    if (code != 0) {
        if (code == 8) {
            PushUI(UI_Skill_Info(0));
        } else if (code == 9) {
            PushUI(UI_Skill_Info(1));
        } else if (code != 4) {
            pushMsg(sysMsgIdOfCode(kRefusalMessages, code));
        }
        return;
    }
    const bool open = page().isOpen();
    // Drawn before the skill is looked up, so the label appears even if the reply names an unknown
    // skill.
    if (open) showGain(ret.ngradeval(), ret.brate());
    SkillStarCopy* copy = weaponCopy(ret.nskillid());
    if (!copy) {
        engine::logError(kTag, "7-28 names skill ", ret.nskillid(), ", none of the star-up skills");
        return;
    }
    bool stageDone = false;
    bool starDone = false;
    if (!open) {
        // The screen's copies are refreshed at the next opening: the role's list keeps the star.
        Actor_Skill_Data* skill = roleSkill(copy->nID);
        if (skill) {
            addStarExperience(skill->nID, skill->nLevel, skill->nSkillGradeLevel, skill->nSkillGradevalue,
                              ret.ngradeval(), stageDone, starDone);
        } else {
            // If the role's list lacks the skill, the copy takes the gain. It survives the next
            // opening, because refreshCopies leaves copies without a role entry alone.
            addStarExperience(copy->nID, copy->nLevel, copy->nSkillGradeLevel, copy->nSkillGradevalue,
                              ret.ngradeval(), stageDone, starDone);
        }
        return;
    }
    // With the screen open only the copy moves on; CloseUI_Skill_LVUP carries the result to the
    // role.
    if (!addStarExperience(copy->nID, copy->nLevel, copy->nSkillGradeLevel, copy->nSkillGradevalue, ret.ngradeval(),
                           stageDone, starDone)) {
        return;
    }
    if (starDone) playStarEffect(stageDone);
    for (int i = 1; i <= 4; ++i) {
        const size_t at = static_cast<size_t>(i - 1);
        // Also moves the selection to the skill's slot: a reply for 200300 selects slot 3. The
        // slot number is applied to the tab being shown, and a pending bond upgrade suppresses the
        // redraw.
        if (kSwordSkills[at] == copy->nID || kStaffSkills[at] == copy->nID) update_Skill_UI(nullptr, i);
    }
}

int64_t skillStarFightValue(int64_t skillId, int64_t stage, int64_t stars) {
    const DataRow* row = LearnSkillByIDAndLevel(skillId, stage);
    if (!row) return 0;
    return static_cast<int64_t>(starFightValueOfRow(*row, stage, stars));
}

// Sums the sword and staff skills of the role's own list and not the screen's copies. Each skill
// is rounded up on its own before it is added.
int64_t Get_Skill_FV() {
    const Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Attribute) return 0;
    int64_t sum = 0;
    for (const auto& skill : role->Attribute->Skill) {
        if (isWeaponSkill(skill.nID)) sum += skillStarFightValue(skill.nID, skill.nLevel, skill.nSkillGradeLevel);
    }
    return sum;
}

// Looks among the sword and staff copies first, then the bond ones, and returns null for other
// ids. The pointer leads to the live copy, so its values change with later replies.
const SkillStarCopy* skillStarCopy(int64_t id) {
    if (SkillStarCopy* c = weaponCopy(id)) return c;
    for (const auto& c : state().copies.bond) {
        if (c.nID == id) return &c;
    }
    return nullptr;
}


void requireSkillGrowthModules() {
    require(kModulePath);
    require(kSkillPopupModules[0]);
    require(kSkillPopupModules[1]);
    require(kSkillPopupModules[2]);
}

void registerSkillGrowth() {
    addModules("skills", [] {
        defineModule(kModulePath, loadModule);
        defineSkillPopupModules();
    });
    bondSkillUpgradeListener() = [](int) { bondSkillUpgradeAnswered(); };
    addStateReset("skill star-up", [] {
        // Assigning a fresh State also drops the stored callback and the selection frame, sets the
        // copies back to their bare ids and restarts the throttle at the current time.
        state() = State();
        resetSkillPopups();
        // Installed again after the popups are reset, so bond answers keep lifting the busy lock
        // afterwards.
        bondSkillUpgradeListener() = [](int) { bondSkillUpgradeAnswered(); };
    });
}

}  // namespace client
