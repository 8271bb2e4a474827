// SPDX-License-Identifier: GPL-3.0-or-later
#include "InfoWindow.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace info {

// Shows a ready-made HTML page in a read-only view above a single close button. The window does
// not build or change the text; the caller passes it in complete. The button and the Escape key
// both lead to the widget's own close(), and the child widgets belong to the window and are
// deleted with it.
InfoWindow::InfoWindow(const QString &page, QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Informazioni su Aritmetica a scuola"));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("informationText"));
    text->setAccessibleName(QStringLiteral("Informazioni su Aritmetica a scuola"));
    // Clicking a link must not make the browser load another document in place of the page.
    text->setOpenLinks(false);
    text->setHtml(page);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(QStringLiteral("Chiudi"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAccessibleDescription(QStringLiteral("Chiude la finestra delle informazioni"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(buttons);
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(760, 620);
    // The text is read from the top, and the keyboard closes the window at once.
    close->setDefault(true);
    close->setFocus();
}

} // namespace info
