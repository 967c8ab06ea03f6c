#pragma once
// An interfaced object whose reference counting is switched off: AddRef and Release do
// nothing and answer 0. Its owner frees it explicitly; releasing an interface never does.
#include "platform/win/InterfacedObject.h"

namespace host {

class TInterfacedObjectNoRef : public win::TInterfacedObject {
public:
    int32_t AddRef() override { return 0; }
    int32_t Release() override { return 0; }
};

} // namespace host
