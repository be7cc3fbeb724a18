/*
 * Runs the application with the parsed arguments; a request for help returns 0, and an `Error` is
 * logged and returns 1.
 */
#include "app/command_line.h"
#include "engine/application/application.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
  using namespace quorvel;
  try {
    const std::optional<LaunchOptions> options = ParseCommandLine(argc, argv);
    return options ? RunApplication(*options) : 0;
  } catch (const Error& error) {
    Log(LogLevel::Error, error.what());
    return 1;
  }
}
