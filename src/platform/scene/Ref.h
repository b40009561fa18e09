#pragma once
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace ch {

class GameObject;
class Component;

// A generation-checked handle of a scene object; a destroyed object's slot gets a new generation.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

ObjectId IdOf(const GameObject* object);
ObjectId IdOf(const Component* component);
// The live object with this id, or nullptr once it has been destroyed.
GameObject* LookupObject(ObjectId id);

// A weak reference to a scene object or to one of its components: it reads as none after its
// object is destroyed, never as a dangling pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? IdOf(target) : ObjectId{}), ptr_(target) {}

  T* get() const { return ptr_ && LookupObject(id_) ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "dereferenced a Ref whose object is gone; test it first");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
  T* ptr_ = nullptr;
};

}  // namespace ch
