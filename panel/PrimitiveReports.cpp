// The object query and the grouped query: each queried primitive described row by row.
#include "panel/InfoReports.h"

void TInfoReports::ObjectQueryReport(int32_t) {}

void TInfoReports::GroupQueryReport() {}
