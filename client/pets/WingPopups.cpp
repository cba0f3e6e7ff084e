// The two popups that lead to the wing list: the wing-obtained popup ("翅膀界面02"), a row of
// the wings that can now be recruited over a turning light, and the wing-opened popup
// ("翅膀界面01"), which announces the feature and which nothing opens.
#include "client/effects/ScreenTweens.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/WingCommon.h"
#include "client/pets/WingScreens.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "wings";
constexpr const char* kNewLayout = "翅膀界面02";
constexpr const char* kOpenLayout = "翅膀界面01";
constexpr int kNewGo = 30803, kNewRayA = 17316, kNewRayB = 575, kNewBand = 48725;
constexpr int kOpenGo = 31151, kOpenRayA = 41219, kOpenRayB = 56544, kOpenBand = 53658;
// Degrees per second; the opposite signs turn the two rays against each other.
constexpr float kRayASpeed = 45, kRayBSpeed = -30;
constexpr float kBandStretch = 15.5f, kBandDrop = 135;
constexpr float kEntrance = 150, kEntranceTime = 0.5f;
constexpr int kFadeStep = 3;
constexpr float kLayerSize = 10000;
constexpr int kRowZ = 2, kLayerZ = -1;

ScreenSlot& newPage() {
    static ScreenSlot slot(kNewLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& openPage() {
    static ScreenSlot slot(kOpenLayout, {.logTag = kTag});
    return slot;
}

// The wings of the open popup. UI_WingNew fills it before InitUI_WingNew reads it, and closing
// clears it.
std::vector<int64_t>& numbers() {
    static std::vector<int64_t> list;
    return list;
}

// Spins two rays and stretches the band of light. Each action turns for one second and repeats, so
// 45 degrees a second makes a full turn in 8 s, and -30 one in 12 s the other way.
void turnLight(ScreenSlot& slot, int rayA, int rayB, int band) {
    auto spin = [&](int tag, float degreesPerSecond) {
        auto* ray = slot.find(tag);
        if (!ray) return;
        // The anchor moves to the middle first, so that the ray turns about its own centre.
        ChangeAnchor(ray, 0.5f, 0.5f);
        engine::runAction(ray, engine::RepeatForever(engine::RotateBy(1, degreesPerSecond)));
    };
    spin(rayA, kRayASpeed);
    spin(rayB, kRayBSpeed);
    if (auto* light = slot.find(band)) {
        ChangeAnchor(light, 0.5f, 0.5f);
        light->setScaleY(kBandStretch);
        // The drop is relative to the present position, so a second call in the same opening would
        // lower the band by another 135.
        light->setPositionY(light->getPositionY() - kBandDrop);
    }
}

// Leaves for the wing list on a wing, closing what stands in front of it.
void goTo(std::optional<int64_t> wing) {
    PushUI(UI_WingMain(wing, nullptr));
    CloseUI_WingDetail();
    CloseUI_WingUpgrade();
    CloseUI_WingNew();
}

}  // namespace

// An empty list is refused, so the button's tap can take front() without a check while the popup
// is open.
engine::Node* UI_WingNew(const std::vector<int64_t>& wingIds) {
    if (newPage().isOpen() || wingIds.empty()) return nullptr;
    engine::Layout* root = newPage().open("the wing-obtained popup does not open");
    if (!root) return nullptr;
    numbers() = wingIds;
    newPage().onTap(kNewGo, [] { goTo(numbers().front()); }, {.enableTouch = true, .sound = playButtonSound});
    InitUI_WingNew();
    // The resting place is read after InitUI_WingNew has laid out the row against the root. The
    // root then starts 150 lower and rises to that place in half a second while it fades in.
    const engine::Vec2 at = root->getPosition();
    root->setPosition(at.x, at.y - kEntrance);
    engine::runAction(root, engine::MoveTo(kEntranceTime, at));
    UI_FadeIn(root, kFadeStep);
    return root;
}

void InitUI_WingNew() {
    engine::Node* root = newPage().root();
    if (!root) return;
    turnLight(newPage(), kNewRayA, kNewRayB, kNewBand);
    engine::Ref<engine::Layout> row = engine::Layout::create();
    float width = 0, height = 0;
    for (int64_t number : numbers()) {
        const Pet_Data* wing = PetDataManage ? PetDataManage->getPetById(number) : nullptr;
        // A number without a wing is logged and takes no width, so it leaves no gap in the row.
        if (!wing) {
            engine::logInfo(kTag, "the wing-obtained popup skips ", number, ": no such wing");
            continue;
        }
        engine::Ref<engine::ImageView> picture =
            engine::ImageView::create(kWingImageDir + wingField(wing->petBaseInfo, "UIModelID") + ".png");
        picture->setTag(static_cast<int>(number));
        // The running width is the next picture's x: widths of 200 and 180 put the pictures at 0
        // and 200 and make the row 380 wide.
        picture->setPosition(width, 0);
        width += picture->getContentSize().width;
        height = std::max(height, picture->getContentSize().height);
        ScreenSlot::bindTap(picture.get(), [number] { goTo(number); }, {.enableTouch = true});
        row->addChild(picture.get());
    }
    // The size is known after the loop, and the row needs it because its anchor at half the width
    // is what centres it.
    row->setContentSize({width, height});
    row->setAnchorPoint({0.5f, 0});
    if (engine::Node* go = newPage().find(kNewGo)) {
        // The middle of the button's top edge is converted through world space into the root's, so
        // the row sits on the button whatever parent the button has.
        const engine::Vec2 centre = root->convertToNodeSpace(go->convertToWorldSpace(
            {go->getContentSize().width / 2, go->getContentSize().height}));
        row->setPosition(centre.x, centre.y);
    }
    root->addChild(row.get(), kRowZ);
    // A 10000 square centred behind the popup's content: a tap that reaches it closes the popup.
    engine::Ref<engine::Layout> layer = engine::Layout::create({kLayerSize, kLayerSize});
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(root->getContentSize().width / 2, root->getContentSize().height / 2);
    ScreenSlot::bindTap(layer.get(), CloseUI_WingNew, {.enableTouch = true});
    root->addChild(layer.get(), kLayerZ);
}

void UpdateUI_WingNew() {}
// Closes the page before the numbers go, because the button's tap reads the first of them.
void CloseUI_WingNew() {
    newPage().close();
    numbers().clear();
}
void SetVisibleUI_WingNew(bool visible) { newPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_WingNew() { return newPage().visible(); }

engine::Node* UI_WingOpen() {
    if (openPage().isOpen()) return nullptr;
    engine::Layout* root = openPage().open("the wing-opened popup does not open");
    if (!root) return nullptr;
    openPage().onTap(kOpenGo,
                     [] {
                         // No wing is named, so the list picks its own: the first with _State 1,
                         // else the lowest number.
                         PushUI(UI_WingMain(std::nullopt, nullptr));
                         CloseUI_WingOpen();
                     },
                     {.enableTouch = true, .sound = playButtonSound});
    InitUI_WingOpen();
    return root;
}

// Does nothing without an open page, whose widgets turnLight has to find.
void InitUI_WingOpen() {
    if (openPage().isOpen()) turnLight(openPage(), kOpenRayA, kOpenRayB, kOpenBand);
}
void UpdateUI_WingOpen() {}
void CloseUI_WingOpen() { openPage().close(); }
void SetVisibleUI_WingOpen(bool visible) { openPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_WingOpen() { return openPage().visible(); }

// Forgets the wings without closing either popup.
void resetWingPopups() { numbers().clear(); }

}  // namespace client
