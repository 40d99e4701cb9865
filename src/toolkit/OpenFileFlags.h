#pragma once
// The open-file flags that FileDialogRequest::flags carries.

#include <cstdint>

namespace quorvel::OpenFileFlags {

constexpr uint32_t kOverwritePrompt = 0x2;       // ask before replacing an existing file
constexpr uint32_t kHideReadOnly = 0x4;          // no read-only check box
constexpr uint32_t kPathMustExist = 0x800;       // the folder must exist
constexpr uint32_t kFileMustExist = 0x1000;      // only an existing file can be chosen
constexpr uint32_t kNoReadOnlyReturn = 0x8000;   // refuse read-only files and write-protected folders
constexpr uint32_t kLongNames = 0x200000;        // long file names (always the case here)

}  // namespace quorvel::OpenFileFlags
