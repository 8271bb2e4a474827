// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's launcher starts a companion only from the running program's own folder, where the
// suite installs it, and never one found through PATH or named with a path.
#include "platform/QtPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class LauncherTest : public QObject
{
    Q_OBJECT

    QString beside(const QString &name) const { return QDir(QCoreApplication::applicationDirPath()).filePath(name); }

    // A companion beside this test that leaves a mark when it runs.
    void writeCompanion(const QString &name, const QString &mark, bool executable)
    {
        QFile file(beside(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(mark).toUtf8());
        file.close();
        QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (executable)
            mode |= QFileDevice::ExeOwner;
        QVERIFY(file.setPermissions(mode));
        m_written << file.fileName();
    }

    QStringList m_written;

private Q_SLOTS:
    void cleanup()
    {
        for (const QString &file : std::as_const(m_written))
            QFile::remove(file);
        m_written.clear();
    }

    void companionBesideTheProgramIsStarted()
    {
        QTemporaryDir dir;
        const QString mark = dir.filePath(QStringLiteral("ran"));
        writeCompanion(QStringLiteral("launcher-companion.exe"), mark, true);
        platform::QtLauncher launcher;
        QVERIFY(launcher.start(QStringLiteral("launcher-companion.exe")));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mark), 10000);
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pathEntry");
        // "sh" is on PATH on every machine, and nowhere near this test.
        QTest::newRow("only on PATH") << QStringLiteral("sh") << QString();
        QTest::newRow("absolute path") << QStringLiteral("/bin/sh") << QString();
        QTest::newRow("climbing out") << QStringLiteral("../package/sh") << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("missing beside, present on PATH")
            << QStringLiteral("launcher-missing.exe") << QStringLiteral("launcher-missing.exe");
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, pathEntry);
        QTemporaryDir path;
        const QString mark = path.filePath(QStringLiteral("ran"));
        const QByteArray oldPath = qgetenv("PATH");
        if (!pathEntry.isEmpty()) {
            QFile file(path.filePath(pathEntry));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(mark).toUtf8());
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
            qputenv("PATH", path.path().toLocal8Bit() + ':' + oldPath);
        }
        platform::QtLauncher launcher;
        const bool started = launcher.start(name);
        qputenv("PATH", oldPath);
        QVERIFY(!started);
        if (!pathEntry.isEmpty()) {
            // A shell started detached after the refusal, as the launcher starts a companion: once
            // its mark is there, the script on PATH, had the launcher started it, would have left its own.
            const QString later = path.filePath(QStringLiteral("ran-later"));
            QVERIFY(QProcess::startDetached(QStringLiteral("/bin/sh"),
                                            {QStringLiteral("-c"), QStringLiteral("touch '%1'").arg(later)}));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(later), 10000);
        }
        QVERIFY(!QFileInfo::exists(mark));
    }

    void companionThatCannotRunIsRefused()
    {
        QTemporaryDir dir;
        const QString mark = dir.filePath(QStringLiteral("ran"));
        writeCompanion(QStringLiteral("launcher-plain-file.exe"), mark, false);
        platform::QtLauncher launcher;
        QVERIFY(!launcher.start(QStringLiteral("launcher-plain-file.exe")));
    }
};

QTEST_GUILESS_MAIN(LauncherTest)
#include "tst_launcher.moc"
