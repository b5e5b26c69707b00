// For sanitizer builds only. The GL driver keeps memory in its globals, which the leak checker would report,
// with no name to suppress it by, once the driver had been unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
