/*
 * Shows a rules text as a list with a single row. The text passed at opening is written into a
 * one-row table, and the list is then filled through the row callbacks, which draw from that
 * table. Closing clears the list and the row module before the page itself.
 */
#include "client/copies/NewMultiplyInfo.h"

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"

namespace client {
namespace {

constexpr const char* kRowLayout = "道湖争锋19";
constexpr int kRowText = 1901;
constexpr float kTextWidth = 517;

ScreenSlot& page() {
    static ScreenSlot slot(kNewMultiplyInfoLayout, {.logTag = "copies", .tap = {.enableTouch = true}});
    return slot;
}

// Holds one row from first use, and nothing here empties it, so front() is valid even before a
// text is set.
std::vector<NewMultiplyRuleRow>& table() {
    static std::vector<NewMultiplyRuleRow> rows(1);
    return rows;
}

void drawRow(engine::Widget* row, int index) {
    // index counts from 1, so row 1 reads element 0; with the single row, other indexes draw
    // nothing.
    if (!row || index < 1 || index > static_cast<int>(table().size())) return;
    if (engine::Node* text = FindWidByTagEx(row, kRowText)) {
        MMR_EditRichText_Plus(text, table()[static_cast<size_t>(index - 1)].myrank, "左对齐", std::nullopt,
                              std::nullopt, kTextWidth);
    }
}

ListItemModule& rows() {
    static ListItemModule module(kRowLayout, drawRow);
    return module;
}

}  // namespace

const std::vector<NewMultiplyRuleRow>& newMultiplyRuleTable() { return table(); }

engine::Node* UI_NewMultiply_Info(const std::string& text) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("no rules popup");
    if (!root) return nullptr;
    page().onTap(kNewMultiplyInfoClose, CloseUI_NewMultiply_Info);
    InitUI_NewMultiply_Info(text);
    return root;
}

void InitUI_NewMultiply_Info(const std::string& text) {
    if (!page().isOpen()) return;
    // Stored before the list is filled, because drawRow takes its text from the table and not from
    // the list data.
    table().front().myrank = text;
    if (auto* list = page().find<engine::Widget>(kNewMultiplyInfoText)) {
        MMR_ListView_Plus(list, ListView_NewMultiply_RuleItem, 1, ListData(table()));
    }
}

void CloseUI_NewMultiply_Info() {
    if (!page().isOpen()) return;
    // Comes after the open check, so closing a popup that is not open makes no sound.
    playEffect(kButtonSound);
    // The list is looked up through the page, so it has to be cleared while the page is still
    // open.
    if (auto* list = page().find<engine::Widget>(kNewMultiplyInfoText)) Cls_MMR_ListView(list);
    rows().close();
    page().close();
}

void UpdateUI_NewMultiply_Info() {}
void SetVisibleUI_NewMultiply_Info(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_NewMultiply_Info() { return page().visible(); }
engine::Node* getNewMultiplyInfoNode() { return page().root(); }

ListView_ItemFUNs ListView_NewMultiply_RuleItem() {
    return {.CreateFUN = UI_NewMultiply_RuleItem,
            .CloseFUN = CloseUI_NewMultiply_RuleItem,
            .SetDataFUN = SetDataUI_NewMultiply_RuleItem,
            .UpdateFun = UpdateUI_NewMultiply_RuleItem};
}

engine::Widget* UI_NewMultiply_RuleItem(int index, bool circular) { return rows().create(index, circular); }
void CloseUI_NewMultiply_RuleItem() { rows().close(); }
void SetDataUI_NewMultiply_RuleItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                    std::optional<float> spacing) {
    rows().setData(data, mode, perRow, spacing);
}
bool UpdateUI_NewMultiply_RuleItem(int index) { return rows().update(index); }
void InitUI_NewMultiply_RuleItem(int index) {
    // Redraws a row the module already holds; an index without a cached row is skipped.
    if (engine::Widget* row = rows().cachedRow(index)) drawRow(row, index);
}

// Puts back one blank row and not an empty vector, since the next opening writes to front().
void resetNewMultiplyInfo() { table() = std::vector<NewMultiplyRuleRow>(1); }

}  // namespace client
