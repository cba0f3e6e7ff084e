// The wing card of the wing list, CWingCell1: the face "翅膀界面05" with the wing's picture,
// lock, worn mark, stars and two buttons, and the card back shown while the list flips in. A
// raised card lifts its face with an elastic ease and wears the selection frame.
#include "client/effects/Animation.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetCalls.h"
#include "client/pets/WingCommon.h"
#include "client/pets/WingScreens.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "wings";
constexpr const char* kFaceLayout = "翅膀界面05";
constexpr float kWidth = 140, kHeight = 199;
constexpr int kIcon = 3459, kLock = 27377, kCheck = 38625, kEmploy = 16224, kBg = 7188, kOnBattle = 63230;
// The order matters: setWingInfo takes the index in this array as the star's slot, so the big
// stars fill the first tags and the small ones follow.
constexpr int kStars[] = {47844, 5831, 27230, 25827, 15407, 39001, 62539};
constexpr int kBigStarMax = 5;
constexpr const char* kBigStar = "res/UIEditor/zerarurezudare/Pet/cw_02_3.png";
constexpr const char* kSmallStar = "res/UIEditor/zerarurezudare/Pet/cw_02.png";
constexpr const char* kBack = "res/UIEditor/zerarurezudare/wing/wing_13_2.png";
constexpr const char* kGlow = "Effect_Action/wing_01";
constexpr const char* kFrame = "Effect_Action/wing_02";
constexpr int kGlowZ = 2;
constexpr float kRaiseTime = 0.2f, kLowerTime = 0.1f, kElasticPeriod = 0.6f, kRaisedScale = 1.2f;
// How far the worn mark rises and the buttons drop on a raised card.
constexpr float kRaisedShift = 12;

// The node's middle in its parent's coordinates, whatever its anchor: at x 20 with width 100 and
// anchor 0 it gives 70. Scale is not counted, so the result does not depend on whether the node
// has been enlarged.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 anchor = node->getAnchorPoint();
    const engine::Vec2 at = node->getPosition();
    return {at.x + size.width * (0.5f - anchor.x), at.y + size.height * (0.5f - anchor.y)};
}

// Takes null so that a handle whose widget is absent from the layout can be passed straight in.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

// Builds the face at rest and records the positions that setSelect later moves from and returns
// to. When the layout is missing it stops early, and the later methods do without a face by
// testing each handle before use.
CWingCell1::CWingCell1() {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0.5f, 0.5f});
    engine::Ref<engine::Layout> face = LoadUI(kFaceLayout);
    if (!face) {
        engine::logWarn(kTag, "layout \"", kFaceLayout, "\" is missing; the wing card stays empty");
        return;
    }
    cellLayer_ = engine::NodeHandle(face.get());
    auto find = [&](int tag) { return engine::NodeHandle(FindWidByTagEx(face.get(), tag)); };
    imgIcon_ = find(kIcon);
    imgLock_ = find(kLock);
    btnCheck_ = find(kCheck);
    btnEmploy_ = find(kEmploy);
    bg_ = find(kBg);
    onBattle_ = find(kOnBattle);
    for (int tag : kStars) stars_.push_back(find(tag));
    engine::Node* icon = imgIcon_.get();
    // The picture's own height in the layout becomes the travel of the raise. With the picture at
    // y 30 the face rests at -30 and rises to 0; with no picture the travel is 0. It is read
    // before the loop below changes the picture's anchor and position.
    deltaY_ = icon ? icon->getPositionY() : 0;
    // Shifts the face sideways so that the picture's middle falls on the card's middle: a picture
    // centred at 90 on the 140 wide card gives 70 - 90 = -20.
    facePos_ = {icon ? kWidth / 2 - centreOf(icon).x : 0, 0};
    face->setPosition(facePos_.x, facePos_.y - deltaY_);
    addChild(face.get());
    // These three are enlarged on a raised card, so they are anchored at the middle to grow evenly
    // to all sides. The centre has to be taken before the anchor changes, because centreOf reads
    // the anchor; setting it as the position keeps the node where it was.
    for (engine::Node* node : {imgIcon_.get(), bg_.get(), imgLock_.get()}) {
        if (!node) continue;
        const engine::Vec2 c = centreOf(node);
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(c);
    }
    // Resting places, taken once. setSelect offsets from these and not from the current position,
    // so repeated raising does not add up.
    if (engine::Node* n = onBattle_.get()) battlePos_ = n->getPosition();
    if (engine::Node* n = btnCheck_.get()) checkPos_ = n->getPosition();
    if (engine::Node* n = btnEmploy_.get()) employPos_ = n->getPosition();
    show(btnCheck_.get(), false);
    show(btnEmploy_.get(), false);

    engine::Ref<engine::ImageView> back = engine::ImageView::create(kBack);
    back->setAnchorPoint({0.5f, 0.5f});
    // The back is a child of the card and not of the face, so it needs the same drop as the
    // resting face and does not move with a raise.
    back->setPosition(kWidth / 2, kHeight / 2 - deltaY_);
    back->setVisible(false);
    addChild(back.get());
    cover_ = engine::NodeHandle(back.get());

    if (engine::Node* employ = btnEmploy_.get()) {
        // The dot is a child of the employ button and so appears only while that button is visible
        // too.
        tipsShow_ = engine::NodeHandle(wingRedDot(employ));
    }
    // The tap handlers hold a handle instead of a bare pointer and look the card up again at each
    // tap; a tap does nothing once the card is gone or before it has a wing.
    const engine::NodeHandle self(this);
    if (auto* check = dynamic_cast<engine::Widget*>(btnCheck_.get())) {
        ScreenSlot::bindTap(
            check,
            [self] {
                auto* card = dynamic_cast<CWingCell1*>(self.get());
                if (!card || !card->wingData_) return;
                // The wing is read at the moment of the tap, so a card that was given another wing
                // since the binding opens the current one.
                PushUI(UI_WingDetail(card->wingData_));
                CloseUI_WingMain();
            },
            {.enableTouch = true, .sound = playButtonSound});
    }
    if (auto* employ = dynamic_cast<engine::Widget*>(btnEmploy_.get())) {
        ScreenSlot::bindTap(
            employ,
            [self] {
                auto* card = dynamic_cast<CWingCell1*>(self.get());
                if (!card || !card->wingData_) return;
                // Just sends the request. Lock, glow and stars stay as they are until setWingInfo
                // runs again.
                sendMsg_RecuritPet(g_PetType.PET_WING, card->wingData_->_Petnumber);
            },
            {.enableTouch = true, .sound = playButtonSound});
    }
}

