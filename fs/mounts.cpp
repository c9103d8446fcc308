/*
 * Turns a mountinfo table, the kernel's live one or one given as text, into a vector of Mount.
 * Both public functions make a libmount table, let the library parse into it, and have mountsOf
 * copy the entries out before the table is released. A table that cannot be made or parsed gives
 * an empty vector, the same as a table without mounts.
 */
#include "fs/mounts.h"

#include <cstdio>
#include <memory>

#include <libmount.h>

namespace fs::mounts {

namespace {

struct TableDeleter
{
    void operator()(libmnt_table *table) const { mnt_unref_table(table); }
};
struct IterDeleter
{
    void operator()(libmnt_iter *iter) const { mnt_free_iter(iter); }
};
using Table = std::unique_ptr<libmnt_table, TableDeleter>;

// A line the parser cannot read is passed over; the rest of the table still counts.
int passOver(libmnt_table *, const char *, int)
{
    return 0;
}

Table newTable()
{
    Table table(mnt_new_table());
    if (table)
        mnt_table_set_parser_errcb(table.get(), passOver);
    return table;
}

std::vector<Mount> mountsOf(libmnt_table *table)
{
    std::vector<Mount> mounts;
    const std::unique_ptr<libmnt_iter, IterDeleter> iter(mnt_new_iter(MNT_ITER_FORWARD));
    if (!iter)
        return mounts;
    libmnt_fs *entry = nullptr;
    // Zero means an entry was fetched; the end of the table and an error both end the loop. The
    // QByteArrays copy the table's strings, so the mounts outlive it.
    while (mnt_table_next_fs(table, iter.get(), &entry) == 0) {
        mounts.push_back(Mount{mnt_fs_get_id(entry), mnt_fs_get_devno(entry), QByteArray(mnt_fs_get_target(entry)),
                               QByteArray(mnt_fs_get_fstype(entry)), QByteArray(mnt_fs_get_source(entry))});
    }
    return mounts;
}

} // namespace

std::vector<Mount> current()
{
    const Table table = newTable();
    if (!table || mnt_table_parse_file(table.get(), "/proc/self/mountinfo") != 0)
        return {};
    return mountsOf(table.get());
}

std::vector<Mount> parse(const QByteArray &mountInfo)
{
    const Table table = newTable();
    if (!table || mountInfo.isEmpty())
        return {};
    // fmemopen takes a writable pointer, and this copy must outlive the stream that reads from it.
    QByteArray text = mountInfo;
    std::FILE *stream = ::fmemopen(text.data(), std::size_t(text.size()), "r");
    if (!stream)
        return {};
    const int parsed = mnt_table_parse_stream(table.get(), stream, "mountinfo");
    std::fclose(stream);
    return parsed == 0 ? mountsOf(table.get()) : std::vector<Mount>{};
}

} // namespace fs::mounts
