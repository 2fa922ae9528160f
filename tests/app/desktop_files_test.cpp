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
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

const QString kDesktopDir = QStringLiteral(PETRISSO_SOURCE_DIR "/src/app/desktop");
const QString kMimeType = QStringLiteral("application/x-petrisso-life");
const QString kMimeIcon = QStringLiteral("application-x-petrisso-life");
const int kIconSizes[] = {16, 32, 48, 64, 128};

struct ToolRun {
    int code = -1;
    QString output;
};

ToolRun RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    ToolRun r;
    if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit) r.code = p.exitCode();
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class DesktopFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
};

TEST_F(DesktopFilesTest, DesktopEntryIsValidAndOpensPatternFiles) {
    const QString entry = kDesktopDir + "/petrisso.desktop";
    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup("Desktop Entry");
    EXPECT_EQ(desktop.value("Type").toString(), "Application");
    EXPECT_EQ(desktop.value("Name").toString(), "Petrisso");
    EXPECT_EQ(desktop.value("Exec").toString(), "petrisso %f");
    EXPECT_EQ(desktop.value("Icon").toString(), "petrisso");
    // QSettings splits the list at ';'.
    EXPECT_TRUE(desktop.value("MimeType").toStringList().contains(kMimeType));

    if (!HaveTool("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate not installed";
    const ToolRun r = RunTool("desktop-file-validate", {entry});
    EXPECT_EQ(r.code, 0) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains("error")) << r.output.toStdString();
}

TEST_F(DesktopFilesTest, MimeTypeNamesLifFilesPetrissoDocuments) {
    const QString xml = ReadText(kDesktopDir + "/petrisso-mime.xml");
    ASSERT_FALSE(xml.isEmpty());
    QXmlStreamReader reader(xml);
    QString type, comment, icon;
    QStringList globs;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        if (reader.name() == u"mime-type") type = reader.attributes().value("type").toString();
        if (reader.name() == u"comment" && reader.attributes().isEmpty()) comment = reader.readElementText();
        if (reader.name() == u"icon") icon = reader.attributes().value("name").toString();
        if (reader.name() == u"glob") globs << reader.attributes().value("pattern").toString();
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(type, kMimeType);
    EXPECT_EQ(comment, "Petrisso Document");
    EXPECT_EQ(icon, kMimeIcon);  // the document icon installed below
    EXPECT_TRUE(globs.contains("*.lif"));
    EXPECT_TRUE(globs.contains("*.LIF"));

    // The desktop's own tool compiles it and maps the extension to the type.
    if (!HaveTool("update-mime-database")) GTEST_SKIP() << "update-mime-database not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("mime/packages")));
    ASSERT_TRUE(QFile::copy(kDesktopDir + "/petrisso-mime.xml", dir.filePath("mime/packages/petrisso.xml")));
    const ToolRun r = RunTool("update-mime-database", {dir.filePath("mime")});
    EXPECT_EQ(r.code, 0) << r.output.toStdString();
    const QString compiled = ReadText(dir.filePath("mime/globs2"));
    EXPECT_TRUE(compiled.contains(kMimeType + ":*.lif")) << compiled.toStdString();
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
        const QString dir = QString("share/icons/hicolor/%1x%1/").arg(size);
        expected << dir + "apps/petrisso.png" << dir + "mimetypes/" + kMimeIcon + ".png";
    }
    for (const QString& file : expected) EXPECT_TRUE(QFile::exists(prefix.filePath(file))) << file.toStdString();
}

}  // namespace
