// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateCups.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <cups/cups.h>

#include <cerrno>
#include <csignal>
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace support {

namespace {

// Runs a cupsd from a temporary folder and drives it with the CUPS command-line programs. start
// writes the configuration, points this process at the folder's socket, launches the service and
// polls until it answers. addPdfQueue then adds a queue that prints into a file, and waitForJobs,
// completedJobs and finishedPdfs follow what becomes of the jobs. These calls need a service that
// start has brought up, and those that ask it something go through client, which hands each
// program the socket's path.
const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
const QString genericPdfPpd = QStringLiteral("lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd");

// The permissions are set outright, so that group and others can read the file whatever the umask
// is.
bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    return true;
}

// The Listen line, CUPS_SERVER and the length check have to agree on this path, so they all take
// it from here.
QString socketIn(const QString &folder)
{
    return folder + QStringLiteral("/cups.sock");
}

} // namespace

// QTemporaryDir replaces the XXXXXX with random characters, so test runs side by side get separate
// folders and sockets.
PrivateCups::PrivateCups() : m_dir(QDir::tempPath() + QStringLiteral("/tst_cups-XXXXXX"))
{
}

// The service has to end while its folder still exists; m_dir is destroyed, and the folder
// removed, only after this body.
PrivateCups::~PrivateCups()
{
    stop();
}

// Searches the PATH and then the two system folders, the same places where client looks.
QString PrivateCups::missingTools()
{
    const QStringList needed{cupsd, QStringLiteral("lpadmin"), QStringLiteral("lpstat"), QStringLiteral("cupsaccept"),
                             QStringLiteral("cupsreject")};
    const QStringList system{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")};
    QStringList missing;
    for (const QString &program : needed)
        if (QStandardPaths::findExecutable(program).isEmpty() && QStandardPaths::findExecutable(program, system).isEmpty()
            && !QFileInfo(program).isExecutable())
            missing << program;
    if (!missing.isEmpty())
        return QStringLiteral("no print service on this machine (package cups): missing ") + missing.join(u' ');
    return {};
}

// The order matters: folder, configuration, environment, process, polling. A failure returns at
// once and leaves a process already launched to stop or the destructor.
QString PrivateCups::start()
{
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder: ") + m_dir.errorString();
    const QString root = m_dir.path();
    // A Unix socket address has room for only about 108 bytes of path on Linux. The encoded size
    // is what counts, as one character may take several bytes.
    if (socketIn(root).toLocal8Bit().size() >= 100)
        return QStringLiteral("the temporary folder's path is too long for a socket: ") + root;
    // The filters run as lp and read the queue's files from here.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);
    for (const char *sub : {"spool", "spool/tmp", "cache", "state", "log", "output"})
        QDir(root).mkpath(QString::fromLatin1(sub));

    const bool asRoot = getuid() == 0;
    // The socket is the only place to listen on, and browsing and sharing are off. The policy
    // names no AuthType, so lpadmin can run without a password prompt.
    const QString cupsdConf = QStringLiteral(
                                  "Listen %1\n"
                                  "LogLevel warn\n"
                                  "WebInterface No\n"
                                  "Browsing No\n"
                                  "BrowseLocalProtocols none\n"
                                  "DefaultShared No\n"
                                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                                  .arg(socketIn(root));
    // arg fills in every %1 with the same root. FileDevice Yes is needed for the file: device of
    // addPdfQueue, which cupsd refuses by default.
    QString filesConf = QStringLiteral("ServerRoot %1\n"
                                       "RequestRoot %1/spool\n"
                                       "TempDir %1/spool/tmp\n"
                                       "CacheDir %1/cache\n"
                                       "StateDir %1/state\n"
                                       "AccessLog %1/log/access_log\n"
                                       "ErrorLog %1/log/error_log\n"
                                       "PageLog %1/log/page_log\n"
                                       "DataDir /usr/share/cups\n"
                                       "ServerBin /usr/lib/cups\n"
                                       "FileDevice Yes\n")
                            .arg(root);
    // Only root can switch accounts, so User and Group are written for root alone. Otherwise the
    // user's own group becomes the SystemGroup, and the line is left out when that group has no
    // entry.
    if (asRoot) {
        filesConf += QStringLiteral("User lp\nGroup lp\nSystemGroup root\n");
    } else {
        const group *own = getgrgid(getgid());
        if (own)
            filesConf += QStringLiteral("SystemGroup %1\n").arg(QString::fromLocal8Bit(own->gr_name));
    }
    if (!writeFile(root + QStringLiteral("/cupsd.conf"), cupsdConf)
        || !writeFile(root + QStringLiteral("/cups-files.conf"), filesConf))
        return QStringLiteral("cannot write the print service's configuration in ") + root;

    // This process and every client started from it talk to this service only.
    qputenv("CUPS_SERVER", socketIn(root).toLocal8Bit());
    // Both variables name a default printer for the clients and would take precedence over the
    // default that addPdfQueue sets.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // libcups may have settled on a server before the variable changed, so it is told directly. It
    // keeps this setting for each thread separately.
    cupsSetServer(socketIn(root).toLocal8Bit().constData());

    m_cupsd = std::make_unique<QProcess>();
    // A test killed on time-out must not leave its print service running.
    m_cupsd->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_cupsd->setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd->setWorkingDirectory(root);
    // With -f cupsd stays in the foreground; as a daemon it would fork away, and m_cupsd would be
    // watching a process that had ended.
    m_cupsd->start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                           QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    if (!m_cupsd->waitForStarted(10000))
        return QStringLiteral("cupsd did not start: ") + m_cupsd->errorString();

    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        QByteArray out;
        // The wording is checked as well as the exit code: "scheduler is not running" does not
        // contain the phrase looked for.
        if (client(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &out).isEmpty()
            && out.contains("scheduler is running"))
            return {};
        if (m_cupsd->state() == QProcess::NotRunning)
            return QStringLiteral("cupsd stopped: ") + QString::fromLocal8Bit(m_cupsd->readAll()) + errorLog();
        QThread::msleep(100);
    }
    return QStringLiteral("cupsd did not answer within 20 s") + errorLog();
}

// SIGTERM comes first so that cupsd can shut down in order, and SIGKILL follows only after 10 s.
// Calls before start or after the service has ended do nothing.
void PrivateCups::stop()
{
    if (!m_cupsd || m_cupsd->state() == QProcess::NotRunning)
        return;
    resume(); // a stopped service would not hear the request to end
    m_cupsd->terminate();
    if (!m_cupsd->waitForFinished(10000)) {
        m_cupsd->kill();
        m_cupsd->waitForFinished(5000);
    }
}

// The process freezes but its socket stays open, so clients can connect and then wait for an
// answer. The state check also matters for the signal: the process id is 0 when nothing runs, and
// kill with 0 would reach the test's whole process group.
bool PrivateCups::pause()
{
    return m_cupsd && m_cupsd->state() == QProcess::Running && ::kill(pid_t(m_cupsd->processId()), SIGSTOP) == 0;
}

// stop calls this whether or not pause came before; by default SIGCONT has no effect on a process
// that is not stopped.
bool PrivateCups::resume()
{
    return m_cupsd && m_cupsd->state() == QProcess::Running && ::kill(pid_t(m_cupsd->processId()), SIGCONT) == 0;
}

QString PrivateCups::client(const QString &program, const QStringList &arguments, QByteArray *output) const
{
    // lpadmin, cupsaccept and cupsreject live in /usr/sbin, outside many users' PATH.
    QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    if (path.isEmpty())
        return program + QStringLiteral(" is not installed");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), socketPath());
    process.setProcessEnvironment(environment);
    process.start(path, arguments);
    if (!process.waitForFinished(60000))
        return program + QStringLiteral(" did not finish: ") + process.errorString();
    // Filled in before the exit code is checked, so a caller also gets what a failing program
    // printed. When the program is not found or does not finish, output is left untouched.
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QLatin1Char(' ') + arguments.join(u' ') + QStringLiteral(" failed: ")
               + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

