// The mailbox: no mail no mailbox, the first opening asking for the list once and selecting
// the first mail, details kept across lists, the rows' titles and status lines, the goods of
// the shown mail, claiming one and all, and closing that trims the read mails.
#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "about_mail.pb.h"
#include "client/social/MailMain.h"
#include "engine/core/Clock.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// The helpers build the server's messages and pass them straight to the CallBack_ handlers, so a
// test sets the order in which lists, new mails and details arrive. Results are read from
// Mail_Data(), the widgets and the recorded requests.
class MailTest : public testsupport::FriendsFixture {
protected:
    static netData::stMailSummary summary(uint32_t id, bool read, bool goods, int64_t age = 60,
                                          const std::string& title = "标题") {
        return testsupport::mailSummary(id, read, goods, age, title);
    }
    static void newMail(const netData::stMailSummary& s) {
        netData::stMailGetNewMail m;
        *m.mutable_dwnewmail() = s;
        CallBack_8_4(m);
    }
    // With code 0 the mails given replace the stored list. The refusal tests pass an empty list
    // with another code.
    static void mailList(const std::vector<netData::stMailSummary>& mails, int code = 0) {
        netData::stMailQueryRet m;
        m.set_errorcode(code);
        for (const auto& s : mails) *m.add_mails() = s;
        CallBack_8_2(m);
    }
    // Each pair in goods is an item id and its count. An empty goods list stands for a mail whose
    // goods are gone or that had none.
    static void detail(uint32_t id, const std::vector<std::pair<int, int>>& goods, const std::string& notice = "正文") {
        netData::stMailQueryDetailRet m;
        m.mutable_maildetail()->set_dwmailid(id);
        m.mutable_maildetail()->set_sznotice(Return_ASC(notice));
        for (const auto& [item, count] : goods) {
            netData::stMailItem* i = m.mutable_maildetail()->add_stitems();
            i->set_dwitemid(item);
            i->set_dwitemnum(count);
        }
        CallBack_8_9(m);
    }
    static std::string text(int tag) {
        auto* t = dynamic_cast<engine::Text*>(widget(tag));
        return t ? t->getString() : std::string("<none>");
    }
    // Ids may repeat in the list, and this finds the first in list order. The pointer leads into
    // Mail_Data(), so look the mail up again after a callback that changes the list.
    static const Mail_Entry* mail(uint32_t id) {
        for (const Mail_Entry& m : Mail_Data())
            if (m.dwMailID == id) return &m;
        return nullptr;
    }
};

TEST_F(MailTest, TheFirstOpeningAsksForTheListOnceAndSelectsTheFirstMail) {
    EXPECT_EQ(UI_Mail_Main(), nullptr);
    EXPECT_EQ(shown(), std::vector<int>{54007});
    newMail(summary(11, false, true));
    newMail(summary(12, false, false));
    push(UI_Mail_Main());
    ASSERT_TRUE(GetVisibleUI_Mail_Main().has_value());
    // The mailbox is already visible, so asking for another answers null.
    EXPECT_EQ(UI_Mail_Main(), nullptr);
    EXPECT_EQ(sentCount(8, 1), 1u);
    EXPECT_EQ(text(kMailTitle), " ");
    // Selection does not come with the opening: the title is a single space until then. Thirteen
    // frames of 1/60 s, about 0.22 s, are enough for the first mail to be selected and its detail
    // requested.
    frames(13, 1.0f / 60);
    EXPECT_EQ(mailSelectedId(), 12u) << "the newest is first";
    ASSERT_EQ(sentOf<netData::stMailQueryDetail>(8, 3).size(), 1u);
    detail(12, {});
    frames(1);
    EXPECT_EQ(text(kMailTitle), "标题");
    // Mail 12 arrived unread; its detail is what marks it read.
    EXPECT_TRUE(mail(12)->boRead);
    mailList({summary(12, true, false), summary(11, false, true), summary(13, false, false)});
    EXPECT_TRUE(mail(12)->Detail.has_value()) << "a known detail is kept";
    EXPECT_FALSE(mail(13)->Detail.has_value());
    frames(1);
    EXPECT_EQ(text(kMailCount), "3/50");
    CloseUI_Mail_Main();
    push(UI_Mail_Main());
    EXPECT_EQ(sentCount(8, 1), 1u) << "8-1 once per run";
    EXPECT_EQ(sentCount(8, 36), 1u);
    EXPECT_EQ(mail(12), nullptr) << "read without goods: gone on close";
    // Both stay because they are unread; closing drops a mail when it is read and has no goods
    // left.
    EXPECT_TRUE(mail(11) && mail(13));
}

