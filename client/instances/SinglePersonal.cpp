/*
 * Looks up table rows, builds rich text and item cells, and pushes refusal messages for the
 * personal instance screens. The functions keep no state of their own: table rows and the main
 * player's record are read afresh on each call. The VIP helpers start from personalVipLevel(), and
 * the sweep refusal takes its numbers from sweepGate(), which also supplies what met() compares.
 */
#include "client/instances/SinglePersonal.h"

#include <charconv>
#include <cmath>

#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/instances/InstanceData.h"
#include "client/instances/SingleFuBen.h"
#include "client/kit/Placeholders.h"
#include "client/kit/SysMsg.h"
#include "client/items/ItemIcons.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kGlobalTable = "mydb_Global_tbl";
constexpr int64_t kGateRow = 1;
// putItemCell finds its earlier icon by this tag alone, so a holder's other children must not use
// it.
constexpr int kIconTag = 1;

}  // namespace

const DataRow* personalRow(int64_t id) {
    // An id outside the personal range gives null even when the table has such a row.
    if (id < kFirstPersonalRow || id > kLastPersonalRow) return nullptr;
    const DataTable* table = findDataTable(kInstanceTable);
    return table ? table->row(id) : nullptr;
}

std::string personalRun(int font, int size, std::string_view rgba, const std::string& text) {
    const std::string f = font == 1 ? "1" : "0" + std::to_string(font);
    return "</F" + f + "," + std::to_string(size) + "," + std::string(rgba) + ",noneF/>" + text;
}

void putItemCell(engine::Node* holder, int64_t templateId, std::optional<int64_t> count, float scale) {
    if (!holder) return;
    holder->removeChildByTag(kIconTag);
    // The old icon is already gone here, so passing 0 is the way to empty a cell.
    if (templateId <= 0) return;
    engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(templateId, false, count);
    if (!icon) return;
    icon->setTag(kIconTag);
    icon->setScale(scale);
    const engine::Size box = holder->getContentSize();
    icon->setPosition(box.width / 2, box.height / 2);
    holder->addChild(icon.get());
}

void turnWithScreen(ScreenSlot& screen, engine::Node* node, double degreesPerSecond, const std::string& comment) {
    if (!node) return;
    // The light turns about its middle, where it was drawn.
    ChangeAnchor(node, 0.5f, 0.5f);
    // The timer may outlive the node, so it keeps a handle and looks the node up each frame
    // instead of holding a raw pointer.
    const engine::NodeHandle handle(node);
    screen.timer(
        [handle, degreesPerSecond](double dt) {
            engine::Node* n = handle.get();
            if (!n) return false;
            // The remainder keeps the angle from growing without end: 350 plus 18 becomes 8.
            n->setRotation(static_cast<float>(std::fmod(n->getRotation() + degreesPerSecond * dt, 360)));
            return true;
        },
        comment);
}

int64_t dropTemplate(const std::string& entry) {
    int64_t id = 0;
    const auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
    // The number must fill the entry: "12a" stops early, and an empty or overflowing entry sets an
    // error. Each returns 0, which putItemCell shows as no cell.
    if (ec != std::errc() || end != entry.data() + entry.size()) {
        engine::logWarn("instances", "a drop list entry \"", entry, "\" is no item id");
        return 0;
    }
    return id;
}

// Either condition is enough: with a gate of VIP 3 or level 50, a VIP 0 player at level 50 passes.
bool SweepGate::met() const { return personalVipLevel() >= vip || mainRoleLevel() >= level; }

SweepGate sweepGate() {
    const DataTable* table = findDataTable(kGlobalTable);
    const DataRow* row = table ? table->row(kGateRow) : nullptr;
    if (!row) return {};
    return {row->integer("NeedViplevel"), row->integer("Needlevel")};
}

void pushSweepGateRefusal() {
    const SweepGate gate = sweepGate();
    pushMsgFilled(kSweepGateShort, {std::to_string(gate.vip), std::to_string(gate.level)});
}

void pushModeLevelRefusal(int64_t row) {
    pushMsg(kModeLevelShort, instanceText(row, "InsName") + "需要" +
                                 std::to_string(instanceInteger(row, "LimitLevel")) + "级开启");
}

void pushMsgFilled(int id, const std::vector<std::string>& values) {
    const SysMsgRow* row = findSysMsgRow(id);
    if (!row) {
        pushMsg(id);
        return;
    }
    pushMsg(id, fillPlaceholders(row->CONTENT, values));
}

int64_t personalVipLevel() {
    const Actor_Data* me = Player_GetPlayers();
    return me ? me->viplvl : 0;
}

int64_t personalVipValue(const char* field) {
    const DataTable* table = findDataTable(kVipTable);
    const DataRow* row = table ? table->row(personalVipLevel()) : nullptr;
    return row ? row->integer(field) : 0;
}

bool hasHigherVip() {
    const DataTable* table = findDataTable(kVipTable);
    // Looks for the very next id, so a gap in the table counts as no higher level.
    return table && table->row(personalVipLevel() + 1);
}

// Milliseconds below a full second are dropped: 3661000 becomes 3661 seconds, split into 1, 1 and
// 1, while 999 gives an empty string.
std::string timeLimitText(int64_t milliseconds) {
    const int64_t seconds = milliseconds / 1000;
    const int64_t h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    std::string out;
    if (h != 0) out += std::to_string(h) + "小时";
    if (m != 0) out += std::to_string(m) + "分钟";
    if (s != 0) out += std::to_string(s) + "秒";
    return out;
}

}  // namespace client
