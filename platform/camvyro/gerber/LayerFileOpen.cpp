#include "platform/camvyro/gerber/LayerFileOpen.h"

#include "platform/camvyro/gerber/LibgerbvFile.h"
#include "platform/camvyro/gerber/Rs274xSignature.h"

#include <sys/mman.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>

namespace camvyro {
namespace {

struct FileCloser {
    void operator()(gerb_file_t* fd) const { gerb_fclose(fd); }
};
using File = std::unique_ptr<gerb_file_t, FileCloser>;

// gerb_fopen maps the whole file and keeps its stream: anything else means that this libgerbv
// lays the file out otherwise, and its own open is left to do the work.
bool MappedAsDeclared(const gerb_file_t& fd, const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return !error && fd.fd != nullptr && ::fileno(fd.fd) == fd.fileno && fd.data != nullptr &&
           fd.data != MAP_FAILED && fd.ptr == 0 && fd.datalen > 0 && std::uintmax_t(fd.datalen) == size;
}

bool ShowsSignature(const gerb_file_t& fd) {
    const std::string_view start(fd.data, std::min<size_t>(size_t(fd.datalen), kRs274xSignatureBytes));
    return ShowsRs274xSignature(start, start.size() == size_t(fd.datalen));
}

// As gerbv_open_image parses a file it has found to be RS-274-X: named for the parser's
// messages, include files looked for beside it.
gerbv_image_t* ParseRs274x(gerb_file_t& fd, const std::string& path) {
    fd.filename = g_strdup(path.c_str());
    gchar* folder = g_path_get_dirname(path.c_str());
    gerbv_image_t* image = parse_gerb(&fd, folder);
    g_free(folder);
    g_free(fd.filename);
    fd.filename = nullptr;
    return image;
}

// libgerbv keeps a free slot past the file it adds, growing the array by two.
void MakeRoomForFirstFile(gerbv_project_t& project) {
    if (project.max_files > 1) return;
    project.file = g_renew(gerbv_fileinfo_t*, project.file, project.max_files + 2);
    project.file[project.max_files] = project.file[project.max_files + 1] = nullptr;
    project.max_files += 2;
}

bool AddAsFirstLayer(gerbv_project_t& project, gerbv_image_t* image, const std::string& path) {
    MakeRoomForFirstFile(project);
    gchar* name = g_path_get_basename(path.c_str());
    const gint added = gerbv_add_parsed_image_to_project(&project, image, path.c_str(), name, 0, FALSE);
    g_free(name);
    if (added == -1) return false;
    project.last_loaded = 0;
    project.file[0]->layer_dirty = FALSE;
    return true;
}

bool OpenAsRs274x(gerbv_project_t& project, const std::string& path) {
    gerbv_image_t* image = nullptr;
    {
        const File fd(gerb_fopen(path.c_str()));
        if (!fd || !MappedAsDeclared(*fd, path) || !ShowsSignature(*fd)) return false;
        image = ParseRs274x(*fd, path);
    }
    return image != nullptr && AddAsFirstLayer(project, image, path);
}

} // namespace

void OpenLayerFile(gerbv_project_t& project, const std::string& path) {
    if (project.last_loaded == -1 && OpenAsRs274x(project, path)) return;
    gerbv_open_layer_from_filename(&project, path.c_str());
}

} // namespace camvyro