TEST_F(MailTest, NewMailsGoFirstAndAListTakesEachIdsDetailFromItsFirstMail) {
    mailList({summary(1, false, false), summary(2, false, true)});
    detail(1, {}, "旧的正文");
    detail(2, {{908001, 1}}, "附件");
    push(UI_Mail_Main());
    frames(1);
    // Mail 1 is already listed, and its new arrival is added without merging the two. From 1, 2
    // the order becomes 7, 1, 2, then 1, 7, 1, 2, then 8, 1, 7, 1, 2.
    for (uint32_t id : {7u, 1u, 8u}) newMail(summary(id, false, false));
    EXPECT_EQ(text(kMailCount), "2/50") << "drawn at the frame";
    frames(1);
    EXPECT_EQ(text(kMailCount), "5/50");
    std::vector<uint32_t> order;
    for (const Mail_Entry& m : Mail_Data()) order.push_back(m.dwMailID);
    EXPECT_EQ(order, (std::vector<uint32_t>{8, 1, 7, 1, 2})) << "newest first, the others in their place";
    // The first mail 1 is the new one, without a detail: a list takes its detail from it.
    mailList({summary(2, true, true), summary(1, true, false), summary(9, false, false)});
    EXPECT_FALSE(mail(1)->Detail.has_value());
    ASSERT_TRUE(mail(2)->Detail.has_value());
    // The list's summary of mail 2 has changed to read, yet the detail is carried over by id.
    EXPECT_EQ(mail(2)->Detail->szNotice, "附件");
    EXPECT_FALSE(mail(9)->Detail.has_value());
    frames(1);
    EXPECT_EQ(text(kMailCount), "3/50");
}

TEST_F(MailTest, RowsCutTheirTitlesAndCountTheDaysLeft) {
    // Ages are in seconds, and the expected times fit a life of 15 days, cut down to the largest
    // whole unit. An age of 1.5 days leaves 13.5, shown as 13 days; 14 days 21.5 hours leaves 2.5
    // hours, shown as 2; 20 days is past the end and stops at 0 seconds. Titles keep seven
    // characters, so the eighth brings the dots. A read mail without goods shows no time, as
    // closing removes it.
    const struct {
        bool read, goods;
        int64_t age;
        std::string title, shownTitle, status;
    } cases[] = {
        {false, false, 36 * 3600, "一二三四五六七八", "一二三四五六七...", "未读邮件 13天后自动删除"},
        {true, true, 14 * 86400 + 21 * 3600 + 1800, "一二三四五六七", "一二三四五六七", "已查看 2时后自动删除"},
        {true, false, 60, "短", "短", "已查看 关闭界面后自动删除"},
        {false, true, 20 * 86400, "过期", "过期", "未读邮件 0秒后自动删除"},
    };
    std::vector<netData::stMailSummary> list;
    uint32_t id = 20;
    for (const auto& c : cases) list.push_back(summary(++id, c.read, c.goods, c.age, c.title));
    mailList(list);
    push(UI_Mail_Main());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // UI_Mail_Item counts rows from 1, while the cases count from 0. The list keeps the order
        // sent, so row i + 1 belongs to case i.
        engine::Widget* row = UI_Mail_Item(i + 1, false);
        ASSERT_TRUE(row);
        EXPECT_EQ(dynamic_cast<engine::Text*>(FindWidByTagEx(row, kMailRowTitle))->getString(), cases[i].shownTitle);
        EXPECT_EQ(dynamic_cast<engine::Text*>(FindWidByTagEx(row, kMailRowStatus))->getString(), cases[i].status);
        EXPECT_EQ(FindWidByTagEx(row, kMailRowAccessory)->isVisible(), cases[i].goods);
        EXPECT_EQ(dynamic_cast<engine::ImageView*>(FindWidByTagEx(row, kMailRowIcon))->getFile(),
                  cases[i].read ? "res/UIEditor/zerarurezudare/mail/mail_05.png"
                                : "res/UIEditor/zerarurezudare/mail/mail_06.png");
    }
}

