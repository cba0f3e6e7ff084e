/*
 * Sizes a texture for the node, then records each capture and passes target and source to one
 * handler shared by every target. Scene captures go through the single-node capture, which writes
 * the record before the handler runs, so the handler can already read it.
 */
#include "engine/node/RenderTexture.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

RenderTexture::CaptureHandler& handler() {
    static RenderTexture::CaptureHandler h;
    return h;
}

}  // namespace

Ref<RenderTexture> RenderTexture::create() { return create(windowSize()); }

Ref<RenderTexture> RenderTexture::create(Size size) {
    Ref<RenderTexture> t = make<RenderTexture>();
    t->resize(size);
    return t;
}

void RenderTexture::resize(Size size) {
    // Fractions are cut off, so 100.7 becomes 100. NaN and infinity become 0 because casting them
    // to int is undefined.
    int w = std::isfinite(size.width) && size.width > 0 ? static_cast<int>(size.width) : 0;
    int h = std::isfinite(size.height) && size.height > 0 ? static_cast<int>(size.height) : 0;
    texture_ = std::make_shared<Texture>("render-texture-" + std::to_string(id()), w, h);
    setContentSize(texture_->contentSize());
}

bool RenderTexture::captureScene() { return capture(Director::instance().runningScene()); }

bool RenderTexture::capture(Node* source) {
    if (!source) return false;
    capture_ = Capture{source->id(), Director::instance().frameCount(), getContentSize()};
    ++captures_;
    // Calls a copy, so a handler that installs another one while running does not destroy itself.
    if (auto h = handler()) h(*this, *source);
    return true;
}

void RenderTexture::setCaptureHandler(CaptureHandler h) { handler() = std::move(h); }

std::string RenderTexture::describe() const {
    if (!capture_) return "empty";
    return "captured node " + std::to_string(capture_->nodeId) + " at frame " +
           std::to_string(capture_->frame);
}

void RenderTexture::copyPropertiesFrom(const Node& other) {
    Node::copyPropertiesFrom(other);
    // The cast is unchecked: other must be a RenderTexture.
    const auto& o = static_cast<const RenderTexture&>(other);
    // A copy shows the same picture.
    texture_ = o.texture_;
    capture_ = o.capture_;
    captures_ = o.captures_;
}

}  // namespace engine
