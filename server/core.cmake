# The server core: the command table, the CAM document's operations, the launcher and the
# bindings of the dialogs library and the import library.
project_add_static(server_core
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CAMCommandLauncher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ErrorReport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandStateOperations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadTresselPCBLib.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetListGuards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PendingCommandOperations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QuillonApi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SimpleCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SimpleCommandOperations.cpp
  LIBS host_sdk engine_binding platform_win)