TEST_F(MailTest, TheShownMailsGoodsAreClaimedOneAndAll) {
    mailList({summary(31, false, true), summary(32, false, false)});
    push(UI_Mail_Main());
    // No frame has run since the opening, so no mail has been selected yet and the claim is
    // refused with a message.
    tap(widget(kMailClaim));
    EXPECT_EQ(shown(), std::vector<int>{54016}) << "nothing selected";
    // The arriving detail itself selects mail 31. Its goods include negative ids and the same item
    // three times, and the six stay separate entries.
    detail(31, {{908001, 2}, {-2, 500}, {-1, 9}, {908001, 1}, {-3, 1}, {908001, 7}});
    EXPECT_EQ(mailSelectedId(), 31u);
    frames(1);
    for (int i = 0; i < kMailSlotCount; ++i)
        EXPECT_TRUE(widget(kMailSlot1 + i)->getChildByTag(80190)) << "slot " << i + 1;
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(widget(kMailClaimCaption))->getFile(),
              "res/UIEditor/zerarurezudare/mail/mail_08.png");
    tap(widget(kMailClaim));
    const auto claims = sentOf<netData::stMailGetItem>(8, 7);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].dwmailid(), 31u);
    EXPECT_EQ(claims[0].dwitemid(), 0);
    // A detail without goods after the claim clears the accessory flag but leaves the stored goods
    // alone, so the mail can still show what it held. The claim caption changes its picture with
    // the flag.
    detail(31, {});
    frames(1);
    EXPECT_FALSE(mail(31)->boAccessory);
    EXPECT_EQ(mail(31)->Detail->Goods.size(), 6u) << "the goods listed stay";
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(widget(kMailClaimCaption))->getFile(),
              "res/UIEditor/zerarurezudare/mail/mail_08_2.png");

    netData::stCleanMailOk partly;
    // Code 4 shows a message and marks the mails read but keeps their accessory flags; code 0
    // clears the flags as well.
    partly.set_bterrorcode(4);
    newMail(summary(33, false, true));
    CallBack_8_29(partly);
    EXPECT_EQ(shown().back(), 54004);
    EXPECT_TRUE(mail(33)->boRead);
    EXPECT_TRUE(mail(33)->boAccessory);
    netData::stCleanMailOk done;
    done.set_bterrorcode(0);
    CallBack_8_29(done);
    EXPECT_FALSE(mail(33)->boAccessory);
    tap(widget(kMailClaimAll));
    EXPECT_EQ(sentCount(8, 23), 1u);
    tap(widget(kMailClose));
    EXPECT_FALSE(GetVisibleUI_Mail_Main().has_value());
    // Mail 32 was not opened, but the 8-29 answers marked it read too. With the flags of 31 and 33
    // cleared, closing trims all three.
    EXPECT_TRUE(Mail_Data().empty()) << "every mail read without goods";
    EXPECT_EQ(UI_Mail_Main(), nullptr);
}

TEST_F(MailTest, DetailsAndClaimsFindTheirMailsThroughListsNewMailsAndTrims) {
    // Id 1 appears twice, at places 0 and 2, so a lookup by id has to settle on one of them.
    mailList({summary(1, false, false), summary(2, true, true), summary(1, false, true), summary(3, true, false)});
    push(UI_Mail_Main());
    detail(1, {{908001, 1}});
    EXPECT_TRUE(Mail_Data()[0].Detail.has_value()) << "the first mail of the id";
    EXPECT_FALSE(Mail_Data()[2].Detail.has_value());
    newMail(summary(4, false, true));
    netData::stCleanMailOk done;
    done.set_bterrorcode(0);
    // Code 0 reaches the whole list: both mails with id 1 and mail 4, which came after the list.
    CallBack_8_29(done);
    for (const Mail_Entry& m : Mail_Data()) {
        EXPECT_TRUE(m.boRead) << m.dwMailID;
        EXPECT_FALSE(m.boAccessory) << m.dwMailID;
    }
    // Mail 2 has just lost its accessory flag; a detail with goods sets it again, and that is what
    // keeps the mail through the close below.
    detail(2, {{908001, 3}});
    newMail(summary(5, false, false));
    netData::stCleanMailOk partly;
    partly.set_bterrorcode(4);
    CallBack_8_29(partly);
    EXPECT_TRUE(mail(5)->boRead);
    EXPECT_TRUE(mail(2)->boAccessory) << "code 4 leaves the goods";
    CloseUI_Mail_Main();
    // Mails 5, 4, 3 and both 1s are now read without goods and are trimmed, which leaves 2.
    ASSERT_EQ(Mail_Data().size(), 1u);
    EXPECT_EQ(Mail_Data()[0].dwMailID, 2u);
    newMail(summary(1, false, false));
    detail(1, {}, "新的");
    EXPECT_EQ(Mail_Data()[0].Detail->szNotice, "新的") << "the new mail 1, not the one trimmed";
    CallBack_8_29(done);
    EXPECT_FALSE(mail(2)->boAccessory);
    // The mailbox is closed here, yet the detail of mail 1 still set the selected id.
    EXPECT_EQ(mailSelectedId(), 1u);
}

TEST_F(MailTest, ANoMailListClosesTheMailboxAndRefusalsChangeNothing) {
    mailList({summary(41, false, false)});
    push(UI_Mail_Main());
    // Code 3 shows a message and leaves the stored mails, while code 7 empties them and closes the
    // mailbox.
    mailList({}, 3);
    EXPECT_EQ(shown(), std::vector<int>{54003});
    EXPECT_EQ(Mail_Data().size(), 1u);
    detail(99, {{908001, 1}});
    EXPECT_EQ(Mail_Data().size(), 1u) << "a detail of no mail";
    mailList({}, 7);
    EXPECT_TRUE(Mail_Data().empty());
    EXPECT_FALSE(GetVisibleUI_Mail_Main().has_value());
    // The one message is still that of code 3.
    EXPECT_EQ(shown().size(), 1u) << "no message";
}

}  // namespace
