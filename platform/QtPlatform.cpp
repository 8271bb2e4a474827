#include "QtPlatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QDateTime>

#include <chrono>
#include <cmath>

namespace platform {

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

MessageAnswer QtMessageBoxes::show(QWidget *parent, const QString &text, const QString &title,
                                   MessageButtons buttons, MessageIcon icon)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    box.setIcon(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void QtBeeper::beep()
{
    QApplication::beep();
}

bool QtLauncher::start(const QString &program)
{
    // No shell: the name is a program name and nothing else.
    return QProcess::startDetached(program, {});
}

QtPlatform::QtPlatform(std::unique_ptr<PrinterProvider> printers)
    : m_printers(std::move(printers)),
      m_platform{m_clock, m_random, m_messages, m_beeper, m_launcher, *m_printers}
{
}

} // namespace platform
