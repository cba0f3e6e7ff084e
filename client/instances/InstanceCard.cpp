// The hub list's cards: one copy of the layout "副本界面02" per list index, drawn once from its
// page record; the card of a locked instance shows what it needs and takes no tap.
#include <string>
#include <unordered_map>

#include "client/effects/Animation.h"
#include "client/instances/PersonalFigure.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Storage.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceHub.h"
#include "client/items/ItemIcons.h"
#include "client/frame/ScreenStack.h"
#include "client/story/GuideButtons.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kMission = "res/UIEditor/zerarurezudare/mission/";
constexpr const char* kPavilionPicture = "res/UIEditor/zerarurezudare/wuhun/FB_09_3.png";
constexpr float kDropScale = 0.75f;
constexpr float kDropAt = 30;
constexpr float kNeedLineSize = 25;

// A card's record: the page and the position in it (the tower and pavilion cards write their
// drops back into the record itself).
struct CardRecord {
    int page = 0;
    size_t at = 0;
};

// How the card for one record name looks. main is a full path, because the pavilion's picture lies
// in another folder, while plate and badge are file names that drawRecord puts behind kMission.
struct Look {
    const char* name;
    std::string main;
    const char* plate;
    const char* badge;  // "" for none
    int64_t gateRow;    // 0: none, -1: the record's own indexID
    // Whether the mark may show when the record's bCanEnter is 1; read only for cards with a gate
    // row.
    bool usesMark;
};

// Chosen by the record's name alone. 通天塔01 to 通天塔04 have gate row 0, so they skip the level test
// in drawRecord and depend on its score and floor test instead. An unlisted name gives nothing and
// its card is not drawn.
std::optional<Look> lookOf(const FuBen_PageEntry& r) {
    const std::string m = kMission;
    if (r.Name == "经验副本") return Look{"", m + "FB_08.png", "FB_13.png", "", 6001, true};
    if (r.Name == "金币副本") return Look{"", m + "FB_09.png", "FB_15.png", "", 6011, true};
    if (r.Name == "宠物副本") return Look{"", m + "FB_09_2.png", "FB_14.png", "", 6021, true};
    if (r.Name == "通天塔") return Look{"", m + "TTT_07.png", "FB_16.png", "TTT_21.png", 7101, false};
    if (r.Name == "通天塔01") return Look{"", m + "TTT_07.png", "FB_16.png", "TTT_21_2.png", 0, false};
    if (r.Name == "通天塔02") return Look{"", m + "TTT_07.png", "FB_16.png", "TTT_21_3.png", 0, false};
    if (r.Name == "通天塔03") return Look{"", m + "TTT_07.png", "FB_16.png", "TTT_21_4.png", 0, false};
    if (r.Name == "通天塔04") return Look{"", m + "TTT_07.png", "FB_16.png", "TTT_21_5.png", 0, false};
    if (r.Name == kPersonalType) {
        return Look{"", m + std::to_string(r.indexID) + ".png", "pm_01.png", "", -1, true};
    }
    if (r.Name == kPavilionType) return Look{"", kPavilionPicture, "FB_17.png", "", -1, true};
    return std::nullopt;
}

void fillCard(engine::Widget* card, int entry);

ListItemModule& cards() {
    static ListItemModule module(kHubCardLayout, fillCard);
    return module;
}

// What the touch area of each drawn card carries: the card, the record's name and row.
struct CardTap {
    engine::NodeHandle card;
    std::string name;
    int64_t indexID = 0;
};
// Keyed by the touch area's node id, so the tap bound in drawRecord and the layout handler in
// loadSubFuBenModule find the same entry. Only drawing an open card adds one.
std::unordered_map<uint64_t, CardTap>& cardTaps() {
    static std::unordered_map<uint64_t, CardTap> taps;
    return taps;
}

// Finds the record anew from page and position, since a pointer kept in the list would dangle once
// the page is rebuilt. The null places let the page number serve as the index; a page without
// records or a position past its end gives null.
FuBen_PageEntry* recordOf(const CardRecord& ref) {
    std::vector<FuBen_PageEntry>* pages[] = {nullptr, &FuBen_Page1_Data(), &FuBen_Page2_Data(),
                                             nullptr, &FuBen_Page4_Data(), &FuBen_Page5_Data()};
    if (ref.page < 1 || ref.page > 5 || !pages[ref.page]) return nullptr;
    std::vector<FuBen_PageEntry>& page = *pages[ref.page];
    return ref.at < page.size() ? &page[ref.at] : nullptr;
}

