// Linked into every program of a build with the sanitizers, so that none needs an environment to run cleanly.

extern "C" {

const char* __asan_default_options() { return "detect_stack_use_after_return=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

/// What the system's drivers keep until the process ends.
const char* __lsan_default_suppressions() {
  return "leak:_dri.so\n"
         "leak:libEGL_mesa\n"
         "leak:libGLX_mesa\n"
         "leak:libLLVM\n"
         "leak:libdbus-1\n";
}

/// A library that was unloaded shows as "<unknown module>", which no suppression can match.
int dlclose(void*) { return 0; }
}
