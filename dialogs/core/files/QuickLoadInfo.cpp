/*
 * Exchanges the quick-load settings with the engine. A fill is one call that writes straight into
 * Options and Settings. Handing back goes through SendFile, which repeats the shared values beside
 * each file name.
 */
#include "dialogs/core/files/QuickLoadInfo.h"

#include "binding/CAMApi.h"
#include "camdata/TransferDirection.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

namespace dialogs {

namespace {

// One file (or none, index -1) with the shared format, options, rule and folder.
void SendFile(TQuickLoadInfo& info, int32_t index, std::string_view file) {
    char rule[win::kTextBufferSize], folder[win::MAX_PATH], name[win::MAX_PATH];
    // The call takes character buffers, so the strings are copied into local ones of fixed size.
    win::CopyToBuffer(rule, sizeof rule, info.ApertureRule);
    win::CopyToBuffer(folder, sizeof folder, info.Folder);
    win::CopyToBuffer(name, sizeof name, file);
    TGerbOptions& o = info.Options;
    TGerbSettings& s = info.Settings;
    CAMApi::CAMAPI_QueryQuickLoadInfo(kEngineWrites, index, info.Document, &o.Newline, &o.EndString,
                                      &o.Arc360, &s.Lead, &s.Trail, &s.Units, &s.Zero, &s.Type, rule, folder,
                                      name);
}

} // namespace

void TQuickLoadInfo::Transfer(int32_t Direction) {
    if (Direction == kEngineFills) {
        // The three texts are received but dropped, so ApertureRule, Folder and Files keep their
        // values.
        char rule[win::kTextBufferSize] = {}, folder[win::MAX_PATH] = {}, name[win::MAX_PATH] = {};
        CAMApi::CAMAPI_QueryQuickLoadInfo(kEngineFills, 0, Document, &Options.Newline, &Options.EndString,
                                          &Options.Arc360, &Settings.Lead, &Settings.Trail, &Settings.Units,
                                          &Settings.Zero, &Settings.Type, rule, folder, name);
        return;
    }
    if (Files.empty()) {
        // Even with no files the rule, folder and options reach the engine.
        SendFile(*this, -1, "");
        return;
    }
    for (size_t i = 0; i < Files.size(); ++i) SendFile(*this, int32_t(i), Files[i]);
}

} // namespace dialogs
