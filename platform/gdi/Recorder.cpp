/*
 * Turns the recorded operations into text, one line each, in drawing order.
 */
#include "platform/gdi/Recorder.h"

namespace gdi {

std::vector<std::string> Recorder::Describe() const {
    std::vector<std::string> lines;
    for (const DrawOp& op : ops_) lines.push_back(DescribeOp(op));
    return lines;
}

} // namespace gdi
