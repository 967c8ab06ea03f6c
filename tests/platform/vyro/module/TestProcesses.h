#pragma once
// The processes of the test server. Each reports what it saw through the host's status bar,
// so a test reads the answers in the session log:
//   Probe|FileName=F       the host's exported functions looked up in the process: field 0
//                          "bound N" (how many of the six were found), then fields 1 to 5 the
//                          answers for F of the folder, name, extension, exists and find-first
//                          functions, field 6 whether the exported client is the server's
//   Progress|Caption=C|Steps=N   a progress run of N one-percent steps
//   Popup|Menu=M           the host's popup menu M
//   Transparency           panels transparent around (1, 2, 3, 4), then opaque again
//   OpenText|FileName=F    opens F as a "TEXT" document and shows it; 0 when it cannot
//   Context                field 0: the name of the view the process was launched in
//   Idles                  field 0: "idles N", how often the host let the server idle
//   AskName                the modal dialog NameDlg (Edit1, OKBtn, CancelBtn); field 0 the
//                          name typed and the dialog's result
// Any other name answers 0, as an unregistered process does.
#include "TestServerModule.h"

namespace vyrotest {

int32_t RunTestProcess(TTestServerModule& module, std::string_view name, char* parameters,
                       win::IUnknown* context);

} // namespace vyrotest
