#pragma once
// The desktop window with its OpenGL context. Resizable, portrait 720 x 1280 by default (made
// smaller, keeping its shape, on a screen too small for it), fullscreen on F11 (see SdlInput).
// Its size is the game's screen: drawable pixels, the whole window as the safe area. As a frame
// system it presents each frame at EndDraw, so add it after the renderer.
#include <SDL.h>

#include <string>

#include "platform/scene.h"

namespace ch {

struct WindowSettings {
  int width = 720;
  int height = 1280;
  bool vsync = true;
  // The browser's canvas: an OpenGL ES 3.0 (WebGL 2) context, its size kept by the page.
  bool gles = false;
  bool resizable = true;
  std::string title = "crewhunt";
};

class SdlWindow : public FrameSystem {
 public:
  // Whether a window can be shown here. Without a display (no DISPLAY or WAYLAND_DISPLAY, and
  // no SDL_VIDEODRIVER chosen, or SDL's video does not start) it is false, and `message` is the
  // one line to print, which suggests --headless.
  static bool DisplayAvailable(std::string& message);

  SdlWindow() = default;
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window and its OpenGL 3.3 core context and sets the screen size.
  bool Open(const WindowSettings& settings, std::string& error);
  void ToggleFullscreen();
  // Reads the drawable size into Screen (after a resize or a move between monitors).
  void RefitScreen();
  SDL_Window* handle() const { return window_; }

  void EndDraw() override;

 private:
  static Vec2 FittedSize(const WindowSettings& settings);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool fullscreen_ = false;
};

}  // namespace ch
