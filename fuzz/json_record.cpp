// JSON records: any text either fails with a message or gives a record whose written form reads
// back to the same record (parse, write, parse: the same value).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/json.h"
#include "progress/ListItemData.h"
#include "services/DeploymentSettings.h"

namespace {

struct Inner {
  float f = 0;
  std::vector<std::string> names;

  template <class V>
  void VisitFields(V& v) {
    v("f", f);
    v("names", names);
  }
};

// Every kind of field a record may have, nested.
struct Everything {
  int i = 0;
  bool b = false;
  float f = 0;
  std::string s;
  std::vector<int> ints;
  std::vector<float> floats;
  Inner inner;
  // Reading fills pointers but never empties one, so one left empty would be written as null and
  // then refused: a record starts with it filled, as records made by reading are.
  std::shared_ptr<Inner> shared = std::make_shared<Inner>();
  std::vector<std::shared_ptr<Everything>> children;

  template <class V>
  void VisitFields(V& v) {
    v("i", i);
    v("b", b);
    v("f", f);
    v("s", s);
    v("ints", ints);
    v("floats", floats);
    v("inner", inner);
    v("shared", shared);
    v("children", children);
  }
};

template <class Record>
void RoundTrip(const std::string& text) {
  Record first;
  std::string error;
  if (!ch::FromJson(text, first, error)) {
    if (error.empty()) std::abort();
    return;
  }
  const std::string written = ch::ToJson(first);
  Record second;
  if (!ch::FromJson(written, second, error)) {
    std::fprintf(stderr, "written text does not read back: %s\n%s\n", error.c_str(), written.c_str());
    std::abort();
  }
  if (ch::ToJson(second) != written) {
    std::fprintf(stderr, "round trip changed the record:\n%s\n%s\n", written.c_str(), ch::ToJson(second).c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  RoundTrip<Everything>(text);
  RoundTrip<ch::ListItemData>(text);
  RoundTrip<ch::DeploymentSettings>(text);
  return 0;
}
