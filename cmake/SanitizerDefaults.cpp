// Linked into sanitizer builds only, so that a leak report names our code and not the graphics driver's.

// A driver that is unloaded before the leak check leaves allocations that no suppression can match.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:_dri.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
