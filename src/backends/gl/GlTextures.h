#pragma once
// Textures on the GPU, uploaded on first use with premultiplied alpha and mipmaps. Texture
// rows are stored top row first, and v = 0 samples the first row.
#include <epoxy/gl.h>

#include <unordered_map>

#include "platform/rendering.h"

namespace ch {

class GlTextures {
 public:
  GlTextures();
  ~GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;

  // The texture's GL name; a texture without pixels (or none) is plain white.
  GLuint Get(const Texture* texture);
  GLuint white() const { return white_; }
  // Uploads RGBA pixels (straight alpha) into a new or existing GL texture.
  static void Upload(GLuint id, int width, int height, const unsigned char* rgba, bool repeat);

 private:
  std::unordered_map<const Texture*, GLuint> textures_;
  GLuint white_ = 0;
};

}  // namespace ch
