#pragma once
#include <iostream>
#include <string>
#include <vector>

namespace ch {

// `crewhunt prefs ...`: inspects and edits the preferences store of a data directory. `args`
// are the words after "prefs": list | get KEY | set KEY TEXT | set-int KEY N | delete KEY.
// Every change is flushed before the command returns. Returns the process exit code: 0 done,
// 1 the key is absent or the store could not be saved, 2 a usage error.
int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir,
                    std::ostream& out = std::cout, std::ostream& err = std::cerr);

}  // namespace ch
