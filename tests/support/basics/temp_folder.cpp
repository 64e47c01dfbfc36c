/*
 * Makes a uniquely named folder and removes it with its contents.
 */
#include "support/basics/temp_folder.h"

#include <cerrno>
#include <cstdlib>

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillmoor-XXXXXX";
    // This writes the chosen name over the six X's.
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}
