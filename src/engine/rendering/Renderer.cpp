#include <algorithm>

#include "platform/rendering.h"

namespace ch {

CH_REGISTER_COMPONENT(Renderer);

namespace {
std::vector<Renderer*>& Enabled() {
  static std::vector<Renderer*> renderers;
  return renderers;
}
}  // namespace

void Renderer::OnEnable() { Enabled().push_back(this); }

void Renderer::OnDisable() { std::erase(Enabled(), this); }

const std::vector<Renderer*>& Renderer::enabledRenderers() { return Enabled(); }

void Renderer::SetSharedMaterials(std::vector<Material*> materials) {
  materials_ = std::move(materials);
  std::erase_if(owned_, [&](const std::unique_ptr<Material>& copy) {
    return std::find(materials_.begin(), materials_.end(), copy.get()) == materials_.end();
  });
}

Material* Renderer::Own(std::unique_ptr<Material> copy) {
  owned_.push_back(std::move(copy));
  return owned_.back().get();
}

void Renderer::ReadFields(FieldReader& fields) {
  fields("mesh", mesh);
  fields.Optional("materials", materials_);
}

}  // namespace ch
