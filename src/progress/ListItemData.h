#pragma once
#include <memory>
#include <vector>

#include "progress/ItemData.h"

namespace ch {

// An ordered list of items; catalogue and saved lists are matched position by position.
// Records are shared: a catalogue item appended to a saved list is that very record.
struct ListItemData {
  std::vector<std::shared_ptr<ItemData>> data;

  template <class V>
  void VisitFields(V& v) {
    v("data", data);
  }
};

}  // namespace ch
