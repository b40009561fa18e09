#pragma once
// Which build of the content generator this is: a hash over its sources and compiler, written
// by the build (cmake/ContentBuildId.cmake), so cached content from another build is not used.

namespace ch {

class ContentBuildId {
 public:
  static const char* Get();
};

}  // namespace ch
