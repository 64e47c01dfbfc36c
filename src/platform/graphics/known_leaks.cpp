// The font search keeps its tables behind offsets, which the leak checker cannot follow, and the graphics driver keeps
// a few blocks until the program ends. Neither grows.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:_dri.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
