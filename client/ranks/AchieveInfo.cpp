/*
 * Keeps the list of achievement targets, with rows from the data table and progress from the
 * server. Achieve_RegisterMsg creates the shared AchieveInfoManage and binds messages 9-74 to
 * 9-76, whose handlers update the records and then refresh the view and the head's dot.
 * loadAchieveMsgModule must have run before that, because the handlers are looked up by name. A
 * claim only sends a request; the record changes when the server's answer arrives. Records are
 * found through an index of list positions, which has to be rebuilt whenever the list is sorted.
 */
#include "client/ranks/AchieveInfo.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/kit/Placeholders.h"
#include "client/kit/SysMsg.h"
#include "client/ranks/AchieveView.h"
#include "client/ranks/TitleInfo.h"
#include "engine/core/Log.h"

namespace client {

// Null until Achieve_RegisterMsg runs and again after resetAchieveInfo, so its users here test it
// first.
std::shared_ptr<CAchieveInfo> AchieveInfoManage;

namespace {

constexpr const char* kTag = "ranks";
constexpr const char* kRegistrar = "Achieve_RegisterMsg";

// The whole text must be one number: "12" gives 12, while "", "12a", " 12" and a value too large
// for 64 bits give nothing.
std::optional<int64_t> readNumber(std::string_view text) {
    int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
}

// A text field that the table may hold as a number.
std::string nameField(const DataRow& row, const char* field) {
    const std::optional<DataValue> value = row.value(field);
    if (!value) return {};
    if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    // A picture stored as the number 105 becomes "105", and so the icon path ends in 105.png.
    return std::to_string(row.integer(field));
}

Achieve_Data recordOf(const DataRow& row) {
    Achieve_Data a;
    a.subId = row.id;
    a.dwMainId = row.integer("dwMainId");
    a.Name = row.text("Name");
    a.Picture = nameField(row, "Picture");
    a.Conditions = row.text("Conditions");
    a.Treatment = row.integer("Treatment");
    const std::string reward = row.text("szReward");
    // "1001|5" is item 1001, five times. Both halves must parse: "1001", "1001|" and "1|2|3" all
    // lead to the warning, and neither field is set.
    const size_t bar = reward.find('|');
    const auto id = bar == std::string::npos ? std::nullopt : readNumber(std::string_view(reward).substr(0, bar));
    const auto count = bar == std::string::npos ? std::nullopt : readNumber(std::string_view(reward).substr(bar + 1));
    if (id && count) {
        a.rewardId = *id;
        a.rewardCount = *count;
    } else {
        engine::logWarn(kTag, "target ", row.id, " reward \"", reward, "\" is not an id|count; it shows no reward");
    }
    return a;
}

// Claimable targets come first, open ones next and everything else, such as those already claimed,
// last.
int stateRank(int state) { return state == Accomplish ? 0 : state == Incomplete ? 1 : 2; }

// The head's dot reads every target and title: it is drawn once a frame from the last state,
// with the titles' own redraw of it.
void headEffect() {
    markScreenChanged("titleHeadEffect", [] {
        // The hook is tested when the redraw runs, not when it is requested, so one set in between
        // is still used.
        if (titleHeadEffectHook()) titleHeadEffectHook()();
    });
}

// The id breaks ties, so the order is the same on each sort: target 7 when claimable comes before
// an open target 3, and open targets 3 and 5 stay in that order.
bool listOrder(const Achieve_Data& a, const Achieve_Data& b) {
    const int ra = stateRank(a.state), rb = stateRank(b.state);
    return ra != rb ? ra < rb : a.subId < b.subId;
}

}  // namespace

std::string achieveIconPath(const Achieve_Data& target) { return "res/img/icon/" + target.Picture + ".png"; }

std::string achieveCondition(const Achieve_Data& target) {
    // Only conditions with Treatment 1 have the current count filled in; the others are shown as
    // the table has them.
    if (target.Treatment != 1) return target.Conditions;
    return fillPlaceholders(target.Conditions, {std::to_string(target.curNum)});
}

std::optional<std::string> achieveRewardText(const Achieve_Data& target) {
    // An id without an item gives no text at all rather than a bare count.
    const Item_Base_Data* item = findItemBase(target.rewardId);
    if (!item) return std::nullopt;
    return item->szName + "*" + std::to_string(target.rewardCount);
}

CAchieveInfo::CAchieveInfo() {
    const DataTable* table = findDataTable(kAchieveTable);
    // Without the table the list stays empty, and each later lookup finds nothing.
    if (!table) return;
    achieveInfoList.reserve(table->rows.size());
    for (const auto& [id, row] : table->rows) achieveInfoList.push_back(recordOf(row));
    std::ranges::sort(achieveInfoList, {}, &Achieve_Data::subId);
    reindex();
}

// The index holds positions, not pointers, so it must be rebuilt after each sort.
void CAchieveInfo::reindex() {
    index_.clear();
    index_.reserve(achieveInfoList.size());
    for (size_t i = 0; i < achieveInfoList.size(); ++i) index_.emplace(achieveInfoList[i].subId, i);
}

// Sorting is put off until the list is asked for, since state changes alone do not move a record.
// A sort moves records between places, so a pointer from find() must not be kept across this call.
std::vector<Achieve_Data>& CAchieveInfo::getAchieveInfo() {
    // A list already in order keeps its places, and so its index.
    if (!std::ranges::is_sorted(achieveInfoList, listOrder)) {
        std::ranges::sort(achieveInfoList, listOrder);
        reindex();
    }
    return achieveInfoList;
}

Achieve_Data* CAchieveInfo::find(int64_t subId) {
    auto it = index_.find(subId);
    // getAchieveInfo hands out the list itself, so a caller could reorder it. Checking the id at
    // the indexed place makes an outdated index give null instead of another target's record.
    if (it == index_.end() || it->second >= achieveInfoList.size() || achieveInfoList[it->second].subId != subId)
        return nullptr;
    return &achieveInfoList[it->second];
}
// The cast is sound because the lookup changes nothing; the result is const again.
const Achieve_Data* CAchieveInfo::find(int64_t subId) const { return const_cast<CAchieveInfo*>(this)->find(subId); }

namespace {

// The target's count and state from the server; false for a state outside the known ones,
// which is kept as open.
bool takeTarget(Achieve_Data& a, const netData::stTarget& info) {
    // The count is taken even when the state is unknown.
    a.curNum = info.curnum();
    // The range test relies on the known states lying without gaps from Incomplete to BeReceived.
    const bool known = info.state() >= Incomplete && info.state() <= BeReceived;
    a.state = known ? info.state() : Incomplete;
    return known;
}

}  // namespace

void CAchieveInfo::synSingleData(const netData::stTarget& info) {
    Achieve_Data* a = find(info.subid());
    if (!a) {
        engine::logWarn(kTag, "target ", info.subid(), " has no row; ignored");
        return;
    }
    if (!takeTarget(*a, info)) {
        engine::logWarn(kTag, "target ", info.subid(), " state ", info.state(), " is unknown; kept as open");
    }
}

void CAchieveInfo::synDataList(const google::protobuf::RepeatedPtrField<netData::stTarget>& infos) {
    // A list's unknown targets and states are told in one line each, with the first of them:
    // a long list costs a line, not a line an entry.
    size_t unknown = 0, badStates = 0;
    const netData::stTarget* firstUnknown = nullptr;
    const netData::stTarget* firstBadState = nullptr;
    for (const netData::stTarget& info : infos) {
        Achieve_Data* a = find(info.subid());
        if (!a) {
            // The old value is tested, so the pointer stays on the first entry while the count
            // goes on.
            if (unknown++ == 0) firstUnknown = &info;
            continue;
        }
        // takeTarget must stand first in the condition: it does the update, and behind the && it
        // would be skipped for some entries.
        if (!takeTarget(*a, info) && badStates++ == 0) firstBadState = &info;
    }
    if (firstUnknown) {
        engine::logWarn(kTag, unknown, " targets have no row (the first ", firstUnknown->subid(), "); ignored");
    }
    if (firstBadState) {
        engine::logWarn(kTag, badStates, " targets have an unknown state (the first ", firstBadState->subid(),
                        " state ", firstBadState->state(), "); kept as open");
    }
}

void CAchieveInfo::synSingleDataById(int64_t subId) {
    if (Achieve_Data* a = find(subId)) {
        // Only the state changes; the count keeps its last value.
        a->state = BeReceived;
    } else {
        engine::logWarn(kTag, "claimed target ", subId, " has no row; ignored");
    }
}

std::optional<int64_t> CAchieveInfo::haveAccomplishAchieve() const {
    // The first match in the list's present order; nothing is sorted here.
    for (const Achieve_Data& a : achieveInfoList)
        if (a.state == Accomplish) return a.subId;
    return std::nullopt;
}

std::optional<int64_t> CAchieveInfo::haveAccomplishAchieveByGroup(int64_t group) const {
    for (const Achieve_Data& a : achieveInfoList)
        if (a.state == Accomplish && a.dwMainId == group) return a.subId;
    return std::nullopt;
}

void sendMsg_AchieveReceive(int64_t subId) {
    // The row is needed for the group id that goes into the request next to the target's own.
    const Achieve_Data* a = AchieveInfoManage ? AchieveInfoManage->find(subId) : nullptr;
    if (!a) {
        engine::logWarn(kTag, "claim of target ", subId, " without a row; nothing sent");
        return;
    }
    netData::stLNTargetAWard msg;
    msg.set_subid(static_cast<int32_t>(a->subId));
    msg.set_mainid(static_cast<int32_t>(a->dwMainId));
    // The record is left alone here; it becomes BeReceived only when 9-75 comes back without an
    // error.
    send_msg(make_cmd(9, 75), msg);
}

void CallBack_9_74(const netData::stAllTargetInfo& msg) {
    if (!AchieveInfoManage) return;
    AchieveInfoManage->synDataList(msg.infos());
    // Asking for the list also sorts it, which puts claimable targets first. The break keeps it to
    // one screen, even if several targets can be claimed.
    for (const Achieve_Data& a : AchieveInfoManage->getAchieveInfo()) {
        if (a.state != Accomplish) continue;
        PushUI(UI_AchieveAccomplish(a));
        break;
    }
    headEffect();
}

void CallBack_9_75(const netData::stLNTargetAWard& msg) {
    if (msg.errorret() != 0) {
        // A refused claim leaves the record as it was, and a code without a message id is passed
        // over silently.
        if (std::optional<int> id = sysMsgIdOfCode(kAchieveRefusedBase, msg.errorret())) pushMsg(*id);
        return;
    }
    if (AchieveInfoManage) AchieveInfoManage->synSingleDataById(msg.subid());
    UpdateUI_AchieveView();
    headEffect();
}

void CallBack_9_76(const netData::stUpdateTargetInfo& msg) {
    if (!AchieveInfoManage) return;
    AchieveInfoManage->synSingleData(msg.upinfo());
    // This screen is built from the message, not from the stored record.
    PushUI(UI_AchieveAccomplish(msg.upinfo()));
    // Marked for redraw, while the claim's answer above updates the view at once: updates often
    // come in groups, and the shared name lets them ask for one redraw.
    markScreenChanged("UpdateUI_AchieveView", UpdateUI_AchieveView);
    headEffect();
}

void Achieve_RegisterMsg() {
    // Each run starts a fresh list from the table, so progress received earlier is gone until the
    // server sends it again.
    AchieveInfoManage = std::make_shared<CAchieveInfo>();
    for (int b : {74, 75, 76}) {
        const std::string name = handlerName(make_cmd(9, b));
        bindMsg(9, b, findHandler(name), {name, std::string("B:") + kRegistrar});
    }
}

void declareAchieveFields() {
    using F = FieldType;
    // Picture is not declared here because the table may hold it as text or as a number; nameField
    // reads both.
    declareTableFields(kAchieveTable, {{"dwMainId", F::Integer},
                                       {"Name", F::Text},
                                       {"Conditions", F::Text},
                                       {"Treatment", F::Integer},
                                       {"szReward", F::Text}});
}

// Must come before the registrar runs, as Achieve_RegisterMsg finds its handlers under these
// names.
void loadAchieveMsgModule() {
    registerHandler("CallBack_9_74", CallBack_9_74);
    registerHandler("CallBack_9_75", CallBack_9_75);
    registerHandler("CallBack_9_76", CallBack_9_76);
    registerRegistrar(kRegistrar, Achieve_RegisterMsg);
}

void resetAchieveInfo() { AchieveInfoManage.reset(); }

}  // namespace client
