/*
 * Builds a mount's card from its layout and moves it between a lowered and a raised position.
 * create finds or makes the parts and keeps pointers to them; setMount, setStars and setMountsInfo
 * then fill in the model, the stars and the state of a record. setSelect slides the face and
 * leaves the larger scales and the buttons to a callback at the end of the move. The select field
 * links the two sides: a record that arrives while the card is selected updates the buttons at
 * once, otherwise they wait for the rise. Parts the layout lacks stay null and are skipped.
 */
#include "client/pets/MountsCell.h"

#include <map>

#include "client/effects/ActorLooks.h"
#include "client/effects/Animation.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/MountsMsg.h"
#include "client/pets/MountsScreens.h"
#include "client/pets/PetScreens.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "mounts";
constexpr const char* kFace = "战骑界面03";
constexpr const char* kBack = "res/UIEditor/zerarurezudare/wing/wing_13_2.png";
constexpr const char* kRedDot = "res/img/FB_02.png";
constexpr const char* kBigStar = "res/UIEditor/zerarurezudare/Pet/cw_02_3.png";
constexpr const char* kSmallStar = "res/UIEditor/zerarurezudare/Pet/cw_02.png";
constexpr const char* kGlow = "Effect_Action/wing_01";
constexpr const char* kFrame = "Effect_Action/wing_02";
constexpr int kIcon = 4696, kLock = 27377, kView = 38625, kActivate = 16224, kBg = 7188,
              kRiding = 63230;
// These tags let later calls find and remove what they added: the glow under onBattle, the frame
// under bg, the model under modelHolder.
constexpr int kGlowTag = 901, kFrameTag = 902, kModelTag = 903;
constexpr float kStarGap = 21;
constexpr float kModelScale = 0.8f, kIconScale = 0.5f, kIconRaised = 0.7f, kBgRaised = 1.2f;
constexpr float kStarScale = 1.5f, kStarRaised = 1.2f;
constexpr float kHigherModel = 30;
constexpr int64_t kHighMount = 700;
constexpr float kRise = 0.2f, kFall = 0.1f, kElasticPeriod = 0.6f;
// The raised card's riding mark and buttons sit this much higher on the face.
constexpr float kRaisedShift = 10;

const std::map<int64_t, const char*> kIconFiles = {
    {100, "2"}, {200, "5"}, {300, "3"}, {400, "4"}, {500, "1"}, {600, "6"}, {700, "7"}};
// An id outside the table still needs a touch area of the same size.
constexpr const char* kFallbackIcon = "res/img/Ani/zhanqi/2.png";

template <class T = engine::Widget>
T* part(engine::Node* face, int tag) {
    // Null when the face is null, the tag is absent or the widget is of another type, so each part
    // is tested before use.
    return face ? dynamic_cast<T*>(FindWidByTag(face, tag, kFace)) : nullptr;
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

engine::Ref<engine::Node> loop(const char* name) {
    return loadAnimation_Plus_s(name, 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}));
}

void centreOn(engine::Node* parent, engine::Node* child, int tag, int z) {
    const engine::Size size = parent->getContentSize();
    child->setPosition(size.width / 2, size.height / 2);
    child->setTag(tag);
    parent->addChild(child, z);
}

}  // namespace

std::string mountsIconFile(int64_t rideid) {
    auto it = kIconFiles.find(rideid);
    // The file numbers do not follow the ids: 200 gives 5.png and 500 gives 1.png. An unknown id
    // gives an empty string, and the caller picks the substitute.
    return it == kIconFiles.end() ? std::string() : std::string("res/img/Ani/zhanqi/") + it->second + ".png";
}

