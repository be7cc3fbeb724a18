#pragma once

#include <string>
#include <string_view>

namespace quorvel::art {

/// Takes the content folder from a generator's command line. Call it first; it exits with a usage line if there is
/// none.
void OpenOutput(int argc, char** argv);

/// Writes `bytes` to `path` (with its extension) under the content folder. A failure ends the program.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace quorvel::art
