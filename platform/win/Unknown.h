#pragma once
// The root of every interface. An interface is an abstract class with the platform's method
// positions: QueryInterface, AddRef and Release are slots 0, 1 and 2 and an interface's own
// methods follow in declaration order. So no interface declares a virtual destructor (it
// would take slots); objects are freed by their own Release.
//
// Each interface names its identifier as a static member IID, which QueryInterface matches:
//   class IPlotwiseView : public win::IUnknown {
//   public:
//       static constexpr win::TGUID IID = win::GuidLiteral("{...}");
//       virtual int32_t EngineWindowHandle() = 0;
//   };
#include "platform/win/Guid.h"

namespace win {

class IUnknown {
public:
    static constexpr TGUID IID = GuidLiteral("{00000000-0000-0000-C000-000000000046}");

    // S_OK and an added reference in *object, or E_NOINTERFACE and nullptr.
    virtual HRESULT QueryInterface(const TGUID& iid, void** object) = 0;
    // Both answer the count after the change.
    virtual int32_t AddRef() = 0;
    virtual int32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

} // namespace win
