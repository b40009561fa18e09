/*
 * Uploads a texture to the GL when it is first asked for and caches the GL name under the
 * texture's address. Later changes to the pixels are therefore not picked up by Get. A 1 x 1 white
 * texture, made first, is returned for textures without pixels, so callers can bind the result
 * without a check.
 */
#include "backends/gl/GlTextures.h"

#include <vector>

#include "backends/gl/MipChain.h"

namespace ch {

GlTextures::GlTextures() {
  glGenTextures(1, &white_);
  const unsigned char white[4] = {255, 255, 255, 255};
  Upload(white_, 1, 1, white, true);
}

GlTextures::~GlTextures() {
  for (auto& [texture, id] : textures_) glDeleteTextures(1, &id);
  glDeleteTextures(1, &white_);
}

GLuint GlTextures::Get(const Texture* texture) {
  if (!texture || texture->rgba.empty() || texture->width <= 0) return white_;
  auto it = textures_.find(texture);
  if (it != textures_.end()) return it->second;
  GLuint id = 0;
  glGenTextures(1, &id);
  // Skins wrap round the body; atlases must not bleed across their edges.
  bool repeat = texture->name.rfind("atlas_", 0) != 0;
  Upload(id, texture->width, texture->height, texture->rgba.data(), repeat);
  textures_.emplace(texture, id);
  return id;
}

void GlTextures::Upload(GLuint id, int width, int height, const unsigned char* rgba, bool repeat) {
  std::vector<unsigned char> premultiplied(rgba, rgba + std::size_t(width) * std::size_t(height) * 4);
  for (std::size_t i = 0; i < premultiplied.size(); i += 4) {
    unsigned a = premultiplied[i + 3];
    // Multiplying before the mipmaps are averaged keeps the colour of transparent texels out of
    // their neighbours. Adding 127 rounds to nearest: 100 at alpha 128 gives 12927 / 255 = 50.
    for (std::size_t c = 0; c < 3; ++c) premultiplied[i + c] = static_cast<unsigned char>((premultiplied[i + c] * a + 127) / 255);
  }
  glBindTexture(GL_TEXTURE_2D, id);
  // Works on the bound texture, as do the parameter calls below, so the bind must come first.
  MipChain::UploadAll(premultiplied.data(), width, height, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace ch
