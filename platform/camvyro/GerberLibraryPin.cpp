// libgerbv and the drawing libraries under it (cairo, pixman) leave thread-local blocks behind
// when they are unloaded, so once the engine has brought them in they stay for the life of the
// process; the engine itself still unloads with its last reference.
#include <dlfcn.h>
#include <gerbv.h>

namespace {

__attribute__((constructor)) void KeepLibgerbvLoaded() {
    Dl_info info;
    if (dladdr(reinterpret_cast<const void*>(&gerbv_create_project), &info) == 0 || info.dli_fname == nullptr)
        return;
    // Already loaded as our dependency: this only marks it to stay.
    if (void* held = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(held);
}

} // namespace
