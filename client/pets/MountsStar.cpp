// The mount star panel ("战骑界面10"): the mount before and after its next star, what the
// next star adds, the material and its count, and the star-up request 19-53. It closes itself
// once the mount reaches its top star.

#include "client/effects/ActorLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/pets/MountsMsg.h"
#include "client/pets/MountsScreens.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

constexpr const char* kTag = "mounts";
constexpr const char* kGainLayout = "宠物界面07";
constexpr int kClose = 33235, kStarUp = 47964, kSource = 45501, kCell = 29825, kCellName = 27653,
              kCount = 16864, kPictures = 27279, kDesc = 38816, kGains = 33081, kHidden = 25536;
constexpr int kGainBg = 38285, kGainNow = 56782, kGainNext = 156783, kGainArrow = 43691;
constexpr int kCellTag = 1, kNowTag = 11, kNextTag = 12;
constexpr int kMsgRefused = 380179;
constexpr float kCellScale = 0.6f, kPictureScale = 0.8f, kHigherPicture = 30;
constexpr float kRowWidth = 330, kRowHeight = 26, kArrowBob = 5, kArrowHalf = 0.5f;
constexpr int64_t kHighMount = 700;

ScreenSlot& page() {
    static ScreenSlot slot("战骑界面10", {.logTag = kTag});
    return slot;
}

// The record the panel draws from, and its top star, looked up once at opening.
// CloseUI_Mounts_UpStar puts them back to null and 0.
struct StarState {
    MountRecord mount;
    int64_t topStar = 0;
};

StarState& state() {
    static StarState s;
    return s;
}

