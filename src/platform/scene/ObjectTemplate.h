#pragma once
#include <memory>
#include <string>

#include "platform/scene/Asset.h"

namespace ch {

// An object template under content/templates/NAME.json, instantiated by the runtime.
class ObjectTemplate : public Asset {
 public:
  ~ObjectTemplate() override;
  static std::unique_ptr<ObjectTemplate> Create(std::string name);
  // The parsed description; owned by the engine's scene loader.
  const std::shared_ptr<const void>& description() const { return description_; }
  void SetDescription(std::shared_ptr<const void> d) { description_ = std::move(d); }
  void ReleaseCache() override { description_.reset(); }

 private:
  std::shared_ptr<const void> description_;
};

}  // namespace ch