engine::Ref<CWingCell1> CWingCell1::create() { return engine::make<CWingCell1>(); }

// Fills the card and may be called again for a refresh or another wing. The pointer is kept, not a
// copy, so the record must stay alive as long as the card uses it; null leaves the earlier wing in
// place.
void CWingCell1::setWingInfo(const Pet_Data* wing) {
    if (!wing) return;
    wingData_ = wing;
    const DataRow* row = wing->petBaseInfo;
    if (auto* icon = dynamic_cast<engine::ImageView*>(imgIcon_.get())) {
        icon->loadTexture(kWingImageDir + wingField(row, "UIModelID") + ".png");
    }
    // Lock and glow exclude each other: a wing that cannot be employed yet has the lock, one that
    // can has the glow, and an employed one has neither.
    show(imgLock_.get(), !wing->canEmploy && !wing->isEmployed);
    if (engine::Node* layer = cellLayer_.get()) {
        // Removed before the test, so a refresh neither stacks a second glow nor leaves one on a
        // wing that has been employed.
        layer->removeChildByName("effectGet");
        if (wing->canEmploy && !wing->isEmployed) {
            if (engine::Ref<engine::Node> glow =
                    loadAnimation_Plus_s(kGlow, 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}))) {
                glow->setName("effectGet");
                layer->addChild(glow.get(), kGlowZ);
                // Has to come after the naming and the adding, since placeGlow finds the glow by
                // name among the layer's children.
                placeGlow();
            }
        }
    }
    show(onBattle_.get(), wing->_State != 0);
    // The buttons belong to a raised card; on a lowered one they stay hidden and are chosen when
    // the raise ends.
    if (select_ == true) decideButtons();
    // Five levels make one big star and the remainder is shown as small ones. Level 13 gives 13 /
    // 5 = 2 big and 13 % 5 = 3 small: slots 0 and 1 big, 2 to 4 small, the rest hidden. From level
    // 25 on there are five big stars and no small ones, so 27 looks like 25. A wing not employed
    // counts as level 0 and shows none.
    const int step = wing->isEmployed ? wing->_Level : 0;
    const int big = std::min(step / 5, kBigStarMax);
    const int small = big < kBigStarMax ? step % 5 : 0;
    for (size_t i = 0; i < stars_.size(); ++i) {
        auto* star = dynamic_cast<engine::ImageView*>(stars_[i].get());
        if (!star) continue;
        const int slot = static_cast<int>(i);
        const bool filled = slot < big + small;
        star->setVisible(filled);
        if (filled) star->loadTexture(slot < big ? kBigStar : kSmallStar);
    }
    show(tipsShow_.get(), wing->_Petnumber == kWingFirst && !wing->isEmployed && wing->canEmploy);
}

