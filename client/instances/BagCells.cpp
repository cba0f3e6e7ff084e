/*
 * Builds one reward cell from the bag layout, puts the item's icon in its frame and appends the
 * cell to a list.
 */
#include "client/instances/BagCells.h"

#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemIcons.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {

engine::Ref<engine::Layout> addBagCell(engine::ListView* list, int64_t templateId, std::optional<int64_t> count,
                                       float widen) {
    if (!list) return nullptr;
    engine::Ref<engine::Layout> cell = LoadUI(kBagCellLayout);
    if (!cell) {
        engine::logWarn("instances", "layout ", kBagCellLayout, " is missing: no reward cell");
        return nullptr;
    }
    engine::Node* frame = cell->getChildren().empty() ? cell.get() : cell->getChildren().front().get();
    engine::Size size = frame->getContentSize();
    // Only the outer cell grows; the frame keeps its size, so the extra width becomes a gap before
    // the next cell.
    size.width += widen;
    cell->setContentSize(size);
    if (templateId > 0) {
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(templateId, false, count)) frame->addChild(icon.get());
    }
    // A cell without an icon is appended too and keeps its place.
    list->pushBackCustomItem(cell.get());
    return cell;
}

}  // namespace client
