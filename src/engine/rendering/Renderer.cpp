/*
 * Keeps a shared list of the enabled renderers, maintained by the enable hooks, and for each
 * renderer its materials along with the copies it owns.
 */
#include <algorithm>

#include "platform/rendering.h"
#include "platform/WithRoom.h"

namespace ch {

CH_REGISTER_COMPONENT(Renderer);

namespace {
std::vector<Renderer*>& Enabled() {
  // Room for a big level's worth, so that one switched on during play adds no memory.
  static std::vector<Renderer*> renderers = WithRoom<Renderer*>(1024);
  return renderers;
}
}  // namespace

void Renderer::OnEnable() { Enabled().push_back(this); }

void Renderer::OnDisable() { std::erase(Enabled(), this); }

// This is the live list: switching a renderer on or off while walking it changes it underfoot.
const std::vector<Renderer*>& Renderer::enabledRenderers() { return Enabled(); }

void Renderer::SetSharedMaterials(std::vector<Material*> materials) {
  materials_ = std::move(materials);
  // Owned copies absent from the new list are freed here, so pointers to them must not be kept.
  std::erase_if(owned_, [&](const std::unique_ptr<Material>& copy) {
    return std::find(materials_.begin(), materials_.end(), copy.get()) == materials_.end();
  });
}

// Only stores the copy. The returned pointer has to be in the next list given to
// SetSharedMaterials, or that call frees it.
Material* Renderer::Own(std::unique_ptr<Material> copy) {
  owned_.push_back(std::move(copy));
  return owned_.back().get();
}

void Renderer::ReadFields(FieldReader& fields) {
  fields("mesh", mesh);
  fields.Optional("materials", materials_);
}

}  // namespace ch