engine::Node* part(engine::Node* card, int tag) { return FindWidByTagEx(card, tag); }

void setImage(engine::Node* node, const std::string& path) {
    if (auto* image = dynamic_cast<engine::ImageView*>(node)) image->loadTexture(path);
}

void showLine(engine::Node* node, const std::string& text, const engine::Color3B& colour,
              std::optional<float> size = std::nullopt) {
    auto* label = dynamic_cast<engine::Text*>(node);
    if (!label) return;
    label->setString(text);
    label->setColor(colour);
    if (size) label->setFontSize(*size);
    label->setVisible(true);
}

void grey(engine::Node* node) {
    if (node) FUN_Shader_HD(node);
}

// The personal card's figure: frozen and grey while locked, running when open.
void addFigure(engine::Node* touch, const FuBen_PageEntry& record, bool locked) {
    // Locked figures get an owner of their own, so the pause below is asked for them and not for
    // the running ones.
    const int owner = locked ? kFigureFrozenOwner : kFigureRunOwner;
    const PersonalFigure made = personalFigure(record.indexID, locked ? "_stand" : "_run", owner);
    engine::Layout* figure = made.node.get();
    if (!figure || !touch) return;
    const engine::Size box = touch->getContentSize();
    figure->setPosition(box.width / 2, box.height / 2);
    figure->setScale(made.scale);
    touch->addChild(figure);
    if (locked) {
        Animation_Plus_Pause(AnimationOwner(kFigureFrozenOwner));
        FUN_Shader_HD(figure);
    }
}

// The hard mode is the row after the normal one, so a record with row 500 reads rows 500 and 501.
// Each line shows the entries left over the total: 1 used of 3 reads 2/3.
void showCounts(engine::Node* card, const FuBen_PageEntry& record) {
    const auto& infos = g_Getcpinfos();
    for (const auto& [row, tag] : {std::pair{record.indexID, kCardCountNormal},
                                   std::pair{record.indexID + 1, kCardCountHard}}) {
        const int64_t total = instanceInteger(row, "nStoryTime");
        // Before the first 7-65 a card counts no entry used.
        auto it = infos.find(row);
        const int64_t used = it == infos.end() ? 0 : it->second.ccnt;
        showLine(part(card, tag), std::to_string(total - used) + "/" + std::to_string(total),
                 g_color.Orange);
    }
    if (engine::Node* counts = part(card, kCardCounts)) counts->setVisible(true);
}

// A tower level reads row 7001 + 100 * NanDu, so NanDu 2 reads row 7201. The pet instance is read
// from its fixed row at each drawing, the pavilion shows the ids of its first prizes, and other
// records keep the list they hold.
std::vector<std::string> dropsShown(FuBen_PageEntry& record) {
    if (record.Name == "宠物副本") return splitDropList(instanceText(6021, "DropList"));
    if (record.NanDu > 0) {
        record.DropItems = splitDropList(instanceText(7001 + 100 * record.NanDu, "DropList"));
    } else if (record.Name == kPavilionType) {
        record.DropItems = firstPrizeIds(instanceText(kPavilionRow, "FirstPrize"));
    }
    return record.DropItems;
}

void showDrops(engine::Node* card, const std::vector<std::string>& drops) {
    // Stops at the shorter of the two: drops beyond the card's slots are left out, and slots
    // beyond the drops stay empty.
    for (size_t k = 0; k < drops.size() && k < std::size(kCardDrops); ++k) {
        engine::Node* slot = part(card, kCardDrops[k]);
        char* end = nullptr;
        const long long id = std::strtoll(drops[k].c_str(), &end, 10);
        // The entry must be a number to its last character: "12x" and an empty text are refused
        // with a warning. The "-1" and "-2" of the daily records do pass and are looked up like
        // other ids.
        if (!slot || end == drops[k].c_str() || *end) {
            if (slot) engine::logWarn(kTag, "card drop \"", drops[k], "\" is no template id");
            continue;
        }
        engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(id);
        if (!icon) continue;
        icon->setScale(kDropScale);
        icon->setPosition(kDropAt, kDropAt);
        slot->addChild(icon.get());
    }
}

void cardTap(uint64_t touchId);

