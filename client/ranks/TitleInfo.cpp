/*
 * Keeps the title model and derives a title's power and picture. The constructor turns each table
 * row into a record, and server messages later change only the player's state in those records.
 * Lookups by id use a binary search, so code that shares the list must keep it sorted by id. Power
 * and picture are read straight from the table and need no model. Without the table the list is
 * empty and the queries find nothing.
 */
#include "client/ranks/TitleInfo.h"

#include <algorithm>
#include <string>

#include "about_logic_5.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/ResourceNames.h"
#include "client/frame/DataTables.h"
#include "client/frame/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"

namespace client {

std::shared_ptr<CTitleInfo> TitleInfoManage;

namespace {

constexpr const char* kTag = "ranks";
constexpr const char* kPictureFolder = "res/img/title/";
constexpr const char* kEffectFolder = "Effect_Action/";
constexpr double kEndless = -1;

// A name field that the table may hold as a text or as a number; empty when absent or 0.
std::string nameField(const DataRow& row, const char* field) {
    const std::optional<DataValue> value = row.value(field);
    if (!value) return {};
    // Both forms of zero mean no name: the text "0" and the number 0 give an empty string, while
    // the number 12 gives "12".
    if (const auto* text = std::get_if<std::string>(&*value)) return *text == "0" ? "" : *text;
    const int64_t number = row.integer(field);
    return number == 0 ? "" : std::to_string(number);
}

const DataRow* titleRow(int64_t titleId) {
    const DataTable* table = findDataTable(kTitleTable);
    return table ? table->row(titleId) : nullptr;
}

Title_Data recordOf(const DataRow& row) {
    Title_Data t;
    t.titleId = row.id;
    t.LabelType = row.integer("LabelType");
    t.Word = row.text("Word");
    t.Quality = row.integer("Quality");
    t.Picture = nameField(row, "Picture");
    t.Effects = nameField(row, "Effects");
    t.nDC = row.number("nDC");
    t.nDef = row.number("nDef");
    t.nHP = row.number("nHP");
    t.nNicetyRate = row.number("nNicetyRate");
    t.nJuckRate = row.number("nJuckRate");
    t.bigHitRate = row.number("bigHitRate");
    t.RenXingRate = row.number("RenXingRate");
    t.ConditionsWords = row.text("ConditionsWords");
    t.Treatment = row.integer("Treatment");
    t.nTitleTime = row.integer("nTitleTime");
    return t;
}

bool knownState(int state) { return state >= ETS_NONE && state <= ETS_GOT; }

}  // namespace

CTitleInfo::CTitleInfo() {
    if (const DataTable* table = findDataTable(kTitleTable)) {
        titleInfoList.reserve(table->rows.size());
        for (const auto& [id, row] : table->rows) titleInfoList.push_back(recordOf(row));
    }
    // find() relies on this order, and so do the two state queries, which return the first match
    // as the lowest id.
    std::ranges::sort(titleInfoList, {}, &Title_Data::titleId);
}

Title_Data* CTitleInfo::find(int64_t titleId) {
    auto it = std::ranges::lower_bound(titleInfoList, titleId, {}, &Title_Data::titleId);
    // lower_bound stops at the first id that is not smaller. With ids 3, 5 and 9, a search for 4
    // lands on 5, so the id is compared before the record is returned. The pointer stays valid
    // only while the list is not resized or reordered.
    return it != titleInfoList.end() && it->titleId == titleId ? &*it : nullptr;
}

const Title_Data* CTitleInfo::find(int64_t titleId) const {
    // The cast is sound because the other overload only searches and changes nothing.
    return const_cast<CTitleInfo*>(this)->find(titleId);
}

std::optional<int64_t> CTitleInfo::getCanGetTitle() const {
    for (const Title_Data& t : titleInfoList)
        if (t.emState == ETS_CANGET) return t.titleId;
    return std::nullopt;
}

std::optional<int64_t> CTitleInfo::getActiviedTitle() const {
    for (const Title_Data& t : titleInfoList)
        if (t.emState == ETS_GOT) return t.titleId;
    return std::nullopt;
}

void CTitleInfo::updateTitleUseState(int64_t titleId, bool used) {
    if (Title_Data* t = find(titleId)) t->bUsed = used;
}

void CTitleInfo::updateTitleActiveState(int64_t titleId, int state) {
    if (Title_Data* t = find(titleId)) t->emState = state;
}

void CTitleInfo::updateTitleInfo(const std::vector<const netData::stPlayerTitle*>& list) {
    // Read once, so that all entries of one message count from the same second.
    const int64_t now = TimeManager.GetServerTimeSeconds();
    for (const netData::stPlayerTitle* e : list) {
        Title_Data* t = find(e->nplayertitleid());
        if (!t) {
            engine::logDebug(kTag, "title ", e->nplayertitleid(), " has no row; its state is skipped");
            continue;
        }
        // Checked before the first write, so a skipped entry leaves its record wholly unchanged.
        if (!knownState(e->emstate())) {
            engine::logWarn(kTag, "title ", t->titleId, ": unknown state ", e->emstate(), "; skipped");
            continue;
        }
        t->bUsed = e->boused() != 0;
        // The message carries seconds left and the model keeps the end time: 3600 left at server
        // second 1000000 is stored as 1003600. The value is widened to 64 bits before the
        // addition.
        t->nPlayerTitleTime = int64_t{e->nplayertitletime()} + now;
        t->nVal = e->nval();
        t->emState = e->emstate();
        t->nPlayerTitleGotTime = e->nplayertitlegottime();
    }
}

int64_t CTitleInfo::titlePower(int64_t titleId) {
    const DataRow* row = titleRow(titleId);
    if (!row) return 0;
    // With an attack of 10 and all else 0 the sum is 18.5, which rounds up to 19.
    return titlePowerOf(row->number("nDC"), row->number("nDef"), row->number("nHP"),
                        row->number("nNicetyRate"), row->number("nJuckRate"),
                        row->number("bigHitRate"), row->number("RenXingRate"));
}

engine::Ref<engine::Node> CTitleInfo::titlePicture(std::optional<int64_t> titleId, const ActorKey& tag) {
    const DataRow* row = titleId ? titleRow(*titleId) : nullptr;
    if (!row) return nullptr;
    // An animation takes precedence over a picture. Once a row names one, a refused name ends the
    // call without trying the picture.
    if (const std::string effect = nameField(*row, "Effects"); !effect.empty()) {
        const std::string name = kEffectFolder + effect;
        if (!safeResourceName(name, "title animation")) return nullptr;
        return loadAnimation_Plus(name, 0.5, 0.5, kEndless, {}, tag);
    }
    const std::string picture = nameField(*row, "Picture");
    if (picture.empty()) return nullptr;
    const std::string path = kPictureFolder + picture + ".png";
    // The path is built from table text, so it is checked before it reaches the sprite loader.
    if (!safeResourceName(path, "title picture")) return nullptr;
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create(path);
    if (!sprite) {
        engine::logWarn(kTag, "title ", *titleId, ": no picture ", path);
        return nullptr;
    }
    sprite->setAnchorPoint({0.5f, 0.5f});
    return sprite;
}

std::function<void()>& titleHeadEffectHook() {
    // A function static exists from the first call on, whatever the order in which other statics
    // are set up. It is returned by reference so that the installer can assign to it, and it is
    // empty until then.
    static std::function<void()> hook;
    return hook;
}

}  // namespace client
