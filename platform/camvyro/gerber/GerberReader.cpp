/*
 * Reads one layer file through libgerbv and copies what it holds into plain records. ReadLayerFile
 * takes a process-wide lock, captures the library's messages, opens the file in a fresh project
 * and accepts only Gerber and drill images. ConvertImage then fills the layer, taking units and
 * format from different places for the two kinds, and hands apertures and primitives to their own
 * converters. The records are complete before the project, which owns the image, is destroyed.
 */
#include "platform/camvyro/gerber/GerberReader.h"

#include "platform/camvyro/gerber/ApertureTable.h"
#include "platform/camvyro/gerber/LayerFileOpen.h"
#include "platform/camvyro/gerber/PrimitiveList.h"

#include <gerbv.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

namespace camvyro {
namespace {

constexpr const char* kNotFound = "file not found";
constexpr const char* kNotReadable = "libgerbv could not read the file";
constexpr const char* kNotGerberOrDrill = "not a Gerber or drill file";

// Holds the one observer shared by all reads; it is empty until SetLibraryMessageObserver sets it.
std::function<void(const std::string&)>& MessageObserver() {
    static std::function<void(const std::string&)> observer;
    return observer;
}

// libgerbv reports through glib's log; while it reads, its messages are kept for the failure
// message instead of going to standard error.
class LibgerbvMessages {
public:
    LibgerbvMessages()
        : handler_(
              g_log_set_handler(nullptr, GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL), Keep, this)) {}
    ~LibgerbvMessages() { g_log_remove_handler(nullptr, handler_); }
    // glib holds this object's address as the callback's data, so a copy would not be the
    // registered one and would remove the handler a second time.
    LibgerbvMessages(const LibgerbvMessages&) = delete;
    LibgerbvMessages& operator=(const LibgerbvMessages&) = delete;

    const std::string& First() const { return first_; }

private:
    // Static because glib calls it as a plain C function; the object comes back through the last
    // argument. Only the first non-empty message is stored, while the observer gets each one that
    // is not null.
    static void Keep(const gchar*, GLogLevelFlags, const gchar* message, gpointer self) {
        std::string& first = static_cast<LibgerbvMessages*>(self)->first_;
        if (message == nullptr) return;
        if (first.empty()) first = message;
        if (MessageObserver()) MessageObserver()(message);
    }

