/*
 * Writes device lists through ExcelReport and its ODBC driver, then checks the .xls file and what
 * failures leave behind. init() gives each test a new folder as current directory and an empty
 * design, so a relative name such as site.xls lands in that folder. The name and the suffix given
 * to open() together name the file, while the table is called after the name alone. The connection
 * "excelexport" outlives a report, so cleanup() removes it. Contents are read back with
 * LibreOffice and Python, independently of the driver that wrote them.
 */
#include "Files.h"
#include "Readers.h"
#include "TestDesign.h"

#include "export/odbc/ExcelReport.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char Header[] = "Product Model|Product Name|Amount|Accessories\n";

/// What LibreOffice finds in the workbook: per sheet "[name]" and one line per row.
QString contentsOf(const QString &path)
{
    // A copy under a plain name keeps the unusual file names of some tests away from the
    // converter. The detour through xlsx is needed because openpyxl does not read xls.
    const QTemporaryDir folder;
    QFile::copy(path, folder.filePath("copy.xls"));
    const QString converted = convertWithLibreOffice({folder.filePath("copy.xls")}, "xlsx").at(0);
    return QString::fromUtf8(
        runProgram("/usr/bin/python3",
                   {"-c",
                    "import openpyxl, sys\n"
                    "for sheet in openpyxl.load_workbook(sys.argv[1], data_only=True):\n"
                    "    print(f'[{sheet.title}]')\n"
                    "    for row in sheet.values: print(*(cell or '' for cell in row), sep='|')",
                    converted}));
}

} // namespace

class OdbcWorkbookTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TestDesign> design;

    // Returns false if either step fails, and does not write after a failed open().
    bool exportAs(const QString &name, const QString &suffix = {})
    {
        ExcelReport report;
        return report.open(name, suffix) && report.write(&design->frame());
    }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(folder->path());
        design = std::make_unique<TestDesign>();
    }

    void cleanup()
    {
        // Connections belong to the whole process, so one left behind would reach the next test.
        // The queries on it are local to the tests and gone by now.
        QSqlDatabase::removeDatabase("excelexport");
        // Leaves the temporary folder, so that it is not the current directory when it gets
        // deleted.
        QDir::setCurrent(QDir::rootPath());
        design.reset();
    }

    void writesOneRowPerDevice()
    {
        // Rows come out in the order of the ids, a, y and z, and a group gives one row per member.
        // The names resemble markup, a formula and SQL, and all have to arrive as plain text.
        design->add("z", "device.nvr.NR-16", {{"base/text", "仓库 <b> & \"A\" 😀"}});
        // The model 007 must keep its zeros, so it may not become a number. XML cannot hold the
        // character U+0001, which is replaced by U+FFFD.
        design->add("y", "device.switch.007", {{"base/text", QString(70, 'n') + "\x01"}});
        design->addGroup(
            "a", "plural.device.ipc.DC-200",
            {{{"base/text", "=1+1"}}, {{"base/text", "'); DROP ?"}}, {{"base/text", ""}}});

        ExcelReport report;
        QVERIFY(report.open(folder->filePath("site"), "-2"));
        QCOMPARE(QSqlDatabase::database("excelexport", false).databaseName(),
                 QString("DRIVER={Microsoft Excel Driver (*.xls)};DSN=;FIRSTROWHASNAMES=1;"
                         "READONLY=FALSE;CREATE_DB={%1.xls};DBQ={%1-2.xls}")
                     .arg(folder->filePath("site")));
        QVERIFY(report.write(&design->frame()));
        // write() closes the connection, though it stays registered under its name.
        QVERIFY(!QSqlDatabase::database("excelexport", false).isOpen());

        QCOMPARE(entriesOf("."), QStringList{"site-2.xls"});
        QCOMPARE(contentsOf("site-2.xls"),
                 QString("[site]\n") + Header + "DC-200|=1+1|1|\nDC-200|'); DROP ?|1|\nDC-200||1|\n"
                     + "007|" + QString(70, 'n') + "\uFFFD|1|\nNR-16|仓库 <b> & \"A\" 😀|1|\n");
    }

    void widensItsColumnsForLongNames()
    {
        const QString name = "Loading bay east, above the roller door";
        design->add("a", "device.nvr.M", {{"base/text", name}});
        design->add("b", "device.nvr.M");
        QVERIFY(exportAs("site"));
        const QString pdf = convertWithLibreOffice({folder->filePath("site.xls")}, "pdf").at(0);
        // The row reads in one piece only if the long name is neither cut off nor broken over
        // several lines.
        QVERIFY(pdfText(pdf).simplified().contains("M " + name + " 1 M b 1"));
    }

    void takesAnyNameForOneFileAndOneTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sheet");
        // Only the added .xls is an extension. Cutting the name at a dot would leave "site" or
        // "site.v1".
        QTest::newRow("dots") << "site.v1.2"
                              << "site.v1.2";
        QTest::newRow("in quotes") << "\"a\" (\"b\" VARCHAR(1)) --\""
                                   << "\"a\" (\"b\" VARCHAR(1)) --\"";
        // The closing brace would end the DBQ value early if it were not escaped, and the file
        // would become b.xls.
        QTest::newRow("attributes") << "a};DBQ=b.xls;X={}}"
                                    << "a};DBQ=b.xls;X={}}";
        // Characters that a sheet name may not hold become underscores, here the outer quotes,
        // colon, question mark, brackets and asterisk. The file keeps the name as given.
        QTest::newRow("placeholders") << "'a :b ? %2 [@]*'"
                                      << "_a _b _ %2 _@___";
        // A sheet name has at most 31 UTF-16 units. The emoji takes units 31 and 32, so it is
        // dropped whole instead of being cut in half.
        QTest::newRow("too long for a sheet")
            << QString(30, u'库') + "😀 and more" << QString(30, u'库');
    }

    void takesAnyNameForOneFileAndOneTable()
    {
        QFETCH(QString, name);
        QFETCH(QString, sheet);
        design->add("n", "device.nvr.M");
        QVERIFY(exportAs(name));
        QCOMPARE(entriesOf("."), QStringList{name + ".xls"});
        QCOMPARE(contentsOf(name + ".xls"), '[' + sheet + "]\n" + Header + "M|n|1|\n");
    }

    void refusesNamesThatCannotReachTheDriver_data()
    {
        QTest::addColumn<QString>("name");
        // QChar() is U+0000, which would end the name early for code that expects C strings.
        QTest::newRow("null character") << QString("a") + QChar() + "b";
        // Qt's ODBC plugin takes a database name containing .dsn, in upper or lower case, for a
        // data source file.
        QTest::newRow("data source file") << "a.DSN";
        // The character is U+597D, and its low byte 7D is a closing brace.
        QTest::newRow("a brace in the low byte") << "a好;DSN=foo;X=";
        // More than the 16-bit length of an ODBC connection string can express.
        QTest::newRow("endless") << QString(70000, 'a');
        QTest::newRow("missing folder") << "missing/a";
    }

    void refusesNamesThatCannotReachTheDriver()
    {
        QFETCH(QString, name);
        QVERIFY(!exportAs(name));
        QCOMPARE(entriesOf("."), QStringList());
    }

    void addsATableButReplacesNone()
    {
        QVERIFY(exportAs("site", "A"));
        design->add("n", "device.nvr.M");
        const QByteArray before = readFile("siteA.xls");
        QVERIFY(!exportAs("site", "A"));
        // The folder is no part of the table's name, so this is the same file and the same table
        // again.
        QVERIFY(!exportAs("./site", "A"));
        QCOMPARE(readFile("siteA.xls"), before);

        // Names the same file without a suffix, so the table is now siteA and is added beside
        // site.
        QVERIFY(exportAs("siteA"));
        QCOMPARE(contentsOf("siteA.xls"),
                 QString("[site]\n") + Header + "[siteA]\n" + Header + "M|n|1|\n");
    }

    void leavesAFileThatItCannotRead()
    {
        // The file is site.xls but its table is s, so the later exports cannot fail merely because
        // a table exists.
        QVERIFY(exportAs("s", "ite"));
        const QByteArray sound = readFile("site.xls");
        for (const QByteArray &bytes :
             {QByteArray("\xD0\xCF\x11\xE0 binary"), QByteArray(), sound.chopped(30),
              QByteArray(sound).replace("</Row>", "")}) {
            writeFile("site.xls", bytes);
            QVERIFY(!exportAs("site"));
            QCOMPARE(readFile("site.xls"), bytes);
        }
    }

    void respectsPermissions_data()
    {
        QTest::addColumn<QString>("locked");
        // A read-only file in a writable folder could still be replaced by renaming another over
        // it, so the folder and the file are tested separately.
        QTest::newRow("folder") << ".";
        QTest::newRow("file") << "site.xls";
    }

    void respectsPermissions()
    {
        QFETCH(QString, locked);
        QVERIFY(exportAs("s", "ite"));
        const QByteArray before = readFile("site.xls");

        // Opened first, since an ordinary user may have no access to the driver.
        ExcelReport report;
        QVERIFY(report.open("site", {}));
        const OrdinaryUser user(folder->path());
        const QFile::Permissions permissions = QFile::permissions(locked);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        const bool written = report.write(&design->frame());
        // Restored before the checks, since a failing QVERIFY returns at once and would leave the
        // folder locked.
        QFile::setPermissions(locked, permissions);
        QVERIFY(!written);
        QCOMPARE(readFile("site.xls"), before);
    }

    void aFullDiskLeavesNoPartOfTheTable_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("room");
        QTest::newRow("new file, no room for the table") << false << 100;
        QTest::newRow("new file, no room for the last rows") << false << 5000;
        QTest::newRow("existing file, no room for the table") << true << 100;
        QTest::newRow("existing file, no room for the last rows") << true << 5000;
    }

    void aFullDiskLeavesNoPartOfTheTable()
    {
        QFETCH(bool, existing);
        QFETCH(int, room);
        // Without an existing file the export is skipped, and the content to compare with is
        // empty.
        QVERIFY(!existing || exportAs("s", "ite"));
        const QByteArray before = readFile("site.xls");
        design->addGroup("g", "plural.device.ipc.M", QVector<QVariantHash>(50));
        {
            // Leaves the given number of bytes beyond the present size. The block ends the
            // shortage before the files are looked at.
            const FullDisk disk(before.size() + room);
            QVERIFY(!exportAs("site"));
        }
        QCOMPARE(entriesOf(".").size(), existing ? 1 : 0);
        QCOMPARE(readFile("site.xls"), before);
        // Succeeds only if the failed attempt left no table called site.
        QVERIFY(exportAs("site"));
    }

    void theDriverFailsWhatItCannotDo()
    {
        // The report is gone after this line, but its connection can still be used below.
        QVERIFY(ExcelReport().open("site", {}));
        QSqlQuery query(QSqlDatabase::database("excelexport"));
        const auto run = [&](const QString &sql) {
            if (!query.prepare(sql))
                return false;
            if (sql.contains('?'))
                query.addBindValue("x");
            return query.exec();
        };
        QVERIFY(!run("CREATE TABLE \"a\".\"b\" (\"c\" VARCHAR(64))"));
        QVERIFY(!run("CREATE TABLE \"t\" (\"c\" VARCHAR(64)); DROP TABLE t"));
        QVERIFY(run("CREATE TABLE \"t\" (\"c\" VARCHAR(64))"));
        // Table names differ by more than case, so T is the t created above.
        QVERIFY(!run("CREATE TABLE \"T\" (\"c\" VARCHAR(64))"));
        QVERIFY(query.lastError().text().contains("exists already"));
        QVERIFY(!run("INSERT INTO \"other\" (\"c\") VALUES (?)"));
        QVERIFY(run("INSERT INTO \"t\" (\"c\") VALUES (?)"));
        // The file exists since CREATE TABLE. Without it the driver must fail instead of starting
        // a new one.
        QVERIFY(QFile::remove("site.xls"));
        QVERIFY(!run("INSERT INTO \"t\" (\"c\") VALUES (?)"));
    }

    // The driver manager reads its settings once per process, so this one starts another.
    void failsWithoutTheDriver()
    {
        // True in the process started below, which runs these checks and returns before it could
        // start another.
        if (qEnvironmentVariableIsSet("WITHOUT_DRIVER")) {
            ExcelReport report;
            QVERIFY(!report.open("site", {}));
            QVERIFY(!report.write(&design->frame()));
            QCOMPARE(entriesOf("."), QStringList());
            return;
        }
        // ODBCSYSINI points to the test's own folder, where no driver is registered. The three
        // passes are initTestCase, this function and cleanupTestCase.
        QVERIFY(runProgram("env",
                           {"WITHOUT_DRIVER=1", "ODBCSYSINI=" + folder->path(),
                            QCoreApplication::applicationFilePath(), QTest::currentTestFunction()})
                    .contains("3 passed, 0 failed"));
    }
};

QTEST_GUILESS_MAIN(OdbcWorkbookTest)
#include "tst_odbc_workbook.moc"
