#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Clock.h"
#include "platform/scene/Component.h"
#include "platform/scene/FrameSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Sequence.h"

namespace ch {

struct RuntimeSettings {
  std::string contentDir = "content";
  uint64_t seed = 1;
  // Content files given in memory by their path inside the content folder ("scenes/A.json");
  // they are read instead of the files of that name (tests and fuzzing load scenes from text).
  std::map<std::string, std::string, std::less<>> files;
};

// The scene runtime: owns every scene object, runs the frame loop in a fixed order, loads scenes,
// runs delayed calls and sequences, keeps time and the random source. One per process.
class Runtime : public Clock {
 public:
  explicit Runtime(RuntimeSettings settings);
  ~Runtime() override;
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  static Runtime& Get();
  static bool Exists();

  void AddSystem(FrameSystem* system);
  void RemoveSystem(FrameSystem* system);
  // One whole frame of `dt` game seconds (unscaled `dt` too).
  void RunFrame(float dt);

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Marks the object and its children; they go at the end of the frame.
  void Destroy(GameObject* object);
  void KeepAcrossLoads(GameObject* object);
  // Builds a copy of the template under `parent`; its components wake at once.
  GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);

  // Loads the scene at the end of this frame. A scene that is missing or broken is reported once
  // and ends the run with an error instead of leaving a half-built world.
  void LoadScene(std::string name);
  // Loads at once (start of the game and tests); false with one logged message when it fails.
  bool LoadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  const std::string& contentDir() const { return settings_.contentDir; }
  // The text of the content file at `path` inside the content folder; false when there is none.
  bool ReadContentFile(const std::string& path, std::string& text) const;
  // Where that file is, for messages.
  std::string ContentPath(const std::string& path) const { return settings_.contentDir + "/" + path; }
  long scenesLoaded() const { return scenesLoaded_; }

  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (Component* c : components_)
      if (!c->gameObject().destroyed())
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    return found;
  }
  GameObject* Find(std::string_view name) const;

  // Garbage collection and release of unused assets: drops what the runtime caches.
  void ReleaseMemory();

  void RequestQuit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
  }
  bool quitRequested() const { return quitRequested_; }
  int exitCode() const { return exitCode_; }
  void SendApplicationPause(bool paused);

  // Timing and randomness (read through Time and Random).
  float deltaTime() const override { return inFixed_ ? kFixedStep : deltaTime_; }
  float unscaledDeltaTime() const override { return unscaledDeltaTime_; }
  float time() const override { return static_cast<float>(time_); }
  double preciseTime() const { return time_; }
  long frameCount() const override { return frameCount_; }
  bool inFixedStep() const { return inFixed_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  std::mt19937_64& random() override { return random_; }
  static constexpr float kFixedStep = 0.02f;

  // Engine internals used by GameObject and Component.
  GameObject* Lookup(ObjectId id) const;
  void Awaken(Component* component);
  void ScheduleInvoke(Component* owner, std::string_view method, float delay);
  void CancelInvokes(Component* owner);
  void StartSequence(Component* owner, Sequence sequence);
  void AdoptComponent(Component* component);
  bool building() const { return building_ > 0; }
  // Top-level objects of the loaded scenes, in creation order.
  std::vector<GameObject*> RootObjects() const;
  std::size_t objectCount() const { return objects_.size(); }

 private:
  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 0;  // 0 while the slot is free
  };
  struct PendingInvoke {
    Component* owner;
    ObjectId ownerId;
    std::size_t method;
    double due;
  };
  struct RunningSequence {
    Component* owner;
    ObjectId ownerId;
    Sequence::Handle handle;
  };

  void LeaveServices();
  void StartPending();
  void RefreshHookUsers();
  void RunFixedSteps(float dt);
  void RunInvokes();
  void RunSequences();
  void FlushDestroyed();
  void DestroyNow(GameObject* object);
  void UnloadScene();
  void LoadPendingScene();
  void Activate(const std::vector<GameObject*>& roots);
  template <class Hook>
  void ForEachRunning(unsigned char idleBit, Hook hook);
  template <class Hook>
  void ForEachSystem(Hook hook);
  void CompactSystems();
  // Moves `object` and its subtree to the dying list, running their last hooks.
  void Release(GameObject* object);
  // While a pass over live lists runs, changes that would shift them wait until it is over.
  bool locked() const { return passes_ > 0; }
  class Pass;
  friend class SceneLoader;

  RuntimeSettings settings_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<GameObject*> objects_;     // creation order
  std::vector<Component*> components_;  // creation order
  // Per frame hook (Update, LateUpdate, FixedUpdate, OnGUI, by idle bit), the started components
  // whose hook has not yet shown itself empty, in creation order: a pass walks these alone.
  static constexpr std::size_t kFrameHooks = 4;
  std::array<std::vector<Component*>, kFrameHooks> hookUsers_;
  std::vector<Component*> toStart_;
  std::vector<GameObject*> toDestroy_;
  // The objects Destroy is marking, kept so that destroying during play allocates nothing.
  std::vector<GameObject*> marking_;
  std::vector<std::unique_ptr<GameObject>> dying_;  // released this flush, freed at its end
  std::vector<PendingInvoke> invokes_;
  std::vector<PendingInvoke> dueInvokes_;
  std::vector<RunningSequence> sequences_;
  std::vector<FrameSystem*> systems_;
  std::string sceneName_;
  std::string pendingScene_;
  bool hasPendingScene_ = false;
  int passes_ = 0;    // passes over components or systems now running
  int building_ = 0;  // while > 0, new objects wait to be woken until their whole file is built
  long scenesLoaded_ = 0;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double time_ = 0, fixedAccumulator_ = 0;  // double, so an hour of frames does not drift
  long frameCount_ = 0;
  bool inFixed_ = false;
  int targetFrameRate_ = 60;
  bool quitRequested_ = false;
  int exitCode_ = 0;
  std::mt19937_64 random_;
};

}  // namespace ch