QString PrivateCups::addPdfQueue()
{
    // The place of -E matters: after -p it enables the queue and lets it accept jobs, while before
    // it lpadmin would take it as a request for encryption.
    QStringList arguments{QStringLiteral("-p"), QStringLiteral("PDF"), QStringLiteral("-E")};
    m_outputFolder = m_dir.filePath(QStringLiteral("output"));
    arguments << QStringLiteral("-v") << QStringLiteral("file:") + m_outputFolder + QStringLiteral("/page.pdf")
              << QStringLiteral("-m") << genericPdfPpd;
    QString error = client(QStringLiteral("lpadmin"), arguments);
    // The queue has to exist before it can become the default, hence a second run.
    if (error.isEmpty())
        error = client(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("PDF")});
    return error;
}

// Call this after the job has been handed in, as an empty queue answers true at once. A failed
// lpstat does not count as empty and is tried again. The time is checked between calls, so the
// wait can run over by the length of one.
bool PrivateCups::waitForJobs(int milliseconds) const
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
        QByteArray out;
        if (client(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"),
                                              QStringLiteral("-o"), QStringLiteral("PDF")},
                   &out)
                .isEmpty()
            && out.trimmed().isEmpty())
            return true;
        QThread::msleep(200);
    }
    return false;
}

QStringList PrivateCups::finishedPdfs(const QString &title) const
{
    Q_UNUSED(title) // the file device keeps the last job only, whatever its title
    const QDir out(m_outputFolder);
    return out.exists(QStringLiteral("page.pdf")) ? QStringList{out.filePath(QStringLiteral("page.pdf"))}
                                                  : QStringList{};
}

// lpstat prints one line for each job. Trimming drops the last newline, so three jobs leave two
// newlines and give 3. A failed call gives -1, to keep it apart from no jobs at all.
int PrivateCups::completedJobs() const
{
    QByteArray out;
    if (!client(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"),
                                           QStringLiteral("PDF")},
                &out)
             .isEmpty())
        return -1;
    return int(out.trimmed().isEmpty() ? 0 : out.trimmed().count('\n') + 1);
}

void PrivateCups::removeOutput(const QString &title)
{
    for (const QString &file : finishedPdfs(title))
        QFile::remove(file);
}

QString PrivateCups::socketPath() const
{
    return socketIn(m_dir.path());
}

qint64 PrivateCups::processId() const
{
    return running() ? m_cupsd->processId() : 0;
}

bool PrivateCups::running() const
{
    return m_cupsd && m_cupsd->state() == QProcess::Running;
}

// Made to be appended to another message: it starts with a newline, keeps the last 4000 bytes,
// where the latest entries are, and is empty when the log cannot be opened.
QString PrivateCups::errorLog() const
{
    QFile log(m_dir.filePath(QStringLiteral("log/error_log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QStringLiteral("\nerror_log:\n") + QString::fromLocal8Bit(log.readAll().right(4000));
}

QString PrivateCups::startWithPdfQueue()
{
    const QString error = start();
    return error.isEmpty() ? addPdfQueue() : error;
}

} // namespace support
