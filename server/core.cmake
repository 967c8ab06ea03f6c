# The server core: the command table, the CAM document's operations, the launcher and the
# bindings of the dialogs library and the import library.
project_add_static(server_core
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ApertureCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AutomationCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CAMCommandLauncher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandParameters.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawEditOperations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawToFlashCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ErrorReport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileCommandOperations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileOutput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GerberWriteCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HostCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LayerDataCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandStateOperations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrcReloadCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExportToPCBCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InternalCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadTresselPCBLib.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetListGuards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OpenPCBBoard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PCBExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PCBExporterPadsAndVias.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanelizeCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlotwiseDocument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlotwiseEditorForm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlotwiseEditorView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlotwiseServerModule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlotwiseStartup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PluginProgress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreferenceCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QuillonApi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SimpleCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SimpleCommandOperations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TearDropCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextCommandOperations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewSwitchCommands.cpp
  LIBS host_sdk engine_binding dialogs_core platform_ui platform_win)
# The export to a PCB document and the rule reload use the PCB object model.
target_link_libraries(server_core PUBLIC host_pcb)

# The plug-in module: its load hooks and exports over the server core.
project_add_module(Plotwise EXPORTS ${CMAKE_CURRENT_LIST_DIR}/Plotwise.map
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DocumentExports.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EngineCallbacks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlotwiseModule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SelectDirectoryExport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerFactory.cpp
  LIBS server_core)
# The plug-in binds the engine beside itself and the import library on demand.
add_dependencies(Plotwise CAMVyro LoadTressel2CAM)
