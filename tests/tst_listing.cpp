#include "folder.h"
#include "fs/filesystem.h"
#include "reading.h"
#include "slow.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include <dirent.h>

using namespace fs;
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

// The names compared as the C locale orders them, written apart from the keys: text by Qt's
// case-insensitive comparison, a code point at a time, and where both names go on with a run of
// the digits 0-9, the two runs by their number.
int naturalCompare(const QString &a, const QString &b)
{
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const auto codePoint = [](const QString &s, qsizetype i) {
        return i + 1 < s.size() && s[i].isHighSurrogate() && s[i + 1].isLowSurrogate() ? 2 : 1;
    };
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const auto number = [&](const QString &s, qsizetype &at) {
                while (at < s.size() && s[at] == QLatin1Char('0'))
                    ++at;
                const qsizetype from = at;
                while (at < s.size() && isDigit(s[at]))
                    ++at;
                return s.mid(from, at - from);
            };
            const QString x = number(a, i), y = number(b, j);
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (const int byDigits = x.compare(y))
                return byDigits;
            continue;
        }
        const qsizetype n = codePoint(a, i), m = codePoint(b, j);
        if (const int byText = a.mid(i, n).compare(b.mid(j, m), Qt::CaseInsensitive))
            return byText;
        i += n;
        j += m;
    }
    return i < a.size() ? 1 : j < b.size() ? -1 : 0;
}

// The locales the order is checked in: where one is not installed, the C library's localedef makes
// it in a folder of the test's own (LOCPATH), so that nothing of the system changes. A locale that
// cannot be made is skipped with the reason.
class Locales
{
public:
    ~Locales()
    {
        std::setlocale(LC_COLLATE, "C");
        ::unsetenv("LOCPATH");
    }

    // Empty where the process now collates in `locale`, else why not.
    QString use(const QByteArray &locale)
    {
        ::unsetenv("LOCPATH");
        if (std::setlocale(LC_COLLATE, locale.constData())) // installed
            return {};
        if (!m_made.contains(locale))
            m_made[locale] = make(locale);
        if (!m_made[locale].isEmpty())
            return m_made[locale];
        ::setenv("LOCPATH", m_folder.path().constData(), 1);
        if (!std::setlocale(LC_COLLATE, locale.constData()))
            return QStringLiteral("the C library does not take the locale %1").arg(QString::fromLatin1(locale));
        return {};
    }

private:
    QString make(const QByteArray &locale)
    {
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty())
            return QStringLiteral("localedef is not installed (Debian's libc-bin)");
        const QString name = QString::fromLatin1(locale);
        const QString source = name.section(QLatin1Char('.'), 0, 0);
        if (!QFile::exists(QStringLiteral("/usr/share/i18n/locales/") + source))
            return QStringLiteral("the locale %1 has no source (Debian's locales package)").arg(source);
        QProcess process;
        process.start(localedef, {QStringLiteral("-i"), source, QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                  QString::fromLocal8Bit(m_folder.at(locale))});
        if (!process.waitForFinished(60000) || process.exitCode() > 1) // 1: made, with warnings
            return QStringLiteral("localedef could not make %1: %2")
                .arg(name, QString::fromLocal8Bit(process.readAllStandardError()));
        return {};
    }

    Folder m_folder;
    std::map<QByteArray, QString> m_made;
};

} // namespace

class ListingTest : public QObject
{
    Q_OBJECT

    Locales m_locales;

private Q_SLOTS:
    void init() { testing::passOverIfSlow(); }
    void cleanup() { std::setlocale(LC_COLLATE, "C"); }