// Centres the glow on the worn mark. It has to run again whenever the mark moves, because the glow
// is a child of the layer and does not follow by itself; without a glow or a mark it does nothing.
void CWingCell1::placeGlow() {
    engine::Node* layer = cellLayer_.get();
    engine::Node* glow = layer ? layer->getChildByName("effectGet") : nullptr;
    engine::Node* mark = onBattle_.get();
    if (glow && mark) glow->setPosition(centreOf(mark));
}

// Shows exactly one of the two buttons: employ while the wing can be taken and is not yet owned,
// otherwise check. Before a wing is set the choice is employ.
void CWingCell1::decideButtons() {
    bool employ = true;
    if (wingData_) employ = !wingData_->isEmployed && wingData_->canEmploy;
    show(btnEmploy_.get(), employ);
    show(btnCheck_.get(), !employ);
}

// Raises or lowers the card. Repeating the current state returns at once, so a running move is not
// restarted. Stopping the layer's actions also drops the closing step of the opposite move;
// otherwise a quick raise and lower could still end with the raised look. Without a face just the
// flag is kept.
void CWingCell1::setSelect(bool flag) {
    if (select_ == flag) return;
    engine::Node* layer = cellLayer_.get();
    if (layer) engine::stopAllActions(layer);
    select_ = flag;
    if (!layer) return;
    const engine::NodeHandle self(this);
    if (flag) {
        // The target is absolute, so a raise that interrupts a lowering still ends at the right
        // place. Scale, shifts, frame and buttons wait for the end of the move.
        engine::runAction(layer, engine::Sequence(
                                     {engine::EaseElasticInOut(engine::MoveTo(kRaiseTime, facePos_), kElasticPeriod),
                                      engine::CallFunc([self] {
                                          auto* card = dynamic_cast<CWingCell1*>(self.get());
                                          if (!card) return;
                                          for (engine::Node* n : {card->imgIcon_.get(), card->bg_.get(),
                                                                  card->imgLock_.get()}) {
                                              if (n) n->setScale(kRaisedScale);
                                          }
                                          if (engine::Node* n = card->onBattle_.get()) {
                                              // With a resting y of 100 the mark goes to 112,
                                              // while the buttons below go from 100 to 88.
                                              n->setPosition(card->battlePos_.x, card->battlePos_.y + kRaisedShift);
                                          }
                                          if (engine::Node* n = card->btnCheck_.get()) {
                                              n->setPosition(card->checkPos_.x, card->checkPos_.y - kRaisedShift);
                                          }
                                          if (engine::Node* n = card->btnEmploy_.get()) {
                                              n->setPosition(card->employPos_.x, card->employPos_.y - kRaisedShift);
                                          }
                                          // The frame hangs on the background and is enlarged with
                                          // it. The name test keeps a second frame from being
                                          // added.
                                          if (engine::Node* bg = card->bg_.get(); bg && !bg->getChildByName("selectFrame")) {
                                              if (engine::Ref<engine::Node> frame = loadAnimation_Plus_s(
                                                      kFrame, 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}))) {
                                                  frame->setName("selectFrame");
                                                  const engine::Size size = bg->getContentSize();
                                                  frame->setPosition(size.width / 2, size.height / 2);
                                                  bg->addChild(frame.get());
                                              }
                                          }
                                          card->placeGlow();
                                          card->decideButtons();
                                      })}));
        return;
    }
    // The frame goes at once, while the enlarged parts and the buttons keep their raised look
    // until the face is down.
    if (engine::Node* bg = bg_.get()) bg->removeChildByName("selectFrame");
    engine::runAction(layer, engine::Sequence({engine::MoveTo(kLowerTime, {facePos_.x, facePos_.y - deltaY_}),
                                               engine::CallFunc([self] {
                                                   auto* card = dynamic_cast<CWingCell1*>(self.get());
                                                   if (!card) return;
                                                   show(card->btnCheck_.get(), false);
                                                   show(card->btnEmploy_.get(), false);
                                                   for (engine::Node* n : {card->imgIcon_.get(), card->bg_.get(),
                                                                           card->imgLock_.get()}) {
                                                       if (n) n->setScale(1);
                                                   }
                                                   // Back to the recorded places, then the glow is set
                                                   // again because the mark has just moved.
                                                   if (engine::Node* n = card->onBattle_.get()) n->setPosition(card->battlePos_);
                                                   if (engine::Node* n = card->btnCheck_.get()) n->setPosition(card->checkPos_);
                                                   if (engine::Node* n = card->btnEmploy_.get()) n->setPosition(card->employPos_);
                                                   card->placeGlow();
                                               })}));
}

}  // namespace client
