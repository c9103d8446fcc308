#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QtEndian>

#include <sys/stat.h>

// What `cmake --install --strip` puts in place, installed into a temporary prefix and checked with
// the tools a packager and a software centre use.
class InstallTest : public QObject
{
    Q_OBJECT

    QTemporaryDir prefix;

    QString installed(const QString &path) const { return prefix.filePath(path); }

    struct Run
    {
        int exitCode = -1;
        QString output, errors;
    };

    // The tools are installed by scripts/setup; a missing one fails the test rather than skipping
    // what it checks.
    static Run run(const QString &tool, const QStringList &arguments, const QProcessEnvironment &environment = {})
    {
        Run result;
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty()) {
            result.errors = tool + QStringLiteral(" is not installed (scripts/setup installs it)");
            return result;
        }
        QProcess process;
        if (!environment.isEmpty())
            process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
            result.errors = tool + QStringLiteral(" did not finish: ") + process.errorString();
            return result;
        }
        result.exitCode = process.exitCode();
        result.output = QString::fromUtf8(process.readAllStandardOutput());
        result.errors = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A key's value in one group of an installed desktop file; a null string where it has none.
    QString desktopValue(const QString &file, const QString &group, const QString &key) const
    {
        QString current;
        for (const QString &line : QString::fromUtf8(contents(installed(file))).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('[')))
                current = line.mid(1, line.size() - 2);
            else if (current == group && line.startsWith(key + QLatin1Char('=')))
                return line.mid(key.size() + 1);
        }
        return {};
    }
    QString desktopEntryValue(const QString &key) const
    {
        return desktopValue("share/applications/example.moravin.Quendal.desktop", "Desktop Entry", key);
    }

    static constexpr const char *serviceMenu = "share/kio/servicemenus/example.moravin.Quendal.servicemenu.desktop";
    static constexpr const char *sendTo = "share/Thunar/sendto/example.moravin.Quendal.desktop";
    static constexpr const char *nautilusExtensions = "share/nautilus-python/extensions";

    // A folder whose name a shell or a text conversion would change: quotes of both kinds, a space,
    // a "$", a leading "-" in its last part and a byte that is not UTF-8. Removed by its bytes when
    // it goes, before the temporary folder that holds it, whose removal by text would pass it over.
    struct AwkwardFolder
    {
        explicit AwkwardFolder(const QTemporaryDir &dir)
            : path(QFile::encodeName(dir.path()) + "/-a \"quoted\" 'single' $HOME \xff"),
              made(::mkdir(path.constData(), 0700) == 0)
        {
        }
        ~AwkwardFolder() { (void)::rmdir(path.constData()); }
        AwkwardFolder(const AwkwardFolder &) = delete;
        AwkwardFolder &operator=(const AwkwardFolder &) = delete;
        const QByteArray path;
        const bool made;
    };

    // A stand-in for the program, first in PATH, that writes each argument it is given, with a NUL
    // after it, into the file `record`.
    static QProcessEnvironment withRecordingProgram(const QTemporaryDir &dir, const QString &record)
    {
        QFile program(dir.filePath("quendal"));
        if (program.open(QIODevice::WriteOnly))
            program.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$RECORD.part\"\n"
                          "mv \"$RECORD.part\" \"$RECORD\"\n");
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", dir.path() + QLatin1Char(':') + environment.value("PATH"));
        environment.insert("RECORD", record);
        return environment;
    }

    // The arguments the stand-in was given, once it has written them.
    static QList<QByteArray> recordedArguments(const QString &record)
    {
        if (!QTest::qWaitFor([&] { return QFile::exists(record); }, 10000))
            return {"<the program was not started>"};
        QList<QByteArray> arguments = contents(record).split('\0');
        arguments.removeLast(); // after the last NUL
        return arguments;
    }

    static constexpr const char *python = "/usr/bin/python3"; // Debian's, which nautilus-python embeds
    static bool haveNautilusBindings()
    {
        return run(python, {"-c", "import gi; gi.require_version('Nautilus', '4.0')"}).exitCode == 0;
    }

    // The extension driven as GNOME's Files drives it (nautilus_driver.py), on `folder`: the lines it
    // printed.
    QList<QByteArray> driveNautilusExtension(const QTemporaryDir &dir, const QByteArray &folder,
                                             const QProcessEnvironment &environment) const
    {
        QFile plainFile(dir.filePath("plain file"));
        if (!plainFile.open(QIODevice::WriteOnly))
            return {"<no plain file>"};
        plainFile.close();
        QProcess python3;
        python3.setProcessEnvironment(environment);
        python3.start(QString::fromLatin1(python), {QStringLiteral(NAUTILUS_DRIVER), installed(nautilusExtensions),
                                                    QString::fromLatin1(folder.toHex()), plainFile.fileName()});
        if (!python3.waitForFinished(20000) || python3.exitCode() != 0)
            return {"<the driver failed> " + python3.readAllStandardError().replace('\n', '|')};
        return python3.readAllStandardOutput().split('\n');
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(prefix.isValid());
        const Run install =
            run(QStringLiteral(CMAKE_COMMAND), {"--install", QUENDAL_BUILD_DIR, "--prefix", prefix.path(), "--strip"});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output + install.errors));
    }

    void validatorsAcceptTheInstalledFiles_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("desktop entry") << "desktop-file-validate"
                                       << QStringList{installed("share/applications/example.moravin.Quendal.desktop")};
        QTest::newRow("metainfo") << "appstreamcli"
                                  << QStringList{"validate", "--no-net",
                                                 installed("share/metainfo/example.moravin.Quendal.metainfo.xml")};
        // The metainfo with the desktop entry and icon that it names, as a software centre reads them.
        QTest::newRow("installed tree") << "appstreamcli" << QStringList{"validate-tree", "--no-net", prefix.path()};
    }

    void validatorsAcceptTheInstalledFiles()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        const Run check = run(tool, arguments);
        QVERIFY2(check.exitCode == 0, qPrintable(check.output + check.errors));
        // Neither errors nor warnings; the validators' infos and pedantic notes may stay.
        const QString said = check.output + check.errors;
        QVERIFY2(!said.contains(QRegularExpression("^\\s*[EW]:", QRegularExpression::MultilineOption)),
                 qPrintable(said));
        if (tool == QStringLiteral("desktop-file-validate"))
            QVERIFY2(said.isEmpty(), qPrintable(said));
    }

    // The desktop entry passes a folder on and names no file type: the program is never the way
    // folders open.
    void desktopEntryNamesTheInstalledProgramAndIcon()
    {
        QCOMPARE(desktopEntryValue("Exec"), QStringLiteral("quendal %f"));
        // Qt ends the launch's startup notification when the first window shows (X11's
        // DESKTOP_STARTUP_ID, Wayland's activation token): the desktop shows the launch until then.
        QCOMPARE(desktopEntryValue("StartupNotify"), QStringLiteral("true"));
        QVERIFY(QFileInfo(installed("bin/quendal")).isExecutable());
        QCOMPARE(desktopEntryValue("Icon"), QStringLiteral("example.moravin.Quendal"));
        QVERIFY(desktopEntryValue("MimeType").isNull());
    }

    // The entries a desktop shows around the windows speak every language the windows do: the
    // desktop entry's keys, the file managers' actions and the software centre's texts.
    void desktopFilesSpeakEveryShippedLanguage_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList catalogues =
            QDir(QStringLiteral(QUENDAL_TRANSLATIONS_DIR)).entryList({QStringLiteral("quendal_*.ts")}, QDir::Files);
        QVERIFY(catalogues.size() >= 5);
        for (const QString &catalogue : catalogues) {
            const QString language = catalogue.mid(8, catalogue.size() - 8 - 3);
            if (language != QStringLiteral("en")) // the texts' own language
                QTest::newRow(qPrintable(language)) << language;
        }
    }

    void desktopFilesSpeakEveryShippedLanguage()
    {
        QFETCH(QString, language);
        const QString key = QStringLiteral("%1[") + language + QLatin1Char(']');
        for (const char *name : {"Name", "GenericName", "Comment", "Keywords"})
            QVERIFY2(!desktopEntryValue(key.arg(QLatin1String(name))).isEmpty(), name);
        const QString english = QStringLiteral("Empty with Moravin Quendal");
        const QString action = desktopValue(serviceMenu, "Desktop Action empty", key.arg("Name"));
        QVERIFY(!action.isEmpty() && action != english);
        QCOMPARE(desktopValue(sendTo, "Desktop Entry", key.arg("Name")), action);

        // In the metainfo: the summary, each paragraph of the description and the screenshot's caption.
        QXmlStreamReader metainfo(contents(installed("share/metainfo/example.moravin.Quendal.metainfo.xml")));
        QMap<QString, int> inEnglish, translated;
        while (!metainfo.atEnd()) {
            if (metainfo.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString element = metainfo.name().toString();
            const QString lang = metainfo.attributes().value(QStringLiteral("xml:lang")).toString();
            if (lang.isEmpty())
                ++inEnglish[element];
            else if (lang == language && !metainfo.readElementText().trimmed().isEmpty())
                ++translated[element];
        }
        QVERIFY2(!metainfo.hasError(), qPrintable(metainfo.errorString()));
        for (const char *element : {"summary", "p", "caption"})
            QCOMPARE(translated.value(QLatin1String(element)), inEnglish.value(QLatin1String(element)));
    }

    // The file manager's action for folders: a service menu of one action, whose keys the desktop
    // entry validator knows only for applications (the file manager reads them on a service too).
    void serviceMenuEmptiesAFolder()
    {
        QCOMPARE(desktopValue(serviceMenu, "Desktop Entry", "Type"), QStringLiteral("Service"));
        QCOMPARE(desktopValue(serviceMenu, "Desktop Entry", "MimeType"), QStringLiteral("inode/directory;"));
        QCOMPARE(desktopValue(serviceMenu, "Desktop Entry", "Actions"), QStringLiteral("empty;"));
        QCOMPARE(desktopValue(serviceMenu, "Desktop Action empty", "Name"),
                 QStringLiteral("Empty with Moravin Quendal"));
        QCOMPARE(desktopValue(serviceMenu, "Desktop Action empty", "Exec"), QStringLiteral("quendal %f"));
        QCOMPARE(desktopValue(serviceMenu, "Desktop Action empty", "Icon"), QStringLiteral("example.moravin.Quendal"));

        const Run check = run(QStringLiteral("desktop-file-validate"), {installed(serviceMenu)});
        QVERIFY2(check.exitCode >= 0, qPrintable(check.errors));
        const QRegularExpression serviceKeys(
            "^.*: error: key \"(MimeType|Actions)\" is present in group \"Desktop Entry\", but the type is "
            "\"Service\" while this key is only valid for type \"Application\"$");
        for (const QString &said : (check.output + check.errors).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(serviceKeys.match(said).hasMatch(), qPrintable(said));
    }

    // Xfce's Thunar offers the entries of its "Send To" folder on what they take, here folders; GLib
    // starts the entry as Thunar does, and the folder's bytes reach the program as one argument.
    void thunarSendToEmptiesAFolder()
    {
        QCOMPARE(desktopValue(sendTo, "Desktop Entry", "Name"), QStringLiteral("Empty with Moravin Quendal"));
        QCOMPARE(desktopValue(sendTo, "Desktop Entry", "Exec"), QStringLiteral("quendal %f"));
        QCOMPARE(desktopValue(sendTo, "Desktop Entry", "StartupNotify"), QStringLiteral("true"));
        QCOMPARE(desktopValue(sendTo, "Desktop Entry", "MimeType"), QStringLiteral("inode/directory;"));
        QCOMPARE(desktopValue(sendTo, "Desktop Entry", "Icon"), QStringLiteral("example.moravin.Quendal"));
        const Run check = run(QStringLiteral("desktop-file-validate"), {installed(sendTo)});
        QVERIFY2(check.exitCode == 0 && (check.output + check.errors).isEmpty(),
                 qPrintable(check.output + check.errors));

        QTemporaryDir dir;
        const AwkwardFolder awkward(dir);
        QVERIFY(awkward.made);
        const QByteArray &folder = awkward.path;
        const QString record = dir.filePath("arguments");
        QProcess launch;
        launch.setProcessEnvironment(withRecordingProgram(dir, record));
        const QString gio = QStandardPaths::findExecutable("gio");
        QVERIFY2(!gio.isEmpty(), "gio is not installed (Debian's libglib2.0-bin)");
        // The folder's bytes reach gio through printf: an argument of QProcess is text.
        QString octal;
        for (const char byte : folder)
            octal += QStringLiteral("\\%1").arg(uint(static_cast<unsigned char>(byte)), 3, 8, QLatin1Char('0'));
        launch.start("/bin/sh",
                     {"-c", "exec \"$0\" launch \"$1\" \"$(printf \"$2\")\"", gio, installed(sendTo), octal});
        QVERIFY(launch.waitForFinished(20000));
        QCOMPARE(recordedArguments(record), QList<QByteArray>{folder});
    }

    // GNOME's Files loads the extension with nautilus-python and asks it for the menu items of what
    // is selected or of the folder shown. Driven here as Files drives it: one folder gives the item,
    // which starts the program through its desktop entry (so that the launch is told to the desktop)
    // with the folder's exact bytes, or by its name with "--" before them where the entry is not to
    // be found; a file, two folders and a place that is not local give none.
    void nautilusExtensionEmptiesAFolder_data()
    {
        QTest::addColumn<bool>("entryFound");
        QTest::newRow("through the desktop entry") << true;
        QTest::newRow("no desktop entry") << false;
    }

    void nautilusExtensionEmptiesAFolder()
    {
        QFETCH(bool, entryFound);
        const QString extension = installed(nautilusExtensions + QStringLiteral("/example_moravin_quendal.py"));
        QVERIFY(QFile::exists(extension));
        if (!haveNautilusBindings())
            QSKIP("nautilus-python's bindings are not installed (Debian's python3-nautilus)");

        QTemporaryDir dir;
        const AwkwardFolder awkward(dir);
        QVERIFY(awkward.made);
        const QByteArray &folder = awkward.path;
        const QString record = dir.filePath("arguments");
        QProcessEnvironment environment = withRecordingProgram(dir, record);
        environment.insert("XDG_DATA_HOME", dir.filePath("no-data"));
        environment.insert("XDG_DATA_DIRS", entryFound ? installed("share") : dir.filePath("no-data"));
        const QList<QByteArray> said = driveNautilusExtension(dir, folder, environment);
        QCOMPARE(said.value(0), QByteArray("1 0 0 0 1"));
        const QList<QByteArray> expected = entryFound ? QList<QByteArray>{folder} : QList<QByteArray>{"--", folder};
        QCOMPARE(recordedArguments(record), expected);
    }

    // The item's label is in the user's language, as the desktop entries' names are: found as
    // gettext finds a catalogue, LANGUAGE first where the locale is not C.
    void nautilusExtensionSpeaksTheUsersLanguage_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("label");
        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "Mit Moravin Quendal leeren";
        QTest::newRow("French") << QStringList{"LANG=fr_FR.UTF-8"} << "Vider avec Moravin Quendal";
        QTest::newRow("Austrian German") << QStringList{"LC_MESSAGES=de_AT.UTF-8", "LANG=en_US.UTF-8"}
                                         << "Mit Moravin Quendal leeren";
        QTest::newRow("LANGUAGE first") << QStringList{"LANGUAGE=pt_BR:de", "LANG=fr_FR.UTF-8"}
                                        << "Esvaziar com o Moravin Quendal";
        QTest::newRow("LANGUAGE in the C locale")
            << QStringList{"LANGUAGE=de", "LANG=C"} << "Empty with Moravin Quendal";
        QTest::newRow("a language it has not") << QStringList{"LANG=ja_JP.UTF-8"} << "Empty with Moravin Quendal";
    }

    void nautilusExtensionSpeaksTheUsersLanguage()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, label);
        if (!haveNautilusBindings())
            QSKIP("nautilus-python's bindings are not installed (Debian's python3-nautilus)");
        QTemporaryDir dir;
        const QByteArray folder = dir.path().toUtf8();
        QProcessEnvironment environment = withRecordingProgram(dir, dir.filePath("arguments"));
        environment.insert("XDG_DATA_HOME", dir.filePath("no-data"));
        environment.insert("XDG_DATA_DIRS", dir.filePath("no-data"));
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        for (const QString &setting : std::as_const(settings))
            environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        const QList<QByteArray> said = driveNautilusExtension(dir, folder, environment);
        QCOMPARE(QString::fromUtf8(said.value(1)), label);
    }

    // What Debian wants of a package's documents: a copyright file, the changelog and the manual
    // page compressed, without a time stamp in their gzip headers.
    void documentsAreWhereDebianWantsThem_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("copyright") << "share/doc/quendal/copyright" << false;
        QTest::newRow("changelog") << "share/doc/quendal/changelog.gz" << true;
        QTest::newRow("manual page") << "share/man/man1/quendal.1.gz" << true;
    }

    void documentsAreWhereDebianWantsThem()
    {
        QFETCH(QString, path);
        QFETCH(bool, compressed);
        const QByteArray data = contents(installed(path));
        QVERIFY2(!data.isEmpty(), qPrintable(path));
        QCOMPARE(data.startsWith("\x1f\x8b"), compressed);
        if (compressed)
            QCOMPARE(qFromLittleEndian<quint32>(data.constData() + 4), quint32(0)); // no time stamp
    }

    // The metainfo's latest release is the program's version.
    void metainfoNamesThisRelease()
    {
        QXmlStreamReader xml(contents(installed("share/metainfo/example.moravin.Quendal.metainfo.xml")));
        QString version;
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (xml.isStartElement() && xml.name() == QStringLiteral("release") && version.isEmpty())
                version = xml.attributes().value("version").toString();
            else if (!xml.isStartElement())
                xml.readNext();
        }
        QCOMPARE(version, QStringLiteral(QUENDAL_VERSION));
    }

    void programIsStripped()
    {
        const Run sections = run(QStringLiteral("readelf"), {"--section-headers", "--wide", installed("bin/quendal")});
        QVERIFY2(sections.exitCode == 0, qPrintable(sections.errors));
        QVERIFY(sections.output.contains(QStringLiteral(".text")));
        for (const char *unneeded : {".debug_", " .comment ", " .note "})
            QVERIFY2(!sections.output.contains(QLatin1String(unneeded)), qPrintable(sections.output));
    }

    void iconsHaveEverySizeWithTransparency_data()
    {
        QTest::addColumn<int>("size");
        // Every size of the hicolor theme's folders for programs.
        for (int size : {16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512})
            QTest::addRow("%d px", size) << size;
    }

    void iconsHaveEverySizeWithTransparency()
    {
        QFETCH(int, size);
        const QString path =
            installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/example.moravin.Quendal.png").arg(size));
        const QByteArray png = contents(path);
        // The signature, then the IHDR chunk: width, height, bit depth and colour type.
        QVERIFY2(png.startsWith("\x89PNG\r\n\x1a\n") && png.mid(12, 4) == "IHDR", qPrintable(path));
        QCOMPARE(qFromBigEndian<quint32>(png.constData() + 16), quint32(size));
        QCOMPARE(qFromBigEndian<quint32>(png.constData() + 20), quint32(size));
        QCOMPARE(int(png[25]), 6); // truecolour with alpha
        const QImage image = QImage::fromData(png, "PNG");
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }

    void scalableIconIsAnSvgPicture()
    {
        QXmlStreamReader svg(contents(installed("share/icons/hicolor/scalable/apps/example.moravin.Quendal.svg")));
        QVERIFY(svg.readNextStartElement());
        QCOMPARE(svg.name(), QStringLiteral("svg"));
        QCOMPARE(svg.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
        int shapes = 0;
        while (svg.readNextStartElement()) {
            ++shapes;
            svg.skipCurrentElement();
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QVERIFY(shapes > 0);
    }

    void manualPageRendersWithoutWarnings()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MANWIDTH", "80");
        environment.insert("LC_ALL", "C.UTF-8");
        const Run man =
            run(QStringLiteral("man"), {"--warnings", "-l", installed("share/man/man1/quendal.1.gz")}, environment);
        QVERIFY2(man.exitCode == 0, qPrintable(man.errors));
        QVERIFY2(man.errors.isEmpty(), qPrintable(man.errors));
        const QString text = man.output.simplified(); // justified lines stretch their spaces
        QVERIFY(text.contains(QStringLiteral("quendal - empty a folder, one file at a time")));
        QVERIFY(text.contains(QStringLiteral("Files are deleted outright")));
    }
};

QTEST_MAIN(InstallTest)
#include "tst_install.moc"
