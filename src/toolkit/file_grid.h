#pragma once

#include "toolkit/string_grid.h"

#include <string>

// A one-column grid of the regular files of one directory whose names match a mask, sorted by
// name (byte order). Directories, and anything else that is not a regular file (a FIFO, a device,
// a link to nothing) are never listed; a link to a regular file is. The listing is read only by
// Refresh, never by itself, and no row is focused until the user picks one.
class FileGrid : public StringGrid {
public:
    explicit FileGrid(QWidget* parent, const std::string& name = {});

    // The directory listed; empty for the current directory.
    void SetDirectory(const std::string& directory);
    const std::string& Directory() const { return directory_; }
    // '*' stands for any run of characters, '?' for one; letters match only in their own case,
    // so "*.uni" lists "a.uni" but not "A.UNI". "*" at first.
    void SetMask(const std::string& mask);
    const std::string& Mask() const { return mask_; }
    // Reads the directory again; afterwards no row is focused. A directory that cannot be read
    // lists nothing.
    void Refresh();

    int FileCount() const { return RowCount(); }
    // The bare name of the file in row; throws ListIndexError for a row the grid does not have.
    std::string FileName(int row) const;
    // The name of the focused row's file; empty when no row is focused.
    std::string FocusedFileName() const;

    // True when name matches mask as the file grid matches them.
    static bool MatchesMask(const std::string& name, const std::string& mask);

private:
    std::string directory_;
    std::string mask_ = "*";
};
