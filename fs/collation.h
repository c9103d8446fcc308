#pragma once

#include <QByteArrayView>
#include <QVarLengthArray>

// The order a file manager shows names in, as bytes: names are compared by the collation of the
// locale the program runs in (LC_COLLATE), case-insensitive, runs of digits by their number. Each
// name is turned once into a key, and comparing two keys byte by byte compares the names. Equal
// keys mean equal names in that order ("file01" and "File1"); the caller breaks such ties.
namespace fs {

using SortKey = QVarLengthArray<char, 256>;

// The key of a name, by its shown text: made with ICU's collator of the locale, or, in the C and
// POSIX locales, from the text's code points folded to one case. It takes at most three bytes for
// each byte of the name: a longer key is cut there, which can only make two names equal that
// would have differed at its end.
void makeSortKey(QByteArrayView name, SortKey &key);

} // namespace fs
