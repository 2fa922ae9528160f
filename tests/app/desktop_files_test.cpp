// Desktop integration: the menu entry, the pattern file type, the icons and
// their installation.

#include "app/support/ExternalTools.h"
#include "common/QtTestApp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Adjacent string literals join at compile time, so the folder is fixed by the build's source
// directory.
const QString kDesktopDir = QStringLiteral(PETRISSO_SOURCE_DIR "/src/app/desktop");
const QString kMimeType = QStringLiteral("application/x-petrisso-life");
// The same text as the type, with '/' turned into '-'. This is the name both the MIME file's icon
// element and the installed mimetypes icons must use.
const QString kMimeIcon = QStringLiteral("application-x-petrisso-life");
// These sizes are used twice: for the PNGs in the source folder and for the hicolor folders of an
// install.
const int kIconSizes[] = {16, 32, 48, 64, 128};

struct ToolRun {
    // Stays -1 when the tool fails to start, takes more than the wait, or does not exit normally.
    int code = -1;
    QString output;
};

// Standard error is merged into the output so that diagnostics reach the failure message. The run
// waits up to 120000 ms, two minutes, and the output is read whatever the outcome.
ToolRun RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    ToolRun r;
    if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit) r.code = p.exitCode();
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

// Gives an empty string when the file cannot be opened, so the checks that follow fail instead of
// stopping the test.
QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class DesktopFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
};

TEST_F(DesktopFilesTest, DesktopEntryIsValid) {
    const QString entry = kDesktopDir + "/petrisso.desktop";
    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup("Desktop Entry");
    EXPECT_EQ(desktop.value("Type").toString(), "Application");
    EXPECT_EQ(desktop.value("Name").toString(), "Petrisso");
    EXPECT_EQ(desktop.value("Exec").toString(), "petrisso %f");
    EXPECT_EQ(desktop.value("Icon").toString(), "petrisso");

    // Skipped only after the field checks above, so those still run where the validator is absent.
    if (!HaveTool("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate not installed";
    const ToolRun r = RunTool("desktop-file-validate", {entry});
    EXPECT_EQ(r.code, 0) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains("error")) << r.output.toStdString();
}

// The entry's MimeType list; QSettings cannot read it, for ';' begins a
// comment in its INI format.
QStringList EntryMimeTypes(const QString& entry) {
    // MultilineOption lets ^ and $ match at each line. Only the first MimeType line is taken.
    // SkipEmptyParts drops the empty item left by a trailing ';', so "a;b;" gives {a, b}.
    const QRegularExpression line("^MimeType=(.*)$", QRegularExpression::MultilineOption);
    return line.match(ReadText(entry)).captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Takes its argument by value, so the caller's list keeps its order; the comparisons below ignore
// order.
QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

// What the MIME file says of one type.
struct DeclaredType {
    QString comment;
    QString icon;
    QStringList parents;
    QStringList globs;
};

// Walks the start elements. Each mime-type element picks, or creates, the entry for its type
// attribute, and the elements that follow fill that entry until the next mime-type. Elements
// before the first mime-type are skipped. On a parse error, `error` is set and the types read so
// far are returned.
QMap<QString, DeclaredType> ReadDeclaredTypes(const QString& xml, QString& error) {
    QMap<QString, DeclaredType> types;
    QXmlStreamReader reader(xml);
    DeclaredType* current = nullptr;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const auto attribute = [&](const char* name) { return reader.attributes().value(name).toString(); };
        if (reader.name() == u"mime-type") current = &types[attribute("type")];
        if (current == nullptr) continue;
        // Only the comment without attributes is taken, so translated comments that carry a
        // language attribute are passed over.
        if (reader.name() == u"comment" && reader.attributes().isEmpty())
            current->comment = reader.readElementText();
        if (reader.name() == u"icon") current->icon = attribute("name");
        if (reader.name() == u"sub-class-of") current->parents << attribute("type");
        if (reader.name() == u"glob") current->globs << attribute("pattern");
    }
    if (reader.hasError()) error = reader.errorString();
    return types;
}

TEST_F(DesktopFilesTest, EveryPatternFormatIsATextTypeTheEntryOpens) {
    struct Expected {
        const char* type;
        const char* comment;
        QStringList globs;
    };
    // The Life 1.06 type declares no globs, because *.lif files belong to the first type.
    const Expected expected[] = {
        {"application/x-petrisso-life", "Petrisso Document", {"*.lif", "*.LIF"}},
        {"application/x-petrisso-life106", "Life 1.06 Pattern", {}},  // .lif files are the type above
        {"application/x-petrisso-rle", "Life RLE Pattern", {"*.rle"}},
        {"application/x-petrisso-cells", "Life Plaintext Pattern", {"*.cells"}},
    };
    QString error;
    const QMap<QString, DeclaredType> types =
        ReadDeclaredTypes(ReadText(kDesktopDir + "/petrisso-mime.xml"), error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QStringList expectedNames;
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.type);
        expectedNames << e.type;
        ASSERT_TRUE(types.contains(e.type));
        const DeclaredType& t = types[e.type];
        EXPECT_EQ(t.comment, e.comment);
        EXPECT_EQ(t.icon, kMimeIcon);                     // the document icon installed below
        EXPECT_EQ(t.parents, QStringList{"text/plain"});  // so text editors are offered too
        EXPECT_EQ(t.globs, e.globs);
    }
    // The file must declare no types beyond these four.
    EXPECT_EQ(Sorted(types.keys()), Sorted(expectedNames));

    // The desktop entry opens exactly the declared types.
    EXPECT_EQ(Sorted(EntryMimeTypes(kDesktopDir + "/petrisso.desktop")), Sorted(expectedNames));

    // The desktop's own tool compiles the file and maps the extensions to the types.
    if (!HaveTool("update-mime-database")) GTEST_SKIP() << "update-mime-database not installed";
    // The MIME file is copied into a scratch tree in the mime/packages layout the tool reads. The
    // tool's output files, globs2 and one XML file per type, are then searched.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("mime/packages")));
    ASSERT_TRUE(QFile::copy(kDesktopDir + "/petrisso-mime.xml", dir.filePath("mime/packages/petrisso.xml")));
    const ToolRun r = RunTool("update-mime-database", {dir.filePath("mime")});
    EXPECT_EQ(r.code, 0) << r.output.toStdString();
    const QString compiled = ReadText(dir.filePath("mime/globs2"));
    // A substring check: each "type:pattern" pair only needs to appear somewhere within a globs2
    // line.
    for (const char* glob : {"application/x-petrisso-life:*.lif", "application/x-petrisso-rle:*.rle",
                             "application/x-petrisso-cells:*.cells"})
        EXPECT_TRUE(compiled.contains(glob)) << glob << " not in\n" << compiled.toStdString();
    EXPECT_TRUE(ReadText(dir.filePath("mime/" + kMimeType + ".xml")).contains("Petrisso Document"));
}

