#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics.h"

namespace ch {

// One collider of a contact: the collider and the objects that hear about it (the collider's own
// object and, when it is another one, the object of its rigid body).
struct ContactSide {
  Collider* collider = nullptr;
  ObjectId receivers[2];
};

// Looks up the side of a registered collider by its slot.
class ContactSides {
 public:
  virtual ~ContactSides() = default;
  virtual ContactSide Side(uint32_t slot) const = 0;
};

// Which trigger pairs touch, and the enter/exit calls when that changes. Pairs are keyed by the
// colliders' slots; calls go out only from Update and DeliverExitsNaming, never while the physics
// library runs. Callbacks may enable, disable and destroy colliders: every call is checked against
// the contact still existing, and a side only hears an exit after it heard the enter.
class TriggerContacts {
 public:
  TriggerContacts();

  static uint64_t Key(uint32_t a, uint32_t b);
  // `touching` holds this step's keys (any order, repeats allowed); it is sorted in place.
  void Update(std::vector<uint64_t>& touching, const ContactSides& sides);
  // The collider in `slot` leaves: its contacts end now and their exits wait for the next Update.
  void EndContactsOf(uint32_t slot, const ContactSides& sides);
  // The collider is about to be freed: the exits that name it go out now.
  void DeliverExitsNaming(const Collider& collider);
  std::size_t contactCount() const { return contacts_.size(); }

 private:
  struct Contact {
    uint64_t key;
    bool enteredLow;  // the side of the lower slot heard the enter
    bool enteredHigh;
  };
  struct Change {
    bool enter;
    uint64_t key;
    ContactSide low, high;
  };
  struct PendingExit {
    Collider* other;
    ObjectId receivers[2];
  };

  void Diff(const std::vector<uint64_t>& touching, const ContactSides& sides);
  void DeliverPendingExits();
  void DeliverChanges();
  void DeliverEnter(const Change& change);
  Contact* Find(uint64_t key);
  static void Deliver(const ObjectId (&receivers)[2], Collider& other, bool enter);

  std::vector<Contact> contacts_;  // sorted by key
  std::vector<Contact> next_;
  std::vector<Change> changes_;
  std::vector<PendingExit> pendingExits_;
  std::vector<PendingExit> delivering_;
};

}  // namespace ch
