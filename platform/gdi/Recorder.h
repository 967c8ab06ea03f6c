#pragma once
// The recording back end: keeps every operation a device context drew, in order, for tests.
#include "platform/gdi/Surface.h"

#include <string>
#include <vector>

namespace gdi {

class Recorder : public Surface {
public:
    void Draw(const DrawOp& op) override { ops_.push_back(op); }
    const std::vector<DrawOp>& Ops() const { return ops_; }
    void Clear() { ops_.clear(); }
    // DescribeOp of every operation, in order.
    std::vector<std::string> Describe() const;

private:
    std::vector<DrawOp> ops_;
};

} // namespace gdi