TEST_F(DesktopFilesTest, IconsExistAtEverySize) {
    for (const QString& base : {QString("petrisso"), kMimeIcon}) {
        SCOPED_TRACE(base.toStdString());
        for (int size : kIconSizes) {
            const QImage icon(QString("%1/%2-%3.png").arg(kDesktopDir, base).arg(size));
            ASSERT_FALSE(icon.isNull()) << size;
            EXPECT_EQ(icon.size(), QSize(size, size));
            EXPECT_TRUE(icon.hasAlphaChannel());
        }
        QXmlStreamReader svg(ReadText(kDesktopDir + "/" + base + ".svg"));
        bool isSvg = false;
        // Reads to the end, even after the svg element is found, so that a later XML error still
        // fails the check.
        while (!svg.atEnd())
            if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"svg") isSvg = true;
        EXPECT_TRUE(isSvg && !svg.hasError()) << svg.errorString().toStdString();
    }
}

TEST_F(DesktopFilesTest, InstallPutsEveryFileInItsPlace) {
    if (!HaveTool("cmake")) GTEST_SKIP() << "cmake not found";
    // The program is built at the top of the build tree.
    const QString buildDir = QFileInfo(QStringLiteral(PETRISSO_GUI)).absolutePath();
    ASSERT_TRUE(QFile::exists(buildDir + "/cmake_install.cmake"));
    QTemporaryDir prefix;
    const ToolRun r = RunTool("cmake", {"--install", buildDir, "--prefix", prefix.path()});
    ASSERT_EQ(r.code, 0) << r.output.toStdString();
    QStringList expected = {
        "bin/petrisso",
        "share/applications/petrisso.desktop",
        "share/mime/packages/petrisso.xml",
        "share/icons/hicolor/scalable/apps/petrisso.svg",
        "share/icons/hicolor/scalable/mimetypes/" + kMimeIcon + ".svg",
    };
    for (int size : kIconSizes) {
        // arg fills both %1 places, so 48 gives "share/icons/hicolor/48x48/".
        const QString dir = QString("share/icons/hicolor/%1x%1/").arg(size);
        expected << dir + "apps/petrisso.png" << dir + "mimetypes/" + kMimeIcon + ".png";
    }
    for (const QString& file : expected) EXPECT_TRUE(QFile::exists(prefix.filePath(file))) << file.toStdString();
}

}  // namespace