// Puts the text behind a font run of this size and colour; runs can be joined, as drawCount does
// to show two colours in one line. The text goes in unescaped, so InitUI_Mounts_UpStar escapes the
// item name before passing it.
std::string run(std::string_view colour, int size, const std::string& text) {
    return "</F1," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

void richText(engine::Node* w, const std::string& markup, const char* align) {
    if (w) MMR_EditRichText_Plus(w, markup, align);
}

// Five up and five back down, half a second each: the moves cancel out, so the endless repeat does
// not drift from the arrow's place.
void bob(engine::Node* arrow) {
    if (!arrow) return;
    engine::runAction(arrow, engine::RepeatForever(engine::Sequence(
                                 {engine::MoveBy(kArrowHalf, {0, kArrowBob}), engine::MoveBy(kArrowHalf, {0, -kArrowBob})})));
}

// The holder has a fixed size and is pushed even when the layout cannot be loaded, so the list
// keeps one row per gain, blank in that case.
void addGain(engine::ListView* list, const std::string& now, const std::string& gain) {
    engine::Ref<engine::Layout> holder = engine::Layout::create({kRowWidth, kRowHeight});
    engine::Ref<engine::Layout> line = LoadUI(kGainLayout);
    if (!line) {
        engine::logError(kTag, "layout \"", kGainLayout, "\" is missing; the gain row is empty");
    } else {
        holder->addChild(line.get());
        if (engine::Node* bg = FindWidByTag(line.get(), kGainBg, kGainLayout)) bg->setOpacity(0);
        richText(FindWidByTag(line.get(), kGainNow, kGainLayout), run(g_rich_color.PaleGold, 20, now), "左对齐");
        richText(FindWidByTag(line.get(), kGainNext, kGainLayout), run(g_rich_color.Green, 20, gain), "左对齐");
        bob(FindWidByTag(line.get(), kGainArrow, kGainLayout));
    }
    list->pushBackCustomItem(holder.get());
}

// Rebuilds the whole list: a row for each attribute of the present star, then one for the flight
// cap. It needs a next star to compare with, which UpdateUI_Mounts_UpStar ensures by closing the
// panel at the top star.
void drawGains(const Mounts_Data& m) {
    auto* list = page().find<engine::ListView>(kGains);
    if (!list) return;
    list->removeAllItems();
    CMountsData& manager = MountsDataManage();
    const MountAttrList next = manager.getMountsNextStarAttr(m);
    for (const auto& [code, value] : m.upStarAttr) {
        // The row shows the present value and the difference: 120 now and 150 at the next star
        // give "120" and "30". The present star's attributes decide the rows, so a code found only
        // in next gets none.
        int64_t nextValue = 0;
        for (const auto& [c, v] : next) {
            if (c == code) nextValue = v;
        }
        auto name = AffixexToAttrTypeStr.find(code);
        addGain(list, (name == AffixexToAttrTypeStr.end() ? std::string() : name->second) + ":" + std::to_string(value),
                std::to_string(nextValue - value));
    }
    const int64_t cap = m.mountsFlyInfos->_AddMaxValue;
    const int64_t nextCap = manager.getMountsNextStarInfo(m)->_AddMaxValue;
    // Both caps are in hundredths of a percent: 250 now and 400 next show as "2.5%" and "1.5%".
    addGain(list, "飞升上限:" + mountsPercentText(cap), mountsPercentText(nextCap - cap));
}

// The box carries scale, place and tag whether or not a look is found for the id, so drawPictures
// can position and later remove it either way.
engine::Ref<engine::Node> picture(int64_t appearanceId, float x, float y, int tag) {
    engine::Ref<engine::Layout> box = engine::Layout::create();
    box->setScale(kPictureScale);
    box->setPosition(x, y);
    box->setTag(tag);
    if (engine::Ref<engine::Node> p = Effect_Get_ZhanQi(static_cast<int>(appearanceId))) box->addChild(p.get());
    return box;
}

void drawPictures(const Mounts_Data& m) {
    if (auto* hidden = page().find<engine::Node>(kHidden)) hidden->setVisible(false);
    auto* holder = page().find<engine::Node>(kPictures);
    if (!holder) return;
    // The pictures of the previous draw go first, found by their tags; without this each update
    // would stack another pair.
    holder->removeChildByTag(kNowTag);
    holder->removeChildByTag(kNextTag);
    // An earlier draw may have left the holder at 0, see the equal looks below.
    holder->setOpacity(255);
    const engine::Size size = holder->getContentSize();
    const float y = size.height / 2 + (m.rideid == kHighMount ? kHigherPicture : 0);
    const int64_t nowId = m.mountsFlyInfos->_RideExtID;
    const int64_t nextId = MountsDataManage().getMountsExteId(m.rideid, m.flylev + 1);
    // The two stand at a quarter and three quarters of the width: x 100 and 300 in a holder 400
    // wide.
    engine::Ref<engine::Node> now = picture(nowId, size.width / 4, y, kNowTag);
    engine::Ref<engine::Node> next = picture(nextId, size.width * 3 / 4, y, kNextTag);
    // When the next star keeps the same look, one picture is enough: the second is hidden and the
    // first moves to the middle, x 200 in a holder 400 wide.
    if (nowId == nextId) {
        holder->setOpacity(0);
        next->setVisible(false);
        now->setPositionX(size.width / 2);
    }
    holder->addChild(now.get(), 1);
    holder->addChild(next.get(), 1);
    if (auto* desc = page().find<engine::Node>(kDesc)) {
        richText(desc, run(g_rich_color.PaleGold, 18, m.mountsFlyInfos->desc), "居中");
    }
}

// The owned count turns red only when it is below the cost: 3 of 5 shows a red 3 before a green
// "/5", while 5 of 5 is green throughout.
void drawCount(const Mounts_Data& m) {
    const MountStarRow& star = *m.mountsFlyInfos;
    const int64_t have = Item_GetItemNumByModelID(star._CostItem);
    richText(page().find<engine::Node>(kCount),
             run(have < star._CostItemCount ? g_rich_color.Red : g_rich_color.Green, 20, std::to_string(have)) +
                 run(g_rich_color.Green, 20, "/" + std::to_string(star._CostItemCount)),
             "居中");
}

// Refuses locally at the top star or when material is short, in that order, so a full mount is
// told so even without material. The bag is counted at the tap, not taken from the drawn text. The
// panel changes nothing itself; the handler of reply 19-54 stores the new record and redraws.
void starUp() {
    const MountRecord& m = state().mount;
    if (!m) return;
    if (CMountsData::getMountsMaxStartLev(m->rideid) <= m->flylev) {
        pushMsg(kMsgRefused, "升星已满级");
    } else if (Item_GetItemNumByModelID(m->mountsFlyInfos->_CostItem) < m->mountsFlyInfos->_CostItemCount) {
        pushMsg(kMsgRefused, "材料不足");
    } else {
        g_sendMsgUpMountsStart(m->rideid);
    }
}

}  // namespace

