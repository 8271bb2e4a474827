// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace support {

// A print service of the test's own: cupsd with its configuration, spool, cache, state and logs
// in a temporary folder, listening on a socket there, handed to this process and to lpstat and
// lpadmin through CUPS_SERVER. The machine's own print settings are never touched.
class PrivateCups
{
public:
    PrivateCups();
    ~PrivateCups(); // stops the service
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;

    // Why this machine cannot run a print service of its own (a program missing), or empty.
    static QString missingTools();

    // Starts the service and waits until lpstat says it runs; returns what went wrong, or empty.
    QString start();
    void stop();
    // Stops the service where it stands (SIGSTOP), as a hung service does, and lets it go on.
    bool pause();
    bool resume();

    // The queue "PDF", made the service's default: a generic PDF driver into a file of the
    // service's folder, which keeps the last job's page. Returns what went wrong, or empty.
    QString addPdfQueue();
    // Both of the above, as most tests want them.
    QString startWithPdfQueue();
    // Runs a CUPS client program against this service; returns its error text, or empty.
    QString client(const QString &program, const QStringList &arguments, QByteArray *output = nullptr) const;
    // Waits until the queue has no job left to finish; false on time-out.
    bool waitForJobs(int milliseconds = 90000) const;

    // The PDF files of finished jobs whose title begins with `title`, newest last.
    QStringList finishedPdfs(const QString &title) const;
    // How many jobs the queue has finished.
    int completedJobs() const;
    // Removes what finishedPdfs found.
    void removeOutput(const QString &title);

    QString folder() const { return m_dir.path(); }
    // Where the service listens; its own clients always go there, whatever CUPS_SERVER says.
    QString socketPath() const;
    qint64 processId() const;
    bool running() const;
    QString errorLog() const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_cupsd;
    QString m_outputFolder;
};

} // namespace support
