#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ch {

class Component;

// Component types by the name scene files use. Each type registers once, beside its definition:
//   CH_REGISTER_COMPONENT(Crewmate);
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  static ComponentRegistry& Get();
  bool Register(std::string name, Factory factory);
  // A new component of that type, or nullptr for an unknown name.
  std::unique_ptr<Component> Make(std::string_view name) const;
  bool Has(std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

#define CH_REGISTER_COMPONENT(Type)                                                                 \
  [[maybe_unused]] static const bool ch_registered_##Type = ::ch::ComponentRegistry::Get().Register( \
      #Type, [] { return std::unique_ptr<::ch::Component>(std::make_unique<Type>()); })

}  // namespace ch
