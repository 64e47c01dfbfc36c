// Races that the thread checker reports inside libraries which it cannot see into: each library keeps its own data
// with locks and atomics of its own, which the checker does not see. Beside each is why our use keeps that library's
// thread rules. A race in our own code is mended, never listed here.
#ifdef __SANITIZE_THREAD__

extern "C" const char* __tsan_default_suppressions() {
    return
        // The C library's time-zone set-up runs under its own lock. libzip reaches it from several packing jobs at
        // once, each with an archive of its own.
        "race:tzset_internal\n"
        // Pango reads the font settings and matches fonts on threads of its own, and hands over what they find under
        // GLib's locks. Each of our layouts, and the context they share, is used by one thread at a time: the context
        // is made on a thread of ours and used on the main thread only once that thread has handed it over.
        "race:libfontconfig.so\n"
        // PulseAudio, which OpenAL starts while it opens a device, even one that renders to memory. Each mixer's
        // device and context are used only on the thread that opened them.
        "race:libpulse\n"
        // The software graphics driver draws on threads of its own. All our drawing is on the main thread.
        "race:_dri.so\n";
}

// A report fails the program at once, so that no new race passes a run unseen.
extern "C" const char* __tsan_default_options() {
    return "halt_on_error=1:print_suppressions=0";
}

#endif
