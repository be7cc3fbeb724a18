#pragma once

namespace quorvel {

/// Whether any file of this run was not loaded because it has a mistake.
bool WasAnyFileRefused();

}  // namespace quorvel
