// A card of the mount list ("战骑界面03" on a 140 x 199 widget anchored at its centre): the
// mount's model over a transparent icon that is the card's touch area, its star row, a lock
// while it can neither be ridden nor activated, a glow while it can be activated, the riding
// mark, the red dot and, on the raised card, its view or activate button.
#pragma once

#include <cstdint>
#include <string>

#include "client/pets/MountsDataManage.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace client {

class CMountsCell1 : public engine::Layout {
public:
    static constexpr float kWidth = 140;
    static constexpr float kHeight = 199;

    // An empty card: face loaded, back hidden, both buttons hidden, the face lowered.
    static engine::Ref<CMountsCell1> create();
    // Raises (true) or lowers the card; nothing when the value is unchanged.
    void setSelect(bool selected);
    // Shows a record; nothing for none.
    void setMountsInfo(const MountRecord& record);
    // -1 before the first setSelect, else 1 raised or 0 lowered.
    int getSelect() const { return select; }
    // The star row: ⌊flylev ÷ 5⌋ big stars then flylev mod 5 small ones, hidden while unowned.
    void setStars(const Mounts_Data& record);
    // The model of the mount and the icon of its id (the card's create step).
    void setMount(int64_t rideid);
    // The star pictures shown, big ones first (tests and the pictures).
    std::vector<std::string> starFiles() const;

    engine::Layout* cellLayer = nullptr;
    engine::ImageView* cover = nullptr;
    MountRecord mountsData;
    int select = -1;
    engine::ImageView* imgIcon = nullptr;
    engine::Widget* imgLock = nullptr;
    engine::Widget* btnCheck = nullptr;
    engine::Widget* btnEmploy = nullptr;
    engine::Widget* bg = nullptr;
    engine::Widget* onBattle = nullptr;
    engine::ImageView* tips_show = nullptr;
    engine::Node* modelHolder = nullptr;
    engine::Node* starHolder = nullptr;

private:
    void buttonRule();
    void raisedLook(bool raised);
    // The face's rise: the icon's height in the layout.
    float deltaY = 0;
    float faceX = 0;
};

// The icon picture of a mount id ("res/img/Ani/zhanqi/" + n + ".png"), empty for another id.
std::string mountsIconFile(int64_t rideid);

}  // namespace client
