#pragma once
// Opens a Gerber or drill file as the first layer of a fresh libgerbv project, leaving the
// project as gerbv_open_layer_from_filename leaves it. A file whose first bytes settle that it
// is RS-274-X (Rs274xSignature.h) goes straight to libgerbv's RS-274-X parser, the way libgerbv
// itself opens one once its file-type scan has said so; every other file, and every file that
// way cannot read, is opened by gerbv_open_layer_from_filename.
#include <gerbv.h>

#include <string>

namespace camvyro {

void OpenLayerFile(gerbv_project_t& project, const std::string& path);

} // namespace camvyro
