/*
 * Opens the window and its GL context, then serves the game loop from them: pollInput() drains
 * SDL's queue through handleEvent(), and draw() renders a scene, swaps and waits out the frame.
 * Positions from the mouse and from fingers both pass through toDesign(), which uses the same
 * letterbox fit over the same design area as letterbox(). The window and drawable sizes are read
 * afresh at each use, so a resize needs no handling of its own. The context is made current once,
 * in open(), and the renderer has to be created after that and destroyed before the context goes.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/node/RenderTexture.h"
#include "engine/platform/Platform.h"

namespace engine::sdl {
namespace {

constexpr const char* kTag = "window";

Rect designArea() {
    return {visibleOrigin().x, visibleOrigin().y, visibleSize().width, visibleSize().height};
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::open(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError(kTag, "no display: ", SDL_GetError());
        return nullptr;
    }
    // From here on an early return needs no clean-up of its own: the destructor releases whatever
    // exists so far, the video subsystem included.
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    backend->settings_ = settings;
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Size visible = visibleSize();
    int w = settings.width > 0 ? settings.width : static_cast<int>(std::lround(visible.width));
    int h = settings.height > 0 ? settings.height : static_cast<int>(std::lround(visible.height));
    // A design area larger than the screen opens a window that fits on it, same shape.
    if (SDL_Rect usable; settings.width <= 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
                         usable.w > 0 && usable.h > 0 && (w > usable.w || h > usable.h)) {
        // The smaller ratio keeps both sides on the screen. A 900x1800 design area on a usable
        // 1600x900 gives min(1.78, 0.5) = 0.5 and a 450x900 window. A width given in the settings
        // skips this step.
        double fit = std::min(static_cast<double>(usable.w) / w, static_cast<double>(usable.h) / h);
        w = static_cast<int>(w * fit);
        h = static_cast<int>(h * fit);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE |
                   (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    backend->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!backend->window_) {
        logError(kTag, "cannot open a window: ", SDL_GetError());
        return nullptr;
    }
    backend->context_ = SDL_GL_CreateContext(backend->window_);
    if (!backend->context_) {
        logError(kTag, "no OpenGL ES 2.0 context: ", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(backend->window_, backend->context_);
    SDL_GL_SetSwapInterval(0);  // the pacer keeps the frame interval
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    logInfo(kTag, "window ", w, "x", h, ", ",
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)), ", ",
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    backend->renderer_ = std::make_unique<Renderer>();
    // This also agrees with textInput_ starting as false, so pollInput() makes its first call to
    // SDL when an edit box gains the focus.
    SDL_StopTextInput();  // SDL starts with text input on; only a focused edit box wants it
    Renderer* renderer = backend->renderer_.get();
    RenderTexture::setCaptureHandler(
        [renderer](RenderTexture& target, Node& source) { renderer->capture(target, source); });
    return backend;
}

SdlBackend::~SdlBackend() {
    // The handler holds a bare pointer to the renderer, so it is removed before the renderer is
    // destroyed. Without a renderer open() had not got as far as setting a handler, and there is
    // none to take back.
    if (renderer_) RenderTexture::setCaptureHandler(nullptr);
    renderer_.reset();  // while its context is still current
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Letterbox SdlBackend::letterbox() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return Letterbox::fit(designArea(), w, h);
}

Vec2 SdlBackend::toDesign(float x, float y) const {
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    int pixelsW = 0, pixelsH = 0;
    SDL_GL_GetDrawableSize(window_, &pixelsW, &pixelsH);
    // On a HiDPI screen one point is several pixels.
    float sx = pointsW > 0 ? static_cast<float>(pixelsW) / static_cast<float>(pointsW) : 1;
    // A window without a size gets the factor 1 instead of a division by zero. With 400x300 points
    // over 800x600 pixels both factors are 2, so the point (100, 50) becomes pixel (200, 100)
    // before the letterbox maps it to the design area.
    float sy = pointsH > 0 ? static_cast<float>(pixelsH) / static_cast<float>(pointsH) : 1;
    return Letterbox::fit(designArea(), pixelsW, pixelsH).toDesign({x * sx, y * sy});
}

// Fingers are numbered from 1 because the mouse uses touch 0. The number holds from the first
// event of a finger until its release erases the entry; the next press gets a new number even if
// SDL reuses its finger id.
int SdlBackend::touchId(SDL_FingerID finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    return fingers_[finger] = nextFinger_++;
}

bool SdlBackend::handleEvent(const SDL_Event& e) {
    InputDispatcher& in = input();
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
            // Touch screens also report mouse events; the finger events below handle those.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // Moves and releases are passed on only while this is set, so the engine sees no move
            // or end for a mouse press it was never told about.
            mouseDown_ = true;
            in.touchBegan(0,
                          toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            in.touchMoved(0,
                          toDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_) {
                break;
            }
            mouseDown_ = false;
            in.touchEnded(0,
                          toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            // SDL gives finger positions as fractions of the window, while toDesign() takes
            // points: 0.5 in a window 400 points wide is 200.
            Vec2 p =
                toDesign(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
            int id = touchId(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) in.touchBegan(id, p);
            if (e.type == SDL_FINGERMOTION) in.touchMoved(id, p);
            if (e.type == SDL_FINGERUP) {
                in.touchEnded(id, p);
                // Erased only after touchEnded(), which still needs the number the touch began
                // with.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        // The phone's life cycle; on a desktop a minimised window counts as the background.
        case SDL_APP_DIDENTERBACKGROUND: Director::instance().enterBackground(); break;
        case SDL_APP_WILLENTERFOREGROUND: Director::instance().enterForeground(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Director::instance().enterBackground();
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) Director::instance().enterForeground();
            // A press that loses the window never sees its release.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                // With the flag cleared, a release that does arrive later is ignored, so the touch
                // ends once, as cancelled.
                mouseDown_ = false;
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                in.touchCancelled(0, toDesign(static_cast<float>(x), static_cast<float>(y)));
            }
            break;
        case SDL_TEXTINPUT:
            if (in.textFocusOwner()) in.injectText(e.text.text);
            break;
        case SDL_KEYDOWN:
            if (!in.textFocusOwner()) break;
            // Backspace and Return do not come as SDL_TEXTINPUT, so they are taken from the key
            // events. A held key repeats its key-down, so holding Backspace goes on deleting.
            if (e.key.keysym.sym == SDLK_BACKSPACE) in.injectBackspace();
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                in.injectText("\n");  // ends the editing, as a phone keyboard's return does
            }
            break;
        case SDL_KEYUP:
            // Acting on the release gives one call per press, since a held key repeats only its
            // key-down. Unlike typing, this does not depend on an edit box having the focus.
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                in.keyReleased(kKeyBack);
            }
            break;
        default: break;
    }
    return true;
}

bool SdlBackend::pollInput() {
    SDL_Event event;
    bool running = true;
    while (SDL_PollEvent(&event)) {
        // The queue is emptied even after a quit event; the result is only remembered.
        if (!handleEvent(event)) running = false;
    }
    // Text input (and the input method with it) is on while an edit box has the focus.
    bool wanted = input().textFocusOwner() != 0;
    // Compared once, after the whole queue, so a focus that leaves one box and enters another
    // within the same poll does not switch text input off and on.
    if (wanted != textInput_) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
        textInput_ = wanted;
    }
    return running;
}

void SdlBackend::draw(Node* scene) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    renderer_->drawFrame(scene, designArea(), w, h);
    SDL_GL_SwapWindow(window_);
    if (!settings_.paceFrames) return;
    // The time is taken after the swap, so the pacer is told when the frame was really finished. A
    // result of zero or less means no sleep.
    double wait = pacer_.delayAfterFrame(clock().now(), Director::instance().animationInterval());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

Image SdlBackend::screenshot() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // The scene is rendered again at the drawable's size, not read back from the window.
    return renderer_->renderImage(Director::instance().runningScene(), designArea(), w, h);
}

bool SdlBackend::saveScreenshot(const std::string& path) {
    Image image = screenshot();
    if (!savePng(image, path)) return false;
    logDebug(kTag, "screenshot ", path);
    return true;
}

}  // namespace engine::sdl
