#include "client/ranks/TitleInfo.h"

#include <string>

#include "client/effects/Animation.h"
#include "client/effects/ResourceNames.h"
#include "client/frame/DataTables.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"

namespace client {
namespace {

constexpr const char* kTag = "ranks";
constexpr const char* kTitleTable = "mydb_TitleManager_tbl";
constexpr const char* kPictureFolder = "res/img/title/";
constexpr const char* kEffectFolder = "Effect_Action/";
constexpr double kEndless = -1;

// A name field that the table may hold as a text or as a number; empty when absent or 0.
std::string nameField(const DataRow& row, const char* field) {
    const std::optional<DataValue> value = row.value(field);
    if (!value) return {};
    if (const auto* text = std::get_if<std::string>(&*value)) return *text == "0" ? "" : *text;
    const int64_t number = row.integer(field);
    return number == 0 ? "" : std::to_string(number);
}

}  // namespace

engine::Ref<engine::Node> TitleInfoManage::titlePicture(int64_t titleId,
                                                        const ActorKey& ownerKey) const {
    const DataTable* table = findDataTable(kTitleTable);
    const DataRow* row = table ? table->row(titleId) : nullptr;
    if (!row) return nullptr;
    if (const std::string effect = nameField(*row, "Effects"); !effect.empty()) {
        const std::string name = kEffectFolder + effect;
        if (!safeResourceName(name, "title animation")) return nullptr;
        return loadAnimation_Plus_s(name, 0.5, 0.5, kEndless, {}, ownerKey);
    }
    const std::string picture = nameField(*row, "Picture");
    if (picture.empty()) return nullptr;
    const std::string path = kPictureFolder + picture + ".png";
    if (!safeResourceName(path, "title picture")) return nullptr;
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create(path);
    if (!sprite) {
        engine::logWarn(kTag, "title ", titleId, ": no picture ", path);
        return nullptr;
    }
    sprite->setAnchorPoint({0.5f, 0.5f});
    return sprite;
}

TitleInfoManage& titleInfoManage() {
    static TitleInfoManage manager;
    return manager;
}

}  // namespace client
