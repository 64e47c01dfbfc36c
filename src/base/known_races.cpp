// Races that the thread checker reports inside libraries which it cannot see into: each keeps its own thread rules
// with locks and atomics of its own, and the lines below say why our use of it keeps them too. A race in our own code
// is mended, never listed here.
#ifdef __SANITIZE_THREAD__

extern "C" const char* __tsan_default_suppressions() {
    return
        // The C library's time-zone set-up, which libzip reaches from several packing jobs at once, runs under the C
        // library's own lock. Each job has an archive of its own.
        "race:tzset_internal\n";
}

// A report fails the program at once, so that no new race passes a run unseen.
extern "C" const char* __tsan_default_options() {
    return "halt_on_error=1:print_suppressions=0";
}

#endif
