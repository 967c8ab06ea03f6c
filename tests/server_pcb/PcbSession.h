#pragma once
// A host session with a CAM document open in Plotwise, the engine stand-in seeded through its
// test control, and the PCB editor stand-in as the host's "PCB" server.
#include "fixtures/BoardmillStandIn.h"
#include "server_editor/PlotwiseSession.h"

#include <filesystem>

class PcbSession : public PlotwiseSession {
protected:
    void SetUp() override {
        PlotwiseSession::SetUp();
        ASSERT_TRUE(editor.Loaded());
        // The test reads both stand-ins through bindings of its own.
        editor.Bind();
        engine.Bind();
        CamFile = Path("board.gbr");
        std::filesystem::copy_file(kExampleBoard, CamFile);
        CamDocument = Host->OpenDocument("PLOTWISE", CamFile);
        ASSERT_TRUE(CamDocument);
        ASSERT_TRUE(Host->Documents().Show(CamDocument.get()));
        Engine = engine.Control().Document(engine.Control().CurrentDocument());
        ASSERT_NE(Engine, nullptr);
    }
    void TearDown() override {
        CamDocument.Reset();
        TBoardmillStandIn::Unbind();
        TEngineStandIn::Unbind();
        PlotwiseSession::TearDown();
    }

    bool Launch(const std::string& process) {
        char parameters[vyro::kLaunchParametersSize] = "";
        return Host->LaunchProcess("PLOTWISE:" + process, parameters, vyro::kLaunchParametersSize,
                                   Host->Documents().CurrentView());
    }
    int32_t AddPrimitive(camvyro::TEnginePrimitive primitive) {
        return engine.Control().AddPrimitive(Engine->Handle, primitive);
    }
    // The editor's objects of the kind on the board, in board order.
    std::vector<boardmill::TBoardObject*> Objects(int32_t board, uint8_t kind) {
        std::vector<boardmill::TBoardObject*> found;
        for (int32_t handle : editor.Control().Board(board)->Objects)
            if (auto* object = editor.Control().Object(handle); object && object->Kind == kind)
                found.push_back(object);
        return found;
    }

    TBoardmillStandIn editor;
    std::string CamFile;
    win::TInterfacePtr<host::IServerDocument> CamDocument;
    camvyro::TEngineDocument* Engine = nullptr;
};
