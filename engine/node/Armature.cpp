/*
 * Moves display nodes in and out of named bones; the tree owns both, and a bone keeps just a weak
 * handle to its display.
 */
#include "engine/node/Armature.h"

namespace engine {

Ref<Bone> Bone::create(const std::string& name) {
    Ref<Bone> b = make<Bone>();
    b->setName(name);
    return b;
}

void Bone::changeDisplay(Node* display) {
    if (Node* old = display_.get(); old && old != display && old->getParent() == this) {
        old->removeFromParent();
    }
    display_ = NodeHandle(display);
    if (display && display->getParent() != this) {
        // The former parent may hold the last reference; this one keeps the display alive until
        // addChild.
        Ref<Node> keep(display);
        // No cleanup, so its actions survive the move.
        if (display->getParent()) display->removeFromParent(false);
        addChild(display);
    }
}

Bone* Armature::addBone(const std::string& name, Node* display) {
    if (Node* old = getChildByName(name)) removeChild(old);
    Ref<Bone> bone = Bone::create(name);
    addChild(bone.get());
    bone->changeDisplay(display);
    return bone.get();
}

Bone* Armature::getBone(const std::string& name) const {
    for (const Ref<Node>& child : getChildren()) {
        if (child->getName() == name) {
            // A child of another type sharing the name is passed over.
            if (auto* bone = dynamic_cast<Bone*>(child.get())) return bone;
        }
    }
    return nullptr;
}

}  // namespace engine
