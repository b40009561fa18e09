/*
 * Compares the trigger pairs touching now with those of the step before and calls the enter and
 * exit callbacks for the difference. Update settles the new contact list first and only then runs
 * callbacks, so one that ends contacts through EndContactsOf works on a finished, sorted list.
 * Exits caused that way queue for the next Update, or go out early through DeliverExitsNaming.
 */
#include "backends/bullet/TriggerContacts.h"

#include <algorithm>

namespace ch {

namespace {
// Room for a level's contacts, so steady play never grows these buffers.
constexpr std::size_t kExpectedContacts = 512;

uint32_t LowSlot(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
uint32_t HighSlot(uint64_t key) { return static_cast<uint32_t>(key); }
}  // namespace

TriggerContacts::TriggerContacts() {
  contacts_.reserve(kExpectedContacts);
  next_.reserve(kExpectedContacts);
  changes_.reserve(kExpectedContacts);
  pendingExits_.reserve(kExpectedContacts);
  delivering_.reserve(kExpectedContacts);
}

// The smaller slot goes in the high half, so a pair has one key whichever way round it is
// reported: (7, 3) and (3, 7) both give 3 above 7.
uint64_t TriggerContacts::Key(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(a) << 32) | b;
}

void TriggerContacts::Update(std::vector<uint64_t>& touching, const ContactSides& sides) {
  std::sort(touching.begin(), touching.end());
  // Diff needs unique keys: a second copy would find its contact already passed and count as a new
  // start.
  touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
  Diff(touching, sides);
  DeliverPendingExits();
  DeliverChanges();
}

// Merges two sorted lists. With contacts {1-2, 1-4} and touching {1-4, 2-3}, 1-2 ends, 1-4 is
// carried over with its entered flags and 2-3 starts. The result comes out sorted, which Find
// relies on.
void TriggerContacts::Diff(const std::vector<uint64_t>& touching, const ContactSides& sides) {
  next_.clear();
  changes_.clear();
  std::size_t i = 0, j = 0;
  while (i < contacts_.size() || j < touching.size()) {
    bool ended = j == touching.size() || (i < contacts_.size() && contacts_[i].key < touching[j]);
    bool started = !ended && (i == contacts_.size() || touching[j] < contacts_[i].key);
    uint64_t key = ended ? contacts_[i].key : touching[j];
    if (ended || started) changes_.push_back({started, key, sides.Side(LowSlot(key)), sides.Side(HighSlot(key))});
    if (started) next_.push_back({key, false, false});
    if (!ended && !started) next_.push_back(contacts_[i]);
    if (!started) ++i;
    if (!ended) ++j;
  }
  contacts_.swap(next_);
}

void TriggerContacts::EndContactsOf(uint32_t slot, const ContactSides& sides) {
  std::size_t kept = 0;
  for (const Contact& c : contacts_) {
    bool low = LowSlot(c.key) == slot;
    if (!low && HighSlot(c.key) != slot) {
      // Survivors move down in place and keep their order, so the list stays sorted.
      contacts_[kept++] = c;
      continue;
    }
    ContactSide leaving = sides.Side(slot);
    ContactSide staying = sides.Side(low ? HighSlot(c.key) : LowSlot(c.key));
    // Each side gets an exit only if its own flag says it heard the enter; a contact ended between
    // the two enter calls queues just one.
    if (low ? c.enteredHigh : c.enteredLow)
      pendingExits_.push_back({leaving.collider, {staying.receivers[0], staying.receivers[1]}});
    if (low ? c.enteredLow : c.enteredHigh)
      pendingExits_.push_back({staying.collider, {leaving.receivers[0], leaving.receivers[1]}});
  }
  contacts_.resize(kept);
}

void TriggerContacts::DeliverExitsNaming(const Collider& collider) {
  // Exits delivered here may end more contacts; those queue behind and are looked at too.
  for (std::size_t i = 0; i < pendingExits_.size();) {
    if (pendingExits_[i].other != &collider) {
      ++i;
      continue;
    }
    // Copied and erased before the call, because the callback may queue more exits and move the
    // vector's storage. The index stays put, as the next entry has slid into it.
    PendingExit exit = pendingExits_[i];
    pendingExits_.erase(pendingExits_.begin() + static_cast<std::ptrdiff_t>(i));
    Deliver(exit.receivers, *exit.other, false);
  }
}

void TriggerContacts::DeliverPendingExits() {
  // Exits queued by these callbacks wait for the next step.
  delivering_.clear();
  delivering_.swap(pendingExits_);
  for (const PendingExit& exit : delivering_) Deliver(exit.receivers, *exit.other, false);
  delivering_.clear();
}

void TriggerContacts::DeliverChanges() {
  for (const Change& change : changes_) {
    if (change.enter) continue;
    Deliver(change.low.receivers, *change.high.collider, false);
    Deliver(change.high.receivers, *change.low.collider, false);
  }
  // Enters follow all exits, so an object passing from one trigger to another in a single step
  // hears the exit first.
  for (const Change& change : changes_)
    if (change.enter) DeliverEnter(change);
  changes_.clear();
}

void TriggerContacts::DeliverEnter(const Change& change) {
  // A callback may end this very contact; re-find it before each side.
  if (Contact* c = Find(change.key)) {
    // Set before the call, so a callback that ends this contact still gets the matching exit
    // queued.
    c->enteredLow = true;
    Deliver(change.low.receivers, *change.high.collider, true);
  }
  if (Contact* c = Find(change.key)) {
    c->enteredHigh = true;
    Deliver(change.high.receivers, *change.low.collider, true);
  }
}

TriggerContacts::Contact* TriggerContacts::Find(uint64_t key) {
  auto it =
      std::lower_bound(contacts_.begin(), contacts_.end(), key, [](const Contact& c, uint64_t k) { return c.key < k; });
  return it != contacts_.end() && it->key == key ? &*it : nullptr;
}

void TriggerContacts::Deliver(const ObjectId (&receivers)[2], Collider& other, bool enter) {
  for (ObjectId id : receivers) {
    GameObject* object = LookupObject(id);
    if (!object) continue;
    const auto& components = object->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      // Checked again before each component, since the previous callback may have destroyed or
      // deactivated the object. The break leaves only this receiver; the other one is still
      // served.
      if (object->destroyed() || !object->activeInHierarchy()) break;
      Component* c = components[i].get();
      if (!c->enabled() || !c->started()) continue;
      if (enter)
        c->OnTriggerEnter(other);
      else
        c->OnTriggerExit(other);
    }
  }
}

}  // namespace ch
