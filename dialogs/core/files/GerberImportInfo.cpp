/*
 * Exchanges a document's Gerber import options with the engine through one call that serves both
 * directions.
 */
#include "dialogs/core/files/GerberImportInfo.h"

#include "binding/CAMApi.h"
#include "camdata/TransferDirection.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

namespace dialogs {

void TGerberImportInfo::Transfer(int32_t Direction) {
    // Filled: the pattern comes back; handed back: the aperture file and rule go out.
    char pattern[win::kTextBufferSize] = {}, file[win::MAX_PATH] = {}, rule[win::kTextBufferSize] = {};
    // When the engine fills, file and rule stay empty strings; ApertureFile and ApertureRule are
    // not touched.
    if (Direction != kEngineFills) {
        win::CopyToBuffer(file, sizeof file, ApertureFile);
        win::CopyToBuffer(rule, sizeof rule, ApertureRule);
    }
    TGerbOptions& o = Options;
    TGerbSettings& s = Settings;
    CAMApi::CAMAPI_QueryGerberImportInfo(Direction, Document, &o.Newline, &o.EndString, &o.Arc360, &s.Lead,
                                         &s.Trail, &s.Units, &s.Zero, &s.Type, &GerberType, &AutoDetect,
                                         pattern, file, rule);
    // Pattern is taken only on a fill, so handing the options back leaves the member as it was.
    if (Direction == kEngineFills) Pattern = std::string(win::BufferText(pattern, sizeof pattern));
}

} // namespace dialogs
