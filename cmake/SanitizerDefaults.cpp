// Linked into sanitizer builds only, so that a report names our code and not the graphics driver's.

#if __has_feature(address_sanitizer)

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

#endif

#if __has_feature(thread_sanitizer)

// The software GL driver draws on threads of its own and locks in ways that the sanitizer cannot follow, and its
// reports say nothing of the game. They are matched by the driver's name wherever it appears in them. Ignoring every
// call made from the driver would not do: the driver is loaded and unloaded while the game runs, which that forbids.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:swrast_dri.so\nmutex:swrast_dri.so\ndeadlock:swrast_dri.so\n";
}

// A race fails at once, as every other sanitizer's report does.
extern "C" const char* __tsan_default_options()
{
    return "halt_on_error=1:print_suppressions=0";
}

#endif
