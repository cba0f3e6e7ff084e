// The window backend: an SDL2 window with a GL ES 2.0 context, drawing the running scene in
// design pixels scaled to the window (letterboxed, HiDPI aware), and turning SDL's events
// into the engine's input: the left mouse button and touch fingers are touches with the four
// phases (mapped back to design pixels), typed text goes to the focused edit box (SDL's text
// input, so the platform's input method works), Escape and the Android back key release key
// 6, and closing the window ends the game. Render targets capture with GL while it is open.
// One at a time; main thread only.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/Image.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/Renderer.h"

namespace engine::sdl {

struct WindowSettings {
    std::string title = "game-client";
    // The window's size in screen points; 0: the visible size.
    int width = 0;
    int height = 0;
    // Not shown on screen (tests and tools that only want pictures).
    bool hidden = false;
    // Waits out the director's frame interval after each frame.
    bool paceFrames = true;
};

class SdlBackend final : public Backend {
public:
    // Null (with a log line) when no window or GL ES 2.0 context can be had.
    static std::unique_ptr<SdlBackend> open(const WindowSettings& settings = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool pollInput() override;
    void draw(Node* scene) override;
    bool isHeadless() const override { return false; }

    // Feeds one SDL event to the engine's input; false when it ends the game.
    bool handleEvent(const SDL_Event& event);

    // The running scene as the window shows it now, at the window's pixels.
    Image screenshot();
    // The same, written as a PNG; false when there is nothing to write or it cannot be written.
    bool saveScreenshot(const std::string& path);

    // Where the design area lies in the window's pixels now.
    Letterbox letterbox() const;
    Renderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_; }

private:
    SdlBackend() = default;
    // A point in window coordinates (screen points) as design pixels.
    Vec2 toDesign(float x, float y) const;
    int touchId(SDL_FingerID finger);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    WindowSettings settings_;
    FramePacer pacer_;
    bool mouseDown_ = false;
    bool textInput_ = false;
    std::unordered_map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace engine::sdl
