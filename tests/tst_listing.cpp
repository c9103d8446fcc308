#include "folder.h"
#include "fs/filesystem.h"
#include "slow.h"

#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <dirent.h>

using namespace runtime;
using testing::Folder;

namespace {

QList<QByteArray> rowsOf(const fs::Listing &listing)
{
    QList<QByteArray> rows;
    for (qsizetype row = 0; row < listing.size(); ++row)
        rows.append(listing.name(row).toByteArray());
    return rows;
}

// A fresh full sort, name against name.
QList<QByteArray> sorted(QList<QByteArray> names)
{
    std::sort(names.begin(), names.end(),
              [](const QByteArray &a, const QByteArray &b) { return fs::listedBefore(a, b); });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// The folder's plain files as a plain readdir sees them.
QList<QByteArray> filesIn(const QByteArray &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
    while (const dirent *entry = dir ? ::readdir(dir) : nullptr) {
        if (entry->d_type == DT_REG && entry->d_name[0] != '.')
            names.append(entry->d_name);
    }
    if (dir)
        ::closedir(dir);
    return names;
}

// The rows before, changed run by run as the runs say, the inserted rows taken from the rows after.
// Each run's rows down to its end must already be the rows after.
QList<QByteArray> replayed(QList<QByteArray> rows, const fs::RowChanges &changes, const QList<QByteArray> &after)
{
    for (const fs::RowChange &change : changes) {
        if (change.count <= 0 || change.first < 0)
            return {"<an empty or negative run>"};
        if (change.kind == fs::RowChange::Removed) {
            if (change.first + change.count > rows.size())
                return {"<a run removes rows past the end>"};
            rows.remove(change.first, change.count);
        } else {
            if (change.first > rows.size() || change.first + change.count > after.size())
                return {"<a run inserts rows past the end>"};
            for (qsizetype i = 0; i < change.count; ++i)
                rows.insert(change.first + i, after[change.first + i]);
        }
        const qsizetype done = change.kind == fs::RowChange::Removed ? change.first : change.first + change.count;
        if (rows.mid(0, done) != after.mid(0, done))
            return {"<rows above the end of a run are not yet final>"};
    }
    return rows;
}

// One reading of the given names, in the given order.
fs::RowChanges read(fs::Listing &listing, const QList<QByteArray> &names)
{
    fs::Listing::Reading reading(listing);
    for (const QByteArray &name : names)
        reading.add(name);
    return reading.finish().value();
}

QByteArray utf8(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1).toUtf8();
}

} // namespace

class ListingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { testing::passOverIfSlow(); }

    // Comparing keys byte by byte orders names as Qt's case-insensitive comparison orders their
    // shown text: checked for every code point, every byte that is not UTF-8 on its own, and names
    // where case folding is more than A-Z. In a sequence sorted by key, each neighbour compares no
    // greater by the text, and equal exactly where the keys are equal.
    void keyOrderIsTheShownTextsCaseInsensitiveOrder()
    {
        QList<QByteArray> names;
        for (char32_t c = 1; c <= 0x10ffff; ++c) {
            if (!QChar::isSurrogate(c))
                names.append(utf8(c));
        }
        for (int byte = 0x80; byte <= 0xff; ++byte)
            names.append(QByteArray(1, char(byte)));
        for (const char *name : {"Straße",
                                 "STRASSE",
                                 "strasse",
                                 "ǅx",
                                 "ǆx",
                                 "Ǆx",
                                 "\u212a",
                                 "k",
                                 "K",
                                 "ſ",
                                 "s",
                                 "İi",
                                 "ΣΑΣ",
                                 "σας",
                                 "ςας",
                                 "ﬀ",
                                 "ff",
                                 "\U00010400a",
                                 "\U00010428A",
                                 "\U00010400",
                                 "\U00010428b",
                                 "a\U00010400",
                                 "A\U00010428",
                                 "caf\xe9",
                                 "caf\xc3\xa9",
                                 "CAF\xc3\x89",
                                 "a\nb",
                                 "a\x7f",
                                 "a\xef\xbf\xbd",
                                 "ab\xed\xa0\x80",
                                 "\xf0\x90\x90"})
            names.append(name);

        std::vector<std::pair<QByteArray, QByteArray>> keyed;
        keyed.reserve(std::size_t(names.size()));
        for (const QByteArray &name : names)
            keyed.emplace_back(fs::sortKey(name), name);
        std::sort(keyed.begin(), keyed.end());
        int wrong = 0;
        for (std::size_t i = 1; i < keyed.size(); ++i) {
            const auto &[key, name] = keyed[i];
            const auto &[keyBefore, nameBefore] = keyed[i - 1];
            const int byText = fs::displayName(nameBefore).compare(fs::displayName(name), Qt::CaseInsensitive);
            if (byText > 0 || (byText == 0) != (key == keyBefore)) {
                if (++wrong <= 5)
                    qWarning("out of order: %s then %s", nameBefore.toHex().constData(), name.toHex().constData());
            }
        }
        QCOMPARE(wrong, 0);
    }

    void listingOrderBreaksTiesByBytes()
    {
        fs::Listing listing;
        (void)read(listing, {"b", "A", "a", "\u212a", "K", "k", "a_", "Ä"});
        QCOMPARE(rowsOf(listing), (QList<QByteArray>{"A", "a", "a_", "b", "K", "k", "\u212a", "Ä"}));
    }

    // A reading compared with the one before, whatever the folder's order, with a name known to be
    // gone since (deleted by us) or none.
    void readingHoldsExactlyTheNamesRead_data()
    {
        QTest::addColumn<QList<QByteArray>>("before");
        QTest::addColumn<QList<QByteArray>>("gone");
        QTest::addColumn<QList<QByteArray>>("reading");
        const QList<QByteArray> five{"delta", "Alpha", "echo", "charlie", "bravo"};
        QTest::newRow("same order, none gone") << five << QList<QByteArray>{} << five;
        QTest::newRow("same order, one gone")
            << five << QList<QByteArray>{"Alpha"} << QList<QByteArray>{"delta", "echo", "charlie", "bravo"};
        QTest::newRow("three gone") << five << QList<QByteArray>{"delta", "bravo", "charlie"}
                                    << QList<QByteArray>{"Alpha", "echo"};
        QTest::newRow("gone, yet read again") << five << QList<QByteArray>{"Alpha"} << five;
        QTest::newRow("other order") << five << QList<QByteArray>{"echo"}
                                     << QList<QByteArray>{"bravo", "charlie", "Alpha", "delta"};
        QTest::newRow("added first") << five << QList<QByteArray>{}
                                     << QList<QByteArray>{"Zulu", "delta", "Alpha", "echo", "charlie", "bravo"};
        QTest::newRow("added last") << five << QList<QByteArray>{}
                                    << QList<QByteArray>{"delta", "Alpha", "echo", "charlie", "bravo", "ALPHA"};
        QTest::newRow("removed in the middle")
            << five << QList<QByteArray>{} << QList<QByteArray>{"delta", "Alpha", "charlie", "bravo"};
        QTest::newRow("missing at the end")
            << five << QList<QByteArray>{} << QList<QByteArray>{"delta", "Alpha", "echo"};
        QTest::newRow("renamed") << five << QList<QByteArray>{}
                                 << QList<QByteArray>{"delta", "Alpha", "Echo", "charlie", "bravo"};
        QTest::newRow("a name read twice")
            << five << QList<QByteArray>{}
            << QList<QByteArray>{"delta", "Alpha", "delta", "new", "echo", "new", "bravo"};
        QTest::newRow("all gone") << five << QList<QByteArray>{} << QList<QByteArray>{};
        QTest::newRow("from nothing") << QList<QByteArray>{} << QList<QByteArray>{} << five;
        QTest::newRow("not UTF-8") << QList<QByteArray>{"caf\xe9", "cafe", "CAF\xc3\x89"} << QList<QByteArray>{"cafe"}
                                   << QList<QByteArray>{"caf\xc3\xa9", "caf\xe9", "CAF\xc3\x89", "caf\xff"};
    }

    void readingHoldsExactlyTheNamesRead()
    {
        QFETCH(QList<QByteArray>, before);
        QFETCH(QList<QByteArray>, gone);
        QFETCH(QList<QByteArray>, reading);
        fs::Listing listing;
        (void)read(listing, before);
        QCOMPARE(rowsOf(listing), sorted(before));
        for (const QByteArray &name : gone)
            listing.markGone(name);
        QCOMPARE(rowsOf(listing), sorted(before)); // listed until the next reading

        const fs::RowChanges changes = read(listing, reading);
        QCOMPARE(rowsOf(listing), sorted(reading));
        QCOMPARE(replayed(sorted(before), changes, rowsOf(listing)), rowsOf(listing));
        // And the next reading of the same names changes nothing.
        QCOMPARE(read(listing, reading), fs::RowChanges{});
        QCOMPARE(rowsOf(listing), sorted(reading));
    }

    void readingLeftUnfinishedChangesNothing()
    {
        fs::Listing listing;
        (void)read(listing, {"b", "a", "c"});
        {
            fs::Listing::Reading reading(listing);
            reading.add("b");
            reading.add("new");
            reading.add("a");
        }
        QCOMPARE(rowsOf(listing), (QList<QByteArray>{"a", "b", "c"}));
        QCOMPARE(read(listing, {"b", "a", "c"}), fs::RowChanges{});
        const fs::RowChanges changes = read(listing, {"b", "new"});
        QCOMPARE(rowsOf(listing), (QList<QByteArray>{"b", "new"}));
        QCOMPARE(replayed({"a", "b", "c"}, changes, rowsOf(listing)), rowsOf(listing));
    }

    // A run over a folder that loses nearly all its names, with a few new ones on the way: what
    // the listing no longer needs is given back, and every reading stays exact.
    void listingThatLosesMostOfItsNamesStaysExact()
    {
        QList<QByteArray> folder;
        for (int i = 0; i < 400; ++i)
            folder.append(QByteArray::number((i * 7919) % 400).rightJustified(4, '0') + (i % 3 ? "" : "\xc3\xa9"));
        fs::Listing listing;
        (void)read(listing, folder);
        const std::size_t loaded = listing.memoryUse();
        for (int tick = 0; !folder.isEmpty(); ++tick) {
            const QByteArray first = listing.name(0).toByteArray();
            folder.removeOne(first);
            listing.markGone(first);
            if (tick % 50 == 25)
                folder.insert(folder.size() / 2, "new" + QByteArray::number(tick));
            const QList<QByteArray> before = rowsOf(listing);
            const fs::RowChanges changes = read(listing, folder);
            QCOMPARE(rowsOf(listing), sorted(folder));
            QCOMPARE(replayed(before, changes, rowsOf(listing)), rowsOf(listing));
            if (folder.size() == 10)
                QVERIFY(listing.memoryUse() < loaded / 4);
        }
    }

    // Real folders, changed behind the listing between its readings as well as by its own deletes:
    // each reading holds what a plain readdir finds, in the order a full sort gives.
    void listingStaysTrueToTheFolder_data()
    {
        QTest::addColumn<QList<QByteArray>>("names");
        QTest::newRow("ASCII") << QList<QByteArray>{"file-03", "file-01", "file-02", "file-10", "file-07", "file-05"};
        QTest::newRow("not ASCII") << QList<QByteArray>{"café-2", "cafe-1", "Ärger", "ärger", "Œuvre", "\U00010428x"};
        QTest::newRow("mixed case") << QList<QByteArray>{"B", "a", "A", "b", "readme", "README", "ReadMe"};
        QTest::newRow("not UTF-8") << QList<QByteArray>{"caf\xe9", "caf\xc3\xa9", "\xff\xfe", "line\nbreak", "z"};
    }

    void listingStaysTrueToTheFolder()
    {
        QFETCH(QList<QByteArray>, names);
        Folder folder;
        for (const QByteArray &name : names)
            folder.file(name);
        const auto open = fs::OpenFolder::open(folder.path());
        QVERIFY(open.ok());
        fs::Listing listing;
        QVERIFY(open.value().reread(listing, false).ok());
        QCOMPARE(rowsOf(listing), sorted(filesIn(folder.path())));

        const auto renamed = [&](const QByteArray &from, const QByteArray &to) {
            QCOMPARE(std::rename(folder.at(from).constData(), folder.at(to).constData()), 0);
        };
        // Each step: our own delete of the first entry, then what happens behind our back.
        const std::vector<std::function<void()>> behind{
            [] {},
            [&] { folder.file(names[0] + "-new"); },
            [&] { ::unlink(folder.at(rowsOf(listing).last()).constData()); },
            [&] { renamed(rowsOf(listing).last(), "0-renamed"); },
            [&] {
                folder.file("zz-" + names[1]);
                folder.file(".hidden");
                folder.folder("a-folder");
            },
            [&] { folder.file(rowsOf(listing).first()); }, // deleted by us, and back at once
        };
        for (const auto &change : behind) {
            const QList<QByteArray> before = rowsOf(listing);
            QVERIFY(!before.isEmpty());
            QVERIFY(open.value().deleteFile(before.first()).ok());
            listing.markGone(before.first());
            change();
            const auto changes = open.value().reread(listing, false);
            QVERIFY(changes.ok());
            QCOMPARE(rowsOf(listing), sorted(filesIn(folder.path())));
            QCOMPARE(replayed(before, changes.value(), rowsOf(listing)), rowsOf(listing));
        }
    }
};

QTEST_GUILESS_MAIN(ListingTest)
#include "tst_listing.moc"