    guint handler_;
    std::string first_;
};

// Destroying the project frees its images too, so a pointer from LoadedImage is valid only while
// the Project lives.
struct ProjectDeleter {
    void operator()(gerbv_project_t* project) const { gerbv_destroy_project(project); }
};
using Project = std::unique_ptr<gerbv_project_t, ProjectDeleter>;

LayerReadResult Failure(const std::string& path, const std::string& why) {
    return {std::nullopt, path + ": " + why};
}

FileUnits UnitsFrom(gerbv_unit_t unit) {
    switch (unit) {
    case GERBV_UNIT_INCH:
        return FileUnits::Inch;
    case GERBV_UNIT_MM:
        return FileUnits::Millimetre;
    default:
        return FileUnits::Unknown;
    }
}

FileUnits GerberUnitsOf(const gerbv_image_t& image) {
    // The first state is libgerbv's default; every MO statement starts a new one.
    const gerbv_netstate_t* last = image.states;
    // Walks to the end of the list, so a file that sets its units more than once reports the last
    // setting.
    for (auto* state = image.states; state != nullptr; state = static_cast<gerbv_netstate_t*>(state->next))
        last = state;
    return last == nullptr ? FileUnits::Unknown : UnitsFrom(last->unit);
}

// libgerbv keeps what it found in a drill file's header as the import attributes of the layer.
const gerbv_HID_Attr_Val* DrillAttribute(const gerbv_image_t& image, std::string_view name) {
    if (image.info == nullptr || image.info->attr_list == nullptr) return nullptr;
    for (int i = 0; i < image.info->n_attr; ++i) {
        const gerbv_HID_Attribute& attribute = image.info->attr_list[i];
        if (attribute.name != nullptr && attribute.name == name) return &attribute.default_val;
    }
    return nullptr;
}

// Indexes of libgerbv's drill attribute enumerations.
constexpr int kDrillUnitsMillimetre = 1;
constexpr int kDrillZerosLeading = 1;
constexpr int kDrillZerosTrailing = 2;

FileUnits DrillUnitsOf(const gerbv_image_t& image) {
    const gerbv_HID_Attr_Val* units = DrillAttribute(image, "units");
    if (units == nullptr) return FileUnits::Unknown;
    // Any index other than the millimetre one counts as inches.
    return units->int_value == kDrillUnitsMillimetre ? FileUnits::Millimetre : FileUnits::Inch;
}

CoordinateFormat DrillFormatOf(const gerbv_image_t& image) {
    CoordinateFormat format;
    // One digit count serves both axes. The integer digits stay 0, as no attribute supplies them.
    if (const gerbv_HID_Attr_Val* digits = DrillAttribute(image, "digits"))
        format.DecimalDigitsX = format.DecimalDigitsY = digits->int_value;
    if (const gerbv_HID_Attr_Val* zeros = DrillAttribute(image, "zero_suppression")) {
        if (zeros->int_value == kDrillZerosLeading) format.Zeros = ZeroOmission::Leading;
        if (zeros->int_value == kDrillZerosTrailing) format.Zeros = ZeroOmission::Trailing;
    }
    return format;
}

CoordinateFormat GerberFormatOf(const gerbv_image_t& image) {
    CoordinateFormat format;
    // Without a format statement the defaults stand: zero digits and unknown zero omission.
    if (image.format == nullptr) return format;
    const gerbv_format_t& source = *image.format;
    format.IntegerDigitsX = source.x_int;
    format.DecimalDigitsX = source.x_dec;
    format.IntegerDigitsY = source.y_int;
    format.DecimalDigitsY = source.y_dec;
    switch (source.omit_zeros) {
    case GERBV_OMIT_ZEROS_LEADING:
        format.Zeros = ZeroOmission::Leading;
        break;
    case GERBV_OMIT_ZEROS_TRAILING:
        format.Zeros = ZeroOmission::Trailing;
        break;
    case GERBV_OMIT_ZEROS_EXPLICIT:
        format.Zeros = ZeroOmission::Explicit;
        break;
    default:
        format.Zeros = ZeroOmission::Unknown;
        break;
    }
    format.Incremental = source.coordinate == GERBV_COORDINATE_INCREMENTAL;
    return format;
}

LayerRecord ConvertImage(const std::string& path, const gerbv_image_t& image) {
    LayerRecord layer;
    layer.FileName = std::filesystem::path(path).filename().string();
    // Everything that is not a drill image counts as Gerber here, which holds because
    // ReadLayerFile has already refused other layer types.
    layer.Kind = image.layertype == GERBV_LAYERTYPE_DRILL ? LayerFileKind::Drill : LayerFileKind::Gerber;
    if (layer.Kind == LayerFileKind::Drill) {
        layer.Units = DrillUnitsOf(image);
        layer.Format = DrillFormatOf(image);
        layer.Tools = ConvertTools(image);
    } else {
        layer.Units = GerberUnitsOf(image);
        layer.Format = GerberFormatOf(image);
        layer.NegativeImage = image.info != nullptr && image.info->polarity == GERBV_POLARITY_NEGATIVE;
        layer.Apertures = ConvertApertures(image);
    }
    // Runs after the branch above because it works with the converted apertures; for a drill layer
    // that list is empty.
    PrimitiveList primitives = ConvertPrimitives(image, layer.Apertures);
    layer.Primitives = std::move(primitives.Primitives);
    layer.StepRepeats = std::move(primitives.StepRepeats);
    return layer;
}

// The project is new for each read, so the file just opened sits at index 0. A negative
// last_loaded means that nothing was loaded.
const gerbv_image_t* LoadedImage(const gerbv_project_t& project) {
    if (project.last_loaded < 0 || project.file == nullptr || project.file[0] == nullptr) return nullptr;
    return project.file[0]->image;
}

} // namespace

// Replaces the previous observer; an empty function turns observation off. This does not take the
// read lock, so call it while no read is running. The observer runs inside a read and must not
// call ReadLayerFile, whose mutex is not recursive.
void SetLibraryMessageObserver(std::function<void(const std::string&)> observer) {
    MessageObserver() = std::move(observer);
}

LayerReadResult ReadLayerFile(const std::string& path) {
    std::error_code error;
    // The overload with an error code reports a file system error as false instead of throwing. A
    // directory also ends up as not found.
    if (!std::filesystem::is_regular_file(path, error)) return Failure(path, kNotFound);

    // libgerbv and glib's log handlers are process-wide.
    static std::mutex libgerbv;
    // The order of these three declarations matters, as they are undone in reverse: the project is
    // destroyed while messages are still captured, then the handler is removed, and only then is
    // the lock released.
    const std::lock_guard lock(libgerbv);
    LibgerbvMessages messages;
    const Project project(gerbv_create_project());
    OpenLayerFile(*project, path);
    const gerbv_image_t* image = LoadedImage(*project);
    // libgerbv's own first message is preferred, with the general text used when it logged
    // nothing.
    if (image == nullptr) return Failure(path, messages.First().empty() ? kNotReadable : messages.First());
    // libgerbv can also load other kinds of file, so having an image is not enough.
    if (image->layertype != GERBV_LAYERTYPE_RS274X && image->layertype != GERBV_LAYERTYPE_DRILL)
        return Failure(path, kNotGerberOrDrill);
    return {ConvertImage(path, *image), {}};
}

} // namespace camvyro
