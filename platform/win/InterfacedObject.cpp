/*
 * Counts an object's references, frees it when the last one goes, and adds a reference to each
 * interface that QueryInterface hands out.
 */
#include "platform/win/InterfacedObject.h"

namespace win {

HRESULT TInterfacedObject::QueryInterface(const TGUID& iid, void** object) {
    if (!object) return E_NOINTERFACE;
    void* found = GetInterface(iid);
    *object = found;
    if (!found) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

int32_t TInterfacedObject::AddRef() {
    return ++RefCount_;
}

int32_t TInterfacedObject::Release() {
    // Kept in a local because RefCount_ is gone after the delete.
    int32_t count = --RefCount_;
    if (count == 0) delete this;
    return count;
}

void* TInterfacedObject::GetInterface(const TGUID& iid) {
    return iid == IUnknown::IID ? static_cast<IUnknown*>(this) : nullptr;
}

} // namespace win
