// Linked into sanitizer builds only. The leak check stays on for our own code, where what a singleton holds counts as
// in use, but not for what the graphics driver and fontconfig keep until the process ends.

extern "C" {

const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\nleak:libEGL\nleak:libLLVM\nleak:libfontconfig\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// A driver that has been unloaded no longer has a name to be suppressed by.
int dlclose(void*) {
    return 0;
}
}
