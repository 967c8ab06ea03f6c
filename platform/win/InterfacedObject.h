#pragma once
// Reference-counted objects behind interfaces, and their two-phase creation.
//
// TInterfacedObject keeps the count; the object frees itself when Release brings it to 0.
// The count starts at 1 while the object is built: that construction reference keeps the
// object alive when an interface to it is taken and dropped inside a constructor (the count
// goes 1, 2, 1 instead of 0, 1, 0 and a free in the middle of construction).
//
// Build every such object with CreateInterfaced<T>(arguments...), never with a bare new:
//   1. the constructor runs (count 1);
//   2. AfterConstruction runs (count still 1): the place for what must call virtual methods
//      of the finished object, or hand its interfaces out;
//   3. the construction reference goes to the pointer answered, so the caller holds the only
//      reference it did not hand out itself.
// If step 1 throws, the object is freed as usual; if step 2 throws, the construction
// reference is given back (freeing the object unless someone kept a reference) and the
// exception goes on. A bare new leaves the construction reference held for ever.
//
// A class implements interfaces with TImplementing<Base, I1, I2, ...>, Base being
// TInterfacedObject or a class derived from it: QueryInterface then answers IUnknown (the
// object's identity), each Ii, each interface an Ii derives from when Ii names it as
// `using BaseInterface = ...;`, and what Base answers.
#include "platform/win/InterfacePtr.h"

#include <atomic>
#include <type_traits>
#include <utility>

namespace win {

class TInterfacedObject : public IUnknown {
public:
    TInterfacedObject() = default;
    TInterfacedObject(const TInterfacedObject&) = delete;
    TInterfacedObject& operator=(const TInterfacedObject&) = delete;
    virtual ~TInterfacedObject() = default;

    HRESULT QueryInterface(const TGUID& iid, void** object) override;
    int32_t AddRef() override;
    int32_t Release() override;
    int32_t RefCount() const { return RefCount_.load(); }

    // The second phase of creation (see above); does nothing here.
    virtual void AfterConstruction() {}

protected:
    // The interface for iid as a pointer to that interface type, or nullptr; no reference.
    virtual void* GetInterface(const TGUID& iid);

private:
    std::atomic<int32_t> RefCount_{1};
};

namespace interfaced_detail {
template <class I> void* FindInterface(I* object, const TGUID& iid) {
    // The object's IUnknown is its identity, answered by TInterfacedObject alone.
    if constexpr (std::is_same_v<I, IUnknown>)
        return nullptr;
    else if (iid == I::IID)
        return object;
    if constexpr (requires { typename I::BaseInterface; }) {
        return FindInterface<typename I::BaseInterface>(object, iid);
    }
    return nullptr;
}
} // namespace interfaced_detail

template <class Base, class... Interfaces> class TImplementing : public Base, public Interfaces... {
public:
    using Base::Base;

    HRESULT QueryInterface(const TGUID& iid, void** object) override {
        return Base::QueryInterface(iid, object);
    }
    int32_t AddRef() override { return Base::AddRef(); }
    int32_t Release() override { return Base::Release(); }

protected:
    void* GetInterface(const TGUID& iid) override {
        void* found = nullptr;
        ((found = found ? found : interfaced_detail::FindInterface<Interfaces>(this, iid)), ...);
        return found ? found : Base::GetInterface(iid);
    }
};

template <class T, class... Args> TInterfacePtr<T> CreateInterfaced(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    try {
        object->AfterConstruction();
    } catch (...) {
        object->Release();
        throw;
    }
    return TInterfacePtr<T>::Adopt(object);
}

} // namespace win
