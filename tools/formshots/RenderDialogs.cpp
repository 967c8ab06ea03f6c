// render_dialogs [FOLDER]: a picture of every form of the catalogue, one PNG per form (one per
// tab of a form with tabs) named after its class, and an index.html that shows them all.
// Fails when a form could not be brought up or its picture not written.
#include "tools/formshots/FormPicture.h"
#include "tools/formshots/FormShowing.h"
#include "tools/formshots/IndexPage.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace formshots;

namespace {

constexpr const char* kDefaultFolder = "build/dialogs";

struct TRenderRun {
    std::filesystem::path Folder;
    std::vector<TPictureRow> Rows;
    std::vector<std::string> Failures;

    // A picture that cannot be saved is recorded as a failure and gets no row, so the index links
    // only to files that were written. The run then goes on with the next shot.
    void Shoot(const FormShot& shot) {
        const std::string name = shot.Name() + ".png";
        if (std::string why = SaveFormPicture(shot, Folder / name); !why.empty()) {
            Failures.push_back(shot.Name() + ": " + why);
            return;
        }
        Rows.push_back({name, shot.Form.Caption(), shot.Name()});
        std::cout << "wrote " << (Folder / name).string() << "\n";
    }
};

bool WriteIndex(const TRenderRun& run) {
    const std::filesystem::path index = run.Folder / "index.html";
    std::ofstream out(index, std::ios::binary);
    out << IndexPage(run.Rows);
    // Closing before the test flushes what is still buffered, so a write error that appears only
    // then also counts. A file that could not be opened ends in the same failed state.
    out.close();
    if (!out) return false;
    std::cout << "wrote " << index.string() << "\n";
    return true;
}

int Render(const std::filesystem::path& folder) {
    std::error_code error;
    // Missing parent folders are made too, and a folder that already exists is no error, so a run
    // can be repeated into the same place.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "render_dialogs: cannot make " << folder.string() << ": " << error.message() << "\n";
        return 1;
    }
    TRenderRun run{folder, {}, {}};
    TFormSession session;
    for (const TFormEntry& entry : FormCatalogue()) {
        // Rows are added while the form is up, so pictures taken before a form fails to close stay
        // in the index. A picture that fails to save is already recorded by Shoot and does not
        // make the outcome itself fail.
        const TShowOutcome outcome =
            ShowForm(session, entry, [&run](const FormShot& shot) { run.Shoot(shot); });
        if (!outcome.Succeeded()) run.Failures.push_back(entry.ClassName + ": " + outcome.Failure);
    }
    // The index is written even after earlier failures, and its own failure joins the list that
    // decides the exit status.
    if (!WriteIndex(run)) run.Failures.push_back("index.html: cannot write it");
    std::cout << run.Rows.size() << " pictures of " << FormCatalogue().size() << " forms\n";
    for (const std::string& failure : run.Failures) std::cerr << "render_dialogs: " << failure << "\n";
    return run.Failures.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // The program's own name counts as one, so two means a single folder argument. Status 2 is
    // kept for wrong usage, and 1 for a run that failed.
    if (argc > 2) {
        std::cerr << "usage: render_dialogs [FOLDER]\n";
        return 2;
    }
    try {
        return Render(argc == 2 ? argv[1] : kDefaultFolder);
    } catch (const std::exception& error) {
        std::cerr << "render_dialogs: " << error.what() << "\n";
        return 1;
    }
}
