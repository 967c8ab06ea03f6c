#pragma once
// Interface results leave through out parameters, each with a reference for the caller.
namespace vyro {

template <class I> void HandOut(I* object, I** out) {
    if (out == nullptr) return;
    if (object) object->AddRef();
    *out = object;
}

} // namespace vyro
