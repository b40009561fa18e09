/*
 * Creates the OpenGL window, sizes it to the display and keeps Screen equal to its drawable
 * pixels. DisplayAvailable must succeed before Open: it starts SDL's video and leaves it running,
 * and the destructor shuts it down. Resizes and fullscreen changes both end in RefitScreen.
 */
#include "backends/sdl/SdlWindow.h"

#include <algorithm>
#include <cstdlib>

#include "platform/rendering.h"

namespace ch {

bool SdlWindow::DisplayAvailable(std::string& message) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // An empty SDL_VIDEODRIVER counts as not chosen. A chosen driver skips the display check, since
  // it may need neither variable.
  bool chosen = driver && *driver;
  if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    message = "crewhunt: no display (DISPLAY and WAYLAND_DISPLAY are not set); run with --headless to play without a window";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    message = std::string("crewhunt: cannot open the display (") + SDL_GetError() + "); run with --headless to play without a window";
    return false;
  }
  return true;
}

SdlWindow::~SdlWindow() {
  // The context goes before its window. The null checks cover an Open that failed halfway, which
  // leaves its cleanup to this destructor.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A display no bigger than a phone's (a virtual one for screenshots, a small tablet) is filled
// whatever its shape; on a bigger one the portrait window keeps its shape.
Vec2 SdlWindow::FittedSize(const WindowSettings& settings) {
  SDL_Rect usable{0, 0, settings.width, settings.height};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Vec2(float(settings.width), float(settings.height));
  const int longest = std::max(settings.width, settings.height);
  // With the default 720 x 1280, a usable area of 1280 x 800 is filled entirely.
  if (usable.w <= longest && usable.h <= longest) return Vec2(float(usable.w), float(usable.h));
  // The 1.0 keeps the window from growing past its settings. For 720 x 1280 in a usable 1920 x
  // 1040, k is 1040 / 1280 = 0.8125, giving 585 x 1040.
  float k = std::min({1.0f, float(usable.w) / float(settings.width), float(usable.h) / float(settings.height)});
  return Vec2(std::max(1.0f, float(settings.width) * k), std::max(1.0f, float(settings.height) * k));
}

bool SdlWindow::Open(const WindowSettings& settings, std::string& error) {
  // These attributes must be set before the window is created, because SDL picks its pixel format
  // from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, settings.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, settings.gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Vec2 size = FittedSize(settings);
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                             SDL_WINDOW_OPENGL | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0) | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string(settings.gles ? "OpenGL ES 3.0 context: " : "OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  // Applies to the current context, which SDL_GL_CreateContext has just made this one.
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
  // With high DPI allowed, the drawable can have more pixels than the size requested, so it is
  // read back.
  RefitScreen();
  return true;
}

void SdlWindow::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  // The desktop kind of fullscreen keeps the display's own resolution instead of switching modes.
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  RefitScreen();
}

void SdlWindow::RefitScreen() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // An empty drawable leaves the last good screen size in place.
  if (w > 0 && h > 0) Screen::Set(w, h);
}

void SdlWindow::EndDraw() { SDL_GL_SwapWindow(window_); }

}  // namespace ch
