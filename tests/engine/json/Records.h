/*
 * Supplies sample records to the JSON tests; each VisitFields hands names and fields by reference
 * to a visitor, in the order they take in the JSON.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ch::test {

struct Part {
  int id = 0;
  std::string name;
  bool unlocked = false;
  float weight = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("id", id);
    v("name", name);
    v("unlocked", unlocked);
    v("weight", weight);
  }
  bool operator==(const Part&) const = default;
};

// A nested record, a list of shared records and a list of numbers.
struct Crate {
  std::string label;
  std::vector<std::shared_ptr<Part>> parts;
  std::vector<int> counts;
  Part spare;

  template <class V>
  void VisitFields(V& v) {
    v("label", label);
    v("parts", parts);
    v("counts", counts);
    v("spare", spare);
  }
};

// Compares the parts pointed to, not the addresses. A null on either side counts as different, so
// a list holding a null does not even equal itself.
inline bool SameParts(const std::vector<std::shared_ptr<Part>>& a, const std::vector<std::shared_ptr<Part>>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!a[i] || !b[i] || !(*a[i] == *b[i])) return false;
  }
  return true;
}

// Written out because a defaulted comparison would compare the addresses in parts.
inline bool operator==(const Crate& a, const Crate& b) {
  return a.label == b.label && SameParts(a.parts, b.parts) && a.counts == b.counts && a.spare == b.spare;
}

}  // namespace ch::test
