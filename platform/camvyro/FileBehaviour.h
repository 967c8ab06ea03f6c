#pragma once
// Behaviour of FileLoad, FileSave and the import commands. FileLoad reads the engine's own
// document file (DocumentFile.h) into the current document, or a Gerber or drill file as one
// new layer of it; the import commands add one layer per listed file ("," or ";" between
// names, each relative to the folder unless it is a full path). A DXF or DWG file among them
// goes to the DXF import (DxfImportBehaviour.h) instead.
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TFileBehaviour {
    int32_t FileLoad(char* fileName, int32_t mode);
    int32_t FileSave(char* fileName, int32_t mode, int32_t window);
    void My_ID_FILE_IMPORT(int32_t window, char* folder, char* files, int32_t, int32_t, int32_t, int32_t,
                           int32_t, int32_t, char*, char*, int32_t, int32_t, int32_t, int32_t) {
        ImportFiles(window, folder, files);
    }
    void My_ID_DRILL_IMPORT(int32_t window, char* folder, char* files, int32_t, int32_t, int32_t, int32_t,
                            int32_t, double) {
        ImportFiles(window, folder, files);
    }
    void My_ID_MILL_IMPORT(int32_t window, char* folder, char* files, int32_t, int32_t, int32_t, int32_t,
                           int32_t, double) {
        ImportFiles(window, folder, files);
    }
    void My_ID_FILE_IMPORT_SINGLEFILE(int32_t window, char* path) { ImportFiles(window, nullptr, path); }
    // The document's root folder (EngineDatabase.h), into a buffer of 256 characters.
    int32_t CAMAPI_QueryDocumentData_GetRootDir(int32_t document, char* folder);

private:
    static void ImportFiles(int32_t window, const char* folder, const char* files);
};

} // namespace camvyro
