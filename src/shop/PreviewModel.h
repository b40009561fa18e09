#pragma once
#include <vector>

#include "platform/rendering.h"
#include "platform/scene.h"

namespace ch {

// The character beside the shop's lists, wearing the equipped or tried-on skin, hat and pet.
// Hat and pet objects are named by item id in decimal; "0" stands for none.
class PreviewModel : public Component {
 public:
  Ref<Renderer> bodyRender;  // material 0 carries the skin texture
  std::vector<Ref<GameObject>> listHats;
  std::vector<Ref<GameObject>> listPets;
  Ref<GameObject> currentHat;
  Ref<GameObject> currentPet;

  void ReadFields(FieldReader& fields) override;
  void Start() override;

  // The equipped skin and hat; no pet until one is equipped or tried on.
  void LoadCurrentLayout();
  // Copies the body's materials, so the shared ones stay untouched.
  void LoadSkin(int id);
  void LoadHat(int id);
  void LoadPet(int id);

 private:
  static Ref<GameObject> Show(const std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& shown, int id,
                              const char* kind);
};

}  // namespace ch
