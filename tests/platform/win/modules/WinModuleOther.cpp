// A module with one export and no dependency on the project.
extern "C" __attribute__((visibility("default"))) const char* OtherName() {
    return "other";
}
