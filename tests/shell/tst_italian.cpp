// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own words must be Italian too: a Yes/No box reads "Sì" and "No".

#include "shell/Application.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// Loads the Italian translations, then builds message boxes with standard buttons and compares
// each button's text with the expected word.
class ItalianTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void standardButtonsSpeakItalian();
};

void ItalianTest::standardButtonsSpeakItalian()
{
    // Loaded before any box exists, so the buttons are created with the translated texts.
    QVERIFY(shell::loadItalianTranslations());
    QMessageBox box(QMessageBox::Information, QStringLiteral("FINE ESERCITAZIONE"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    // The text may hold an ampersand for the keyboard shortcut, which is removed to compare the
    // word alone.
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QString::fromUtf8("Sì"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("No"));
    QMessageBox ok(QMessageBox::NoIcon, QStringLiteral("distrazione"), QStringLiteral("?"), QMessageBox::Ok);
    QCOMPARE(ok.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("OK"));
}

QTEST_MAIN(ItalianTest)
#include "tst_italian.moc"
