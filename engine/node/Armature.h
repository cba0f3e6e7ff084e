// A skeletal animation stand-in: named bones, each showing one display node that can be
// swapped. Nothing loads skeleton files; the bones and their displays are made in code. A
// bone is a child of its armature and its display a child of the bone, so both draw and move
// as ordinary nodes.
#pragma once

#include <string>

#include "engine/node/Node.h"

namespace engine {

class Bone : public Node {
public:
    static Ref<Bone> create(const std::string& name);

    // The node the bone shows now, or null.
    Node* getDisplayRenderNode() const { return display_.get(); }
    // Shows this node instead of the one before (null: nothing).
    void changeDisplay(Node* display);

    const char* typeName() const override { return "Bone"; }

protected:
    Ref<Node> createCloneInstance() const override { return make<Bone>(); }

private:
    NodeHandle display_;
};

class Armature : public Node {
public:
    static Ref<Armature> create() { return make<Armature>(); }

    // Adds a bone of that name showing display (null: nothing) and returns it; a bone of the
    // same name is replaced.
    Bone* addBone(const std::string& name, Node* display = nullptr);
    // The bone of that name, or null.
    Bone* getBone(const std::string& name) const;

    const char* typeName() const override { return "Armature"; }

protected:
    Ref<Node> createCloneInstance() const override { return make<Armature>(); }
};

}  // namespace engine
