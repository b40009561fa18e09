#pragma once
#include <string>
#include <vector>

#include "platform/scene/Runtime.h"

namespace ch {

// Builds scene objects from the scene and template files described in content/FORMAT.md.
// Every object of a file exists and has read its fields before the call returns; nothing is
// awake yet. Bad content throws DataError naming the file, object, component and field.
class SceneLoader {
 public:
  static std::vector<GameObject*> BuildScene(Runtime& runtime, const std::string& sceneName);
  static GameObject* BuildTemplate(Runtime& runtime, const ObjectTemplate& objectTemplate, Transform* parent);
  // Whether content/scenes/NAME.json exists.
  static bool SceneExists(const std::string& contentDir, const std::string& sceneName);
};

}  // namespace ch