engine::Ref<CMountsCell1> CMountsCell1::create() {
    engine::Ref<CMountsCell1> cell = engine::make<CMountsCell1>();
    cell->setContentSize({kWidth, kHeight});
    cell->setAnchorPoint({0.5f, 0.5f});
    engine::Ref<engine::Layout> face = LoadUI(kFace);
    if (!face) {
        engine::logError(kTag, "layout \"", kFace, "\" is missing; the card is empty");
        // The card is returned without parts, so callers need no separate case: the setters skip
        // what is null.
        return cell;
    }
    // The parts are kept as plain get() results while the local Refs end with this function. It is
    // addChild that keeps the nodes alive, so a part stored here must also be put in the tree.
    cell->cellLayer = face.get();
    cell->addChild(face.get());
    engine::Ref<engine::ImageView> back = engine::ImageView::create(kBack);
    back->setAnchorPoint({0.5f, 0.5f});
    back->setPosition(kWidth / 2, kHeight / 2);
    back->setVisible(false);
    cell->cover = back.get();
    cell->addChild(back.get(), 1);
    cell->imgIcon = part<engine::ImageView>(face.get(), kIcon);
    cell->imgLock = part(face.get(), kLock);
    cell->btnCheck = part(face.get(), kView);
    cell->btnEmploy = part(face.get(), kActivate);
    cell->bg = part(face.get(), kBg);
    cell->onBattle = part(face.get(), kRiding);
    show(cell->btnCheck, false);
    show(cell->btnEmploy, false);
    if (cell->bg) {
        engine::Ref<engine::ImageView> dot = engine::ImageView::create(kRedDot);
        dot->setAnchorPoint({1, 1});
        const engine::Size size = cell->bg->getContentSize();
        dot->setPosition(size.width, size.height);
        dot->setTag(1);
        dot->setVisible(false);
        cell->tips_show = dot.get();
        cell->bg->addChild(dot.get(), 3);
    }
    if (cell->imgIcon) {
        // The icon's height in the layout is the distance by which a lowered card sinks.
        cell->deltaY = cell->imgIcon->getPositionY();
        engine::Ref<engine::Node> model = engine::Node::create();
        const engine::Size size = cell->imgIcon->getContentSize();
        model->setPosition(size.width / 2, size.height / 2);
        cell->modelHolder = model.get();
        cell->imgIcon->addChild(model.get());
        engine::Ref<engine::Node> stars = engine::Node::create();
        stars->setScale(kStarScale);
        stars->setPosition(size.width / 2, 0);
        cell->starHolder = stars.get();
        // The stars hang under the model holder at 2, above the model, which setMount adds at 1.
        // They also take the icon's scale through it.
        model->addChild(stars.get(), 2);
    }
    cell->faceX = face->getPositionX();
    // The card starts lowered: with the icon at height 120, the face sits at -120 and the icon
    // level with the cell's origin. Raising moves the face to 0.
    face->setPosition(cell->faceX, -cell->deltaY);
    return cell;
}

void CMountsCell1::setMount(int64_t rideid) {
    if (modelHolder) {
        // Removed before the new model is asked for, so a mount without one shows none rather than
        // the previous mount's.
        modelHolder->removeChildByTag(kModelTag);
        // The model is asked for under the mount's id plus 2: mount 300 loads 302.
        if (engine::Ref<engine::Node> model = Effect_Get_ZhanQi(static_cast<int>(rideid + 2))) {
            model->setScale(kModelScale);
            model->setTag(kModelTag);
            model->setPositionY(rideid == kHighMount ? kHigherModel : 0);
            modelHolder->addChild(model.get(), 1);
        }
    }
    if (!imgIcon) return;
    std::string file = mountsIconFile(rideid);
    if (file.empty()) {
        engine::logWarn(kTag, "mount ", rideid, " has no card icon; the card takes ", kFallbackIcon);
        file = kFallbackIcon;
    }
    imgIcon->loadTexture(file);
    imgIcon->setScale(kIconScale);
    // The icon's own picture is made transparent; the widget stays as the touch area.
    imgIcon->setOpacity(0);
    imgIcon->setTouchEnabled(true);
    // The tag now holds the mount's id, so the icon can no longer be found by kIcon; use the
    // pointer that create kept.
    imgIcon->setTag(static_cast<int>(rideid));
    if (imgLock) imgLock->setLocalZOrder(imgIcon->getLocalZOrder() + 1);
}

