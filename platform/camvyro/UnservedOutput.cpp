/*
 * Tells the user through the error box which kind of output was not written.
 */
#include "platform/camvyro/UnservedOutput.h"

#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

void ReportUnservedOutput(const TUnservedOutput& output) {
    ShowEngineError("This engine stand-in does not write " + std::string(output.What) + ": nothing was written.");
}

} // namespace camvyro
