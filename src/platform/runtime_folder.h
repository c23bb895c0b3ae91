#pragma once
// Qt wants a per-user runtime folder and warns on stderr at start when the environment names none
// (containers, root, CI). The programs make their own quietly, before the application object.
namespace RuntimeFolder {

// When XDG_RUNTIME_DIR is unset or empty, creates (or reuses) a folder of mode 0700 owned by this
// user in the system's temporary folder and names it there. A folder that cannot be made, or that
// belongs to someone else, is left alone (Qt then uses its own default).
void ensure();

} // namespace RuntimeFolder