void CMountsCell1::setStars(const Mounts_Data& record) {
    if (!starHolder) return;
    starHolder->removeAllChildren();
    // Five levels make one big star and the rest are small ones. flylev 13 gives 2 big and 3
    // small, 5 in all, at -42, -21, 0, 21 and 42; flylev 0 gives none.
    const int64_t big = record.flylev / 5;
    const int64_t count = big + record.flylev % 5;
    for (int64_t i = 0; i < count; ++i) {
        engine::Ref<engine::ImageView> star = engine::ImageView::create(i < big ? kBigStar : kSmallStar);
        star->setPosition((static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kStarGap, 0);
        starHolder->addChild(star.get());
    }
    // The stars of a mount not yet employed are still built, only hidden.
    starHolder->setVisible(record.isEmployed);
}

// Reads the files back from the star nodes and not from the record, hidden stars included.
std::vector<std::string> CMountsCell1::starFiles() const {
    std::vector<std::string> out;
    if (!starHolder) return out;
    for (const auto& n : starHolder->getChildren()) {
        if (auto* image = dynamic_cast<engine::ImageView*>(n.get())) out.push_back(image->getFile());
    }
    return out;
}

void CMountsCell1::setMountsInfo(const MountRecord& record) {
    if (!record) return;
    mountsData = record;
    // The lock shows only while the mount is neither employed nor ready to be.
    show(imgLock, !record->isEmployed && !record->canEmploy);
    if (onBattle) {
        // Removed first, so repeated records do not pile up glows and the glow goes once the mount
        // is employed.
        onBattle->removeChildByTag(kGlowTag);
        if (record->canEmploy && !record->isEmployed) {
            if (engine::Ref<engine::Node> glow = loop(kGlow)) centreOn(onBattle, glow.get(), kGlowTag, 1);
        }
    }
    show(onBattle, record->state != 0);
    // select turns 1 when the rise begins, so a record arriving during the move can show the
    // buttons before its end.
    if (select == 1) buttonRule();
}

void CMountsCell1::buttonRule() {
    // Exactly one button shows: activate for a mount that can be employed and is not yet, or when
    // no record has come; view for an employed mount and for a locked one.
    const bool activate = !mountsData || (!mountsData->isEmployed && mountsData->canEmploy);
    show(btnEmploy, activate);
    show(btnCheck, !activate);
}

void CMountsCell1::raisedLook(bool raised) {
    if (imgIcon) imgIcon->setScale(raised ? kIconRaised : kIconScale);
    if (bg) bg->setScale(raised ? kBgRaised : 1);
    if (imgLock) imgLock->setScale(raised ? kBgRaised : 1);
    // The stars also take the icon's scale, so they end up at 0.5 x 1.5 = 0.75 lowered and 0.7 x
    // 1.2 = 0.84 raised, growing less than the model does.
    if (starHolder) starHolder->setScale(raised ? kStarRaised : kStarScale);
    // The scales above are set outright, but this shift is added to the current height: a raise
    // followed by a lowering brings the widgets back to where they were.
    const float shift = raised ? kRaisedShift : -kRaisedShift;
    for (engine::Widget* w : {onBattle, btnCheck, btnEmploy}) {
        if (w) w->setPositionY(w->getPositionY() + shift);
    }
}

void CMountsCell1::setSelect(bool selected) {
    const int value = selected ? 1 : 0;
    if (value == select) return;
    const bool wasRaised = select == 1;
    // Recorded before the test for a face, so an empty card still knows whether it is selected.
    select = value;
    if (!cellLayer) return;
    // Stopping the actions also drops the callback at the end of an unfinished move, so that
    // callback's changes are not made.
    engine::stopAllActions(cellLayer);
    // The callbacks run later and go through a handle, whose get() is null once the card is gone;
    // a bare this would dangle.
    engine::NodeHandle self(this);
    if (selected) {
        engine::runAction(cellLayer, engine::Sequence({
            engine::EaseElasticInOut(engine::MoveTo(kRise, {faceX, 0}), kElasticPeriod),
            engine::CallFunc([self] {
                auto* cell = dynamic_cast<CMountsCell1*>(self.get());
                if (!cell || cell->select != 1) return;
                cell->raisedLook(true);
                // The frame is added only when there is none, so repeated rises do not stack it.
                if (cell->bg && !cell->bg->getChildByTag(kFrameTag)) {
                    if (engine::Ref<engine::Node> frame = loop(kFrame)) {
                        centreOn(cell->bg, frame.get(), kFrameTag, 2);
                    }
                }
                cell->buttonRule();
            }),
        }));
        return;
    }
    // The frame goes as the fall begins, while the buttons and the scales change only when it
    // ends.
    if (bg) bg->removeChildByTag(kFrameTag);
    engine::runAction(cellLayer, engine::Sequence({
        engine::MoveTo(kFall, {faceX, -deltaY}),
        engine::CallFunc([self, wasRaised] {
            auto* cell = dynamic_cast<CMountsCell1*>(self.get());
            if (!cell || cell->select != 0) return;
            show(cell->btnCheck, false);
            show(cell->btnEmploy, false);
            // A first rise cut short leaves the icon at 0.5, and lowering the look then would put
            // the buttons 10 below their layout place. The exact comparison works because
            // raisedLook sets the scale from this same constant.
            if (wasRaised && cell->imgIcon && cell->imgIcon->getScale() == kIconRaised) cell->raisedLook(false);
        }),
    }));
}

}  // namespace client
