#pragma once
// The hourglass for the length of an engine call: the previous screen cursor comes back however
// the call ends.
#include "server/PlotwiseDocumentOperations.h"

namespace plotwise {

class TBusyCursor {
public:
    explicit TBusyCursor(TPlotwiseDocumentOperations& document)
        : Document_(document), Previous_(document.ExchangeScreenCursor(crHourGlass)) {}
    ~TBusyCursor() { Document_.ExchangeScreenCursor(Previous_); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    TPlotwiseDocumentOperations& Document_;
    int32_t Previous_;
};

} // namespace plotwise