engine::Node* UI_Mounts_UpStar(const MountRecord& mount) {
    if (page().isOpen() || !mount) return nullptr;
    engine::Node* root = page().open("the mount star panel does not open");
    if (!root) return nullptr;
    // The state must be filled before InitUI_Mounts_UpStar below, which returns at once on a null
    // record.
    state().mount = mount;
    state().topStar = CMountsData::getMountsMaxStartLev(mount->rideid);
    page().onTap(kClose, CloseUI_Mounts_UpStar);
    page().onTap(kStarUp, starUp);
    page().onTap(kSource, [] {
        if (state().mount) mountsWhereToGet(state().mount->rideid);
    });
    InitUI_Mounts_UpStar();
    return root;
}

// Draws the material's cell and name, which UpdateUI_Mounts_UpStar leaves alone, then hands over
// to it for the gains, pictures and count.
void InitUI_Mounts_UpStar() {
    const MountRecord& m = state().mount;
    if (!page().isOpen() || !m) return;
    const int64_t material = m->mountsFlyInfos->_CostItem;
    if (auto* holder = page().find<engine::Node>(kCell)) {
        // Removing the old cell by its tag lets this run again without piling up cells.
        holder->removeChildByTag(kCellTag);
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(material);
        cell->setScale(kCellScale);
        cell->setTag(kCellTag);
        holder->addChild(cell.get());
    }
    const Item_Base_Data* base = findItemBase(material);
    // An item without a row takes the colour of quality 0 and an empty name; a quality without a
    // colour of its own falls back to white.
    const std::string_view colour =
        g_rich_quality_color[base ? base->dwMaterialType : 0].value_or(g_rich_color.White);
    // Escaped so that characters of the name are not read as markup.
    richText(page().find<engine::Node>(kCellName), run(colour, 20, RichText_Escape(base ? base->szName : "")), "居中");
    UpdateUI_Mounts_UpStar();
}

void UpdateUI_Mounts_UpStar() {
    if (!page().isOpen() || !state().mount) return;
    // Records are replaced in the manager by replies, so the current one is fetched anew; if the
    // manager has none, the panel keeps drawing the one it holds.
    if (MountRecord current = MountsDataManage().getOneMountsData(state().mount->rideid)) state().mount = current;
    const Mounts_Data& m = *state().mount;
    // With a top star of 5, the update after reaching flylev 5 closes the panel instead of
    // drawing. Closing resets the state that holds the record behind m, so m must not be used
    // afterwards.
    if (m.flylev >= state().topStar) {
        CloseUI_Mounts_UpStar();
        return;
    }
    drawGains(m);
    drawPictures(m);
    drawCount(m);
}

void CloseUI_Mounts_UpStar() {
    if (!page().isOpen()) return;
    page().close();
    state() = StarState();
}

void SetVisibleUI_Mounts_UpStar(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Mounts_UpStar() { return page().visible(); }

// Relies on UpdateUI_Mounts_UpStar having run first, as the 19-54 handler does: that brings in the
// new record, and closes the panel if the star was the last, in which case no burst plays.
void g_MountsUpStarSuccessNew() {
    const MountRecord& m = state().mount;
    if (!page().isOpen() || !m || CMountsData::getMountsMaxStartLev(m->rideid) <= m->flylev) return;
    mountsStarBurst(page().find<engine::Node>(kPictures));
}

// Forgets the record and top star without touching the page; CloseUI_Mounts_UpStar is what closes
// it.
void resetMountsStar() { state() = StarState(); }

}  // namespace client
