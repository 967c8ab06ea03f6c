#pragma once
// The depth of nested processes, kept for the platform; the arguments of push and pop are
// not looked at.
#include "host/InterfacedObjectNoRef.h"
#include "sdk/ServerInterfaces.h"

namespace host {

class TProcessControl : public win::TImplementing<TInterfacedObjectNoRef, IProcessControl> {
public:
    int32_t GetProcessDepth() override { return Depth_; }
    void PopProcess(win::IUnknown*, const char*) override { --Depth_; }
    void PushProcess(win::IUnknown*, const char*) override { ++Depth_; }
    void SetProcessDepth(int32_t depth) override { Depth_ = depth; }

private:
    int32_t Depth_ = 0;
};

} // namespace host
