// A render target: captures the running scene (or one node and its subtree) into its own
// texture once, and is then shown like an image node (anchor, position, scale, opacity). The
// capture is recorded here; a drawing backend installs a capture handler that fills the
// texture's pixels at the moment of the capture. Headless, the record is all there is.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/node/Node.h"
#include "engine/texture/Texture.h"

namespace engine {

class RenderTexture : public Node {
public:
    // What was captured: which node, in which frame, at which size.
    struct Capture {
        uint64_t nodeId = 0;
        uint64_t frame = 0;
        Size size;
    };
    using CaptureHandler = std::function<void(RenderTexture& target, Node& source)>;

    // A target of the window's size.
    static Ref<RenderTexture> create();
    static Ref<RenderTexture> create(Size size);

    // Captures the running scene; false when there is none.
    bool captureScene();
    // Captures a node and its subtree as they would be drawn now; false for null.
    bool capture(Node* source);
    const std::optional<Capture>& lastCapture() const { return capture_; }
    int captureCount() const { return captures_; }

    // The captured picture, sized like the target; the backend keeps its pixels in the
    // texture's backend slot.
    const TexturePtr& getTexture() const { return texture_; }

    // The backend's way to draw a capture. Null: captures are only recorded.
    static void setCaptureHandler(CaptureHandler handler);

    const char* typeName() const override { return "RenderTexture"; }
    std::string describe() const override;

protected:
    Ref<Node> createCloneInstance() const override { return make<RenderTexture>(); }
    void copyPropertiesFrom(const Node& other) override;

private:
    void resize(Size size);

    TexturePtr texture_;
    std::optional<Capture> capture_;
    int captures_ = 0;
};

}  // namespace engine