    // In the C locale, comparing keys byte by byte orders names as Qt's case-insensitive comparison
    // orders their shown text, with runs of digits by their number: checked for every code point,
    // every byte that is not UTF-8 on its own, names where case folding is more than A-Z, and names
    // with numbers. In a sequence sorted by key, each neighbour compares no greater by the text,
    // and equal exactly where the keys are equal.
    void keyOrderInTheCLocaleIsTheShownTextsNaturalOrder()
    {
        QCOMPARE(m_locales.use("C"), QString());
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
                                 "\xf0\x90\x90",
                                 "file2",
                                 "file10",
                                 "File010",
                                 "file02",
                                 "file0",
                                 "file00",
                                 "file",
                                 "file 2",
                                 "file-2",
                                 "file/2",
                                 "file:2",
                                 "filea",
                                 "file\xc3\xa9",
                                 "a1b2",
                                 "a01b10",
                                 "a1b02",
                                 "a1c",
                                 "9",
                                 "09",
                                 "10",
                                 "1.5",
                                 "1.10",
                                 "\xd9\xa3", // ARABIC-INDIC DIGIT THREE: not a digit of a number here
                                 "x\xe9"
                                 "12",
                                 "x\xef\xbf\xbd"
                                 "3"})
            names.append(name);
        // Numbers longer than a byte can count, around the length where the key's form changes.
        for (const qsizetype digits : {253, 254, 255, 256, 300})
            names.append("n" + QByteArray(digits, '7'));
        names.append("n" + QByteArray(254, '0') + "1");

        std::vector<std::pair<QByteArray, QByteArray>> keyed;
        keyed.reserve(std::size_t(names.size()));
        for (const QByteArray &name : names)
            keyed.emplace_back(fs::sortKey(name), name);
        std::sort(keyed.begin(), keyed.end());
        int wrong = 0;
        for (std::size_t i = 1; i < keyed.size(); ++i) {
            const auto &[key, name] = keyed[i];
            const auto &[keyBefore, nameBefore] = keyed[i - 1];
            const int byText = naturalCompare(fs::displayName(nameBefore), fs::displayName(name));
            if (byText > 0 || (byText == 0) != (key == keyBefore)) {
                if (++wrong <= 5)
                    qWarning("out of order: %s then %s", nameBefore.toHex().constData(), name.toHex().constData());
            }
        }
        QCOMPARE(wrong, 0);
    }

    void listingOrderBreaksTiesByBytes()
    {
        QCOMPARE(m_locales.use("C"), QString());
        fs::Listing listing;
        (void)read(listing, {"b", "A", "a", "\u212a", "K", "k", "a_", "Ä"});
        QCOMPARE(rowsOf(listing), (QList<QByteArray>{"A", "a", "a_", "b", "K", "k", "\u212a", "Ä"}));
    }

    // The order a file manager shows in each locale: its collation, case-insensitive, numbers by
    // their value, ties broken by the bytes; a name that is not UTF-8 by its shown text.
    void listingOrderFollowsTheLocale_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QList<QByteArray>>("names");
        QTest::addColumn<QList<QByteArray>>("expected");
        const QList<QByteArray> mixed{"10.txt",
                                      "9.txt",
                                      "_under",
                                      "apple",
                                      "b c",
                                      "eclair2",
                                      "file10",
                                      "file2",
                                      "File3",
                                      "Zebra",
                                      "\xc3\x84rger",
                                      "\xc3\xa9"
                                      "clair"};
        const QList<QByteArray> byLanguage{"_under",
                                           "9.txt",
                                           "10.txt",
                                           "apple",
                                           "\xc3\x84rger",
                                           "b c",
                                           "\xc3\xa9"
                                           "clair",
                                           "eclair2",
                                           "file2",
                                           "File3",
                                           "file10",
                                           "Zebra"};
        QTest::newRow("C: mixed") << QByteArray("C") << mixed
                                  << QList<QByteArray>{"9.txt",
                                                       "10.txt",
                                                       "_under",
                                                       "apple",
                                                       "b c",
                                                       "eclair2",
                                                       "file2",
                                                       "File3",
                                                       "file10",
                                                       "Zebra",
                                                       "\xc3\x84rger",
                                                       "\xc3\xa9"
                                                       "clair"};
        QTest::newRow("en_US: mixed") << QByteArray("en_US.UTF-8") << mixed << byLanguage;
        QTest::newRow("de_DE: mixed") << QByteArray("de_DE.UTF-8") << mixed << byLanguage;
        QTest::newRow("sv_SE: mixed") << QByteArray("sv_SE.UTF-8") << mixed
                                      << QList<QByteArray>{"_under",
                                                           "9.txt",
                                                           "10.txt",
                                                           "apple",
                                                           "b c",
                                                           "\xc3\xa9"
                                                           "clair",
                                                           "eclair2",
                                                           "file2",
                                                           "File3",
                                                           "file10",
                                                           "Zebra",
                                                           "\xc3\x84rger"};

        // Å, Ä and Ö are letters of their own after Z in Swedish, A and O with marks in German.
        const QList<QByteArray> nordic{"\xc3\x96l", "Zebra", "\xc3\x85sa", "Apa", "\xc3\x84rger", "Ole"};
        QTest::newRow("C: nordic") << QByteArray("C") << nordic
                                   << QList<QByteArray>{"Apa",          "Ole",        "Zebra",
                                                        "\xc3\x84rger", "\xc3\x85sa", "\xc3\x96l"};
        QTest::newRow("de_DE: nordic") << QByteArray("de_DE.UTF-8") << nordic
                                       << QList<QByteArray>{"Apa",       "\xc3\x84rger", "\xc3\x85sa",
                                                            "\xc3\x96l", "Ole",          "Zebra"};
        QTest::newRow("sv_SE: nordic") << QByteArray("sv_SE.UTF-8") << nordic
                                       << QList<QByteArray>{"Apa",        "Ole",          "Zebra",
                                                            "\xc3\x85sa", "\xc3\x84rger", "\xc3\x96l"};

        // Numbers: by value, leading zeros tie and the bytes decide; case ties the same way.
        const QList<QByteArray> numbers{"file100", "file10", "File9", "file09", "file1", "file9", "FILE1", "file"};
        const QList<QByteArray> byNumber{"file", "FILE1", "file1", "File9", "file09", "file9", "file10", "file100"};
        for (const char *locale : {"C", "en_US.UTF-8", "de_DE.UTF-8", "sv_SE.UTF-8"})
            QTest::newRow(qPrintable(QStringLiteral("%1: numbers and case").arg(QLatin1StringView(locale).left(5))))
                << QByteArray(locale) << numbers << byNumber;

        // Leading punctuation: the locales put it before digits and letters; C by code point.
        const QList<QByteArray> punctuation{"report", "~backup", "#notes", "2020", "(draft)", "-dash", " space"};
        QTest::newRow("C: leading punctuation")
            << QByteArray("C") << punctuation
            << QList<QByteArray>{" space", "#notes", "(draft)", "-dash", "2020", "report", "~backup"};
        QTest::newRow("en_US: leading punctuation")
            << QByteArray("en_US.UTF-8") << punctuation
            << QList<QByteArray>{" space", "-dash", "(draft)", "#notes", "~backup", "2020", "report"};

        // Not UTF-8: "caf\xe9" is shown as "caf\ufffd", and sorts as that text does.
        const QList<QByteArray> invalid{"cafz", "caf\xe9", "caf\xc3\xa9", "cafe", "CAF\xef\xbf\xbd"};
        QTest::newRow("C: not UTF-8") << QByteArray("C") << invalid
                                      << QList<QByteArray>{"cafe", "cafz", "caf\xc3\xa9", "CAF\xef\xbf\xbd", "caf\xe9"};
        QTest::newRow("de_DE: not UTF-8")
            << QByteArray("de_DE.UTF-8") << invalid
            << QList<QByteArray>{"cafe", "caf\xc3\xa9", "cafz", "CAF\xef\xbf\xbd", "caf\xe9"};
    }

    void listingOrderFollowsTheLocale()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QList<QByteArray>, names);
        QFETCH(QList<QByteArray>, expected);
        if (const QString reason = m_locales.use(locale); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        fs::Listing listing;
        (void)read(listing, names);
        QCOMPARE(rowsOf(listing), expected);
        QCOMPARE(sorted(names), expected);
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
        QVERIFY(testing::readWhole(open.value(), listing, false).ok());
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
            const auto changes = testing::readWhole(open.value(), listing, false);
            QVERIFY(changes.ok());
            QCOMPARE(rowsOf(listing), sorted(filesIn(folder.path())));
            QCOMPARE(replayed(before, changes.value(), rowsOf(listing)), rowsOf(listing));
        }
    }
};

QTEST_GUILESS_MAIN(ListingTest)
#include "tst_listing.moc"
