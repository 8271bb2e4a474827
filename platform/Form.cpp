#include "Form.h"

#include "ActivationWatch.h"
#include "Looks.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace platform {

Form::Form(const QString &objectName, QWidget *parent) : QMainWindow(parent), m_client(new QWidget(this))
{
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
    ActivationWatch::markProgramWindow(this);
    m_client->setObjectName(objectName + QLatin1String("_client"));
    setCentralWidget(m_client);
    setBorder(Border::Sizeable);
}

void Form::setClientTwips(int width, int height)
{
    m_client->setFixedSize(twipsToPixels(width), twipsToPixels(height));
    if (m_border != Border::Sizeable)
        setFixedSize(sizeHint());
}

void Form::setBorder(Border border)
{
    m_border = border;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    switch (border) {
    case Border::Sizeable:
    case Border::FixedSingle:
    case Border::FixedSingleUnmovable:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case Border::None:
        // A tool window is the portable way to keep a window out of the task bar.
        flags = Qt::Tool | Qt::FramelessWindowHint;
        break;
    }
    setWindowFlags(flags);
    // Qt stops tool windows from ending the program; here every window of the program counts.
    setAttribute(Qt::WA_QuitOnClose, true);
    if (border == Border::Sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(sizeHint());
    }
}

void Form::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Form::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        if (m_border != Border::Sizeable)
            setFixedSize(sizeHint());
        centreOnScreen();
    }
}

void Form::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (m_border == Border::FixedSingleUnmovable && m_shown && isVisible()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        if (frame.topLeft() != pos())
            move(frame.topLeft());
    }
}

} // namespace platform
