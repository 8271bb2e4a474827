// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerBox.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace drill {

namespace {

bool asciiDigits(const QString &text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool isEditingShortcut(const QKeyEvent *event)
{
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Undo) ||
           event->matches(QKeySequence::Redo);
}

} // namespace

AnswerBox::AnswerBox(QWidget *parent, const QString &name, int length, std::function<void()> beep)
    : QLineEdit(parent), m_beep(std::move(beep))
{
    setObjectName(name);
    setMaxLength(length);
    setAlignment(Qt::AlignCenter);
    // The last guard, for any way in that the handlers below do not see.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

bool AnswerBox::accepts(const QString &text) const
{
    if (text.isEmpty() || !asciiDigits(text))
        return false;
    const qsizetype kept = this->text().size() - selectedText().size();
    return kept + text.size() <= maxLength();
}

void AnswerBox::offer(const QString &text)
{
    if (isReadOnly())
        return;
    if (!accepts(text)) {
        m_beep();
        return;
    }
    insert(text);
}

void AnswerBox::pasteFiltered()
{
    offer(QGuiApplication::clipboard()->text());
}

// Keys are judged here, not by QLineEdit::inputRejected: that signal comes as well for a digit
// typed into a full box, which is silent, and never for a key typed into a locked box or for
// Escape, which beep.
void AnswerBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Q_EMIT enterPressed();
        return;
    }
    const QString text = event->text();
    // A plain digit is no shortcut, and asking each binding costs more than typing it.
    if (text.size() == 1 && asciiDigits(text) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // A full box refuses the digit by itself.
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteFiltered();
        return;
    }
    // Keys that type nothing (arrows, Home, Delete, Tab) edit or move as usual.
    if (text.isEmpty() || key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Tab ||
        key == Qt::Key_Backtab || isEditingShortcut(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (text.size() == 1 && asciiDigits(text)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    m_beep();
    event->accept();
}

void AnswerBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty() || (!isReadOnly() && accepts(commit))) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    m_beep();
    // Drop the composed text, but let the input method finish its composition.
    QInputMethodEvent cleared(QString(), {});
    QLineEdit::inputMethodEvent(&cleared);
    event->accept();
}

void AnswerBox::dropEvent(QDropEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (event->mimeData() && event->mimeData()->hasText())
        offer(event->mimeData()->text());
    else
        m_beep();
}

void AnswerBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

void AnswerBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection on some systems: through the filter as well.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly())
            offer(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void AnswerBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, &AnswerBox::pasteFiltered);
    }
    menu->popup(event->globalPos());
}

} // namespace drill
