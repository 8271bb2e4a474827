// SPDX-License-Identifier: GPL-3.0-or-later
// The shared controls.
#include "platform/Controls.h"
#include "platform/TextStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

class ControlsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The combo box builds its list only when it is opened, and the list still shows the box's
    // font, the one it had when the window was made and any it is given later.
    void comboBoxListIsBuiltWhenOpened()
    {
        QWidget window;
        auto *combo = new platform::ComboBox(&window);
        combo->setFont(platform::pointFont(QStringLiteral("Arial"), 14, QFont::Bold));
        combo->addItems({QStringLiteral("ANNA"), QStringLiteral("BRUNO")});
        combo->setGeometry(10, 10, 200, 30);
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!combo->findChild<QAbstractItemView *>());

        combo->showPopup();
        QAbstractItemView *list = combo->view();
        QCOMPARE(list->font(), combo->font());
        QVERIFY(list->font().bold());
        combo->hidePopup();

        combo->setFont(platform::pointFont(QStringLiteral("Arial"), 20));
        QCOMPARE(list->font().pointSizeF(), 20.0);
        QVERIFY(!list->font().bold());
    }
};

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
