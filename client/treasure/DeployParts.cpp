/*
 * Builds the small pieces that the formation screens put together: rich text runs, images, image
 * paths and filled messages. Nothing is remembered between calls. The node helpers accept a null
 * node and do nothing, so the result of a widget lookup can be passed straight in. Images are
 * tracked by child name alone, so a caller must use the same name to replace or remove one.
 */
#include "client/treasure/DeployParts.h"

#include "client/kit/RichText.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/treasure/DeployLayout.h"

namespace client {

SlotOptions deploySlotOptions(const char* layout) {
    return {.logTag = "treasure",
            .missing = SlotMissingLine::layoutHasNo(layout, "widget"),
            .tap = {.enableTouch = true}};
}

// The pointers lead into the manager's own list, so changes made through them reach the real
// records. They hold only while that list keeps its records in place.
std::vector<Deploy_Data*> deployLiveRecords() {
    std::vector<Deploy_Data*> out;
    if (!DeployInfoManage) return out;
    for (Deploy_Data& record : DeployInfoManage->getAllDeployList()) out.push_back(&record);
    return out;
}

std::string deployBadgeImage(int64_t level) {
    const std::string dir = "res/UIEditor/zerarurezudare/beibao/";
    if (level == 1) return dir + "qh_02.png";
    if (level >= 2 && level <= 10) return dir + "qh_02_" + std::to_string(level) + ".png";
    return {};
}

std::string deployFieldText(const DataRow& row, const std::string& field) {
    const std::string text = row.text(field);
    // A field stored as a number reads as empty text, so it is read again as an integer: 12
    // becomes "12". An absent field returns here as "".
    if (!text.empty() || !row.has(field)) return text;
    return std::to_string(row.integer(field));
}

std::string deployRun(std::string_view colour, const std::string& text, int size) {
    return "</F1," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" +
           RichText_Escape(text);
}

void deployRich(engine::Node* label, const std::string& text, const std::string& align,
                float wrapWidth) {
    if (!label) return;
    // The label's height is the starting y because y grows upward, which puts the first line at
    // the top edge.
    MMR_EditRichText_Plus(label, text, align, 0, label->getContentSize().height, wrapWidth);
}

// Looks again after each removal until none is left, so several children of the same name all go.
void deployRemoveChild(engine::Node* parent, const std::string& name) {
    if (!parent) return;
    while (engine::Node* old = parent->getChildByName(name)) old->removeFromParent();
}

engine::ImageView* deployImageIn(engine::Node* holder, const std::string& path,
                                 const std::string& name) {
    if (!holder) return nullptr;
    deployRemoveChild(holder, name);
    engine::Ref<engine::ImageView> image = engine::ImageView::create(path);
    image->setName(name);
    image->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = holder->getContentSize();
    image->setPosition(size.width / 2, size.height / 2);
    holder->addChild(image.get());
    // The holder owns the image from here on, so the pointer is good until the image is removed or
    // replaced.
    return image.get();
}

engine::ImageView* deployImageOver(engine::Node* widget, const std::string& path,
                                   const std::string& name) {
    engine::Node* parent = widget ? widget->getParent() : nullptr;
    if (!parent) return nullptr;
    // The widget is hidden and not removed, because the next call reads its parent, position,
    // anchor and Z order again.
    widget->setVisible(false);
    deployRemoveChild(parent, name);
    engine::Ref<engine::ImageView> image = engine::ImageView::create(path);
    image->setName(name);
    image->setAnchorPoint(widget->getAnchorPoint());
    image->setPosition(widget->getPosition());
    image->setLocalZOrder(widget->getLocalZOrder());
    parent->addChild(image.get());
    return image.get();
}

void deployOpeningSound(ScreenSlot& page) {
    // The timer keeps a pointer to the slot, so the slot itself must outlive the delay.
    ScreenSlot* slot = &page;
    page.timer(
        [slot] {
            if (slot->isOpen()) playEffect(kInterfaceSound);
        },
        0.3, 0, "延时播放音效");
}

void deployMsgWith(int id, const std::vector<std::string>& values) {
    const SysMsgRow* row = findSysMsgRow(id);
    // An id without a row is still pushed, with an empty text to fill.
    pushMsg(id, fillPlaceholders(row ? row->CONTENT : "", values));
}

std::string deploySkillIcon(const DataRow& skill, const std::string& field) {
    return "res/img/skill_icon/" + deployFieldText(skill, field) + ".png";
}

}  // namespace client