// Two separate rules lock a card: the level limit for cards with a gate row, and the score and
// previous level for tower records with NanDu 2 or more. The first sets locked, the second only
// bindTap; both decide whether the card gets a tap.
void drawRecord(engine::Widget* card, FuBen_PageEntry& record) {
    const std::optional<Look> look = lookOf(record);
    if (!look) {
        engine::logWarn(kTag, "a hub card for \"", record.Name, "\", which has no look");
        return;
    }
    // Everything optional is hidden first, because the branches below mostly show parts; a line
    // left from an earlier drawing would otherwise stay.
    for (int tag : {kCardBadge, kCardMark, kCardCounts, kCardLock, kCardLevelLine, kCardScoreLine,
                    kCardNeedLine}) {
        if (engine::Node* n = part(card, tag)) n->setVisible(false);
    }
    engine::Node* main = part(card, kCardMain);
    engine::Node* plate = part(card, kCardPlate);
    engine::Node* badge = part(card, kCardBadge);
    engine::Node* mark = part(card, kCardMark);
    auto* touch = dynamic_cast<engine::Widget*>(part(card, kCardTouch));
    setImage(main, look->main);
    setImage(plate, std::string(kMission) + look->plate);
    if (*look->badge) {
        setImage(badge, std::string(kMission) + look->badge);
        if (badge) badge->setVisible(true);
    }
    const Actor_Data* me = Player_GetPlayers();
    const int64_t level = mainRoleLevel();
    bool locked = false;
    // Set only for a card with a gate row. The level line reads it only when locked is true, and
    // locked is set only where this has a value.
    std::optional<int64_t> requirement;
    if (look->gateRow != 0) {
        // A gate row above 0 is read as it is, and -1 means the record's own row. A missing row
        // gives limit 0. A level equal to the limit is enough to open the card.
        requirement = instanceInteger(look->gateRow > 0 ? look->gateRow : record.indexID,
                                      "LimitLevel");
        if (level < *requirement) {
            grey(main);
            locked = true;
        }
        // Set for locked cards too; the locked branch further down hides the mark again.
        if (mark && look->usesMark) mark->setVisible(record.bCanEnter == 1);
    }
    if (record.Name == kPersonalType) {
        addFigure(touch, record, locked);
        if (!locked) showCounts(card, record);
    }
    bool bindTap = !locked;
    if (record.NanDu >= 2) {
        // Page 4 lists the levels from NanDu 1, so the level before this one is at index NanDu -
        // 2: NanDu 3 looks at index 1, the record with NanDu 2.
        const FuBen_PageEntry& previous = FuBen_Page4_Data()[static_cast<size_t>(record.NanDu - 2)];
        // Without a player or its attributes the score counts as 0, which fails a ZhanLi of 1 or
        // more.
        const int64_t score = me && me->Attribute ? me->Attribute->FightScore : 0;
        const bool cleared = previous.nTopFloor >= kTowerFloors;
        const bool strong = score >= record.ZhanLi;
        // Both conditions must hold. Each unmet one shows its own line below, so a card can show
        // two.
        bindTap = cleared && strong;
        if (!bindTap) {
            // Indexed like the previous record, by NanDu - 2; the four texts serve NanDu 2 to 5,
            // and a further level needs one more.
            static const char* const kNeeds[] = {"通关通天塔普通", "通关通天塔困难", "通关通天塔超难",
                                                  "通关通天塔噩梦"};
            if (!strong) {
                showLine(part(card, kCardScoreLine), "达到" + std::to_string(record.ZhanLi) + "战力",
                         g_color.Red);
            }
            if (!cleared) {
                showLine(part(card, kCardNeedLine), kNeeds[record.NanDu - 2], g_color.Red,
                         kNeedLineSize);
            }
            for (engine::Node* n : {main, badge, static_cast<engine::Node*>(touch), plate}) grey(n);
            if (mark) mark->setVisible(false);
            if (engine::Node* lock = part(card, kCardLock)) lock->setVisible(true);
        }
    }
    const std::vector<std::string> drops = dropsShown(record);
    if (look->gateRow != 0) {
        if (locked) {
            // main is missing here because the level test above has already greyed it.
            for (engine::Node* n : {badge, static_cast<engine::Node*>(touch), plate}) grey(n);
            if (mark) mark->setVisible(false);
            if (engine::Node* lock = part(card, kCardLock)) lock->setVisible(true);
            showLine(part(card, kCardLevelLine), "需要" + std::to_string(*requirement) + "级",
                     g_color.Red);
        } else if (badge) {
            FUN_Shader_Close(badge);
        }
    }
    if (touch) {
        if (bindTap) {
            // The callback carries only the id and looks the entry up when the tap comes, so a tap
            // after CloseUI_Sub_FuBen has emptied the map does nothing.
            cardTaps()[touch->id()] = {engine::NodeHandle(card), record.Name, record.indexID};
            const uint64_t id = touch->id();
            ScreenSlot::bindTap(touch, [id] { cardTap(id); }, {.enableTouch = true});
        } else {
            touch->setTouchEnabled(false);
        }
    }
    // Reached by locked cards as well, so a player sees the drops before the card opens.
    showDrops(card, drops);
}

