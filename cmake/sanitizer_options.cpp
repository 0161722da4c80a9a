// Run-time settings of the address sanitizer (and its leak check) built into
// every sanitized program of the game; ASAN_OPTIONS still adds to them.
//
// intercept_tls_get_addr=0: GCC 12's sanitizer runtime takes a thread-local
// block of a loaded library (Mesa's, FFmpeg's) that happens to start 16 bytes
// into a page for the header an old glibc put there, and reads a bogus range
// from it. The leak check at exit then crashed now and then after a passing
// run ("Tracer caught signal 11"). Without the interception the check scans
// each thread's stack and static thread-local storage as before.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
