#pragma once

// What a fresh reading of a folder lists, made as the program makes its readings: the folder
// opened, read whole and taken into a listing.

#include "fs/filesystem.h"

#include <vector>

namespace testing {

// A whole reading of a loaded folder into a listing kept across readings.
inline fs::Result<fs::RowChanges> readWhole(const fs::OpenFolder &folder, fs::Listing &listing, bool includeHidden)
{
    fs::FolderUpdate update;
    fs::KnownAttributes known;
    if (fs::Status read = folder.update(fs::OpenFolder::Look::Whole, includeHidden, update, known); !read)
        return read;
    return fs::apply(listing, update);
}

// The files a fresh reading of a loaded folder lists, in listing order.
inline fs::Result<std::vector<fs::Entry>> listFiles(const fs::OpenFolder &folder, bool includeHidden)
{
    fs::Listing listing;
    if (auto read = readWhole(folder, listing, includeHidden); !read)
        return read.status();
    std::vector<fs::Entry> entries;
    for (qsizetype row = 0; row < listing.size(); ++row)
        entries.push_back(fs::Entry{listing.name(row).toByteArray()});
    return entries;
}

// The same of a folder by its path.
inline fs::Result<std::vector<fs::Entry>> listFiles(const QByteArray &path, bool includeHidden)
{
    auto open = fs::OpenFolder::open(path);
    if (!open)
        return open.status();
    return listFiles(open.value(), includeHidden);
}

} // namespace testing
