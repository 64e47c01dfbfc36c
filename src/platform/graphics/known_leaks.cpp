// The font search keeps its tables behind offsets, which the leak checker cannot follow, and the graphics driver keeps
// a few blocks until the program ends. Neither grows.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:_dri.so\n";
}

// The software graphics driver loads its shader compiler at run time, and each thread that compiles a shader has a
// block of the compiler's thread-local variables, which the C library takes from malloc. The leak checker that comes
// with our compiler cannot tell such a block's size, so it scans none of them; but one that happens to start 16 bytes
// past a page boundary it takes for an older C library's, reads the allocator's header as that library's, and scans a
// nonsense range, which kills the checker after the tests have passed. The heap's layout, and so the crash, moves with
// the core count and the environment. Not following `__tls_get_addr` drops only that guess: the thread-local
// variables of the program and of the libraries it starts with are still scanned, and so is every stack.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

#endif
