// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPlatform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QDateTime>

#include <chrono>
#include <cmath>

namespace platform {

namespace {

// A Yes/No question is answered only by its buttons. QMessageBox takes Escape and the close box
// for its one "No" button, and No is the answer that throws the pupil's work away.
class QuestionBox final : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;
    bool buttonsOnly = false;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (buttonsOnly && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (buttonsOnly) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

} // namespace

double QtClock::secondsSinceMidnight() const
{
    using namespace std::chrono;
    const double now = duration<double>(system_clock::now().time_since_epoch()).count();
    if (now < m_offsetFrom || now >= m_offsetUntil) {
        m_offset = QDateTime::currentDateTime().offsetFromUtc();
        m_offsetFrom = std::floor(now / 900.0) * 900.0;
        m_offsetUntil = m_offsetFrom + 900.0;
    }
    const double local = now + m_offset;
    return local - std::floor(local / 86400.0) * 86400.0;
}

double QtClock::steadySeconds() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

MessageAnswer QtMessageBoxes::show(QWidget *parent, const QString &text, const QString &title,
                                   MessageButtons buttons, MessageIcon icon)
{
    QuestionBox box(parent);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    box.setIcon(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.buttonsOnly = true;
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // Only a press of No counts as No.
    return box.clickedButton() == box.button(QMessageBox::No) ? MessageAnswer::No : MessageAnswer::Yes;
}

void QtBeeper::beep()
{
    QApplication::beep();
}

bool QtLauncher::start(const QString &program)
{
    // The companion is installed beside the programs, and only there is it looked for: a search
    // of PATH would start whatever a changed PATH or a planted file offered under that name.
    // No shell: the name is a file name and nothing else.
    if (program.isEmpty() || program.contains(QLatin1Char('/')))
        return false;
    const QFileInfo file(QDir(QCoreApplication::applicationDirPath()).filePath(program));
    if (!file.isFile() || !file.isExecutable())
        return false;
    return QProcess::startDetached(file.absoluteFilePath(), {});
}

QtPlatform::QtPlatform(std::unique_ptr<PrinterProvider> printers)
    : m_printers(std::move(printers)),
      m_platform{m_clock, m_random, m_messages, m_beeper, m_launcher, *m_printers}
{
}

} // namespace platform
