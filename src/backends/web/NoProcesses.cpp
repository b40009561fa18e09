// The browser has no processes, and emscripten's C library leaves posix_spawn out (its fork
// fails with ENOSYS). The desktop's address opener still links in the browser build, where it
// is never chosen; were it asked, it would report this error and open nothing.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOSYS;
}
