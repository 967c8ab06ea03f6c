// Keeps the library non-empty until the drawing units land; remove with the first of them.
namespace gdi { int PlaceholderUnit() { return 0; } }
