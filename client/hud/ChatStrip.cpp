/*
 * Feeds chat lines through a bounded queue into one reusable line node that scrolls up inside the
 * HUD's clip. Msg_Chat_In queues a line and startHudChatStrip loads the node if the clip exists.
 * From then on showNextLine fills the widgets and startRise's timer moves the node, which calls
 * showNextLine again when its turn is over. Queue, line on show and node handle live in one static
 * Strip shared by these steps. PHead_AcceptMission stands apart from the strip: it picks which
 * tracker effect an accepted quest plays and queues its toast.
 */
#include "client/hud/ChatStrip.h"

#include <deque>

#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/hud/HudCalls.h"
#include "client/hud/HudTags.h"
#include "client/kit/RichText.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestCalls.h"
#include "client/social/SocialCalls.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {

// Set when a quest with a category is accepted: 1 if it is the sole tracked quest, else the
// caller's tracker row, or -1 when none was given.
int64_t ChanSheng_TeXiao = -1;
// One-based position of the quest Find_ZhuXianMission found; 0 until one has been marked.
int64_t Zhu_TeXiaoIndex = 0;

namespace {

constexpr const char* kTag = "hud";
constexpr const char* kOrangeText = "</F0,20,255-173-0-255,noneF/>";
constexpr const char* kDefaultText = "</F0,20,246-208-162-255,noneF/>";
// The strip rises one pixel per this many seconds.
constexpr double kRiseSecondsPerPixel = 0.016;
constexpr float kHeadGap = 2;
constexpr float kLineExtra = 24;
constexpr float kHiddenY = -999;

// How one kind of chat line looks: orangeText picks the markup put before the message, vipMark
// whether drawChatSpeaker may show the VIP mark.
struct Channel {
    const char* label;
    engine::Color3B colour;
    bool orangeText;
    bool vipMark;
};

// The entries are function statics, so g_color is read on the first call and the returned pointers
// stay valid afterwards. Types 3, 6 and 9 share one entry; an unlisted type such as 4 gives null,
// which the caller must check.
const Channel* channelOf(int64_t type) {
    static const Channel kPrivate{"【私聊】", g_color.BightOrange, true, false};
    static const Channel kNearby{"【附近】", g_color.Blue, false, true};
    static const Channel kSystem{"【系统】", g_color.BightOrange, true, false};
    static const Channel kClan{"【家族】", g_color.Green, false, true};
    static const Channel kWorld{"【世界】", g_color.Purple, false, true};
    switch (type) {
        case 1: return &kPrivate;
        case 2: return &kNearby;
        case 3:
        case 6:
        case 9: return &kSystem;
        case 5: return &kClan;
        case 7: return &kWorld;
        default: return nullptr;
    }
}

// waiting does not include the line on show: showNextLine moves that one into onShow.
struct Strip {
    std::deque<Chat_Msg_Data> waiting;
    std::optional<Chat_Msg_Data> onShow;
    engine::NodeHandle node;
};

Strip& strip() {
    static Strip s;
    return s;
}

engine::Node* chatClip() {
    engine::Node* holder = hudWidget(hudtag::kChatHolder);
    return holder ? holder->getChildByTag(kHudChatClip) : nullptr;
}

void showNextLine();

// The line on show rises into view, holds, and gives way to the next once one waits.
void startRise(float height) {
    // Pixels still to rise and seconds still to hold. They are shared pointers so that the values
    // persist from one timer run to the next. A text 26 high has 26 + 24 = 50 pixels to go, which
    // takes 50 x 0.016 = 0.8 s.
    auto left = std::make_shared<double>(height + kLineExtra);
    auto hold = std::make_shared<double>(kChatHoldSeconds);
    const engine::NodeHandle handle = strip().node;
    Timer_Create(
        [handle, left, hold](double dt) {
            engine::Node* node = handle.get();
            // The node can go with the HUD while the timer runs; returning false ends the timer.
            if (!node) return false;
            if (*left > 0) {
                *left -= dt / kRiseSecondsPerPixel;
                // The last step usually overshoots, so the position is pinned to 0 instead of
                // passing it.
                node->setPositionY(*left > 0 ? static_cast<float>(-*left) : 0.0f);
                return true;
            }
            // The hold counts down only while another line waits. A line that has stood alone for
            // a minute still stays 1.5 s after the next one arrives.
            if (strip().waiting.empty()) return true;
            *hold -= dt;
            if (*hold > 0) return true;
            // Parked out of the clip until showNextLine gives it a new start position. That call
            // starts a timer of its own, so this one ends.
            node->setPositionY(kHiddenY);
            showNextLine();
            return false;
        },
        std::string("聊天栏滚动"));
}

void showNextLine() {
    Strip& s = strip();
    engine::Node* node = s.node.get();
    if (!node || s.waiting.empty()) return;
    // Copied before the pop, because the rest of the function reads the line by reference.
    s.onShow = s.waiting.front();
    s.waiting.pop_front();
    const Chat_Msg_Data& line = *s.onShow;
    auto* label = FindWidByTag<engine::Text>(node, kChatChannel, kChatLineLayout);
    auto* name = FindWidByTag<engine::Text>(node, kChatName, kChatLineLayout);
    engine::Node* vip = FindWidByTag(node, kChatVip, kChatLineLayout);
    engine::Node* text = FindWidByTag(node, kChatText, kChatLineLayout);
    engine::Node* head = FindWidByTag(node, kChatHead, kChatLineLayout);
    if (!label || !name || !vip || !text || !head) {
        engine::logError(kTag, "layout ", kChatLineLayout, " lacks a widget: the line is dropped");
        return;
    }
    const Channel* channel = channelOf(line.Type);
    if (channel) {
        label->setString(channel->label);
        label->setColor(channel->colour);
    }
    // Must follow the label's colouring, since the speaker is drawn with the colour read back from
    // the label.
    drawChatSpeaker(name, vip, line, channel && channel->vipMark, label->getColor());
    text->setPositionX(0);
    const std::string prefix = channel && channel->orangeText ? kOrangeText : kDefaultText;
    const std::optional<RichTextLayout> laid =
        MMR_EditRichText_Plus(text, prefix + line.szChatMsg, {}, 0, 0, kChatClipWidth);
    // Without a layout the height counts as 0, and the line rises by kLineExtra alone.
    const float height = laid ? laid->height : 0;
    // The text hangs from its container's top: lift it so that it stands on the holder.
    if (engine::Node* container = text->getChildByTag(kRichTextContainerTag)) {
        container->setPositionY(height);
    }
    head->setPositionY(height + kHeadGap);
    // The same distance that startRise counts down from, so the first timer step continues from
    // here without a jump.
    node->setPositionY(-(height + kLineExtra));
    startRise(height);
}

}  // namespace

