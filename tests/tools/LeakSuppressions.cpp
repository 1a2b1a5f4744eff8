// Read by LeakSanitizer in the sanitizer build. The HEVC encoder that writes the HEIF fixture
// pictures keeps one allocation of its own until the process ends; it belongs to the encoder
// library, not to the code under test.
extern "C" const char* __lsan_default_suppressions() { return "leak:libx265.so\n"; }