// Entries count from 1 and the records from 0, so entry 3 reads element 2. Missing list data, an
// entry out of range or a position no longer in its page leaves the card undrawn.
void fillCard(engine::Widget* card, int entry) {
    const std::vector<CardRecord>* records = cards().data().get<CardRecord>();
    if (!records || entry < 1 || entry > static_cast<int>(records->size())) return;
    if (FuBen_PageEntry* record = recordOf((*records)[static_cast<size_t>(entry - 1)])) {
        drawRecord(card, *record);
    }
}

void cardTap(uint64_t touchId) {
    auto it = cardTaps().find(touchId);
    if (it == cardTaps().end()) return;
    // Copied so that the values last even if a call below changes the map.
    const CardTap tap = it->second;
    if (tap.name != kPersonalType) {
        PushUI(UI_Main_FuBen_Enter(tap.name, nullptr));
        return;
    }
    // A personal card does nothing until getInitSingleFuBenData answers true; the mark then stays
    // for the next tap.
    if (!getInitSingleFuBenData()) return;
    if (engine::Node* card = tap.card.get()) {
        if (engine::Node* mark = part(card, kCardMark)) mark->setVisible(false);
    }
    // The mark goes in three places: on the card just above, in local storage here, and in the
    // record's flag next. drawRecord reads the flag, so clearing only the card would bring the
    // mark back at the next drawing.
    Save_Local_Data(1, "SingleFB_" + std::to_string(tap.indexID), "0");
    setSingleFBCanEnter(tap.indexID, 0);
    PushUI(UI_Single_FuBen_Enter(tap.indexID));
}

}  // namespace

ListView_ItemFUNs ListView_Sub_FuBen() {
    return {UI_Sub_FuBen, CloseUI_Sub_FuBen, SetDataUI_Sub_FuBen, UpdateUI_Sub_FuBen};
}

engine::Widget* UI_Sub_FuBen(int index, bool circular) { return cards().create(index, circular); }

void InitUI_Sub_FuBen(int index) {
    if (engine::Widget* card = cards().cachedRow(index)) fillCard(card, index);
}

// Redraws nothing and only tells whether the card has been made; InitUI_Sub_FuBen is the call that
// fills it again.
bool UpdateUI_Sub_FuBen(int index) { return cards().cachedRow(index) != nullptr; }

void SetDataUI_Sub_FuBen(const ListData& records, std::optional<int> direction,
                         std::optional<int> perItem, std::optional<float> gap) {
    cards().setData(records, direction, perItem, gap);
}

// The tap entries go with the cards, or the ids of closed touch areas would pile up in the map.
void CloseUI_Sub_FuBen() {
    cards().close();
    cardTaps().clear();
}

engine::Widget* subFuBenCard(int index) { return cards().cachedRow(index); }

// The hub's list data: the records of a tab by page and position.
ListData hubCardRecords(int page, size_t count) {
    std::vector<CardRecord> out;
    for (size_t at = 0; at < count; ++at) out.push_back({page, at});
    return ListData(std::move(out));
}

void loadSubFuBenModule() {
    // The handler is given the touch phase and acts only on the end of a touch, so one press does
    // not count several times. A locked card drawn without an entry in cardTaps is ignored by
    // cardTap.
    Res_Btns_CallFuns(kHubCardLayout, kCardTouch, [](engine::Widget* touch, int phase) {
        if (phase == engine::kTouchEnded && touch) cardTap(touch->id());
    });
}

}  // namespace client
