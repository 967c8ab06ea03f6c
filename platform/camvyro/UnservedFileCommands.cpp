/*
 * Turns a row of the unserved file commands into one sentence for the plug-in's error box.
 */
#include "platform/camvyro/UnservedFileCommands.h"

#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

void ReportUnservedFileCommand(const TUnservedFileCommand& command) {
    ShowEngineError("This engine stand-in does not " + std::string(command.Work) + ": nothing was " +
                    std::string(command.Done) + ".");
}

} // namespace camvyro