// Can be called repeatedly: a holder that already has the clip gets it back instead of a second
// one.
engine::Node* makeHudChatClip(engine::Node* root) {
    engine::Node* holder = root ? FindWidByTagEx(root, hudtag::kChatHolder) : nullptr;
    if (!holder) return nullptr;
    if (engine::Node* clip = holder->getChildByTag(kHudChatClip)) return clip;
    engine::Ref<engine::Layout> clip = engine::Layout::create({kChatClipWidth, kChatClipHeight});
    // Hides the line while it stands below the window, before and during its rise.
    clip->setClippingEnabled(true);
    holder->addChild(clip.get(), 0, kHudChatClip);
    return clip.get();
}

void startHudChatStrip() {
    Strip& s = strip();
    // A living node means the strip is already running, and its timer will take the waiting lines
    // itself.
    if (s.node.alive() || s.waiting.empty()) return;
    engine::Node* clip = chatClip();
    // With no clip yet the lines stay queued until a later call finds one.
    if (!clip) return;
    engine::Ref<engine::Layout> node = LoadUI(kChatLineLayout);
    if (!node) {
        engine::logError(kTag, "layout ", kChatLineLayout, " is missing: no chat strip");
        return;
    }
    node->setAnchorPoint({0, 0});
    node->setPosition(0, 0);
    clip->addChild(node.get());
    s.node = engine::NodeHandle(node.get());
    showNextLine();
}

void Msg_Chat_In(const Chat_Msg_Data& line) {
    std::deque<Chat_Msg_Data>& waiting = strip().waiting;
    // The new line goes in first and the trimming takes from the front, so the 51st line pushes
    // out the oldest, not itself.
    waiting.push_back(line);
    while (waiting.size() > kChatStripMaxWaiting) waiting.pop_front();
    startHudChatStrip();
}

engine::Node* hudChatStripNode() { return strip().node.get(); }
size_t hudChatWaiting() { return strip().waiting.size(); }

// Without a category the accepted quest animates as the sole quest or through the main quest's
// row; with one, just the effect marker is set. For a main quest at index 2, Zhu_TeXiaoIndex
// becomes 3, rows[2] is flagged and MissionItem_Ani gets 3.
void PHead_AcceptMission(const std::string& name, std::optional<int64_t> offset,
                         std::optional<int64_t> category, std::optional<int64_t> trackerRow,
                         bool quiet) {
    const size_t tracked = getMissionTotal().size();
    int64_t toastCategory = 0;
    if (!category) {
        if (tracked == 1) {
            NewMission_Ani();
        } else if (const std::optional<size_t> main = Find_ZhuXianMission()) {
            Zhu_TeXiaoIndex = static_cast<int64_t>(*main) + 1;
            std::vector<Mission_Track_Data>& rows = getT_MissionItem();
            // The index comes from a different source than the rows, so it is checked against
            // their count before use.
            if (*main < rows.size()) rows[*main].PlayerAcceptAni = 1;
            MissionItem_Ani(getMissionItemNode(), *main + 1);
        }
    } else {
        ChanSheng_TeXiao = tracked == 1 ? 1 : trackerRow.value_or(-1);
        toastCategory = *category;
    }
    // Quiet suppresses the toast alone; the effects above have already been set off.
    if (quiet) return;
    // A missing category is kept as missing in Mission_category, while the category field falls
    // back to 0.
    getMissionAni().push_back({.category = toastCategory,
                               .MissionName = name,
                               .Offset_height = offset.value_or(0),
                               .Mission_category = category});
}

void resetChatStrip() {
    strip() = Strip{};
    ChanSheng_TeXiao = -1;
    Zhu_TeXiaoIndex = 0;
}

}  // namespace client
