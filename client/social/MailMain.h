// The mailbox ("邮件01"): the player's mails for the run in the server's order (new mails
// first), the selected mail's body and goods, claiming one mail's or every mail's goods, read
// mails leaving on close, and the tracker's mail mark kept in step.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "about_mail.pb.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

constexpr const char* kMailLayout = "邮件01";
constexpr int kMailList = 80101, kMailBar = 80102, kMailCount = 80103, kMailTitle = 80104, kMailNotice = 80105,
              kMailSlot1 = 80106, kMailClaim = 80111, kMailClaimCaption = 80112, kMailClaimAll = 80113,
              kMailClose = 80114;
constexpr int kMailSlotCount = 5;
constexpr const char* kMailRowLayout = "邮件02";
constexpr int kMailRowButton = 80201, kMailRowIcon = 80202, kMailRowTitle = 80203, kMailRowAccessory = 80204,
              kMailRowStatus = 80205;

struct Mail_Good {
    int64_t dwItemId = 0;
    int64_t dwItemNum = 0;
};
struct Mail_Detail {
    std::string szReceiverName;
    std::string szNotice;
    std::string szMailType;
    std::vector<Mail_Good> Goods;
};
struct Mail_Entry {
    uint32_t dwMailID = 0;
    std::string szSenderName;
    std::string szTitle;
    bool boRead = false;
    bool boAccessory = false;
    uint32_t tSendTime = 0;
    std::optional<Mail_Detail> Detail;
};
// Newest first.
const std::deque<Mail_Entry>& Mail_Data();
std::optional<uint32_t> mailSelectedId();

// Opens the mailbox; nothing while open, and 54007 with nothing when there is no mail.
engine::Node* UI_Mail_Main();
void InitUI_Mail_Main();
void UpdateUI_Mail_Main();
void CloseUI_Mail_Main();
void SetVisibleUI_Mail_Main(bool visible);
std::optional<bool> GetVisibleUI_Mail_Main();
// Selects a mail (the first with selectFirst) and shows it; false with no mail.
bool Update_OneMailUI_Mail_Main(std::optional<uint32_t> mailId, bool selectFirst = false);

ListView_ItemFUNs ListView_Mail_Item();
engine::Widget* UI_Mail_Item(int index, bool wrap);
void InitUI_Mail_Item(int index);
void CloseUI_Mail_Item();
void SetDataUI_Mail_Item(const ListData& data, std::optional<int> direction, std::optional<int> perRow,
                         std::optional<float> spacing);
bool UpdateUI_Mail_Item(int index);
// The status line of a mail as its row shows it.
std::string mailStatusLine(const Mail_Entry& mail);

void CallBack_8_2(const netData::stMailQueryRet& ret);
void CallBack_8_4(const netData::stMailGetNewMail& mail);
void CallBack_8_9(const netData::stMailQueryDetailRet& ret);
void CallBack_8_12(const netData::stMailGetItemRet& ret);
void CallBack_8_29(const netData::stCleanMailOk& ret);

void loadMailModule();
void resetMail();

}  // namespace client
